// How the variant dialog draws its entries: each string's compared form one
// pixel from the left edge, coloured by where the string comes from.
//
//   the user's (no source)      red text,   yellow when selected
//   added in the dialog (self)  blue text,  aqua when selected
//   generated (another origin)  black text, white when selected
//
// The background is white, navy when selected. An entry says its kind
// through kVariantKindRole.
#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace varlo {

struct cArrow;

enum class VariantKind { User, Added, Generated };

inline constexpr int kVariantKindRole = Qt::UserRole + 1;

[[nodiscard]] VariantKind KindOf(const cArrow& string);

struct EntryColours {
  QColor text;
  QColor background;
};

[[nodiscard]] EntryColours ColoursOf(VariantKind kind, bool selected);

class VariantEntryDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace varlo

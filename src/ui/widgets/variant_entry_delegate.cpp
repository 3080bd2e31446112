/*
 * Sorts strings into kinds by their source pointer, turns a kind and the selection state into two
 * colours, and paints a list row with them. The model passes the kind as an integer role, so paint
 * never touches the string itself.
 */
#include "ui/widgets/variant_entry_delegate.h"

#include <QPainter>

#include "search/search_string.h"

namespace varlo {

VariantKind KindOf(const cArrow& string) {
  // Only the address is compared: a copy that kept the pointer to its original would count as
  // Generated, not Added.
  if (string.source == nullptr) return VariantKind::User;
  return string.source == &string ? VariantKind::Added : VariantKind::Generated;
}

EntryColours ColoursOf(VariantKind kind, bool selected) {
  const QColor background = selected ? QColor(0, 0, 128) : QColor(Qt::white);
  switch (kind) {
    case VariantKind::User: return {selected ? QColor(Qt::yellow) : QColor(Qt::red), background};
    case VariantKind::Added: return {selected ? QColor(Qt::cyan) : QColor(Qt::blue), background};
    case VariantKind::Generated: break;
  }
  return {selected ? QColor(Qt::white) : QColor(Qt::black), background};
}

void VariantEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  // An entry without the role gives an invalid variant, which converts to 0 and is drawn as User.
  const auto kind = static_cast<VariantKind>(index.data(kVariantKindRole).toInt());
  const EntryColours colours = ColoursOf(kind, option.state.testFlag(QStyle::State_Selected));
  painter->save();
  painter->fillRect(option.rect, colours.background);
  painter->setPen(colours.text);
  painter->setFont(option.font);
  painter->drawText(option.rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data(Qt::DisplayRole).toString());
  painter->restore();
}

}  // namespace varlo

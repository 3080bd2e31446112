// The position bar above the document: the page, folio and glyph boxes
// where the caret stands, the go-to and information buttons, and the
// translation buttons T, X and H.
//
// The program writes the boxes with ShowPosition, which leaves them white
// and nothing to go to. A box the user types in turns yellow, the other two
// white, and its kind (page 2, folio 3, glyph 4) becomes the mark to go to;
// Wanted() reads the three boxes for the go-to command.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace varlo {

// The decimal number at the start of the trimmed text; 0 when it has none.
[[nodiscard]] int LeadingNumber(const QString& text);

struct WantedMark {
  int kind = 0;  // 0 none, 2 page, 3 folio, 4 glyph
  int page = 0;
  int folioKey = 0;  // folio number * 2, plus 1 for a verso
  int glyph = 0;
};

class PositionBar : public QWidget {
  Q_OBJECT

 public:
  explicit PositionBar(QWidget* parent = nullptr);

  // `side` 1 is a verso, shown as a "V" after the folio number.
  void ShowPosition(int page, int folio, int side, int glyph);
  [[nodiscard]] WantedMark Wanted() const;
  // Every box white again, nothing to go to.
  void ForgetWanted();
  // No document: the boxes empty, nothing to go to.
  void ShowNoPosition();

  QLineEdit* edPage = nullptr;
  QLineEdit* edFolio = nullptr;
  QLineEdit* edGlyph = nullptr;
  QToolButton* btnGoTo = nullptr;
  QToolButton* btnInfo = nullptr;
  QToolButton* btnTrad = nullptr;
  QToolButton* btnSwap = nullptr;
  QToolButton* btnHV = nullptr;

 signals:
  // Enter was pressed in one of the boxes.
  void markEntered();

 private:
  void BoxEdited(QLineEdit* box, int kind);
  void Colour(QLineEdit* box, const QColor& colour);

  int gotoKind_ = 0;
};

}  // namespace varlo

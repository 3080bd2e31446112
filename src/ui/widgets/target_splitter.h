// The splitter between the target panel and the document panel.
//
// A drag gives the target panel the width the mouse asks for only when that
// width is above 1 and at most the widest the grid can use
// (`maxTargetWidth`); a width within 50 pixels of that maximum snaps to it,
// so the grid's columns are either all seen or clearly cut. A refused drag
// leaves the panel as it was. Widths set by the program (the settings) are
// not checked.
#pragma once

#include <QSplitter>
#include <optional>

namespace varlo {

// The width the target panel takes for a drag to `requested`, or nothing
// when the drag is refused.
[[nodiscard]] std::optional<int> CheckTargetWidth(int requested, int maxTargetWidth);

class TargetSplitter : public QSplitter {
  Q_OBJECT

 public:
  explicit TargetSplitter(QWidget* parent = nullptr);

  void SetMaxTargetWidth(int width) { maxTargetWidth_ = width; }
  [[nodiscard]] int MaxTargetWidth() const { return maxTargetWidth_; }
  // The width of the first widget, the target panel.
  [[nodiscard]] int TargetWidth() const;
  void SetTargetWidth(int width);

 protected:
  QSplitterHandle* createHandle() override;

 private:
  int maxTargetWidth_ = 0;
};

}  // namespace varlo

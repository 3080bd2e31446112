/*
 * Gives the splitter a handle that turns each mouse move into a target width, passes it through
 * CheckTargetWidth and moves only if a width comes back. The maximum must be set first: while it
 * is 0, every drag is refused.
 */
#include "ui/widgets/target_splitter.h"

#include <QMouseEvent>
#include <QSplitterHandle>

#include "ui/widgets/splitter_sizes.h"

namespace varlo {
namespace {

constexpr int kSnapDistance = 50;

// Moves itself only to the widths CheckTargetWidth accepts.
class CheckedHandle final : public QSplitterHandle {
 public:
  explicit CheckedHandle(TargetSplitter* parent) : QSplitterHandle(Qt::Horizontal, parent), owner_(parent) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Where the handle was grabbed, subtracted later so that it does not jump to the mouse.
    if (event->button() == Qt::LeftButton) grabOffset_ = qRound(event->position().x());
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton)) return;
    // Measured in the splitter, as the handle itself moves during the drag: x 245, offset 3 and
    // contents from 2 ask for 240.
    const int requested =
        owner_->mapFromGlobal(event->globalPosition().toPoint()).x() - grabOffset_ - owner_->contentsRect().left();
    if (const auto width = CheckTargetWidth(requested, owner_->MaxTargetWidth())) {
      moveSplitter(*width + owner_->contentsRect().left());
    }
  }

  void mouseReleaseEvent(QMouseEvent*) override {}

 private:
  TargetSplitter* owner_;
  int grabOffset_ = 0;
};

}  // namespace

std::optional<int> CheckTargetWidth(int requested, int maxTargetWidth) {
  if (requested <= 1 || requested > maxTargetWidth) return std::nullopt;
  // With a maximum of 325, 275 stays 275 and 276 becomes 325.
  return requested > maxTargetWidth - kSnapDistance ? maxTargetWidth : requested;
}

TargetSplitter::TargetSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
  setChildrenCollapsible(false);
  setOpaqueResize(true);
}

int TargetSplitter::TargetWidth() const { return count() > 0 ? widget(0)->width() : 0; }

void TargetSplitter::SetTargetWidth(int width) { SetPanelSize(*this, 0, width); }

QSplitterHandle* TargetSplitter::createHandle() { return new CheckedHandle(this); }

}  // namespace varlo

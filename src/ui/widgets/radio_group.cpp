/*
 * Builds radio buttons from a list of texts and gives each its position as id in the QButtonGroup,
 * so that the checked id is the item index.
 */
#include "ui/widgets/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace varlo {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 6);
  layout->setSpacing(2);
  // idClicked is emitted for clicks but not for setChecked, which keeps SetItemIndex silent.
  connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::itemChosen);
}

void RadioGroup::SetItems(const QStringList& items) {
  // Read before the buttons are deleted, because the checked id goes with them.
  const int index = ItemIndex();
  for (QRadioButton* button : items_) delete button;
  items_.clear();
  for (const QString& item : items) {
    auto* button = new QRadioButton(item, this);
    buttons_->addButton(button, static_cast<int>(items_.size()));
    layout()->addWidget(button);
    items_.push_back(button);
  }
  // With item 4 checked and 3 new items, min(4, 2) checks item 2; no checked item, or an empty
  // list, gives -1.
  SetItemIndex(std::min(index, static_cast<int>(items_.size()) - 1));
}

QStringList RadioGroup::Items() const {
  QStringList items;
  for (const QRadioButton* button : items_) items << button->text();
  return items;
}

int RadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < static_cast<int>(items_.size())) {
    items_[index]->setChecked(true);
    return;
  }
  // An exclusive group never unchecks its last button by itself.
  buttons_->setExclusive(false);
  for (QRadioButton* button : items_) button->setChecked(false);
  buttons_->setExclusive(true);
}

}  // namespace varlo

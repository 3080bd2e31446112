// A group box of radio buttons whose items can be replaced from a list, as
// an interface language replaces them.
//
// ItemIndex is the checked item, -1 for none. Replacing the items keeps the
// index when it is still in range and otherwise moves it to the last item.
// The buttons are the group's own: they carry no object name, so nothing
// addressed by name reaches them.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace varlo {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit RadioGroup(QWidget* parent = nullptr);

  void SetItems(const QStringList& items);
  [[nodiscard]] QStringList Items() const;

  [[nodiscard]] int ItemIndex() const;
  // Checks item `index` (none when out of range) without emitting itemChosen.
  void SetItemIndex(int index);

 signals:
  // The user checked item `index`.
  void itemChosen(int index);

 private:
  QButtonGroup* buttons_;
  std::vector<QRadioButton*> items_;
};

}  // namespace varlo

// The recent documents in one main window's "&Fichier" menu: the last eight
// documents opened in any window, most recent first, as "&1 name" items
// whose hint is the folder, after the separator below "&Informations" and
// before a separator of their own above "&Quitter". The list is read from the settings file each time
// the menu opens, so every window and the next run see the same one.
//
// An item opens its document in the window instead of the open one. A
// document that is no longer there is said to be missing and taken off the
// list, and the window keeps what it shows.
#pragma once

#include <QObject>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace varlo {

struct Desktop;
class DocumentView;

class RecentDocumentsMenu final : public QObject {
  Q_OBJECT

 public:
  // `before` is the item the list and its separator go above.
  RecentDocumentsMenu(Desktop& desktop, QMenu& menu, QAction& before, DocumentView& documents);

  // Puts the list of the settings file into the menu.
  void Refresh();
  // The items of the list, in the menu's order.
  [[nodiscard]] const std::vector<QAction*>& Items() const { return items_; }

 private:
  void Open(const std::string& path);

  Desktop& desktop_;
  QMenu& menu_;
  QAction& before_;
  DocumentView& documents_;
  QAction* separator_ = nullptr;
  std::vector<QAction*> items_;
};

}  // namespace varlo

/*
 * Rebuilds the list of recent documents from the settings file whenever the menu is about to show,
 * and opens the one picked through the document view. Nothing is cached but the actions
 * themselves, so a change to the list goes through the settings file and then Refresh.
 */
#include "ui/commands/recent_documents_menu.h"

#include <QAction>
#include <QMenu>
#include <filesystem>

#include "app/ini_file.h"
#include "app/recent_documents.h"
#include "app/window_core.h"
#include "ui/commands/document_view.h"
#include "ui/forms/desktop.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;

// Settings that cannot be loaded count as an empty list, which shows neither items nor separator.
std::vector<std::string> ListedDocuments(const std::string& settingsFile) {
  IniFile settings;
  if (!settings.Load(settingsFile)) return {};
  return ReadRecentDocuments(settings);
}

}  // namespace

RecentDocumentsMenu::RecentDocumentsMenu(Desktop& desktop, QMenu& menu, QAction& before, DocumentView& documents)
    : QObject(&menu), desktop_(desktop), menu_(menu), before_(before), documents_(documents) {
  // Only the items with a hint of their own show one: the folders.
  menu_.setToolTipsVisible(true);
  connect(&menu_, &QMenu::aboutToShow, this, &RecentDocumentsMenu::Refresh);
}

void RecentDocumentsMenu::Refresh() {
  // Deleting an action also takes it out of the menu, so the old list is gone before the new one
  // is inserted.
  for (QAction* item : items_) delete item;
  items_.clear();
  delete separator_;
  separator_ = nullptr;

  const std::vector<std::string> paths = ListedDocuments(desktop_.process.settingsFile);
  if (paths.empty()) return;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const fs::path path(paths[i]);
    // A single ampersand would mark a shortcut letter, so it is doubled: "A&B.txt" in first place
    // becomes "&1 A&&B.txt".
    const QString name = FromNativePath(path.filename().string()).replace("&", "&&");
    auto* item = new QAction(QString("&%1 %2").arg(i + 1).arg(name), &menu_);
    item->setToolTip(FromNativePath(path.parent_path().string()));
    menu_.insertAction(&before_, item);
    // The path is captured by value, as `paths` is gone by the time the item is picked.
    connect(item, &QAction::triggered, this, [this, document = paths[i]] { Open(document); });
    items_.push_back(item);
  }
  separator_ = menu_.insertSeparator(&before_);
}

void RecentDocumentsMenu::Open(const std::string& path) {
  // With an error code, a path that cannot be examined counts as missing instead of throwing.
  std::error_code error;
  if (fs::is_regular_file(path, error)) {
    documents_.OpenInstead(path);
    return;
  }
  desktop_.ui.Warn(menu_.parentWidget(),
                   ToQString(FileNotFoundMessage(desktop_.process.language, ToCp1252(FromNativePath(path)))));
  IniFile settings;
  if (settings.Load(desktop_.process.settingsFile)) (void)RemoveRecentDocument(settings, path);
  Refresh();
}

}  // namespace varlo

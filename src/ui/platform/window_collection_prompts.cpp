/*
 * Passes the collection commands' prompts on to the desktop's UiServices and editor dialogs,
 * converting the arguments on the way in and the answers on the way out.
 */
#include "ui/platform/window_collection_prompts.h"

#include "ui/forms/desktop.h"
#include "ui/forms/frm_corpus.h"
#include "ui/forms/frm_thesaurus.h"
#include "ui/platform/qt_text.h"
#include "ui/platform/ui_services.h"

namespace varlo {
namespace {

// Fills the fields in their declared order; the filter and extension are code page text, the
// folder and name native path bytes.
FileDialogRequest RequestFor(const FileDialogOptions& options) {
  return {ToQString(options.filter), ToQString(options.defaultExtension), FromNativePath(options.folder),
          FromNativePath(options.fileName)};
}

std::optional<std::string> NativePath(const std::optional<QString>& chosen) {
  if (!chosen) return std::nullopt;
  return ToNativePath(*chosen);
}

}  // namespace

WindowCollectionPrompts::WindowCollectionPrompts(Desktop& desktop, QWidget& window)
    : desktop_(desktop), window_(window) {}

PromptAnswer WindowCollectionPrompts::Ask(std::string_view title, std::string_view text) {
  // Title and text change places here: UiServices takes the text first and uses its own caption
  // when the title is empty.
  switch (desktop_.ui.Ask(&window_, ToQString(text), ToQString(title))) {
    case Answer::Yes: return PromptAnswer::Yes;
    case Answer::No: return PromptAnswer::No;
    case Answer::Cancel: break;
  }
  return PromptAnswer::Cancel;
}

std::optional<std::string> WindowCollectionPrompts::ChooseFileToOpen(const FileDialogOptions& options) {
  return NativePath(desktop_.ui.ChooseFileToOpen(&window_, RequestFor(options)));
}

std::optional<std::string> WindowCollectionPrompts::ChooseFileToSave(const FileDialogOptions& options) {
  return NativePath(desktop_.ui.ChooseFileToSave(&window_, RequestFor(options)));
}

EditorOutcome WindowCollectionPrompts::ShowEditor(CollectionKind kind, SortedEntryList list) {
  if (kind == CollectionKind::Thesaurus) return desktop_.thesaurus->Edit(std::move(list));
  const std::string& folder = desktop_.documentFolder;
  // The corpus editor also gets a folder: the documents' one, or the program's while that is
  // empty.
  return desktop_.corpus->Edit(std::move(list), folder.empty() ? desktop_.process.programFolder : folder);
}

void WindowCollectionPrompts::ShowWarning(std::string_view text) { desktop_.ui.Warn(&window_, ToQString(text)); }

}  // namespace varlo

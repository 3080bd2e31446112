// The thesaurus and corpus commands of one main window asking the user:
// their questions, file dialogs and warnings go through the desktop's
// UiServices over that window, and their editors are the shared
// TfrmThesaurus and TfrmCorpus dialogs.
//
// Texts cross from code page 1252 to Qt and back; paths cross as the file
// system's own bytes, so an accented folder reaches the dialogs and comes
// back unchanged.
#pragma once

#include "collections/collection_prompts.h"

class QWidget;

namespace varlo {

struct Desktop;

class WindowCollectionPrompts final : public CollectionPrompts {
 public:
  // Both must outlive the prompts.
  WindowCollectionPrompts(Desktop& desktop, QWidget& window);

  [[nodiscard]] PromptAnswer Ask(std::string_view title, std::string_view text) override;
  [[nodiscard]] std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options) override;
  [[nodiscard]] std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options) override;
  [[nodiscard]] EditorOutcome ShowEditor(CollectionKind kind, SortedEntryList list) override;
  void ShowWarning(std::string_view text) override;

 private:
  Desktop& desktop_;
  QWidget& window_;
};

}  // namespace varlo

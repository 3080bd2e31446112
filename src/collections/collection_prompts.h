// What the thesaurus and corpus commands ask of the user: the question on
// closing a changed collection, the open and save file dialogs, the editor
// dialog, and the warning for a file that cannot be read or written.
//
// The desktop program answers with message boxes, file dialogs and the
// TfrmThesaurus / TfrmCorpus forms; tests answer from a script. Texts are
// code page 1252 and already translated; paths are code page 1252 too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "collections/sorted_entry_list.h"

namespace varlo {

enum class CollectionKind { Thesaurus, Corpus };

enum class PromptAnswer { Yes, No, Cancel };

struct FileDialogOptions {
  std::string filter;            // "Desc|*.ext|Desc2|*.*"
  std::string defaultExtension;  // without its dot
  std::string folder;            // where the dialog starts; empty: the dialog's own choice
  std::string fileName;          // the name proposed
};

// The filter of the corpus editor's own open dialog ("&Ajouter"), which
// takes several existing documents at once.
inline constexpr std::string_view kCorpusDocumentFilter =
    "Rich text files (*.rtf)|*.rtf|Text files (*.txt)|*.txt|Any files (*.*)|*.*";

// How the editor dialog ended. Ok is the dialog's OK button whatever its
// changed mark says; the collection treats an Ok without a change as
// Cancel.
enum class EditorResult { Ok, Save, Cancel };

struct EditorOutcome {
  EditorResult result = EditorResult::Cancel;
  SortedEntryList list;  // the dialog's list as it ended, with its changed mark
};

class CollectionPrompts {
 public:
  virtual ~CollectionPrompts() = default;

  // A Yes / No / Cancel box with the warning icon; `title` is the box's
  // caption. Closing the box is Cancel.
  [[nodiscard]] virtual PromptAnswer Ask(std::string_view title, std::string_view text) = 0;
  // An existing file, or nothing when the user cancels.
  [[nodiscard]] virtual std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options) = 0;
  // A file to write, replaced without a question when it exists, or nothing
  // when the user cancels.
  [[nodiscard]] virtual std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options) = 0;
  // Shows the editor dialog of `kind` modally over `list` (already sorted,
  // its changed mark clear). The corpus editor's own open dialog starts in
  // the folder of the last opened document (the DocumentPath setting),
  // which the implementation knows.
  [[nodiscard]] virtual EditorOutcome ShowEditor(CollectionKind kind, SortedEntryList list) = 0;
  // A message box captioned "Varlo" with the warning icon.
  virtual void ShowWarning(std::string_view text) = 0;
};

}  // namespace varlo

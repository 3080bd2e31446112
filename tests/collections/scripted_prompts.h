// Answers the collection commands' questions, file dialogs and editor
// showings from a script, and records what was asked. A call the script
// did not foresee fails the test; so does a script left unfinished.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "collections/collection_prompts.h"

namespace varlo::test {

using EditorScript = std::function<EditorOutcome(SortedEntryList)>;

// The editor ends with `result` without touching its list.
inline EditorScript EndEditor(EditorResult result) {
  return [result](SortedEntryList list) { return EditorOutcome{result, std::move(list)}; };
}

// The editor adds each text as typed in the edit box, then ends with `result`.
inline EditorScript AddAndEnd(std::vector<std::string> typed, EditorResult result = EditorResult::Ok) {
  return [typed = std::move(typed), result](SortedEntryList list) {
    for (const std::string& text : typed) list.AddTyped(text);
    return EditorOutcome{result, std::move(list)};
  };
}

struct Question {
  std::string title;
  std::string text;
};

class ScriptedPrompts final : public CollectionPrompts {
 public:
  ~ScriptedPrompts() override {
    EXPECT_TRUE(answers.empty()) << "questions foreseen but not asked: " << answers.size();
    EXPECT_TRUE(openChoices.empty()) << "open dialogs foreseen but not shown: " << openChoices.size();
    EXPECT_TRUE(saveChoices.empty()) << "save dialogs foreseen but not shown: " << saveChoices.size();
    EXPECT_TRUE(editors.empty()) << "editor showings foreseen but not made: " << editors.size();
  }

  PromptAnswer Ask(std::string_view title, std::string_view text) override {
    questions.push_back({std::string(title), std::string(text)});
    return Take(answers, "question", PromptAnswer::Cancel);
  }

  std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options) override {
    openDialogs.push_back(options);
    return Take(openChoices, "open dialog", std::optional<std::string>());
  }

  std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options) override {
    saveDialogs.push_back(options);
    return Take(saveChoices, "save dialog", std::optional<std::string>());
  }

  EditorOutcome ShowEditor(CollectionKind kind, SortedEntryList list) override {
    editorKinds.push_back(kind);
    editorLists.push_back(list.Entries());
    return Take(editors, "editor", EndEditor(EditorResult::Cancel))(std::move(list));
  }

  void ShowWarning(std::string_view text) override { warnings.emplace_back(text); }

  // The script.
  std::deque<PromptAnswer> answers;
  std::deque<std::optional<std::string>> openChoices;
  std::deque<std::optional<std::string>> saveChoices;
  std::deque<EditorScript> editors;

  // What was asked.
  std::vector<Question> questions;
  std::vector<FileDialogOptions> openDialogs;
  std::vector<FileDialogOptions> saveDialogs;
  std::vector<CollectionKind> editorKinds;
  std::vector<std::vector<std::string>> editorLists;
  std::vector<std::string> warnings;

 private:
  // The next answer of the script, or `unforeseen` and a failure.
  template <typename T>
  static T Take(std::deque<T>& script, const char* what, T unforeseen) {
    if (script.empty()) {
      ADD_FAILURE() << "unexpected " << what;
      return unforeseen;
    }
    T next = std::move(script.front());
    script.pop_front();
    return next;
  }
};

}  // namespace varlo::test

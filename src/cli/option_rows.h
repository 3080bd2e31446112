// The kinds of row an option table is made of: a flag, a value, a whole
// number within bounds, and a word from a fixed list.
//
// A word list pairs each word with the value it stands for, so the order
// the words are shown in says nothing of the values.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option_table.h"

namespace varlo::cli {

template <typename Value>
struct Word {
  std::string_view word;
  Value value;
};

// "any|start|end" for the help and the messages.
template <typename Value>
[[nodiscard]] std::string WordList(std::span<const Word<Value>> words) {
  std::string list;
  for (const Word<Value>& w : words) list += (list.empty() ? "" : "|") + std::string(w.word);
  return list;
}

// The value of `word`, or a usage error listing the words.
template <typename Value>
[[nodiscard]] std::optional<Value> ToChoice(std::string_view word, std::string_view option,
                                            std::span<const Word<Value>> words, CliStatus& status) {
  for (const Word<Value>& w : words) {
    if (w.word == word) return w.value;
  }
  status = CliStatus::Usage(std::string(option) + " takes " + WordList(words) + ", not " + std::string(word));
  return std::nullopt;
}

using OptionNames = std::initializer_list<std::string_view>;

[[nodiscard]] OptionRow FlagRow(OptionNames names, std::string_view help, std::function<void()> set);

// `apply` gets the value in UTF-8.
[[nodiscard]] OptionRow ValueRow(OptionNames names, std::string placeholder, std::string_view help, ApplyOption apply);

// A whole number from `low` to `high`.
[[nodiscard]] OptionRow NumberRow(OptionNames names, int low, int high, std::string_view help,
                                  std::function<void(int)> set);

template <typename Value>
[[nodiscard]] OptionRow ChoiceRow(OptionNames names, std::span<const Word<Value>> words, std::string_view help,
                                  std::function<void(Value)> set) {
  return ValueRow(names, WordList(words), help, [words, set](std::string_view option, std::string_view word) {
    CliStatus status;
    if (const auto value = ToChoice(word, option, words, status)) set(*value);
    return status;
  });
}

}  // namespace varlo::cli

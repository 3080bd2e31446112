// The interface language: translations of the program's French texts.
//
// Every message, caption, status-line text and result heading passes through
// TranslateText when it is shown or written. With no language file loaded,
// the tables are empty and every text is its own translation.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace varlo {

class LanguageTables {
 public:
  [[nodiscard]] std::string TranslateText(std::string_view french) const {
    const auto found = messages_.find(std::string(french));
    return found == messages_.end() ? std::string(french) : found->second;
  }

  void SetMessage(std::string french, std::string translation) {
    messages_[std::move(french)] = std::move(translation);
  }
  void ResetLanguage() { messages_.clear(); }

 private:
  std::map<std::string, std::string> messages_;
};

}  // namespace varlo

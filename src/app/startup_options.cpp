/*
 * Turns the joined command line into StartupOptions. CutToken takes tokens off the front of the
 * line one at a time, and CommandLineReader handles each in turn, remembering between calls
 * whether the last option still awaits its value. A token that is neither a known option nor an
 * awaited value becomes the start document, the last such token winning.
 */
#include "app/startup_options.h"

#include <memory>

#include "base/blank_trim.h"

namespace varlo {
namespace {

// After each token the line is cut to this many bytes before it is read on.
constexpr std::size_t kLineCut = 1024;

// The cut comes before the trim, so leading blanks count towards the limit and whatever lies past
// it is lost.
std::string_view CutAndTrim(std::string_view text) { return TrimBlanks(text.substr(0, kLineCut)); }

// Removes one token from the front of `rest`, which is never empty.
std::string_view CutToken(std::string_view& rest) {
  // From `-f "my doc.rtf" -a` the first call takes `-f`, the second `my doc.rtf`, leaving `-a`. A
  // quote counts only at the front of a token, so `-s"a b"` splits at the blank.
  std::string_view token;
  if (rest.front() == '"') {
    const std::string_view quoted = CutAndTrim(rest.substr(1));
    const std::size_t close = quoted.find('"');
    if (close == std::string_view::npos) {
      // With no closing quote, the whole remainder is the token and the line ends there.
      token = quoted;
      rest = {};
    } else {
      token = quoted.substr(0, close);
      rest = CutAndTrim(quoted.substr(close + 1));
    }
  } else {
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) {
      token = rest;
      rest = {};
    } else {
      token = rest.substr(0, blank);
      rest = CutAndTrim(rest.substr(blank + 1));
    }
  }
  return TrimBlanks(token);
}

// Changes only a to z; accented letters keep their bytes.
std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// The digit in the option's third character when it lies in [low, high].
std::optional<int> OptionDigit(const std::string& option, char low, char high) {
  // Only the third character is looked at: "-M12" yields 1, and "-M3" yields nothing for the range
  // 0 to 2.
  if (option.size() < 3 || option[2] < low || option[2] > high) return std::nullopt;
  return option[2] - '0';
}

// What the next token is the value of.
enum class PendingValue { None, Document, Language, Rules, Thesaurus, Corpus, Discarded, SearchString };

class CommandLineReader {
 public:
  explicit CommandLineReader(StartupOptions& options) : options_(options) {}

  void Read(std::string_view token) {
    // A pending value is taken whatever it looks like: in `-f -a` the document is "-a".
    if (pending_ == PendingValue::None) {
      ReadOption(token);
    } else {
      ReadValue(token);
      // Reset only after ReadValue, which still switches on it.
      pending_ = PendingValue::None;
    }
  }

 private:
  void ReadOption(std::string_view token) {
    const std::string option = UpperAscii(token);
    // The token is stored, not its upper-case copy, so the file name keeps its case.
    if (option.size() < 2 || option[0] != '-') {
      options_.startDocument = token;
      return;
    }
    switch (option[1]) {
      case 'F': pending_ = PendingValue::Document; break;
      case 'L': pending_ = PendingValue::Language; break;
      case 'R': pending_ = PendingValue::Rules; break;
      case 'T': pending_ = PendingValue::Thesaurus; break;
      case 'C': pending_ = PendingValue::Corpus; break;
      // Its value is consumed and dropped; otherwise it would be taken for the start document.
      case 'O': pending_ = PendingValue::Discarded; break;
      case 'S': PrepareSearchString(option); break;
      case 'M':
        // -G wins in either order: both `-g3 -m1` and `-m1 -g3` end as Generated, level 3. The -M
        // digit is cast directly, so the enumerator values of Orthography are part of the command
        // line's meaning.
        if (options_.orthography != Orthography::Generated) {
          if (const auto digit = OptionDigit(option, '0', '2')) options_.orthography = static_cast<Orthography>(*digit);
        }
        break;
      case 'G':
        options_.orthography = Orthography::Generated;
        options_.generationLevel = OptionDigit(option, '1', '9').value_or(options_.generationLevel);
        break;
      case 'P': options_.ignoreSeparators = true; break;
      case 'A': options_.allStrings = true; break;
      case 'D': options_.inOrder = true; break;
      case 'E': options_.rightSort = true; break;
      case 'W':
        options_.resultAsOrthography = false;
        // A missing or unfit digit counts as 1, so "-W" and "-W7" mean the same.
        options_.resultForm = static_cast<ResultForm>(OptionDigit(option, '0', '2').value_or(1));
        break;
      case 'Y': options_.showSymbols = true; break;
      case 'I':
        options_.resultForm = ResultForm::Identical;
        // Taken from the upper-case copy: "-iabc" gives "ABC", and a bare "-I" an empty list.
        options_.filterList = option.substr(2);
        break;
      default: options_.startDocument = token; break;
    }
  }

  void PrepareSearchString(const std::string& option) {
    pending_ = PendingValue::SearchString;
    // Both are reset so that nothing carries over from an earlier -S. Digits and X may come in any
    // order, the last digit winning: "-SX13" gives position 3 and excludes.
    position_ = Anywhere;
    exclude_ = false;
    for (std::size_t i = 2; i < option.size(); ++i) {
      if (option[i] >= '0' && option[i] <= '4') position_ = static_cast<int16_t>(option[i] - '0');
      if (option[i] == 'X') exclude_ = true;
    }
  }

  void ReadValue(std::string_view token) {
    switch (pending_) {
      case PendingValue::Document: options_.startDocument = token; break;
      case PendingValue::Language: options_.languageFile = token; break;
      case PendingValue::Rules: options_.rulesFile = token; break;
      case PendingValue::Thesaurus: options_.thesaurusFile = token; break;
      case PendingValue::Corpus: options_.corpusFile = token; break;
      case PendingValue::SearchString: AddSearchString(token); break;
      case PendingValue::Discarded:
      case PendingValue::None: break;
    }
  }

  void AddSearchString(std::string_view text) {
    auto arrow = std::make_unique<cArrow>();
    arrow->SetValue(std::string(text));
    arrow->position = position_;
    arrow->exclude = exclude_;
    // The list is created with its first string, so it stays unset when the line has none.
    if (!options_.searchStrings) options_.searchStrings.emplace();
    options_.searchStrings->push_back(std::move(arrow));
  }

  StartupOptions& options_;
  PendingValue pending_ = PendingValue::None;
  int16_t position_ = Anywhere;
  bool exclude_ = false;
};

}  // namespace

void ParseCommandLine(StartupOptions& options, std::string_view commandLine) {
  if (commandLine.empty()) return;
  // Set before any token is read, so that -M, -G and -W can override them. A line of blanks alone
  // also gets these two values, whereas an empty one leaves the options untouched.
  options.orthography = Orthography::Modified;
  options.resultAsOrthography = true;
  CommandLineReader reader(options);
  std::string_view rest = TrimBlanks(commandLine);
  while (!rest.empty()) reader.Read(CutToken(rest));
}

}  // namespace varlo

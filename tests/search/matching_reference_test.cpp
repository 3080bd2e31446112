// The scan against a plain reference over many small random texts, with
// one string at a time. The reference reads the text as the rules say and
// finds, within each stretch that the strings run through (a word, a
// sentence or a paragraph, by context and separators), the leftmost
// occurrences that do not overlap and whose first byte the position rule
// allows, less those whose word end the rule then rejects; it then gives
// each occurrence the bounds of its word, sentence, paragraph and context.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "orthography/compared_forms.h"
#include "scan_helpers.h"

namespace varlo::test {
namespace {

// `start`, `length`, `contextStart` and `contextLength` count in view positions, where a line feed
// takes 2; the other numbers are indexes into the text. Scanned fills this struct by position in
// braces, so the order of the fields must not change alone.
struct Occurrence {
  std::string key;
  int start, length, wordStart, wordEnd, sentenceStart, sentenceEnd, paragraphStart, paragraphEnd, contextStart,
      contextLength, contextIndex, contextSize;

  auto Tied() const {
    return std::tie(start, key, length, wordStart, wordEnd, sentenceStart, sentenceEnd, paragraphStart, paragraphEnd,
                    contextStart, contextLength, contextIndex, contextSize);
  }
  bool operator==(const Occurrence& o) const { return Tied() == o.Tied(); }
  bool operator<(const Occurrence& o) const { return Tied() < o.Tied(); }
};

std::ostream& operator<<(std::ostream& out, const Occurrence& o) {
  return out << '{' << o.key << " start " << o.start << " length " << o.length << " word " << o.wordStart << '-'
             << o.wordEnd << " sentence " << o.sentenceStart << '-' << o.sentenceEnd << " paragraph "
             << o.paragraphStart << '-' << o.paragraphEnd << " context " << o.contextStart << '+' << o.contextLength
             << " at " << o.contextIndex << '+' << o.contextSize << '}';
}

// Keeps references to the tables, text and request, which must outlive it. Read runs once and
// fills the arrays; Find then works on them without changing anything.
class Reference {
 public:
  Reference(const RuleTables& tables, const std::string& text, const SearchRequest& request)
      : tables_(tables), text_(text), request_(request) {
    Read();
  }

  std::vector<Occurrence> Find(const cArrow& s) const {
    std::vector<Occurrence> found;
    const std::string& c = s.compared;
    std::size_t unitBegin = 0;
    for (std::size_t v = 0; v <= values_.size(); ++v) {
      // A stretch is closed when the unit number changes or the values run out, which is why v
      // goes one past the last value. Only then is [unitBegin, v) searched, so no match crosses a
      // break.
      if (v < values_.size() && unitOf_[v] == unitOf_[unitBegin]) continue;
      std::size_t from = unitBegin;
      while (from + c.size() <= v) {
        bool same = true;
        for (std::size_t k = 0; k < c.size() && same; ++k) {
          same = values_[from + k] == static_cast<unsigned char>(c[k]);
        }
        const bool first = byte_[from] == wordFirst_[byte_[from]];
        if (!same || !StartAllowed(s.position, first)) {
          ++from;
          continue;
        }
        const int end = byte_[from + c.size() - 1];
        if (EndAllowed(s.position, first, end == wordLast_[static_cast<std::size_t>(end)])) {
          found.push_back(Make(byte_[from], end));
        }
        // The place is used up even when the word end was refused. AA with WordEnd in "aaa."
        // matches at 0, is refused because 1 is not the last byte of the word, and the search goes
        // on from 2, so the AA that ends the word is not reported.
        from += c.size();
      }
      unitBegin = v;
    }
    std::sort(found.begin(), found.end());
    return found;
  }

 private:
  static bool StartAllowed(int position, bool first) {
    return position == WordStart || position == WholeWord ? first : position == WordMiddle ? !first : true;
  }
  static bool EndAllowed(int position, bool first, bool last) {
    return position == WordEnd      ? last
           : position == WordMiddle ? !first && !last
           : position == WholeWord  ? first && last
                                    : true;
  }

  int ClassAt(std::size_t i) const { return tables_.charClass[static_cast<unsigned char>(text_[i])]; }
  bool Compared(std::size_t i) const {
    const int cls = ClassAt(i);
    return cls == Letter || (cls == Symbol && !request_.skipSymbols);
  }
  int View(std::size_t i) const {
    return static_cast<int>(i + std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(i), '\n'));
  }
  // Under a context, this rests on the separator classes being numbered just above the context
  // they close: the class equal to the context plus one ends it. Make looks for the closing
  // separator by the same rule. Under Text, ignoreSeparators lets word separators through and no
  // more.
  bool Resets(int cls) const {
    switch (request_.context) {
      case Context::Text: return !request_.ignoreSeparators || cls >= SentenceSeparator;
      default: return cls > static_cast<int>(request_.context);
    }
  }

  // The values offered, the byte each comes from and the stretch it lies
  // in; the first and last compared byte of the word, sentence and
  // paragraph of every byte.
  void Read() {
    const std::size_t n = text_.size();
    wordFirst_.assign(n, -1);
    wordLast_.assign(n, -1);
    sentenceFirst_.assign(n, -1);
    sentenceLast_.assign(n, -1);
    paragraphFirst_.assign(n, -1);
    paragraphLast_.assign(n, -1);
    SubstitutionState state;
    int unit = 0;
    // Highest separator class since the last compared byte. Starting at the paragraph class makes
    // the first compared byte open a word, a sentence and a paragraph at once.
    int level = ParagraphSeparator;
    int word = -1, sentence = -1, paragraph = -1;
    for (std::size_t i = 0; i < n; ++i) {
      const int cls = ClassAt(i);
      if (cls >= WordSeparator) {
        // The maximum is kept so that the space after a full stop does not hide the end of the
        // sentence.
        level = std::max(level, cls);
        if (Resets(cls)) ++unit;
        continue;
      }
      // A skipped symbol leaves `level` as it is, so a skipped hyphen at the head of a word does
      // not become its first byte.
      if (!Compared(i)) continue;
      if (level == ParagraphSeparator) paragraph = static_cast<int>(i);
      if (level >= SentenceSeparator) sentence = static_cast<int>(i);
      if (level != 0) word = static_cast<int>(i);
      level = 0;
      wordFirst_[i] = word;
      sentenceFirst_[i] = sentence;
      paragraphFirst_[i] = paragraph;
      // Each compared byte is for now the last of its word, sentence and paragraph, and is written
      // back over the bytes since their beginnings. This is quadratic in the length, which the
      // small texts allow.
      for (int k = word; k <= static_cast<int>(i); ++k) wordLast_[static_cast<std::size_t>(k)] = static_cast<int>(i);
      for (int k = sentence; k <= static_cast<int>(i); ++k)
        sentenceLast_[static_cast<std::size_t>(k)] = static_cast<int>(i);
      for (int k = paragraph; k <= static_cast<int>(i); ++k)
        paragraphLast_[static_cast<std::size_t>(k)] = static_cast<int>(i);
      unsigned char v = static_cast<unsigned char>(text_[i]);
      if (request_.upperCase) v = tables_.upperTable[v];
      // The substitution reads the text itself, and its result replaces the upper-cased value. Its
      // state runs through the whole text, so the compared bytes must be given in order.
      if (request_.substitute) v = NextModifiedChar(tables_, state, &text_[i]);
      if (v == 0) continue;
      values_.push_back(v);
      byte_.push_back(static_cast<int>(i));
      unitOf_.push_back(unit);
    }
  }

  // The first separator at or after `i` of at least `cls`.
  std::size_t NextSeparator(std::size_t i, int cls) const {
    while (ClassAt(i) < cls) ++i;
    return i;
  }

  Occurrence Make(int s, int e) const {
    const auto us = static_cast<std::size_t>(s);
    const auto ue = static_cast<std::size_t>(e);
    Occurrence o{};
    o.start = View(us);
    o.length = View(ue) - o.start + 1;
    o.wordStart = wordFirst_[us];
    o.wordEnd = wordLast_[ue];
    o.sentenceStart = sentenceFirst_[us];
    o.sentenceEnd = sentenceLast_[ue];
    o.paragraphStart = paragraphFirst_[us];
    o.paragraphEnd = paragraphLast_[ue];
    o.key = TargetKeyText(tables_, text_.c_str() + o.wordStart, o.wordEnd - o.wordStart + 1,
                          static_cast<int>(request_.resultForm), request_.showSymbols);
    o.contextStart = -1;
    if (request_.context != Context::Text) {
      const int first = request_.context == Context::Word       ? o.wordStart
                        : request_.context == Context::Sentence ? o.sentenceStart
                                                                : o.paragraphStart;
      // NextSeparator has no check for the end of the text; the test ends its texts with a line
      // feed so that a closing separator exists.
      const std::size_t closing = NextSeparator(ue, static_cast<int>(request_.context) + 1);
      o.contextIndex = first;
      o.contextStart = View(static_cast<std::size_t>(first));
      o.contextSize = static_cast<int>(closing) - first + 1;
      o.contextLength = View(closing) - o.contextStart + 1;
    }
    return o;
  }

  const RuleTables& tables_;
  const std::string& text_;
  const SearchRequest& request_;
  // `values_`, `byte_` and `unitOf_` share one index, by value offered; the six arrays below are
  // indexed by text byte and keep -1 where nothing was set.
  std::vector<unsigned char> values_;
  std::vector<int> byte_;
  std::vector<int> unitOf_;
  std::vector<int> wordFirst_, wordLast_, sentenceFirst_, sentenceLast_, paragraphFirst_, paragraphLast_;
};

std::vector<Occurrence> Scanned(const cTargetList& targets) {
  std::vector<Occurrence> got;
  for (std::size_t t = 0; t < targets.size(); ++t) {
    for (const cStart& o : targets[t].starts) {
      got.push_back({targets[t].key, o.start, o.length, o.wordStart, o.wordEnd, o.sentenceStart, o.sentenceEnd,
                     o.paragraphStart, o.paragraphEnd, o.contextStart, o.contextLength, o.contextIndex, o.contextSize});
    }
  }
  std::sort(got.begin(), got.end());
  return got;
}

TEST(MatchingReference, AgreesOnRandomTexts) {
  const RuleTables tables = TestRules();
  // A fixed seed, and a plain remainder in place of a library distribution, give the same rounds
  // with any standard library, so a failure can be repeated.
  std::mt19937 random(20240611);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
  // Few letters, so that repeats and false beginnings are frequent; p and h can meet as the pair
  // ph. The numbers given to pick for these two strings are their lengths and must follow them.
  const std::string letters = "abbaph-";
  const std::string separators = "  .\n";
  for (int round = 0; round < 5000; ++round) {
    Options options;
    options.orthography = static_cast<Orthography>(pick(3));
    const int mode = pick(5);
    options.ignoreSeparators = mode == 1;
    // Mode 0 is Text, 1 is Text ignoring separators, and 2 to 4 become the context values 1 to 3.
    options.context = mode <= 1 ? Context::Text : static_cast<Context>(mode - 1);
    options.resultForm = ResultForm::Upper;

    std::string text;
    for (int k = 0, length = 1 + pick(60); k < length; ++k) {
      text += pick(4) == 0 ? separators[static_cast<std::size_t>(pick(4))] : letters[static_cast<std::size_t>(pick(7))];
    }
    // The scan drops a last word that no separator closes, while the reference would keep it. The
    // insertion further down lands before the line feed, so the text still ends with one.
    text += ".\n";
    std::string s;
    // Long strings too, so that beginnings longer than the filter tells apart
    // are met.
    for (int k = 0, n = pick(4) == 0 ? 5 + pick(6) : 1 + pick(4); k < n; ++k) {
      s += "AABBFH-P"[pick(8)];
    }
    // Nothing is folded when comparing as written, so capitals could not match the small letters
    // of the text.
    if (options.orthography == Orthography::Identical) {
      for (char& c : s) c = static_cast<char>(c == '-' ? c : c - 'A' + 'a');
    }
    // Half the texts hold the string as it would be written.
    if (pick(2) == 0) {
      std::string written;
      for (const char c : s) {
        written += c == 'F' && options.orthography == Orthography::Modified ? std::string("ph")
                   : c == '-'                                               ? std::string("-")
                              : std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
      }
      text.insert(static_cast<std::size_t>(pick(static_cast<int>(text.size()))), written);
    }

    SearchRequest request = MakeRequest({{s, pick(5)}}, options);
    cTargetList targets;
    Scan(tables, request, text, targets);
    const Reference reference(tables, text, request);
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '\n', '|');
    // ASSERT ends the test at the first disagreement instead of going on through thousands of
    // rounds.
    ASSERT_EQ(Scanned(targets), reference.Find(*request.strings[0]))
        << "string " << s << " position " << request.strings[0]->position << " orthography " << int(options.orthography)
        << " context " << int(options.context) << " ignoring separators " << options.ignoreSeparators << " in \""
        << shown << '"';
  }
}

}  // namespace
}  // namespace varlo::test

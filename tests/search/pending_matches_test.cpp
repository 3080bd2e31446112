/*
 * Runs one random sequence of steps through PendingMatches and through Model, a simple version
 * that rewrites whole matches, and expects the same matches from both. Matches are pushed while
 * the ends of their word, sentence, paragraph and context are still unknown, and later calls
 * supply those ends. In each round the word ends first, which may drop matches, and the wider
 * units may end after it. Drain then hands over the pending matches in order for comparison.
 */
#include "search/pending_matches.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace varlo {
namespace {

// wordStart and wordEnd are set from pointers into the text, so both sides must be given the same
// buffer.
auto Fields(const cMatch& m) {
  return std::tuple(m.wordStart, m.wordEnd, m.paragraphStart, m.paragraphEnd, m.sentenceStart, m.sentenceEnd,
                    m.wordStartIndex, m.wordEndIndex, m.start, m.length, m.matchEnd, m.stringIndex, m.contextStart,
                    m.contextLength, m.contextIndex, m.contextSize, m.atWordStart);
}

// The same steps over whole matches, each end written into every match
// that lacks it.
class Model {
 public:
  explicit Model(const char* text) : text_(text) {}
  void Push(const cMatch& m) { matches_.push_back(m); }
  template <typename Keep>
  void EndWords(int32_t end, Keep&& keep) {
    std::vector<cMatch> kept(matches_.begin(), matches_.begin() + static_cast<std::ptrdiff_t>(wordFrom_));
    for (std::size_t m = wordFrom_; m < matches_.size(); ++m) {
      cMatch match = matches_[m];
      match.wordEndIndex = end;
      match.wordEnd = text_ + end;
      if (keep(match)) kept.push_back(match);
    }
    matches_ = kept;
    // Dropping matches moves none of the other marks, provided words end before sentences,
    // paragraphs and contexts: those marks then never lie beyond the old wordFrom_, and only
    // matches from there on are dropped.
    wordFrom_ = matches_.size();
  }
  void EndSentences(int32_t end) {
    Fill(sentenceFrom_, [end](cMatch& m) { m.sentenceEnd = end; });
  }
  void EndParagraphs(int32_t end) {
    Fill(paragraphFrom_, [end](cMatch& m) { m.paragraphEnd = end; });
  }
  // Both ends are inclusive, hence the + 1. A match with contextIndex 0 and contextStart 1, closed
  // at index 8 and pos 14, gets size 9 and length 14.
  void CloseContexts(int32_t index, int32_t pos) {
    Fill(contextFrom_, [=](cMatch& m) {
      m.contextSize = index - m.contextIndex + 1;
      m.contextLength = pos - m.contextStart + 1;
    });
  }
  [[nodiscard]] const std::vector<cMatch>& Matches() const { return matches_; }

 private:
  template <typename Set>
  void Fill(std::size_t& from, Set&& set) {
    for (std::size_t m = from; m < matches_.size(); ++m) set(matches_[m]);
    from = matches_.size();
  }
  const char* text_;
  std::vector<cMatch> matches_;
  std::size_t wordFrom_ = 0;
  std::size_t sentenceFrom_ = 0;
  std::size_t paragraphFrom_ = 0;
  std::size_t contextFrom_ = 0;
};

// A scan's worth of matches: words holding from none to thousands of
// matches, some dropped at the end of their word, and sentences,
// paragraphs and contexts that end after some words.
TEST(PendingMatches, ReadBackAsWholeMatchesWithTheEndsLearntSince) {
  // Long enough for the largest run: 60 words of 4999 matches, two bytes each, and a byte after
  // each word come to 599940.
  const std::string text(700000, 'a');
  for (const unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    PendingMatches pending;
    pending.SetText(text.c_str());
    Model model(text.c_str());
    int32_t at = 0;
    int32_t sentence = 0;
    int32_t paragraph = 0;
    for (int word = 0; word < 60; ++word) {
      const int32_t wordStart = at;
      const auto matches = static_cast<int>(random() % 4 == 0 ? random() % 5000 : random() % 3);
      for (int k = 0; k < matches; ++k) {
        cMatch m;
        m.wordStartIndex = wordStart;
        m.wordStart = text.c_str() + wordStart;
        m.paragraphStart = paragraph;
        m.sentenceStart = sentence;
        m.contextStart = sentence + 1;
        m.contextIndex = sentence;
        m.start = at + 1;
        m.length = 2;
        m.matchEnd = at + 1;
        m.stringIndex = static_cast<int32_t>(random() % 7);
        m.atWordStart = k == 0;
        at += 2;
        pending.push_back(m);
        model.Push(m);
      }
      // Skips a byte between words, so at - 2 is the word's last byte: three matches from 0 bring
      // `at` to 6, then 7, and the word ends at 5.
      ++at;
      const auto keep = [](const cMatch& m) { return m.stringIndex != 3; };
      pending.EndWords(at - 2, keep);
      model.EndWords(at - 2, keep);
      // Must hold even when the word had no matches or lost them all.
      ASSERT_TRUE(pending.WordsEnded());
      // 0 to 2 end nothing more, 3 ends sentences, 4 also closes contexts, and 5 ends paragraphs
      // too. Matches can thus wait over several words for an end, or reach Drain without one.
      const unsigned ends = random() % 6;
      if (ends >= 3) {
        pending.EndSentences(at - 2);
        model.EndSentences(at - 2);
        sentence = at;
      }
      if (ends >= 4) {
        pending.CloseContexts(at - 1, at + 5);
        model.CloseContexts(at - 1, at + 5);
      }
      if (ends == 5) {
        pending.EndParagraphs(at - 2);
        model.EndParagraphs(at - 2);
        paragraph = at;
      }
    }
    // Equal sizes keep the index into the model's matches within range during Drain.
    ASSERT_EQ(pending.size(), model.Matches().size()) << "seed " << seed;
    std::size_t m = 0;
    pending.Drain([&](const cMatch& match) {
      ASSERT_EQ(Fields(match), Fields(model.Matches()[m])) << "match " << m << ", seed " << seed;
      ++m;
    });
    EXPECT_EQ(m, model.Matches().size());
    EXPECT_TRUE(pending.empty());
  }
}

}  // namespace
}  // namespace varlo

#include "orthography/genor_fingerprint.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>

#include "base/code_page_1252.h"

namespace varlo {
namespace {

TEST(Fingerprint, IgnoresCaseAndTellsEveryOtherWordApart) {
  EXPECT_EQ(Fingerprint("Phot\xE9"), Fingerprint("PHOT\xC9"));
  EXPECT_NE(Fingerprint("PHOTO"), Fingerprint("PHOTOS"));
  EXPECT_NE(Fingerprint(""), Fingerprint(std::string(1, '\0')));
  EXPECT_NE(Fingerprint(std::string(1, '\0')), Fingerprint(std::string(2, '\0')));

  // Some thousands of short words over a few letters in both cases and the
  // NUL: as many fingerprints as words once folded.
  const std::string letters("aAbB\xE9\xC9", 7);
  std::set<std::string> folded;
  std::unordered_set<Fingerprint, Fingerprint::Hash> prints;
  std::vector<std::string> words{""};
  for (std::size_t from = 0; words.size() < 3000; ++from) {
    for (char c : letters) words.push_back(words[from] + c);
  }
  for (const std::string& word : words) {
    folded.insert(cp1252::FoldCase(word));
    prints.insert(Fingerprint(word));
  }
  EXPECT_EQ(prints.size(), folded.size());
}

TEST(PrefixFingerprints, GiveThoseOfTheRewrittenWords) {
  struct Case {
    std::string word;
    std::size_t x;
    std::size_t replaced;
    std::string put;
    std::size_t keptAfter;
  };
  const std::string longWord = std::string(300, 'A') + std::string(400, 'b');
  const Case cases[] = {
      {"PHOTOGRAPHE", 0, 2, "F", 128},
      {"PHOTOGRAPHE", 7, 2, "f", 128},
      {"ROSES", 4, 1, "", 128},    // the last byte dropped
      {"ROSES", 5, 0, "S", 128},   // after the last byte
      {"ROSES", 0, 0, "", 128},    // the word itself
      {"ROSES", 1, 1, "OOOO", 2},  // two of the three bytes after kept
      {"ROSES", 1, 1, "OOOO", 0},
      {std::string("A\0\0B", 4), 1, 1, std::string(1, '\0'), 128},
      {longWord, 10, 5, std::string(600, 'c'), 128},  // lengths beyond the table of powers
      {longWord, 299, 1, "", 650},
  };
  for (const Case& c : cases) {
    const std::string rewritten = c.word.substr(0, c.x) + c.put + c.word.substr(c.x + c.replaced, c.keptAfter);
    EXPECT_EQ(PrefixFingerprints(c.word).OfRewrite(c.x, c.replaced, Fingerprint(c.put), c.keptAfter),
              Fingerprint(rewritten))
        << c.word.substr(0, 20) << " at " << c.x;
  }
}

}  // namespace
}  // namespace varlo

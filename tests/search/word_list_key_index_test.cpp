// The keys of a word-list scan, numbered in the order they were first met.
#include "search/word_list_key_index.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace varlo {
namespace {

// Keys of every length up to well past the bytes a slot holds, with pairs
// that differ only in their first, middle or last byte, or only past the
// slot's bytes, and enough of them that the table grows several times.
std::vector<std::string> Keys() {
  std::vector<std::string> keys = {""};
  for (std::size_t length = 1; length <= 40; ++length) {
    std::string key(length, 'a');
    keys.push_back(key);
    for (const std::size_t at : std::set<std::size_t>{0, length / 2, length - 1}) {
      std::string other = key;
      other[at] = '\xE9';
      keys.push_back(other);
    }
  }
  for (int n = 0; n < 5000; ++n) keys.push_back("mot" + std::to_string(n));
  for (int n = 0; n < 500; ++n) keys.push_back(std::string(17, 'x') + std::to_string(n));
  return keys;
}

TEST(WordListKeyIndex, NumbersEachKeyOnceInTheOrderFirstMetAndGivesItBack) {
  const std::vector<std::string> keys = Keys();
  WordListKeyIndex index;
  std::vector<uint32_t> ids;
  for (const std::string& key : keys) {
    ids.push_back(index.Insert(key, WordListKeyIndex::Hash(key)).first);
  }
  ASSERT_EQ(index.size(), keys.size()) << "every key above is distinct";
  for (std::size_t k = 0; k < keys.size(); ++k) {
    EXPECT_EQ(ids[k], k) << keys[k];
    EXPECT_EQ(index.Key(ids[k]), keys[k]);
    EXPECT_EQ(index.HashOf(ids[k]), WordListKeyIndex::Hash(keys[k]));
    const auto [again, added] = index.Insert(keys[k], WordListKeyIndex::Hash(keys[k]));
    EXPECT_EQ(again, ids[k]) << keys[k];
    EXPECT_FALSE(added) << keys[k];
  }
}

// Two keys that share a hash are still two keys: a table is only as good
// as its comparison of keys, whatever the hash.
TEST(WordListKeyIndex, KeysOfOneHashStayApart) {
  const std::vector<std::string> keys = Keys();
  WordListKeyIndex index;
  for (const std::string& key : keys) index.Insert(key, 7);
  ASSERT_EQ(index.size(), keys.size());
  for (std::size_t k = 0; k < keys.size(); k += 97) {
    const auto [id, added] = index.Insert(keys[k], 7);
    EXPECT_EQ(id, k) << keys[k];
    EXPECT_FALSE(added);
  }
}

}  // namespace
}  // namespace varlo

#include "search/word_list_scan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/view_positions.h"
#include "orthography/compared_forms.h"
#include "search/match.h"
#include "search/target_recorder.h"
#include "search/word_list_key_index.h"
#include "search/word_list_prefetch.h"

namespace varlo {

namespace {

// One word of a text: where its first and last letters stand, and where the
// sentence and the paragraph it lies in begin.
struct ScannedWord {
  const char* first = nullptr;
  int32_t firstIndex = 0;
  int32_t firstPos = 0;
  int32_t lastIndex = 0;
  int32_t lastPos = 0;
  int32_t sentenceStart = 0;
  int32_t paragraphStart = 0;

  [[nodiscard]] int32_t Bytes() const { return lastIndex - firstIndex + 1; }
};

// Calls `onWord(word)` for every word that a separator closes, in text
// order, and `onSeparator(cls, lastIndex)` at every separator after its
// word, with the text index of the last letter read so far.
template <typename OnWord, typename OnSeparator>
void WalkWords(std::string_view text, const RuleTables& tables, OnWord&& onWord, OnSeparator&& onSeparator) {
  const auto& charClass = tables.charClass;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  int level = ParagraphSeparator;  // the text starts as after a paragraph break
  bool open = false;
  ScannedWord word;
  int32_t j = 0;
  for (const char* p = begin; p != end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    const int cls = charClass[c];
    if (cls == Letter) {
      const auto i = static_cast<int32_t>(p - begin);
      if (!open) {
        open = true;
        if (level == ParagraphSeparator) word.paragraphStart = i;
        if (level >= SentenceSeparator) word.sentenceStart = i;
        level = 0;
        word.first = p;
        word.firstIndex = i;
        word.firstPos = j;
      }
      word.lastIndex = i;
      word.lastPos = j;
    } else if (cls >= WordSeparator) {
      if (open) onWord(static_cast<const ScannedWord&>(word));
      open = false;
      onSeparator(cls, word.lastIndex);
      level = std::max(level, cls);
    }
    j += ViewWidth(c);
  }
  // A word still open here has no separator after it and is not counted.
}

// The targets of the words of a text, in text order, kept in blocks so
// that the list never moves as it grows.
class WordTargets {
 public:
  void push_back(uint32_t id) {
    if (size_ % kBlock == 0) blocks_.emplace_back(new uint32_t[kBlock]);
    blocks_.back()[size_++ % kBlock] = id;
  }
  [[nodiscard]] uint32_t operator[](std::size_t w) const { return blocks_[w / kBlock][w % kBlock]; }
  [[nodiscard]] std::size_t size() const { return size_; }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;
  std::vector<std::unique_ptr<uint32_t[]>> blocks_;
  std::size_t size_ = 0;
};

cMatch MatchOf(const ScannedWord& word) {
  cMatch match;
  match.wordStart = word.first;
  match.start = word.firstPos;
  match.length = word.lastPos - word.firstPos + 1;
  match.stringIndex = -1;
  match.contextStart = -1;
  match.contextIndex = -1;
  match.wordStartIndex = word.firstIndex;
  match.wordEndIndex = word.lastIndex;
  match.sentenceStart = word.sentenceStart;
  match.paragraphStart = word.paragraphStart;
  return match;
}

// Two passes over the text. The first finds the target of every word that
// the filters accept and counts its words, so that each target new to this
// scan gets the room for all its occurrences at once; the second fills them
// in. A target that held occurrences before the scan (the same document
// scanned again into the list) takes its new ones through the recorder,
// which keeps it from holding two at one start, into room made for them
// too. No list of occurrences grows during the scan, so an occurrence
// stays where it was put until the scan ends. Recording the words of a
// large text one by one into growing lists costs several times more.
// Both passes ask for the memory they are about to need a few words ahead:
// the first hashes a few keys before it looks them up, the second knows
// where the next words go. The keys and the occurrences of a large word
// list lie far apart, and waiting for each in turn costs more than the
// rest.
class WordListScan {
 public:
  WordListScan(const SearchRequest& options, const cFilterList& filters, const RuleTables& tables,
               TargetRecorder& recorder)
      : options_(options), filters_(filters), tables_(tables), recorder_(recorder) {}

  void Run(std::string_view text) {
    FindTargets(text);
    MakeRoom();
    RecordWords(text);
  }

 private:
  static constexpr uint32_t kRejected = UINT32_MAX;
  static constexpr std::size_t kLookAhead = 12;  // words
  static constexpr std::size_t kKeyBatch = 16;   // words

  // A word of the first pass whose key is made, waiting to be looked up.
  struct KeyedWord {
    ScannedWord word;
    std::string key;
    std::size_t hash = 0;
  };

  void FindTargets(std::string_view text);
  void LookUpKeyed();
  void MakeRoom();
  void RecordWords(std::string_view text);
  void Record(uint32_t id, const cMatch& match);
  void EndSentence(int cls, int32_t lastIndex);

  const SearchRequest& options_;
  const cFilterList& filters_;
  const RuleTables& tables_;
  TargetRecorder& recorder_;

  std::array<KeyedWord, kKeyBatch> keyed_;
  std::size_t keyedCount_ = 0;
  // Per word in text order: the id of its target, or kRejected.
  WordTargets wordTargets_;
  // Per id: the target and the number of its words.
  WordListKeyIndex keys_;
  std::vector<cTarget*> targets_;
  std::vector<std::size_t> counts_;
  // The index in its starts where its next occurrence goes; kThroughRecorder
  // for a target recorded through the recorder.
  static constexpr std::size_t kThroughRecorder = SIZE_MAX;
  std::vector<std::size_t> rooms_;
  // Where that occurrence is kept, for the hint to the cache a few words
  // ahead; null when there is none.
  std::vector<const void*> roomAddresses_;
};

void WordListScan::FindTargets(std::string_view text) {
  WalkWords(
      text, tables_,
      [this](const ScannedWord& word) {
        const int32_t n = word.Bytes();
        // Symbols are passed over whatever the result form.
        if (!filters_.empty() && !FilterAccepts(tables_, word.first, n, true, filters_)) {
          LookUpKeyed();
          wordTargets_.push_back(kRejected);
          return;
        }
        KeyedWord& keyed = keyed_[keyedCount_++];
        keyed.word = word;
        keyed.key = TargetKeyText(tables_, word.first, n, static_cast<int>(options_.resultForm), options_.showSymbols);
        keyed.hash = WordListKeyIndex::Hash(keyed.key);
        keys_.Prefetch(keyed.hash);
        if (keyedCount_ == keyed_.size()) LookUpKeyed();
      },
      [](int, int32_t) {});
  LookUpKeyed();
}

// The words waiting, in text order.
void WordListScan::LookUpKeyed() {
  for (std::size_t k = 0; k < keyedCount_; ++k) {
    const KeyedWord& keyed = keyed_[k];
    const auto [id, added] = keys_.Insert(keyed.key, keyed.hash);
    if (added) {
      targets_.push_back(&recorder_.TargetOf(keyed.key, MatchOf(keyed.word), keyed.word.Bytes()));
      counts_.push_back(0);
    }
    ++counts_[id];
    wordTargets_.push_back(id);
  }
  keyedCount_ = 0;
}

void WordListScan::MakeRoom() {
  rooms_.assign(targets_.size(), kThroughRecorder);
  roomAddresses_.assign(targets_.size(), nullptr);
  for (std::size_t id = 0; id < targets_.size(); ++id) {
    cStarts& starts = targets_[id]->starts;
    if (!starts.empty()) {
      starts.reserve(starts.size() + counts_[id]);
      continue;
    }
    starts.resize(counts_[id]);
    rooms_[id] = 0;
    roomAddresses_[id] = starts.StoredAt(0);
  }
}

void WordListScan::RecordWords(std::string_view text) {
  recorder_.BeginBatch(OpenEnds::SentenceAndParagraph);
  std::size_t w = 0;
  WalkWords(
      text, tables_,
      [this, &w](const ScannedWord& word) {
        if (w + kLookAhead < wordTargets_.size()) {
          const uint32_t ahead = wordTargets_[w + kLookAhead];
          if (ahead != kRejected && roomAddresses_[ahead] != nullptr) {
            PrefetchForWrite(roomAddresses_[ahead]);
          }
        }
        const uint32_t id = wordTargets_[w++];
        if (id != kRejected) Record(id, MatchOf(word));
      },
      [this](int cls, int32_t lastIndex) {
        if (cls >= SentenceSeparator) EndSentence(cls, lastIndex);
      });
}

void WordListScan::Record(uint32_t id, const cMatch& match) {
  std::size_t& room = rooms_[id];
  if (room == kThroughRecorder) {
    recorder_.BeginBatch(OpenEnds::SentenceAndParagraph);
    recorder_.RecordIn(*targets_[id], match);
    return;
  }
  cStarts& starts = targets_[id]->starts;
  recorder_.PlaceIn(starts, room++, match);
  roomAddresses_[id] = room < starts.size() ? starts.StoredAt(room) : nullptr;
}

// The occurrences of the sentence, and at a paragraph separator those of
// the whole paragraph, end at the last letter read: that of the word just
// closed, when one was.
void WordListScan::EndSentence(int cls, int32_t lastIndex) {
  recorder_.EndSentence(lastIndex, cls == ParagraphSeparator);
}

}  // namespace

void WordScanText(const std::string& text, const PagePositions& pages, const SearchRequest& options,
                  const cFilterList& filters, std::string_view label, const RuleTables& tables, cTargetList& targets) {
  TargetRecorder recorder(targets, tables, options.resultForm, options.showSymbols, pages, label);
  WordListScan scan(options, filters, tables, recorder);
  scan.Run(std::string_view(text.c_str()));
}

void WordScan(const cRtf& document, const SearchRequest& options, const cFilterList& filters, std::string_view label,
              const RuleTables& tables, cTargetList& targets) {
  const PagePositions pages(document.marks);
  WordScanText(document.text, pages, options, filters, label, tables, targets);
}

}  // namespace varlo

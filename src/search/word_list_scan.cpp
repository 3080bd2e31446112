#include "search/word_list_scan.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/hash_shares.h"
#include "base/parallel_tasks.h"
#include "orthography/compared_forms.h"
#include "search/match.h"
#include "search/target_recorder.h"
#include "search/word_list_key_index.h"
#include "search/word_list_raw_words.h"
#include "search/word_list_stretches.h"
#include "search/word_list_walk.h"

namespace varlo {

namespace {

constexpr uint32_t kRejected = UINT32_MAX;

// The ids of the words of a stretch, in text order, each in as few bytes
// as it needs (7 bits a byte, the high bit set on all but its last byte),
// kept in blocks so that the list never moves as it grows. Ids are given
// in the order keys are first met, so the frequent keys mostly have small
// ids and most words take one or two bytes. Read back in the same order.
class WordIds {
 public:
  void push_back(uint32_t id) {
    uint32_t code = id == kRejected ? 0 : id + 1;
    for (; code >= 0x80; code >>= 7) PushByte(static_cast<uint8_t>(code | 0x80));
    PushByte(static_cast<uint8_t>(code));
  }

  class Reader {
   public:
    explicit Reader(const WordIds& ids) : ids_(ids) {}
    [[nodiscard]] uint32_t Next() {
      uint32_t code = 0;
      for (int shift = 0;; shift += 7) {
        const uint8_t byte = ids_.blocks_[at_ / kBlock][at_ % kBlock];
        ++at_;
        code |= static_cast<uint32_t>(byte & 0x7F) << shift;
        if (byte < 0x80) break;
      }
      return code == 0 ? kRejected : code - 1;
    }

   private:
    const WordIds& ids_;
    std::size_t at_ = 0;
  };

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;

  void PushByte(uint8_t byte) {
    if (size_ % kBlock == 0) blocks_.emplace_back(new uint8_t[kBlock]);
    blocks_.back()[size_++ % kBlock] = byte;
  }

  std::vector<std::unique_ptr<uint8_t[]>> blocks_;
  std::size_t size_ = 0;
};

// A sentence of a stretch: the text indices of its first and last letters
// (0 while the text ends first), and the paragraph it lies in.
struct SentenceBounds {
  int32_t start = 0;
  int32_t end = 0;
  uint32_t paragraph = 0;
};

struct ParagraphBounds {
  int32_t start = 0;
  int32_t end = 0;
};

// Consecutive recorded words of one sentence at one page, folio and side,
// which stand at one entry of the occurrence tables.
struct WhereRun {
  uint32_t sentence = 0;
  PageFolio place;
  uint32_t words = 0;
};

// Where the next occurrence of a key of a stretch goes: its target id in
// the scan, and the index there, or kThroughRecorder. Kept small, since
// every stretch holds one per key it met while the occurrences are filled.
struct Room {
  static constexpr uint32_t kThroughRecorder = UINT32_MAX;
  uint32_t target = 0;
  uint32_t next = 0;
};

// What the first pass learns of one stretch, and what the second needs to
// put its words in place. Ids are the stretch's own: key ids in the order
// its keys were first met.
struct StretchWords {
  TextStretch stretch;
  WordIds ids;  // per word: the id of its key, or kRejected
  WordListKeyIndex keys;
  std::vector<std::size_t> counts;  // per key id: how many words
  std::vector<int32_t> spans;       // per key id: the bytes of its first word
  std::vector<Room> rooms;          // per key id, once the keys are targets
  std::vector<SentenceBounds> sentences;
  std::vector<ParagraphBounds> paragraphs;
  std::vector<WhereRun> runs;
  std::vector<uint32_t> entries;  // per run: its entry in the occurrence tables
};

cMatch MatchOf(const ScannedWord& word, const SentenceBounds& sentence, const ParagraphBounds& paragraph) {
  cMatch match;
  match.wordStart = word.first;
  match.start = word.firstPos;
  match.length = word.lastPos - word.firstPos + 1;
  match.stringIndex = -1;
  match.contextStart = -1;
  match.contextIndex = -1;
  match.wordStartIndex = word.firstIndex;
  match.wordEndIndex = word.lastIndex;
  match.sentenceStart = sentence.start;
  match.sentenceEnd = sentence.end;
  match.paragraphStart = paragraph.start;
  match.paragraphEnd = paragraph.end;
  return match;
}

OccurrenceTables::Where WhereOf(const WhereRun& run, const SentenceBounds& sentence, const ParagraphBounds& paragraph) {
  return {.contextStart = -1,
          .contextLength = 0,
          .contextIndex = -1,
          .contextSize = 0,
          .paragraphStart = paragraph.start,
          .paragraphEnd = paragraph.end,
          .sentenceStart = sentence.start,
          .sentenceEnd = sentence.end,
          .place = run.place};
}

// The first pass over one stretch: one key made per distinct raw word, and
// the words of each key counted. Raw words are hashed a few at a time and
// their slots asked for before they are looked up, since the raw words and
// the first occurrences they point to lie far apart in a large text.
class StretchCounter {
 public:
  StretchCounter(const SearchRequest& options, const cFilterList& filters, const PagePositions& pages,
                 const RuleTables& tables, StretchWords& part)
      : options_(options), filters_(filters), pages_(pages.Walk()), tables_(tables), rawOf_(tables, options.resultForm),
        part_(part) {}

  void Run(std::string_view text) {
    WalkWords(
        text, part_.stretch, tables_, [this](const ScannedWord& word) { Count(word); },
        // A closed sentence takes no more words, and the last letter read
        // stays its last until the next sentence begins: setting its end at
        // every separator after it sets the same end.
        [this](int cls, int32_t lastIndex) {
          if (cls >= SentenceSeparator && !part_.sentences.empty()) part_.sentences.back().end = lastIndex;
          if (cls == ParagraphSeparator && !part_.paragraphs.empty()) part_.paragraphs.back().end = lastIndex;
        });
    LookUpWaiting();
  }

 private:
  static constexpr std::size_t kBatch = 16;  // words

  // A word that passed the filters, waiting to be looked up.
  struct Waiting {
    std::string_view raw;
    std::size_t hash = 0;
    const char* first = nullptr;
    int32_t bytes = 0;
  };

  void Count(const ScannedWord& word) {
    if (word.BeginsParagraph()) part_.paragraphs.push_back({.start = word.firstIndex});
    if (word.BeginsSentence()) {
      part_.sentences.push_back(
          {.start = word.firstIndex, .paragraph = static_cast<uint32_t>(part_.paragraphs.size() - 1)});
    }
    const int32_t n = word.Bytes();
    // Symbols are passed over whatever the result form.
    if (!filters_.empty() && !FilterAccepts(tables_, word.first, n, true, filters_)) {
      LookUpWaiting();
      part_.ids.push_back(kRejected);
      return;
    }
    const auto sentence = static_cast<uint32_t>(part_.sentences.size() - 1);
    const PageFolio place = pages_.At(word.firstPos);
    if (part_.runs.empty() || part_.runs.back().sentence != sentence || part_.runs.back().place != place) {
      part_.runs.push_back({.sentence = sentence, .place = place});
    }
    ++part_.runs.back().words;

    Waiting& waiting = waiting_[waitingCount_++];
    waiting.raw = rawOf_.Of(word.first, static_cast<std::size_t>(n));
    waiting.hash = WordListKeyIndex::Hash(waiting.raw);
    waiting.first = word.first;
    waiting.bytes = n;
    rawWords_.Prefetch(waiting.hash);
    if (waitingCount_ == kBatch) LookUpWaiting();
  }

  // The words waiting, in text order.
  void LookUpWaiting() {
    for (std::size_t k = 0; k < waitingCount_; ++k) rawWords_.PrefetchKey(waiting_[k].hash);
    for (std::size_t k = 0; k < waitingCount_; ++k) {
      const Waiting& waiting = waiting_[k];
      const auto [rawId, rawAdded] = rawWords_.Insert(waiting.raw, waiting.hash);
      if (rawAdded) {
        const std::string key = TargetKeyText(tables_, waiting.first, waiting.bytes,
                                              static_cast<int>(options_.resultForm), options_.showSymbols);
        const auto [id, added] = part_.keys.Insert(key, WordListKeyIndex::Hash(key));
        if (added) {
          part_.counts.push_back(0);
          part_.spans.push_back(waiting.bytes);
        }
        keyOfRaw_.push_back(id);
      }
      const uint32_t id = keyOfRaw_[rawId];
      ++part_.counts[id];
      part_.ids.push_back(id);
    }
    waitingCount_ = 0;
  }

  const SearchRequest& options_;
  const cFilterList& filters_;
  PagePositions::Cursor pages_;
  const RuleTables& tables_;
  const RawWords rawOf_;
  StretchWords& part_;
  WordListKeyIndex rawWords_;
  std::vector<uint32_t> keyOfRaw_;  // per raw word id
  std::array<Waiting, kBatch> waiting_;
  std::size_t waitingCount_ = 0;
};

// The second pass over one stretch: each recorded word written, whole, at
// the index counted for it. The room of a word's key, its target and the
// place of its occurrence lie far apart in a large text, so words are taken
// a few at a time and each of these asked for for all of them before the
// next is read.
class StretchPlacer {
 public:
  StretchPlacer(const std::vector<cTarget*>& targets, TargetRecorder& recorder, StretchWords& part)
      : targets_(targets), recorder_(recorder), part_(part), ids_(part.ids),
        leftInRun_(part.runs.empty() ? 0 : part.runs.front().words) {}

  // The next word of the stretch, in text order.
  void Place(const ScannedWord& word) {
    const uint32_t id = ids_.Next();
    if (id == kRejected) return;
    if (leftInRun_ == 0) leftInRun_ = part_.runs[++run_].words;
    --leftInRun_;
    Waiting& waiting = waiting_[waitingCount_++];
    waiting.word = word;
    waiting.run = run_;
    waiting.room = &part_.rooms[id];
    PrefetchForRead(waiting.room);
    if (waitingCount_ == kBatch) WriteWaiting();
  }

  // The words waiting, in text order.
  void WriteWaiting() {
    for (std::size_t k = 0; k < waitingCount_; ++k) {
      Waiting& waiting = waiting_[k];
      Room& room = *waiting.room;
      if (room.next == Room::kThroughRecorder) {
        const SentenceBounds& sentence = part_.sentences[part_.runs[waiting.run].sentence];
        recorder_.BeginBatch();
        recorder_.RecordIn(*targets_[room.target],
                           MatchOf(waiting.word, sentence, part_.paragraphs[sentence.paragraph]));
        waiting.starts = nullptr;
        continue;
      }
      waiting.starts = &targets_[room.target]->starts;
      waiting.index = room.next++;
      PrefetchForRead(waiting.starts);
    }
    for (std::size_t k = 0; k < waitingCount_; ++k) {
      const Waiting& waiting = waiting_[k];
      if (waiting.starts != nullptr) PrefetchForWrite(waiting.starts->StoredAt(waiting.index));
    }
    for (std::size_t k = 0; k < waitingCount_; ++k) {
      const Waiting& waiting = waiting_[k];
      if (waiting.starts == nullptr) continue;
      cStart occurrence;
      occurrence.start = waiting.word.firstPos;
      occurrence.length = waiting.word.lastPos - waiting.word.firstPos + 1;
      occurrence.wordStart = waiting.word.firstIndex;
      occurrence.wordEnd = waiting.word.lastIndex;
      waiting.starts->SetAt(waiting.index, occurrence, part_.entries[waiting.run]);
    }
    waitingCount_ = 0;
  }

 private:
  static constexpr std::size_t kBatch = 64;  // words

  // A recorded word waiting to be written; `starts` is null for one that
  // went through the recorder.
  struct Waiting {
    ScannedWord word;
    std::size_t run = 0;
    Room* room = nullptr;
    cStarts* starts = nullptr;
    std::size_t index = 0;
  };

  const std::vector<cTarget*>& targets_;
  TargetRecorder& recorder_;
  StretchWords& part_;
  WordIds::Reader ids_;
  std::size_t run_ = 0;
  std::size_t leftInRun_ = 0;
  std::array<Waiting, kBatch> waiting_;
  std::size_t waitingCount_ = 0;
};

// Counting first, then placing. The stretches of the text are walked on as
// many threads as the request allows, each finding the key of every word
// and counting the words of each key (StretchCounter). Their keys then become
// targets in text order, so that each target has its fields from its first
// word, and each target new to this scan is given the room for all its
// occurrences at once (FindTargets, MakeRoom). Where the occurrences stand
// (their sentence with its ends, its paragraph and their place), known from
// the first pass, goes into the table that the targets share, one entry a
// run of words (FindEntries), and a second walk of each stretch fills its
// occurrences in (FillWords, StretchPlacer), each written once, whole, at the index counted for it: in text order in
// every target, whatever the number of threads. A target that held
// occurrences before the scan (the same label scanned again into the list)
// takes its new ones through the recorder, which keeps it from holding two
// at one start; the second walk then runs on one thread.
class WordListScan {
 public:
  WordListScan(const SearchRequest& options, const cFilterList& filters, const PagePositions& pages,
               const RuleTables& tables, TargetRecorder& recorder)
      : options_(options),
        filters_(filters),
        pages_(pages),
        tables_(tables),
        recorder_(recorder),
        threads_(std::max(options.threads, 1)) {}

  void Run(std::string_view text) {
    const std::vector<TextStretch> stretches = SplitAtParagraphs(text, tables_, threads_);
    std::vector<StretchWords> parts(stretches.size());
    RunTasks(threads_, parts.size(), [&](std::size_t k) {
      parts[k].stretch = stretches[k];
      StretchCounter(options_, filters_, pages_, tables_, parts[k]).Run(text);
    });
    FindTargets(parts);
    // Before the room for the occurrences, so that the table of entries
    // grows, and the bounds of the sentences go, while memory is low.
    FindEntries(parts);
    MakeRoom();
    RunTasks(anyThroughRecorder_ ? 1 : threads_, parts.size(), [&](std::size_t k) { FillWords(text, parts[k]); });
  }

 private:
  void FindTargets(std::vector<StretchWords>& parts);
  void MakeRoom();
  void FindEntries(std::vector<StretchWords>& parts);
  void FillWords(std::string_view text, StretchWords& part);

  const SearchRequest& options_;
  const cFilterList& filters_;
  const PagePositions& pages_;
  const RuleTables& tables_;
  TargetRecorder& recorder_;
  const int threads_;

  // Per target id of the scan: the target, its number of words, and
  // whether it takes them through the recorder.
  std::vector<cTarget*> targets_;
  std::vector<std::size_t> totals_;
  std::vector<bool> throughRecorder_;
  bool anyThroughRecorder_ = false;
};

// The keys of the stretches are merged in shares of their hashes, each
// share on a thread of its own and, within it, the stretches in text order:
// a target's first stretch gives its fields, and the words of every
// stretch are counted after those of the stretches before. The targets
// themselves are made on one thread, since the list is shared.
void WordListScan::FindTargets(std::vector<StretchWords>& parts) {
  struct Shared {
    std::array<std::vector<uint32_t>, kHashShares> ids;  // the key ids of a stretch, by share
    std::vector<uint32_t> targets;                       // per key id: its target within its share
  };
  std::vector<Shared> shared(parts.size());
  RunTasks(threads_, parts.size(), [&](std::size_t k) {
    for (uint32_t id = 0; id < parts[k].keys.size(); ++id) {
      shared[k].ids[HashShareOf(parts[k].keys.HashOf(id))].push_back(id);
    }
    shared[k].targets.resize(parts[k].keys.size());
    parts[k].rooms.resize(parts[k].keys.size());
  });

  // Per share, the stretch and key id where each of its targets was first
  // met, and the words of each.
  struct FirstMet {
    std::size_t part;
    uint32_t id;
  };
  std::array<std::vector<FirstMet>, kHashShares> firsts;
  std::array<std::vector<std::size_t>, kHashShares> totals;
  RunTasks(threads_, kHashShares, [&](std::size_t share) {
    WordListKeyIndex keys;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      StretchWords& part = parts[k];
      for (const uint32_t id : shared[k].ids[share]) {
        const auto [target, added] = keys.Insert(part.keys.Key(id), part.keys.HashOf(id));
        if (added) {
          firsts[share].push_back({k, id});
          totals[share].push_back(0);
        }
        shared[k].targets[id] = target;
        part.rooms[id].next = static_cast<uint32_t>(totals[share][target]);
        totals[share][target] += part.counts[id];
      }
    }
  });

  cMatch first;
  first.stringIndex = -1;
  std::array<std::size_t, kHashShares> firstTarget{};
  for (std::size_t share = 0; share < kHashShares; ++share) {
    firstTarget[share] = targets_.size();
    for (const FirstMet& met : firsts[share]) {
      const StretchWords& part = parts[met.part];
      cTarget& made = recorder_.TargetOf(part.keys.Key(met.id), first, part.spans[met.id]);
      targets_.push_back(&made);
      throughRecorder_.push_back(!made.starts.empty());
      anyThroughRecorder_ = anyThroughRecorder_ || !made.starts.empty();
    }
    totals_.insert(totals_.end(), totals[share].begin(), totals[share].end());
  }

  // The keys of the stretches are no longer needed once they are targets:
  // they go before the occurrences are given their room.
  RunTasks(threads_, parts.size(), [&](std::size_t k) {
    StretchWords& part = parts[k];
    for (uint32_t id = 0; id < part.keys.size(); ++id) {
      const std::size_t target = firstTarget[HashShareOf(part.keys.HashOf(id))] + shared[k].targets[id];
      part.rooms[id].target = static_cast<uint32_t>(target);
      if (throughRecorder_[target]) part.rooms[id].next = Room::kThroughRecorder;
    }
    part.keys = {};
    part.counts = {};
    part.spans = {};
    shared[k] = {};
  });
}

void WordListScan::MakeRoom() {
  constexpr std::size_t kTargetsPerTask = 256;
  RunTasks(threads_, (targets_.size() + kTargetsPerTask - 1) / kTargetsPerTask, [this](std::size_t task) {
    const std::size_t end = std::min(targets_.size(), (task + 1) * kTargetsPerTask);
    for (std::size_t t = task * kTargetsPerTask; t < end; ++t) {
      if (!throughRecorder_[t]) targets_[t]->starts.resize(totals_[t]);
    }
  });
}

// In text order, so that an entry equal to the one before is found again.
void WordListScan::FindEntries(std::vector<StretchWords>& parts) {
  if (targets_.empty()) return;
  OccurrenceTables& tables = targets_.front()->starts.Tables();
  for (StretchWords& part : parts) {
    part.entries.reserve(part.runs.size());
    for (const WhereRun& run : part.runs) {
      const SentenceBounds& sentence = part.sentences[run.sentence];
      part.entries.push_back(tables.WhereOf(WhereOf(run, sentence, part.paragraphs[sentence.paragraph]), 0));
    }
    // Only the recorder takes bounds from them again.
    if (!anyThroughRecorder_) {
      part.sentences = {};
      part.paragraphs = {};
    }
  }
}

void WordListScan::FillWords(std::string_view text, StretchWords& part) {
  StretchPlacer placer(targets_, recorder_, part);
  WalkWords(
      text, part.stretch, tables_, [&](const ScannedWord& word) { placer.Place(word); }, [](int, int32_t) {});
  placer.WriteWaiting();
}

}  // namespace

void WordScanText(const std::string& text, const PagePositions& pages, const SearchRequest& options,
                  const cFilterList& filters, std::string_view label, const RuleTables& tables, cTargetList& targets) {
  TargetRecorder recorder(targets, tables, options.resultForm, options.showSymbols, pages, label);
  WordListScan scan(options, filters, pages, tables, recorder);
  scan.Run(std::string_view(text.c_str()));
}

void WordScan(const cRtf& document, const SearchRequest& options, const cFilterList& filters, std::string_view label,
              const RuleTables& tables, cTargetList& targets) {
  const PagePositions pages(document.marks);
  WordScanText(document.text, pages, options, filters, label, tables, targets);
}

}  // namespace varlo

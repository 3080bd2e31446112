#include "search/occurrences.h"

#include <algorithm>

namespace varlo {

namespace {

// The index of an entry of `table` equal to `value`: `now`, the last entry,
// or a new one.
template <typename Entry>
uint32_t EntryOf(std::vector<Entry>& table, const Entry& value, uint32_t now) {
  if (table[now] == value) return now;
  if (table.back() == value) return static_cast<uint32_t>(table.size() - 1);
  table.push_back(value);
  return static_cast<uint32_t>(table.size() - 1);
}

}  // namespace

OccurrenceTables::OccurrenceTables() : contexts_(1), places_(1) {}

uint32_t OccurrenceTables::ContextOf(const Context& context, uint32_t now) { return EntryOf(contexts_, context, now); }

uint32_t OccurrenceTables::PlaceOf(const Place& place, uint32_t now) { return EntryOf(places_, place, now); }

cStarts::cStarts() : tables_(std::make_shared<OccurrenceTables>()) {}

cStarts::cStarts(std::shared_ptr<OccurrenceTables> tables) : tables_(std::move(tables)) {}

cStarts& cStarts::operator=(const std::vector<cStart>& values) {
  first_.clear();
  blocks_.clear();
  size_ = 0;
  reserve(values.size());
  for (const cStart& occurrence : values) push_back(occurrence);
  return *this;
}

void cStarts::reserve(std::size_t n) {
  if (n <= kBlock) {
    first_.reserve(n);
    return;
  }
  first_.reserve(kBlock);
  const std::size_t blocks = (n - 1) / kBlock;  // past the first
  while (blocks_.size() < blocks) blocks_.push_back(std::make_unique<Stored[]>(kBlock));
}

void cStarts::resize(std::size_t n) {
  reserve(n);
  // Blocks are made zeroed; what a shrink leaves is zeroed for a later grow.
  for (std::size_t i = std::max(n, kBlock); i < size_; ++i) At(i) = Stored{};
  first_.resize(std::min(n, kBlock));
  size_ = n;
}

cStart cStarts::operator[](std::size_t i) const {
  const Stored& s = At(i);
  const OccurrenceTables::Context& context = tables_->ContextAt(s.context);
  const OccurrenceTables::Place& place = tables_->PlaceAt(s.place);
  return {.start = s.start,
          .length = s.length,
          .contextStart = context.contextStart,
          .contextLength = context.contextLength,
          .contextIndex = context.contextIndex,
          .contextSize = context.contextSize,
          .page = place.page,
          .folio = place.folio,
          .side = place.side,
          .paragraphStart = context.paragraphStart,
          .sentenceStart = context.sentenceStart,
          .wordStart = s.wordStart,
          .paragraphEnd = context.paragraphEnd,
          .sentenceEnd = context.sentenceEnd,
          .wordEnd = s.wordEnd};
}

void cStarts::push_back(const cStart& occurrence) {
  if (size_ < kBlock) {
    first_.emplace_back();
  } else if (blocks_.size() < size_ / kBlock) {
    blocks_.push_back(std::make_unique<Stored[]>(kBlock));
  }
  ++size_;
  Set(size_ - 1, occurrence);
}

void cStarts::Set(std::size_t i, const cStart& o) {
  Stored& s = At(i);
  s.start = o.start;
  s.length = o.length;
  s.wordStart = o.wordStart;
  s.wordEnd = o.wordEnd;
  s.context = tables_->ContextOf({.contextStart = o.contextStart,
                                  .contextLength = o.contextLength,
                                  .contextIndex = o.contextIndex,
                                  .contextSize = o.contextSize,
                                  .paragraphStart = o.paragraphStart,
                                  .paragraphEnd = o.paragraphEnd,
                                  .sentenceStart = o.sentenceStart,
                                  .sentenceEnd = o.sentenceEnd},
                                 s.context);
  s.place = tables_->PlaceOf({.page = o.page, .folio = o.folio, .side = o.side}, s.place);
}

}  // namespace varlo

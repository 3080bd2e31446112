#include "search/occurrences.h"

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

uint32_t OccurrenceTables::ContextOf(const Context& context, uint32_t now) {
  return EntryOf(contexts_, context, now);
}

uint32_t OccurrenceTables::PlaceOf(const Place& place, uint32_t now) {
  return EntryOf(places_, place, now);
}

cStarts::cStarts() : tables_(std::make_shared<OccurrenceTables>()) {}

cStarts::cStarts(std::shared_ptr<OccurrenceTables> tables) : tables_(std::move(tables)) {}

cStarts& cStarts::operator=(const std::vector<cStart>& values) {
  stored_.clear();
  stored_.reserve(values.size());
  for (const cStart& occurrence : values) push_back(occurrence);
  return *this;
}

cStart cStarts::operator[](std::size_t i) const {
  const Stored& s = stored_[i];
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
  stored_.emplace_back();
  Set(stored_.size() - 1, occurrence);
}

void cStarts::Set(std::size_t i, const cStart& o) {
  Stored& s = stored_[i];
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

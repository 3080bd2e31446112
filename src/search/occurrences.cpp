#include "search/occurrences.h"

#include <algorithm>

namespace varlo {

OccurrenceTables::OccurrenceTables() : wheres_(1) {}

uint32_t OccurrenceTables::WhereOf(const Where& where, uint32_t now) {
  if (wheres_[now] == where) return now;
  if (wheres_.back() == where) return static_cast<uint32_t>(wheres_.size() - 1);
  return MakeOpen(where);
}

uint32_t OccurrenceTables::MakeOpen(const Where& where) {
  wheres_.push_back(where);
  return static_cast<uint32_t>(wheres_.size() - 1);
}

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
  const OccurrenceTables::Where& where = tables_->At(s.where);
  return {.start = s.start,
          .length = s.length,
          .contextStart = where.contextStart,
          .contextLength = where.contextLength,
          .contextIndex = where.contextIndex,
          .contextSize = where.contextSize,
          .page = where.place.page,
          .folio = where.place.folio,
          .side = where.place.side,
          .paragraphStart = where.paragraphStart,
          .sentenceStart = where.sentenceStart,
          .wordStart = s.wordStart,
          .paragraphEnd = where.paragraphEnd,
          .sentenceEnd = where.sentenceEnd,
          .wordEnd = s.wordEnd};
}

void cStarts::PushAt(const cStart& occurrence, uint32_t where) {
  if (size_ < kBlock) {
    first_.emplace_back();
  } else if (blocks_.size() < size_ / kBlock) {
    blocks_.push_back(std::make_unique<Stored[]>(kBlock));
  }
  ++size_;
  SetAt(size_ - 1, occurrence, where);
}

void cStarts::Append(const cStarts& later, TableCarry& carry) {
  // Room grows by halves at least, so that a target that takes the
  // occurrences of many lists in turn is not copied each time.
  if (size_ + later.size_ <= kBlock && first_.capacity() < size_ + later.size_) {
    first_.reserve(std::min(kBlock, std::max(size_ + later.size_, first_.capacity() * 3 / 2)));
  }
  for (std::size_t i = 0; i < later.size_; ++i) {
    Stored moved = later.At(i);
    moved.where = carry.Carry(moved.where);
    if (size_ < kBlock) {
      first_.push_back(moved);
    } else {
      if (blocks_.size() < size_ / kBlock) blocks_.push_back(std::make_unique<Stored[]>(kBlock));
      At(size_) = moved;
    }
    ++size_;
  }
}

void cStarts::push_back(const cStart& occurrence) { PushAt(occurrence, tables_->WhereOf(WhereOf(occurrence), 0)); }

void cStarts::SetAt(std::size_t i, const cStart& o, uint32_t where) {
  At(i) = {.start = o.start, .length = o.length, .wordStart = o.wordStart, .wordEnd = o.wordEnd, .where = where};
}

void cStarts::Set(std::size_t i, const cStart& o) { SetAt(i, o, tables_->WhereOf(WhereOf(o), At(i).where)); }

}  // namespace varlo

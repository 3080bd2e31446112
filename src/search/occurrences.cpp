/*
 * Stores occurrences in blocks, with what neighbours often share (context, sentence, paragraph,
 * page) kept in a table and named by index. Adding an occurrence finds or makes its table entry
 * through WhereOf, and reading joins both parts again. To join two lists, a TableCarry first
 * brings one table into the other, then Append renumbers the indices and moves the blocks. Every
 * block of a list but the last is full, which resize and DropFront rely on.
 */
#include "search/occurrences.h"

#include <algorithm>
#include <iterator>

namespace varlo {

OccurrenceTables::OccurrenceTables() : blocks_(1, std::vector<Where>(1)) {}

// Only two entries are compared, the one at `now` and the last, so the cost stays constant; an
// equal entry elsewhere is not found and the value is stored again.
uint32_t OccurrenceTables::WhereOf(const Where& where, uint32_t now) {
  if (At(now) == where) return now;
  const auto last = static_cast<uint32_t>(size() - 1);
  if (At(last) == where) return last;
  return MakeOpen(where);
}

uint32_t OccurrenceTables::MakeOpen(const Where& where) {
  if (blocks_.back().size() == kBlock) blocks_.emplace_back().reserve(kBlock);
  blocks_.back().push_back(where);
  return static_cast<uint32_t>(size() - 1);
}

uint32_t OccurrenceTables::Take(OccurrenceTables& later) {
  // The offset counts whole blocks, even when the last is partly filled: behind two blocks, entry
  // 5 of `later` becomes 2 * kBlock + 5.
  const auto offset = static_cast<uint32_t>(blocks_.size() * kBlock);
  blocks_.insert(blocks_.end(), std::make_move_iterator(later.blocks_.begin()),
                 std::make_move_iterator(later.blocks_.end()));
  later = OccurrenceTables();
  return offset;
}

cStarts::cStarts() : tables_(std::make_shared<OccurrenceTables>()) {}

cStarts::cStarts(std::shared_ptr<OccurrenceTables> tables) : tables_(std::move(tables)) {}

TableCarry::TableCarry(OccurrenceTables& from, OccurrenceTables& to) {
  if (OccurrenceTables::TakenWhole(from)) {
    offset_ = to.Take(from);
    return;
  }
  carried_.reserve(from.size());
  // Each old index gets the new place of its entry; equal neighbours fall on one.
  for (uint32_t i = 0; i < from.size(); ++i) carried_.push_back(to.WhereOf(from.At(i), 0));
  from = OccurrenceTables();
}

cStarts& cStarts::operator=(const std::vector<cStart>& values) {
  blocks_.clear();
  size_ = 0;
  reserve(values.size());
  for (const cStart& occurrence : values) push_back(occurrence);
  return *this;
}

// May give room for fewer than `more`, as it never goes past the end of one block; callers cap
// what they add or loop.
cStarts::Block& cStarts::RoomFor(std::size_t more) {
  if (blocks_.empty() || blocks_.back().size() == kBlock) {
    // A first block is made to the size asked for, a later one whole.
    blocks_.emplace_back().reserve(blocks_.size() == 1 ? std::min(more, kBlock) : kBlock);
  }
  Block& last = blocks_.back();
  const std::size_t wanted = std::min(last.size() + more, kBlock);
  // Room grows by doubling at least, so that a block that takes a few
  // occurrences at a time is not copied each time.
  if (last.capacity() < wanted) last.reserve(std::min(std::max(wanted, 2 * last.capacity()), kBlock));
  return last;
}

void cStarts::reserve(std::size_t n) {
  // Only the last block grows: a later one is made whole anyway.
  if (n > size_ && (blocks_.empty() || blocks_.back().size() < kBlock)) static_cast<void>(RoomFor(n - size_));
}

void cStarts::resize(std::size_t n) {
  if (n < size_) {
    // Rounded up: for n = 2 * kBlock + 3 three blocks stay and the last is cut to 3; for n = 0
    // none stays.
    blocks_.resize((n + kBlock - 1) / kBlock);
    if (!blocks_.empty()) blocks_.back().resize(n - (blocks_.size() - 1) * kBlock);
    size_ = n;
  }
  while (size_ < n) {
    Block& last = RoomFor(n - size_);
    const std::size_t added = std::min(n - size_, kBlock - last.size());
    last.resize(last.size() + added);
    size_ += added;
  }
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
  RoomFor(1).emplace_back();
  ++size_;
  SetAt(size_ - 1, occurrence, where);
}

// `carry` must have been made from the table of `later` into this list's own, or the rewritten
// indices would name the wrong entries.
void cStarts::Append(cStarts&& later, const TableCarry& carry) {
  for (Block& block : later.blocks_) {
    for (Stored& moved : block) moved.where = carry.Carry(moved.where);
  }
  // Room kept for nothing yet is not worth a copy.
  if (size_ == 0) blocks_.clear();
  if (later.size_ == 0) later.blocks_.clear();
  if (!blocks_.empty() && !later.blocks_.empty()) {
    // With 10 places free and 25 occurrences to come, 10 are copied, DropFront moves the other 15
    // up, and their block is then handed over without copying.
    const std::size_t filled = std::min(later.size_, kBlock - blocks_.back().size());
    if (filled > 0) {
      Block& last = RoomFor(filled);
      const Block& front = later.blocks_.front();
      last.insert(last.end(), front.begin(), front.begin() + static_cast<std::ptrdiff_t>(filled));
      size_ += filled;
      if (filled == later.size_) {
        // Its room goes with the rest of its list, not block by block as
        // targets take their occurrences side by side.
        later.blocks_.front().clear();
        later.size_ = 0;
        return;
      }
      later.DropFront(filled);
    }
  }
  blocks_.insert(blocks_.end(), std::make_move_iterator(later.blocks_.begin()),
                 std::make_move_iterator(later.blocks_.end()));
  size_ += later.size_;
  later.blocks_.clear();
  later.size_ = 0;
}

// Each block loses its first n and takes the next one's first n before that is cut in turn, so n
// may be at most kBlock. With n = 10 and blocks of kBlock and 4, the first ends with kBlock - 6
// and the emptied second is removed.
void cStarts::DropFront(std::size_t n) {
  for (std::size_t b = 0; b < blocks_.size(); ++b) {
    Block& block = blocks_[b];
    block.erase(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(std::min(n, block.size())));
    // A block but the last is full, so it has the room for what the next
    // one gives it.
    if (b + 1 < blocks_.size()) {
      const Block& next = blocks_[b + 1];
      block.insert(block.end(), next.begin(), next.begin() + static_cast<std::ptrdiff_t>(std::min(n, next.size())));
    }
  }
  if (!blocks_.empty() && blocks_.back().empty()) blocks_.pop_back();
  size_ -= std::min(n, size_);
}

void cStarts::push_back(const cStart& occurrence) { PushAt(occurrence, tables_->WhereOf(WhereOf(occurrence), 0)); }

void cStarts::SetAt(std::size_t i, const cStart& o, uint32_t where) {
  At(i) = {.start = o.start, .length = o.length, .wordStart = o.wordStart, .wordEnd = o.wordEnd, .where = where};
}

// Passing the present entry keeps it when the shared part is unchanged; a changed part gets
// another entry, as other occurrences may still use the old one.
void cStarts::Set(std::size_t i, const cStart& o) { SetAt(i, o, tables_->WhereOf(WhereOf(o), At(i).where)); }

}  // namespace varlo

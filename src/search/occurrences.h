// The occurrences of a target, held compactly (`cStarts`).
//
// An occurrence reads and writes as a whole `cStart`, but is kept in 20
// bytes: its start and length, its word bounds, and the index of where it
// stands in a table shared by every target of a list. An entry of the table
// holds a context (the context's position and size with the sentence and
// paragraph bounds) and a place (page, folio and side). The occurrences of
// one sentence on one page share an entry, so the table grows with the
// sentences and pages where something was found, not with the occurrences.
//
// The occurrences themselves lie in blocks of a fixed size once there are
// more than one block holds, so that a list never copies them as it grows
// and never holds more than one block it does not use. A list appended to
// another gives it its blocks rather than copies of them.
//
// Entries of the table never change once made, but for the ends of the
// sentence and paragraph of an entry that a scan made open (MakeOpen): that
// scan fills them in (Open) when they come, for every occurrence holding
// such an entry lies in that sentence. Writing an occurrence whose context
// or place differs from the one it had makes or finds another entry, so
// occurrences that shared an entry are never changed by a write to one of
// them. A new entry is compared with the last one made, which is where the
// next occurrence of a scan in text order finds its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "search/page_positions.h"

namespace varlo {

struct cStart {
  int32_t start = 0;
  int32_t length = 0;
  int32_t contextStart = 0;
  int32_t contextLength = 0;
  int32_t contextIndex = 0;
  int32_t contextSize = 0;
  int32_t page = 0;
  int32_t folio = 0;
  int32_t side = 0;
  int32_t paragraphStart = 0;
  int32_t sentenceStart = 0;
  int32_t wordStart = 0;
  int32_t paragraphEnd = 0;
  int32_t sentenceEnd = 0;
  int32_t wordEnd = 0;
};

// The table that the occurrences of one target list share.
class OccurrenceTables {
 public:
  // Where an occurrence stands.
  struct Where {
    int32_t contextStart = 0;
    int32_t contextLength = 0;
    int32_t contextIndex = 0;
    int32_t contextSize = 0;
    int32_t paragraphStart = 0;
    int32_t paragraphEnd = 0;
    int32_t sentenceStart = 0;
    int32_t sentenceEnd = 0;
    PageFolio place;
    bool operator==(const Where&) const = default;
  };

  OccurrenceTables();

  // The index of an entry equal to `where`, made if need be; `now` is the
  // entry the occurrence holds, kept when it is equal.
  [[nodiscard]] uint32_t WhereOf(const Where& where, uint32_t now);
  // A new entry for `where`, whose sentence and paragraph ends the scan
  // that makes it may fill in later through Open.
  [[nodiscard]] uint32_t MakeOpen(const Where& where);
  [[nodiscard]] Where& Open(uint32_t index) { return blocks_[index >> kBlockShift][index & (kBlock - 1)]; }

  [[nodiscard]] const Where& At(uint32_t index) const { return blocks_[index >> kBlockShift][index & (kBlock - 1)]; }
  // One past the last index an entry may have.
  [[nodiscard]] std::size_t size() const { return (blocks_.size() - 1) * kBlock + blocks_.back().size(); }
  // Whether `later` is worth taking whole (Take) rather than entry by entry.
  [[nodiscard]] static bool TakenWhole(const OccurrenceTables& later) { return later.blocks_.size() > 1; }
  // Takes the blocks of `later` after those here, leaving it as new, and
  // returns what is added to the index of one of its entries to name it
  // here. The last block here keeps the room it has left unused.
  [[nodiscard]] uint32_t Take(OccurrenceTables& later);

 private:
  // Entries lie in blocks of kBlock but the last, so that a table grows
  // without copying them and takes another's without copying it. The first
  // block grows as it fills, so that a small table stays small.
  static constexpr std::size_t kBlockShift = 12;
  static constexpr std::size_t kBlock = std::size_t{1} << kBlockShift;
  // Entry 0 is the zeroed one that a new occurrence holds; so is the first
  // entry of every table taken.
  std::vector<std::vector<Where>> blocks_;
};

// Where something with the context and bounds of `from` (an occurrence or
// a match: both name them alike) stands, on `place`.
template <typename Bounds>
[[nodiscard]] OccurrenceTables::Where MakeWhere(const Bounds& from, const PageFolio& place) {
  return {.contextStart = from.contextStart,
          .contextLength = from.contextLength,
          .contextIndex = from.contextIndex,
          .contextSize = from.contextSize,
          .paragraphStart = from.paragraphStart,
          .paragraphEnd = from.paragraphEnd,
          .sentenceStart = from.sentenceStart,
          .sentenceEnd = from.sentenceEnd,
          .place = place};
}

// The entries of one list's table moved into another's, for moving
// occurrences from one target list to another (cStarts::Append). A table
// of more than a block gives its blocks; a smaller one has each entry made
// again there, in order, so that the occurrences of one sentence still
// share one, and a sentence that the last entry of `to` began goes on in
// it. `from` is left as new. Once made, it only reads, so that the
// occurrences of many targets may be carried at once.
class TableCarry {
 public:
  TableCarry(OccurrenceTables& from, OccurrenceTables& to);

  // The index in `to` of entry `i` of `from`.
  [[nodiscard]] uint32_t Carry(uint32_t i) const { return carried_.empty() ? i + offset_ : carried_[i]; }

 private:
  uint32_t offset_ = 0;
  std::vector<uint32_t> carried_;
};

class cStarts {
 public:
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = cStart;
    using difference_type = std::ptrdiff_t;
    using reference = cStart;
    using pointer = void;

    const_iterator() = default;
    const_iterator(const cStarts* list, std::size_t i) : list_(list), i_(i) {}
    cStart operator*() const { return (*list_)[i_]; }
    cStart operator[](difference_type n) const { return (*list_)[Offset(n)]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator was = *this;
      ++i_;
      return was;
    }
    const_iterator& operator--() {
      --i_;
      return *this;
    }
    const_iterator operator--(int) {
      const_iterator was = *this;
      --i_;
      return was;
    }
    const_iterator& operator+=(difference_type n) {
      i_ = Offset(n);
      return *this;
    }
    const_iterator& operator-=(difference_type n) {
      i_ = Offset(-n);
      return *this;
    }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }

   private:
    [[nodiscard]] std::size_t Offset(difference_type n) const {
      return static_cast<std::size_t>(static_cast<difference_type>(i_) + n);
    }
    const cStarts* list_ = nullptr;
    std::size_t i_ = 0;
  };

  // Occurrences with tables of their own, as outside a target list.
  cStarts();
  explicit cStarts(std::shared_ptr<OccurrenceTables> tables);
  // The occurrences become `values`; the tables stay.
  cStarts& operator=(const std::vector<cStart>& values);

  [[nodiscard]] std::size_t size() const { return size_; }
  [[nodiscard]] bool empty() const { return size_ == 0; }
  [[nodiscard]] cStart operator[](std::size_t i) const;
  [[nodiscard]] const_iterator begin() const { return {this, 0}; }
  [[nodiscard]] const_iterator end() const { return {this, size_}; }
  // The start of occurrence i, without the rest.
  [[nodiscard]] int32_t StartAt(std::size_t i) const { return At(i).start; }
  // The page, folio and side of occurrence i, without the rest.
  [[nodiscard]] const PageFolio& PlaceAt(std::size_t i) const { return tables_->At(At(i).where).place; }
  // Where occurrence i is kept, for a hint to the cache.
  [[nodiscard]] const void* StoredAt(std::size_t i) const { return &At(i); }
  // Where the page, folio and side of occurrence i are kept, for the same.
  [[nodiscard]] const void* PlaceStoredAt(std::size_t i) const { return &PlaceAt(i); }

  void push_back(const cStart& occurrence);
  // Appends the occurrences of `later`, whose table is the one `carry`
  // carries from into this one, and leaves `later` empty. Its blocks
  // become this list's, its occurrences moving down within them as far as
  // the last block here had room.
  void Append(cStarts&& later, const TableCarry& carry);
  // Adds an occurrence with the start, length and word bounds of
  // `occurrence`, standing at entry `where` of Tables().
  void PushAt(const cStart& occurrence, uint32_t where);
  // The same for occurrence `i`.
  void SetAt(std::size_t i, const cStart& occurrence, uint32_t where);
  [[nodiscard]] OccurrenceTables& Tables() const { return *tables_; }
  void emplace_back() { push_back(cStart{}); }
  // New occurrences are zeroed.
  void resize(std::size_t n);
  void reserve(std::size_t n);
  void Set(std::size_t i, const cStart& occurrence);
  template <typename Change>
  void Update(std::size_t i, Change&& change) {
    cStart occurrence = (*this)[i];
    change(occurrence);
    Set(i, occurrence);
  }

 private:
  struct Stored {
    int32_t start = 0;
    int32_t length = 0;
    int32_t wordStart = 0;
    int32_t wordEnd = 0;
    uint32_t where = 0;
  };
  static_assert(sizeof(Stored) == 20);
  static constexpr std::size_t kBlockShift = 12;
  static constexpr std::size_t kBlock = std::size_t{1} << kBlockShift;
  using Block = std::vector<Stored>;

  [[nodiscard]] static OccurrenceTables::Where WhereOf(const cStart& o) {
    return MakeWhere(o, {.page = o.page, .folio = o.folio, .side = o.side});
  }
  [[nodiscard]] const Stored& At(std::size_t i) const { return blocks_[i >> kBlockShift][i & (kBlock - 1)]; }
  [[nodiscard]] Stored& At(std::size_t i) { return blocks_[i >> kBlockShift][i & (kBlock - 1)]; }
  // The last block, with room for `more` occurrences or as many as it can
  // take: a new one when the last is full.
  [[nodiscard]] Block& RoomFor(std::size_t more);
  // Drops the first `n` occurrences, n being at most kBlock, those after
  // them moving down in their blocks.
  void DropFront(std::size_t n);

  // kBlock occurrences to a block but in the last, which holds the rest.
  // The first block grows as it fills; each later one is made whole.
  std::vector<Block> blocks_;
  std::size_t size_ = 0;
  std::shared_ptr<OccurrenceTables> tables_;
};

}  // namespace varlo

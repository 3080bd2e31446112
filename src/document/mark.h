// The marks of a document: where each page, folio (recto or verso) and
// glyph begins, in view positions.
//
// A cMarkList holds the marks in reading order; positions never decrease
// along it. Each mark's marker character stands in the text at the mark's
// position, except the page mark numbered 1 that opens a document whose
// first character is not a page marker: it shares that character's
// position. Only glyph marks carry a picture; the list owns it.
//
// A transcription may hold a marker every few bytes, so the list keeps its
// marks packed: most take one byte, the step from the position of the mark
// before and from the number of the last mark of the same kind (a page one
// more than the page before, a verso the folio of its recto). The marks
// read as cMark values, in order or by index.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "document/metafile.h"

namespace varlo {

inline constexpr int MarkPage = 2;
inline constexpr int MarkFolio = 3;
inline constexpr int MarkGlyph = 4;

inline constexpr int SideRecto = 0;
inline constexpr int SideVerso = 1;
inline constexpr int SideNone = -1;  // the side of a glyph mark

struct cMark {
  int pos = 0;
  int kind = 0;
  // Counted from 1 in reading order; a folio can be 0 when a verso marker
  // comes before any recto marker.
  int number = 0;
  // Recto or verso for a folio, 0 for a page, SideNone for a glyph.
  int side = 0;
  // The glyph's picture, owned by the list; null for every other mark.
  const cPict* picture = nullptr;
};

// Where a view position stands: the last page, folio and glyph marks before
// it, 0 for what has no mark yet. `picture` belongs to the document's glyph
// mark and lives as long as that mark.
struct MarkPosition {
  int page = 0;
  int folio = 0;
  int side = 0;
  int glyph = 0;
  const cPict* picture = nullptr;
};

class cMarkList {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  // How far the marks have been read: the marks before `index` are passed.
  // `position` is what they leave standing, which also gives the numbers
  // that the next mark's number steps from.
  struct ReadState {
    std::size_t index = 0;
    std::size_t block = 0;
    std::size_t offset = 0;
    int pos = 0;  // of the last mark passed
    MarkPosition position;
    std::size_t glyph = npos;  // the index of the last glyph mark passed
    std::size_t picture = 0;   // the first entry of pictures_ not passed
  };

 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = cMark;
    using difference_type = std::ptrdiff_t;
    using reference = cMark;
    using pointer = void;

    const_iterator() = default;
    cMark operator*() const { return mark_; }
    const_iterator& operator++() {
      if (++index_ < list_->size_) list_->Step(state_, mark_);
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator was = *this;
      ++*this;
      return was;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }

   private:
    friend class cMarkList;
    const_iterator(const cMarkList* list, std::size_t index) : list_(list), index_(index) {
      if (index_ < list_->size_) list_->Step(state_, mark_);
    }
    const cMarkList* list_ = nullptr;
    std::size_t index_ = 0;  // of the mark shown
    ReadState state_;        // past that mark
    cMark mark_;
  };

  cMarkList() = default;
  cMarkList(cMarkList&&) noexcept = default;
  cMarkList& operator=(cMarkList&&) noexcept = default;

  [[nodiscard]] std::size_t size() const { return size_; }
  [[nodiscard]] bool empty() const { return size_ == 0; }
  [[nodiscard]] const_iterator begin() const { return {this, 0}; }
  [[nodiscard]] const_iterator end() const { return {this, size_}; }
  // Reads from the nearest saved state: for a few marks, not a walk.
  [[nodiscard]] cMark operator[](std::size_t i) const;
  [[nodiscard]] cMark back() const { return last_; }

  // Adds `mark` after the others, at a position no lower than theirs. Its
  // `picture` is not taken: a glyph's picture is given by SetPicture.
  void push_back(const cMark& mark);
  // Gives the glyph mark `i` its picture, in place of any it had.
  void SetPicture(std::size_t i, std::unique_ptr<cPict> picture);
  // The index of a glyph mark among the last marks, those at `pos`; npos
  // when there is none.
  [[nodiscard]] std::size_t GlyphEndingAt(int pos) const;

 private:
  friend class MarkCursor;

  // Reads the mark after `state` into `mark` and moves the state past it.
  void Step(ReadState& state, cMark& mark) const;
  // Moves `state` past the marks after it placed before `pos`; returns the
  // position of the next mark, INT_MAX when there is none.
  int PassBefore(ReadState& state, int pos) const;
  // The state past every mark placed before `pos`, and the position of the
  // next mark.
  [[nodiscard]] ReadState StateBefore(int pos, int& next) const;
  // The saved state before mark `k * kSaveEvery`, with its pictures found.
  [[nodiscard]] ReadState Saved(std::size_t k) const;
  // The first entry of pictures_ for mark `i` or a later one.
  [[nodiscard]] std::size_t PictureFrom(std::size_t i) const;
  [[nodiscard]] const cPict* PictureOf(std::size_t i) const;
  void Put(uint8_t byte) { blocks_.back()[used_.back()++] = byte; }
  void PutNumber(int64_t value);

  // The marks, packed, in blocks that a mark never spans.
  static constexpr std::size_t kBlock = std::size_t{1} << 16;
  static constexpr std::size_t kLongestMark = 1 + 4 * 5;
  std::vector<std::unique_ptr<uint8_t[]>> blocks_;
  std::vector<std::size_t> used_;  // bytes used in each block
  std::size_t size_ = 0;
  // The state before every kSaveEvery-th mark, to read from there.
  static constexpr std::size_t kSaveEvery = 256;
  std::vector<ReadState> saved_;
  // The state past the last mark, and that mark.
  ReadState written_;
  cMark last_;
  // The pictures, by the index of their glyph mark, in that order.
  std::vector<std::pair<std::size_t, std::unique_ptr<cPict>>> pictures_;
};

// For a scan that walks a document: where each view position stands, as
// cRtf::PositionInfo gives it. Walking forward costs time proportional to
// the marks passed; a position behind the last one asked, or far ahead,
// is found again from the nearest state the list saved. The list must
// outlive the cursor and not change under it.
class MarkCursor {
 public:
  explicit MarkCursor(const cMarkList& marks) : marks_(marks) {}

  [[nodiscard]] MarkPosition At(int viewPos);

 private:
  const cMarkList& marks_;
  cMarkList::ReadState state_;
  int nextPos_ = INT_MIN;  // of the mark after state_; not known yet
};

}  // namespace varlo

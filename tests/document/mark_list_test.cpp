/*
 * Compares the packed cMarkList and its MarkCursor with a plain vector of the same marks.
 * MixedMarks makes the marks, ListOf packs them, and Walked works out by a simple scan what the
 * cursor should answer. Marks are appended in order of position, which both the scan and the
 * lookups here go by. Pictures are attached afterwards by index and have a test of their own.
 */
#include "document/mark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

namespace varlo {
namespace {

// The tuple holds references, so the mark must outlive the comparison. Values are compared, except
// that pictures are compared by pointer.
auto Fields(const cMark& m) { return std::tie(m.pos, m.kind, m.number, m.side, m.picture); }
auto Fields(const MarkPosition& p) { return std::tie(p.page, p.folio, p.side, p.glyph, p.picture); }

// Marks as a transcription makes them, with steps and numbers of every
// width the list packs: small and large steps, numbers that go on, repeat
// and jump, a verso before any recto, and marks of no known kind or side.
std::vector<cMark> MixedMarks(std::size_t count) {
  // A fixed seed gives the same marks on every run, so a failing index can be looked up again.
  std::mt19937 random(7);
  std::vector<cMark> marks;
  int pos = 0;
  int page = 0;
  int folio = 0;
  int glyph = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned pick = random() % 16;
    // Half the steps are 0 to 2, so marks often share a position; six in sixteen are 0 to 39 and
    // two in sixteen are 65536. For 40000 marks that adds up to about 330 million, which an int
    // holds.
    pos += pick < 8 ? static_cast<int>(random() % 3) : pick < 14 ? static_cast<int>(random() % 40) : 1 << 16;
    switch (random() % 9) {
      case 0: marks.push_back({pos, MarkFolio, folio, SideVerso}); break;
      case 1: marks.push_back({pos, MarkFolio, ++folio, SideRecto}); break;
      case 2: marks.push_back({pos, MarkGlyph, ++glyph, SideNone}); break;
      // The jump is kept in `page`, so later pages count on from it; the -3 below leaves `page`
      // alone, so the number after it jumps back up.
      case 3: marks.push_back({pos, MarkPage, page += 1000, 0}); break;
      case 4: marks.push_back({pos, MarkPage, -3, 0}); break;
      case 5: marks.push_back({pos, 7, static_cast<int>(random() % 5), 5}); break;
      case 6: marks.push_back({pos, MarkFolio, folio, 9}); break;
      default: marks.push_back({pos, MarkPage, ++page, 0}); break;
    }
  }
  return marks;
}

cMarkList ListOf(const std::vector<cMark>& marks) {
  cMarkList list;
  for (const cMark& mark : marks) list.push_back(mark);
  return list;
}

// What stands at `viewPos`, found by reading every mark from the first.
MarkPosition Walked(const std::vector<cMark>& marks, int viewPos) {
  MarkPosition at;
  for (const cMark& mark : marks) {
    // A mark counts only for positions after its own: one at 4 holds from 5 on. Leaving the loop
    // here is right because positions do not fall along the list.
    if (mark.pos >= viewPos) break;
    if (mark.kind == MarkPage) at.page = mark.number;
    if (mark.kind == MarkFolio) std::tie(at.folio, at.side) = std::tie(mark.number, mark.side);
    if (mark.kind == MarkGlyph) std::tie(at.glyph, at.picture) = std::tie(mark.number, mark.picture);
  }
  return at;
}

TEST(MarkList, GivesBackEveryMarkInOrderAndByIndex) {
  // An empty list, a single mark, sizes just below and just above 256, and a long list.
  for (const std::size_t count :
       {std::size_t{0}, std::size_t{1}, std::size_t{255}, std::size_t{257}, std::size_t{40000}}) {
    const std::vector<cMark> marks = MixedMarks(count);
    const cMarkList list = ListOf(marks);
    ASSERT_EQ(list.size(), count);
    std::size_t i = 0;
    for (const cMark& mark : list) {
      // Stops the test before marks[i] would be read past its end if the list gave too many marks.
      ASSERT_LT(i, count);
      ASSERT_EQ(Fields(mark), Fields(marks[i])) << "mark " << i << " of " << count;
      ++i;
    }
    EXPECT_EQ(i, count);
    for (const std::size_t k : {std::size_t{0}, count / 3, count / 2 + 1, count - 1}) {
      // For an empty list count - 1 wraps to the largest size_t, and count / 2 + 1 is too big for
      // counts 0 and 1; such indices are passed over.
      if (k < count) {
        EXPECT_EQ(Fields(list[k]), Fields(marks[k])) << "mark " << k << " of " << count;
      }
    }
    if (count > 0) {
      EXPECT_EQ(Fields(list.back()), Fields(marks.back()));
    }
  }
}

TEST(MarkList, CursorGivesWhatStandsInAnyOrderOfPositions) {
  const std::vector<cMark> marks = MixedMarks(3000);
  const cMarkList list = ListOf(marks);
  std::vector<int> positions;
  // Just before, at and just after each mark, where the answer changes. Close marks make even this
  // unshuffled order step back at times.
  for (const cMark& mark : marks) positions.insert(positions.end(), {mark.pos - 1, mark.pos, mark.pos + 1});
  positions.push_back(marks.back().pos + 100);
  std::vector<int> shuffled = positions;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
  for (const std::vector<int>* order : {&positions, &shuffled}) {
    // One cursor serves a whole order, so whatever it keeps from one call is put to the test by
    // the next.
    MarkCursor cursor(list);
    for (const int p : *order) {
      ASSERT_EQ(Fields(cursor.At(p)), Fields(Walked(marks, p))) << "at " << p;
    }
  }
}

TEST(MarkList, KeepsTheGlyphsPicturesAndFindsTheGlyphEndingAtAPosition) {
  cMarkList list;
  list.push_back({0, MarkPage, 1, 0});
  EXPECT_EQ(list.GlyphEndingAt(0), cMarkList::npos);
  list.push_back({0, MarkGlyph, 1, SideNone});
  // The result is the mark's index, found although a page mark shares position 0.
  EXPECT_EQ(list.GlyphEndingAt(0), 1u);
  EXPECT_EQ(list.GlyphEndingAt(1), cMarkList::npos);
  list.SetPicture(1, std::make_unique<cPict>(0, 1, 1, "00"));
  // The second picture for the same mark replaces the first, hence the width of 2 expected below.
  list.SetPicture(1, std::make_unique<cPict>(0, 2, 2, "00"));
  // These take indices 2 to 601, so the next glyph is mark 602, far from the first one.
  for (int i = 0; i < 600; ++i) list.push_back({5 + i, MarkPage, 2 + i, 0});
  list.push_back({700, MarkGlyph, 2, SideNone});
  list.push_back({700, MarkPage, 602, 0});
  // The page mark added last stands at 700 too, so the search has to look past it to reach the
  // glyph.
  EXPECT_EQ(list.GlyphEndingAt(700), 602u);
  EXPECT_EQ(list.GlyphEndingAt(701), cMarkList::npos);
  list.SetPicture(602, std::make_unique<cPict>(0, 3, 3, "00"));

  ASSERT_NE(list[1].picture, nullptr);
  EXPECT_EQ(list[1].picture->width(), 2);
  EXPECT_EQ(list[602].picture->width(), 3);
  EXPECT_EQ(list[0].picture, nullptr);
  std::vector<const cPict*> pictures;
  for (const cMark& mark : list) {
    if (mark.picture != nullptr) pictures.push_back(mark.picture);
  }
  // Walking the list must give the same picture objects as indexing, and none for the other marks.
  EXPECT_EQ(pictures, (std::vector<const cPict*>{list[1].picture, list[602].picture}));
  MarkCursor cursor(list);
  // At 701 the glyph at 700 has been passed; at 300 the first glyph still holds; at 0 no mark lies
  // before the position, so there is no picture.
  EXPECT_EQ(cursor.At(701).picture, list[602].picture);
  EXPECT_EQ(cursor.At(300).picture, list[1].picture);
  EXPECT_EQ(cursor.At(0).picture, nullptr);
}

}  // namespace
}  // namespace varlo

#include "document/mark.h"

#include <algorithm>
#include <climits>

namespace varlo {

namespace {

// A mark is kept as one byte, followed by numbers only where the byte does
// not say enough:
//   bits 0-1  its kind and side, one of kKinds;
//   bits 2-3  its number: one more than the last of its kind (kNext), the
//             same (kSame), or given after the byte (kGiven); kWhole gives
//             kind, number and side after the byte, for a mark of no kind
//             or side of kKinds;
//   bits 4-7  the step from the position of the mark before, or
//             kStepGiven for a step given after the byte.
// A number after the byte is a zigzag varint: seven bits a byte, lowest
// first, the top bit set on every byte but the last.
struct KindSide {
  int kind;
  int side;
};
constexpr KindSide kKinds[] = {{MarkPage, 0}, {MarkFolio, SideRecto}, {MarkFolio, SideVerso}, {MarkGlyph, SideNone}};
constexpr uint8_t kNext = 0;
constexpr uint8_t kSame = 1;
constexpr uint8_t kGiven = 2;
constexpr uint8_t kWhole = 3;
constexpr uint8_t kStepGiven = 15;

// The number of the last mark of `kind` that `position` holds.
int LastNumber(const MarkPosition& position, int kind) {
  switch (kind) {
    case MarkPage: return position.page;
    case MarkFolio: return position.folio;
    default: return position.glyph;
  }
}

// What stands once `mark` is passed.
void Pass(MarkPosition& position, const cMark& mark) {
  switch (mark.kind) {
    case MarkPage: position.page = mark.number; break;
    case MarkFolio:
      position.folio = mark.number;
      position.side = mark.side;
      break;
    case MarkGlyph:
      position.glyph = mark.number;
      position.picture = mark.picture;
      break;
    default: break;
  }
}

int64_t ReadNumber(const uint8_t*& q) {
  uint64_t zigzag = 0;
  for (int shift = 0;; shift += 7) {
    const uint8_t byte = *q++;
    zigzag |= static_cast<uint64_t>(byte & 0x7f) << shift;
    if ((byte & 0x80) == 0) break;
  }
  return static_cast<int64_t>(zigzag >> 1) ^ -static_cast<int64_t>(zigzag & 1);
}

}  // namespace

void cMarkList::PutNumber(int64_t value) {
  auto zigzag = (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63);
  for (; zigzag >= 0x80; zigzag >>= 7) Put(static_cast<uint8_t>(zigzag | 0x80));
  Put(static_cast<uint8_t>(zigzag));
}

void cMarkList::push_back(const cMark& mark) {
  if (size_ % kSaveEvery == 0) saved_.push_back(written_);
  if (blocks_.empty() || kBlock - used_.back() < kLongestMark) {
    blocks_.push_back(std::make_unique_for_overwrite<uint8_t[]>(kBlock));
    used_.push_back(0);
  }
  const auto* known = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [&](const KindSide& k) { return k.kind == mark.kind && k.side == mark.side; });
  uint8_t numberCode = kWhole;
  if (known != std::end(kKinds)) {
    const int last = LastNumber(written_.position, mark.kind);
    numberCode = mark.number == last + 1 ? kNext : mark.number == last ? kSame : kGiven;
  }
  const int64_t step = int64_t{mark.pos} - written_.pos;
  const bool stepFits = step >= 0 && step < kStepGiven;
  const auto kindCode = static_cast<uint8_t>(known == std::end(kKinds) ? 0 : known - std::begin(kKinds));
  Put(static_cast<uint8_t>(kindCode | numberCode << 2 | (stepFits ? step : kStepGiven) << 4));
  if (!stepFits) PutNumber(step);
  if (numberCode == kGiven) PutNumber(mark.number);
  if (numberCode == kWhole) {
    PutNumber(mark.kind);
    PutNumber(mark.number);
    PutNumber(mark.side);
  }
  last_ = mark;
  last_.picture = nullptr;
  Pass(written_.position, last_);
  if (mark.kind == MarkGlyph) written_.glyph = size_;
  written_.pos = mark.pos;
  written_.block = blocks_.size() - 1;
  written_.offset = used_.back();
  written_.index = ++size_;
}

void cMarkList::Step(ReadState& state, cMark& mark) const {
  if (state.offset == used_[state.block]) {
    ++state.block;
    state.offset = 0;
  }
  const uint8_t* const block = blocks_[state.block].get();
  const uint8_t* q = block + state.offset;
  const uint8_t first = *q++;
  const auto numberCode = static_cast<uint8_t>(first >> 2 & 3);
  const auto step = static_cast<uint8_t>(first >> 4);
  mark.pos = static_cast<int>(state.pos + (step == kStepGiven ? ReadNumber(q) : step));
  if (numberCode == kWhole) {
    mark.kind = static_cast<int>(ReadNumber(q));
    mark.number = static_cast<int>(ReadNumber(q));
    mark.side = static_cast<int>(ReadNumber(q));
  } else {
    const KindSide& known = kKinds[first & 3];
    mark.kind = known.kind;
    mark.side = known.side;
    const int last = LastNumber(state.position, mark.kind);
    mark.number = numberCode == kNext ? last + 1 : numberCode == kSame ? last : static_cast<int>(ReadNumber(q));
  }
  mark.picture = nullptr;
  if (state.picture < pictures_.size() && pictures_[state.picture].first == state.index) {
    mark.picture = pictures_[state.picture++].second.get();
  }
  Pass(state.position, mark);
  if (mark.kind == MarkGlyph) state.glyph = state.index;
  state.pos = mark.pos;
  state.offset = static_cast<std::size_t>(q - block);
  ++state.index;
}

std::size_t cMarkList::PictureFrom(std::size_t i) const {
  const auto at =
      std::partition_point(pictures_.begin(), pictures_.end(), [i](const auto& entry) { return entry.first < i; });
  return static_cast<std::size_t>(at - pictures_.begin());
}

const cPict* cMarkList::PictureOf(std::size_t i) const {
  const std::size_t at = PictureFrom(i);
  return at < pictures_.size() && pictures_[at].first == i ? pictures_[at].second.get() : nullptr;
}

cMarkList::ReadState cMarkList::Saved(std::size_t k) const {
  // Pictures come after their marks, so the saved state learns them now.
  ReadState state = saved_[k];
  state.picture = PictureFrom(state.index);
  if (state.glyph != npos) state.position.picture = PictureOf(state.glyph);
  return state;
}

int cMarkList::PassBefore(ReadState& state, int pos) const {
  cMark mark;
  while (state.index < size_) {
    ReadState next = state;
    Step(next, mark);
    if (mark.pos >= pos) return mark.pos;
    state = next;
  }
  return INT_MAX;
}

cMarkList::ReadState cMarkList::StateBefore(int pos, int& next) const {
  if (saved_.empty()) {
    next = INT_MAX;
    return {};
  }
  // Saved state k > 0 is past mark k * kSaveEvery - 1, at its position.
  const auto after =
      std::partition_point(saved_.begin() + 1, saved_.end(), [pos](const ReadState& state) { return state.pos < pos; });
  ReadState state = Saved(static_cast<std::size_t>(after - saved_.begin()) - 1);
  next = PassBefore(state, pos);
  return state;
}

cMark cMarkList::operator[](std::size_t i) const {
  ReadState state = Saved(i / kSaveEvery);
  cMark mark;
  while (state.index <= i) Step(state, mark);
  return mark;
}

void cMarkList::SetPicture(std::size_t i, std::unique_ptr<cPict> picture) {
  const std::size_t at = PictureFrom(i);
  const cPict* kept = picture.get();
  if (at < pictures_.size() && pictures_[at].first == i) {
    pictures_[at].second = std::move(picture);
  } else {
    pictures_.insert(pictures_.begin() + static_cast<std::ptrdiff_t>(at), {i, std::move(picture)});
  }
  if (i + 1 == size_) last_.picture = kept;
}

std::size_t cMarkList::GlyphEndingAt(int pos) const {
  if (empty() || last_.pos != pos || written_.glyph == npos) return npos;
  // Positions never decrease: the last glyph is among the marks at `pos`
  // when it stands there itself.
  return (*this)[written_.glyph].pos == pos ? written_.glyph : npos;
}

MarkPosition MarkCursor::At(int viewPos) {
  const bool behind = state_.index > 0 && state_.pos >= viewPos;
  // A scan asks for many positions between two marks.
  if (!behind && viewPos <= nextPos_) return state_.position;
  const std::size_t nextSaved = state_.index / cMarkList::kSaveEvery + 1;
  const bool farAhead = nextSaved < marks_.saved_.size() && marks_.saved_[nextSaved].pos < viewPos;
  if (behind || farAhead) {
    state_ = marks_.StateBefore(viewPos, nextPos_);
  } else {
    nextPos_ = marks_.PassBefore(state_, viewPos);
  }
  return state_.position;
}

}  // namespace varlo

#include "base/simd/window_masks.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <unordered_map>
#include <utility>

namespace varlo::simd {

namespace {

// Joining more boxes than this, the pair that adds least each time, takes
// longer than the search it prepares.
constexpr std::size_t kMostBoxes = 64;
constexpr uint16_t kAllNibbles = 0xFFFF;

// The windows whose nibbles lie in the six sets, in the order of
// WindowMasks::nibbles: bit h of a set for the nibble h.
using Box = std::array<uint16_t, 6>;

Box Joined(const Box& a, const Box& b) {
  Box box;
  for (std::size_t k = 0; k < box.size(); ++k) box[k] = static_cast<uint16_t>(a[k] | b[k]);
  return box;
}

// The smallest product of nibbles holding `bytes`, as a low and a high set.
std::pair<uint16_t, uint16_t> Hull(const ByteSet& bytes) {
  static const ByteSet kSixteen(0xFFFF);
  unsigned low = 0;
  unsigned high = 0;
  for (unsigned h = 0; h < 16; ++h) {
    const auto lows = ((bytes >> (h * 16)) & kSixteen).to_ulong();
    if (lows == 0) continue;
    low |= lows;
    high |= 1u << h;
  }
  return {static_cast<uint16_t>(low), static_cast<uint16_t>(high)};
}

// A box holding every window of first, second and third bytes of the sets;
// an empty third set stands for every byte.
Box BoxOf(const ByteSet& first, const ByteSet& second, const ByteSet& third) {
  const auto [firstLow, firstHigh] = Hull(first);
  const auto [secondLow, secondHigh] = Hull(second);
  const auto [thirdLow, thirdHigh] = third.none() ? std::pair(kAllNibbles, kAllNibbles) : Hull(third);
  return Box{firstLow, firstHigh, secondLow, secondHigh, thirdLow, thirdHigh};
}

// How often a box's windows would be met: the weights of its bytes at each
// place of the window, multiplied.
class BoxCost {
 public:
  explicit BoxCost(const ByteWeights& weights) {
    for (unsigned h = 0; h < 16; ++h) {
      for (unsigned half = 0; half < 2; ++half) {
        // Each set of lows weighs what it weighs without its lowest, and that.
        for (unsigned lows = 1; lows < 256; ++lows) {
          const auto lowest = static_cast<unsigned>(__builtin_ctz(lows));
          byHalf_[h][half][lows] = byHalf_[h][half][lows & (lows - 1)] + weights[h << 4 | (half * 8 + lowest)];
        }
      }
    }
  }

  [[nodiscard]] double operator()(const Box& box) const {
    return Weight(box[0], box[1]) * Weight(box[2], box[3]) * Weight(box[4], box[5]);
  }

 private:
  [[nodiscard]] double Weight(unsigned low, unsigned high) const {
    double sum = 0;
    for (unsigned h = 0; h < 16; ++h) {
      if (high >> h & 1u) sum += byHalf_[h][0][low & 0xFFu] + byHalf_[h][1][low >> 8];
    }
    return sum;
  }

  // The weight of the bytes of a high nibble and of a set of low nibbles,
  // the lower eight or the upper eight.
  std::array<std::array<std::array<double, 256>, 2>, 16> byHalf_{};
};

// The first bytes that some but not all bytes follow, in groups followed by
// the same second bytes, and those that all bytes follow.
struct Rows {
  ByteSet always;
  // (first bytes, their second bytes)
  std::vector<std::pair<ByteSet, ByteSet>> classes;
};

Rows RowsOf(const Windows& windows) {
  Rows rows;
  const ByteSet present = ~windows.absent;
  for (unsigned c = 0; c < 256; ++c) {
    if (windows.absent[c]) continue;
    const ByteSet next = windows.pairs[c] & present;
    if (next == present) {
      rows.always.set(c);
      continue;
    }
    if (next.none()) continue;
    const auto same =
        std::find_if(rows.classes.begin(), rows.classes.end(), [&](const auto& row) { return row.second == next; });
    if (same == rows.classes.end()) {
      rows.classes.emplace_back(ByteSet{}, next).first.set(c);
    } else {
      same->first.set(c);
    }
  }
  return rows;
}

// The parts of `bytes` by their high nibble, which then adds no nibble of
// another part to the hull.
std::vector<ByteSet> ByHighNibble(const ByteSet& bytes) {
  std::vector<ByteSet> parts;
  for (unsigned h = 0; h < 16; ++h) {
    ByteSet part;
    for (unsigned l = 0; l < 16; ++l) part[h << 4 | l] = bytes[h << 4 | l];
    if (part.any()) parts.push_back(part);
  }
  return parts;
}

// The boxes of the pairs: for each group of second bytes of one high
// nibble that the same row classes take, the first bytes of those classes.
std::vector<Box> PairCells(const Rows& rows) {
  struct Column {
    ByteSet firsts;  // of the row classes that take the column's bytes
    unsigned high = 0;
    ByteSet seconds;
  };
  std::vector<Column> columns;
  for (unsigned n = 0; n < 256; ++n) {
    ByteSet firsts;
    for (const auto& [rowFirsts, rowSeconds] : rows.classes) {
      if (rowSeconds[n]) firsts |= rowFirsts;
    }
    if (firsts.none()) continue;
    const auto same = std::find_if(columns.begin(), columns.end(), [&](const Column& column) {
      return column.firsts == firsts && column.high == n >> 4;
    });
    if (same == columns.end()) {
      columns.push_back(Column{firsts, n >> 4, {}});
      columns.back().seconds.set(n);
    } else {
      same->seconds.set(n);
    }
  }
  std::vector<Box> cells;
  for (const Column& column : columns) cells.push_back(BoxOf(column.firsts, column.seconds, {}));
  return cells;
}

// The boxes of the triples. The third bytes that every product takes (a
// byte read further on, say) are boxed once for all products, and each
// product's own third bytes by high nibble, or whole where `whole`.
std::vector<Box> TripleCells(const Windows& windows, bool whole) {
  const ByteSet present = ~windows.absent;
  std::vector<Windows::Product> products;
  for (const Windows::Product& product : windows.triples) {
    const Windows::Product kept{product.first & present, product.second & present, product.third & present};
    if (kept.first.any() && kept.second.any() && kept.third.any()) products.push_back(kept);
  }
  std::vector<Box> cells;
  if (products.empty()) return cells;
  Windows::Product shared{{}, {}, present};
  for (const Windows::Product& product : products) {
    shared.first |= product.first;
    shared.second |= product.second;
    shared.third &= product.third;
  }
  auto parts = [&](const ByteSet& third) {
    return whole && third.any() ? std::vector<ByteSet>{third} : ByHighNibble(third);
  };
  for (const ByteSet& part : parts(shared.third)) cells.push_back(BoxOf(shared.first, shared.second, part));
  for (const Windows::Product& product : products) {
    for (const ByteSet& part : parts(product.third & ~shared.third)) {
      cells.push_back(BoxOf(product.first, product.second, part));
    }
  }
  return cells;
}

// Every box to join. Where there are too many, each product of triples
// keeps its third bytes whole, in one box: boxes parted by the third byte
// alone would be joined again first. Where there are still too many, boxes
// alike in their first two bytes are joined first, as neighbours in their
// order.
std::vector<Box> Cells(const Rows& rows, const Windows& windows) {
  std::vector<Box> cells = PairCells(rows);
  std::vector<Box> triples = TripleCells(windows, false);
  if (cells.size() + triples.size() > kMostBoxes) triples = TripleCells(windows, true);
  cells.insert(cells.end(), triples.begin(), triples.end());
  if (cells.size() > kMostBoxes) std::sort(cells.begin(), cells.end());
  while (cells.size() > kMostBoxes) {
    std::vector<Box> joined;
    for (std::size_t b = 0; b < cells.size(); b += 2) {
      joined.push_back(b + 1 < cells.size() ? Joined(cells[b], cells[b + 1]) : cells[b]);
    }
    cells = std::move(joined);
  }
  return cells;
}

// Joins boxes two by two, each time the two whose join adds the least
// weight to theirs, until they fit the buckets. Each box keeps the partner
// whose join with it adds least.
void JoinToBuckets(std::vector<Box>& boxes, const BoxCost& cost, std::size_t buckets) {
  const std::size_t count = boxes.size();
  std::vector<double> costs(count);
  for (std::size_t b = 0; b < count; ++b) costs[b] = cost(boxes[b]);
  std::vector<bool> alive(count, true);
  auto added = [&](std::size_t a, std::size_t b) { return cost(Joined(boxes[a], boxes[b])) - costs[a] - costs[b]; };
  struct Partner {
    std::size_t box = 0;
    double added = std::numeric_limits<double>::infinity();
  };
  std::vector<Partner> best(count);
  auto findBest = [&](std::size_t a) {
    best[a] = Partner{};
    for (std::size_t b = 0; b < count; ++b) {
      if (b == a || !alive[b]) continue;
      const double extra = added(a, b);
      if (extra < best[a].added) best[a] = Partner{b, extra};
    }
  };
  for (std::size_t a = 0; a < count; ++a) findBest(a);
  for (std::size_t left = count; left > buckets; --left) {
    std::size_t a = count;
    for (std::size_t b = 0; b < count; ++b) {
      if (alive[b] && (a == count || best[b].added < best[a].added)) a = b;
    }
    const std::size_t gone = best[a].box;
    boxes[a] = Joined(boxes[a], boxes[gone]);
    costs[a] = cost(boxes[a]);
    alive[gone] = false;
    findBest(a);
    // A box whose partner was one of the two takes their join as its
    // partner, the best or not: finding each one's best again would cost
    // more than the few positions it could spare.
    for (std::size_t o = 0; o < count; ++o) {
      if (!alive[o] || o == a) continue;
      const double extra = added(o, a);
      if (best[o].box == a || best[o].box == gone || extra < best[o].added) best[o] = Partner{a, extra};
    }
  }
  std::vector<Box> kept;
  for (std::size_t b = 0; b < count; ++b) {
    if (alive[b]) kept.push_back(boxes[b]);
  }
  boxes = std::move(kept);
}

}  // namespace

WindowMasks CoverWindows(const Windows& windows, const ByteWeights& weights, int lanes) {
  WindowMasks masks;
  masks.lanes = lanes;
  const Rows rows = RowsOf(windows);
  for (unsigned c = 0; c < 256; ++c) {
    if (!rows.always[c]) continue;
    auto& bits = masks.always[c >> 7][c & 15u];
    bits = static_cast<uint8_t>(bits | 1u << ((c >> 4) & 7u));
  }
  std::vector<Box> boxes = Cells(rows, windows);
  JoinToBuckets(boxes, BoxCost(weights), static_cast<std::size_t>(lanes * WindowMasks::kLaneBuckets));
  for (unsigned b = 0; b < boxes.size(); ++b) {
    auto& lane = masks.nibbles[b / WindowMasks::kLaneBuckets];
    const unsigned bit = 1u << (b % WindowMasks::kLaneBuckets);
    for (std::size_t k = 0; k < lane.size(); ++k) {
      for (unsigned nibble = 0; nibble < 16; ++nibble) {
        if (boxes[b][k] >> nibble & 1u) lane[k][nibble] = static_cast<uint8_t>(lane[k][nibble] | bit);
      }
    }
  }
  return masks;
}

double HeldShare(const WindowMasks& masks, const ByteWeights& weights) {
  double total = 0;
  for (const uint32_t w : weights) total += w;
  if (total == 0) return 0;
  // Bytes taken by the same buckets count as one, with their weights summed:
  // there are few such sets, where there are many windows.
  auto grouped = [&](auto bucketsOf) {
    std::vector<std::pair<unsigned, double>> groups;
    for (unsigned b = 0; b < 256; ++b) {
      const unsigned buckets = bucketsOf(b);
      if (buckets == 0 || weights[b] == 0) continue;
      const auto same = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == buckets; });
      if (same == groups.end()) {
        groups.emplace_back(buckets, weights[b]);
      } else {
        same->second += weights[b];
      }
    }
    return groups;
  };
  const auto firsts = grouped([&](unsigned c) {
    const auto byte = static_cast<unsigned char>(c);
    return masks.Always(byte) ? 0 : masks.TakingFirst(byte);
  });
  const auto seconds = grouped([&](unsigned n) { return masks.TakingSecond(static_cast<unsigned char>(n)); });
  const auto thirds = grouped([&](unsigned m) { return masks.TakingThird(static_cast<unsigned char>(m)); });
  // The weight of the third bytes that some of a set of buckets takes.
  std::unordered_map<unsigned, double> thirdFor;
  auto thirdWeight = [&](unsigned buckets) {
    const auto [found, added] = thirdFor.try_emplace(buckets, 0.0);
    if (added) {
      for (const auto& [thirdBuckets, weight] : thirds) {
        if (thirdBuckets & buckets) found->second += weight;
      }
    }
    return found->second;
  };
  double held = 0;
  for (unsigned c = 0; c < 256; ++c) {
    if (masks.Always(static_cast<unsigned char>(c))) held += weights[c] * total * total;
  }
  for (const auto& [firstBuckets, firstWeight] : firsts) {
    for (const auto& [secondBuckets, secondWeight] : seconds) {
      const unsigned buckets = firstBuckets & secondBuckets;
      if (buckets != 0) held += firstWeight * secondWeight * thirdWeight(buckets);
    }
  }
  return held / (total * total * total);
}

}  // namespace varlo::simd

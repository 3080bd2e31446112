// The window masks and the kernels that test them: masks of one lane of
// buckets or two hold every window they were built from, and each kernel
// the processor runs finds the same positions as the plain twin, in blocks
// and in the bytes left after them. The pair filter holds exactly the
// windows it was built from, while its rows last, and its walk finds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/simd/held_positions.h"
#include "base/simd/pair_filter.h"
#include "base/simd/pair_find.h"
#include "base/simd/window_find.h"
#include "base/simd/window_masks.h"

namespace varlo::simd {
namespace {

ByteWeights Even() {
  ByteWeights weights;
  weights.fill(1);
  return weights;
}

ByteSet Bytes(std::mt19937& random, int count) {
  ByteSet set;
  for (int k = 0; k < count; ++k) set.set(random() % 256);
  return set;
}

// Random sets of windows: bytes held whatever follows, single pairs, and
// products of triples, some of them wide.
Windows RandomWindows(std::mt19937& random) {
  Windows windows;
  for (int k = static_cast<int>(random() % 4); k > 0; --k) {
    const unsigned c = random() % 256;
    windows.pairs[c].set();
  }
  for (int k = static_cast<int>(random() % 40); k > 0; --k) windows.pairs[random() % 256].set(random() % 256);
  for (int k = static_cast<int>(random() % 30); k > 0; --k) {
    windows.triples.push_back({Bytes(random, 1 + static_cast<int>(random() % 4)),
                               Bytes(random, 1 + static_cast<int>(random() % 4)),
                               Bytes(random, 1 + static_cast<int>(random() % 60))});
  }
  if (random() % 2 == 0) windows.absent.set(0);
  return windows;
}

constexpr int kLanes[] = {1, 2};

TEST(WindowMasks, HoldEveryWindowTheyWereBuiltFrom) {
  std::mt19937 random(5);
  for (int round = 0; round < 400; ++round) {
    const Windows windows = RandomWindows(random);
    const int lanes = kLanes[round % 2];
    const WindowMasks masks = CoverWindows(windows, Even(), lanes);
    for (unsigned c = 0; c < 256; ++c) {
      for (unsigned n = 0; n < 256; ++n) {
        if (!windows.pairs[c][n] || windows.absent[c] || windows.absent[n]) continue;
        for (const unsigned char m : {1, 0x41, 0xFF}) {
          ASSERT_TRUE(masks.Holds(static_cast<unsigned char>(c), static_cast<unsigned char>(n), m))
              << "round " << round << ", lanes " << lanes << ", pair " << c << ' ' << n;
        }
      }
    }
    auto members = [&](const ByteSet& set) {
      std::vector<unsigned char> bytes;
      for (unsigned b = 0; b < 256; ++b) {
        if (set[b] && !windows.absent[b]) bytes.push_back(static_cast<unsigned char>(b));
      }
      return bytes;
    };
    for (const Windows::Product& product : windows.triples) {
      for (const unsigned char c : members(product.first)) {
        for (const unsigned char n : members(product.second)) {
          for (const unsigned char m : members(product.third)) {
            ASSERT_TRUE(masks.Holds(c, n, m))
                << "round " << round << ", lanes " << lanes << ", window " << +c << ' ' << +n << ' ' << +m;
          }
        }
      }
    }
  }
}

TEST(WindowMasks, HoldNothingWhereNothingWasAsked) {
  for (const int lanes : kLanes) EXPECT_EQ(HeldShare(CoverWindows(Windows{}, Even(), lanes), Even()), 0.0);
}

TEST(WindowMasks, HoldExactlyTheBytesHeldWhateverFollows) {
  Windows windows;
  for (const unsigned c : {unsigned{'.'}, unsigned{'\n'}, 0xB1u}) {
    windows.pairs[c].set();
  }
  for (const int lanes : kLanes) {
    const WindowMasks masks = CoverWindows(windows, Even(), lanes);
    for (unsigned c = 0; c < 256; ++c) {
      EXPECT_EQ(masks.Always(static_cast<unsigned char>(c)), c == '.' || c == '\n' || c == 0xB1)
          << "lanes " << lanes << ", byte " << c;
    }
    EXPECT_DOUBLE_EQ(HeldShare(masks, Even()), 3.0 / 256) << "lanes " << lanes;
  }
}

// Sixteen windows of nibbles that no two share: one bucket each holds
// them and no other, where eight buckets must each hold two and more.
TEST(WindowMasks, SixteenBucketsHoldSixteenLoneWindowsAlone) {
  Windows windows;
  auto byte = [](unsigned high, unsigned low) { return high << 4 | (low & 15u); };
  for (unsigned k = 0; k < 16; ++k) {
    Windows::Product product;
    product.first.set(byte(k, k));
    product.second.set(byte(k, k + 1));
    product.third.set(byte(k, k + 2));
    windows.triples.push_back(product);
  }
  const double alone = 16.0 / (256.0 * 256.0 * 256.0);
  EXPECT_DOUBLE_EQ(HeldShare(CoverWindows(windows, Even(), 2), Even()), alone);
  EXPECT_GT(HeldShare(CoverWindows(windows, Even(), 1), Even()), alone);
}

// The buckets of one lane are joins of those of two, so one lane holds
// every window that two hold.
TEST(WindowMasks, TwoLanesHoldNoWindowThatOneLaneLeaves) {
  std::mt19937 random(11);
  for (int round = 0; round < 100; ++round) {
    const Windows windows = RandomWindows(random);
    const WindowMasks one = CoverWindows(windows, Even(), 1);
    const WindowMasks two = CoverWindows(windows, Even(), 2);
    for (int k = 0; k < 20000; ++k) {
      const auto c = static_cast<unsigned char>(random());
      const auto n = static_cast<unsigned char>(random());
      const auto m = static_cast<unsigned char>(random());
      ASSERT_TRUE(!two.Holds(c, n, m) || one.Holds(c, n, m))
          << "round " << round << ", window " << +c << ' ' << +n << ' ' << +m;
    }
    ASSERT_LE(HeldShare(two, Even()), HeldShare(one, Even()) + 1e-12) << "round " << round;
  }
}

// The share of the masks of one lane and of two, and of the pair filter.
TEST(HeldShare, WeighsTheWindowsHeld) {
  std::mt19937 random(7);
  for (int round = 0; round < 100; ++round) {
    const int lanes = kLanes[round % 2];
    const Windows windows = RandomWindows(random);
    const WindowMasks masks = CoverWindows(windows, Even(), lanes);
    const PairFilter filter = FilterPairs(windows);
    // Text of a few bytes only, so that every window of it is counted.
    ByteWeights weights{};
    std::vector<unsigned char> bytes;
    for (int k = 0; k < 12; ++k) {
      const auto b = static_cast<unsigned char>(random() % 256);
      if (weights[b] == 0) bytes.push_back(b);
      weights[b] += 1 + random() % 5;
    }
    double byMasks = 0;
    double byPairs = 0;
    double all = 0;
    for (const unsigned char c : bytes) {
      for (const unsigned char n : bytes) {
        for (const unsigned char m : bytes) {
          const double w = static_cast<double>(weights[c]) * weights[n] * weights[m];
          all += w;
          if (masks.Holds(c, n, m)) byMasks += w;
          if (filter.Holds(c, n, m)) byPairs += w;
        }
      }
    }
    ASSERT_NEAR(HeldShare(masks, weights), byMasks / all, 1e-9) << "round " << round << ", lanes " << lanes;
    ASSERT_NEAR(HeldShare(filter, weights), byPairs / all, 1e-9) << "round " << round;
  }
}

// Text of bytes drawn mostly from a few, so that windows of the masks are
// met often, and now and then from all 256.
std::string RandomText(std::mt19937& random, std::size_t size) {
  const std::string common = "aeps .\n\xE9\xB1";
  std::string text(size + 2, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    text[i] = random() % 8 == 0 ? static_cast<char>(random() % 256) : common[random() % common.size()];
  }
  return text;
}

TEST(WindowKernels, FindWhatThePlainTwinFinds) {
  std::mt19937 random(9);
  for (const InstructionSet set : {InstructionSet::Sse41, InstructionSet::Avx2}) {
    if (!Runs(set)) continue;
    for (const int lanes : kLanes) {
      const BlockKernel kernel = BlockKernelFor(set, lanes);
      for (int round = 0; round < 300; ++round) {
        const WindowMasks masks = CoverWindows(RandomWindows(random), Even(), lanes);
        const std::string text = RandomText(random, kBlock);
        ASSERT_EQ(kernel(masks, text.data()), HeldInBlockPlain(masks, text.data()))
            << "instruction set " << static_cast<int>(set) << ", lanes " << lanes << ", round " << round;
      }
    }
  }
}

// Whether `windows` hold the window c, n, m, none of whose bytes is absent.
bool InWindows(const Windows& windows, unsigned char c, unsigned char n, unsigned char m) {
  if (windows.pairs[c][n]) return true;
  return std::any_of(windows.triples.begin(), windows.triples.end(), [&](const Windows::Product& product) {
    return product.first[c] && product.second[n] && product.third[m];
  });
}

TEST(PairFilter, HoldsTheWindowsItWasBuiltFromAndNoOther) {
  std::mt19937 random(17);
  for (int round = 0; round < 200; ++round) {
    const Windows windows = RandomWindows(random);
    const PairFilter filter = FilterPairs(windows);
    for (const Windows::Product& product : windows.triples) {
      for (unsigned c = 1; c < 256; ++c) {
        for (unsigned n = 1; product.first[c] && n < 256; ++n) {
          for (unsigned m = 1; product.second[n] && m < 256; ++m) {
            const auto b = [](unsigned x) { return static_cast<unsigned char>(x); };
            if (product.third[m]) {
              ASSERT_TRUE(filter.Holds(b(c), b(n), b(m))) << "round " << round << ", window " << c << ' ' << n << ' ' << m;
            }
          }
        }
      }
    }
    for (int k = 0; k < 20000; ++k) {
      const auto c = static_cast<unsigned char>(1 + random() % 255);
      const auto n = static_cast<unsigned char>(1 + random() % 255);
      const auto m = static_cast<unsigned char>(1 + random() % 255);
      ASSERT_EQ(filter.Holds(c, n, m), InWindows(windows, c, n, m))
          << "round " << round << ", window " << +c << ' ' << +n << ' ' << +m;
    }
  }
}

// More sets of third bytes than there are rows: the pairs left over are
// held whatever follows them.
TEST(PairFilter, HoldsEveryWindowPastItsRows) {
  Windows windows;
  std::vector<std::array<unsigned char, 3>> asked;
  for (unsigned k = 0; k < 2 * PairFilter::kMostRows; ++k) {
    Windows::Product product;
    const std::array<unsigned char, 3> window = {static_cast<unsigned char>('a' + (k >> 8)), static_cast<unsigned char>(k),
                                                 static_cast<unsigned char>(k)};
    product.first.set(window[0]);
    product.second.set(window[1]);
    product.third.set(window[2]);
    product.third.set(128 + (k >> 8));
    windows.triples.push_back(product);
    asked.push_back(window);
  }
  const PairFilter filter = FilterPairs(windows);
  for (const auto& [c, n, m] : asked) EXPECT_TRUE(filter.Holds(c, n, m)) << +c << ' ' << +n << ' ' << +m;
  EXPECT_FALSE(filter.Holds('z', 'z', 'z'));
}

TEST(PairFilter, BlocksHoldWhatTheFilterHolds) {
  std::mt19937 random(23);
  for (int round = 0; round < 300; ++round) {
    const PairFilter filter = FilterPairs(RandomWindows(random));
    const std::string text = RandomText(random, kPairBlock);
    const auto* u = reinterpret_cast<const unsigned char*>(text.data());
    uint64_t expected = 0;
    for (int i = 0; i < kPairBlock; ++i) {
      if (filter.Holds(u[i], u[i + 1], u[i + 2])) expected |= uint64_t{1} << i;
    }
    ASSERT_EQ(HeldPairsInBlock(filter, text.data()), expected) << "round " << round;
  }
}

// The walk by window masks of one lane and of two, by the pair filter, and
// by masks with a pair filter behind them. The filter behind is made from
// other windows than the masks, so that each rules out positions the other
// holds.
TEST(HeldPositions, WalkTheHeldPositionsInOrder) {
  std::mt19937 random(13);
  for (int round = 0; round < 900; ++round) {
    const Windows windows = RandomWindows(random);
    const int lanes = kLanes[round % 2];
    const bool pairs = round % 3 == 2;
    const bool behind = round % 3 == 1;
    const WindowMasks masks = CoverWindows(windows, Even(), lanes);
    const PairFilter filter = FilterPairs(windows);
    const PairFilter exact = FilterPairs(RandomWindows(random));
    auto holds = [&](const unsigned char* u) {
      if (pairs) return filter.Holds(u[0], u[1], u[2]);
      return masks.Holds(u[0], u[1], u[2]) && (!behind || exact.Holds(u[0], u[1], u[2]));
    };
    const std::string text = RandomText(random, random() % 400);
    const char* const end = text.data() + text.size() - 2;
    std::vector<const char*> expected;
    for (const char* p = text.data(); p != end; ++p) {
      if (holds(reinterpret_cast<const unsigned char*>(p))) expected.push_back(p);
    }
    HeldPositions walk(pairs ? BlockTest(filter) : BlockTest(masks, BlockKernelFor(Widest(), lanes)),
                       behind ? &exact : nullptr);
    // Asked from a little after each position found, as the scan asks.
    for (const char* from = text.data(); from < end;) {
      const auto want = std::lower_bound(expected.begin(), expected.end(), from);
      const char* const found = walk.First(from, end);
      ASSERT_EQ(found, want == expected.end() ? end : *want)
          << "round " << round << (pairs ? ", pairs" : behind ? ", behind, lanes " : ", lanes ") << lanes << ", from "
          << from - text.data();
      from = found + 1 + random() % 3;
    }
  }
}

}  // namespace
}  // namespace varlo::simd

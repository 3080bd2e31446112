// What a search builds once, before any document is scanned (`ScanPlan`):
// everything the matching engine derives from the request's options, the
// strings' compared forms, the filters and the rules alone. That is the
// forms the scan attempts, with their border tables, the index of the forms
// by their first values, the start filter, and the byte tables by which a scan passes over the
// bytes where nothing can happen.
//
// A plan is never changed once built, and a scan only reads it, so any
// number of scans, on any number of threads, share one plan; each keeps its
// own state. The request, strings, filters and rules a plan was built from
// must outlive it, unchanged: it refers to them, it does not copy them.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "orthography/filters.h"
#include "orthography/rule_tables.h"
#include "search/region_split.h"
#include "search/scan_prefilter.h"
#include "search/search_request.h"
#include "search/search_string.h"
#include "search/start_filter.h"
#include "search/string_forms.h"
#include "search/string_prefix_index.h"

namespace varlo {

namespace scan {

class DocumentScan;

// How document bytes become compared values.
enum class Reading { AsWritten, Upper, Modified };

// What the scan knows of one string besides its form.
struct StringPlan {
  const cArrow* arrow = nullptr;
  int32_t entry = 0;         // among the forms' strings (StringForms)
  int32_t sourceIndex = -1;  // index of `source` in the list, -1 when none
  // The string's position rule, held here so that closing a context never
  // reaches into the string itself, with many strings a cache miss each.
  int16_t position = Anywhere;
  bool user = true;  // no source: one of the user's strings
};

// The event tables, indexed by a byte and the one after it: whether the
// first needs a step of its own (kStep), may need one if the values after
// it begin a string (kMayBegin), is a separator that the scan takes in
// passing (kPassingSeparator), or needs none (0).
inline constexpr unsigned char kStep = 1;
inline constexpr unsigned char kMayBegin = 2;
inline constexpr unsigned char kPassingSeparator = 3;

// What each byte is to the words: compared, passed over (a symbol while
// symbols are skipped) or separating.
inline constexpr unsigned char kCompared = 0;
inline constexpr unsigned char kPassedOver = 1;
inline constexpr unsigned char kSeparating = 2;

// What the values read after a start make of a byte besides its value: one
// passed by, and one where a substitution may begin, which the byte after
// it decides.
inline constexpr int16_t kAheadSkip = 256;
inline constexpr int16_t kAheadPair = 257;

}  // namespace scan

class ScanPlan {
 public:
  // The strings' `compared` forms must be set (PrepareStrings).
  ScanPlan(const SearchRequest& request, const cArrowList& strings, const cFilterList& filters,
           const RuleTables& tables);
  ScanPlan(const ScanPlan&) = delete;
  ScanPlan& operator=(const ScanPlan&) = delete;

  [[nodiscard]] const SearchRequest& Request() const { return request_; }
  [[nodiscard]] const RuleTables& Tables() const { return tables_; }
  // How finely a text is cut for scans of this plan on several threads: a
  // region is worth a thread once scanning it outlasts starting one, which
  // takes fewer bytes as more forms are offered the values of each.
  [[nodiscard]] RegionSizes Regions() const;

 private:
  friend class scan::DocumentScan;

  template <scan::Reading kReading>
  void MarkEvents();
  // The windows of bytes at which the scan may stop under `events`, for
  // the prefilter in front of them. Where `startsTested`, a stop at a byte
  // that may begin a substitution is tested (PassFrom) before the scan
  // steps there.
  [[nodiscard]] simd::Windows EventWindows(const std::vector<unsigned char>& events, bool startsTested) const;
  // Whether the bytes c, n need a step only because a substitution may
  // begin with them: c yields a value of its own, which begins no string.
  [[nodiscard]] bool SubstitutionStartOnly(std::size_t c, std::size_t n) const;
  // The third bytes with which a substitution may match that begins with
  // the upper-case bytes `first`, `second`.
  [[nodiscard]] simd::ByteSet MatchingThirds(unsigned char first, unsigned char second) const;
  // Whether `goesOn` holds for a value that the byte `b`, which may begin a
  // substitution, may yield: its own, or the first of a substitution that
  // begins with it. A value not known (none of its own, or a substitution
  // that yields nothing) counts as going on.
  template <typename GoesOn>
  [[nodiscard]] bool SomeValueOf(unsigned char b, GoesOn&& goesOn) const {
    const std::bitset<256>& yields = pairYields_[tables_.upperTable[b]];
    const unsigned char own = selfValue_[b];
    if (yields[0] || own == 0 || goesOn(own)) return true;
    for (std::size_t y = 1; y < 256; ++y) {
      if (yields[y] && goesOn(static_cast<unsigned char>(y))) return true;
    }
    return false;
  }

  const SearchRequest& request_;
  const RuleTables& tables_;
  const cFilterList& filters_;
  const scan::Reading reading_;
  const bool noFilters_;
  const bool wordSeparatorsPass_;
  // Separators of each class that reset every string.
  std::array<bool, 5> resetsAt_{};
  std::vector<scan::StringPlan> strings_;
  int32_t requiredStrings_ = 0;  // user strings that are not excluded
  scan::StringForms forms_;
  // The ring of recent offers holds this many, a power of two at least as
  // long as the longest form.
  std::size_t ringSize_ = 1;

  // The forms by their first values.
  scan::StringPrefixIndex prefixes_;
  StartFilter filter_;
  // The event tables while matches are pending, while those pending no
  // longer need the word separators, and while none are (MarkEvents).
  std::vector<unsigned char> busyEvents_;
  std::vector<unsigned char> quietEvents_;
  std::vector<unsigned char> idleEvents_;
  scan::EventPrefilter busyPrefilter_;
  scan::EventPrefilter quietPrefilter_;
  scan::EventPrefilter idlePrefilter_;
  // Whether the scan tests the stops that the quiet and idle tables mark
  // as a step would, passing over starts that the values after them rule
  // out and substitutions that yield no string's first value
  // (`quietPairs_`, by pair). Not without the prefilter, where the scan
  // reads as plainly as it can.
  bool testsStops_ = false;
  std::vector<bool> quietPairs_;
  // The value of each byte where it begins no substitution, 0 for a byte
  // that is not compared or is a line break; and whether a substitution
  // may begin with it.
  std::array<unsigned char, 256> selfValue_{};
  std::array<bool, 256> mayBeginPair_{};
  // The first values that the substitutions beginning with each upper-case
  // byte yield; 0 for one that yields none, after which the next value is
  // not known.
  std::array<std::bitset<256>, 256> pairYields_{};
  // The upper-case forms of two bytes that begin the `from` of some
  // substitution pair.
  std::bitset<1u << 16> pairBegins_;
  // kCompared, kPassedOver or kSeparating, by byte.
  std::array<unsigned char, 256> kind_{};
  // What the values read after a start make of each byte, as ValuesAfter
  // reads them from an idle substitution state: its value, kAheadSkip,
  // kAheadPair, StartFilter::kEnded for a separator that resets the
  // strings, and StartFilter::kUnknown for any other (the NUL that ends the
  // text among them).
  std::array<int16_t, 256> ahead_{};
};

}  // namespace varlo

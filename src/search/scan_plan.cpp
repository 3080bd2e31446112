#include "search/scan_plan.h"

#include <algorithm>
#include <unordered_map>

#include "document/view_positions.h"

namespace varlo {

namespace scan {

namespace {

Reading ReadingOf(Orthography orthography) {
  switch (orthography) {
    case Orthography::Identical: return Reading::AsWritten;
    case Orthography::Upper: return Reading::Upper;
    default: return Reading::Modified;
  }
}

}  // namespace

}  // namespace scan

using scan::kAheadPair;
using scan::kAheadSkip;
using scan::kCompared;
using scan::kMayBegin;
using scan::kPassedOver;
using scan::kPassingSeparator;
using scan::kSeparating;
using scan::kStep;
using scan::Reading;

ScanPlan::ScanPlan(const SearchRequest& request, const cArrowList& strings, const cFilterList& filters,
                   const RuleTables& tables)
    : request_(request),
      tables_(tables),
      filters_(filters),
      reading_(scan::ReadingOf(request.orthography)),
      noFilters_(filters.empty()),
      wordSeparatorsPass_(request.context != Context::Word &&
                          (request.context != Context::Text || request.ignoreSeparators)),
      forms_(strings),
      filter_(strings) {
  for (int cls = WordSeparator; cls <= ParagraphSeparator; ++cls) {
    resetsAt_[static_cast<std::size_t>(cls)] = request.context == Context::Text
                                                   ? !request.ignoreSeparators || cls >= SentenceSeparator
                                                   : EndsContext(request.context, cls);
  }
  // Generated strings find their sources by this.
  std::unordered_map<const cArrow*, int32_t> indexOf;
  if (std::any_of(strings.begin(), strings.end(), [](const auto& s) { return s->source != nullptr; })) {
    for (std::size_t k = 0; k < strings.size(); ++k) indexOf.emplace(strings[k].get(), static_cast<int32_t>(k));
  }
  strings_.resize(strings.size());
  for (std::size_t k = 0; k < strings.size(); ++k) {
    const cArrow& s = *strings[k];
    scan::StringPlan& plan = strings_[k];
    plan.arrow = &s;
    plan.position = s.position;
    plan.user = s.source == nullptr;
    if (!plan.user) {
      const auto found = indexOf.find(s.source);
      if (found != indexOf.end()) plan.sourceIndex = found->second;
    }
    if (plan.user && !s.exclude) ++requiredStrings_;
  }
  const std::span<const int32_t> entries = forms_.Entries();
  for (std::size_t e = 0; e < entries.size(); ++e) {
    strings_[static_cast<std::size_t>(entries[e])].entry = static_cast<int32_t>(e);
  }
  std::vector<std::string_view> forms(forms_.size());
  for (std::size_t f = 0; f < forms.size(); ++f) forms[f] = forms_.View(forms_[f]);
  prefixes_.Build(forms);
  while (ringSize_ < forms_.Longest()) ringSize_ *= 2;
  switch (reading_) {
    case Reading::AsWritten: MarkEvents<Reading::AsWritten>(); break;
    case Reading::Upper: MarkEvents<Reading::Upper>(); break;
    case Reading::Modified: MarkEvents<Reading::Modified>(); break;
  }
  testsStops_ = scan::CurrentPrefilterUse().enabled;
  for (const cStrPair& pair : tables_.substitutionPairs) {
    quietPairs_.push_back(std::none_of(pair.to.begin(), pair.to.end(),
                                       [&](char y) { return filter_.Begins(static_cast<unsigned char>(y)); }));
  }
  // A scan is busy only for the words after a match.
  busyPrefilter_ = scan::EventPrefilter(EventWindows(busyEvents_, false), false);
  quietPrefilter_ = scan::EventPrefilter(EventWindows(quietEvents_, true), true);
  idlePrefilter_ = scan::EventPrefilter(EventWindows(idleEvents_, true), true);
}

RegionSizes ScanPlan::Regions() const {
  // Up to this many forms, a region takes the least bytes of a plain
  // search; the least bytes shrink as the forms grow beyond, to a floor.
  constexpr std::size_t kFewForms = 64;
  constexpr std::size_t kLeastBytes = std::size_t{1} << 16;
  RegionSizes sizes;
  const std::size_t forms = std::max(forms_.size(), kFewForms);
  sizes.leastBytes = std::max(kLeastBytes, sizes.leastBytes / (forms / kFewForms));
  return sizes;
}

// A byte is plain when the scan would only note it as the last compared
// byte: a letter inside a word that yields a value of its own, begins no
// substitution and is no line break. Three tables, indexed by a byte and
// the one after it, say which bytes need a step of their own (kStep),
// which may need one if the values after them continue the beginning of a
// string (kMayBegin: read from the byte tables, without leaving the bulk
// loop), and which need none (0):
// - while matches are pending, every byte that is not plain, and a plain
//   byte where a match may begin;
// - with pending matches whose words have ended, only line breaks,
//   sentence and paragraph separators, bytes that may begin a substitution,
//   and plain bytes where a match may begin: the words skipped in between
//   are found again by Sync;
// - with nothing pending, the same but for the separators among those,
//   which the scan takes in passing (kPassingSeparator) without leaving
//   the bulk loop, unless the prefilter is turned off, where the scan
//   reads as plainly as it can and steps at them.
template <Reading kReading>
void ScanPlan::MarkEvents() {
  // Where a substitution may begin: by the first two bytes of its `from`.
  std::array<bool, 256> pairFirst{};
  pairBegins_.reset();
  for (const cStrPair& pair : tables_.substitutionPairs) {
    if (pair.from.empty()) continue;
    const auto first = static_cast<unsigned char>(pair.from[0]);
    pairFirst[first] = true;
    pairYields_[first].set(pair.to.empty() ? 0 : static_cast<unsigned char>(pair.to[0]));
    for (std::size_t n = 0; n < 256; ++n) {
      if (pair.from.size() < 2 || static_cast<unsigned char>(pair.from[1]) == n) {
        pairBegins_.set(first << 8 | n);
      }
    }
  }
  std::array<bool, 256> quietStep{};
  std::array<bool, 256> idleStep{};
  const unsigned char passing = scan::CurrentPrefilterUse().enabled ? kPassingSeparator : kStep;
  for (std::size_t c = 0; c < 256; ++c) {
    const int cls = tables_.charClass[c];
    const auto upper = tables_.upperTable[c];
    const bool compared = cls == Letter || (kReading == Reading::AsWritten && cls == Symbol);
    unsigned char v = static_cast<unsigned char>(c);
    if constexpr (kReading == Reading::Upper) v = upper;
    if constexpr (kReading == Reading::Modified) v = tables_.substitutionTable[upper];
    const bool lineBreak = IsLineBreakByte(static_cast<unsigned char>(c));
    selfValue_[c] = compared && !lineBreak ? v : 0;
    mayBeginPair_[c] = kReading == Reading::Modified && pairFirst[upper];
    kind_[c] = cls >= WordSeparator ? kSeparating : compared ? kCompared : kPassedOver;
    quietStep[c] = c == 0 || lineBreak || cls >= SentenceSeparator;
    idleStep[c] = c == 0 || (lineBreak && cls < WordSeparator);
    if (cls >= WordSeparator) {
      ahead_[c] = resetsAt_[static_cast<std::size_t>(cls)] ? StartFilter::kEnded : kAheadSkip;
    } else if (!compared) {
      ahead_[c] = kAheadSkip;
    } else if (mayBeginPair_[c]) {
      ahead_[c] = kAheadPair;
    } else {
      ahead_[c] = selfValue_[c];  // 0, not known, for a line break
    }
  }
  ahead_[0] = StartFilter::kUnknown;
  busyEvents_.assign(1u << 16, kStep);
  quietEvents_.assign(1u << 16, 0);
  idleEvents_.assign(1u << 16, 0);
  for (std::size_t c = 0; c < 256; ++c) {
    const unsigned char v = selfValue_[c];
    const auto upper = tables_.upperTable[c];
    for (std::size_t n = 0; n < 256; ++n) {
      const bool substitutes =
          kReading == Reading::Modified && kind_[c] == kCompared && pairBegins_[upper << 8 | tables_.upperTable[n]];
      const bool plain = v != 0 && !substitutes;
      // The value of the next byte is its own unless a substitution begins
      // there, which the byte after it decides.
      const unsigned char w = selfValue_[n];
      unsigned char begin = 0;
      if (plain && filter_.Begins(v)) {
        if (filter_.EndsWithin(v, 0)) {
          begin = kStep;
        } else if (w == 0) {
          begin = kMayBegin;
        } else if (mayBeginPair_[n]) {
          // The next value is the byte's own or the first of a substitution.
          const bool may =
              SomeValueOf(static_cast<unsigned char>(n), [&](unsigned char y) { return filter_.MayFollow(v, y); });
          begin = may ? kMayBegin : 0;
        } else if (filter_.EndsWithin(v, w)) {
          begin = kStep;
        } else if (filter_.MayFollow(v, w)) {
          begin = kMayBegin;
        }
      }
      busyEvents_[c << 8 | n] = plain ? begin : kStep;
      quietEvents_[c << 8 | n] = quietStep[c] || substitutes ? kStep : begin;
      idleEvents_[c << 8 | n] = idleStep[c] || substitutes ? kStep : quietStep[c] ? passing : begin;
    }
  }
}

}  // namespace varlo

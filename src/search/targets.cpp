/*
 * Owns a list's targets and merges other lists into it. owned_ keeps the targets alive at fixed
 * addresses, index_ finds them by label and key, and placed_ holds them in label and key order. A
 * new target waits in unplaced_ until Shown() merges it into placed_ and resets shown_ to that
 * order, so an order set by Sort lasts only until then. Absorb matches the targets of later lists
 * by hash and moves their occurrences onto this list's table.
 */
#include "search/targets.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "base/hash_shares.h"
#include "base/parallel_tasks.h"

namespace varlo {

namespace {

// Occurrences that a target takes from a later list, whose table `carry`
// carries from.
struct Piece {
  cStarts* starts;
  const TableCarry* carry;
};

// Appends `pieces` to `target` in order. A target new to the list takes
// its own occurrences first (they still name its former list's table):
// they are its first piece.
void TakePieces(cTarget& target, std::span<const Piece> pieces, const std::shared_ptr<OccurrenceTables>& tables) {
  cStarts& starts = target.starts;
  const bool isNew = pieces.front().starts == &starts;
  std::size_t total = isNew ? 0 : starts.size();
  for (const Piece& piece : pieces) total += piece.starts->size();
  if (isNew) {
    // The target's own occurrences are moved out and appended again, so that the carry takes them
    // from the former table to this list's.
    cStarts own = std::move(starts);
    starts = cStarts(tables);
    starts.Append(std::move(own), *pieces.front().carry);
    pieces = pieces.subspan(1);
  }
  // Room for all at once, not piece by piece.
  starts.reserve(total);
  for (const Piece& piece : pieces) starts.Append(std::move(*piece.starts), *piece.carry);
}

}  // namespace

cTarget& cTargetList::FindOrAdd(std::string_view label, std::string_view key, bool& created) {
  const std::size_t hash = TargetIndex::HashOf(label, key);
  if (cTarget* found = index_.Find(label, key, hash)) {
    created = false;
    return *found;
  }
  auto target = std::make_unique<cTarget>();
  target->label = label;
  target->key = key;
  target->starts = cStarts(occurrenceTables_);
  created = true;
  return Own(std::move(target), hash);
}

cTarget& cTargetList::Own(std::unique_ptr<cTarget> target, std::size_t hash) {
  cTarget& owned = *target;
  owned_.push_back(std::move(target));
  index_.Add(&owned, hash);
  unplaced_.push_back(&owned);
  return owned;
}

const cTarget* cTargetList::Find(std::string_view label, std::string_view key) const {
  return index_.Find(label, key, TargetIndex::HashOf(label, key));
}

const std::vector<cTarget*>& cTargetList::Shown() const {
  if (!unplaced_.empty()) {
    // With b and d placed and c and a waiting, the sort gives a, c and the merge a, b, c, d: only
    // the new ones are sorted in full.
    std::sort(unplaced_.begin(), unplaced_.end(), LabelKeyLess);
    const auto middle = static_cast<std::ptrdiff_t>(placed_.size());
    placed_.insert(placed_.end(), unplaced_.begin(), unplaced_.end());
    std::inplace_merge(placed_.begin(), placed_.begin() + middle, placed_.end(), LabelKeyLess);
    unplaced_.clear();
    shown_ = placed_;
  }
  return shown_;
}

void cTargetList::Absorb(cTargetList&& later) { Absorb(std::span(&later, 1), 1); }

void cTargetList::Absorb(std::span<cTargetList> lists, int threads) {
  if (lists.empty()) return;
  // An empty list takes the first list's targets and table as they are.
  if (owned_.empty()) {
    Swap(lists.front());
    lists.front().Clear();
    lists = lists.subspan(1);
  }
  std::vector<TableCarry> carries;
  carries.reserve(lists.size());
  for (cTargetList& later : lists) carries.emplace_back(*later.occurrenceTables_, *occurrenceTables_);

  // The targets of the lists are matched with this list's in shares of
  // their hashes, a share to a thread and the lists in order within it.
  const std::size_t shares = threads > 1 ? kHashShares : 1;
  const auto shareOf = [shares](std::size_t hash) -> std::size_t { return shares == 1 ? 0 : HashShareOf(hash); };
  struct Met {
    std::size_t place;  // in its list's owners
    std::size_t hash;
  };
  std::vector<std::vector<std::vector<Met>>> met(lists.size(), std::vector<std::vector<Met>>(shares));
  RunTasks(threads, lists.size(), [&](std::size_t k) {
    const std::vector<std::unique_ptr<cTarget>>& owned = lists[k].owned_;
    for (std::size_t place = 0; place < owned.size(); ++place) {
      const std::size_t hash = TargetIndex::HashOf(owned[place]->label, owned[place]->key);
      met[k][shareOf(hash)].push_back({place, hash});
    }
  });
  // Per share: each target that takes occurrences, with those it takes in
  // text order, and the targets new to this list.
  struct Taking {
    cTarget* target;
    std::vector<Piece> pieces;
  };
  struct New {
    std::size_t list;
    Met met;
  };
  std::vector<std::vector<Taking>> takings(shares);
  std::vector<std::vector<New>> news(shares);
  // index_ is only read here and each task writes to its own share alone; new targets stay in
  // `made` until Own adds them on one thread.
  RunTasks(threads, shares, [&](std::size_t share) {
    TargetIndex made;
    std::unordered_map<const cTarget*, std::size_t> takingOf;
    for (std::size_t k = 0; k < lists.size(); ++k) {
      for (const Met& m : met[k][share]) {
        cTarget* from = lists[k].owned_[m.place].get();
        cTarget* target = index_.Find(from->label, from->key, m.hash);
        if (target == nullptr) target = made.Find(from->label, from->key, m.hash);
        // The first list to bring a new target gives the object itself: when two lists both bring
        // b, the first b joins this list with its own starts as first piece, and those of the
        // second b follow.
        if (target == nullptr) {
          target = from;
          made.Add(from, m.hash);
          news[share].push_back({k, m});
        }
        // Holds a position, not a pointer, as takings[share] may move its elements when it grows.
        const auto [at, added] = takingOf.try_emplace(target, takings[share].size());
        if (added) takings[share].push_back({target, {}});
        takings[share][at->second].pieces.push_back({&from->starts, &carries[k]});
      }
    }
  });
  for (const std::vector<New>& share : news) {
    // Own changes the index and the vectors, so this runs on one thread. Moving the owner leaves
    // the target at its address, to which the takings still point.
    for (const New& made : share) Own(std::move(lists[made.list].owned_[made.met.place]), made.met.hash);
  }

  std::vector<Taking*> all;
  for (std::vector<Taking>& share : takings) {
    for (Taking& taking : share) all.push_back(&taking);
  }
  RunTasks(threads, all.size(), [&](std::size_t t) { TakePieces(*all[t]->target, all[t]->pieces, occurrenceTables_); });
  // This comes last because the pieces point into the lists' targets until TakePieces has emptied
  // them.
  RunTasks(threads, lists.size(), [&](std::size_t k) { lists[k].Clear(); });
}

void cTargetList::Swap(cTargetList& other) {
  owned_.swap(other.owned_);
  std::swap(index_, other.index_);
  occurrenceTables_.swap(other.occurrenceTables_);
  placed_.swap(other.placed_);
  unplaced_.swap(other.unplaced_);
  shown_.swap(other.shown_);
}

void cTargetList::Erase(std::size_t i) {
  // Places the waiting targets first, so that no pointer to the erased one is left in unplaced_.
  Shown();
  cTarget* target = shown_[i];
  shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(i));
  // The search works by label and key, which no two targets of the list share. The owner goes
  // last, since the steps before it still read the target.
  placed_.erase(std::lower_bound(placed_.begin(), placed_.end(), target, LabelKeyLess));
  index_.Remove(target, TargetIndex::HashOf(target->label, target->key));
  owned_.erase(std::find_if(owned_.begin(), owned_.end(),
                            [target](const std::unique_ptr<cTarget>& owned) { return owned.get() == target; }));
}

void cTargetList::Clear() {
  shown_.clear();
  placed_.clear();
  unplaced_.clear();
  index_.Clear();
  owned_.clear();
  occurrenceTables_ = std::make_shared<OccurrenceTables>();
}

void cTargetList::Sort(const std::function<bool(const cTarget&, const cTarget&)>& less) {
  Shown();
  // The sort is stable over the current order, so sorting by key and then by count leaves equal
  // counts in key order.
  std::stable_sort(shown_.begin(), shown_.end(), [&less](const cTarget* a, const cTarget* b) { return less(*a, *b); });
}

int64_t cTargetList::TotalOccurrences() const {
  int64_t total = 0;
  for (const auto& target : owned_) total += target->Count();
  return total;
}

}  // namespace varlo

#include "results/target_runs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <random>
#include <system_error>
#include <utility>

#include "results/target_list_section.h"
#include "search/target_order.h"

namespace varlo {

namespace {

// A record: the label id, the key's bytes and the line's bytes, each as 4
// bytes in the machine's order, then the line, which begins with the key.
constexpr std::size_t kHeadBytes = 12;

struct Record {
  uint32_t label = 0;
  std::string_view key;
  std::string_view line;
  std::size_t bytes = 0;  // the whole record
};

void AppendNumber(std::string& out, uint32_t number) {
  char bytes[4];
  std::memcpy(bytes, &number, sizeof bytes);
  out.append(bytes, sizeof bytes);
}

uint32_t NumberAt(const char* at) {
  uint32_t number = 0;
  std::memcpy(&number, at, sizeof number);
  return number;
}

// The bytes a record takes from `at`, or 0 when fewer than `available` do
// not hold it all (its head included).
std::size_t RecordBytes(const char* at, std::size_t available) {
  if (available < kHeadBytes) return 0;
  const std::size_t bytes = kHeadBytes + NumberAt(at + 8);
  return bytes <= available ? bytes : 0;
}

Record RecordAt(const char* at) {
  const uint32_t keyBytes = NumberAt(at + 4);
  const uint32_t lineBytes = NumberAt(at + 8);
  return {.label = NumberAt(at),
          .key = std::string_view(at + kHeadBytes, keyBytes),
          .line = std::string_view(at + kHeadBytes, lineBytes),
          .bytes = kHeadBytes + lineBytes};
}

int KeyOrderOf(int sortCode, std::string_view x, std::string_view y) {
  return sortCode == SortRightKeyUp ? RightKeyOrder(x, y) : KeyOrder(x, y);
}

// The first eight bytes of `key` in the order of its sort, as one number
// that orders as the keys do wherever two such numbers differ: the bytes
// from the first for KeyOrder, from the last and taken as signed for
// RightKeyOrder. A key shorter than eight bytes is filled with the lowest
// value, as the shorter key comes first; where that ties with a byte of
// the other key the numbers are equal, and the keys decide.
uint64_t OrderPrefix(std::string_view key, bool fromRight) {
  uint64_t prefix = 0;
  const std::size_t bytes = std::min<std::size_t>(key.size(), 8);
  for (std::size_t k = 0; k < bytes; ++k) {
    const auto byte = fromRight ? static_cast<unsigned char>(key[key.size() - 1 - k]) ^ 0x80U
                                : static_cast<unsigned char>(key[k]);
    prefix |= static_cast<uint64_t>(byte) << (56 - 8 * k);
  }
  return prefix;
}

// A file run is read in pieces of this size, one buffer a run.
constexpr std::size_t kFileBufferBytes = std::size_t{256} << 10;
// Spilled records go to the file in pieces of this size.
constexpr std::size_t kSpillPieceBytes = std::size_t{1} << 20;

}  // namespace

TargetRun MakeTargetRun(const cTargetList& targets, uint32_t label, const TargetRunForm& form) {
  std::vector<const cTarget*> order;
  order.reserve(targets.size());
  for (std::size_t i = 0; i < targets.size(); ++i) order.push_back(&targets[i]);
  // One label: the keys alone decide, and no two are equal. The list shows
  // them in KeyOrder already.
  if (form.sortCode != SortKeyUp) {
    std::sort(order.begin(), order.end(), [&form](const cTarget* a, const cTarget* b) {
      return KeyOrderOf(form.sortCode, a->key, b->key) < 0;
    });
  }
  TargetRun run;
  run.label = label;
  std::string line;
  for (const cTarget* target : order) {
    line.clear();
    AppendTargetLine(line, *target, form.references);
    AppendNumber(run.records, label);
    AppendNumber(run.records, static_cast<uint32_t>(target->key.size()));
    AppendNumber(run.records, static_cast<uint32_t>(line.size()));
    run.records += line;
    run.occurrences += target->Count();
  }
  run.targets = order.size();
  return run;
}

// A run read record by record; Current is valid until Next.
class TargetRuns::Cursor {
 public:
  virtual ~Cursor() = default;
  // Moves to the next record; false once the run is used up.
  [[nodiscard]] virtual bool Next() = 0;
  [[nodiscard]] const Record& Current() const { return current_; }

 protected:
  Record current_;
};

class TargetRuns::MemoryCursor final : public Cursor {
 public:
  explicit MemoryCursor(std::string_view records) : rest_(records) {}
  bool Next() override {
    if (rest_.empty()) return false;
    current_ = RecordAt(rest_.data());
    rest_.remove_prefix(current_.bytes);
    return true;
  }

 private:
  std::string_view rest_;
};

class TargetRuns::FileCursor final : public Cursor {
 public:
  FileCursor(std::fstream& file, const Segment& segment)
      : file_(file), offset_(segment.offset), left_(segment.bytes) {}
  bool Next() override {
    begin_ += current_.bytes;
    current_.bytes = 0;
    std::size_t bytes = RecordBytes(buffer_.data() + begin_, buffer_.size() - begin_);
    if (bytes == 0) {
      Refill();
      bytes = RecordBytes(buffer_.data() + begin_, buffer_.size() - begin_);
      if (bytes == 0) return false;
    }
    current_ = RecordAt(buffer_.data() + begin_);
    return true;
  }

 private:
  // Keeps the part of a record left in the buffer and reads on after it,
  // at least the whole of that record.
  void Refill() {
    buffer_.erase(0, begin_);
    begin_ = 0;
    std::size_t wanted = std::max(kFileBufferBytes, buffer_.size() + kHeadBytes);
    if (buffer_.size() >= kHeadBytes) wanted = std::max(wanted, kHeadBytes + NumberAt(buffer_.data() + 8));
    const std::size_t kept = buffer_.size();
    const std::size_t read = std::min(wanted - kept, left_);
    if (read == 0) return;
    buffer_.resize(kept + read);
    file_.clear();
    file_.seekg(offset_);
    file_.read(buffer_.data() + kept, static_cast<std::streamsize>(read));
    if (static_cast<std::size_t>(file_.gcount()) != read) {
      throw std::system_error(std::make_error_code(std::errc::io_error), "reading back a word list run");
    }
    offset_ += static_cast<std::streamoff>(read);
    left_ -= read;
  }

  std::fstream& file_;
  std::streamoff offset_;
  std::size_t left_;
  std::string buffer_;
  std::size_t begin_ = 0;
};

TargetRuns::TargetRuns(const TargetRunForm& form, RunSpill spill) : form_(form), spill_(std::move(spill)) {}

TargetRuns::~TargetRuns() { RemoveFile(); }

void TargetRuns::Add(TargetRun run, std::string labelText) {
  if (labels_.size() <= run.label) labels_.resize(run.label + 1);
  labels_[run.label] = std::move(labelText);
  targets_ += run.targets;
  occurrences_ += run.occurrences;
  heldBytes_ += run.records.size();
  held_.push_back(std::move(run));
  if (heldBytes_ > spill_.heldBytes && !spillFailed_) SpillHeld();
}

void TargetRuns::MergeRecords(std::vector<std::unique_ptr<Cursor>>& cursors,
                              const std::function<void(std::string_view record, std::string_view line)>& take) const {
  // Equal keys are told apart by their labels, compared once here.
  std::vector<uint32_t> byLabel(labels_.size());
  std::iota(byLabel.begin(), byLabel.end(), 0);
  std::sort(byLabel.begin(), byLabel.end(),
            [this](uint32_t a, uint32_t b) { return KeyOrder(labels_[a], labels_[b]) < 0; });
  std::vector<uint32_t> rank(labels_.size());
  for (uint32_t r = 0; r < byLabel.size(); ++r) rank[byLabel[r]] = r;

  // A run's record waiting in the heap, with what decides most comparisons.
  struct Head {
    Cursor* cursor;
    uint64_t prefix;
    std::size_t keyBytes;
    uint32_t rank;
  };
  const bool fromRight = form_.sortCode == SortRightKeyUp;
  const auto headOf = [&](Cursor* cursor) {
    const Record& record = cursor->Current();
    return Head{cursor, OrderPrefix(record.key, fromRight), record.key.size(), rank[record.label]};
  };
  // The heap of the runs not used up, the one whose record comes first on
  // top. Two keys of the same eight bytes or fewer are equal by their
  // prefixes alone: the same word in two documents.
  const auto after = [this](const Head& a, const Head& b) {
    if (a.prefix != b.prefix) return a.prefix > b.prefix;
    if (a.keyBytes != b.keyBytes || a.keyBytes > 8) {
      const int keys = KeyOrderOf(form_.sortCode, a.cursor->Current().key, b.cursor->Current().key);
      if (keys != 0) return keys > 0;
    }
    return a.rank > b.rank;
  };
  std::vector<Head> heap;
  for (const std::unique_ptr<Cursor>& cursor : cursors) {
    if (cursor->Next()) heap.push_back(headOf(cursor.get()));
  }
  std::make_heap(heap.begin(), heap.end(), after);
  while (!heap.empty()) {
    std::pop_heap(heap.begin(), heap.end(), after);
    Cursor* first = heap.back().cursor;
    const Record& record = first->Current();
    take(std::string_view(record.line.data() - kHeadBytes, record.bytes), record.line);
    if (first->Next()) {
      heap.back() = headOf(first);
      std::push_heap(heap.begin(), heap.end(), after);
    } else {
      heap.pop_back();
    }
  }
}

void TargetRuns::Merge(const std::function<void(std::string_view line)>& take) const {
  std::vector<std::unique_ptr<Cursor>> cursors;
  for (const Segment& segment : spilled_) cursors.push_back(std::make_unique<FileCursor>(file_, segment));
  for (const TargetRun& run : held_) cursors.push_back(std::make_unique<MemoryCursor>(run.records));
  MergeRecords(cursors, [&take](std::string_view, std::string_view line) { take(line); });
}

void TargetRuns::SpillHeld() {
  if (!file_.is_open() && !OpenFile()) {
    spillFailed_ = true;
    return;
  }
  std::vector<std::unique_ptr<Cursor>> cursors;
  for (const TargetRun& run : held_) cursors.push_back(std::make_unique<MemoryCursor>(run.records));
  file_.clear();
  file_.seekp(0, std::ios::end);
  const Segment segment{.offset = file_.tellp(), .bytes = heldBytes_};
  std::string piece;
  MergeRecords(cursors, [this, &piece](std::string_view record, std::string_view) {
    piece += record;
    if (piece.size() >= kSpillPieceBytes) {
      file_.write(piece.data(), static_cast<std::streamsize>(piece.size()));
      piece.clear();
    }
  });
  file_.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  file_.flush();
  if (!file_ || segment.offset < 0) {
    // What reached the file is left there unused; the runs stay held.
    spillFailed_ = true;
    return;
  }
  spilled_.push_back(segment);
  held_.clear();
  heldBytes_ = 0;
}

bool TargetRuns::OpenFile() {
  std::error_code error;
  const std::filesystem::path folder =
      spill_.folder.empty() ? std::filesystem::temp_directory_path(error) : spill_.folder;
  if (error) return false;
  std::random_device seed;
  std::mt19937_64 names(static_cast<uint64_t>(seed()) << 32 | seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[40];
    std::snprintf(name, sizeof name, "varlo-words-%016llx.tmp", static_cast<unsigned long long>(names()));
    const std::filesystem::path path = folder / name;
    // Made here and now, never one that stands already, a link included.
    std::FILE* made = std::fopen(path.string().c_str(), "wbx");
    if (made == nullptr) {
      if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) continue;
      return false;
    }
    std::fclose(made);
    filePath_ = path;
    file_.open(path, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
    if (file_.is_open()) return true;
    RemoveFile();
    return false;
  }
  return false;
}

void TargetRuns::RemoveFile() {
  if (file_.is_open()) file_.close();
  if (filePath_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(filePath_, ignored);
  filePath_.clear();
}

void WriteTargetRuns(const TargetRuns& runs, ByteSink& out) {
  TargetListPieces pieces(out);
  runs.Merge([&pieces](std::string_view line) {
    pieces.Line() += line;
    pieces.EndLine();
  });
  pieces.End();
}

}  // namespace varlo

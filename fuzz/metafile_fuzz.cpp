// Parses arbitrary bytes as a Windows metafile, directly and as the hex text
// of an RTF picture under each way of sizing it, walks every record's
// parameters and decodes the bitmap of every blit record, and decodes the
// bytes themselves as a bitmap: nothing may be read outside the bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "document/dib.h"
#include "document/metafile.h"
#include "document/metafile_records.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Every record holds at least its 6-byte header besides its parameters.
void WalkRecords(const varlo::Metafile& metafile, std::size_t size) {
  std::size_t bytes = 0;
  std::uint32_t sum = 0;
  for (const varlo::Metafile::Record& record : metafile.records()) {
    for (const std::uint16_t w : metafile.ParamsOf(record)) sum += w;
    bytes += 6 + 2 * metafile.ParamsOf(record).size();
  }
  // Parameter words are 16-bit, so their sum is bounded by their count.
  Check(sum <= 0xFFFFu * (bytes / 2));
  Check(bytes <= size);
  Check(metafile.valid() || metafile.records().empty());
}

// A decoded bitmap holds exactly its pixels.
void DecodeBitmap(std::span<const unsigned char> dib) {
  for (const varlo::DibColours colours : {varlo::DibColours::Table, varlo::DibColours::PaletteIndices}) {
    if (const auto image = varlo::DecodeDib(dib, colours)) {
      Check(image->width > 0 && image->height > 0);
      Check(image->pixels.size() == static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height));
    }
  }
}

void DecodeBlits(const varlo::Metafile& metafile) {
  for (const varlo::Metafile::Record& record : metafile.records()) {
    if (const auto blit = varlo::DecodeBlit(record.function, metafile.ParamsOf(record))) {
      Check(blit->dib.size() <= 2 * metafile.ParamsOf(record).size());
      DecodeBitmap(blit->dib);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const varlo::Metafile metafile(std::span<const unsigned char>(data, size));
  WalkRecords(metafile, size);
  DecodeBlits(metafile);
  DecodeBitmap(std::span<const unsigned char>(data, size));

  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < size; ++i) {
    hex += kDigits[data[i] >> 4];
    hex += kDigits[data[i] & 15];
  }
  for (const int kind : {1, 7, 8}) {
    const varlo::cPict picture(kind, size > 0 ? data[0] * 100 : 0, size > 1 ? data[1] * 100 : 0, hex);
    Check(picture.byteCount() == size);
    Check(picture.valid() == metafile.valid() && picture.recordCount() == metafile.records().size());
    Check(picture.bounds().right >= 0 && picture.bounds().bottom >= 0);
  }
  return 0;
}

#include "CheatFile.h"

#include <cstdlib>
#include <cstring>
#include <cstdint>

namespace {

constexpr int LineFeed = 10;
// The line buffer holds at most 79 text bytes, CR and LF.
constexpr int MaxLineBytes = RecordLineSize - 1 + 2;

}  // namespace

TRecordError::TRecordError(int index, long position, const std::string& what)
    : std::runtime_error("record " + std::to_string(index) + " at position " +
                         std::to_string(position) + ": " + what),
      index_(index),
      position_(position) {}

TCheatFile::TCheatFile(const TTitleCatalogue& catalogue, const TScrambleKey& key)
    : catalogue_(catalogue), key_(key), slots_{} {}

TCheatFile::~TCheatFile() = default;

bool TCheatFile::Open(const std::string& path) {
  stream_.reset(std::fopen(path.c_str(), "rb"));
  return stream_ != nullptr;
}

std::vector<std::string> TCheatFile::ReadRecord(int index) {
  std::FILE* stream = stream_.get();
  const std::int32_t start = catalogue_.RecordOffset(index);
  const std::int32_t bound = catalogue_.RecordOffset(index + 1);

  std::memset(slots_, 0, sizeof slots_);
  int lineCount = 0;

  if (stream == nullptr) throw TRecordError(index, start, "the data file is not open");
  if (std::fseek(stream, start, SEEK_SET) != 0) throw TRecordError(index, start, "cannot seek");
  // The key position follows the file position and runs on across line ends.
  int k = static_cast<int>(std::ftell(stream) % ScrambleKeySize);
  long p = start;

  while (std::labs(p - bound) >= 2) {
    if (p > bound) throw TRecordError(index, p, "the record runs past its bound " + std::to_string(bound));
    if (lineCount == MaxRecordLines - 1)
      throw TRecordError(index, p, "the record has more than " + std::to_string(MaxRecordLines - 1) + " lines");

    unsigned char line[MaxLineBytes];
    int length = 0;
    int plain = 0;
    do {
      const int stored = std::fgetc(stream);
      if (stored == EOF) {
        const char* what = std::ferror(stream) ? "read error inside the record" : "end of file inside the record";
        throw TRecordError(index, p + length, what);
      }
      if (k == ScrambleKeySize) k = 0;
      plain = DescrambleByte(stored, key_[static_cast<std::size_t>(k)]);
      ++k;
      if (plain != LineFeed && length == MaxLineBytes - 1)
        throw TRecordError(index, p, "a line has more than " + std::to_string(RecordLineSize - 1) + " text bytes");
      line[length++] = static_cast<unsigned char>(plain);
    } while (plain != LineFeed);

    // The line ends with CR LF; a line of LF alone has no CR to drop.
    if (length < 2) throw TRecordError(index, p, "a line has fewer than two bytes");
    const int textLength = length - 2;
    // A plain zero byte ends the line's text.
    const void* zero = std::memchr(line, 0, static_cast<std::size_t>(textLength));
    const std::size_t kept = zero ? static_cast<std::size_t>(static_cast<const unsigned char*>(zero) - line)
                                  : static_cast<std::size_t>(textLength);
    std::memcpy(slots_[lineCount], line, kept);
    ++lineCount;
    p = std::ftell(stream);
  }

  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(lineCount));
  for (int n = 0; n < lineCount; ++n) lines.emplace_back(slots_[n]);
  return lines;
}

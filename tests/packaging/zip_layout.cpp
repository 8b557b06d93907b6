/*
 * Reads a zip from both ends: local entries are walked from the first byte, then the end record is
 * searched for from the back and leads to the central directory. A Cursor takes the fields in file
 * order and remembers a failed read, so each entry needs just one check. The result is a whole
 * layout or an error text, never a partial layout. Local and central entries are not compared
 * here; that is left to the caller. The checksum function stands apart from the walk.
 */
#include "tests/packaging/zip_layout.h"

#include <array>

namespace {

// The signatures are written as little-endian reads give them: the bytes 50 4B 03 04 become
// 04034B50h.
constexpr std::uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr std::uint32_t kCentralHeaderSignature = 0x02014B50;
constexpr std::uint32_t kEndRecordSignature = 0x06054B50;
// The fixed part: a 4-byte signature, five 2-byte fields and two 4-byte ones, 4 + 10 + 8 = 22.
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kLongestComment = 0xFFFF;

// Little-endian fields read one after another; any read past the end marks the cursor failed.
class Cursor {
 public:
  Cursor(std::string_view bytes, std::size_t position) : bytes_(bytes), position_(position) {}

  std::uint16_t u16() { return static_cast<std::uint16_t>(take(2)); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(take(4)); }
  std::string text(std::size_t length) {
    if (!fits(length)) return {};
    std::string result(bytes_.substr(position_, length));
    position_ += length;
    return result;
  }
  void skip(std::size_t length) {
    if (fits(length)) position_ += length;
  }
  bool failed() const { return failed_; }
  std::size_t position() const { return position_; }

 private:
  // Failure is permanent: later reads return zero or empty text and the position stays put. The
  // first comparison keeps the subtraction from wrapping when the position is already past the
  // end.
  bool fits(std::size_t length) {
    if (position_ > bytes_.size() || bytes_.size() - position_ < length) failed_ = true;
    return !failed_;
  }
  std::uint64_t take(std::size_t length) {
    if (!fits(length)) return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < length; ++i) {
      // Without the unsigned cast a byte of 80h or more could be sign-extended and spoil the
      // higher bits.
      value |= std::uint64_t{static_cast<unsigned char>(bytes_[position_ + i])} << (8 * i);
    }
    position_ += length;
    return value;
  }

  std::string_view bytes_;
  std::size_t position_;
  bool failed_ = false;
};

// Gives 0 when fewer than four bytes remain; no signature here is 0, so running off the end counts
// as no match.
std::uint32_t signatureAt(std::string_view bytes, std::size_t position) {
  Cursor cursor(bytes, position);
  const std::uint32_t signature = cursor.u32();
  return cursor.failed() ? 0 : signature;
}

// The end record is the last thing in the file, before a comment of at most 64 KB.
std::optional<std::size_t> findEndRecord(std::string_view bytes) {
  if (bytes.size() < kEndRecordSize) return std::nullopt;
  const std::size_t last = bytes.size() - kEndRecordSize;
  const std::size_t first = last > kLongestComment ? last - kLongestComment : 0;
  // Tries last down to first, both included. Starting at last + 1 and decrementing after the test
  // lets the loop reach position 0 without wrapping; a 22-byte file is tried once, at 0.
  for (std::size_t position = last + 1; position-- > first;) {
    if (signatureAt(bytes, position) == kEndRecordSignature) return position;
  }
  return std::nullopt;
}

}  // namespace

ZipReading readZipLayout(std::string_view bytes) {
  ZipLayout layout;
  std::size_t position = 0;
  while (signatureAt(bytes, position) == kLocalHeaderSignature) {
    Cursor cursor(bytes, position + 4);
    LocalEntry entry;
    entry.offset = static_cast<std::uint32_t>(position);
    entry.versionNeeded = cursor.u16();
    entry.flags = cursor.u16();
    entry.method = cursor.u16();
    entry.time = cursor.u16();
    entry.date = cursor.u16();
    entry.crc = cursor.u32();
    entry.compressedSize = cursor.u32();
    entry.size = cursor.u32();
    const std::uint16_t nameLength = cursor.u16();
    entry.extraLength = cursor.u16();
    entry.name = cursor.text(nameLength);
    cursor.skip(entry.extraLength);
    // With a data descriptor the sizes here are zero and the walk stops on the data.
    cursor.skip(entry.compressedSize);
    // One check covers all the reads and skips above, including a compressed size larger than what
    // is left.
    if (cursor.failed())
      return {std::nullopt, "local entry at " + std::to_string(position) + " runs past the end"};
    layout.localEntries.push_back(entry);
    // The next header should follow the data directly: a 12-character name, no extra field and 100
    // bytes of data put it 30 + 12 + 100 = 142 bytes further on.
    position = cursor.position();
  }
  layout.endOfLocalEntries = static_cast<std::uint32_t>(position);

  const std::optional<std::size_t> endOffset = findEndRecord(bytes);
  if (!endOffset) return {std::nullopt, "no end of central directory record"};
  // These reads cannot fail, since the search leaves at least 22 bytes from the record's start.
  Cursor end(bytes, *endOffset + 4);
  layout.end.offset = static_cast<std::uint32_t>(*endOffset);
  layout.end.diskNumber = end.u16();
  layout.end.centralDirectoryDisk = end.u16();
  layout.end.entriesOnDisk = end.u16();
  layout.end.entries = end.u16();
  layout.end.centralDirectorySize = end.u32();
  layout.end.centralDirectoryOffset = end.u32();
  layout.end.commentLength = end.u16();

  // Taken from the end record, not from where the local walk stopped, so a caller can compare the
  // two.
  position = layout.end.centralDirectoryOffset;
  for (std::uint16_t i = 0; i < layout.end.entries; ++i) {
    if (signatureAt(bytes, position) != kCentralHeaderSignature) {
      return {std::nullopt, "no central header at " + std::to_string(position)};
    }
    Cursor cursor(bytes, position + 4);
    CentralEntry entry;
    entry.versionMadeBy = cursor.u16();
    entry.versionNeeded = cursor.u16();
    entry.flags = cursor.u16();
    entry.method = cursor.u16();
    entry.time = cursor.u16();
    entry.date = cursor.u16();
    entry.crc = cursor.u32();
    entry.compressedSize = cursor.u32();
    entry.size = cursor.u32();
    const std::uint16_t nameLength = cursor.u16();
    entry.extraLength = cursor.u16();
    entry.commentLength = cursor.u16();
    entry.diskNumberStart = cursor.u16();
    entry.internalAttributes = cursor.u16();
    entry.externalAttributes = cursor.u32();
    entry.localHeaderOffset = cursor.u32();
    entry.name = cursor.text(nameLength);
    // The extra field and comment follow the name, and both must be passed to reach the next
    // header.
    cursor.skip(entry.extraLength);
    cursor.skip(entry.commentLength);
    if (cursor.failed())
      return {std::nullopt, "central entry at " + std::to_string(position) + " runs past the end"};
    layout.centralEntries.push_back(entry);
    position = cursor.position();
  }
  return {layout, {}};
}

std::uint32_t zipCrc32(std::string_view bytes) {
  // Built once, on the first call. Each entry is the effect of eight bit steps on one byte value:
  // 80h shifts down to 1 in seven steps, and the eighth makes it EDB88320h.
  static const std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
      std::uint32_t value = i;
      for (int bit = 0; bit < 8; ++bit)
        value = (value & 1) != 0 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
      table[i] = value;
    }
    return table;
  }();
  // Starting from all ones makes leading zero bytes count. The final inversion turns the untouched
  // start value into 0 for empty input.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc = kTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  }
  return crc ^ 0xFFFFFFFFu;
}

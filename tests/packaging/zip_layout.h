#pragma once

// A reader of a zip file's layout, field by field as the file holds it: every local header in the
// order they lie, the central directory and its end record. Only what a single-disk zip without
// zip64 has.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LocalEntry {
  std::uint32_t offset = 0;  // of the header, from the start of the file
  std::uint16_t versionNeeded = 0;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint16_t time = 0;  // MS-DOS time and date
  std::uint16_t date = 0;
  std::uint32_t crc = 0;
  std::uint32_t compressedSize = 0;
  std::uint32_t size = 0;
  std::string name;
  std::uint16_t extraLength = 0;
};

struct CentralEntry {
  std::uint16_t versionMadeBy = 0;  // high byte: the system that made it, 0 for MS-DOS
  std::uint16_t versionNeeded = 0;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint16_t time = 0;
  std::uint16_t date = 0;
  std::uint32_t crc = 0;
  std::uint32_t compressedSize = 0;
  std::uint32_t size = 0;
  std::uint16_t extraLength = 0;
  std::uint16_t commentLength = 0;
  std::uint16_t diskNumberStart = 0;
  std::uint16_t internalAttributes = 0;
  std::uint32_t externalAttributes = 0;  // low byte: MS-DOS attributes (10h: directory)
  std::uint32_t localHeaderOffset = 0;
  std::string name;
};

struct EndRecord {
  std::uint32_t offset = 0;
  std::uint16_t diskNumber = 0;
  std::uint16_t centralDirectoryDisk = 0;
  std::uint16_t entriesOnDisk = 0;
  std::uint16_t entries = 0;
  std::uint32_t centralDirectorySize = 0;
  std::uint32_t centralDirectoryOffset = 0;
  std::uint16_t commentLength = 0;
};

struct ZipLayout {
  std::vector<LocalEntry> localEntries;
  // Where the walk of local headers and their data stopped: the central directory should begin
  // there, so that no data descriptor or other record lies between the entries.
  std::uint32_t endOfLocalEntries = 0;
  std::vector<CentralEntry> centralEntries;
  EndRecord end;
};

// The layout of a zip file's bytes, or what stops it being read.
struct ZipReading {
  std::optional<ZipLayout> layout;
  std::string error;
};
ZipReading readZipLayout(std::string_view bytes);

// The CRC-32 that zip files carry (the polynomial EDB88320h, reflected).
std::uint32_t zipCrc32(std::string_view bytes);

// The general-purpose flag that puts sizes and CRC in a data descriptor after the data.
inline constexpr std::uint16_t kDataDescriptorFlag = 1u << 3;
inline constexpr std::uint8_t kDosDirectoryAttribute = 0x10;

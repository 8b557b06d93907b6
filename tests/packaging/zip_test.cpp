// The zips, field by field. QUIP.ZIP is one that the unzip tools of DOS read without doubt: every
// entry has its sizes and CRC in its local header (no data descriptor), MS-DOS as the system that
// made it and DOS attributes alone, a directory entry (if any) marked as one, and the release's
// date. The Windows zip holds nothing of the moment it was built.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/packaging/zip_layout.h"
#include "tests/support/command_output.h"
#include "tests/support/file_bytes.h"
#include "tests/support/required_tool.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kEntries = {"APPINFO/QUIP.LSM", "BIN/QUIP.COM",
                                           "DOC/QUIP/README.TXT", "DOC/QUIP/LICENSE.TXT"};

// Empty when the file cannot be read, which the layout checks then report.
std::string fileBytes(const fs::path& path) {
  return readFileBytes(path).value_or(std::string());
}

// The release date (YYYY-MM-DD) as an MS-DOS date field.
std::uint16_t dosDate(const std::string& date) {
  const int year = std::stoi(date.substr(0, 4));
  const int month = std::stoi(date.substr(5, 2));
  const int day = std::stoi(date.substr(8, 2));
  return static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day);
}

// Everything in a zip's layout that a DOS unzip tool could stumble on; empty when there is none.
std::vector<std::string> dosLayoutFaults(const ZipLayout& zip, std::size_t fileSize) {
  std::vector<std::string> faults;
  const auto fault = [&](const std::string& name, const std::string& what) {
    faults.push_back(name + ": " + what);
  };
  if (zip.centralEntries.size() != zip.localEntries.size()) {
    fault("zip", std::to_string(zip.localEntries.size()) + " local headers, " +
                     std::to_string(zip.centralEntries.size()) + " central ones");
  }
  if (zip.endOfLocalEntries != zip.end.centralDirectoryOffset) {
    fault("zip", "the local entries end at " + std::to_string(zip.endOfLocalEntries) +
                     ", the central directory begins at " +
                     std::to_string(zip.end.centralDirectoryOffset));
  }
  for (std::size_t i = 0; i < zip.localEntries.size(); ++i) {
    const LocalEntry& local = zip.localEntries[i];
    if ((local.flags & kDataDescriptorFlag) != 0)
      fault(local.name, "sizes and CRC in a data descriptor");
    if ((local.flags & 1) != 0) fault(local.name, "encrypted");
    if (local.method != 0 && local.method != 8)
      fault(local.name, "method " + std::to_string(local.method));
    if (local.versionNeeded > 20)
      fault(local.name, "needs version " + std::to_string(local.versionNeeded));
    if (local.extraLength != 0) fault(local.name, "an extra field in the local header");
    if (i >= zip.centralEntries.size()) continue;
    const CentralEntry& central = zip.centralEntries[i];
    if (central.name != local.name) fault(local.name, "central entry " + central.name);
    if (central.versionMadeBy >> 8 != 0) {
      fault(local.name,
            "made by system " + std::to_string(central.versionMadeBy >> 8) + ", not MS-DOS");
    }
    if (central.versionNeeded != local.versionNeeded || central.flags != local.flags ||
        central.method != local.method || central.time != local.time ||
        central.date != local.date || central.crc != local.crc ||
        central.compressedSize != local.compressedSize || central.size != local.size) {
      fault(local.name, "the central header does not repeat the local one");
    }
    if (central.localHeaderOffset != local.offset || central.diskNumberStart != 0) {
      fault(local.name, "the central header points elsewhere");
    }
    if (central.externalAttributes >> 16 != 0) fault(local.name, "attributes of another system");
    const bool directory = !local.name.empty() && local.name.back() == '/';
    const bool marked = (central.externalAttributes & kDosDirectoryAttribute) != 0;
    if (directory && (!marked || local.size != 0))
      fault(local.name, "a directory not marked as one");
    if (!directory && marked) fault(local.name, "a file marked as a directory");
  }
  const EndRecord& end = zip.end;
  if (end.diskNumber != 0 || end.centralDirectoryDisk != 0 ||
      end.entriesOnDisk != zip.centralEntries.size() || end.entries != zip.centralEntries.size()) {
    fault("zip", "the end record's disks or counts");
  }
  if (end.centralDirectoryOffset + end.centralDirectorySize != end.offset) {
    fault("zip", "the central directory's size");
  }
  if (end.commentLength != 0 || end.offset + 22 != fileSize)
    fault("zip", "bytes after the end record");
  return faults;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(ZipCrc32, IsTheCheckValueOfTheStandardTestString) {
  EXPECT_EQ(zipCrc32(""), 0u);
  EXPECT_EQ(zipCrc32("123456789"), 0xCBF43926u);
}

class FreedosZip : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_TOOL(std::string(QUIP_ZIP_PATH), "QUIP.ZIP (g++-multilib and zip)");
    bytes_ = fileBytes(QUIP_ZIP_PATH);
    ZipReading reading = readZipLayout(bytes_);
    ASSERT_TRUE(reading.layout.has_value()) << reading.error;
    zip_ = *reading.layout;
  }
  std::string bytes_;
  ZipLayout zip_;
};

TEST_F(FreedosZip, HasNothingADosUnzipToolCouldStumbleOn) {
  EXPECT_EQ(dosLayoutFaults(zip_, bytes_.size()), std::vector<std::string>{})
      << joined(dosLayoutFaults(zip_, bytes_.size()));
}

TEST_F(FreedosZip, HoldsThePackageFilesWithTheirSizesAndCrcAndTheReleaseDate) {
  std::vector<std::string> names;
  for (const LocalEntry& entry : zip_.localEntries) names.push_back(entry.name);
  ASSERT_EQ(names, kEntries);
  for (const LocalEntry& entry : zip_.localEntries) {
    SCOPED_TRACE(entry.name);
    const std::string content = fileBytes(fs::path(QUIP_FREEDOS_STAGE_DIR) / entry.name);
    ASSERT_FALSE(content.empty());
    EXPECT_EQ(entry.size, content.size());
    EXPECT_EQ(entry.crc, zipCrc32(content));
    EXPECT_EQ(entry.date, dosDate(QUIP_RELEASE_DATE));
    EXPECT_EQ(entry.time, 0) << "midnight";
  }
}

// Each entry is dated the release at midnight and carries no extra field, where an archiver keeps
// the times the build wrote the files: the same sources give the same bytes.
TEST(WindowsZip, HoldsOnlyTheReleaseDateOfEachEntry) {
  REQUIRE_TOOL(std::string(QUIP_WINDOWS_ZIP_PATH), "the Windows zip (g++-mingw-w64-x86-64, zip)");
  const std::string bytes = fileBytes(QUIP_WINDOWS_ZIP_PATH);
  const ZipReading reading = readZipLayout(bytes);
  ASSERT_TRUE(reading.layout.has_value()) << reading.error;
  const ZipLayout& zip = *reading.layout;
  ASSERT_EQ(zip.localEntries.size(), 3u);
  ASSERT_EQ(zip.centralEntries.size(), zip.localEntries.size());
  for (std::size_t i = 0; i < zip.localEntries.size(); ++i) {
    const LocalEntry& local = zip.localEntries[i];
    SCOPED_TRACE(local.name);
    EXPECT_EQ(local.date, dosDate(QUIP_RELEASE_DATE));
    EXPECT_EQ(local.time, 0) << "midnight";
    EXPECT_EQ(local.extraLength, 0);
    EXPECT_EQ(zip.centralEntries[i].extraLength, 0);
  }
}

// A zip written as a stream, the way a general archiver writes one, has each fault the checks
// look for: data descriptors, a Unix maker, Unix modes, and directory entries of attribute 00.
TEST(DosZipLayout, FindsTheFaultsOfAStreamedUnixZip) {
  const fs::path folder = fs::path(testing::TempDir()) / "streamed_zip";
  fs::remove_all(folder);
  fs::create_directories(folder / "BIN");
  std::ofstream(folder / "BIN" / "A.TXT") << "text\r\n";
  const fs::path zipPath = folder / "STREAMED.ZIP";
  commandOutput("cd '" + folder.string() + "' && cmake -E tar cf '" + zipPath.string() +
                "' --format=zip BIN");
  const std::string bytes = fileBytes(zipPath);
  const ZipReading reading = readZipLayout(bytes);
  ASSERT_TRUE(reading.layout.has_value()) << reading.error;
  const std::string faults = joined(dosLayoutFaults(*reading.layout, bytes.size()));
  EXPECT_NE(faults.find("BIN/A.TXT: sizes and CRC in a data descriptor"), std::string::npos)
      << faults;
  EXPECT_NE(faults.find("made by system 3, not MS-DOS"), std::string::npos) << faults;
  EXPECT_NE(faults.find("BIN/: a directory not marked as one"), std::string::npos) << faults;
  EXPECT_NE(faults.find("the local entries end at"), std::string::npos) << faults;
  fs::remove_all(folder);
}

}  // namespace

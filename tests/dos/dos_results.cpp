#include "tests/dos/dos_results.h"

#include <fstream>
#include <iterator>

namespace {

constexpr std::size_t kHeaderSize = 40;

std::uint32_t farPointerAt(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
  }
  // Stored offset first: turn it into segment << 16 | offset.
  return (value >> 16) | (value << 16);
}

}  // namespace

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::optional<Probe> readProbe(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = readFileBytes(path);
  if (!bytes || bytes->size() < kHeaderSize) return std::nullopt;
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>((*bytes)[at]); };
  Probe probe;
  probe.mode = byte(0);
  probe.columns = byte(1);
  probe.rows = byte(2);
  probe.cursorRow = byte(4);
  probe.cursorColumn = byte(5);
  probe.cursorStart = byte(6);
  probe.cursorEnd = byte(7);
  probe.breakChecking = byte(8);
  probe.divideErrorVector = farPointerAt(*bytes, 12);
  probe.overflowVector = farPointerAt(*bytes, 16);
  probe.ctrlCVector = farPointerAt(*bytes, 20);
  probe.hookCalled = byte(24) == 0xA5;
  probe.breakCheckingDuringRun = byte(25);
  probe.ctrlCVectorDuringRun = farPointerAt(*bytes, 26);
  probe.divideErrorVectorDuringRun = farPointerAt(*bytes, 30);
  probe.overflowVectorDuringRun = farPointerAt(*bytes, 34);
  probe.firstByteOfCtrlCHandler = byte(38);
  const std::size_t cellCount = std::size_t{probe.columns} * probe.rows;
  if (bytes->size() != kHeaderSize + 2 * cellCount) return std::nullopt;
  for (std::size_t i = 0; i < cellCount; ++i) {
    probe.cells.push_back(
        static_cast<std::uint16_t>(byte(kHeaderSize + 2 * i) | byte(kHeaderSize + 2 * i + 1) << 8));
  }
  return probe;
}

std::filesystem::path sessionResults() {
  return QUIP_DOS_RESULTS_DIR;
}

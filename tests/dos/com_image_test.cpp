// Checks of the QUIP.COM image itself, by disassembling it.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/command_output.h"
#include "tests/support/required_tool.h"

namespace {

// The checks look at bytes and mnemonic; text keeps the whole listing line for the failure
// message.
struct Instruction {
  std::string bytes;
  std::string mnemonic;
  std::string text;
};

// The instructions of an objdump listing: "addr:\tbytes\tmnemonic operands".
std::vector<Instruction> instructionsOf(const std::string& listing) {
  // Both tabs must be there, so headings, symbol labels and continuation lines that hold only
  // bytes are left out.
  static const std::regex kLine(R"(^\s*[0-9a-f]+:\t([0-9a-f ]+)\t(\S+).*$)");
  std::vector<Instruction> instructions;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_match(line, match, kLine)) {
      instructions.push_back({match[1], match[2], line});
    }
  }
  return instructions;
}

// The size of a section of the linked program, from its section table.
unsigned long sectionSize(const std::string& section) {
  const std::string table =
      commandOutput(std::string(QUIP_OBJDUMP_PATH) + " -h " QUIP_DOS_ELF_PATH);
  // The dot is escaped to match only itself, and the white space required after the name keeps
  // .data from matching a longer name such as .data.rel.
  const std::regex kRow("\\s+\\d+\\s+" + std::regex_replace(section, std::regex("\\."), "\\.") +
                        "\\s+([0-9a-f]+)");
  std::smatch match;
  // A section that is not listed counts as 0, the same as an empty one, so callers that need the
  // section must check for 0 themselves.
  if (!std::regex_search(table, match, kRow)) return 0;
  return std::stoul(match[1], nullptr, 16);
}

class ComImage : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_TOOL(std::string(QUIP_OBJDUMP_PATH), "objdump");
    REQUIRE_TOOL(std::string(QUIP_COM_PATH), "QUIP.COM");
  }
};

TEST_F(ComImage, ExecutesNoX87Instruction) {
  const unsigned long codeSize = sectionSize(".text");
  ASSERT_GT(codeSize, 0u);
  // A raw binary is listed from address 0, so the code size serves as the stop address. Data bytes
  // beyond the code could decode as x87 instructions by chance.
  const std::string listing = commandOutput(
      std::string(QUIP_OBJDUMP_PATH) + " -D -b binary -m i386 -M data16,addr16 --stop-address=" +
      std::to_string(codeSize) + " " QUIP_COM_PATH);
  const std::vector<Instruction> instructions = instructionsOf(listing);
  // With an empty or very short listing the loop below would pass with little or nothing checked.
  ASSERT_GT(instructions.size(), 500u) << "the disassembly is not the program's code";
  static const std::regex kX87(R"(^(f[a-z0-9]+|wait)$)");
  for (const Instruction& instruction : instructions) {
    EXPECT_FALSE(std::regex_match(instruction.mnemonic, kX87)) << instruction.text;
  }
}

// The address of a symbol of the linked program, as objdump takes it; empty if not found.
std::string symbolAddress(const std::string& name) {
  const std::string table =
      commandOutput(std::string(QUIP_OBJDUMP_PATH) + " -t " QUIP_DOS_ELF_PATH);
  std::smatch match;
  // The dot does not match a line break, so address and name come from the same line, and the name
  // must end that line.
  if (!std::regex_search(table, match, std::regex("([0-9a-f]+) .*\\s" + name + "\n"))) return {};
  return "0x" + match[1].str();
}

TEST_F(ComImage, StartUpUpToTheProcessorCheckIs8086Code) {
  const std::string start = symbolAddress("_start");
  const std::string checked = symbolAddress("startUp386");
  ASSERT_FALSE(start.empty() || checked.empty());
  const std::vector<Instruction> instructions = instructionsOf(
      commandOutput(std::string(QUIP_OBJDUMP_PATH) + " -d -m i8086 --start-address=" + start +
                    " --stop-address=" + checked + " " QUIP_DOS_ELF_PATH));
  ASSERT_GT(instructions.size(), 20u);
  // Start-up code that uses an instruction not named here fails, even one the 8086 has, until its
  // mnemonic is added.
  static const std::set<std::string> k8086{"pushf", "popf", "push", "pop", "mov", "and",
                                           "or",    "cmp",  "test", "je",  "jne", "jb",
                                           "jae",   "jmp",  "int",  "sub", "xor"};
  for (const Instruction& instruction : instructions) {
    EXPECT_TRUE(k8086.contains(instruction.mnemonic)) << instruction.text;
    // No operand- or address-size prefix, no two-byte opcode: all of those need a 386.
    EXPECT_FALSE(instruction.bytes.starts_with("66") || instruction.bytes.starts_with("67") ||
                 instruction.bytes.starts_with("0f"))
        << instruction.text;
  }
}

TEST_F(ComImage, FitsOneSegmentAfterTheProgramSegmentPrefix) {
  const unsigned long image = sectionSize(".text") + sectionSize(".rodata") +
                              sectionSize(".init_array") + sectionSize(".data") +
                              sectionSize(".bss");
  // A COM program shares one 64 KB segment with the 256-byte prefix, which leaves 65,280 bytes.
  // The .bss section takes no room in the file but counts here, since it needs memory at run time.
  EXPECT_LT(image, 0x10000u - 0x100u);
  EXPECT_EQ(sectionSize(".relocations_left"), 0u);
}

}  // namespace

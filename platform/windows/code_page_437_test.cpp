#include "platform/windows/code_page_437.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <string>
#include <utility>

#include "tests/support/command_output.h"
#include "tests/support/required_tool.h"

namespace {

// The printable bytes 0x20 to 0xFF but 0x7F, one each, as iconv reads code page 437.
std::u16string iconvGlyphs() {
  std::string bytes;
  for (int code = 0x20; code <= 0xFF; ++code) {
    if (code != 0x7F) bytes += static_cast<char>(code);
  }
  char path[] = "/tmp/quip-cp437-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return {};
  std::FILE* file = fdopen(fd, "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  const std::string utf16 =
      commandOutput("iconv -f CP437 -t UTF-16LE " + std::string(path) + " 2>/dev/null");
  std::remove(path);
  std::u16string glyphs;
  for (std::size_t i = 0; i + 1 < utf16.size(); i += 2) {
    glyphs += static_cast<char16_t>(static_cast<unsigned char>(utf16[i]) |
                                    static_cast<unsigned char>(utf16[i + 1]) << 8);
  }
  return glyphs;
}

TEST(CodePage437Glyphs, PrintableBytesAreTheCharactersIconvReads) {
  REQUIRE_TOOL(commandOutput("command -v iconv | tr -d '\\n'"), "iconv (package libc-bin)");
  const std::u16string expected = iconvGlyphs();
  ASSERT_EQ(expected.size(), 0xFFu - 0x20u);
  std::size_t at = 0;
  for (int code = 0x20; code <= 0xFF; ++code) {
    if (code == 0x7F) continue;
    EXPECT_EQ(static_cast<unsigned>(codePage437Glyph(static_cast<char>(code))),
              static_cast<unsigned>(expected[at++]))
        << "byte 0x" << std::hex << code;
  }
}

// The control codes show as the pictures a PC draws for them; 0 is a blank cell.
TEST(CodePage437Glyphs, ControlCodesAreThePicturesOfThePcFont) {
  for (const auto& [code, glyph] :
       {std::pair{0x00, u' '}, std::pair{0x01, u'\u263A'}, std::pair{0x07, u'\u2022'},
        std::pair{0x0A, u'\u25D9'}, std::pair{0x0D, u'\u266A'}, std::pair{0x1B, u'\u2190'},
        std::pair{0x1F, u'\u25BC'}, std::pair{0x7F, u'\u2302'}}) {
    EXPECT_EQ(static_cast<unsigned>(codePage437Glyph(static_cast<char>(code))),
              static_cast<unsigned>(glyph))
        << "byte 0x" << std::hex << code;
  }
}

}  // namespace

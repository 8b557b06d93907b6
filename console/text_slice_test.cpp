/*
 * Checks slicing at and past the ends of a text, and copying into a buffer whose untouched bytes
 * can be told apart.
 */
#include "console/text_slice.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace {

TEST(TextSlice, ClampsItsBoundsToTheText) {
  struct Case {
    std::size_t start;
    std::size_t count;
    std::string_view expected;
  };
  const std::string_view text = "abcdef";
  // Start 6 lies just at the end of the text and 7 past it; both give an empty slice.
  for (const Case c : {Case{0, 3, "abc"}, Case{2, 2, "cd"}, Case{4, 10, "ef"},
                       Case{0, std::string_view::npos, "abcdef"}, Case{6, 1, ""}, Case{7, 1, ""},
                       Case{0, 0, ""}}) {
    const std::string_view slice = textSlice(text, c.start, c.count);
    EXPECT_EQ(slice, c.expected) << c.start << ", " << c.count;
    // A view into the text itself, not a copy.
    if (!slice.empty()) {
      EXPECT_EQ(slice.data(), text.data() + c.start);
    }
  }
  EXPECT_EQ(textSlice(text, 3), "def");
  EXPECT_EQ(textSlice(std::string_view(), 0, 5), "");
}

TEST(TextSlice, CopyTextCopiesEveryCharacterAndNoMore) {
  std::array<char, 8> destination;
  destination.fill('.');
  // Length 4 carries the null character along; the bytes land at indexes 2 to 5, and a changed dot
  // on either side would show an overrun.
  copyText(std::string_view("ab\0c", 4), destination.data() + 2);
  EXPECT_EQ(std::string(destination.data(), destination.size()), std::string("..ab\0c..", 8));
}

}  // namespace

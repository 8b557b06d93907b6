#include "platform/posix/character_set.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CodesetCase {
  const char* codeset;
  CharacterSet expected;
};

TEST(CharacterSet, IsNamedByTheLocaleCodeset) {
  const CodesetCase cases[] = {
      {"UTF-8", CharacterSet::kUtf8},           {"utf8", CharacterSet::kUtf8},
      {"IBM437", CharacterSet::kCodePage437},   {"CP437", CharacterSet::kCodePage437},
      {"ANSI_X3.4-1968", CharacterSet::kOther}, {"ISO-8859-1", CharacterSet::kOther},
      {"UTF-16", CharacterSet::kOther},         {"", CharacterSet::kOther},
  };
  for (const CodesetCase& codesetCase : cases) {
    EXPECT_EQ(characterSetNamed(codesetCase.codeset), codesetCase.expected) << codesetCase.codeset;
  }
}

struct CharacterCase {
  CharacterSet set;
  char character;
  std::string expected;
};

TEST(CharacterSet, ShowsEachCharacterAsTheTerminalCan) {
  const CharacterCase cases[] = {
      {CharacterSet::kUtf8, '\xCD', "\xE2\x95\x90"},
      {CharacterSet::kCodePage437, '\xCD', "\xCD"},
      {CharacterSet::kOther, '\xCD', "="},
      {CharacterSet::kUtf8, 'Q', "Q"},
      {CharacterSet::kOther, ' ', " "},
      {CharacterSet::kOther, '~', "~"},
      {CharacterSet::kCodePage437, '\xB0', "\xB0"},
      {CharacterSet::kUtf8, '\xB0', "?"},
      {CharacterSet::kUtf8, '\x1B', "?"},
      {CharacterSet::kCodePage437, '\n', "?"},
      {CharacterSet::kOther, '\x7F', "?"},
  };
  for (const CharacterCase& characterCase : cases) {
    EXPECT_EQ(terminalCharacter(characterCase.set, characterCase.character), characterCase.expected)
        << static_cast<int>(static_cast<unsigned char>(characterCase.character));
  }
}

}  // namespace

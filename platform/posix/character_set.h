#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// How the terminal's locale can show the program's code page 437 characters.
enum class CharacterSet { kUtf8, kCodePage437, kOther };

// The character set of a locale's codeset name, as nl_langinfo(CODESET) gives it.
CharacterSet characterSetNamed(std::string_view codeset);

// Takes the character type from the environment (LC_ALL, LC_CTYPE, LANG) and names its set.
CharacterSet localeCharacterSet();

// The bytes that show one code page 437 character: the double line 205 as U+2550, as 0xCD, or
// as "=", printable ASCII as itself. Anything else would upset the terminal or its cursor, so
// it shows as "?".
std::string_view terminalCharacter(CharacterSet set, char character);

// Text in the locale's own encoding, as an environment value is, read a byte at a time. In a
// UTF-8 locale each well-formed character that takes one cell shows as itself, and any other
// character as one "?"; so does each piece of an ill-formed sequence: a byte that begins no
// character, or the start of one cut short. In any other locale each byte shows as
// terminalCharacter shows it. The C library's character widths need the locale set, as
// localeCharacterSet sets it.
class LocaleTextMapping {
 public:
  // What shows once this byte has come: nothing while a character is still incomplete.
  std::string_view take(CharacterSet set, char byte);

  // What shows of a character the text ends in the middle of.
  std::string_view finish();

 private:
  void begin(char byte);
  void show(std::string_view bytes);
  void showCharacter();

  std::array<char, 4> pending_{};
  std::size_t pendingSize_ = 0;
  std::size_t length_ = 0;  // of the pending character, from its first byte
  char32_t codePoint_ = 0;
  // The range the next byte of the pending character must lie in.
  unsigned char lowest_ = 0;
  unsigned char highest_ = 0;
  std::array<char, 5> shown_{};
  std::size_t shownSize_ = 0;
};

#pragma once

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

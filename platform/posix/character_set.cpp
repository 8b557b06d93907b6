#include "platform/posix/character_set.h"

#include <langinfo.h>
#include <locale.h>

#include <array>

namespace {

constexpr unsigned char kDoubleLine = 205;

constexpr std::array<char, 256> everyByte() {
  std::array<char, 256> bytes{};
  for (unsigned i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
  return bytes;
}

constexpr std::array<char, 256> kEveryByte = everyByte();

bool sameLetters(std::string_view name, std::string_view expected) {
  if (name.size() != expected.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char letter = name[i];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter != expected[i]) return false;
  }
  return true;
}

}  // namespace

CharacterSet characterSetNamed(std::string_view codeset) {
  if (sameLetters(codeset, "UTF-8") || sameLetters(codeset, "UTF8")) return CharacterSet::kUtf8;
  if (sameLetters(codeset, "IBM437") || sameLetters(codeset, "CP437") ||
      sameLetters(codeset, "437")) {
    return CharacterSet::kCodePage437;
  }
  return CharacterSet::kOther;
}

CharacterSet localeCharacterSet() {
  if (setlocale(LC_CTYPE, "") == nullptr) return CharacterSet::kOther;
  const char* codeset = nl_langinfo(CODESET);
  return codeset == nullptr ? CharacterSet::kOther : characterSetNamed(codeset);
}

std::string_view terminalCharacter(CharacterSet set, char character) {
  const auto code = static_cast<unsigned char>(character);
  if (code == kDoubleLine) {
    switch (set) {
      case CharacterSet::kUtf8:
        return "\u2550";
      case CharacterSet::kCodePage437:
        return "\xCD";
      case CharacterSet::kOther:
        return "=";
    }
  }
  const bool printableAscii = code >= 0x20 && code < 0x7F;
  const bool codePageGlyph = set == CharacterSet::kCodePage437 && code >= 0x80;
  if (printableAscii || codePageGlyph) return std::string_view(&kEveryByte[code], 1);
  return "?";
}

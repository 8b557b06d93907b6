#include "tests/dos/tools/open_refusal_hook.h"

#include "platform/dos/bios_calls.h"

extern "C" {
std::uint16_t dosHandler[2];
}

namespace {

constexpr std::uint16_t kTooManyOpenFiles = 4;
constexpr std::uint8_t kCarryFlag = 0x01;
constexpr std::uint8_t kFlagsAboveBp = 6;  // BP, then the caller's IP, CS and FLAGS

// Never called: its one statement places the handler, under the label openRefusalHook, in a
// section of its own (see fixtime_hook.cpp). The failure is the carry flag set in the FLAGS
// that IRET takes back.
[[gnu::used]] void placeOpenRefusalHook() {
  asm(".pushsection .text.openRefusalHook, \"ax\"\n"
      ".code16\n"
      ".globl openRefusalHook\n"
      "openRefusalHook:\n\t"
      "cmpb %[open], %%ah\n\t"
      "je 1f\n\t"
      "ljmp *%%cs:dosHandler\n"
      "1:\n\t"
      "mov %[tooManyOpenFiles], %%ax\n\t"
      "push %%bp\n\t"
      "mov %%sp, %%bp\n\t"
      "orb %[carry], %c[flags](%%bp)\n\t"
      "pop %%bp\n\t"
      "iret\n"
      ".code16gcc\n"
      ".popsection"
      :
      : [open] "i"(dos::kOpenFile), [tooManyOpenFiles] "i"(kTooManyOpenFiles),
        [carry] "i"(kCarryFlag), [flags] "i"(kFlagsAboveBp));
}

}  // namespace

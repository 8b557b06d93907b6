// FIXTIME's INT 21h hook. Function 2Ch answers the fixed time of day; each such call first
// records in the BIOS data area's intra-application bytes, as a HookRecord, what the caller has
// set up by then. When pressCtrlC is set, it then raises INT 23h and INT 1Bh, as Ctrl-C and
// Ctrl-Break pressed in the middle of the run would. Every other function goes on to the
// previous handler.

#include "tests/dos/tools/fixtime_hook.h"

#include <cstddef>

#include "platform/dos/bios_calls.h"
#include "tests/dos/probe_record.h"

extern "C" {
std::uint16_t previousHandler[2];
std::uint16_t fixedHourMinute;
std::uint16_t fixedSecondHundredths;
std::uint8_t pressCtrlC;
}

namespace {

static_assert(sizeof(HookRecord) <= dos::kIntraApplicationAreaSize);

constexpr std::uint16_t recordOffset(std::size_t field) {
  return static_cast<std::uint16_t>(dos::kIntraApplicationAreaOffset + field);
}

// An interrupt handler runs on its caller's stack with its caller's segments, so it is written
// in assembly. This function is never called: its one statement places the handler, under the
// label timeHook, in a section of its own, which lets the handler's numbers be the named ones.
// The handler is 16-bit code (.code16), not the compiler's 32-bit-sized .code16gcc.
[[gnu::used]] void placeTimeHook() {
  asm(".pushsection .text.timeHook, \"ax\"\n"
      ".code16\n"
      ".globl timeHook\n"
      "timeHook:\n\t"
      "cmpb %[getTime], %%ah\n\t"
      "je 1f\n\t"
      "ljmp *%%cs:previousHandler\n"
      "1:\n\t"
      "push %%bx\n\t"
      "push %%ds\n\t"
      "push %%es\n\t"
      "mov %[getBreakChecking], %%ax\n\t"
      "pushf\n\t"
      "lcall *%%cs:previousHandler\n\t"
      "mov %[biosData], %%ax\n\t"
      "mov %%ax, %%es\n\t"
      "movb %[seenMark], %%es:%c[seen]\n\t"
      "movb %%dl, %%es:%c[breakChecking]\n\t"
      "mov %[vectorTable], %%ax\n\t"
      "mov %%ax, %%ds\n\t"
      // Each vector: the offset word, then the segment word.
      "mov %c[ctrlCVector], %%ax\n\t"
      "mov %%ax, %%es:%c[ctrlCCopy]\n\t"
      "mov %c[ctrlCVector]+2, %%ax\n\t"
      "mov %%ax, %%es:%c[ctrlCCopy]+2\n\t"
      "mov %c[divideErrorVector], %%ax\n\t"
      "mov %%ax, %%es:%c[divideErrorCopy]\n\t"
      "mov %c[divideErrorVector]+2, %%ax\n\t"
      "mov %%ax, %%es:%c[divideErrorCopy]+2\n\t"
      "mov %c[overflowVector], %%ax\n\t"
      "mov %%ax, %%es:%c[overflowCopy]\n\t"
      "mov %c[overflowVector]+2, %%ax\n\t"
      "mov %%ax, %%es:%c[overflowCopy]+2\n\t"
      "lds %c[ctrlCVector], %%bx\n\t"
      "mov (%%bx), %%al\n\t"
      "mov %%al, %%es:%c[firstByte]\n\t"
      "cmpb $0, %%cs:pressCtrlC\n\t"
      "je 2f\n\t"
      "int %[ctrlC]\n\t"
      "int %[ctrlBreak]\n"
      "2:\n\t"
      "pop %%es\n\t"
      "pop %%ds\n\t"
      "pop %%bx\n\t"
      "mov %%cs:fixedHourMinute, %%cx\n\t"
      "mov %%cs:fixedSecondHundredths, %%dx\n\t"
      "mov %[timeAnswered], %%ax\n\t"
      "iret\n"
      ".code16gcc\n"
      ".popsection"
      :
      : [getTime] "i"(dos::kGetTimeOfDay),
        [getBreakChecking] "i"(dos::functionAx(dos::kBreakChecking, dos::kGetBreakChecking)),
        [biosData] "i"(dos::kBiosDataSegment), [seenMark] "i"(kHookSeen),
        [seen] "i"(recordOffset(offsetof(HookRecord, seen))),
        [breakChecking] "i"(recordOffset(offsetof(HookRecord, breakChecking))),
        [vectorTable] "i"(dos::kVectorTableSegment),
        [ctrlCVector] "i"(dos::vectorTableOffset(dos::kCtrlCInterrupt)),
        [divideErrorVector] "i"(dos::vectorTableOffset(dos::kDivideErrorInterrupt)),
        [overflowVector] "i"(dos::vectorTableOffset(dos::kOverflowInterrupt)),
        [ctrlCCopy] "i"(recordOffset(offsetof(HookRecord, ctrlCVector))),
        [divideErrorCopy] "i"(recordOffset(offsetof(HookRecord, divideErrorVector))),
        [overflowCopy] "i"(recordOffset(offsetof(HookRecord, overflowVector))),
        [firstByte] "i"(recordOffset(offsetof(HookRecord, firstByteOfCtrlCHandler))),
        [ctrlC] "i"(dos::kCtrlCInterrupt), [ctrlBreak] "i"(dos::kCtrlBreakInterrupt),
        [timeAnswered] "i"(dos::functionAx(dos::kGetTimeOfDay)));
}

}  // namespace

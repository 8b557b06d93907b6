// FIXTIME.COM H M S C [c]: from now on INT 21h function 2Ch reads H:M:S.C (decimal); with "c",
// each such call also raises Ctrl-C and Ctrl-Break. Stays resident; a later FIXTIME answers in
// place of an earlier one.

#include "tests/dos/tools/tool_support.h"

extern "C" void timeHook();
extern "C" std::uint16_t previousHandler[2];  // offset, then segment, as a far jump reads it
extern "C" std::uint16_t fixedHourMinute;
extern "C" std::uint16_t fixedSecondHundredths;
extern "C" std::uint8_t pressCtrlC;
extern "C" char __image_paragraphs[];

extern "C" [[noreturn]] void dosProgramStart() {
  tool::Arguments arguments;
  const std::uint16_t hour = tool::parseNumber(arguments.next(), 10);
  const std::uint16_t minute = tool::parseNumber(arguments.next(), 10);
  const std::uint16_t second = tool::parseNumber(arguments.next(), 10);
  const std::uint16_t hundredths = tool::parseNumber(arguments.next(), 10);
  pressCtrlC = arguments.next() == "c" ? 1 : 0;
  fixedHourMinute = static_cast<std::uint16_t>((hour << 8) | minute);
  fixedSecondHundredths = static_cast<std::uint16_t>((second << 8) | hundredths);

  const dos::FarAddress previous = dos::interruptVector(0x21);
  previousHandler[0] = previous.offset;
  previousHandler[1] = previous.segment;
  dos::setInterruptVector(
      0x21, dos::FarAddress{dos::codeSegment(), static_cast<std::uint16_t>(
                                                    reinterpret_cast<std::uintptr_t>(timeHook))});

  dos::Registers registers;
  registers.ax = 0x3100;
  registers.dx = static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(__image_paragraphs));
  dos::callDos(registers);
  dos::endProcess(1);
}

// FIXTIME.COM H M S C [c]: from now on INT 21h function 2Ch reads H:M:S.C (decimal); with "c",
// each such call also raises Ctrl-C and Ctrl-Break. Stays resident; a later FIXTIME answers in
// place of an earlier one.

#include "tests/dos/tools/fixtime_hook.h"
#include "tests/dos/tools/tool_support.h"

extern "C" [[noreturn]] void dosProgramStart() {
  tool::Arguments arguments;
  const std::uint16_t hour = tool::parseNumber(arguments.next(), 10);
  const std::uint16_t minute = tool::parseNumber(arguments.next(), 10);
  const std::uint16_t second = tool::parseNumber(arguments.next(), 10);
  const std::uint16_t hundredths = tool::parseNumber(arguments.next(), 10);
  pressCtrlC = arguments.next() == "c" ? 1 : 0;
  fixedHourMinute = static_cast<std::uint16_t>((hour << 8) | minute);
  fixedSecondHundredths = static_cast<std::uint16_t>((second << 8) | hundredths);

  const dos::FarAddress previous = dos::interruptVector(dos::kDosInterrupt);
  previousHandler[0] = previous.offset;
  previousHandler[1] = previous.segment;
  const auto hookOffset = static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(timeHook));
  dos::setInterruptVector(dos::kDosInterrupt, dos::FarAddress{dos::codeSegment(), hookOffset});

  // Everything up to the stack's top stays, the hook and what it reads among it.
  dos::Registers registers;
  registers.ax = dos::functionAx(dos::kKeepResident);
  registers.dx = dos::nearOffset(__image_paragraphs);
  dos::callDos(registers);
  dos::endProcess(1);
}

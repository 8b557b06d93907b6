#include "platform/dos/dos_clock.h"

#include "platform/dos/bios_calls.h"

TimeOfDay DosClock::readTimeOfDay() {
  dos::Registers registers;
  registers.ax = dos::functionAx(dos::kGetTimeOfDay);
  dos::callDos(registers);
  return TimeOfDay{
      static_cast<std::uint8_t>(registers.cx >> 8), static_cast<std::uint8_t>(registers.cx & 0xFF),
      static_cast<std::uint8_t>(registers.dx >> 8), static_cast<std::uint8_t>(registers.dx & 0xFF)};
}

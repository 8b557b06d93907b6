#pragma once

#include <cstdint>
#include <string_view>

struct SystemVersion {
  std::uint8_t major;
  std::uint8_t minor;
};

// The operating system services the run uses, one small call each.
class System {
 public:
  virtual SystemVersion systemVersion() = 0;

  // The environment entry at index, as "NAME=value"; an empty view past the last entry. The view
  // stays valid until the next call.
  virtual std::string_view environmentEntry(int index) = 0;

  // One character through the system's own character output (the start-up failure message).
  virtual void writeMessageCharacter(char character) = 0;

  // One byte to standard output as one system write. The result is not examined.
  virtual void writeOutputByte(char byte) = 0;

  // Saves, then takes over, the interrupt (signal) handlers: Ctrl-C does nothing from here on.
  virtual void takeOverInterrupts() = 0;
  virtual void restoreInterrupts() = 0;

  // Whether standard output is the console device.
  virtual bool standardOutputIsConsole() = 0;

  // Saves, then switches off, the system's Ctrl-Break checking.
  virtual void switchOffBreakChecking() = 0;
  virtual void restoreBreakChecking() = 0;

 protected:
  ~System() = default;
};

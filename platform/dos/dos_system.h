#pragma once

#include <array>
#include <cstdint>

#include "app/system.h"
#include "platform/dos/bios_calls.h"

// The run's system services on MS-DOS, through INT 21h.
class DosSystem final : public System {
 public:
  SystemVersion systemVersion() override;
  std::string_view environmentEntry(int index) override;
  void writeMessageCharacter(char character) override;
  void writeOutputByte(char byte) override;
  void takeOverInterrupts() override;
  void restoreInterrupts() override;
  bool standardOutputIsConsole() override;
  void switchOffBreakChecking() override;
  void restoreBreakChecking() override;

 private:
  // A command line holds at most 127 characters, so no entry set by the shell is longer.
  std::array<char, 256> entry_{};
};

// Puts back what the run changed and ends it with the failure status: for a divide error, which
// cannot be returned from.
extern "C" [[noreturn]] void dosAbandonRun();

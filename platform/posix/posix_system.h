#pragma once

#include <signal.h>

#include "app/system.h"

// The run's system services on Linux. Ctrl-C is SIGINT, Ctrl-Break is Ctrl-\ (SIGQUIT), and a
// reader that goes away (SIGPIPE) must not end the run either.
class PosixSystem final : public System {
 public:
  std::string_view environmentEntry(int index) override;
  void writeOutputByte(char byte) override;
  void takeOverInterrupts() override;
  void restoreInterrupts() override;
  bool standardOutputIsConsole() override;

 private:
  struct sigaction savedInterrupt {};
  struct sigaction savedBrokenPipe {};
  struct sigaction savedQuit {};
};

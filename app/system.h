#pragma once

#include <string_view>

// The operating system services the run uses, one small call each: only what every system the
// program runs on has.
class System {
 public:
  // The environment entry at index, as "NAME=value"; an empty view past the last entry. The view
  // stays valid until the next call.
  virtual std::string_view environmentEntry(int index) = 0;

  // One byte to standard output as one system write. The result is not examined.
  virtual void writeOutputByte(char byte) = 0;

  // From takeOverInterrupts to restoreInterrupts, Ctrl-C and Ctrl-Break do nothing.
  virtual void takeOverInterrupts() = 0;
  virtual void restoreInterrupts() = 0;

  // Whether standard output is the console device.
  virtual bool standardOutputIsConsole() = 0;

 protected:
  ~System() = default;
};

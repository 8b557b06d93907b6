#pragma once

// Small helpers shared by the DOS test tools: the command tail, numbers, files.

#include <cstdint>
#include <string_view>

#include "platform/dos/bios_calls.h"
#include "platform/dos/text_screen.h"

// From the link: the paragraphs from the program segment prefix to the stack's top, all that
// the program needs of the memory it is given.
extern "C" char __image_paragraphs[];

namespace tool {

// The words of the command tail (PSP:80h), one after another.
class Arguments {
 public:
  Arguments();
  // The next word, or an empty view at the end.
  std::string_view next();

 private:
  char tail_[128] = {};
  std::uint16_t length_ = 0;
  std::uint16_t position_ = 0;
};

// A number in the given base; 0 for anything else.
std::uint16_t parseNumber(std::string_view word, std::uint16_t base);

// Creates (or truncates) a file and writes bytes to it; false on any failure.
class OutputFile {
 public:
  explicit OutputFile(std::string_view name);
  bool isOpen() const { return open_; }
  std::uint16_t handle() const { return handle_; }
  void write(const void* bytes, std::uint16_t count);
  void close();

 private:
  std::uint16_t handle_ = 0;
  bool open_ = false;
};

// A call on the memory block at ES (free, resize); true when it succeeded.
bool callOnBlock(std::uint8_t function, std::uint16_t segment, std::uint16_t paragraphs = 0);

// Runs a program (a .COM file, without arguments) and waits for it; false if it could not be run.
// The caller's memory block must leave room for it.
bool execute(const char* path);

// The exit status of the program execute last ran.
std::uint8_t returnCode();

}  // namespace tool

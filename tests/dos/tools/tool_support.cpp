/*
 * Gives a small DOS program its command words, number parsing, file output, memory block calls and
 * a way to run another program. The DOS calls take a function number in AX, and those that report
 * failure read it from the carry flag. Buffers are passed as near offsets, so they must lie in the
 * program's own segment. A file is opened by its constructor, written, then closed explicitly;
 * returnCode belongs after a successful execute.
 */
#include "tests/dos/tools/tool_support.h"

namespace tool {

namespace {

// In the program segment prefix: the command tail's length, then its characters, and the two
// file control blocks handed on to a program it runs.
constexpr std::uint16_t kCommandTailOffset = 0x80;
constexpr std::uint16_t kFirstFcbOffset = 0x5C;
constexpr std::uint16_t kSecondFcbOffset = 0x6C;

// The block EXEC reads through ES:BX. DOS fixes the order and the width of these seven words, and
// each far pointer has its offset first.
struct ExecParameters {
  std::uint16_t environment;  // 0: a copy of this program's
  std::uint16_t tailOffset;
  std::uint16_t tailSegment;
  std::uint16_t firstFcbOffset;
  std::uint16_t firstFcbSegment;
  std::uint16_t secondFcbOffset;
  std::uint16_t secondFcbSegment;
};

}  // namespace

// In a .COM program the code segment is also the PSP's segment. The words that next returns are
// views into this copy, so they must not outlive the object.
Arguments::Arguments() {
  const std::uint16_t psp = dos::codeSegment();
  length_ = dos::peekByte(psp, kCommandTailOffset);
  // The length byte can say up to 255, but at most 127 characters fit with the final zero kept.
  if (length_ > sizeof tail_ - 1) length_ = sizeof tail_ - 1;
  for (std::uint16_t i = 0; i < length_; ++i) {
    tail_[i] = static_cast<char>(
        dos::peekByte(psp, static_cast<std::uint16_t>(kCommandTailOffset + 1 + i)));
  }
}

std::string_view Arguments::next() {
  while (position_ < length_ && (tail_[position_] == ' ' || tail_[position_] == '\t')) {
    ++position_;
  }
  const std::uint16_t start = position_;
  // A carriage return ends the word and is not stepped over, so once it is reached each later call
  // returns an empty view too. A tail of " m 03" gives "m", "03", then empty.
  while (position_ < length_ && tail_[position_] != ' ' && tail_[position_] != '\t' &&
         tail_[position_] != '\r') {
    ++position_;
  }
  return std::string_view(tail_ + start, static_cast<std::size_t>(position_ - start));
}

// Builds the value digit by digit: "2B" in base 16 is 2 * 16 + 11 = 43. An empty word gives 0, as
// an invalid one does, and a value above 65535 wraps to 16 bits.
std::uint16_t parseNumber(std::string_view word, std::uint16_t base) {
  std::uint16_t value = 0;
  for (const char character : word) {
    std::uint16_t digit;
    if (character >= '0' && character <= '9') {
      digit = static_cast<std::uint16_t>(character - '0');
    } else if (character >= 'A' && character <= 'F') {
      digit = static_cast<std::uint16_t>(character - 'A' + 10);
    } else if (character >= 'a' && character <= 'f') {
      digit = static_cast<std::uint16_t>(character - 'a' + 10);
    } else {
      return 0;
    }
    if (digit >= base) return 0;
    value = static_cast<std::uint16_t>(value * base + digit);
  }
  return value;
}

OutputFile::OutputFile(std::string_view name) {
  char path[64] = {};
  // DOS needs a path ended by a zero, which a string_view does not promise; at most 63 characters
  // leave room for it in the zeroed buffer.
  if (name.empty() || name.size() >= sizeof path) return;
  for (std::size_t i = 0; i < name.size(); ++i) path[i] = name[i];
  dos::Registers registers;
  registers.ax = dos::functionAx(dos::kCreateFile);
  registers.cx = 0;
  registers.dx = dos::nearOffset(path);
  dos::callDos(registers);
  // With carry set AX holds an error code, not a handle, so the object stays closed and write and
  // close do nothing.
  if (registers.carry) return;
  handle_ = registers.ax;
  open_ = true;
}

void OutputFile::write(const void* bytes, std::uint16_t count) {
  if (!open_) return;
  dos::Registers registers;
  registers.ax = dos::functionAx(dos::kWriteToHandle);
  registers.bx = handle_;
  registers.cx = count;
  registers.dx = dos::nearOffset(static_cast<const char*>(bytes));
  dos::callDos(registers);
}

void OutputFile::close() {
  if (!open_) return;
  dos::Registers registers;
  registers.ax = dos::functionAx(dos::kCloseFile);
  registers.bx = handle_;
  dos::callDos(registers);
  open_ = false;
}

bool callOnBlock(std::uint8_t function, std::uint16_t segment, std::uint16_t paragraphs) {
  std::uint16_t ax = dos::functionAx(function);
  bool failed;
  // ES is put back because the compiler is not told that it changes. The size DOS returns in BX
  // when a resize fails is dropped.
  asm volatile("pushw %%es\n\tmovw %w[segment], %%es\n\tint %[dos]\n\tsetc %b[failed]\n\tpopw %%es"
               : "+a"(ax), "+b"(paragraphs), [failed] "=qm"(failed)
               : [segment] "r"(segment), [dos] "i"(dos::kDosInterrupt)
               : "cc", "memory");
  return !failed;
}

// Some systems keep no register across EXEC, SS:SP among them: the stack pointer waits in memory
// and the segments, all this program's own, are set again.
bool execute(const char* path) {
  // The same form as a tail in the PSP: a count of 0, then the carriage return.
  static const char kEmptyTail[] = {0, '\r'};
  // Static, so that its address is a link-time constant the assembly can reach through CS, the one
  // segment register still known when EXEC returns.
  static std::uint32_t savedStackPointer;
  const std::uint16_t segment = dos::codeSegment();
  const ExecParameters parameters{
      0, dos::nearOffset(kEmptyTail), segment, kFirstFcbOffset, segment, kSecondFcbOffset, segment};
  std::uint16_t ax = dos::functionAx(dos::kExecute, dos::kLoadAndRun);
  std::uint16_t bx = dos::nearOffset(&parameters);
  std::uint16_t dx = dos::nearOffset(path);
  std::uint8_t failed;
  // EBP is pushed before ESP is saved, so the restored stack has it on top for the final pop. The
  // carry goes to CL before the registers are rebuilt, and CLD restores the direction flag that
  // compiled code relies on.
  asm volatile(
      "pushl %%ebp\n\t"
      "movl %%esp, %%cs:%c[saved]\n\t"
      "int %[dos]\n\t"
      "setc %%cl\n\t"
      "movw %%cs, %%bx\n\t"
      "movw %%bx, %%ss\n\t"  // holds interrupts for the next instruction
      "movl %%cs:%c[saved], %%esp\n\t"
      "movw %%bx, %%ds\n\t"
      "movw %%bx, %%es\n\t"
      "cld\n\t"
      "popl %%ebp"
      : "+a"(ax), "+b"(bx), "+d"(dx), "=c"(failed)
      : [saved] "i"(&savedStackPointer), [dos] "i"(dos::kDosInterrupt)
      : "si", "di", "cc", "memory");
  return failed == 0;
}

// AL is the exit status; AH, which tells how the program ended, is dropped. DOS hands the code out
// once, so keep the result if it is needed again.
std::uint8_t returnCode() {
  dos::Registers registers;
  registers.ax = dos::functionAx(dos::kGetReturnCode);
  dos::callDos(registers);
  return static_cast<std::uint8_t>(registers.ax & 0xFF);
}
}  // namespace tool

// LOWMEM.COM P FILE PROGRAM [c]: runs PROGRAM (a .COM file, without arguments) in a memory block
// of exactly P paragraphs (decimal), with its standard output redirected to FILE, and ends with
// PROGRAM's exit status; with 1 when it cannot set that up. With "c", every file or device that
// PROGRAM opens fails to open, the console among them, and PROGRAM gets no auxiliary or printer
// handle (3 and 4), which DOSBox leads to the screen: only standard error is left on it.
//
// The system gives a .COM program the largest free block, after placing the program's copy of
// the environment in the lowest free block that holds it. So LOWMEM holds all memory but a room
// for the environment and, above it, the block of P paragraphs:
//   [LOWMEM] ... [free: environment] [held] [free: P paragraphs] [held: the rest]
// The rest also takes the word that some systems store at offset FFFEh of a .COM program's
// segment, beyond the end of a block smaller than 64 KB.

#include "tests/dos/tools/open_refusal_hook.h"
#include "tests/dos/tools/tool_support.h"

namespace {

constexpr std::uint16_t kEnvironmentRoom = 64;  // paragraphs, many times the session's
constexpr std::uint16_t kLargestBlock = 0xFFFF;
constexpr std::uint8_t kNotRun = 1;
constexpr std::uint16_t kAuxiliaryHandle = 3;
constexpr std::uint16_t kPrinterHandle = 4;

struct Allocation {
  bool made;
  std::uint16_t segment;
  std::uint16_t largestFree;  // when not made
};

Allocation allocate(std::uint16_t paragraphs) {
  dos::Registers registers;
  registers.ax = dos::functionAx(dos::kAllocateMemory);
  registers.bx = paragraphs;
  dos::callDos(registers);
  return Allocation{!registers.carry, registers.ax, registers.bx};
}

// The blocks LOWMEM holds while the program runs.
struct HeldMemory {
  static constexpr std::uint16_t kMostBlocks = 16;
  std::uint16_t blocks[kMostBlocks];
  std::uint16_t count;
};

bool hold(HeldMemory& held, Allocation allocation) {
  if (!allocation.made || held.count == HeldMemory::kMostBlocks) return false;
  held.blocks[held.count++] = allocation.segment;
  return true;
}

// Every free block, the largest first, so that no small one is left where a later allocation
// would land instead of where it is meant to.
bool holdAll(HeldMemory& held) {
  for (std::uint16_t largest = allocate(kLargestBlock).largestFree; largest != 0;
       largest = allocate(kLargestBlock).largestFree) {
    if (!hold(held, allocate(largest))) return false;
  }
  return held.count != 0;
}

// An allocation is placed at the start of the lowest free block that holds it. With all memory
// held, the largest block becomes the environment's room, and the space after it is allocated
// anew: a separator, the program's block and the rest; then the room and the block are freed.
bool leaveFree(HeldMemory& held, std::uint16_t paragraphs) {
  if (!holdAll(held)) return false;
  const std::uint16_t room = held.blocks[0];
  if (!tool::callOnBlock(dos::kResizeMemory, room, kEnvironmentRoom)) return false;
  if (!hold(held, allocate(1))) return false;
  const Allocation block = allocate(paragraphs);
  if (!block.made || !hold(held, allocate(allocate(kLargestBlock).largestFree))) return false;
  tool::callOnBlock(dos::kFreeMemory, block.segment);
  tool::callOnBlock(dos::kFreeMemory, room);
  held.blocks[0] = held.blocks[--held.count];
  return true;
}

void releaseAll(const HeldMemory& held) {
  for (std::uint16_t i = 0; i < held.count; ++i)
    tool::callOnBlock(dos::kFreeMemory, held.blocks[i]);
}

// Standard output to a file for the program, and back.
struct Redirection {
  bool made;
  std::uint16_t savedOutput;
};

void pointStandardOutputAt(std::uint16_t handle) {
  dos::Registers registers;
  registers.ax = dos::functionAx(dos::kForceDuplicateHandle);
  registers.bx = handle;
  registers.cx = dos::kStandardOutput;
  dos::callDos(registers);
}

Redirection redirectStandardOutput(std::string_view name) {
  tool::OutputFile file(name);
  if (!file.isOpen()) return Redirection{false, 0};
  dos::Registers saved;
  saved.ax = dos::functionAx(dos::kDuplicateHandle);
  saved.bx = dos::kStandardOutput;
  dos::callDos(saved);
  if (saved.carry) return Redirection{false, 0};
  pointStandardOutputAt(file.handle());
  file.close();
  return Redirection{true, saved.ax};
}

void closeHandle(std::uint16_t handle) {
  dos::Registers registers;
  registers.ax = dos::functionAx(dos::kCloseFile);
  registers.bx = handle;
  dos::callDos(registers);
}

void restoreStandardOutput(Redirection redirection) {
  pointStandardOutputAt(redirection.savedOutput);
  closeHandle(redirection.savedOutput);
}

}  // namespace

extern "C" [[noreturn]] void dosProgramStart() {
  tool::Arguments arguments;
  const std::uint16_t paragraphs = tool::parseNumber(arguments.next(), 10);
  const std::string_view file = arguments.next();
  const std::string_view program = arguments.next();
  const bool refuseOpening = arguments.next() == "c";
  char path[64] = {};
  if (paragraphs == 0 || program.empty() || program.size() >= sizeof path) {
    dos::endProcess(kNotRun);
  }
  for (std::size_t i = 0; i < program.size(); ++i) path[i] = program[i];

  HeldMemory held{};
  if (!tool::callOnBlock(dos::kResizeMemory, dos::codeSegment(),
                         dos::nearOffset(__image_paragraphs)) ||
      !leaveFree(held, paragraphs)) {
    dos::endProcess(kNotRun);
  }
  const Redirection redirection = redirectStandardOutput(file);
  if (!redirection.made) dos::endProcess(kNotRun);
  const dos::FarAddress systemHandler = dos::interruptVector(dos::kDosInterrupt);
  if (refuseOpening) {
    closeHandle(kAuxiliaryHandle);
    closeHandle(kPrinterHandle);
    dosHandler[0] = systemHandler.offset;
    dosHandler[1] = systemHandler.segment;
    const auto hook = static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(openRefusalHook));
    dos::setInterruptVector(dos::kDosInterrupt, dos::FarAddress{dos::codeSegment(), hook});
  }
  const bool ran = tool::execute(path);
  dos::setInterruptVector(dos::kDosInterrupt, systemHandler);
  restoreStandardOutput(redirection);
  releaseAll(held);
  dos::endProcess(ran ? tool::returnCode() : kNotRun);
}

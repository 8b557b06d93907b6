#include "platform/dos/dos_system.h"

extern "C" void ctrlCHandler();
extern "C" void overflowHandler();
extern "C" void divideErrorHandler();
extern "C" void criticalErrorHandler();

// What criticalErrorHandler answers where the system lets a call fail.
extern "C" {
std::uint8_t criticalErrorReply;
}

namespace {

constexpr std::uint16_t kEnvironmentSegmentOffset = 0x2C;  // in the program segment prefix
constexpr std::uint16_t kEnvironmentLimit = 0x8000;        // MS-DOS allows no larger block
constexpr std::uint16_t kCharacterDevice = 0x80;
constexpr std::uint16_t kConsoleInputOrOutput = 0x03;

// What start-up saved, kept where the divide-error handler can reach it too.
struct SavedState {
  bool interruptsTaken;
  bool breakCheckingSaved;
  std::uint8_t breakChecking;
  dos::FarAddress divideError;
  dos::FarAddress overflow;
  dos::FarAddress criticalError;
};

SavedState saved;

dos::FarAddress handlerAddress(void (*handler)()) {
  return dos::FarAddress{dos::codeSegment(),
                         static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(handler))};
}

void putBackInterrupts() {
  if (!saved.interruptsTaken) return;
  // The system would put INT 24h back at the end of the process, as it does INT 23h; it is put
  // back here with the others, so that no vector points into the program after its run.
  dos::setInterruptVector(dos::kCriticalErrorInterrupt, saved.criticalError);
  dos::setInterruptVector(dos::kOverflowInterrupt, saved.overflow);
  dos::setInterruptVector(dos::kDivideErrorInterrupt, saved.divideError);
  saved.interruptsTaken = false;
}

void putBackBreakChecking() {
  if (!saved.breakCheckingSaved) return;
  dos::setBreakChecking(saved.breakChecking);
  saved.breakCheckingSaved = false;
}

}  // namespace

SystemVersion dosVersion() {
  dos::Registers registers;
  registers.ax = dos::functionAx(dos::kGetSystemVersion);
  dos::callDos(registers);
  // MS-DOS 1 leaves AL at 0; the minor version is a decimal number (2.10 is 2 and 10).
  return SystemVersion{static_cast<std::uint8_t>(registers.ax & 0xFF),
                       static_cast<std::uint8_t>(registers.ax >> 8)};
}

bool DosSystem::nextEnvironmentEntry() {
  if (!environmentStarted_) {
    environmentStarted_ = true;
    environmentSegment_ = dos::peekWord(dos::codeSegment(), kEnvironmentSegmentOffset);
    environmentOffset_ = 0;
  } else {
    // Past what is left of the entry, and its zero byte.
    while (nextEnvironmentByte() != '\0') {
    }
    ++environmentOffset_;
  }
  // Each entry ends in a zero byte, and an empty one ends the block.
  if (environmentSegment_ != 0 && (environmentOffset_ >= kEnvironmentLimit ||
                                   dos::peekByte(environmentSegment_, environmentOffset_) == 0)) {
    environmentSegment_ = 0;
  }
  return environmentSegment_ != 0;
}

char DosSystem::nextEnvironmentByte() {
  if (environmentSegment_ == 0 || environmentOffset_ >= kEnvironmentLimit) return '\0';
  const char byte = static_cast<char>(dos::peekByte(environmentSegment_, environmentOffset_));
  if (byte != '\0') ++environmentOffset_;
  return byte;
}

void writeMessageCharacter(char character) {
  dos::Registers registers;
  registers.ax = dos::functionAx(dos::kDirectConsoleOutput);
  registers.dx = static_cast<std::uint8_t>(character);
  dos::callDos(registers);
}

void DosSystem::writeOutputByte(char byte) {
  dos::Registers registers;
  registers.ax = dos::functionAx(dos::kWriteToHandle);
  registers.bx = dos::kStandardOutput;
  registers.cx = 1;
  registers.dx = dos::nearOffset(&byte);
  dos::callDos(registers);
}

void DosSystem::takeOverInterrupts() {
  saved.divideError = dos::interruptVector(dos::kDivideErrorInterrupt);
  saved.overflow = dos::interruptVector(dos::kOverflowInterrupt);
  saved.criticalError = dos::interruptVector(dos::kCriticalErrorInterrupt);
  saved.interruptsTaken = true;
  criticalErrorReply = criticalErrorReply_;
  // The system puts INT 23h back from the program segment prefix when the process ends.
  dos::setInterruptVector(dos::kCtrlCInterrupt, handlerAddress(ctrlCHandler));
  dos::setInterruptVector(dos::kDivideErrorInterrupt, handlerAddress(divideErrorHandler));
  dos::setInterruptVector(dos::kOverflowInterrupt, handlerAddress(overflowHandler));
  // A critical error fails the write instead of asking Abort, Retry, Ignore: an abort would end
  // the program with its vectors still taken and BREAK off.
  dos::setInterruptVector(dos::kCriticalErrorInterrupt, handlerAddress(criticalErrorHandler));

  saved.breakChecking = dos::breakChecking();
  saved.breakCheckingSaved = true;
  dos::setBreakChecking(0);
}

void DosSystem::restoreInterrupts() {
  putBackBreakChecking();
  putBackInterrupts();
}

bool DosSystem::standardOutputIsConsole() {
  dos::Registers registers;
  registers.ax = dos::functionAx(dos::kDeviceControl, dos::kGetDeviceInformation);
  registers.bx = dos::kStandardOutput;
  dos::callDos(registers);
  if (registers.carry) return false;
  // For a disk file the low bits are the drive number, so the device bit comes first.
  return (registers.dx & kCharacterDevice) != 0 && (registers.dx & kConsoleInputOrOutput) != 0;
}

extern "C" void dosAbandonRun() {
  putBackBreakChecking();
  putBackInterrupts();
  dos::endProcess(255);
}

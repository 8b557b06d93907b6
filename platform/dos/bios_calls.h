#pragma once

// The MS-DOS and PC BIOS facts the program and the DOS test tools rely on: segments, offsets in
// the BIOS data area, interrupt and function numbers, and the raw calls, one small inline
// function each. Only the platform layer and the DOS test tools include this.
//
// GCC never touches FS in this mode, so far memory is reached through an FS override; ES must
// equal DS again after any call that returns a segment in it.

#include <cstdint>

namespace dos {

// Segments of fixed memory.
inline constexpr std::uint16_t kVectorTableSegment = 0x0000;
inline constexpr std::uint16_t kBiosDataSegment = 0x0040;
inline constexpr std::uint16_t kMonochromeTextSegment = 0xB000;
inline constexpr std::uint16_t kColourTextSegment = 0xB800;

// Offsets in the BIOS data area.
inline constexpr std::uint16_t kVideoModeOffset = 0x49;
inline constexpr std::uint16_t kColumnsOffset = 0x4A;
inline constexpr std::uint16_t kPageStartOffset = 0x4E;
inline constexpr std::uint16_t kActivePageOffset = 0x62;
inline constexpr std::uint16_t kRowsLessOneOffset = 0x84;  // EGA and later; 0 before them
// 16 bytes that no BIOS uses, left for programs to pass data between them.
inline constexpr std::uint16_t kIntraApplicationAreaOffset = 0xF0;
inline constexpr std::uint16_t kIntraApplicationAreaSize = 16;

// Video modes, as INT 10h function 00h sets them and the BIOS data area holds them.
inline constexpr std::uint8_t kColour40x25TextMode = 0x01;
inline constexpr std::uint8_t kColour80x25TextMode = 0x03;
inline constexpr std::uint8_t kMonochromeTextMode = 0x07;
inline constexpr std::uint8_t kMonochromeGraphicsMode = 0x0F;
// Bit 7 of a mode number asks the switch to keep video memory; the mode is the rest.
inline constexpr std::uint8_t kModeNumberMask = 0x7F;

// Interrupts.
inline constexpr std::uint8_t kDivideErrorInterrupt = 0x00;
inline constexpr std::uint8_t kOverflowInterrupt = 0x04;
inline constexpr std::uint8_t kVideoInterrupt = 0x10;
inline constexpr std::uint8_t kEquipmentInterrupt = 0x11;
inline constexpr std::uint8_t kCtrlBreakInterrupt = 0x1B;
inline constexpr std::uint8_t kOldEndInterrupt = 0x20;
inline constexpr std::uint8_t kDosInterrupt = 0x21;
inline constexpr std::uint8_t kCtrlCInterrupt = 0x23;
inline constexpr std::uint8_t kCriticalErrorInterrupt = 0x24;

// Where an interrupt's vector (offset word, then segment word) lies in the vector table.
constexpr std::uint16_t vectorTableOffset(std::uint8_t number) {
  return static_cast<std::uint16_t>(number * 4);
}

// INT 21h functions, in AH.
inline constexpr std::uint8_t kDirectConsoleOutput = 0x06;
inline constexpr std::uint8_t kSetInterruptVector = 0x25;
inline constexpr std::uint8_t kGetTimeOfDay = 0x2C;
inline constexpr std::uint8_t kGetSystemVersion = 0x30;
inline constexpr std::uint8_t kKeepResident = 0x31;
inline constexpr std::uint8_t kBreakChecking = 0x33;  // AL: kGetBreakChecking or kSetBreakChecking
inline constexpr std::uint8_t kGetInterruptVector = 0x35;
inline constexpr std::uint8_t kCreateFile = 0x3C;
inline constexpr std::uint8_t kOpenFile = 0x3D;
inline constexpr std::uint8_t kCloseFile = 0x3E;
inline constexpr std::uint8_t kWriteToHandle = 0x40;
inline constexpr std::uint8_t kDeviceControl = 0x44;  // AL: kGetDeviceInformation
inline constexpr std::uint8_t kDuplicateHandle = 0x45;
inline constexpr std::uint8_t kForceDuplicateHandle = 0x46;
inline constexpr std::uint8_t kAllocateMemory = 0x48;
inline constexpr std::uint8_t kFreeMemory = 0x49;
inline constexpr std::uint8_t kResizeMemory = 0x4A;
inline constexpr std::uint8_t kExecute = 0x4B;  // AL: kLoadAndRun
inline constexpr std::uint8_t kEndProcess = 0x4C;
inline constexpr std::uint8_t kGetReturnCode = 0x4D;

// Their subfunctions, in AL.
inline constexpr std::uint8_t kGetBreakChecking = 0x00;
inline constexpr std::uint8_t kSetBreakChecking = 0x01;  // DL: 0 off, 1 on
inline constexpr std::uint8_t kGetDeviceInformation = 0x00;
inline constexpr std::uint8_t kLoadAndRun = 0x00;

// The handle every program starts with for standard output.
inline constexpr std::uint16_t kStandardOutput = 1;

// INT 10h functions, in AH.
inline constexpr std::uint8_t kSetVideoMode = 0x00;
inline constexpr std::uint8_t kSetCursorShape = 0x01;
inline constexpr std::uint8_t kSetCursorPosition = 0x02;
inline constexpr std::uint8_t kReadCursor = 0x03;
inline constexpr std::uint8_t kScrollUp = 0x06;
inline constexpr std::uint8_t kReadVideoMode = 0x0F;
inline constexpr std::uint8_t kCharacterGenerator = 0x11;  // EGA and later
inline constexpr std::uint8_t kAlternateSelect = 0x12;     // EGA and later

// AX for a call: the function in AH, its subfunction or argument in AL.
constexpr std::uint16_t functionAx(std::uint8_t function, std::uint8_t subfunction = 0) {
  return static_cast<std::uint16_t>(function << 8 | subfunction);
}

struct FarAddress {
  std::uint16_t segment;
  std::uint16_t offset;
};

inline std::uint8_t peekByte(std::uint16_t segment, std::uint16_t offset) {
  std::uint8_t value;
  asm volatile("movw %w[segment], %%fs\n\tmovb %%fs:(%k[offset]), %b[value]"
               : [value] "=q"(value)
               : [segment] "r"(segment), [offset] "r"(std::uint32_t{offset}));
  return value;
}

inline std::uint16_t peekWord(std::uint16_t segment, std::uint16_t offset) {
  std::uint16_t value;
  asm volatile("movw %w[segment], %%fs\n\tmovw %%fs:(%k[offset]), %w[value]"
               : [value] "=r"(value)
               : [segment] "r"(segment), [offset] "r"(std::uint32_t{offset}));
  return value;
}

inline void pokeByte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
  asm volatile("movw %w[segment], %%fs\n\tmovb %b[value], %%fs:(%k[offset])"
               :
               : [segment] "r"(segment), [offset] "r"(std::uint32_t{offset}), [value] "q"(value));
}

inline void pokeWord(std::uint16_t segment, std::uint16_t offset, std::uint16_t value) {
  asm volatile("movw %w[segment], %%fs\n\tmovw %w[value], %%fs:(%k[offset])"
               :
               : [segment] "r"(segment), [offset] "r"(std::uint32_t{offset}), [value] "r"(value));
}

inline std::uint16_t codeSegment() {
  std::uint16_t segment;
  asm("movw %%cs, %w0" : "=r"(segment));
  return segment;
}

// Registers in and out of an INT 21h or INT 10h call that takes and returns no segment.
struct Registers {
  std::uint16_t ax = 0;
  std::uint16_t bx = 0;
  std::uint16_t cx = 0;
  std::uint16_t dx = 0;
  bool carry = false;
};

inline void callDos(Registers& registers) {
  asm volatile("int %[dos]\n\tsetc %b[carry]"
               : "+a"(registers.ax), "+b"(registers.bx), "+c"(registers.cx),
                 "+d"(registers.dx), [carry] "=qm"(registers.carry)
               : [dos] "i"(kDosInterrupt)
               : "si", "di", "cc", "memory");
}

// MS-DOS's Ctrl-Break checking (BREAK), through function 33h: 0 off, 1 on.
inline std::uint8_t breakChecking() {
  Registers registers;
  registers.ax = functionAx(kBreakChecking, kGetBreakChecking);
  callDos(registers);
  return static_cast<std::uint8_t>(registers.dx & 0xFF);
}

inline void setBreakChecking(std::uint8_t state) {
  Registers registers;
  registers.ax = functionAx(kBreakChecking, kSetBreakChecking);
  registers.dx = state;
  callDos(registers);
}

// Some old video BIOSes lose BP and SI/DI across calls; all of them are saved here.
inline void callVideoBios(Registers& registers) {
  asm volatile("pushl %%ebp\n\tint %[video]\n\tpopl %%ebp"
               : "+a"(registers.ax), "+b"(registers.bx), "+c"(registers.cx), "+d"(registers.dx)
               : [video] "i"(kVideoInterrupt)
               : "si", "di", "cc", "memory");
}

inline std::uint16_t equipmentWord() {
  std::uint16_t word;
  asm volatile("int %[equipment]" : "=a"(word) : [equipment] "i"(kEquipmentInterrupt));
  return word;
}

inline FarAddress interruptVector(std::uint8_t number) {
  std::uint16_t segment;
  std::uint16_t offset;
  asm volatile("int %[dos]\n\tmovw %%es, %w[segment]\n\tpushw %%ds\n\tpopw %%es"
               : [segment] "=r"(segment), "=b"(offset)
               : "a"(functionAx(kGetInterruptVector, number)), [dos] "i"(kDosInterrupt)
               : "cc", "memory");
  return FarAddress{segment, offset};
}

inline void setInterruptVector(std::uint8_t number, FarAddress handler) {
  asm volatile("pushw %%ds\n\tmovw %w[segment], %%ds\n\tint %[dos]\n\tpopw %%ds"
               :
               : "a"(functionAx(kSetInterruptVector, number)),
                 "d"(handler.offset), [segment] "r"(handler.segment), [dos] "i"(kDosInterrupt)
               : "cc", "memory");
}

[[noreturn]] inline void endProcess(std::uint8_t status) {
  asm volatile("int %[dos]" : : "a"(functionAx(kEndProcess, status)), [dos] "i"(kDosInterrupt));
  __builtin_unreachable();
}

// The oldest way out, for systems that know no exit status. CS is the program segment prefix.
[[noreturn]] inline void returnToSystem() {
  asm volatile("int %[end]" : : [end] "i"(kOldEndInterrupt));
  __builtin_unreachable();
}

// The offset of a near object in the one segment of a .COM program.
template <typename T>
std::uint16_t nearOffset(const T* object) {
  return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(object));
}

}  // namespace dos

#pragma once

// The raw MS-DOS and PC BIOS calls, one small inline function each. Only the platform layer and
// the DOS test tools include this.
//
// GCC never touches FS in this mode, so far memory is reached through an FS override; ES must
// equal DS again after any call that returns a segment in it.

#include <cstdint>

namespace dos {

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
  asm volatile("int $0x21\n\tsetc %b[carry]"
               : "+a"(registers.ax), "+b"(registers.bx), "+c"(registers.cx),
                 "+d"(registers.dx), [carry] "=qm"(registers.carry)
               :
               : "si", "di", "cc", "memory");
}

// Some old video BIOSes lose BP and SI/DI across calls; all of them are saved here.
inline void callVideoBios(Registers& registers) {
  asm volatile("pushl %%ebp\n\tint $0x10\n\tpopl %%ebp"
               : "+a"(registers.ax), "+b"(registers.bx), "+c"(registers.cx), "+d"(registers.dx)
               :
               : "si", "di", "cc", "memory");
}

inline std::uint16_t equipmentWord() {
  std::uint16_t word;
  asm volatile("int $0x11" : "=a"(word));
  return word;
}

inline FarAddress interruptVector(std::uint8_t number) {
  std::uint16_t segment;
  std::uint16_t offset;
  asm volatile("int $0x21\n\tmovw %%es, %w[segment]\n\tpushw %%ds\n\tpopw %%es"
               : [segment] "=r"(segment), "=b"(offset)
               : "a"(std::uint16_t{static_cast<std::uint16_t>(0x3500 | number)})
               : "cc", "memory");
  return FarAddress{segment, offset};
}

inline void setInterruptVector(std::uint8_t number, FarAddress handler) {
  asm volatile("pushw %%ds\n\tmovw %w[segment], %%ds\n\tint $0x21\n\tpopw %%ds"
               :
               : "a"(std::uint16_t{static_cast<std::uint16_t>(0x2500 | number)}),
                 "d"(handler.offset), [segment] "r"(handler.segment)
               : "cc", "memory");
}

[[noreturn]] inline void endProcess(std::uint8_t status) {
  asm volatile("int $0x21" : : "a"(std::uint16_t{static_cast<std::uint16_t>(0x4C00 | status)}));
  __builtin_unreachable();
}

// The oldest way out, for systems that know no exit status. CS is the program segment prefix.
[[noreturn]] inline void returnToSystem() {
  asm volatile("int $0x20");
  __builtin_unreachable();
}

// The offset of a near object in the one segment of a .COM program.
template <typename T>
std::uint16_t nearOffset(const T* object) {
  return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(object));
}

}  // namespace dos

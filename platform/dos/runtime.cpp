// What GCC expects of a C and C++ run-time even when freestanding: it emits calls to the memory
// functions for copies and fills of its own.

#include <cstddef>

#include "platform/dos/bios_calls.h"

namespace {

[[noreturn]] void endAfterFault() {
  dos::endProcess(255);
}

}  // namespace

extern "C" {

void* memset(void* destination, int value, std::size_t count) {
  auto* bytes = static_cast<unsigned char*>(destination);
  while (count-- != 0) *bytes++ = static_cast<unsigned char>(value);
  return destination;
}

void* memcpy(void* destination, const void* source, std::size_t count) {
  auto* to = static_cast<unsigned char*>(destination);
  const auto* from = static_cast<const unsigned char*>(source);
  while (count-- != 0) *to++ = *from++;
  return destination;
}

void* memmove(void* destination, const void* source, std::size_t count) {
  auto* to = static_cast<unsigned char*>(destination);
  const auto* from = static_cast<const unsigned char*>(source);
  if (to < from) {
    while (count-- != 0) *to++ = *from++;
  } else {
    while (count-- != 0) to[count] = from[count];
  }
  return destination;
}

int memcmp(const void* left, const void* right, std::size_t count) {
  const auto* a = static_cast<const unsigned char*>(left);
  const auto* b = static_cast<const unsigned char*>(right);
  for (; count != 0; --count, ++a, ++b) {
    if (*a != *b) return *a < *b ? -1 : 1;
  }
  return 0;
}

std::size_t strlen(const char* text) {
  std::size_t length = 0;
  while (text[length] != '\0') ++length;
  return length;
}

// Reached only through a fault of the program itself; all that is left is to end the process.
[[noreturn]] void __cxa_pure_virtual() {
  endAfterFault();
}
}

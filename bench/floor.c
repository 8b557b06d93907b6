/* The floor for the whole-process benchmark: the least a program can do that writes a run's worth
   of bytes the way quipfolio does when redirected, one system write per byte. */
#include <unistd.h>

#ifndef FLOOR_BYTE_COUNT
#error "FLOOR_BYTE_COUNT: the number of bytes to write"
#endif

int main(void) {
  const char byte = '.';
  for (int i = 0; i < FLOOR_BYTE_COUNT; ++i) {
    if (write(STDOUT_FILENO, &byte, 1) != 1) return 1;
  }
  return 0;
}

/* The floor for the whole-process benchmark: the least a program can do that reads the local time
   of day once, as the draw does, and then writes a run's worth of bytes the way quipfolio does
   when redirected, one system write per byte. */
#include <time.h>
#include <unistd.h>

#ifndef FLOOR_BYTE_COUNT
#error "FLOOR_BYTE_COUNT: the number of bytes to write"
#endif

int main(void) {
  struct timespec now;
  struct tm local;
  clock_gettime(CLOCK_REALTIME, &now);
  if (localtime_r(&now.tv_sec, &local) == NULL) return 1;
  const char byte = '.';
  for (int i = 0; i < FLOOR_BYTE_COUNT; ++i) {
    if (write(STDOUT_FILENO, &byte, 1) != 1) return 1;
  }
  return 0;
}

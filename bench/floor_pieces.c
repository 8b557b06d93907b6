/* The floor with one piece of quipfolio's own start-up work added, to see what each piece costs:
   PIECE_LOCAL_TIME reads the local time of day as the draw does; PIECE_SIGNALS keeps Ctrl-C,
   Ctrl-\ and a closed pipe from ending the run the way the Linux layer does. */
#include <signal.h>
#include <time.h>
#include <unistd.h>

#ifndef FLOOR_BYTE_COUNT
#error "FLOOR_BYTE_COUNT: the number of bytes to write"
#endif

#ifdef PIECE_SIGNALS
static void ignoreSignal(int signalNumber, struct sigaction* saved) {
  struct sigaction ignore = {0};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(signalNumber, &ignore, saved);
}

static void restoreSignal(int signalNumber, const struct sigaction* saved) {
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, signalNumber);
  sigprocmask(SIG_BLOCK, &blocked, 0);
  sigaction(signalNumber, saved, 0);
}
#endif

int main(void) {
#ifdef PIECE_SIGNALS
  struct sigaction interrupt, brokenPipe, quit;
  ignoreSignal(SIGINT, &interrupt);
  ignoreSignal(SIGPIPE, &brokenPipe);
  if (isatty(STDOUT_FILENO)) return 1;
  ignoreSignal(SIGQUIT, &quit);
#endif
#ifdef PIECE_LOCAL_TIME
  struct timespec now;
  struct tm local;
  clock_gettime(CLOCK_REALTIME, &now);
  localtime_r(&now.tv_sec, &local);
  if (local.tm_hour > 23) return 1;
#endif
  const char byte = '.';
  for (int i = 0; i < FLOOR_BYTE_COUNT; ++i) {
    if (write(STDOUT_FILENO, &byte, 1) != 1) return 1;
  }
#ifdef PIECE_SIGNALS
  restoreSignal(SIGQUIT, &quit);
  restoreSignal(SIGPIPE, &brokenPipe);
  restoreSignal(SIGINT, &interrupt);
#endif
  return 0;
}

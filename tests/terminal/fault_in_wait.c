// Preloaded into the program: once it has sent the terminal its attributes request, the first
// wait for input faults, as a real fault would (a store through a null pointer), so that the
// program's fault handling meets a terminal whose settings are changed.

#define _GNU_SOURCE
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <stddef.h>
#include <string.h>
#include <unistd.h>

static volatile int requestsSent = 0;
// Null, but not known to the compiler, so that the store is a real one that faults.
static int* volatile nowhere = NULL;

static void faultIfWaitingForInput(const struct pollfd* fds, nfds_t count) {
  if (!requestsSent) return;
  for (nfds_t at = 0; at < count; ++at) {
    if ((fds[at].events & POLLIN) != 0) *nowhere = 1;
  }
}

ssize_t write(int fd, const void* bytes, size_t size) {
  static ssize_t (*next)(int, const void*, size_t) = NULL;
  if (next == NULL) *(void**)&next = dlsym(RTLD_NEXT, "write");
  if (memmem(bytes, size, "\x1b[c", 3) != NULL) requestsSent = 1;
  return next(fd, bytes, size);
}

int poll(struct pollfd* fds, nfds_t count, int milliseconds) {
  static int (*next)(struct pollfd*, nfds_t, int) = NULL;
  if (next == NULL) *(void**)&next = dlsym(RTLD_NEXT, "poll");
  faultIfWaitingForInput(fds, count);
  return next(fds, count, milliseconds);
}

// What poll becomes where the compiler knows the size of the array.
int __poll_chk(struct pollfd* fds, nfds_t count, int milliseconds, size_t size) {
  (void)size;
  return poll(fds, count, milliseconds);
}

int ppoll(struct pollfd* fds, nfds_t count, const struct timespec* timeout, const sigset_t* mask) {
  static int (*next)(struct pollfd*, nfds_t, const struct timespec*, const sigset_t*) = NULL;
  if (next == NULL) *(void**)&next = dlsym(RTLD_NEXT, "ppoll");
  faultIfWaitingForInput(fds, count);
  return next(fds, count, timeout, mask);
}

int __ppoll_chk(struct pollfd* fds, nfds_t count, const struct timespec* timeout,
                const sigset_t* mask, size_t size) {
  (void)size;
  return ppoll(fds, count, timeout, mask);
}

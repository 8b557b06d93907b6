/*
 * Starts a program with chosen descriptors, arguments and environment and turns its end into a
 * ChildResult. Captured runs go through startChildWithPipe, while runChild opens the other outputs
 * itself; both fork and leave the child's side to execChild. The parent closes its copies of the
 * write ends right after the fork, because readAll returns only when no writer is left. Pipes are
 * read before the child is waited for, since a child blocked on a full pipe cannot exit.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

// Where the build found libfaketime, or empty.
constexpr const char* kFakeTimeLibrary = QUIP_FAKETIME_LIBRARY;

// The pointers borrow the strings' own storage, so the vector has to stay alive and unchanged
// until execve. The null pointer ends the list, as execve requires.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// In the child after fork: puts the descriptors in place and runs the program.
[[noreturn]] void execChild(const std::string& program, const ChildOptions& options, int outputFd,
                            int errorFd) {
  // Standard input is at end of file from the start, so the child cannot hang waiting for input.
  const int input = open("/dev/null", O_RDONLY);
  dup2(input, STDIN_FILENO);
  if (options.output == ChildOptions::Output::kClosed) {
    close(STDOUT_FILENO);
  } else {
    // The copy made by dup2 does not carry close-on-exec, so it survives execve while the original
    // descriptor closes.
    dup2(outputFd, STDOUT_FILENO);
  }
  dup2(errorFd, STDERR_FILENO);
  // Signals the test runner ignores would otherwise stay ignored in the child.
  signal(SIGINT, SIG_DFL);
  signal(SIGQUIT, SIG_DFL);
  signal(SIGPIPE, SIG_DFL);
  signal(SIGXFSZ, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  // The signal mask is inherited across fork and exec as well, so a signal blocked in the runner
  // would stay blocked in the program.
  sigprocmask(SIG_SETMASK, &none, nullptr);

  std::vector<std::string> argv{program};
  argv.insert(argv.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> envp = options.environment;
  execve(program.c_str(), pointersTo(argv).data(), pointersTo(envp).data());
  // Reached only if execve failed; the test then sees exit status 127. _exit leaves out the
  // runner's exit handlers and the stdio buffers copied by fork, which exit would flush a second
  // time.
  _exit(127);
}

ChildResult collect(pid_t pid) {
  ChildResult result;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    result.exited = true;
    result.exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signalNumber = WTERMSIG(status);
  }
  return result;
}

// The -1 for kClosed tells runChild that there is nothing to close; execChild does not look at the
// descriptor then.
int openOutput(const ChildOptions& options) {
  switch (options.output) {
    case ChildOptions::Output::kFile:
      return open(options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    case ChildOptions::Output::kDevFull:
      return open("/dev/full", O_WRONLY | O_CLOEXEC);
    default:
      return -1;
  }
}

}  // namespace

// Looks for the file at run time, so a library removed since the build gives an empty string too.
std::string fakeTimeLibrary() {
  const std::string library = kFakeTimeLibrary;
  return !library.empty() && std::filesystem::exists(library) ? library : "";
}

std::vector<std::string> frozenClockEnvironment(const std::string& timeOfDay) {
  // Half a hundredth more, so that libfaketime's conversion of the fraction (.42 can become
  // .419999999) cannot round down to the hundredth before.
  const bool hasHundredths = timeOfDay.size() == 11 && timeOfDay[8] == '.';
  // "12:34:56.78" has 11 characters with the dot at index 8 and becomes "12:34:56.785"; "12:34:56"
  // is passed on as it is.
  return {"TZ=UTC", "FAKETIME=2026-01-01 " + timeOfDay + (hasHundredths ? "5" : ""),
          std::string("LD_PRELOAD=") + kFakeTimeLibrary,
          // A sanitizer build refuses a preloaded library unless told otherwise.
          "ASAN_OPTIONS=verify_asan_link_order=0"};
}

std::string timeOfDayText(TimeOfDay time) {
  char text[16];
  // The padding to two digits matters: frozenClockEnvironment recognises hundredths by the length
  // of 11.
  std::snprintf(text, sizeof text, "%02u:%02u:%02u.%02u", unsigned{time.hour},
                unsigned{time.minute}, unsigned{time.second}, unsigned{time.hundredths});
  return text;
}

std::string readAll(int fd) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // A read error other than EINTR ends the loop like end of file, with the bytes read so far.
    if (n <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

RunningChild startChildWithPipe(const std::string& program, const ChildOptions& options,
                                std::size_t prefill) {
  int output[2];
  int error[2];
  if (pipe2(output, O_CLOEXEC) != 0 || pipe2(error, O_CLOEXEC) != 0) return {};
  if (prefill > 0) {
    fcntl(output[1], F_SETPIPE_SZ, 4096);
    const std::string filler(prefill, '#');
    // Nobody reads yet, so the filler has to fit into the 4096 bytes, or this write would block
    // for good.
    if (write(output[1], filler.data(), filler.size()) != static_cast<ssize_t>(filler.size())) {
      return {};
    }
  }
  // Set only after the filler is in. The flag belongs to the open pipe end, not to the descriptor,
  // so the child's standard output shares it.
  if (options.nonBlockingOutput) fcntl(output[1], F_SETFL, O_NONBLOCK);
  const pid_t pid = fork();
  if (pid == 0) execChild(program, options, output[1], error[1]);
  close(output[1]);
  close(error[1]);
  return RunningChild{pid, output[0], error[0]};
}

ChildResult waitForChild(RunningChild& child) {
  // Returns once the child's standard error is closed, normally at its exit. Standard output is
  // left alone, so the caller must have drained or closed it before.
  std::string error = readAll(child.errorReadEnd);
  close(child.errorReadEnd);
  ChildResult result = collect(child.pid);
  result.standardError = std::move(error);
  return result;
}

ChildResult runChild(const std::string& program, const ChildOptions& options) {
  if (options.output == ChildOptions::Output::kCapture) {
    RunningChild child = startChildWithPipe(program, options);
    std::string output = readAll(child.outputReadEnd);
    close(child.outputReadEnd);
    ChildResult result = waitForChild(child);
    result.standardOutput = std::move(output);
    return result;
  }
  int error[2];
  if (pipe2(error, O_CLOEXEC) != 0) return {};
  const int outputFd = openOutput(options);
  const pid_t pid = fork();
  if (pid == 0) execChild(program, options, outputFd, error[1]);
  close(error[1]);
  if (outputFd >= 0) close(outputFd);
  std::string errorText = readAll(error[0]);
  close(error[0]);
  ChildResult result = collect(pid);
  result.standardError = std::move(errorText);
  return result;
}

#pragma once

// Runs a built program as a child process for end-to-end tests, with its standard output sent
// where the test says and its standard error captured.

#include <sys/types.h>

#include <string>
#include <vector>

#include "random/clock.h"

struct ChildResult {
  bool exited = false;         // false: ended by a signal (or not waited for)
  int exitStatus = -1;         // when exited
  int signalNumber = 0;        // when ended by a signal
  std::string standardOutput;  // when captured through a pipe
  std::string standardError;
};

struct ChildOptions {
  std::vector<std::string> arguments;    // after the program's own name
  std::vector<std::string> environment;  // the child's whole environment, "NAME=value"
  enum class Output { kCapture, kFile, kDevFull, kClosed } output = Output::kCapture;
  std::string outputFile;          // for kFile
  bool nonBlockingOutput = false;  // for startChildWithPipe: the pipe's write end is O_NONBLOCK
};

// The environment for a run with the clock frozen at the given UTC time of day
// ("12:34:56.78", hundredths as two digits), through the real libfaketime.
std::vector<std::string> frozenClockEnvironment(const std::string& timeOfDay);

// A time of day as frozenClockEnvironment takes it: "12:34:56.78".
std::string timeOfDayText(TimeOfDay time);

// Where libfaketime is on this machine, or empty.
std::string fakeTimeLibrary();

// Starts the program, waits for it, and collects what it wrote.
ChildResult runChild(const std::string& program, const ChildOptions& options);

// A child whose standard output is a pipe the caller reads and closes itself.
struct RunningChild {
  pid_t pid = -1;
  int outputReadEnd = -1;
  int errorReadEnd = -1;
};

// Starts the program with standard output into a fresh pipe. The pipe is shrunk to one page and
// `prefill` bytes are put in it first, so that the child's writes block once it is full.
RunningChild startChildWithPipe(const std::string& program, const ChildOptions& options,
                                std::size_t prefill = 0);

// Waits for the child and reads what is left of its standard error.
ChildResult waitForChild(RunningChild& child);

// Reads from fd until end of file.
std::string readAll(int fd);

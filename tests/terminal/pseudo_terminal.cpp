#include "tests/terminal/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

namespace {

constexpr auto kRunBound = std::chrono::seconds(30);

std::string readAvailable(int fd, int waitMilliseconds) {
  std::string bytes;
  pollfd input{fd, POLLIN, 0};
  while (poll(&input, 1, waitMilliseconds) > 0 && (input.revents & POLLIN) != 0) {
    char buffer[4096];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    waitMilliseconds = 0;
  }
  return bytes;
}

// Whether the process is blocked in a write system call.
bool blockedInWrite(pid_t pid) {
  std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
  std::string number;
  syscall >> number;
  return number == "1";
}

// Makes the terminal the controlling one first, unless that is done already.
[[noreturn]] void startProgram(int terminal, const std::string& program, char** environment) {
  if (setsid() != -1) ioctl(terminal, TIOCSCTTY, 0);
  for (int fd = 0; fd < 3; ++fd) dup2(terminal, fd);
  // Whatever the test runner ignores or blocks would otherwise stay so in the program.
  for (const int signalNumber : {SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGHUP}) {
    signal(signalNumber, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (terminal > 2) close(terminal);
  char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
  execve(program.c_str(), arguments, environment);
  _exit(127);
}

// As a background job: the session leader stays in front and passes on how the program ended.
[[noreturn]] void startProgramInBackground(int terminal, const std::string& program,
                                           char** environment) {
  setsid();
  ioctl(terminal, TIOCSCTTY, 0);
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    startProgram(terminal, program, environment);
  }
  int status = 0;
  waitpid(job, &status, 0);
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128);
}

}  // namespace

bool sameSettings(const termios& first, const termios& second) {
  return first.c_iflag == second.c_iflag && first.c_oflag == second.c_oflag &&
         first.c_cflag == second.c_cflag && first.c_lflag == second.c_lflag &&
         std::memcmp(first.c_cc, second.c_cc, sizeof first.c_cc) == 0;
}

PseudoTerminalResult runOnPseudoTerminal(const std::string& program, const PseudoTerminalRun& run) {
  PseudoTerminalResult result;
  int controller = -1;
  int terminal = -1;
  winsize size{run.rows, run.columns, 0, 0};
  if (openpty(&controller, &terminal, nullptr, nullptr, &size) != 0) return result;

  // Output bytes exactly as the program writes them.
  termios settings{};
  tcgetattr(terminal, &settings);
  settings.c_oflag &= static_cast<tcflag_t>(~OPOST);
  tcsetattr(terminal, TCSANOW, &settings);
  tcgetattr(terminal, &result.settingsBefore);

  if (!run.typedAhead.empty()) {
    [[maybe_unused]] const ssize_t written =
        write(controller, run.typedAhead.data(), run.typedAhead.size());
    readAvailable(controller, 1000);  // the echo
  }

  std::vector<std::string> entries = run.environment;
  std::vector<char*> environment;
  for (std::string& entry : entries) environment.push_back(entry.data());
  environment.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    close(controller);
    if (run.inBackground) startProgramInBackground(terminal, program, environment.data());
    startProgram(terminal, program, environment.data());
  }

  const auto deadline = std::chrono::steady_clock::now() + kRunBound;
  bool queried = false;
  bool answered = false;
  bool signalled = false;
  while (std::chrono::steady_clock::now() < deadline) {
    result.output += readAvailable(controller, 20);
    queried = queried || result.output.find(kPositionQuery) != std::string::npos;
    if (queried && run.answer && !answered) {
      std::string answer = *run.answer;
      if (run.stopOutputAfterAnswer) answer += '\x13';
      [[maybe_unused]] const ssize_t written = write(controller, answer.data(), answer.size());
      answered = true;
    }
    const bool drawingBlocked = !run.stopOutputAfterAnswer || (answered && blockedInWrite(pid));
    if (queried && run.signalAfterQuery != 0 && !signalled && drawingBlocked) {
      kill(pid, run.signalAfterQuery);
      signalled = true;
      if (run.stopOutputAfterAnswer) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        [[maybe_unused]] const ssize_t written = write(controller, "\x11", 1);
      }
    }
    if (waitpid(pid, &result.waitStatus, WNOHANG) == pid) {
      result.finished = true;
      break;
    }
  }
  if (!result.finished) {
    kill(pid, SIGKILL);
    waitpid(pid, &result.waitStatus, 0);
  }
  result.output += readAvailable(controller, 0);
  tcgetattr(terminal, &result.settingsAfter);

  // Whatever input is left, read without waiting for a line.
  termios reading = result.settingsAfter;
  reading.c_lflag &= static_cast<tcflag_t>(~ICANON);
  reading.c_cc[VMIN] = 0;
  reading.c_cc[VTIME] = 0;
  tcsetattr(terminal, TCSANOW, &reading);
  result.inputLeft = readAvailable(terminal, 0);

  close(terminal);
  close(controller);
  return result;
}

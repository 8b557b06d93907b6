// slow_link [--position-only] MILLISECONDS COMMAND [ARGUMENT...]
//
// Runs the command on a pseudo-terminal of its own behind a slow link: what the outer terminal
// sends (keys, and answers to the program's requests) reaches the command that many
// milliseconds late, in order; what the command writes passes at once. The outer terminal is
// raw meanwhile, so Ctrl-Z and Ctrl-C pass over the link too; a resize is passed on.
// --position-only: a terminal that answers where its cursor is but never its attributes; the
// attributes request (ESC [ c) is taken out of what the command writes.

#include <errno.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <string>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

volatile sig_atomic_t resized = 0;

void noteResize(int) {
  resized = 1;
}

struct Delayed {
  Clock::time_point due;
  char byte;
};

void writeAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

constexpr std::string_view kAttributesRequest = "\x1b[c";

// Passes output on but for the attributes request; how much of a request has come so far waits
// in matched for the rest.
std::string withoutAttributesRequest(std::size_t& matched, std::string_view output) {
  std::string passed;
  for (const char byte : output) {
    if (byte == kAttributesRequest[matched]) {
      if (++matched == kAttributesRequest.size()) matched = 0;
      continue;
    }
    passed.append(kAttributesRequest.substr(0, matched));
    // Only its first byte is ESC, so the request can begin again only here.
    matched = byte == kAttributesRequest[0] ? 1 : 0;
    if (matched == 0) passed += byte;
  }
  return passed;
}

void passSize(int from, int to) {
  winsize size{};
  if (ioctl(from, TIOCGWINSZ, &size) == 0) ioctl(to, TIOCSWINSZ, &size);
}

}  // namespace

int main(int argc, char** argv) {
  const bool positionOnly = argc > 1 && std::string_view(argv[1]) == "--position-only";
  if (positionOnly) {
    --argc;
    ++argv;
  }
  if (argc < 3) {
    const char usage[] = "usage: slow_link [--position-only] MILLISECONDS COMMAND [ARGUMENT...]\n";
    writeAll(STDERR_FILENO, usage, sizeof usage - 1);
    return 2;
  }
  const auto delay = std::chrono::milliseconds(atol(argv[1]));
  winsize size{};
  ioctl(STDIN_FILENO, TIOCGWINSZ, &size);
  int controller = -1;
  const pid_t child = forkpty(&controller, nullptr, nullptr, &size);
  if (child < 0) return 1;
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }

  termios outer{};
  const bool outerIsTerminal = tcgetattr(STDIN_FILENO, &outer) == 0;
  if (outerIsTerminal) {
    termios raw = outer;
    cfmakeraw(&raw);
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  struct sigaction onResize {};
  onResize.sa_handler = noteResize;
  sigaction(SIGWINCH, &onResize, nullptr);

  std::deque<Delayed> link;
  std::size_t matched = 0;
  bool inputOpen = true;
  for (;;) {
    if (resized) {
      resized = 0;
      passSize(STDIN_FILENO, controller);
    }
    int timeout = -1;
    if (!link.empty()) {
      const auto wait =
          std::chrono::ceil<std::chrono::milliseconds>(link.front().due - Clock::now());
      timeout = wait.count() > 0 ? static_cast<int>(wait.count()) : 0;
    }
    pollfd fds[2] = {{controller, POLLIN, 0}, {inputOpen ? STDIN_FILENO : -1, POLLIN, 0}};
    if (poll(fds, 2, timeout) < 0 && errno != EINTR) break;
    while (!link.empty() && link.front().due <= Clock::now()) {
      writeAll(controller, &link.front().byte, 1);
      link.pop_front();
    }
    char buffer[4096];
    if ((fds[1].revents & (POLLIN | POLLHUP)) != 0) {
      const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
      if (got <= 0) inputOpen = false;
      for (ssize_t at = 0; at < got; ++at) link.push_back({Clock::now() + delay, buffer[at]});
    }
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      const ssize_t got = read(controller, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      // The command's side is closed: it has ended.
      if (got <= 0) break;
      const std::string_view output(buffer, static_cast<std::size_t>(got));
      if (!positionOnly) {
        writeAll(STDOUT_FILENO, output.data(), output.size());
        continue;
      }
      const std::string passed = withoutAttributesRequest(matched, output);
      writeAll(STDOUT_FILENO, passed.data(), passed.size());
    }
  }

  if (outerIsTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &outer);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

#include "tests/terminal/tmux_session.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/command_output.h"

namespace {

// Far longer than any step needs; only a broken run ever waits this long.
constexpr const char* kWaitBound = "30";

// Where tmux keeps the socket of a server started with -L name.
std::filesystem::path socketPath(const std::string& name) {
  const char* directory = getenv("TMUX_TMPDIR");
  const std::filesystem::path base =
      directory != nullptr && *directory != '\0' ? directory : "/tmp";
  return base / ("tmux-" + std::to_string(getuid())) / name;
}

std::string uniqueName() {
  static int count = 0;
  return "quipfolio-test-" + std::to_string(getpid()) + "-" + std::to_string(++count);
}

}  // namespace

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char character : text) {
    if (character == '\'') {
      quoted += "'\\''";
    } else {
      quoted += character;
    }
  }
  return quoted + "'";
}

TmuxSession::TmuxSession(std::string tmux, unsigned columns, unsigned rows,
                         const std::string& script)
    : tmux_(std::move(tmux)), socket_(uniqueName()) {
  directory_ = (std::filesystem::temp_directory_path() / socket_).string();
  std::filesystem::create_directories(directory_);
  const std::string scriptPath = directory_ + "/script.sh";
  std::ofstream(scriptPath) << script;
  // The server takes its locale from here: UTF-8, so that it keeps the double lines as drawn.
  const std::string start = "env LC_ALL=C.UTF-8 " + command("start-server") +
                            " \\; set -g status off \\; new-session -d -x " +
                            std::to_string(columns) + " -y " + std::to_string(rows) + " " +
                            shellQuoted("sh " + shellQuoted(scriptPath));
  started_ = system(start.c_str()) == 0;
}

TmuxSession::~TmuxSession() {
  [[maybe_unused]] const int status = system((command("kill-server") + " 2>/dev/null").c_str());
  std::error_code ignored;
  // A killed server leaves its socket behind.
  std::filesystem::remove(socketPath(socket_), ignored);
  std::filesystem::remove_all(directory_, ignored);
}

std::string TmuxSession::command(const std::string& arguments) const {
  return shellQuoted(tmux_) + " -L " + socket_ + " -f /dev/null " + arguments;
}

bool TmuxSession::waitFor(const std::string& channel) {
  return system(("timeout " + std::string(kWaitBound) + " " + command("wait-for " + channel))
                    .c_str()) == 0;
}

void TmuxSession::signal(const std::string& channel) {
  [[maybe_unused]] const int status = system(command("wait-for -S " + channel).c_str());
}

void TmuxSession::sendKeys(const std::string& arguments) {
  [[maybe_unused]] const int status = system(command("send-keys " + arguments).c_str());
}

std::vector<std::string> TmuxSession::rows() {
  std::istringstream capture(commandOutput(command("capture-pane -p -N")));
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(capture, line)) {
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

TmuxSession::Cursor TmuxSession::cursor() {
  std::istringstream report(
      commandOutput(command("display-message -p '#{cursor_y} #{cursor_x} #{cursor_flag}'")));
  Cursor cursor{};
  int visible = 0;
  report >> cursor.row >> cursor.column >> visible;
  ++cursor.row;
  ++cursor.column;
  cursor.visible = visible == 1;
  return cursor;
}

#pragma once

#include <string>
#include <vector>

// A tmux server of the test's own (its own socket, no configuration file) with one window of a
// given size and no status line, running a shell script. The server is killed at the end.
class TmuxSession {
 public:
  TmuxSession(std::string tmux, unsigned columns, unsigned rows, const std::string& script);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  bool started() const { return started_; }

  // The script's "tmux wait-for -S NAME" and this meet; false if it did not come in time.
  bool waitFor(const std::string& channel);
  void signal(const std::string& channel);

  // Types into the pane: tmux send-keys with these arguments (key names or literal text).
  void sendKeys(const std::string& arguments);

  // Every row of the pane, trailing spaces removed.
  std::vector<std::string> rows();

  struct Cursor {
    int row;  // from 1
    int column;
    bool visible;
  };
  Cursor cursor();

  // A scratch directory for the script's files, removed at the end.
  const std::string& directory() const { return directory_; }

 private:
  std::string command(const std::string& arguments) const;

  std::string tmux_;
  std::string socket_;
  std::string directory_;
  bool started_ = false;
};

// The text in single quotes for the shell.
std::string shellQuoted(const std::string& text);

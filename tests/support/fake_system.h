#pragma once

// A System, Clock and Console for tests and benchmarks of the run's logic. Given a CallLog, they
// record every call in it, in order; the system also keeps every byte written.

#include <string>
#include <string_view>
#include <vector>

#include "app/system.h"
#include "console/console.h"
#include "random/clock.h"

struct CallLog {
  std::vector<std::string> calls;
  void add(std::string_view call) {
    // Consecutive writes, and reads of the environment, are folded into one entry so that the
    // order stays readable.
    const bool folded = call.starts_with("write") || call == "readEnvironment";
    if (folded && !calls.empty() && calls.back() == call) return;
    calls.emplace_back(call);
  }
};

class FakeSystem final : public System {
 public:
  FakeSystem() = default;
  explicit FakeSystem(CallLog& log) : log_(&log) {}

  std::vector<std::string> environment;
  bool console = false;
  bool writesFail = false;

  std::string outputBytes;  // what reached standard output
  int outputWriteCalls = 0;
  int environmentBytesRead = 0;

  bool nextEnvironmentEntry() override {
    record("readEnvironment");
    if (entry_ < environment.size() && started_) ++entry_;
    started_ = true;
    byte_ = 0;
    return entry_ < environment.size();
  }
  char nextEnvironmentByte() override {
    record("readEnvironment");
    ++environmentBytesRead;
    if (!started_ || entry_ >= environment.size()) return '\0';
    const std::string& entry = environment[entry_];
    return byte_ < entry.size() ? entry[byte_++] : '\0';
  }
  void writeOutputByte(char byte) override {
    record("writeOutputByte");
    ++outputWriteCalls;
    if (!writesFail) outputBytes.push_back(byte);
  }
  void takeOverInterrupts() override { record("takeOverInterrupts"); }
  void restoreInterrupts() override { record("restoreInterrupts"); }
  bool standardOutputIsConsole() override {
    record("standardOutputIsConsole");
    return console;
  }

 private:
  void record(std::string_view call) {
    if (log_ != nullptr) log_->add(call);
  }

  CallLog* log_ = nullptr;
  bool started_ = false;
  std::size_t entry_ = 0;
  std::size_t byte_ = 0;
};

class FakeClock final : public Clock {
 public:
  FakeClock(CallLog& log, TimeOfDay time) : log_(log), time_(time) {}
  TimeOfDay readTimeOfDay() override {
    log_.add("readTimeOfDay");
    return time_;
  }

 private:
  CallLog& log_;
  TimeOfDay time_;
};

// Records the lines drawn, as text; its calls are logged with the name in front.
class FakeConsole final : public Console {
 public:
  explicit FakeConsole(CallLog& log, std::string name = "") : log_(log), name_(std::move(name)) {}

  std::vector<std::string> lines{""};
  bool finished = false;

  void printText(std::string_view text) override {
    log_.add(name_ + "printText");
    lines.back().append(text);
  }
  void endLine() override {
    log_.add(name_ + "endLine");
    lines.emplace_back();
  }
  void finishRun() override {
    log_.add(name_ + "finishRun");
    finished = true;
  }

 private:
  CallLog& log_;
  std::string name_;
};

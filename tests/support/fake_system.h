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
  void add(std::string call) {
    // Consecutive writes are folded into one entry so that the order stays readable.
    if (!calls.empty() && calls.back() == call && call.starts_with("write")) return;
    calls.push_back(std::move(call));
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

  std::string_view environmentEntry(int index) override {
    record("environmentEntry");
    const auto i = static_cast<std::size_t>(index);
    return i < environment.size() ? std::string_view(environment[i]) : std::string_view();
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
  void record(std::string call) {
    if (log_ != nullptr) log_->add(std::move(call));
  }

  CallLog* log_ = nullptr;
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

// Records the lines drawn on the screen, as text.
class FakeConsole final : public Console {
 public:
  explicit FakeConsole(CallLog& log) : log_(log) {}

  std::vector<std::string> lines{""};
  bool finished = false;

  void printText(std::string_view text) override {
    log_.add("printText");
    lines.back().append(text);
  }
  void endLine() override {
    log_.add("endLine");
    lines.emplace_back();
  }
  void finishRun() override {
    log_.add("finishRun");
    finished = true;
  }

 private:
  CallLog& log_;
};

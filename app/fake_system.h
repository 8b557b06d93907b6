#pragma once

// A System, Clock and Console for tests of the run's logic: they record every call in one log,
// and every byte.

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
  explicit FakeSystem(CallLog& log) : log_(log) {}

  SystemVersion version{5, 0};
  std::vector<std::string> environment;
  bool console = false;
  bool writesFail = false;

  std::string outputBytes;   // what reached standard output
  std::string messageBytes;  // what went through the character output
  int outputWriteCalls = 0;

  SystemVersion systemVersion() override {
    log_.add("systemVersion");
    return version;
  }
  std::string_view environmentEntry(int index) override {
    log_.add("environmentEntry");
    const auto i = static_cast<std::size_t>(index);
    return i < environment.size() ? std::string_view(environment[i]) : std::string_view();
  }
  void writeMessageCharacter(char character) override {
    log_.add("writeMessageCharacter");
    messageBytes.push_back(character);
  }
  void writeOutputByte(char byte) override {
    log_.add("writeOutputByte");
    ++outputWriteCalls;
    if (!writesFail) outputBytes.push_back(byte);
  }
  void takeOverInterrupts() override { log_.add("takeOverInterrupts"); }
  void restoreInterrupts() override { log_.add("restoreInterrupts"); }
  bool standardOutputIsConsole() override {
    log_.add("standardOutputIsConsole");
    return console;
  }
  void switchOffBreakChecking() override { log_.add("switchOffBreakChecking"); }
  void restoreBreakChecking() override { log_.add("restoreBreakChecking"); }

 private:
  CallLog& log_;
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

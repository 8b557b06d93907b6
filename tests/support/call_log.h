#pragma once

#include <string>
#include <string_view>
#include <vector>

// The calls the test doubles were given, in order.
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

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "quotes/quotation_collection.h"

// The exact bytes a redirected run writes when it shows the given entry.
inline std::string redirectedRun(std::int16_t selectionNumber) {
  std::string bytes = "\r\nQuipfolio (3)\r\n" + std::string(80, '\xCD') + "\r\n\r\n";
  for (const std::string_view line : lookUpEntry(selectionNumber).lines) {
    bytes.append(line);
    bytes.append("\r\n");
  }
  return bytes;
}

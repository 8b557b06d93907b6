#pragma once

// An INT 21h handler for LOWMEM.COM: function 3Dh (open a file or device) fails with "too many
// open files", as on a system whose file table is full; every other function goes on to the
// previous handler.

#include <cstdint>

extern "C" {

void openRefusalHook();

extern std::uint16_t dosHandler[2];  // the previous handler: offset, then segment
}

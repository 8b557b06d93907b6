#pragma once

#include "app/system.h"
#include "console/console.h"

// The NO87 rule: the first environment entry that begins exactly "NO87=" has its value, less its
// leading spaces, written as a line of its own; an empty value, or one of spaces only, writes
// nothing.
void echoFloatingPointEntry(System& system, Console& output);

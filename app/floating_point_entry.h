#pragma once

#include "app/system.h"
#include "console/console.h"

// The NO87 rule: the first environment entry that begins exactly "NO87=" has its value, less its
// leading spaces, written as a line of its own; an empty value, or one of spaces only, writes
// nothing. The environment is read once, a byte at a time, so the value may be of any length and
// is never copied.
void echoFloatingPointEntry(System& system, Console& output);

#pragma once

#include "app/system.h"
#include "console/console.h"
#include "random/clock.h"

// The whole run, once the system's version is known to do: the NO87 echo, the header and one
// quotation, drawn on the screen when standard output is the console and written as bytes
// otherwise, and the end of the run. The process then ends with status 0.
void runProgram(System& system, Clock& clock, Console& screen);

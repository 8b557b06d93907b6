#pragma once

#include "app/system.h"
#include "console/console.h"
#include "random/clock.h"

// Standard output when it is the console: the screen the run is drawn on, and the NO87 echo,
// which goes before the run, as the console shows standard output.
struct ConsoleOutput {
  Console& screen;
  Console& echo;
};

// The whole run, once the system's version is known to do: the NO87 echo, the header and one
// quotation, on the console or written as bytes when standard output is redirected, and the end
// of the run. The process then ends with status 0.
void runProgram(System& system, Clock& clock, ConsoleOutput console);

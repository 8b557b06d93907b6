#pragma once

#include <termios.h>

// Puts the terminal back if SIGTERM or SIGHUP ends the program while the terminal is changed:
// the settings saved before the position query, and the scroll region and cursor once drawing
// has begun. The program then ends by that signal as it would have.
void armTerminalRestore();
void disarmTerminalRestore();

// What there is to put back. Called before the change is made, so a signal in between finds
// nothing left undone.
void noteSettingsChanged(int terminalFd, const termios& saved);
void noteSettingsRestored();
void noteScreenChanged();

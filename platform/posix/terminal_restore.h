#pragma once

#include <termios.h>

#include <cstddef>
#include <string_view>

// While the run has the terminal changed, a signal that would end the program puts the terminal
// back first and then ends the program by that signal, as it would have. During the wait for the
// terminal's answers that is once the wait is over, so that no answer is left for the shell. A
// job-control stop (SIGTSTP, SIGTTIN, SIGTTOU) waits until the run is over, so the program is
// never stopped with the terminal changed. SIGINT, SIGQUIT, SIGPIPE and SIGXFSZ are the system
// layer's: they are blocked for the whole run. A signal ignored at the start (as nohup ignores
// SIGHUP) stays ignored. A terminal whose output is held (Ctrl-S) gets a short while to take the
// screen back; then the program ends all the same, with the settings put back.
void armTerminalRestore();
void disarmTerminalRestore();

// What there is to put back. Each is noted before the change is made, so a signal in between
// finds nothing left undone.
void noteSettingsChanged(int terminalFd, const termios& saved);
void noteScreenChanged();

// Input read while the settings are changed that is no answer of the terminal's: it goes back to
// the terminal's input as typed input, without echo, when the settings are put back. Only the
// first kHeldInputLimit bytes are held, in order, and the rest dropped: the terminal's input
// buffer (4,096 bytes on Linux, one of them kept free) takes no more back.
inline constexpr std::size_t kHeldInputLimit = 4095;
void holdTypedInput(std::string_view bytes);
// Takes size bytes back out, from offset on in all the input offered to holdTypedInput, so far
// as they were held.
void withdrawTypedInput(std::size_t offset, std::size_t size);

// Gives the held input back and puts the saved settings back; then a signal that came meanwhile
// ends the program.
void restoreSettings();

// tcsetattr at once, again after a signal cuts it short. Safe in a signal handler.
void setTerminalSettings(int fd, const termios& settings);

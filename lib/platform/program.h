// Start-up and ending of a program of the pack. Every way the process may end is declared here;
// docs/ARCHITECTURE.md lists the places that call them.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum ExitStatus : int {
  kExitOk = 0,
  kExitError = 1,            // an error the program reported itself
  kExitStreamFailure = 255,  // a sequential read ran past the end of its data
};

// Makes the program's own folder (ProgramFolder: the folder of the path it was started by, a
// link to it not resolved) the current directory and returns the argument list, element 0
// being the program as it was started.
std::vector<std::string> StartUp(int argc, char** argv);

// Caption of the window and the message boxes. Every program starts with the pack's default.
void SetAppTitle(const std::string& title);
const std::string& AppTitle();

// Records the choice of the Direct3D 7 back end; nothing here draws through it.
void SelectD3D7BackEnd(bool backBuffer);

// Flushes the console and ends the process.
[[noreturn]] void EndProgram(int status);

// "Error reading from stream" on standard error, then the end with kExitStreamFailure.
[[noreturn]] void StreamFailure();

// The modal warning box with `text`, then the end with kExitError once it is closed.
[[noreturn]] void WarningBoxExit(const std::string& text);

}  // namespace platform

// "Error: " + text as one console line, then the end of the program with status 1.
[[noreturn]] void ErrorExit(const std::string& text);

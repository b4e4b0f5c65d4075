/*
 * Prints the message first, because nothing after EndProgram runs.
 */
#include "gfx/gfx.h"
#include "platform/console.h"
#include "platform/program.h"

void ErrorExit(const std::string& text) {
  platform::PrintLine("Error: " + text);
  platform::EndProgram(platform::kExitError);
}

/*
 * Copies built programs into a temporary folder and runs them there through RunProcess, handing
 * its result back unchanged. Copying and starting both take the file name from ExecutableName, so
 * they agree on the .exe suffix.
 */
#include "support/pack_folder.h"

#include "support/launcher.h"

namespace testing_support {

namespace fs = std::filesystem;

std::string ExecutableName(const std::string& program) {
#ifdef _WIN32
  return program + ".exe";
#else
  return Launcher().empty() ? program : program + ".exe";
#endif
}

#ifdef _WIN32
const char* const kNoWindowLine =
    "Error: Could not open the window: no display (the window station is not visible, or "
    "MARROWICK_HEADLESS is set).";
#else
const char* const kNoWindowLine =
    "Error: Could not open the window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).";
#endif

PackFolder::PackFolder(const std::vector<std::string>& programs) {
  for (const std::string& program : programs) {
    // This overload throws when a program cannot be copied, which ends the constructor; a program
    // named twice is just copied again.
    fs::copy_file(fs::path(ProgramFolder()) / ExecutableName(program),
                  Path() / ExecutableName(program), fs::copy_options::overwrite_existing);
  }
  // The Windows programs find their window text's font beside them.
  fs::path font = fs::path(ProgramFolder()) / "DejaVuSansMono.ttf";
  // The font is optional: its errors land in ec, where a failed program copy above throws.
  std::error_code ec;
  if (!Launcher().empty() && fs::exists(font, ec))
    fs::copy_file(font, Path() / font.filename(), ec);
}

RunResult PackFolder::Run(const std::string& program, const std::vector<std::string>& args) const {
  // Another current directory shows that the program finds its own folder.
  TempDir elsewhere;
  return RunProcess(Path() / ExecutableName(program), program, args, elsewhere.Path());
}

RunResult MakeSamplePack(const std::string& generator, const fs::path& folder) {
  return RunProcess(generator, generator, {folder.u8string()}, fs::current_path());
}

std::vector<uint8_t> TestPalette() {
  std::vector<uint8_t> palette;
  // Each pass appends one entry of three bytes, 768 in all: entry 100 is (100, 155, 188), as 700
  // mod 256 is 188.
  for (int i = 0; i < 256; ++i) {
    palette.push_back(static_cast<uint8_t>(i));
    palette.push_back(static_cast<uint8_t>(255 - i));
    palette.push_back(static_cast<uint8_t>((7 * i) % 256));
  }
  return palette;
}

}  // namespace testing_support

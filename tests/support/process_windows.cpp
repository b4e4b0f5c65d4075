/*
 * Starts the program with CreateProcessW, its standard streams on NUL and two files in a temporary
 * folder, and waits for it without a time limit. The arguments are joined into one quoted command
 * line, since Windows hands a process a single string. The files are read after the process has
 * ended and the handles are closed.
 */
#include <windows.h>

#include "support/process.h"
#include "support/temp_dir.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// One argument as CommandLineToArgvW reads it back: quoted, with the backslashes before a
// quote (or the closing quote) doubled.
std::wstring Quote(const std::wstring& arg) {
  std::wstring out = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are special only before a quote: a\b keeps its one, while a\"b gets three, two
    // for the backslash and one to escape the quote.
    out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    out += c;
  }
  out.append(2 * backslashes, L'\\');
  return out + L"\"";
}

HANDLE Inheritable(const fs::path& file, DWORD access, DWORD creation) {
  // TRUE makes the handle inheritable; the child gets it because CreateProcessW is also told to
  // inherit handles.
  SECURITY_ATTRIBUTES security{sizeof security, nullptr, TRUE};
  return CreateFileW(file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &security, creation,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

RunResult RunProcess(const fs::path& exe, const std::string& argv0,
                     const std::vector<std::string>& args, const fs::path& cwd) {
  TempDir capture;
  fs::path outFile = capture / "out", errFile = capture / "err";
  std::wstring line = Quote(fs::u8path(argv0).wstring());
  for (const std::string& arg : args) line += L" " + Quote(fs::u8path(arg).wstring());

  // No window may open and no box may wait for a click.
  SetEnvironmentVariableW(L"MARROWICK_HEADLESS", L"1");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = Inheritable("NUL", GENERIC_READ, OPEN_EXISTING);
  startup.hStdOutput = Inheritable(outFile, GENERIC_WRITE, CREATE_ALWAYS);
  startup.hStdError = Inheritable(errFile, GENERIC_WRITE, CREATE_ALWAYS);
  PROCESS_INFORMATION process{};
  RunResult result;
  // The command line must be a writable buffer, as CreateProcessW may change it. The null
  // environment passes on this process's own, with MARROWICK_HEADLESS in it.
  if (CreateProcessW(exe.wstring().c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                     cwd.wstring().c_str(), &startup, &process)) {
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    result.status = static_cast<int>(status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  } else {
    result.status = 127;
  }
  for (HANDLE h : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) CloseHandle(h);
  result.out = ReadCapture(outFile);
  result.err = ReadCapture(errFile);
  return result;
}

}  // namespace testing_support

/*
 * Builds a throwaway pack for one fault case, runs the real program on it and compares the folder
 * before and after. Check drives it all: it constructs the pack, applies the case's layout, takes
 * a snapshot, runs through RunWith and takes a second snapshot. RunWith picks between a plain run,
 * a run under a lowered address-space limit and a run in a forked child that has given up root.
 * The order matters: the first snapshot has to follow the layout, so that the deliberate damage
 * counts as the starting state.
 */
#include "fault_pack.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/pixels.h"
#include "platform/png_io.h"

namespace faults_test {
namespace {

namespace fs = std::filesystem;

// Far above what the sample pack needs, far below a picture of gigabytes.
constexpr rlim_t kAddressSpace = rlim_t{1} << 30;

// The sanitizers reserve terabytes of address space up front, so there the limit is left out;
// their allocator reports oversized requests instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCanLimit = false;
#else
constexpr bool kCanLimit = true;
#endif

// Lowers the limit of the test process itself for as long as the object lives; a program started
// meanwhile inherits it across fork and exec.
class AddressSpaceLimit {
 public:
  AddressSpaceLimit() {
    if (!kCanLimit || getrlimit(RLIMIT_AS, &old_) != 0) return;
    rlimit lower = old_;
    // Only the soft limit moves, since an unprivileged process could not raise a lowered hard
    // limit again. The minimum keeps the soft limit from exceeding the hard one, which setrlimit
    // rejects; with an unlimited hard limit the result is 1 GiB.
    lower.rlim_cur = std::min(old_.rlim_max, kAddressSpace);
    active_ = setrlimit(RLIMIT_AS, &lower) == 0;
  }
  ~AddressSpaceLimit() {
    if (active_) setrlimit(RLIMIT_AS, &old_);
  }

 private:
  rlimit old_{};
  bool active_ = false;
};

// Appends the text behind its length as 8 raw bytes, so output may hold newlines or zero bytes.
// The text "0" takes 9 bytes. Native byte order will do, as both ends of the pipe are forks of one
// process.
void Put(std::string& wire, const std::string& text) {
  uint64_t size = text.size();
  wire.append(reinterpret_cast<const char*>(&size), sizeof size).append(text);
}

std::string Take(const std::string& wire, size_t& at) {
  uint64_t size = 0;
  if (wire.size() - at < sizeof size) return {};
  std::copy_n(wire.data() + at, sizeof size, reinterpret_cast<char*>(&size));
  at += sizeof size;
  // substr stops at the end of the wire, so the position advances by what was really taken and
  // never passes the end; the subtraction above relies on that.
  std::string text = wire.substr(at, size);
  at += text.size();
  return text;
}

// Root is not stopped by permissions: hand the pack to nobody and run from a child that has
// become nobody, passing the result back through a pipe.
std::optional<RunResult> RunAsNobody(const FaultPack& pack, const std::string& program,
                                     const std::vector<std::string>& args) {
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) return std::nullopt;
  // getpwnam returns storage that later lookups may overwrite, so both ids are copied out at once.
  uid_t uid = nobody->pw_uid;
  gid_t gid = nobody->pw_gid;
  // The iterator below does not yield the top folder, so it is handed over separately. lchown
  // changes a symbolic link itself and leaves its target alone.
  if (lchown(pack.Path().c_str(), uid, gid) != 0) return std::nullopt;
  for (const auto& entry : fs::recursive_directory_iterator(pack.Path())) {
    if (lchown(entry.path().c_str(), uid, gid) != 0) return std::nullopt;
  }
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  pid_t pid = fork();
  if (pid == 0) {
    close(pipeEnds[0]);
    // Groups go first and the user id last: once the child is no longer root it may not change its
    // groups.
    if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(3);
    RunResult run = pack.Run(program, args);
    std::string wire;
    Put(wire, std::to_string(run.status));
    Put(wire, run.out);
    Put(wire, run.err);
    // A write to a pipe may accept only part of the data, so the loop goes on from where the last
    // one stopped.
    for (size_t at = 0; at < wire.size();) {
      ssize_t put = write(pipeEnds[1], wire.data() + at, wire.size() - at);
      if (put <= 0) _exit(4);
      at += static_cast<size_t>(put);
    }
    // _exit skips the destructors and exit handlers copied from the test process, which belong to
    // the parent.
    _exit(0);
  }
  // While the parent holds a write end open, the read loop below would never see the end of the
  // data.
  close(pipeEnds[1]);
  std::string wire;
  char chunk[4096];
  // Read to the end before waiting for the child: output larger than the pipe's buffer would
  // otherwise block the child in write and the parent in waitpid.
  for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) wire.append(chunk, got);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  size_t at = 0;
  RunResult run;
  run.status = std::stoi(Take(wire, at));
  run.out = Take(wire, at);
  run.err = Take(wire, at);
  return run;
}

bool HasLine(const RunResult& run, const std::string& line) {
  for (const auto& lines : {run.OutLines(), run.ErrLines()}) {
    if (std::find(lines.begin(), lines.end(), line) != lines.end()) return true;
  }
  return false;
}

// Only the programs a case runs: sanitizer builds make them large.
std::vector<std::string> ProgramsFor(const std::string& program, bool pictures) {
  // The FaultPack constructor runs assetdump itself when pictures are asked for, so it must be in
  // the pack too.
  if (pictures && program != "assetdump") return {program, "assetdump"};
  return {program};
}

}  // namespace

Tree Snapshot(const testing_support::TempDir& folder) {
  Tree tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
    std::string relative = fs::relative(entry.path(), folder.Path()).generic_string();
    if (entry.is_directory()) {
      tree[relative] = "<folder>";
    } else {
      std::ifstream in(entry.path(), std::ios::binary);
      tree[relative] = std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  return tree;
}

FaultPack::FaultPack(const std::string& program, bool pictures)
    : PackFolder(ProgramsFor(program, pictures)) {
  // The quotes keep a path with spaces as one shell word.
  std::string command =
      std::string("'") + MAKE_SAMPLE_PACK + "' '" + Path().string() + "' > /dev/null";
  // ADD_FAILURE records the failure and carries on; the ASSERT macros return from the function,
  // which a constructor does not allow.
  if (std::system(command.c_str()) != 0) ADD_FAILURE() << "make_sample_pack failed";
  if (pictures) {
    RunResult run = Run("assetdump");
    if (run.status != 0) ADD_FAILURE() << "assetdump on the sample pack: " << run.out << run.err;
  }
}

void FaultPack::FolderInPlace(const std::string& relative) const {
  fs::remove(*this / relative);
  MakeFolder(relative);
}

void FaultPack::Cut(const std::string& relative, size_t size) const {
  std::vector<uint8_t> bytes = Read(relative);
  // The minimum keeps resize from padding with zeros: a file of 100 bytes cut to 8 keeps 8, cut to
  // 200 stays at 100.
  bytes.resize(std::min(bytes.size(), size));
  Write(relative, bytes);
}

void FaultPack::SmallPicture(const std::string& relative) const {
  platform::PixelBuffer picture(3, 3, platform::PixelFormat::kRgba);
  picture.Fill(0xFF102030u);
  ASSERT_TRUE(platform::EncodePng((*this / relative).string(), picture));
}

std::optional<RunResult> RunWith(Runner runner, const FaultPack& pack, const std::string& program,
                                 const std::vector<std::string>& args) {
  switch (runner) {
    case Runner::kPlain:
      break;
    case Runner::kLimited: {
      // The limit lasts until Run has returned and is then restored by the destructor.
      AddressSpaceLimit limit;
      return pack.Run(program, args);
    }
    case Runner::kUnprivileged:
      // A user other than root is already stopped by permissions, so the plain run below serves.
      if (geteuid() == 0) return RunAsNobody(pack, program, args);
      break;
  }
  return pack.Run(program, args);
}

namespace {

// Shell patterns (fnmatch) of the paths each program is meant to write.
const std::map<std::string, std::string>& Writes() {
  static const std::map<std::string, std::string> writes = {
      {"assetdump", "decompile/png/*.PNG"},
      {"pngshrink", "decompile/png/*.X[2-8].PNG"},
      {"texshrink", "recompile/*.X[2-8].D2T"},
      {"canvasfit", "decompile/png/SPRITE/*.X1.PNG"},
      {"pngflip", "*-M.PNG"},
      {"romcarve", "bin/*.TXT"},
  };
  return writes;
}

}  // namespace

bool Check(const Fault& fault, Runner runner) {
  SCOPED_TRACE(fault.program + ": " + fault.what);
  FaultPack pack(fault.program, fault.pictures);
  fault.layout(pack);
  // Holds names and contents but not owners, so the change of owner in RunAsNobody does not show
  // up as a difference.
  const Tree before = Snapshot(pack);
  std::optional<RunResult> run = RunWith(runner, pack, fault.program, fault.args);
  if (!run) return false;
  const Tree after = Snapshot(pack);

  EXPECT_EQ(run->status, fault.status) << run->out << run->err;
  EXPECT_TRUE(HasLine(*run, fault.line)) << "no line \"" << fault.line << "\" in:\n"
                                         << run->out << run->err;
  // at throws for a program without a row in Writes, so a new program needs its pattern there
  // first.
  const std::string& mayChange = Writes().at(fault.program);
  // Only earlier paths are looked up, so files the run adds are not reported.
  for (const auto& [path, bytes] : before) {
    if (path != fault.kept && fnmatch(mayChange.c_str(), path.c_str(), 0) == 0) continue;
    auto now = after.find(path);
    if (now == after.end()) {
      ADD_FAILURE() << path << " is gone";
    } else if (now->second != bytes) {
      ADD_FAILURE() << path << " changed (" << bytes.size() << " bytes before, "
                    << now->second.size() << " after)";
    }
  }
  return true;
}

}  // namespace faults_test

// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "pdf/pdf_test_support.h"
#include "support/real_files.h"
#include "unicode/kruti_to_unicode.h"
#include "unicode/unicode_to_kruti.h"

namespace sarovik::testing {
namespace {

namespace fs = std::filesystem;

const std::string kConvert = SAROVIK_BINARY_DIR "/bin/sarovik-convert";
const std::string kWithoutUnnamed = SAROVIK_BINARY_DIR "/bin/without-unnamed-files";

CommandResult Convert(const std::string& arguments) {
  return RunCommand(ShellQuote(kConvert) + " " + arguments);
}

std::string Q(const fs::path& path) {
  return ShellQuote(path.string());
}

// The two ways a conversion may hold its temporary file: unnamed, or hidden beside the target
// where the file system has no unnamed files.
struct Way {
  const char* name;
  bool unnamed;
};
constexpr Way kWays[] = {{"unnamed temporary file", true}, {"named temporary file", false}};

// A conversion running in the background, its output thrown away.
class Running {
 public:
  Running(const Way& way, const std::vector<std::string>& args) {
    std::vector<std::string> argv;
    if (!way.unnamed) argv.push_back(kWithoutUnnamed);
    argv.push_back(kConvert);
    argv.insert(argv.end(), args.begin(), args.end());
    pid_ = ::fork();
    if (pid_ == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      std::vector<char*> raw;
      for (std::string& a : argv) raw.push_back(a.data());
      raw.push_back(nullptr);
      ::execv(raw[0], raw.data());
      ::_exit(127);
    }
  }
  ~Running() {
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
  }
  pid_t pid() const { return pid_; }

  // The path through which the conversion's temporary file in folder can be opened, once it
  // has one; empty when the conversion ended first or no file showed within the time.
  std::string TemporaryFile(const fs::path& folder, const std::string& target) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
      for (const std::string& name : Entries(folder))
        if (name.starts_with("." + target + ".") && name.ends_with(".tmp"))
          return (folder / name).string();
      const fs::path fds = "/proc/" + std::to_string(pid_) + "/fd";
      std::error_code ec;
      for (fs::directory_iterator it(fds, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code link_ec;
        const std::string points_to = fs::read_symlink(it->path(), link_ec).string();
        if (points_to.starts_with(folder.string() + "/#")) return it->path().string();
      }
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        waited_ = true;
        status_ = status;
        return {};
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return {};
  }

  int Wait() {
    if (!waited_) {
      ::waitpid(pid_, &status_, 0);
      waited_ = true;
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
  int status_ = 0;
};

class ConvertFileSafetyTest : public PdfTest {
 protected:
  // A Kruti Dev document large enough that its conversion takes a while.
  fs::path LargeSource() {
    const std::string line = UnicodeToKruti("भारत एक विशाल देश है। सामर्थ्य और धैर्य\r\n");
    std::string text;
    while (text.size() < (std::size_t{48} << 20)) text += line;
    const fs::path source = dir_ / "big.svk";
    WriteBytes(source, text);
    return source;
  }
};

// A private target's new contents are never readable by another user while they are written.
TEST_F(ConvertFileSafetyTest, AnotherUserCannotReadAPrivateTargetWhileItIsWritten) {
  if (!IsRoot()) GTEST_SKIP() << "a second user needs root (setpriv)";
  fs::permissions(dir_, fs::perms(0755));
  const fs::path source = LargeSource();
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    const fs::path target = dir_ / "doc.txt";
    WriteBytes(target, "old secret");
    fs::permissions(target, fs::perms(0600));
    Running run(way, {"unicode", source.string(), target.string()});
    const std::string temporary = run.TemporaryFile(dir_, "doc.txt");
    ASSERT_NE(temporary, "") << "the conversion ended before its temporary file was seen";
    EXPECT_NE(RunAsNobody("exec head -c 1 " + ShellQuote(temporary) + " >/dev/null 2>&1"), 0)
        << temporary;
    const int status = run.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600));
  }
}

// SIGKILL cannot be caught: an unnamed temporary file vanishes with the process, a named one is
// removed by the next conversion to the same target.
TEST_F(ConvertFileSafetyTest, AKilledConversionLeavesNoPartialFile) {
  const fs::path source = LargeSource();
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    const fs::path target = dir_ / "doc.txt";
    WriteBytes(target, "old");
    {
      Running run(way, {"unicode", source.string(), target.string()});
      ASSERT_NE(run.TemporaryFile(dir_, "doc.txt"), "");
      ::kill(run.pid(), SIGKILL);
      const int status = run.Wait();
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    }
    EXPECT_EQ(ReadBytes(target), "old");
    // Only the hidden file of a file system without unnamed files can stay behind.
    EXPECT_EQ(Entries(dir_).size(), way.unnamed ? 2u : 3u);

    // The stale file is older than the next run, which removes it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    WriteBytes(dir_ / "small.svk", "Hkkjr");
    const std::string runner = way.unnamed ? "" : ShellQuote(kWithoutUnnamed) + " ";
    EXPECT_EQ(RunCommand(runner + ShellQuote(kConvert) + " unicode " + Q(dir_ / "small.svk") + " " +
                         Q(target))
                  .exit_status,
              0);
    EXPECT_EQ(ReadBytes(target), KrutiToUnicode("Hkkjr"));
    EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"big.svk", "doc.txt", "small.svk"}));
    fs::remove(dir_ / "small.svk");
  }
}

TEST_F(ConvertFileSafetyTest, SigtermAndSigintRemoveTheTemporaryFile) {
  const fs::path source = LargeSource();
  for (const Way& way : kWays) {
    for (int signal_number : {SIGTERM, SIGINT}) {
      SCOPED_TRACE(std::string(way.name) + ", signal " + std::to_string(signal_number));
      const fs::path target = dir_ / "doc.txt";
      WriteBytes(target, "old");
      Running run(way, {"unicode", source.string(), target.string()});
      ASSERT_NE(run.TemporaryFile(dir_, "doc.txt"), "");
      ::kill(run.pid(), signal_number);
      const int status = run.Wait();
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
      EXPECT_EQ(ReadBytes(target), "old");
      EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"big.svk", "doc.txt"}));
    }
  }
}

TEST_F(ConvertFileSafetyTest, EndlessSpecialAndHugeSourcesAreRefusedBeforeReading) {
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  ASSERT_TRUE(MakeSparse(dir_ / "huge.svk", (off_t{2} << 30) + 1));
  const struct {
    std::string source;
    std::string reason;
  } cases[] = {
      {"/dev/zero", "is not a regular file"},
      {(dir_ / "pipe").string(), "is not a regular file"},
      {dir_.string(), "Is a directory"},
      {(dir_ / "huge.svk").string(), "is larger than 2 GB, the most Sarovik reads"},
  };
  for (const char* subcommand : {"unicode", "kruti"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(subcommand) + " " + c.source);
      // A conversion that waited on the pipe would be stopped by timeout with status 124.
      const CommandResult result =
          RunCommand("timeout 60 " + ShellQuote(kConvert) + " " + subcommand + " " +
                     ShellQuote(c.source) + " " + Q(dir_ / "out"));
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_EQ(result.err, "sarovik-convert: " + c.source + ": " + c.reason + "\n");
      EXPECT_FALSE(fs::exists(dir_ / "out"));
    }
  }
}

// Under a small address space: the source too large to hold, and a source that fits but whose
// conversion does not.
TEST_F(ConvertFileSafetyTest, RunningOutOfMemorySaysNotEnoughMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer cannot run under an address-space limit";
  ASSERT_TRUE(MakeSparse(dir_ / "large.svk", off_t{1} << 30));
  WriteBytes(dir_ / "medium.txt", std::string(std::size_t{180} << 20, 'k'));
  const struct {
    const char* subcommand;
    fs::path source;
    std::string err;
  } cases[] = {
      {"unicode", dir_ / "large.svk",
       "sarovik-convert: " + (dir_ / "large.svk").string() + ": not enough memory\n"},
      {"kruti", dir_ / "medium.txt", "sarovik-convert: not enough memory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const CommandResult result =
        RunCommand("ulimit -v 300000; exec " + ShellQuote(kConvert) + " " + c.subcommand + " " +
                   Q(c.source) + " " + Q(dir_ / "out"));
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"large.svk", "medium.txt"}));
  }
}

// The tools protect what the window protects: a read-only target (unless --force) and the
// source itself, also through a link.
TEST_F(ConvertFileSafetyTest, AReadOnlyTargetOrTheSourceItselfIsNotReplaced) {
  WriteBytes(dir_ / "s.svk", "Hkkjr");
  WriteBytes(dir_ / "u.txt", "भारत");
  WriteBytes(dir_ / "locked.txt", "keep");
  fs::permissions(dir_ / "locked.txt", fs::perms(0444));
  fs::create_symlink("s.svk", dir_ / "link.svk");
  fs::create_hard_link(dir_ / "u.txt", dir_ / "hard.txt");
  const std::string same = ": is the source file itself; give another TARGET\n";
  const struct {
    std::string args;
    std::string err;
  } cases[] = {
      {"unicode " + Q(dir_ / "s.svk") + " " + Q(dir_ / "locked.txt"),
       "sarovik-convert: " + (dir_ / "locked.txt").string() +
           ": is not writable (--force replaces it)\n"},
      {"kruti " + Q(dir_ / "u.txt") + " " + Q(dir_ / "locked.txt"),
       "sarovik-convert: " + (dir_ / "locked.txt").string() +
           ": is not writable (--force replaces it)\n"},
      {"kruti " + Q(dir_ / "s.svk") + " " + Q(dir_ / "s.svk"),
       "sarovik-convert: " + (dir_ / "s.svk").string() + same},
      {"unicode " + Q(dir_ / "s.svk") + " " + Q(dir_ / "link.svk"),
       "sarovik-convert: " + (dir_ / "link.svk").string() + same},
      {"kruti --force " + Q(dir_ / "u.txt") + " " + Q(dir_ / "hard.txt"),
       "sarovik-convert: " + (dir_ / "hard.txt").string() + same},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const CommandResult result = Convert(c.args);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, c.err);
  }
  EXPECT_EQ(ReadBytes(dir_ / "s.svk"), "Hkkjr");
  EXPECT_EQ(ReadBytes(dir_ / "u.txt"), "भारत");
  EXPECT_EQ(ReadBytes(dir_ / "locked.txt"), "keep");

  // --force, before or after the files, replaces the read-only target, which stays read-only.
  for (const std::string& args :
       {"unicode --force " + Q(dir_ / "s.svk") + " " + Q(dir_ / "locked.txt"),
        "unicode " + Q(dir_ / "s.svk") + " " + Q(dir_ / "locked.txt") + " --force"}) {
    SCOPED_TRACE(args);
    fs::permissions(dir_ / "locked.txt", fs::perms(0444));
    WriteBytes(dir_ / "locked.txt", "keep");
    fs::permissions(dir_ / "locked.txt", fs::perms(0444));
    EXPECT_EQ(Convert(args).exit_status, 0);
    EXPECT_EQ(ReadBytes(dir_ / "locked.txt"), KrutiToUnicode("Hkkjr"));
    EXPECT_EQ(fs::status(dir_ / "locked.txt").permissions(), fs::perms(0444));
  }
  EXPECT_EQ(Convert("unicode --force --force " + Q(dir_ / "s.svk")).exit_status, 2);
}

}  // namespace
}  // namespace sarovik::testing

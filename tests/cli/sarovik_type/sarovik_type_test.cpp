// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/typing_cases.h"
#include "support/real_files.h"

namespace sarovik::testing {
namespace {

// Drives the sarovik-type program through the shell and checks its exit status, the glyphs it
// prints and its messages. Most tests call Type, which puts the input in a file, runs the program
// on it and brings both output streams back in an Outcome; TypeWith leaves the redirections to the
// caller, so that reading and writing can be made to fail. The expected statuses are 0 for
// success, 1 for input or output that fails and 2 for wrong arguments or a malformed event line.
// The program must stand in SAROVIK_BINARY_DIR/bin before the tests run.
struct Outcome {
  int status;
  std::string out, err;
};

std::string ReadFile(const std::filesystem::path& p) {
  // Binary mode keeps every byte as written; a file that cannot be opened reads as an empty
  // string.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the installed-to-be binary with input on its standard input.
Outcome Type(const std::string& args, const std::string& input) {
  // The process id keeps test processes running side by side apart, and the counter keeps the
  // calls within one process apart.
  static int counter = 0;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("sarovik_type_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the input is complete on disk
  // before the shell opens it.
  std::ofstream(dir / "in", std::ios::binary) << input;
  // The arguments go to the shell unquoted, so it splits them at spaces: "--mode normal" arrives
  // as two arguments.
  const std::string command = std::string(SAROVIK_BINARY_DIR "/bin/sarovik-type ") + args + " < " +
                              (dir / "in").string() + " > " + (dir / "out").string() + " 2> " +
                              (dir / "err").string();
  const int raw = std::system(command.c_str());
  // A braced list is evaluated from left to right, and both files are read here, before the
  // directory goes. The status is -1, which no exit status equals, if the shell itself did not
  // exit normally.
  Outcome r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir / "out"), ReadFile(dir / "err")};
  std::filesystem::remove_all(dir);
  return r;
}

// Builds the line that --codes prints: 91 and 107 give "91 107" and a newline, no glyphs give the
// newline alone.
std::string CodesLine(const std::vector<int>& glyphs) {
  std::ostringstream s;
  for (std::size_t i = 0; i < glyphs.size(); ++i) s << (i ? " " : "") << glyphs[i];
  s << "\n";
  return s.str();
}

// The case tables spell the mode "Normal" where the option wants lower case; any other name
// selects inscript.
const char* ModeArg(const char* mode) {
  return std::string(mode) == "Normal" ? "--mode normal" : "--mode inscript";
}

TEST(SarovikType, RawBytesByDefault) {
  const Outcome r = Type("", "jdK");
  EXPECT_EQ(r.status, 0);
  // K gives 91 107, as the next test shows; the 90 that j and d lead to ends up behind both
  // glyphs, not before them.
  EXPECT_EQ(r.out, "[kZ");
  EXPECT_EQ(r.err, "");
}

TEST(SarovikType, CodesAndTheEmptyText) {
  EXPECT_EQ(Type("--codes", "K").out, "91 107\n");
  EXPECT_EQ(Type("--codes", "k\n").out, "100 13 10\n");
  EXPECT_EQ(Type("--codes", "").out, "\n");
  EXPECT_EQ(Type("", "").out, "");
  // The backspace takes away the 100 that k had put in, which leaves the same empty line as no
  // input.
  EXPECT_EQ(Type("--codes", "k\b").out, "\n");
}

TEST(SarovikType, NormalMode) {
  EXPECT_EQ(Type("--mode normal", "kd~").out, "kd~");
  EXPECT_EQ(Type("--mode normal --codes", "\xc8\n").out, "200 13 10\n");
  EXPECT_EQ(Type("--mode=normal", "z").out, "z");
}

TEST(SarovikType, Events) {
  // The final 107 is k passed through unchanged after "mode normal"; in inscript mode the same
  // press would give 100.
  const Outcome r = Type("--events --codes",
                         "down 75 0\npress 75\ndown 82 0\npress 114\nup 75 0\nup 82 0\n"
                         "mode normal\ndown 75 0\npress 107\nup 75 0\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "91 107 104 107\n");
  // The option sets only the starting mode: the first press gives k, and after the switch the same
  // code gives d.
  EXPECT_EQ(Type("--events --mode normal", "press 107\nmode inscript\npress 107\n").out, "kd");
  EXPECT_EQ(Type("--events --codes", "press 13\npress 8\npress 8\n").out, "\n");
}

TEST(SarovikType, MalformedLineNamesItAndPrintsNothing) {
  const Outcome r = Type("--events --codes", "press 107\n\ndown 75\npress 1\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
}

TEST(SarovikType, HelpAndVersionGoToStandardOutput) {
  const Outcome help = Type("--help", "");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: sarovik-type"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");
  // --version wins over the other option, and the k on standard input is not typed.
  const Outcome version = Type("--codes --version", "k");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "sarovik-type 1.0\n");
  EXPECT_EQ(version.err, "");
}

TEST(SarovikType, UsageErrors) {
  for (const char* args : {"--mode Inscript", "--mode", "--colour", "extra"}) {
    const Outcome r = Type(args, "k");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_NE(r.err, "") << args;
  }
}

// Runs sarovik-type through the shell with the redirections given, standard error captured.
Outcome TypeWith(const std::string& redirections, const std::string& input = "k",
                 const std::string& before = "") {
  static int counter = 0;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("sarovik_type_io_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "in", std::ios::binary) << input;
  // The text in before is joined on as it stands, so it must bring its own separator, as in
  // "ulimit -v 300000; ". The cd lets the redirections name the input simply as "in".
  const std::string command = "cd " + dir.string() + " && " + before +
                              SAROVIK_BINARY_DIR "/bin/sarovik-type " + redirections + " 2> " +
                              (dir / "err").string();
  const int raw = std::system(command.c_str());
  // Output is left empty because the caller's redirections decide where it goes.
  Outcome r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, "", ReadFile(dir / "err")};
  std::filesystem::remove_all(dir);
  return r;
}

// Output that cannot be written, and input that is no input, fail with a message.
TEST(SarovikType, UnwritableOutputAndUnreadableInputExitOneWithAMessage) {
  // Writes to /dev/full fail for lack of space, >&- starts the program with standard output
  // closed, and /tmp opens but cannot be read as a file.
  const struct {
    const char* redirections;
    const char* err;
  } cases[] = {
      {"< in > /dev/full", "sarovik-type: standard output: No space left on device\n"},
      {"--codes < in > /dev/full", "sarovik-type: standard output: No space left on device\n"},
      {"< in >&-", "sarovik-type: standard output: Bad file descriptor\n"},
      {"< /tmp > /dev/null", "sarovik-type: standard input: Is a directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.redirections);
    const Outcome r = TypeWith(c.redirections);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(SarovikType, InputTooLargeForMemorySaysNotEnoughMemory) {
  // AddressSanitizer reserves far more address space for its shadow memory than the limit below
  // allows.
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer cannot run under an address-space limit";
  const std::filesystem::path big =
      std::filesystem::temp_directory_path() / ("sarovik_type_big_" + std::to_string(getpid()));
  std::ofstream(big, std::ios::binary).close();
  // The file grows to 1 GiB without its bytes being written out here; ulimit -v counts in KiB, so
  // 300000 is about 293 MiB, too little to hold it.
  std::filesystem::resize_file(big, std::uintmax_t{1} << 30);
  const Outcome r = TypeWith("< " + big.string() + " > /dev/null", "", "ulimit -v 300000; ");
  std::filesystem::remove(big);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "sarovik-type: standard input: not enough memory\n");
}

// A malformed line of any length gives a short message, its control bytes escaped.
TEST(SarovikType, AMalformedLineIsQuotedShortAndEscaped) {
  // The escape sequences at the front are 14 bytes long. The message quotes 80 bytes of the line,
  // counted before escaping, so 80 - 14 = 66 of the four million x follow them.
  const std::string hostile = "\x1b]2;owned\x07\x1b[2J" + std::string(4 << 20, 'x') + "\n";
  const Outcome r = Type("--events", "press 1\n" + hostile);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "sarovik-type: line 2: unknown event in \"\\x1b]2;owned\\x07\\x1b[2J" +
                       std::string(80 - 14, 'x') + "\"...\n");
}

std::string Args(const char* mode, bool classic) {
  return std::string(ModeArg(mode)) + (classic ? " --classic" : "");
}

TEST(SarovikType, TypesEveryTableCase) {
  // Each case runs once for every handling that HandlingsOf gives for it, with --classic added
  // where that is true.
  for (const TypingCase& c : kTypingCases)
    for (const bool classic : HandlingsOf(c.handling))
      EXPECT_EQ(Type(Args(c.mode, classic) + " --codes", std::string(c.keys)).out,
                CodesLine(c.glyphs))
          << c.name << (classic ? ", classic" : "");
  for (const EventCase& c : kEventCases)
    for (const bool classic : HandlingsOf(c.handling))
      EXPECT_EQ(Type(Args(c.mode, classic) + " --events --codes", std::string(c.script)).out,
                CodesLine(c.glyphs))
          << c.name << (classic ? ", classic" : "");
}

// K held while the space is typed: the classic handling inserts the pending glyph at K's
// release, after the space; the default one before the space goes in.
TEST(SarovikType, ClassicKeyHandling) {
  const std::string held = "down 75 0\npress 75\ndown 32 0\npress 32\nup 32 0\nup 75 0\n";
  EXPECT_EQ(Type("--events --codes --classic", held).out, "91 32 107\n");
  EXPECT_EQ(Type("--events --codes", held).out, "91 107 32\n");
  // X gives a different glyph under each handling, but normal mode passes it through even with
  // --classic.
  EXPECT_EQ(Type("--classic --codes", "X").out, "32\n");
  EXPECT_EQ(Type("--codes", "X").out, "161\n");
  EXPECT_EQ(Type("--classic --mode normal", "X").out, "X");
}

}  // namespace
}  // namespace sarovik::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace sarovik {
namespace {

namespace fs = std::filesystem;

// Tests the generated Sarovik Kruti fonts with the real tools: the font build command, the CMake
// install step and fc-match. RunCommand runs each tool through the shell and hands back its status
// and output in a CommandResult. The FontBuild fixture gives each test its own folder, into which
// Install puts the font component, and FcMatch then asks fontconfig which font it would choose
// there. Install has to come before FcMatch in a test that expects the new font to be found.
struct CommandResult {
  int status = -1;
  std::string out;  // standard output and standard error
};

// The status is the one from pclose, a wait status rather than a plain exit code, and 0 means a
// normal exit with code 0. It stays -1 when the pipe could not be opened.
CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.out += buffer;
    result.status = pclose(pipe);
  }
  return result;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FontBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() /
           ("sarovik-font-test-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A fontconfig set-up that knows the system's fonts and rules and those installed under the
  // test's folder, as a machine has them after the font was installed there.
  std::string FcMatch(const std::string& pattern) {
    // The stream below is a temporary, closed at the end of its statement, so the file is complete
    // before fc-match reads it.
    const fs::path conf = dir_ / "fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n"
                        << "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                        << "<fontconfig>\n"
                        << "  <dir>/usr/share/fonts</dir>\n"
                        << "  <dir>" << (dir_ / "prefix/share/fonts").string() << "</dir>\n"
                        << "  <cachedir>" << (dir_ / "cache").string() << "</cachedir>\n"
                        << "  <include ignore_missing=\"yes\">"
                        << (dir_ / "prefix/etc/fonts/conf.d").string() << "</include>\n"
                        << "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                        << "</fontconfig>\n";
    const CommandResult r = RunCommand("FONTCONFIG_FILE='" + conf.string() +
                                       "' fc-match -f '%{family}|%{style}' '" + pattern + "'");
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns a string.
    EXPECT_EQ(r.status, 0) << r.out;
    return r.out;
  }

  void Install() {
    const CommandResult r =
        RunCommand(std::string("'") + SAROVIK_CMAKE + "' --install '" + SAROVIK_BINARY_DIR +
                   "' --component font --prefix '" + (dir_ / "prefix").string() + "'");
    ASSERT_EQ(r.status, 0) << r.out;
  }

  fs::path dir_;
};

TEST_F(FontBuild, TheSameInputsGiveTheSameBytesInSeconds) {
  const auto start = std::chrono::steady_clock::now();
  const CommandResult r =
      RunCommand(std::string(SAROVIK_FONT_COMMAND) + " --out-dir '" + dir_.string() + "'");
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(r.status, 0) << r.out;
  RecordProperty("seconds", std::to_string(took.count()));
  for (const char* face : {"SarovikKruti-Regular.ttf", "SarovikKruti-Bold.ttf"}) {
    const std::string built = Bytes(fs::path(SAROVIK_FONT_DIR) / face);
    // Without this check two missing files would both read as empty and count as equal.
    ASSERT_FALSE(built.empty()) << face;
    EXPECT_TRUE(Bytes(dir_ / face) == built) << face;
  }
}

TEST_F(FontBuild, InstalledItStandsInForKrutiDevOnly) {
  Install();
  for (const char* file : {"SarovikKruti-Regular.ttf", "SarovikKruti-Bold.ttf", "OFL.txt"}) {
    EXPECT_TRUE(fs::exists(dir_ / "prefix/share/fonts/truetype/sarovik" / file)) << file;
  }
  EXPECT_TRUE(fs::exists(dir_ / "prefix/share/fontconfig/conf.avail/48-sarovik-kruti.conf"));
  // The expected text is family and style joined by a bar, as the format string in FcMatch prints
  // them.
  const struct {
    const char* pattern;
    const char* match;
  } cases[] = {
      {"Kruti Dev 010", "Sarovik Kruti|Regular"},
      {"Kruti Dev 020", "Sarovik Kruti|Regular"},
      {"Kruti Dev 010:bold", "Sarovik Kruti|Bold"},
      {"Sarovik Kruti", "Sarovik Kruti|Regular"},
  };
  for (const auto& c : cases) EXPECT_EQ(FcMatch(c.pattern), c.match) << c.pattern;
  // Other fonts keep the fallback they had: Latin text must not turn into Devanagari.
  for (const char* pattern : {"Kruti Dev 030", "sans-serif", "No Such Font"}) {
    EXPECT_EQ(FcMatch(pattern).find("Sarovik"), std::string::npos) << pattern;
  }
}

TEST_F(FontBuild, AnInstalledKrutiDevFontWinsOverIt) {
  Install();
  // A font of that family name, made from the generated one under another name.
  const fs::path fake = dir_ / "prefix/share/fonts/other/Kruti010.ttf";
  fs::create_directories(fake.parent_path());
  // Name IDs 1, 4 and 16 hold the family, full and typographic family names. ID 6 is the
  // PostScript name, which may not contain spaces, hence the different spelling.
  const std::string rename =
      "from fontTools.ttLib import TTFont\n"
      "f = TTFont('" +
      (fs::path(SAROVIK_FONT_DIR) / "SarovikKruti-Regular.ttf").string() +
      "')\n"
      "for r in f['name'].names:\n"
      "    if r.nameID in (1, 4, 16): r.string = 'Kruti Dev 010'\n"
      "    if r.nameID == 6: r.string = 'KrutiDev010'\n"
      "f.save('" +
      fake.string() + "')\n";
  std::ofstream(dir_ / "rename.py") << rename;
  const CommandResult r = RunCommand(std::string("'") + SAROVIK_FONT_PYTHON + "' '" +
                                     (dir_ / "rename.py").string() + "'");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(FcMatch("Kruti Dev 010"), "Kruti Dev 010|Regular");
  EXPECT_EQ(FcMatch("Kruti Dev 020"), "Sarovik Kruti|Regular");
}

}  // namespace
}  // namespace sarovik

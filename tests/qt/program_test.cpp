// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/program.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qt/frm_sarovik.h"

namespace sarovik {
namespace {

namespace fs = std::filesystem;

// What the main window showed once the program had handled its command line.
struct Seen {
  std::string caption;
  std::string text;
  std::string message;  // the text of a message box that came up, if any
  bool shown = false;
};

// Runs the program as main does, with these arguments after the program's name, and looks at
// the main window once the file (if any) is opened: message boxes are read and closed.
int RunWith(const std::vector<std::string>& arguments, Seen& seen) {
  std::vector<std::string> owned = {"sarovik", "-platform", "offscreen"};
  owned.insert(owned.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(owned.size());

  ProgramStart start;
  start.splash_interval_ms = 1;
  start.main_window_shown = [&seen](FrmSarovik& window) {
    seen.shown = true;
    // Runs once the command line's file has been opened, message box or not.
    const auto look = [&seen, &window] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        seen.message = box->text().toStdString();
        box->done(QMessageBox::Ok);
      }
      QTimer::singleShot(0, &window, [&seen, &window] {
        seen.caption = window.Caption();
        seen.text = window.txtMain().Text();
        QApplication::exit(0);
      });
    };
    QTimer::singleShot(200, &window, look);
  };
  return RunProgram(argc, argv.data(), start);
}

class ProgramTest : public ::testing::Test {
 protected:
  fs::path dir_ = fs::temp_directory_path() / ("sarovik-program-test-" + std::to_string(getpid()));
  // The program's settings and recovery files live in folders of the test's own, so that
  // neither the user's files nor another test's reach it.
  void SetUp() override {
    fs::create_directories(dir_);
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
  }
  void TearDown() override { fs::remove_all(dir_); }
};

TEST_F(ProgramTest, OpensTheFileNamedOnTheCommandLineAsOpenWould) {
  const fs::path file = dir_ / "letter.svk";
  std::ofstream(file, std::ios::binary) << "ued\r\nfy[k";
  Seen seen;
  EXPECT_EQ(RunWith({file.string()}, seen), 0);
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seen.message, "");
  EXPECT_EQ(seen.caption, "Sarovik: Hindi Word Processor  " + file.string());
  EXPECT_EQ(seen.text, "ued\r\nfy[k");
}

TEST_F(ProgramTest, AFileThatCannotBeReadGivesOpensMessageAndAnEmptyDocument) {
  const fs::path missing = dir_ / "missing.svk";
  Seen seen;
  EXPECT_EQ(RunWith({missing.string()}, seen), 0);
  EXPECT_EQ(seen.message.rfind("The file could not be opened.\n\n" + missing.string() + "\n", 0),
            0u)
      << seen.message;
  EXPECT_EQ(seen.text, "");
  EXPECT_EQ(seen.caption, "Sarovik: Inscript Based Basic Devnagari Word Processor");
}

struct Output {
  int status;
  std::string out, err;
};

Output RunBinary(const std::string& arguments) {
  const fs::path out =
      fs::temp_directory_path() / ("sarovik-program-out-" + std::to_string(getpid()));
  const fs::path err = out.string() + ".err";
  const std::string command = "QT_QPA_PLATFORM=offscreen " SAROVIK_BINARY_DIR "/bin/sarovik " +
                              arguments + " >" + out.string() + " 2>" + err.string();
  const int raw = std::system(command.c_str());
  const auto read = [](const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  Output o{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(out), read(err)};
  fs::remove(out);
  fs::remove(err);
  return o;
}

TEST(ProgramCommandLine, HelpVersionAndUsageErrors) {
  const Output version = RunBinary("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "sarovik 1.0\n");
  const Output help = RunBinary("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: sarovik [FILE]\n", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
  for (const char* wrong : {"a.svk b.svk", "--colour"}) {
    const Output o = RunBinary(wrong);
    EXPECT_EQ(o.status, 2) << wrong;
    EXPECT_NE(o.err.find("usage: sarovik [FILE]\n"), std::string::npos) << wrong << o.err;
  }
}

}  // namespace
}  // namespace sarovik

// SPDX-License-Identifier: GPL-3.0-or-later
// One document command run as a whole process, for benchmarks that set the program beside the
// tool a user would run instead:
//   document_pass open FILE                 Open
//   document_pass open-save FILE TARGET     Open, then Save into TARGET
//   document_pass lines FILE                Open, then count the lines
//   document_pass words FILE                Open, then count the words
//   document_pass find FILE PATTERN         Open, then one Find from the start
//   document_pass replace FILE WHAT WITH TARGET   Open, Replace All, Save into TARGET
// Prints the count or the match's position, and on stderr "peak_bytes N", the largest resident
// size the process reached (a parent's figures for its children would count the parent's own
// memory as well, which the child shares until it starts the program); exit status 2 on a wrong
// command line.

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/text_box_model.h"
#include "shell/documents/document_commands.h"
#include "shell/documents/std_document_files.h"
#include "stats/counters.h"
#include "support/scripted_dialogs.h"
#include "tools/find_window_logic.h"
#include "tools/replace_all.h"

namespace {

// The process's high-water mark of resident memory, from /proc/self/status.
void ReportPeak() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) {
      std::fprintf(stderr, "peak_bytes %lld\n", std::stoll(line.substr(6)) * 1024);
    }
  }
}

int Run(int argc, char** argv);

class NoWindow : public sarovik::MainWindow {
 public:
  std::string Caption() const override { return {}; }
  void SetCaption(const std::string&) override {}
  void EndProgram() override {}
};

}  // namespace

int main(int argc, char** argv) {
  const int status = Run(argc, argv);
  ReportPeak();
  return status;
}

namespace {

int Run(int argc, char** argv) {
  using namespace sarovik;
  if (argc < 3) return 2;
  const std::string_view command = argv[1];
  StdDocumentFiles files;
  AppState app;
  TextBoxModel box;
  testing::ScriptedDialogs dialogs;
  NoWindow window;
  const DocumentContext doc{app, box, dialogs, window, files};
  dialogs.files.push_back(std::string(argv[2]));
  mnuOpen_Click(doc);
  if (box.Length() == 0) return 1;

  const auto save_into = [&](const char* target) {
    app.NameofFile = target;
    return mnuSave_Click(doc) ? 0 : 1;
  };
  if (command == "open") return 0;
  if (command == "open-save" && argc == 4) return save_into(argv[3]);
  if (command == "lines") return std::printf("%s\n", CountLines(box).c_str()) < 0;
  if (command == "words") return std::printf("%s\n", CountWords(box).c_str()) < 0;
  if (command == "find" && argc == 4) {
    FindWindowLogic find(box, dialogs);
    find.txtfind = argv[3];
    find.cmdfind_Click();
    return std::printf("%zu\n", box.SelStart()) < 0;
  }
  if (command == "replace" && argc == 6) {
    cmdreplaceall_Click(app, box, argv[3], argv[4]);
    return save_into(argv[5]);
  }
  return 2;
}

}  // namespace

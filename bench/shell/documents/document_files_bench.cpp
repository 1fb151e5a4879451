// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/text_box_model.h"
#include "shell/documents/document_commands.h"
#include "shell/documents/std_document_files.h"
#include "support/scripted_dialogs.h"
#include "support/side_by_side.h"
#include "tools/sample_text.h"

namespace sarovik::bench {
namespace {

constexpr std::size_t kSize = 100 * kMB;

const std::string& Text() {
  static const std::string text = SampleText(kSize);
  return text;
}

const std::string& SourceFile() {
  static const std::string path = Folder().WriteFile("source.svk", Text());
  return path;
}

class NoWindow : public MainWindow {
 public:
  std::string Caption() const override { return {}; }
  void SetCaption(const std::string&) override {}
  void EndProgram() override {}
};

void BM_WriteAll(benchmark::State& state) {
  StdDocumentFiles files;
  const std::string path = Folder().File("written.svk");
  const std::string& text = Text();
  for (auto _ : state) {
    if (!files.WriteAll(path, text).ok) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

void BM_ReadAll(benchmark::State& state) {
  StdDocumentFiles files;
  const std::string& path = SourceFile();
  for (auto _ : state) {
    FileReadResult read = files.ReadAll(path);
    if (!read.ok || read.bytes.size() != kSize) state.SkipWithError("read failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

// The Save command whole: the text out of the box, the line break added, the file replaced.
void BM_SaveCommand(benchmark::State& state) {
  StdDocumentFiles files;
  AppState app;
  app.NewFile = false;
  app.NameofFile = Folder().File("saved.svk");
  TextBoxModel box(Text());
  testing::ScriptedDialogs dialogs;
  NoWindow window;
  DocumentContext doc{app, box, dialogs, window, files};
  for (auto _ : state) {
    if (!mnuSave_Click(doc)) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

// The Open command whole: the file read and assigned to the box.
void BM_OpenCommand(benchmark::State& state) {
  StdDocumentFiles files;
  AppState app;
  TextBoxModel box;
  testing::ScriptedDialogs dialogs;
  NoWindow window;
  DocumentContext doc{app, box, dialogs, window, files};
  const std::string& path = SourceFile();
  for (auto _ : state) {
    dialogs.answers.push_back(MsgAnswer::No);
    dialogs.files.push_back(path);
    mnuOpen_Click(doc);
    if (box.Length() != kSize) state.SkipWithError("open failed");
    dialogs.answers.clear();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

std::string PassProgram() {
  return std::string(SAROVIK_BINARY_DIR) + "/bin/document_pass";
}

// A document command as a whole process (start, Open through the core, what follows, exit)
// beside the tool a user would run instead, in alternating runs; the largest resident size the
// program reports for itself stands beside the file's size.
void RunBesidePeer(benchmark::State& state, const std::vector<std::string>& ours,
                   const std::vector<std::string>& peer, const std::string& peer_name) {
  const std::string messages = Folder().File("messages.txt");
  double peak = 0;
  {
    SideBySide side(state, peer_name);
    for (auto _ : state) {
      side.Record(RunProcess(ours, "/dev/null", messages));
      std::ifstream report(messages);
      std::string word;
      double bytes = 0;
      if (!(report >> word >> bytes) || word != "peak_bytes") state.SkipWithError("no peak");
      peak = std::max(peak, bytes);
      side.RecordPeer(RunProcess(peer, "/dev/null"));
    }
  }
  state.counters["peak_per_file"] = peak / static_cast<double>(kSize);
}

void BM_OpenProcess(benchmark::State& state) {
  RunBesidePeer(state, {PassProgram(), "open", SourceFile()}, {"cat", SourceFile()}, "cat");
}

// dd with one block of the file's size reads it into one fresh buffer, as Open must: the page
// faults of that buffer are what cat, with its small buffer used again and again, never pays.
void BM_OpenProcessBesideDd(benchmark::State& state) {
  RunBesidePeer(
      state, {PassProgram(), "open", SourceFile()},
      {"dd", "if=" + SourceFile(), "of=/dev/null", "bs=" + std::to_string(kSize), "status=none"},
      "dd_one_block");
}

// dd with one block of the file's size copies the file through one fresh buffer, as Open and
// Save must; cp copies inside the kernel without one.
void BM_OpenSaveProcessBesideDd(benchmark::State& state) {
  const std::string target = Folder().File("open-save.svk");
  RunBesidePeer(state, {PassProgram(), "open-save", SourceFile(), target},
                {"dd", "if=" + SourceFile(), "of=" + Folder().File("dd.svk"),
                 "bs=" + std::to_string(kSize), "status=none"},
                "dd_one_block");
}

void BM_OpenSaveProcess(benchmark::State& state) {
  const std::string target = Folder().File("open-save.svk");
  RunBesidePeer(state, {PassProgram(), "open-save", SourceFile(), target},
                {"cp", SourceFile(), Folder().File("cp.svk")}, "cp");
}

void BM_Cp(benchmark::State& state) {
  const std::string command = "cp '" + SourceFile() + "' '" + Folder().File("copy.svk") + "'";
  for (auto _ : state) RunCommand(command);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

BENCHMARK(BM_WriteAll)->Name("WriteAll/100MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadAll)->Name("ReadAll/100MB")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveCommand)
    ->Name("mnuSave_Click/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_OpenCommand)
    ->Name("mnuOpen_Click/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_OpenProcess)
    ->Name("Open process vs cat/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);
BENCHMARK(BM_OpenProcessBesideDd)
    ->Name("Open process vs dd one block/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);
BENCHMARK(BM_OpenSaveProcess)
    ->Name("Open+Save process vs cp/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);
BENCHMARK(BM_OpenSaveProcessBesideDd)
    ->Name("Open+Save process vs dd one block/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);
BENCHMARK(BM_Cp)->Name("cp/100MB")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace sarovik::bench

BENCHMARK_MAIN();

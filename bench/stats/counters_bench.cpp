// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/text_box_model.h"
#include "stats/counters.h"
#include "support/side_by_side.h"
#include "tools/sample_text.h"

namespace sarovik::bench {
namespace {

// The generated text, the file the peers read and the byte rates all take this size, but the
// benchmark names below spell out 100MB and must be changed with it.
constexpr std::size_t kSize = 100 * kMB;

const std::string& Text() {
  static const std::string text = SampleText(kSize);
  return text;
}

const std::string& TextFile() {
  static const std::string path = Folder().WriteFile("text-100MB.txt", Text());
  return path;
}

// One box serves every BM_Counter run and is passed by non-const reference, so a counter that
// altered its text would change what later runs count, while the peers still read the file as
// written.
TextBoxModel& Box() {
  static TextBoxModel box(Text());
  return box;
}

std::string PassProgram() {
  return std::string(SAROVIK_BINARY_DIR) + "/bin/document_pass";
}

using Counter = std::string (*)(TextBox&);

// A command line with the text file's path in place of the word FILE.
std::vector<std::string> OnTheFile(std::vector<std::string> argv) {
  // Only an argument that is exactly FILE is replaced: {"wc", "-w", "FILE"} gets the path as its
  // third word, but "if=FILE" would stay as it is. An empty list comes back empty, which
  // BM_Counter takes to mean no peer.
  for (std::string& arg : argv)
    if (arg == "FILE") arg = TextFile();
  return argv;
}

// The counters as the commands run them, over the box, beside the tool a user would run on the
// file instead (whole process, in alternating runs).
void BM_Counter(benchmark::State& state, Counter counter, std::vector<std::string> peer,
                std::string peer_name) {
  TextBoxModel& box = Box();
  // Done before the loop, so that the text file is already written when the first iteration
  // starts.
  peer = OnTheFile(peer);
  SideBySide side(state, peer_name);
  for (auto _ : state) {
    side.Ours([&] { benchmark::DoNotOptimize(counter(box)); });
    if (!peer.empty()) side.RecordPeer(RunProcess(peer, "/dev/null"));
  }
  // Counts the text once per iteration, although a peer reads it too: 7 iterations give 7 * kSize.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSize));
}

// Counter is a plain function pointer, so what is passed to BM_Counter must have exactly that
// signature.
std::string Lines(TextBox& box) {
  return CountLines(box);
}
std::string Sentences(TextBox& box) {
  return CountSentences(box);
}

// Open and count as one whole process beside the tool, also a whole process.
void BM_CountProcess(benchmark::State& state, std::string what, std::vector<std::string> peer,
                     std::string peer_name) {
  peer = OnTheFile(peer);
  SideBySide side(state, peer_name);
  for (auto _ : state) {
    // The word in what is a document_pass command; one it does not know ends with status 2, after
    // the file has been opened.
    side.Record(RunProcess({PassProgram(), what, TextFile()}, "/dev/null"));
    side.RecordPeer(RunProcess(peer, "/dev/null"));
  }
}

BENCHMARK_CAPTURE(BM_Counter, wc_w, CountWords, {"wc", "-w", "FILE"}, "wc_w")
    ->Name("CountWords vs wc -w/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);
BENCHMARK_CAPTURE(BM_Counter, wc_l, Lines, {"wc", "-l", "FILE"}, "wc_l")
    ->Name("CountLines vs wc -l/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);
// With no peer and no fixed iteration count, the library chooses how often to repeat from the time
// reported.
BENCHMARK_CAPTURE(BM_Counter, sentences, Sentences, {}, "none")
    ->Name("CountSentences/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_Counter, characters, CountCharacters, {}, "none")
    ->Name("CountCharacters/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_CountProcess, lines, "lines", {"wc", "-l", "FILE"}, "wc_l")
    ->Name("Open+CountLines process vs wc -l/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);
BENCHMARK_CAPTURE(BM_CountProcess, words, "words", {"wc", "-w", "FILE"}, "wc_w")
    ->Name("Open+CountWords process vs wc -w/100MB")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);

}  // namespace
}  // namespace sarovik::bench

BENCHMARK_MAIN();

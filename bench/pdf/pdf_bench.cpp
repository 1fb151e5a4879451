// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "pdf/convert_to_pdf.h"
#include "pdf/pdf_writer.h"
#include "pdf/string_sink.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLines = 30000;

// A document of kLines lines of about 80 bytes (2.4 MB): Kruti Dev glyph codes in words, with now
// and then a parenthesis or a backslash to escape and a short line to fill.
const fs::path& Source() {
  static const fs::path path = [] {
    const fs::path dir = fs::temp_directory_path() / "sarovik-pdf-bench";
    fs::create_directories(dir);
    const fs::path file = dir / "source.svk";
    std::string text;
    const std::string words[] = {"fganh", "\xC6\xE9k", "Hkkjr",    "(lk{kj)", "ns'k",
                                 "\\r",   "ifjokj",    "\xD3\xA4", "vkSj",    "dgkuh"};
    for (int line = 0; line < kLines; ++line) {
      std::string l;
      const std::size_t length = line % 7 == 0 ? 40 : 84;
      for (int w = line; l.size() < length; ++w) l += words[w % 10] + " ";
      text += l.substr(0, length) + "\r\n";
    }
    std::ofstream(file, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    return file;
  }();
  return path;
}

std::int64_t SourceBytes() {
  return static_cast<std::int64_t>(fs::file_size(Source()));
}

double seconds_convert = 0;
double seconds_enscript = 0;

void BM_WriterInMemory(benchmark::State& state) {
  sarovik::testing::StringSink sink;
  for (auto _ : state) {
    sarovik::PdfWriter writer(sink);
    sarovik::ConfigureForConvert(writer, Source().string(), "unused.pdf");
    writer.CreatePDFFile();
    benchmark::DoNotOptimize(sink.bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * SourceBytes());
}
BENCHMARK(BM_WriterInMemory)->Unit(benchmark::kMillisecond);

void BM_WriterToDisk(benchmark::State& state) {
  const std::string target = (Source().parent_path() / "in-process.pdf").string();
  for (auto _ : state) {
    sarovik::PdfWriter writer;
    sarovik::ConfigureForConvert(writer, Source().string(), target);
    writer.CreatePDFFile();
  }
  state.SetBytesProcessed(state.iterations() * SourceBytes());
}
BENCHMARK(BM_WriterToDisk)->Unit(benchmark::kMillisecond);

// The same document with a TrueType font embedded: each line shown by glyph number with its
// Unicode reading as ActualText, and the font subset at the end.
void BM_WriterEmbeddedFontInMemory(benchmark::State& state) {
  sarovik::testing::StringSink sink;
  for (auto _ : state) {
    sarovik::PdfWriter writer(sink);
    sarovik::ConfigureForConvert(writer, Source().string(), "unused.pdf");
    writer.SetEmbeddedFontFile("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf");
    writer.CreatePDFFile();
    benchmark::DoNotOptimize(sink.bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * SourceBytes());
}
BENCHMARK(BM_WriterEmbeddedFontInMemory)->Unit(benchmark::kMillisecond);

// Keeps nothing: what the writer costs when the file goes nowhere.
class DiscardingSink : public sarovik::ByteSink {
 public:
  std::uint64_t total = 0;
  void Open(const std::string&) override { total = 0; }
  void Append(std::string_view bytes) override { total += bytes.size(); }
  void Commit() override {}
  void Abort() noexcept override {}
};

// Eight megabytes of bare carriage returns become about 730 MB of PDF, each empty line filled
// to 80 characters; the file goes out page by page, so the process's peak memory stays far
// below the file's size (peak_rss_MB).
void BM_WriterBareCarriageReturns(benchmark::State& state) {
  const fs::path source = Source().parent_path() / "carriage-returns.svk";
  {
    const std::string text(8 << 20, '\r');
    std::ofstream(source, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  DiscardingSink sink;
  for (auto _ : state) {
    sarovik::PdfWriter writer(sink);
    sarovik::ConfigureForConvert(writer, source.string(), "unused.pdf");
    writer.CreatePDFFile();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(source)));
  state.counters["pdf_MB"] = static_cast<double>(sink.total) / 1e6;
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_WriterBareCarriageReturns)->Unit(benchmark::kMillisecond);

// Wall time of one shell command line, the way a user running it would see it.
double Run(const std::string& command_line) {
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command_line.c_str()) != 0)
    std::fprintf(stderr, "failed: %s\n", command_line.c_str());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RunProcess(benchmark::State& state, const std::string& command_line, double& mean) {
  double total = 0;
  for (auto _ : state) {
    const double seconds = Run(command_line);
    state.SetIterationTime(seconds);
    total += seconds;
  }
  mean = total / static_cast<double>(state.iterations());
  state.SetBytesProcessed(state.iterations() * SourceBytes());
}

void BM_SarovikConvertProcess(benchmark::State& state) {
  RunProcess(state,
             std::string(SAROVIK_BINARY_DIR "/bin/sarovik-convert pdf '") + Source().string() +
                 "' '" + (Source().parent_path() / "sarovik-convert.pdf").string() + "'",
             seconds_convert);
}
BENCHMARK(BM_SarovikConvertProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_EnscriptPs2pdfProcess(benchmark::State& state) {
  RunProcess(state,
             "enscript -q -B -p - '" + Source().string() + "' | ps2pdf - '" +
                 (Source().parent_path() / "enscript.pdf").string() + "'",
             seconds_enscript);
}
BENCHMARK(BM_EnscriptPs2pdfProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(Source().parent_path());
  if (seconds_convert > 0 && seconds_enscript > 0)
    std::printf("sarovik-convert pdf: %.1f ms, enscript | ps2pdf: %.1f ms, %.1fx faster\n",
                seconds_convert * 1e3, seconds_enscript * 1e3, seconds_enscript / seconds_convert);
  return 0;
}

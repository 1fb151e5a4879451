#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/sarovik_convert/subcommands.h"
#include "shell/documents/std_document_files.h"
#include "unicode/kruti_to_unicode.h"
#include "unicode/unicode_to_kruti.h"

namespace sarovik::cli {

namespace {

// SOURCE's folder and name without its extension, with `ending` added: "a/note.svk" and
// "-unicode.txt" give "a/note-unicode.txt".
std::string Beside(const std::string& source, std::string_view ending) {
  const std::filesystem::path path(source);
  return (path.parent_path() / path.stem()).string() + std::string(ending);
}

// Lines of a document are separated by CR LF; a line feed alone becomes one. The glyphs are a
// slice that starts at the beginning of a line, so a line feed first in it stands alone.
void UseDocumentLineBreaks(std::string& glyphs) {
  std::size_t lone = 0;
  for (const char *p = glyphs.data(), *end = p + glyphs.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))); ++p)
    lone += p == glyphs.data() || p[-1] != '\r';
  if (lone == 0) return;
  std::string out;
  out.reserve(glyphs.size() + lone);
  std::size_t from = 0;
  for (std::size_t at; (at = glyphs.find('\n', from)) != std::string::npos; from = at + 1) {
    out.append(glyphs, from, at - from);
    if (at == 0 || glyphs[at - 1] != '\r') out += '\r';
    out += '\n';
  }
  out.append(glyphs, from, std::string::npos);
  glyphs = std::move(out);
}

// Neither conversion reaches over a line break, so the text is cut into slices of whole lines
// that are converted side by side, one thread each, and written one after another. convert
// gets each slice and its number, below kMostSlices.
constexpr std::size_t kMostSlices = 8;

template <typename Convert>
std::vector<std::string> ConvertInSlices(std::string_view text, Convert convert) {
  constexpr std::size_t kSmallest = 1 << 20;
  const std::size_t threads =
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostSlices);
  const std::size_t count = std::clamp<std::size_t>(text.size() / kSmallest, 1, threads);
  std::vector<std::string_view> slices;
  for (std::size_t start = 0, k = 1; start < text.size() || slices.empty(); ++k) {
    std::size_t end = k == count ? text.size() : text.size() / count * k;
    end = std::max(end, start);
    const std::size_t line_end = text.find('\n', end);
    end = k == count || line_end == std::string_view::npos ? text.size() : line_end + 1;
    slices.push_back(text.substr(start, end - start));
    start = end;
  }
  std::vector<std::string> parts(slices.size());
  std::vector<std::thread> workers;
  for (std::size_t i = 1; i < slices.size(); ++i)
    workers.emplace_back([&, i] { parts[i] = convert(slices[i], i); });
  parts[0] = convert(slices[0], 0);
  for (std::thread& worker : workers) worker.join();
  return parts;
}

// Reads SOURCE, converts it and writes TARGET (or the default beside SOURCE); returns the exit
// status. convert may add warnings to standard error.
template <typename Convert>
int ConvertFile(std::span<const std::string_view> args, std::string_view name,
                std::string_view default_ending, Convert convert) {
  if (args.empty() || args.size() > 2) {
    std::cerr << "usage: sarovik-convert " << name << " SOURCE [TARGET]\n";
    return kUsageError;
  }
  const std::string source(args[0]);
  const std::string target =
      args.size() == 2 ? std::string(args[1]) : Beside(source, default_ending);
  StdDocumentFiles files;
  const FileReadResult read = files.ReadAll(source);
  if (!read.ok) {
    std::cerr << "sarovik-convert: " << source << ": " << read.error << '\n';
    return 1;
  }
  const std::vector<std::string> parts = convert(read.bytes);
  const std::vector<std::string_view> views(parts.begin(), parts.end());
  const FileWriteResult written = files.WriteParts(target, views);
  if (!written.ok) {
    std::cerr << "sarovik-convert: " << target << ": " << written.error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

// A Kruti Dev document as UTF-8 text; by default SOURCE's name with "-unicode.txt", so that
// a source that is itself a .txt file is never overwritten.
int RunUnicode(std::span<const std::string_view> args) {
  return ConvertFile(args, "unicode", "-unicode.txt", [](std::string_view glyphs) {
    return ConvertInSlices(
        glyphs, [](std::string_view slice, std::size_t) { return KrutiToUnicode(slice); });
  });
}

// UTF-8 text as a Kruti Dev document, lines separated by CR LF; by default SOURCE with ".svk"
// (with "-kruti.svk" when SOURCE is itself a .svk file). Characters the font has no glyph for
// are counted on standard error.
int RunKruti(std::span<const std::string_view> args) {
  std::string_view ending = ".svk";
  if (!args.empty() && std::filesystem::path(args[0]).extension() == ".svk") ending = "-kruti.svk";
  return ConvertFile(args, "kruti", ending, [](std::string_view utf8) {
    std::vector<KrutiWriteCounts> slice_counts(kMostSlices);
    std::vector<std::string> glyphs =
        ConvertInSlices(utf8, [&](std::string_view slice, std::size_t i) {
          std::string part = UnicodeToKruti(slice, &slice_counts[i]);
          UseDocumentLineBreaks(part);
          return part;
        });
    KrutiWriteCounts counts;
    for (const KrutiWriteCounts& c : slice_counts) {
      counts.no_glyph += c.no_glyph;
      counts.kept_ascii += c.kept_ascii;
    }
    const auto characters = [](std::size_t n) { return n == 1 ? " character" : " characters"; };
    if (counts.no_glyph != 0)
      std::cerr << "sarovik-convert: " << counts.no_glyph << characters(counts.no_glyph)
                << " with no glyph in Kruti Dev 010 became \"?\"\n";
    if (counts.kept_ascii != 0)
      std::cerr << "sarovik-convert: " << counts.kept_ascii << characters(counts.kept_ascii)
                << " of Latin kept their codes, which Kruti Dev 010 shows as Devanagari\n";
    return glyphs;
  });
}

}  // namespace sarovik::cli

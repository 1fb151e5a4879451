#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/sarovik_convert/subcommands.h"
#include "cli/sarovik_convert/target_checks.h"
#include "files/atomic_file_writer.h"
#include "files/whole_file_reader.h"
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

// Lines of a document are separated by CR LF; a line feed alone becomes one.
std::string WithDocumentLineBreaks(std::string_view glyphs) {
  std::string out;
  out.reserve(glyphs.size() + glyphs.size() / 32);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i] == '\n' && (i == 0 || glyphs[i - 1] != '\r')) out += '\r';
    out += glyphs[i];
  }
  return out;
}

// The arguments without the --force option.
std::vector<std::string_view> FileArguments(std::span<const std::string_view> args) {
  std::vector<std::string_view> files;
  for (std::string_view arg : args)
    if (arg != "--force") files.push_back(arg);
  return files;
}

// Reads SOURCE, converts it and writes TARGET (or the default beside SOURCE); returns the exit
// status. convert may add warnings to standard error. --force replaces a read-only TARGET.
template <typename Convert>
int ConvertFile(std::span<const std::string_view> args, std::string_view name,
                std::string_view default_ending, Convert convert) {
  const std::vector<std::string_view> files = FileArguments(args);
  const bool force = files.size() != args.size();
  if (files.empty() || files.size() > 2 || args.size() > files.size() + 1) {
    std::cerr << "usage: sarovik-convert " << name << " [--force] SOURCE [TARGET]\n";
    return kUsageError;
  }
  const std::string source(files[0]);
  const std::string target =
      files.size() == 2 ? std::string(files[1]) : Beside(source, default_ending);
  if (IsSameFile(source, target)) {
    std::cerr << "sarovik-convert: " << target
              << ": is the source file itself; give another TARGET\n";
    return 1;
  }
  const WholeFile read = ReadWholeFile(source);
  if (!read.ok) {
    std::cerr << "sarovik-convert: " << source << ": " << read.error << '\n';
    return 1;
  }
  AtomicFileWriter out;
  if (!out.Open(target, {.replace_read_only = force}) || !out.Append(convert(read.bytes)) ||
      !out.Commit()) {
    std::cerr << "sarovik-convert: " << target << ": " << out.Error()
              << (out.Error() == "is not writable" ? " (--force replaces it)" : "") << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

// A Kruti Dev document as UTF-8 text; by default SOURCE's name with "-unicode.txt", so that
// a source that is itself a .txt file is never overwritten.
int RunUnicode(std::span<const std::string_view> args) {
  return ConvertFile(args, "unicode", "-unicode.txt",
                     [](std::string_view glyphs) { return KrutiToUnicode(glyphs); });
}

// UTF-8 text as a Kruti Dev document, lines separated by CR LF; by default SOURCE with ".svk"
// (with "-kruti.svk" when SOURCE is itself a .svk file). Characters the font has no glyph for
// are counted on standard error.
int RunKruti(std::span<const std::string_view> args) {
  std::string_view ending = ".svk";
  const std::vector<std::string_view> files = FileArguments(args);
  if (!files.empty() && std::filesystem::path(files[0]).extension() == ".svk")
    ending = "-kruti.svk";
  return ConvertFile(args, "kruti", ending, [](std::string_view utf8) {
    KrutiWriteCounts counts;
    std::string glyphs = WithDocumentLineBreaks(UnicodeToKruti(utf8, &counts));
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

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <set>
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

// Inputs above these sizes report their progress on a terminal.
constexpr std::uintmax_t kProgressBytes = 50u * 1024 * 1024;
constexpr std::size_t kProgressFiles = 20;

// What the command line asks for: the sources, and either one TARGET, a folder for every
// source's default target, or the defaults beside the sources.
struct Request {
  std::vector<std::string> sources;
  std::string target;
  std::string folder;
  bool force = false;
  bool ok = false;
};

Request ParseArguments(std::span<const std::string_view> args) {
  Request r;
  bool has_folder = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--force") {
      if (r.force) return r;
      r.force = true;
    } else if (args[i] == "-o") {
      if (has_folder || i + 1 == args.size()) return r;
      has_folder = true;
      r.folder = std::string(args[++i]);
    } else {
      r.sources.emplace_back(args[i]);
    }
  }
  if (r.sources.empty()) return r;
  if (!has_folder) {
    if (r.sources.size() > 2) return r;
    if (r.sources.size() == 2) {
      r.target = r.sources.back();
      r.sources.pop_back();
    }
  }
  r.ok = true;
  return r;
}

// Reads SOURCE, converts it and writes TARGET; one line on standard error when it fails.
template <typename Convert>
bool ConvertOne(const std::string& source, const std::string& target, bool force,
                const std::string& label, Convert& convert) {
  if (IsSameFile(source, target)) {
    std::cerr << "sarovik-convert: " << target
              << ": is the source file itself; give another TARGET\n";
    return false;
  }
  const WholeFile read = ReadWholeFile(source);
  if (!read.ok) {
    std::cerr << "sarovik-convert: " << source << ": " << read.error << '\n';
    return false;
  }
  AtomicFileWriter out;
  if (!out.Open(target, {.replace_read_only = force}) || !out.Append(convert(label, read.bytes)) ||
      !out.Commit()) {
    std::cerr << "sarovik-convert: " << target << ": " << out.Error()
              << (out.Error() == "is not writable" ? " (--force replaces it)" : "") << '\n';
    return false;
  }
  return true;
}

// A line on a terminal that is rewritten as the files go by.
class Progress {
 public:
  Progress(const std::vector<std::string>& sources) {
    if (!::isatty(STDERR_FILENO)) return;
    std::uintmax_t bytes = 0;
    for (const std::string& source : sources) {
      std::error_code ec;
      const std::uintmax_t size = std::filesystem::file_size(source, ec);
      if (!ec) bytes += size;
    }
    shown_ = sources.size() > kProgressFiles || bytes > kProgressBytes;
    total_ = sources.size();
  }
  void Start(std::size_t index, const std::string& source) {
    if (shown_)
      std::cerr << "\rsarovik-convert: " << index + 1 << " of " << total_ << ": " << source
                << "\x1b[K" << std::flush;
  }
  // Failure lines start on a line of their own.
  void Interrupt() {
    if (shown_) std::cerr << "\r\x1b[K";
  }
  ~Progress() {
    if (shown_) std::cerr << "\r\x1b[K" << std::flush;
  }

 private:
  bool shown_ = false;
  std::size_t total_ = 0;
};

// Converts every source to its target: the one given, the default in the folder given, or the
// default beside the source. A failure is reported and the next file still converted; the exit
// status says whether any failed. target_for gives a source's default target.
template <typename TargetFor, typename Convert>
int ConvertFiles(std::span<const std::string_view> args, std::string_view name,
                 TargetFor target_for, Convert convert) {
  const Request request = ParseArguments(args);
  if (!request.ok) {
    std::cerr << "usage: sarovik-convert " << name << " [--force] SOURCE [TARGET]\n"
              << "       sarovik-convert " << name << " [--force] SOURCE... -o DIR\n";
    return kUsageError;
  }
  if (!request.folder.empty() && !std::filesystem::is_directory(request.folder)) {
    std::cerr << "sarovik-convert: " << request.folder << ": is not a folder\n";
    return 1;
  }
  Progress progress(request.sources);
  std::set<std::string> targets;
  bool all = true;
  for (std::size_t i = 0; i < request.sources.size(); ++i) {
    const std::string& source = request.sources[i];
    std::string target = request.target;
    if (target.empty()) {
      target = target_for(source);
      if (!request.folder.empty())
        target = (std::filesystem::path(request.folder) / std::filesystem::path(target).filename())
                     .string();
    }
    progress.Start(i, source);
    // Two sources of one name in different folders would share a target in DIR.
    if (!targets.insert(target).second) {
      progress.Interrupt();
      std::cerr << "sarovik-convert: " << target << ": is the target of an earlier SOURCE too\n";
      all = false;
      continue;
    }
    // Warnings of a conversion name their file when there are several.
    const std::string label = request.folder.empty() ? std::string() : source + ": ";
    if (!ConvertOne(source, target, request.force, label, convert)) {
      progress.Interrupt();
      all = false;
    }
  }
  return all ? 0 : 1;
}

}  // namespace

// A Kruti Dev document as UTF-8 text; by default SOURCE's name with "-unicode.txt", so that
// a source that is itself a .txt file is never overwritten.
int RunUnicode(std::span<const std::string_view> args) {
  return ConvertFiles(
      args, "unicode", [](const std::string& source) { return Beside(source, "-unicode.txt"); },
      [](const std::string&, std::string_view glyphs) { return KrutiToUnicode(glyphs); });
}

// UTF-8 text as a Kruti Dev document, lines separated by CR LF; by default SOURCE with ".svk"
// (with "-kruti.svk" when SOURCE is itself a .svk file). Characters the font has no glyph for
// are counted on standard error.
int RunKruti(std::span<const std::string_view> args) {
  const auto target_for = [](const std::string& source) {
    return Beside(source,
                  std::filesystem::path(source).extension() == ".svk" ? "-kruti.svk" : ".svk");
  };
  return ConvertFiles(
      args, "kruti", target_for, [](const std::string& label, std::string_view utf8) {
        KrutiWriteCounts counts;
        std::string glyphs = WithDocumentLineBreaks(UnicodeToKruti(utf8, &counts));
        const auto characters = [](std::size_t n) { return n == 1 ? " character" : " characters"; };
        if (counts.no_glyph != 0)
          std::cerr << "sarovik-convert: " << label << counts.no_glyph
                    << characters(counts.no_glyph)
                    << " with no glyph in Kruti Dev 010 became \"?\"\n";
        if (counts.kept_ascii != 0)
          std::cerr << "sarovik-convert: " << label << counts.kept_ascii
                    << characters(counts.kept_ascii)
                    << " of Latin kept their codes, which Kruti Dev 010 shows as Devanagari\n";
        return glyphs;
      });
}

}  // namespace sarovik::cli

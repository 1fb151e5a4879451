// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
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
// that threads convert side by side, and each converted slice goes to the file as soon as it
// and the ones before it are done: writing overlaps converting, and only the slices in flight
// are held. convert gets each slice and the number of the thread, below kMostThreads.
constexpr std::size_t kMostThreads = 8;

template <typename Convert, typename Write>
bool ConvertInSlices(std::string_view text, Convert convert, Write write) {
  constexpr std::size_t kSliceBytes = 1 << 20;
  std::vector<std::string_view> slices;
  for (std::size_t start = 0; start < text.size() || slices.empty();) {
    const std::size_t line_end = start + kSliceBytes >= text.size()
                                     ? std::string_view::npos
                                     : text.find('\n', start + kSliceBytes);
    const std::size_t end = line_end == std::string_view::npos ? text.size() : line_end + 1;
    slices.push_back(text.substr(start, end - start));
    start = end;
  }
  const std::size_t threads = std::clamp<std::size_t>(
      std::min<std::size_t>(std::thread::hardware_concurrency(), slices.size()), 1, kMostThreads);
  if (threads == 1) {
    for (std::string_view slice : slices)
      if (!write(convert(slice, 0))) return false;
    return true;
  }
  // A thread takes the next slice only while fewer than window slices wait to be written.
  const std::size_t window = 2 * threads;
  std::vector<std::string> parts(slices.size());
  std::vector<char> done(slices.size(), 0);
  std::size_t next = 0, written = 0;
  bool stop = false;
  std::exception_ptr failure;
  std::mutex m;
  std::condition_variable changed;
  const auto work = [&](std::size_t thread) {
    std::unique_lock lock(m);
    for (;;) {
      changed.wait(lock, [&] { return stop || next == slices.size() || next < written + window; });
      if (stop || next == slices.size()) return;
      const std::size_t i = next++;
      lock.unlock();
      std::string part;
      std::exception_ptr error;
      try {
        part = convert(slices[i], thread);
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      if (error) {
        if (!failure) failure = error;
        stop = true;
      } else {
        parts[i] = std::move(part);
        done[i] = 1;
      }
      changed.notify_all();
    }
  };
  std::vector<std::thread> workers;
  for (std::size_t t = 0; t < threads; ++t) workers.emplace_back(work, t);
  bool ok = true;
  for (std::size_t i = 0; i < slices.size() && ok; ++i) {
    std::string part;
    {
      std::unique_lock lock(m);
      changed.wait(lock, [&] { return stop || done[i]; });
      if (!done[i]) break;
      part = std::move(parts[i]);
    }
    ok = write(part);
    std::lock_guard lock(m);
    written = i + 1;
    if (!ok) stop = true;
    changed.notify_all();
  }
  {
    std::lock_guard lock(m);
    stop = true;
    changed.notify_all();
  }
  for (std::thread& worker : workers) worker.join();
  if (failure) std::rethrow_exception(failure);
  return ok;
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
  const bool written =
      out.Open(target, {.replace_read_only = force}) &&
      convert(label, read.bytes, [&out](std::string_view part) { return out.Append(part); });
  if (!written || !out.Commit()) {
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
      [](const std::string&, std::string_view glyphs, const auto& write) {
        return ConvertInSlices(
            glyphs, [](std::string_view slice, std::size_t) { return KrutiToUnicode(slice); },
            write);
      });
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
      args, "kruti", target_for,
      [](const std::string& label, std::string_view utf8, const auto& write) {
        std::vector<KrutiWriteCounts> thread_counts(kMostThreads);
        const bool written = ConvertInSlices(
            utf8,
            [&](std::string_view slice, std::size_t thread) {
              std::string part = UnicodeToKruti(slice, &thread_counts[thread]);
              UseDocumentLineBreaks(part);
              return part;
            },
            write);
        if (!written) return false;
        KrutiWriteCounts counts;
        for (const KrutiWriteCounts& c : thread_counts) {
          counts.no_glyph += c.no_glyph;
          counts.kept_ascii += c.kept_ascii;
        }
        const auto characters = [](std::size_t n) { return n == 1 ? " character" : " characters"; };
        if (counts.no_glyph != 0)
          std::cerr << "sarovik-convert: " << label << counts.no_glyph
                    << characters(counts.no_glyph)
                    << " with no glyph in Kruti Dev 010 became \"?\"\n";
        if (counts.kept_ascii != 0)
          std::cerr << "sarovik-convert: " << label << counts.kept_ascii
                    << characters(counts.kept_ascii)
                    << " of Latin kept their codes, which Kruti Dev 010 shows as Devanagari\n";
        return true;
      });
}

}  // namespace sarovik::cli

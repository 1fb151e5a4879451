#include "pdf/file_sink.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "pdf/pdf_write_error.h"

namespace sarovik {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string ErrnoText(int error) {
  return std::strerror(error);
}

// A symbolic link is followed, so that the file it names is replaced and the link stays.
fs::path RealTarget(const fs::path& target) {
  std::error_code ec;
  if (!fs::is_symlink(target, ec)) return target;
  fs::path resolved = fs::weakly_canonical(target, ec);
  return ec ? target : resolved;
}

// Opens a new file beside target under a hidden name of its own; "x" refuses a name that is
// already taken, so another program's file is never overwritten.
FileHandle CreateTemporary(const fs::path& target, fs::path& temporary) {
  std::random_device random;
  int error = EEXIST;
  for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
    temporary = target.parent_path() / ("." + target.filename().string() + suffix);
    errno = 0;
    if (std::FILE* f = std::fopen(temporary.c_str(), "wbx")) return FileHandle(f);
    error = errno;
  }
  throw PdfWriteError(target.string(), ErrnoText(error ? error : EIO));
}

}  // namespace

void FileSink::Write(const std::string& target, std::string_view bytes) {
  const fs::path destination = RealTarget(target);
  fs::path temporary;
  FileHandle file = CreateTemporary(destination, temporary);

  auto fail = [&](int error) {
    file.reset();
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw PdfWriteError(target, ErrnoText(error ? error : EIO));
  };

  errno = 0;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
    fail(errno);
  errno = 0;
  if (std::fflush(file.get()) != 0) fail(errno);
  errno = 0;
  if (std::fclose(file.release()) != 0) fail(errno);

  // A replaced file keeps its permissions, as it would if it had been rewritten in place.
  std::error_code ec;
  const fs::file_status old = fs::status(destination, ec);
  if (!ec && fs::is_regular_file(old)) fs::permissions(temporary, old.permissions(), ec);

  fs::rename(temporary, destination, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw PdfWriteError(target, ec.message());
  }
}

}  // namespace sarovik

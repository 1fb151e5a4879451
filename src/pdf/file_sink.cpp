#include "pdf/file_sink.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>
#include <system_error>

#include "pdf/pdf_write_error.h"

namespace sarovik {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int error) {
  return std::strerror(error ? error : EIO);
}

fs::path RealTarget(const fs::path& target) {
  std::error_code ec;
  if (!fs::is_symlink(target, ec)) return target;
  fs::path resolved = fs::weakly_canonical(target, ec);
  return ec ? target : resolved;
}

}  // namespace

FileSink::~FileSink() {
  Abort();
}

// The temporary file gets a hidden name of its own beside the target; "x" refuses a name that
// is already taken, so another program's file is never overwritten.
void FileSink::Open(const std::string& target) {
  Abort();
  target_ = target;
  destination_ = RealTarget(target);
  std::random_device random;
  int error = EEXIST;
  for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
    temporary_ = destination_.parent_path() / ("." + destination_.filename().string() + suffix);
    errno = 0;
    file_ = std::fopen(temporary_.c_str(), "wbx");
    if (file_) return;
    error = errno;
  }
  temporary_.clear();
  throw PdfWriteError(target_, ErrnoText(error));
}

void FileSink::Append(std::string_view bytes) {
  if (!file_) throw std::logic_error("FileSink::Append without an open file");
  errno = 0;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
    Fail(errno);
}

void FileSink::Commit() {
  if (!file_) throw std::logic_error("FileSink::Commit without an open file");
  errno = 0;
  if (std::fflush(file_) != 0) Fail(errno);
  errno = 0;
  const int closed = std::fclose(file_);
  file_ = nullptr;
  if (closed != 0) Fail(errno);

  // A replaced file keeps its permissions, as it would if it had been rewritten in place.
  std::error_code ec;
  const fs::file_status old = fs::status(destination_, ec);
  if (!ec && fs::is_regular_file(old)) fs::permissions(temporary_, old.permissions(), ec);

  fs::rename(temporary_, destination_, ec);
  if (ec) {
    Abort();
    throw PdfWriteError(target_, ec.message());
  }
  temporary_.clear();
}

void FileSink::Abort() noexcept {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (temporary_.empty()) return;
  std::error_code ignored;
  fs::remove(temporary_, ignored);
  temporary_.clear();
}

void FileSink::Fail(int error) {
  Abort();
  throw PdfWriteError(target_, ErrnoText(error));
}

}  // namespace sarovik

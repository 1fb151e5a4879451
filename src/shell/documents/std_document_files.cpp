#include "shell/documents/std_document_files.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace sarovik {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int err) {
  return std::strerror(err);
}

// Closes the file on every path out of a function.
struct FileCloser {
  std::FILE* file;
  ~FileCloser() {
    if (file) std::fclose(file);
  }
};

// The file a write really replaces: the target of a symbolic link, not the link itself.
fs::path ResolvedTarget(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(path, ec)) return path;
  fs::path target = fs::weakly_canonical(path, ec);
  return ec ? path : target;
}

// Creates a new file beside target under a name nobody else uses.
std::FILE* CreateTemporary(const fs::path& target, fs::path& temp_path, int& err) {
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
    temp_path = folder / ("." + target.filename().string() + suffix);
    errno = 0;
    if (std::FILE* file = std::fopen(temp_path.c_str(), "wbx")) return file;
    if (errno != EEXIST) break;
  }
  err = errno ? errno : EEXIST;
  return nullptr;
}

}  // namespace

FileReadResult StdDocumentFiles::ReadAll(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return {false, {}, ErrnoText(EISDIR)};
  errno = 0;
  FileCloser in{std::fopen(path.c_str(), "rb")};
  if (!in.file) return {false, {}, ErrnoText(errno ? errno : ENOENT)};

  // The size is only a first guess: the file may grow or shrink while it is read.
  std::uintmax_t size_hint = fs::file_size(path, ec);
  std::string bytes;
  bytes.resize(ec ? 65536 : static_cast<std::size_t>(size_hint) + 1);
  std::size_t used = 0;
  for (;;) {
    used += std::fread(bytes.data() + used, 1, bytes.size() - used, in.file);
    if (used < bytes.size()) break;
    bytes.resize(bytes.size() * 2);
  }
  if (std::ferror(in.file)) return {false, {}, ErrnoText(errno ? errno : EIO)};
  bytes.resize(used);
  return {true, std::move(bytes), {}};
}

FileWriteResult StdDocumentFiles::WriteParts(const std::string& path,
                                             std::span<const std::string_view> parts) {
  const fs::path target = ResolvedTarget(path);
  std::error_code ec;
  if (fs::is_directory(target, ec)) return {false, ErrnoText(EISDIR)};

  fs::path temp_path;
  int err = 0;
  std::FILE* out = CreateTemporary(target, temp_path, err);
  if (!out) return {false, ErrnoText(err)};

  errno = 0;
  bool written = true;
  for (std::string_view part : parts) {
    written = written && std::fwrite(part.data(), 1, part.size(), out) == part.size();
  }
  written = std::fflush(out) == 0 && written;
  err = errno;
  if (std::fclose(out) != 0 && written) {
    written = false;
    err = errno;
  }
  if (!written) {
    fs::remove(temp_path, ec);
    return {false, ErrnoText(err ? err : EIO)};
  }

  // The replaced file keeps its permissions, as an in-place rewrite would.
  fs::file_status old_status = fs::status(target, ec);
  if (!ec && fs::exists(old_status)) fs::permissions(temp_path, old_status.permissions(), ec);

  fs::rename(temp_path, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp_path, ignored);
    return {false, ec.message()};
  }
  return {true, {}};
}

bool StdDocumentFiles::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace sarovik

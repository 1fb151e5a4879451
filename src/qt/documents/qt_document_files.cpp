/*
 * Reads a whole document file into memory and writes one from a list of parts, returning failures
 * as results that carry an error text. A write goes through QSaveFile, which replaces the target
 * only at commit, so a write that fails before then leaves the earlier file as it was.
 */
#include "qt/documents/qt_document_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace sarovik {

namespace {

QString FromPath(const std::string& path) {
  return QString::fromStdString(path);
}

}  // namespace

FileReadResult QtDocumentFiles::ReadAll(const std::string& path) {
  if (QFileInfo(FromPath(path)).isDir()) return {false, {}, "Is a directory"};
  QFile file(FromPath(path));
  if (!file.open(QIODevice::ReadOnly)) return {false, {}, file.errorString().toStdString()};
  const QByteArray bytes = file.readAll();
  // readAll() returns whatever it got when reading fails midway, so error() is what tells a short
  // read from a complete one or an empty file.
  if (file.error() != QFileDevice::NoError) return {false, {}, file.errorString().toStdString()};
  return {true, bytes.toStdString(), {}};
}

FileWriteResult QtDocumentFiles::WriteParts(const std::string& path,
                                            std::span<const std::string_view> parts) {
  QSaveFile file(FromPath(path));
  if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString().toStdString()};
  for (std::string_view part : parts) {
    if (file.write(part.data(), static_cast<qint64>(part.size())) !=
        static_cast<qint64>(part.size())) {
      const std::string error = file.errorString().toStdString();
      file.cancelWriting();
      return {false, error};
    }
  }
  // QSaveFile::commit() does not notice when flushing its last buffered bytes fails (a full
  // disk, a file size limit) and would put the short file in place, so flush first.
  if (!file.flush()) {
    const std::string error = file.errorString().toStdString();
    file.cancelWriting();
    return {false, error};
  }
  if (!file.commit()) return {false, file.errorString().toStdString()};
  return {true, {}};
}

bool QtDocumentFiles::Exists(const std::string& path) {
  const QFileInfo info(FromPath(path));
  // exists() follows a link to its target and is false for a dangling one, so isSymLink() makes
  // such a name count as taken.
  return info.exists() || info.isSymLink();
}

}  // namespace sarovik

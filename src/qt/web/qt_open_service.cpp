// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/web/qt_open_service.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace sarovik {

namespace {

// A scheme of two letters or more: one letter before a colon would be a drive, not a scheme.
bool HasScheme(const QString& target) {
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  return scheme.match(target).hasMatch();
}

QString MimeTypeOf(const QUrl& url) {
  if (url.isLocalFile()) return QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name();
  return QStringLiteral("x-scheme-handler/") + url.scheme();
}

bool DesktopKnowsAProgramFor(const QUrl& url) {
  const QString xdg_mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdg_mime.isEmpty()) return false;
  QProcess query;
  query.start(xdg_mime, {QStringLiteral("query"), QStringLiteral("default"), MimeTypeOf(url)});
  if (!query.waitForFinished(5000)) {
    query.kill();
    query.waitForFinished();
    return false;
  }
  return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

// How long xdg-open is given to report a failure. Without a program for the target it ends within
// a fraction of a second; a browser it starts in the foreground keeps it running past this.
constexpr int kOpenerVerdictMs = 1500;

// xdg-open's exit status: 0 opened, 2 no such file, 3 no program to open it with, other errors.
OpenResult OpenerResult(int exit_code) {
  switch (exit_code) {
    case 0:
      return {OpenResult::Kind::Success, 0};
    case 2:
      return {OpenResult::Kind::Failure, kOpenFileNotFound};
    case 3:
      return {OpenResult::Kind::NoAssociation, kOpenNoAssociation};
    default:
      return {OpenResult::Kind::Failure, kOpenActionFailed};
  }
}

}  // namespace

QtOpenService::QtOpenService()
    : QtOpenService({QCoreApplication::applicationDirPath(),
                     QCoreApplication::applicationDirPath() + QStringLiteral("/../share/sarovik"),
                     QStringLiteral(SAROVIK_SHARE_DIR)}) {}

QtOpenService::QtOpenService(QStringList search_folders)
    : search_folders_(std::move(search_folders)) {}

QUrl QtOpenService::Resolve(const QString& target) const {
  if (HasScheme(target)) return QUrl(target);
  if (QDir::isAbsolutePath(target))
    return QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl();
  for (const QString& folder : search_folders_) {
    const QString path = QDir(folder).absoluteFilePath(target);
    if (QFileInfo::exists(path)) return QUrl::fromLocalFile(QDir::cleanPath(path));
  }
  return {};
}

OpenResult QtOpenService::Open(const std::string& target) {
  const QUrl url = Resolve(QString::fromStdString(target));
  if (url.isEmpty()) return {OpenResult::Kind::Failure, kOpenFileNotFound};
  // QDesktopServices only starts xdg-open and calls that success, also when xdg-open then finds
  // no browser; run it here and wait a moment for its verdict. The process lives on beside the
  // program while it keeps a browser in the foreground.
  const QString xdg_open = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (xdg_open.isEmpty()) {
    if (QDesktopServices::openUrl(url)) return {OpenResult::Kind::Success, 0};
  } else {
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    opener->start(xdg_open, {QString::fromUtf8(url.toEncoded())});
    if (opener->waitForStarted()) {
      if (!opener->waitForFinished(kOpenerVerdictMs)) return {OpenResult::Kind::Success, 0};
      if (opener->exitStatus() != QProcess::NormalExit)
        return {OpenResult::Kind::Failure, kOpenActionFailed};
      return OpenerResult(opener->exitCode());
    }
    delete opener;
  }
  if (DesktopKnowsAProgramFor(url)) return {OpenResult::Kind::Failure, kOpenActionFailed};
  return {OpenResult::Kind::NoAssociation, kOpenNoAssociation};
}

}  // namespace sarovik

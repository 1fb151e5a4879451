// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/web/news_process.h"

#include <QCoreApplication>

namespace sarovik {

namespace {

// Close can use this limit twice, once before and once after the kill, so it may block for about
// six seconds.
constexpr int kCloseWaitMs = 3000;

}  // namespace

QtNewsWindows::QtNewsWindows(const Settings& settings, Dialogs& dialogs, OpenService& service,
                             QString program)
    : settings_(settings), dialogs_(dialogs), service_(service), program_(std::move(program)) {}

QtNewsWindows::~QtNewsWindows() {
  Close();
}

QString QtNewsWindows::DefaultProgram() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/sarovik-news");
}

bool QtNewsWindows::NewsWindowOpen() const {
  return process_ && process_->state() != QProcess::NotRunning;
}

void QtNewsWindows::OpenNewsWindow() {
  if (process_) process_->deleteLater();
  // Both buffers start empty so that text from an earlier run cannot end up in this run's failure
  // reason or be joined to its first line.
  output_.clear();
  pending_.clear();
  auto* process = new QProcess(this);
  process_ = process;
  // The web engine's own diagnostics go where the editor's go.
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  connect(process, &QProcess::readyReadStandardOutput, this, &QtNewsWindows::ReadOutput);
  connect(process, &QProcess::finished, this,
          [this, process](int exit_status, QProcess::ExitStatus how) {
            // Close clears process_ before it waits, so the finished signal of a process being
            // closed stops here and is not reported as a failure.
            if (process != process_) return;
            Finished(how == QProcess::CrashExit, exit_status);
          });
  connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
    // QProcess sends no finished signal after FailedToStart, so that case is handled here. A crash
    // does send one and is left to Finished.
    if (process != process_ || e != QProcess::FailedToStart) return;
    const std::string reason = "The program " + program_.toStdString() +
                               " could not be started: " + process->errorString().toStdString() +
                               ".";
    process->deleteLater();
    // Cleared before the signal and the message, so that code run by either sees no open news
    // window.
    process_ = nullptr;
    emit Ended();
    NewsWindowFailed(reason, settings_, dialogs_, service_);
  });
  process->start(program_, {QString::fromStdString(settings_.NewsPageAddress)});
}

void QtNewsWindows::BringNewsWindowForward() {
  process_->write(QByteArray(kNewsRaiseLine.data(), kNewsRaiseLine.size()) + '\n');
}

void QtNewsWindows::Close() {
  if (!NewsWindowOpen()) return;
  QProcess* process = process_;
  process_ = nullptr;
  process->closeWriteChannel();
  if (!process->waitForFinished(kCloseWaitMs)) {
    process->kill();
    process->waitForFinished(kCloseWaitMs);
  }
  process->deleteLater();
}

void QtNewsWindows::ReadOutput() {
  const QByteArray got = process_->readAllStandardOutput();
  output_ += got;
  pending_ += got;
  // Output arrives in arbitrary chunks. With "x\nyz" in pending_, "x" is handled now and "yz"
  // waits for its line feed.
  for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
    const QByteArray line = pending_.left(end);
    pending_.remove(0, end + 1);
    const QByteArray loaded(kNewsLoadedLine.data(), kNewsLoadedLine.size());
    if (line.startsWith(loaded)) emit PageLoaded(line.mid(loaded.size()) == "1");
  }
}

void QtNewsWindows::Finished(bool crashed, int exit_status) {
  // Takes in the last output while process_ is still set; the failure reason below is made from
  // output_.
  ReadOutput();
  process_->deleteLater();
  process_ = nullptr;
  emit Ended();
  // The user closing the window ends the program with status 0; anything else is a failure.
  if (!crashed && exit_status == 0) return;
  NewsWindowFailed(NewsFailureReason(output_.toStdString(), crashed, exit_status), settings_,
                   dialogs_, service_);
}

}  // namespace sarovik

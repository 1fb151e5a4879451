// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

#include "app/dialogs.h"
#include "app/settings.h"
#include "shell/web/news_window.h"
#include "shell/web/open_service.h"

namespace sarovik {

// The news window of the editor: the program sarovik-news, at most one running at a time. When
// it cannot run, or ends other than by the user closing its window, the user is told and
// offered the news page in the browser; the editor and its document go on either way.
class QtNewsWindows : public QObject, public NewsWindows {
  Q_OBJECT

 public:
  // program: the news program; by default sarovik-news beside this program.
  QtNewsWindows(const Settings& settings, Dialogs& dialogs, OpenService& service,
                QString program = DefaultProgram());
  ~QtNewsWindows() override;

  bool NewsWindowOpen() const override;
  void OpenNewsWindow() override;
  void BringNewsWindowForward() override;
  // Closes the news window, if one is open, and waits a moment for its program to end.
  void Close();

  static QString DefaultProgram();
  // The running news program, for tests; nullptr when none runs.
  QProcess* Process() const { return process_.data(); }

 signals:
  // A page finished loading in the news window, or failed to.
  void PageLoaded(bool ok);
  // The news program ended, whatever the reason.
  void Ended();

 private:
  void ReadOutput();
  void Finished(bool crashed, int exit_status);

  const Settings& settings_;
  Dialogs& dialogs_;
  OpenService& service_;
  QString program_;
  QPointer<QProcess> process_;
  QByteArray output_;
  QByteArray pending_;
};

}  // namespace sarovik

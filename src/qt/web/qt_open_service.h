// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "shell/web/open_service.h"

namespace sarovik {

// The open service of a freedesktop.org desktop, over QDesktopServices::openUrl (which starts
// xdg-open, or the desktop's own opener, with the address as an argument, never through a
// shell).
//
// A target with a scheme ("https://...", "mailto:...") is opened as it is. Any other target is
// a file: an absolute path as it is, a relative one looked up in each search folder in turn
// (by default the program's folder, then the share folder of an installation moved as a whole,
// then the share folder it was installed to, so "help/layouts.htm" works whatever the working
// directory).
//
// Results, in the terms of the Windows shell that the commands expect:
// - the opener was started: success;
// - the file is in none of the folders: failure 2, "file not found", and nothing is started;
// - openUrl fails and xdg-mime knows no default program for the target's type (the file's
//   MIME type from QMimeDatabase, or x-scheme-handler/<scheme>), or there is no xdg-mime:
//   no program associated (31);
// - openUrl fails although a default program is known: failure 4, xdg-open's "action failed".
class QtOpenService : public OpenService {
 public:
  QtOpenService();
  explicit QtOpenService(QStringList search_folders);

  OpenResult Open(const std::string& target) override;

  // The target as it is handed to the opener; empty when it names a file that is not there.
  QUrl Resolve(const QString& target) const;

 private:
  QStringList search_folders_;
};

inline constexpr int kOpenFileNotFound = 2;
inline constexpr int kOpenActionFailed = 4;
inline constexpr int kOpenNoAssociation = 31;

}  // namespace sarovik

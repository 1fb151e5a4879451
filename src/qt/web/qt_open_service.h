// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "shell/web/open_service.h"

namespace sarovik {

// The open service of a freedesktop.org desktop: xdg-open with the address as its one argument
// (never through a shell), or QDesktopServices::openUrl where there is no xdg-open.
//
// A target with a scheme ("https://...", "mailto:...") is opened as it is. Any other target is
// a file: an absolute path as it is, a relative one looked up in each search folder in turn
// (by default the program's folder, then the share folder of an installation moved as a whole,
// then the share folder it was installed to, so "help/layouts.htm" works whatever the working
// directory).
//
// Results, in the terms of the Windows shell that the commands expect:
// - the file is in none of the folders: failure 2, "file not found", and nothing is started;
// - xdg-open ends at once with its status for "no program to open it with" (3): no program
//   associated (31); with another error status: failure 4, "action failed" (2 for its "no such
//   file"); with success, or still running after a moment (a browser it keeps in the
//   foreground): success;
// - without xdg-open, openUrl started an opener: success; it did not, and xdg-mime knows no
//   default program for the target's type (the file's MIME type from QMimeDatabase, or
//   x-scheme-handler/<scheme>), or there is no xdg-mime: no program associated (31); it did
//   not although a default program is known: failure 4.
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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/settings.h"

class QSettings;

namespace sarovik {

// The settings from [General] of the program's settings file (QSettings organisation and
// application "Sarovik": ~/.config/Sarovik/Sarovik.conf on Linux). Keys: WebsiteAddress,
// NewsPageAddress, MailServerHost, ReaderPageAddress, MailServerPort, MailTls, MailUser; a
// missing key, or a port that is not a number from 1 to 65535, keeps the default of Settings.
// ClassicKeys, a boolean, defaults to false.
Settings ReadSettings(QSettings& file);
Settings ReadSettings();

// Keeps the choice of the Keyboard menu's "Classic Key Handling" for the next start.
void WriteClassicKeys(QSettings& file, bool on);
void WriteClassicKeys(bool on);

}  // namespace sarovik

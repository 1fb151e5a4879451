// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace sarovik {

// The addresses and mail settings the program uses. The desktop program reads them from its
// settings file ([General] of ~/.config/Sarovik/Sarovik.conf); the values here are the
// defaults used when a key is missing.
struct Settings {
  std::string WebsiteAddress = "https://sarovik.example.org/";
  std::string NewsPageAddress = "https://www.bbc.com/hindi";
  std::string MailServerHost = "localhost";
  std::string ReaderPageAddress = "https://sarovik.example.org/reader/";
  int MailServerPort = 25;
  std::string MailTls = "starttls";  // "none", "starttls" or "tls"
  std::string MailUser;              // empty: no login
  std::string EmbeddedPdfFont;       // TrueType file the PDF export embeds; empty: Sarovik Kruti
  bool ClassicKeys = false;          // the classic key table and key-up handling
};

}  // namespace sarovik

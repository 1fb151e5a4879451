// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "net/child_process.h"
#include "net/loopback.h"

namespace sarovik::testing {

// One message as it arrived in the Maildir.
struct ReceivedMail {
  std::string raw;
  std::map<std::string, std::string> headers;  // unfolded values, by name
  std::string body;                            // as stored, before any decoding
};

// Debian's aiosmtpd on 127.0.0.1 with a port of its own, storing each message in a Maildir of
// a fresh temporary folder. handler is an aiosmtpd handler class, given its arguments.
class SmtpServer {
 public:
  // The Mailbox handler takes the Maildir's path as its argument, hence the true.
  SmtpServer() : SmtpServer("aiosmtpd.handlers.Mailbox", true) {}
  SmtpServer(const std::string& handler, bool maildir) {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char dir_template[] = "/tmp/sarovik-smtp-XXXXXX";
    dir_ = mkdtemp(dir_template);
    // These three subfolders are what makes a folder a Maildir.
    for (const char* sub : {"new", "cur", "tmp"}) std::filesystem::create_directories(dir_ / sub);
    port_ = FreePort();
    std::vector<std::string> argv = {"/usr/bin/python3",
                                     "-m",
                                     "aiosmtpd",
                                     "-n",
                                     "-l",
                                     "127.0.0.1:" + std::to_string(port_),
                                     "-c",
                                     handler};
    if (maildir) argv.push_back(dir_.string());
    // PYTHONPATH lets the handler name a class from a module in tests/net as well as one of
    // aiosmtpd's own.
    process_ = std::make_unique<ChildProcess>(
        argv, std::vector<std::string>{"PYTHONPATH=" SAROVIK_SOURCE_DIR "/tests/net"});
    if (!WaitForPort(port_)) throw std::runtime_error("aiosmtpd did not start");
  }
  ~SmtpServer() {
    // The server's process object goes first, since the server stores mail in the folder removed
    // next.
    process_.reset();
    std::filesystem::remove_all(dir_);
  }

  int port() const { return port_; }

  // Reads the folder afresh on each call. The order is that of the directory listing, which is
  // unspecified, so a caller with several messages must not rely on order of arrival.
  std::vector<ReceivedMail> Messages() const {
    std::vector<ReceivedMail> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "new")) {
      std::ifstream in(entry.path(), std::ios::binary);
      out.push_back(Parse(std::string(std::istreambuf_iterator<char>(in), {})));
    }
    return out;
  }

 private:
  // Reads header lines up to the first empty one and takes the rest as the body. A header that
  // occurs twice keeps its last value.
  static ReceivedMail Parse(const std::string& raw) {
    ReceivedMail mail{raw, {}, {}};
    std::size_t pos = 0;
    // Keeps the last header's name across rounds, so that a folded line can be joined to it.
    std::string name;
    while (pos < raw.size()) {
      std::size_t end = raw.find('\n', pos);
      if (end == std::string::npos) end = raw.size();
      std::string line = raw.substr(pos, end - pos);
      // After a last line without a newline this lies one past the end, which ends the loop and is
      // why the body is guarded by a size check.
      pos = end + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty()) break;
      if ((line[0] == ' ' || line[0] == '\t') && !name.empty()) {
        // The fold and its leading white space become one space: "To: a@y," followed by " b@y"
        // gives "a@y, b@y".
        mail.headers[name] += " " + line.substr(line.find_first_not_of(" \t"));
        continue;
      }
      const auto colon = line.find(':');
      name = line.substr(0, colon);
      mail.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
    }
    if (pos < raw.size()) mail.body = raw.substr(pos);
    return mail;
  }

  std::filesystem::path dir_;
  int port_ = 0;
  std::unique_ptr<ChildProcess> process_;
};

// Decodes base64, skipping line breaks and any other character outside the alphabet.
inline std::string Base64Decode(const std::string& text) {
  std::string out;
  unsigned buffer = 0;
  int bits = 0;
  for (char c : text) {
    int v;
    if (c >= 'A' && c <= 'Z')
      v = c - 'A';
    else if (c >= 'a' && c <= 'z')
      v = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      v = c - '0' + 52;
    else if (c == '+')
      v = 62;
    else if (c == '/')
      v = 63;
    else
      continue;
    buffer = (buffer << 6) | static_cast<unsigned>(v);
    bits += 6;
    // A byte is ready once 8 bits are waiting. For "Zg==", Z is 25 and g is 32, so the buffer
    // holds 1632 in 12 bits; shifted right by 4 that is 102, the letter f. The 4 bits left over
    // are never written, and the padding signs are skipped like any character outside the
    // alphabet.
    if (bits >= 8) {
      bits -= 8;
      // Bits already written stay in the buffer above the new byte, so the mask is needed.
      out += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  return out;
}

}  // namespace sarovik::testing

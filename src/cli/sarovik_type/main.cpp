// SPDX-License-Identifier: GPL-3.0-or-later
// sarovik-type: runs standard input through the keyboard engine on an in-memory document box
// and writes the text that results.
//
//   sarovik-type [--mode inscript|normal] [--classic] [--events] [--codes] < input
//
// --classic types with the classic key table and key-up handling.
// Without --events every byte of the input is one key of a US keyboard, pressed and released
// before the next; with --events the input is a key script, one event a line. The text is
// written as raw bytes, or with --codes as decimal codes separated by spaces and one newline.
// Exit status: 0 on success, 2 on a usage error or a malformed script line (nothing is written
// to standard output then); 1 when the input cannot be read or the output cannot be written.

#include <unistd.h>

#include <iostream>
#include <new>
#include <string>
#include <string_view>

#include "engine/key_script.h"
#include "engine/text_box_model.h"
#include "files/errno_text.h"
#include "files/whole_file_reader.h"
#include "files/write_fully.h"
#include "sarovik_version.h"

namespace {

constexpr int kUsageError = 2;
constexpr const char* kUsage =
    "usage: sarovik-type [--mode inscript|normal] [--classic] [--events] [--codes] < input\n";

int Usage(const std::string& problem) {
  std::cerr << "sarovik-type: " << problem << "\n" << kUsage;
  return kUsageError;
}

std::string Codes(const std::string& text) {
  std::string out;
  out.reserve(text.size() * 4 + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i) out.push_back(' ');
    out += std::to_string(static_cast<unsigned char>(text[i]));
  }
  out.push_back('\n');
  return out;
}

}  // namespace

int main(int argc, char** argv) try {
  bool events = false;
  bool codes = false;
  bool classic = false;
  std::string mode = "inscript";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage
                << "Types standard input through the Sarovik keyboard engine and writes the text.\n"
                   "  --mode M   inscript (the default) or normal (Old Style)\n"
                   "  --classic  the classic key table, key-up work at each release as it comes\n"
                   "  --events   read one event a line: down VK SHIFT, press CODE, up VK SHIFT\n"
                   "  --codes    write decimal glyph codes instead of raw bytes\n"
                   "  --version  print the version\n";
      return std::cout.flush() ? 0 : 1;
    } else if (arg == "--version") {
      std::cout << "sarovik-type " << sarovik::kVersion << "\n";
      return std::cout.flush() ? 0 : 1;
    } else if (arg == "--events") {
      events = true;
    } else if (arg == "--codes") {
      codes = true;
    } else if (arg == "--classic") {
      classic = true;
    } else if (arg == "--mode" && i + 1 < argc) {
      mode = argv[++i];
    } else if (arg.starts_with("--mode=")) {
      mode = arg.substr(7);
    } else {
      return Usage("unknown argument \"" + std::string(arg) + "\"");
    }
  }
  if (mode != "inscript" && mode != "normal") return Usage("unknown mode \"" + mode + "\"");

  const sarovik::WholeFile read = sarovik::ReadToEnd(STDIN_FILENO);
  if (!read.ok) {
    std::cerr << "sarovik-type: standard input: " << read.error << "\n";
    return 1;
  }
  const std::string& input = read.bytes;

  sarovik::EngineFields fields;
  fields.classic_keys = classic;
  if (mode == "normal") sarovik::mnuNormal_Click(fields);
  sarovik::TextBoxModel box;
  if (events) {
    const sarovik::KeyScript script = sarovik::ParseKeyScript(input);
    if (script.bad_line != 0) {
      std::cerr << "sarovik-type: line " << script.bad_line << ": " << script.error << "\n";
      return kUsageError;
    }
    for (const sarovik::KeyEvent& e : script.events)
      sarovik::ApplyKeyEvent(fields, box, e, nullptr);
  } else {
    sarovik::TypeBytes(fields, box, input, nullptr);
  }

  const std::string text = box.Text();
  const std::string out = codes ? Codes(text) : text;
  // A full disk or a closed standard output must not pass for success.
  if (const int error = sarovik::WriteFully(STDOUT_FILENO, out); error != 0) {
    std::cerr << "sarovik-type: standard output: " << sarovik::ErrnoText(error) << "\n";
    return 1;
  }
  return 0;
} catch (const std::bad_alloc&) {
  std::cerr << "sarovik-type: not enough memory\n";
  return 1;
}

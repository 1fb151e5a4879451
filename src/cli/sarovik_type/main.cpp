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
// to standard output then).

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/key_script.h"
#include "engine/text_box_model.h"

namespace {

constexpr int kUsageError = 2;

int Usage(const std::string& problem) {
  std::cerr << "sarovik-type: " << problem << "\n"
            << "usage: sarovik-type [--mode inscript|normal] [--classic] [--events] [--codes] "
               "< input\n";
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

int main(int argc, char** argv) {
  bool events = false;
  bool codes = false;
  bool classic = false;
  std::string mode = "inscript";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--events") {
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

  std::ios::sync_with_stdio(false);
  const std::string input{std::istreambuf_iterator<char>(std::cin),
                          std::istreambuf_iterator<char>()};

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
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

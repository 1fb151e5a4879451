// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/key_script.h"

#include <charconv>

#include "engine/us_keyboard.h"

namespace sarovik {

namespace {

// No event has more than three words, so a fourth is enough to refuse a line of any length.
std::vector<std::string_view> Words(std::string_view line) {
  constexpr std::size_t kMostNeeded = 4;
  std::vector<std::string_view> words;
  std::size_t i = 0;
  // Each pass skips blanks and then takes one word. Stopping at four words is enough because
  // ParseLine compares the exact count, so a line with extra words still fails.
  while (i < line.size() && words.size() < kMostNeeded) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // After trailing blanks start equals i, and nothing is added. A line of blanks alone therefore
    // gives an empty list, which ParseKeyScript skips.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The bad line as a message quotes it: at most its first 80 bytes, with control bytes, bytes
// above 127, the quote mark and backslash escaped, so that a hostile line of any length can
// neither flood the terminal nor send it commands.
std::string QuotedLine(std::string_view line) {
  constexpr std::size_t kShown = 80;
  constexpr char kHex[] = "0123456789abcdef";
  const std::string_view shown = line.substr(0, kShown);
  std::string out = "\"";
  for (char c : shown) {
    // Where char is signed, a byte above 127 would be negative and index kHex out of range. As
    // unsigned, a tab (9) comes out as \x09.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7f) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  out += '"';
  // The dots stand outside the closing quote, so a cut line differs from one that itself ends in
  // dots.
  if (shown.size() < line.size()) out += "...";
  return out;
}

bool ParseNumber(std::string_view word, int max, int& out) {
  // Six digits are at most 999999, which fits an int, so from_chars below cannot overflow and its
  // result needs no check. Leading zeros count towards the six.
  if (word.empty() || word.size() > 6) return false;
  for (char c : word)
    if (c < '0' || c > '9') return false;
  std::from_chars(word.data(), word.data() + word.size(), out);
  return out <= max;
}

// Reads one non-blank line into e, or returns what is wrong with it.
std::string ParseLine(const std::vector<std::string_view>& w, KeyEvent& e) {
  // The caller must pass at least one word.
  const std::string_view verb = w[0];
  if (verb == "mode") {
    if (w.size() == 2 && w[1] == "inscript")
      e.kind = KeyEvent::Kind::ModeInscript;
    else if (w.size() == 2 && w[1] == "normal")
      e.kind = KeyEvent::Kind::ModeNormal;
    else
      return "expected \"mode inscript\" or \"mode normal\"";
    return {};
  }
  if (verb == "press") {
    e.kind = KeyEvent::Kind::Press;
    if (w.size() != 2 || !ParseNumber(w[1], 65535, e.code))
      return "expected \"press CODE\" with CODE from 0 to 65535";
    return {};
  }
  if (verb == "down" || verb == "up") {
    e.kind = verb == "down" ? KeyEvent::Kind::Down : KeyEvent::Kind::Up;
    // The count is tested first, so w[1] and w[2] are read only when they exist.
    if (w.size() != 3 || !ParseNumber(w[1], 255, e.code) || !ParseNumber(w[2], 7, e.shift))
      return verb == "down"
                 ? "expected \"down VK SHIFT\" with VK from 0 to 255 and SHIFT from 0 to 7"
                 : "expected \"up VK SHIFT\" with VK from 0 to 255 and SHIFT from 0 to 7";
    return {};
  }
  return "unknown event";
}

}  // namespace

void ApplyKeyEvent(EngineFields& f, TextBox& box, const KeyEvent& e, PickerWindow* picker) {
  switch (e.kind) {
    case KeyEvent::Kind::Down:
      txtMain_KeyDown(f, box, e.code, e.shift);
      break;
    case KeyEvent::Kind::Press:
      // The handler runs to its end before the box changes; when it returns 0, nothing is
      // inserted.
      InsertTypedCode(box, txtMain_KeyPress(f, e.code, picker));
      break;
    case KeyEvent::Kind::Up:
      txtMain_KeyUp(f, box, e.code, e.shift);
      break;
    case KeyEvent::Kind::ModeInscript:
      mnuInscript_Click(f);
      break;
    case KeyEvent::Kind::ModeNormal:
      mnuNormal_Click(f);
      break;
  }
}

void TypeByte(EngineFields& f, TextBox& box, unsigned char byte, PickerWindow* picker) {
  const int vk = UsVirtualKey(byte);
  txtMain_KeyDown(f, box, vk, 0);
  InsertTypedCode(box, txtMain_KeyPress(f, UsCharCode(byte), picker));
  // The code is the one given to key-down, so in the default handling it matches key_up_due and
  // any steps still due run before the next byte is typed.
  txtMain_KeyUp(f, box, vk, 0);
}

void TypeBytes(EngineFields& f, TextBox& box, std::string_view bytes, PickerWindow* picker) {
  for (char c : bytes) TypeByte(f, box, static_cast<unsigned char>(c), picker);
}

KeyScript ParseKeyScript(std::string_view script) {
  KeyScript out;
  std::size_t line_no = 0;
  while (!script.empty()) {
    // Blank lines are counted too, so bad_line is the line's place in the script as written.
    ++line_no;
    const std::size_t nl = script.find('\n');
    std::string_view line = script.substr(0, nl);
    // Without the test for npos, nl + 1 would wrap to 0 and the last line would be read forever. A
    // final newline leaves an empty rest and adds no line.
    script = nl == std::string_view::npos ? std::string_view{} : script.substr(nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto words = Words(line);
    if (words.empty()) continue;
    KeyEvent e{KeyEvent::Kind::Down};
    const std::string error = ParseLine(words, e);
    if (!error.empty()) {
      // A script is taken whole or not at all: events read before the bad line are dropped.
      out.events.clear();
      out.bad_line = line_no;
      out.error = error + " in " + QuotedLine(line);
      return out;
    }
    out.events.push_back(e);
  }
  return out;
}

}  // namespace sarovik

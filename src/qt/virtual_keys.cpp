// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/virtual_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>

#include "text/cp1252.h"

namespace sarovik {

namespace {

// Turns a Qt key event into a virtual key code, a mask of the modifiers held and a character code,
// each worked out from the event alone. The key code comes from the physical key where the
// platform's scan codes are known, and otherwise from the Qt key by arithmetic and table lookup.
// The character code comes from the event's text instead, so it follows the keyboard layout, while
// a key code found by scan code does not. The tables share one record, whose first number is a
// scan code in one and a Qt key in the others.
struct KeyCode {
  int from;  // X11 keycode, or Qt::Key
  int virtual_key;
};

// The typing block of a PC keyboard by X11 keycode (evdev code + 8): the keys whose symbol
// changes with Shift.
constexpr auto kScanCodes = std::to_array<KeyCode>({
    {10, 49}, {11, 50},  {12, 51},  {13, 52},  {14, 53},  {15, 54},  {16, 55},  {17, 56},
    {18, 57}, {19, 48},  {20, 189}, {21, 187}, {24, 81},  {25, 87},  {26, 69},  {27, 82},
    {28, 84}, {29, 89},  {30, 85},  {31, 73},  {32, 79},  {33, 80},  {34, 219}, {35, 221},
    {38, 65}, {39, 83},  {40, 68},  {41, 70},  {42, 71},  {43, 72},  {44, 74},  {45, 75},
    {46, 76}, {47, 186}, {48, 222}, {49, 192}, {51, 220}, {52, 90},  {53, 88},  {54, 67},
    {55, 86}, {56, 66},  {57, 78},  {58, 77},  {59, 188}, {60, 190}, {61, 191}, {94, 226},
});

// Qt keys of a US keyboard, shifted and unshifted symbols alike, and the keys outside the
// typing block. Letters and digits follow from their codes and are not listed.
constexpr auto kQtKeys = std::to_array<KeyCode>({
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},           {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},       {Qt::Key_Return, 13},       {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},      {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},       {Qt::Key_Pause, 19},        {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},      {Qt::Key_Space, 32},        {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},          {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},        {Qt::Key_Up, 38},           {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},        {Qt::Key_Print, 44},        {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},      {Qt::Key_Meta, 91},         {Qt::Key_Super_L, 91},
    {Qt::Key_Super_R, 92},     {Qt::Key_Menu, 93},         {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145}, {Qt::Key_ParenRight, 48},   {Qt::Key_Exclam, 49},
    {Qt::Key_At, 50},          {Qt::Key_NumberSign, 51},   {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53},     {Qt::Key_AsciiCircum, 54},  {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56},    {Qt::Key_ParenLeft, 57},    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},       {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},        {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},      {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},      {Qt::Key_Question, 191},    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},         {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},  {Qt::Key_QuoteDbl, 222},
});

// The number pad, when the event carries the keypad modifier.
constexpr auto kKeypadKeys = std::to_array<KeyCode>({
    {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 107},
    {Qt::Key_Comma, 108},
    {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},
    {Qt::Key_Slash, 111},
});

template <std::size_t N>
int Find(const std::array<KeyCode, N>& table, int from) {
  for (const KeyCode& k : table)
    if (k.from == from) return k.virtual_key;
  // No table holds 0 as a virtual key, so 0 can mean "not found" and callers can test the result
  // directly.
  return 0;
}

// Scan codes are numbered differently on other platforms, where kScanCodes would name the wrong
// keys. The prefix test also takes in platform names such as "wayland-egl".
bool HasScanCodesOfX11() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

int VirtualKeyCode(const QKeyEvent& event) {
  // The physical key goes first because Shift or another layout changes the Qt key: keycode 10
  // gives 49 whether it types "1" or "!". A key outside the table falls through to the Qt key.
  if (event.nativeScanCode() != 0 && HasScanCodesOfX11()) {
    if (int vk = Find(kScanCodes, static_cast<int>(event.nativeScanCode()))) return vk;
  }
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  // A 5 gives 48 + 5 = 53 in the typing block and 96 + 5 = 101 on the number pad.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? 96 : 48) + (key - Qt::Key_0);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 65 + (key - Qt::Key_A);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  // Must come before kQtKeys, which lists the same symbols for the typing block: "*" is 106 here
  // but 56 there.
  if (keypad) {
    if (int vk = Find(kKeypadKeys, key)) return vk;
  }
  return Find(kQtKeys, key);
}

// Gives the modifiers as they stand after the event, whether or not Qt already counts the key
// itself. With Ctrl held, pressing Shift gives kCtrlBit | kShiftBit, and releasing it gives
// kCtrlBit alone.
int ShiftState(const QKeyEvent& event) {
  const Qt::KeyboardModifiers m = event.modifiers();
  int state = (m & Qt::ShiftModifier ? kShiftBit : 0) | (m & Qt::ControlModifier ? kCtrlBit : 0) |
              (m & Qt::AltModifier ? kAltBit : 0);
  int own = 0;
  switch (event.key()) {
    case Qt::Key_Shift:
      own = kShiftBit;
      break;
    case Qt::Key_Control:
      own = kCtrlBit;
      break;
    case Qt::Key_Alt:
      own = kAltBit;
      break;
    default:
      break;
  }
  return event.type() == QEvent::KeyRelease ? state & ~own : state | own;
}

// These keys are decided before the text is looked at, so their codes do not depend on what text
// the platform attaches to them.
std::optional<int> CharacterCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    // Delete can carry character 127 as its text, which the test for codes below 32 would let
    // through.
    case Qt::Key_Delete:
      return std::nullopt;
    default:
      break;
  }
  const QString text = event.text();
  // Drops keys without text, control characters such as the 1 that Ctrl+A can carry, and
  // characters beyond 16 bits, which take two QChars.
  if (text.size() != 1 || text.front().unicode() < 32) return std::nullopt;
  if (const auto code = UnicodeToGlyph(text.front().unicode())) return *code;
  return std::nullopt;
}

}  // namespace sarovik

// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_keys.h"

#include <QTest>
#include <cstring>

#include "engine/us_keyboard.h"
#include "text/cp1252.h"

namespace sarovik::testing {

// Turns bytes and Windows virtual-key codes into the key, modifiers and text of Qt key events, and
// types whole strings into a widget. TypeBytesInto passes each byte through KeyForByte and sends a
// press, then a release, before it takes the next byte. KeyForVirtualKey starts from a key instead
// of a character and leaves the text empty. Both fall back to an unknown key, and KeyForByte still
// gives that key the byte's character as text.
QtKey KeyForByte(unsigned char byte) {
  const QString text(QChar(GlyphToUnicode(byte)));
  switch (byte) {
    case '\b':
      return {Qt::Key_Backspace, Qt::NoModifier, text};
    case '\t':
      return {Qt::Key_Tab, Qt::NoModifier, text};
    case '\n':
    case '\r':
      return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    default:
      break;
  }
  // 0x1b takes this path whatever UsVirtualKey returns, so it arrives as text and not as the
  // Escape key.
  if (UsVirtualKey(byte) == 0 || byte == 0x1b) return {Qt::Key_unknown, Qt::NoModifier, text};
  // Qt numbers letter keys by their capitals: 'c' becomes Key_C (67) without Shift, while 'C'
  // falls through to the last return and gets the same key with Shift.
  if (byte >= 'a' && byte <= 'z')
    return {static_cast<Qt::Key>(Qt::Key_A + (byte - 'a')), Qt::NoModifier, text};
  const bool shifted = (byte >= 'A' && byte <= 'Z') || std::strchr("~!@#$%^&*()_+{}|:\"<>?", byte);
  return {static_cast<Qt::Key>(byte), shifted ? Qt::ShiftModifier : Qt::NoModifier, text};
}

QtKey KeyForVirtualKey(int vk, int shift) {
  Qt::KeyboardModifiers mods;
  // shift is a bit mask, so 3 means Shift and Control together.
  if (shift & 1) mods |= Qt::ShiftModifier;
  if (shift & 2) mods |= Qt::ControlModifier;
  if (shift & 4) mods |= Qt::AltModifier;
  auto key = [&](int k, Qt::KeyboardModifiers extra = {}) {
    return QtKey{static_cast<Qt::Key>(k), mods | extra, QString()};
  };
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return key(vk);
  // Number pad digits: 101 gives Key_5 with the keypad modifier.
  if (vk >= 96 && vk <= 105) return key(Qt::Key_0 + (vk - 96), Qt::KeypadModifier);
  if (vk >= 112 && vk <= 135) return key(Qt::Key_F1 + (vk - 112));
  // Only the keypad flag separates keys that share a Qt code, such as 109 and 189, both Key_Minus.
  const struct {
    int vk;
    int key;
    bool keypad;
  } kKeys[] = {
      {8, Qt::Key_Backspace, false},      {9, Qt::Key_Tab, false},
      {13, Qt::Key_Return, false},        {16, Qt::Key_Shift, false},
      {17, Qt::Key_Control, false},       {18, Qt::Key_Alt, false},
      {27, Qt::Key_Escape, false},        {32, Qt::Key_Space, false},
      {33, Qt::Key_PageUp, false},        {34, Qt::Key_PageDown, false},
      {35, Qt::Key_End, false},           {36, Qt::Key_Home, false},
      {37, Qt::Key_Left, false},          {38, Qt::Key_Up, false},
      {39, Qt::Key_Right, false},         {40, Qt::Key_Down, false},
      {45, Qt::Key_Insert, false},        {46, Qt::Key_Delete, false},
      {106, Qt::Key_Asterisk, true},      {107, Qt::Key_Plus, true},
      {109, Qt::Key_Minus, true},         {110, Qt::Key_Period, true},
      {111, Qt::Key_Slash, true},         {186, Qt::Key_Semicolon, false},
      {187, Qt::Key_Equal, false},        {188, Qt::Key_Comma, false},
      {189, Qt::Key_Minus, false},        {190, Qt::Key_Period, false},
      {191, Qt::Key_Slash, false},        {192, Qt::Key_QuoteLeft, false},
      {219, Qt::Key_BracketLeft, false},  {220, Qt::Key_Backslash, false},
      {221, Qt::Key_BracketRight, false}, {222, Qt::Key_Apostrophe, false},
  };
  for (const auto& k : kKeys)
    if (k.vk == vk) return key(k.key, k.keypad ? Qt::KeypadModifier : Qt::NoModifier);
  return key(Qt::Key_unknown);
}

void TypeBytesInto(QWidget* widget, std::string_view bytes) {
  for (const char c : bytes) {
    const QtKey k = KeyForByte(static_cast<unsigned char>(c));
    QTest::sendKeyEvent(QTest::Press, widget, k.key, k.text, k.modifiers);
    QTest::sendKeyEvent(QTest::Release, widget, k.key, k.text, k.modifiers);
  }
}

}  // namespace sarovik::testing

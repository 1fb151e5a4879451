// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>
#include <string_view>

class QWidget;

namespace sarovik::testing {

// How a key of a US keyboard reaches the widget as a Qt key event.
struct QtKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QString text;
};

// The key that types byte, with Shift for the shifted characters; a byte that no key types
// arrives as from an input method, an unknown key with the byte's character as its text.
QtKey KeyForByte(unsigned char byte);

// The Qt key of a Windows virtual-key code (the number pad with the keypad modifier).
QtKey KeyForVirtualKey(int virtual_key, int shift);

// Presses and releases each byte's key on the widget, as QTest does: Shift goes down before a
// shifted key and up after its release.
void TypeBytesInto(QWidget* widget, std::string_view bytes);

}  // namespace sarovik::testing

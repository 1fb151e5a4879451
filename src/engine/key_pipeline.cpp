// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/key_pipeline.h"

#include <string>
#include <string_view>

#include "engine/key_table.h"
#include "engine/keyup_steps.h"
#include "engine/shift_state.h"
#include "engine/short_i.h"

namespace sarovik {

namespace {

constexpr int kBackspace = 8;
constexpr int kCarriageReturn = 13;
constexpr int kLineFeed = 10;
constexpr int kLowerZ = 122;
constexpr int kKeyF = 70;
constexpr int kKeyF1 = 112;
constexpr int kKeyF12 = 123;
// Keys up to this code (Backspace, Enter, modifiers, space, arrows, the digits 0 to 2) never
// start the key-up steps.
constexpr int kLastPassiveKey = 50;
// The mode names with their lengths known, so that the test on every key is one short compare.
constexpr std::string_view kInscript = kModeInscript;
constexpr std::string_view kNormal = kModeNormal;

// Selects what a backspace deletes: the character before the caret, or the whole line break
// when the caret follows one.
void SelectCharacterBeforeCaret(TextBox& box) {
  const std::size_t p = box.SelStart();
  if (p == 0) return;
  std::size_t n = 1;
  if (p >= 2) {
    box.SetSelStart(p - 2);
    box.SetSelLength(2);
    const std::string before = box.SelText();
    if (before[0] == kCarriageReturn && before[1] == kLineFeed) n = 2;
  }
  box.SetSelStart(p - n);
  box.SetSelLength(n);
}

void RunKeyUpSteps(EngineFields& f, TextBox& box, int key_code) {
  if (key_code <= kLastPassiveKey || (key_code >= kKeyF1 && key_code <= kKeyF12) ||
      f.keyboard != kInscript)
    return;
  insert_pending_glyph(f, box);
  check_keyup(box);
  if (key_code == kKeyF) chhoti_e_special(box);
}

void RunDueKeyUp(EngineFields& f, TextBox& box) {
  const int key_code = f.key_up_due;
  if (key_code == kNoKey) return;
  f.key_up_due = kNoKey;
  // "!" is on the 1 key, which starts no steps, yet types a character of two glyphs: the
  // second still goes in, and the window is rewritten as after any letter.
  if (key_code <= kLastPassiveKey && f.spl_case != 0 && f.keyboard_generated_character &&
      f.keyboard == kInscript) {
    insert_pending_glyph(f, box);
    check_keyup(box);
    return;
  }
  RunKeyUpSteps(f, box, key_code);
}

}  // namespace

void txtMain_KeyDown(EngineFields& f, TextBox& box, int key_code, int shift) {
  const bool ctrl = (shift & kCtrlBit) != 0;
  if (f.classic_keys) {
    if (ctrl) f.Control_key_pressed = true;
    return;
  }
  // The key still held has its steps run now, before this key types: the text is then the
  // same whichever order the keys go up in. A key pressed with Ctrl is a shortcut and has
  // no steps of its own.
  RunDueKeyUp(f, box);
  f.Control_key_pressed = ctrl;
  if (!ctrl) f.key_up_due = key_code;
}

int txtMain_KeyPress(EngineFields& f, int char_code, PickerWindow* picker) {
  f.textboxused = true;
  if (f.Control_key_pressed) return char_code;
  if (f.keyboard == kNormal) {
    if (char_code == kLowerZ) {
      if (f.IsCharz) {
        if (picker) picker->Show();
        f.IsCharz = false;
      } else {
        f.IsCharz = true;
      }
    } else {
      f.IsCharz = false;
    }
    return char_code;
  }
  if (f.keyboard == kInscript) {
    const int glyph = fetch_kruti_character(f, char_code);
    if (glyph == 0) f.key_up_due = kNoKey;
    return glyph;
  }
  return char_code;
}

void txtMain_KeyUp(EngineFields& f, TextBox& box, int key_code, int /*shift*/) {
  if (!f.classic_keys) {
    f.Control_key_pressed = false;
    if (f.key_up_due == key_code) RunDueKeyUp(f, box);
    return;
  }
  if (f.Control_key_pressed) {
    f.Control_key_pressed = false;
    return;
  }
  RunKeyUpSteps(f, box, key_code);
}

void InsertTypedCode(TextBox& box, int code) {
  // 0 is the code a handler leaves to cancel a key, and a box of 8-bit glyphs has no place for
  // a code above 255: neither inserts anything.
  if (code <= 0 || code > 255) return;
  if (code == kBackspace) {
    if (box.SelLength() == 0) SelectCharacterBeforeCaret(box);
    box.SetSelText({});
    return;
  }
  if (code == kCarriageReturn) {
    box.SetSelText("\r\n");
    return;
  }
  box.SetSelText(std::string(1, static_cast<char>(code)));
}

void mnuInscript_Click(EngineFields& f) {
  f.keyboard = kModeInscript;
}

void mnuNormal_Click(EngineFields& f) {
  f.keyboard = kModeNormal;
}

}  // namespace sarovik

#include "engine/key_pipeline.h"

#include <string>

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

}  // namespace

void txtMain_KeyDown(EngineFields& f, int /*key_code*/, int shift) {
  if (shift & kCtrlBit) f.Control_key_pressed = true;
}

int txtMain_KeyPress(EngineFields& f, int char_code, PickerWindow* picker) {
  f.textboxused = true;
  if (f.Control_key_pressed) return char_code;
  if (f.keyboard == kModeNormal) {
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
  if (f.keyboard == kModeInscript) return fetch_kruti_character(f, char_code);
  return char_code;
}

void txtMain_KeyUp(EngineFields& f, TextBox& box, int key_code, int /*shift*/) {
  if (f.Control_key_pressed) {
    f.Control_key_pressed = false;
    return;
  }
  if (f.keyboard != kModeInscript || key_code <= kLastPassiveKey ||
      (key_code >= kKeyF1 && key_code <= kKeyF12))
    return;
  insert_pending_glyph(f, box);
  check_keyup(box);
  if (key_code == kKeyF) chhoti_e_special(box);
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

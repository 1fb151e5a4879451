// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/key_table.h"

namespace sarovik {

namespace {

// Codes outside the printable keys: control characters keep working, code 152 is the one
// code above the keys with a glyph of its own, everything else becomes a space.
int TranslateOtherCode(int char_code) {
  if (char_code >= 1 && char_code <= 31) return char_code;
  if (char_code == 152) return 183;
  return 32;
}

}  // namespace

int fetch_kruti_character(EngineFields& f, int char_code) {
  f.keyboard_generated_character = true;
  if (char_code < 33 || char_code > 126) return TranslateOtherCode(char_code);
  const InscriptKey& key = (f.classic_keys ? kClassicInscriptKeys : kInscriptKeys)[char_code - 33];
  if (key.second != 0) f.spl_case = key.second;
  return key.first;
}

}  // namespace sarovik

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "engine/engine_fields.h"
#include "engine/glyphs.h"

namespace sarovik {

// One printable key of the Inscript layout: the glyph its key press puts into the text, and
// the glyph that follows it at key-up for characters the font draws with two glyphs (0: none).
// A key whose first glyph is 0 types nothing.
struct InscriptKey {
  std::uint8_t code;
  std::uint8_t first;
  std::uint8_t second;
};

// The classic key table, character codes 33 to 126 in order. Some keys type another character
// than the layout's, or a space, where the font has the character.
inline constexpr std::array<InscriptKey, 94> kClassicInscriptKeys{{
    {33, 44, 0},    {34, 66, 0},     {35, 126, 107}, {36, 90, 0},   {37, 75, 0},   {38, 123, 107},
    {39, 86, 0},    {40, 188, 0},    {41, 189, 0},   {42, 74, 0},   {43, 95, 0},   {44, 93, 0},
    {45, 38, 0},    {46, 45, 0},     {47, 59, 0},    {48, 48, 0},   {49, 49, 0},   {50, 50, 0},
    {51, 51, 0},    {52, 52, 0},     {53, 53, 0},    {54, 54, 0},   {55, 55, 0},   {56, 56, 0},
    {57, 57, 0},    {58, 78, 0},     {59, 112, 0},   {60, 34, 107}, {61, 96, 0},   {62, 65, 0},
    {63, 92, 0},    {64, 87, 0},     {65, 118, 168}, {66, 111, 0},  {67, 46, 107}, {68, 118, 0},
    {69, 118, 107}, {70, 98, 0},     {71, 109, 0},   {72, 81, 0},   {73, 63, 107}, {74, 106, 0},
    {75, 91, 107},  {76, 70, 107},   {77, 39, 107},  {78, 77, 0},   {79, 47, 107}, {80, 62, 0},
    {81, 118, 169}, {82, 195, 0},    {83, 44, 0},    {84, 197, 0},  {85, 179, 0},  {86, 32, 0},
    {87, 44, 115},  {88, 32, 0},     {89, 72, 107},  {90, 36, 0},   {91, 77, 0},   {92, 131, 0},
    {93, 43, 0},    {94, 61, 0},     {95, 37, 0},    {96, 33, 0},   {97, 168, 0},  {98, 111, 0},
    {99, 101, 0},   {100, 126, 0},   {101, 107, 0},  {102, 102, 0}, {103, 113, 0}, {104, 105, 0},
    {105, 120, 0},  {106, 106, 0},   {107, 100, 0},  {108, 114, 0}, {109, 108, 0}, {110, 121, 0},
    {111, 110, 0},  {112, 116, 0},   {113, 169, 0},  {114, 104, 0}, {115, 115, 0}, {116, 119, 0},
    {117, 103, 0},  {118, 117, 0},   {119, 83, 0},   {120, 97, 0},  {121, 99, 0},  {122, 187, 0},
    {123, 60, 0},   {124, 118, 131}, {125, 165, 0},  {126, 32, 0},
}};

static_assert([] {
  for (std::size_t i = 0; i < kClassicInscriptKeys.size(); ++i)
    if (kClassicInscriptKeys[i].code != 33 + i || kClassicInscriptKeys[i].first == 0) return false;
  return true;
}());

// The keys that type the layout's own character, as the font draws it, in place of what the
// classic table gives; a character the font has no glyph for is typed as nothing.
inline constexpr auto kFontKeys = [] {
  using namespace glyph;
  return std::array<InscriptKey, 15>{{
      {'!', kE, kSignCandraE},  // ऍ, not ए
      {'#', kHalant, kRa},      // ्र: the table makes the subscript or conjunct of it
      {'$', kRa, kHalant},      // र्: the table moves the reph behind the next letter
      {'?', kYa, kNukta},       // य़, not ?
      {'B', kLla, kNukta},      // ऴ, not व
      {'J', kRa, kNukta},       // ऱ, not र
      {'N', kLla, 0},           // ळ, not ड
      {'V', kNa, kNukta},       // ऩ, not a space
      {'X', kCandrabindu, 0},   // ँ, not a space
      {'Z', 0, 0},              // ऎ: no glyph (the classic + is not it)
      {'\\', kSignCandraO, 0},  // ॉ, not the digit १
      {'`', 0, 0},              // ॊ: no glyph (the classic ! is not it)
      {'z', 0, 0},              // ॆ: no glyph (the classic ÷ is not it)
      {'|', kA, kSignCandraO},  // ऑ, not अ and १
      {'~', 0, 0},              // ऒ: no glyph, and no space in its place
  }};
}();

// The key table of the default handling: every key types the character the layout puts on it
// wherever the font draws that character.
inline constexpr std::array<InscriptKey, 94> kInscriptKeys = [] {
  std::array<InscriptKey, 94> keys = kClassicInscriptKeys;
  for (const InscriptKey& k : kFontKeys) keys[k.code - 33] = k;
  return keys;
}();

// The glyph code that replaces the character code of an Inscript key press, from the classic
// table when f.classic_keys is set; 0 for a key that types nothing. Leaves the key's second
// glyph, if it has one, pending in f.spl_case, and marks the key as translated.
int fetch_kruti_character(EngineFields& f, int char_code);

}  // namespace sarovik

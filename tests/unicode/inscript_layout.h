// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sarovik::testing {

// The character that the Inscript layout puts on each printable key, as the key table names
// it; the digit keys have none and type themselves.
struct InscriptKey {
  char key;
  std::string_view character;
};

inline constexpr std::array<InscriptKey, 84> kInscriptLayout{{
    {'!', "ऍ"},  {'"', "ठ"}, {'#', "्र"},  {'$', "र्"}, {'%', "ज्ञ"}, {'&', "क्ष"}, {'\'', "ट"},
    {'(', "("},  {')', ")"}, {'*', "श्र"}, {'+', "ऋ"}, {',', ","},  {'-', "-"},  {'.', "."},
    {'/', "य"},  {':', "छ"}, {';', "च"},  {'<', "ष"}, {'=', "ृ"},   {'>', "।"},  {'?', "य़"},
    {'@', "ॅ"},   {'A', "ओ"}, {'B', "ऴ"},  {'C', "ण"}, {'D', "अ"},  {'E', "आ"},  {'F', "इ"},
    {'G', "उ"},  {'H', "फ"}, {'I', "घ"},  {'J', "ऱ"}, {'K', "ख"},  {'L', "थ"},  {'M', "श"},
    {'N', "ळ"},  {'O', "ध"}, {'P', "झ"},  {'Q', "औ"}, {'R', "ई"},  {'S', "ए"},  {'T', "ऊ"},
    {'U', "ङ"},  {'V', "ऩ"}, {'W', "ऐ"},  {'X', "ँ"},  {'Y', "भ"},  {'Z', "ऎ"},  {'[', "ड"},
    {'\\', "ॉ"}, {']', "़"},  {'^', "त्र"}, {'_', "ः"}, {'`', "ॊ"},  {'a', "ो"},  {'b', "व"},
    {'c', "म"},  {'d', "्"},  {'e', "ा"},  {'f', "ि"}, {'g', "ु"},   {'h', "प"},  {'i', "ग"},
    {'j', "र"},  {'k', "क"}, {'l', "त"},  {'m', "स"}, {'n', "ल"},  {'o', "द"},  {'p', "ज"},
    {'q', "ौ"},  {'r', "ी"}, {'s', "े"},   {'t', "ू"},  {'u', "ह"},  {'v', "न"},  {'w', "ै"},
    {'x', "ं"},   {'y', "ब"}, {'z', "ॆ"},   {'{', "ढ"}, {'|', "ऑ"},  {'}', "ञ"},  {'~', "ऒ"},
}};

// What the Inscript layout types for keys, in typing order; a key without a character of
// its own (digits, space, line breaks) types itself.
inline std::string InscriptText(std::string_view keys) {
  std::string text;
  for (const char key : keys) {
    std::string_view character(&key, 1);
    for (const InscriptKey& k : kInscriptLayout)
      if (k.key == key) character = k.character;
    text += character;
  }
  return text;
}

}  // namespace sarovik::testing

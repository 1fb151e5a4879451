// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cctype>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/key_script.h"
#include "engine/us_keyboard.h"

// Keys typed as fast typists type them: the next key goes down before the last one is up, keys
// go up in any order, and a key held long enough repeats. Gives the key events for any box
// that runs the keyboard engine, and the keys that the same typing gives one key at a time.
namespace sarovik::testing {

// The shift state a byte is typed with on a US keyboard: Shift for capitals and the shifted
// symbols.
inline int ShiftOf(unsigned char byte) {
  return std::isupper(byte) || (byte != 0 && std::strchr("~!@#$%^&*()_+{}|:\"<>?", byte)) ? 1 : 0;
}

inline KeyEvent Down(unsigned char byte) {
  return {KeyEvent::Kind::Down, UsVirtualKey(byte), ShiftOf(byte)};
}
inline KeyEvent Press(unsigned char byte) {
  return {KeyEvent::Kind::Press, UsCharCode(byte), 0};
}
inline KeyEvent Up(unsigned char byte) {
  return {KeyEvent::Kind::Up, UsVirtualKey(byte), ShiftOf(byte)};
}

// One key of a typing: the byte it types, and how many times it goes down before it goes up
// (more than once: auto-repeat).
struct HeldKey {
  unsigned char byte;
  int downs = 1;
};

// What the typing gives typed one key at a time: each key once per down.
inline std::string OneAtATime(const std::vector<HeldKey>& keys) {
  std::string bytes;
  for (const HeldKey& k : keys)
    bytes.append(static_cast<std::size_t>(k.downs), static_cast<char>(k.byte));
  return bytes;
}

// The events of the keys typed with overlap: after each key goes down, a random number of the
// keys held go up, in random order; a key is always up before it goes down again, and every
// key is up at the end.
inline std::vector<KeyEvent> Overlapping(const std::vector<HeldKey>& keys, std::mt19937& rng) {
  std::vector<KeyEvent> events;
  std::vector<unsigned char> held;
  const auto release = [&](std::size_t i) {
    events.push_back(Up(held[i]));
    held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
  };
  for (const HeldKey& k : keys) {
    for (std::size_t i = 0; i < held.size(); ++i)
      if (UsVirtualKey(held[i]) == UsVirtualKey(k.byte)) release(i--);
    for (int n = 0; n < k.downs; ++n) {
      events.push_back(Down(k.byte));
      events.push_back(Press(k.byte));
    }
    held.push_back(k.byte);
    const int ups = std::uniform_int_distribution<int>(0, static_cast<int>(held.size()))(rng);
    for (int n = 0; n < ups && held.size() > 1; ++n)
      release(std::uniform_int_distribution<std::size_t>(0, held.size() - 1)(rng));
  }
  while (!held.empty())
    release(std::uniform_int_distribution<std::size_t>(0, held.size() - 1)(rng));
  return events;
}

// Every key held until the next one is down, and released after it: the most overlap two
// keys in a row can have.
inline std::vector<KeyEvent> EachReleasedAfterTheNext(std::string_view bytes) {
  std::vector<KeyEvent> events;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (i > 0 && UsVirtualKey(static_cast<unsigned char>(bytes[i - 1])) == UsVirtualKey(b))
      events.push_back(Up(static_cast<unsigned char>(bytes[i - 1])));
    events.push_back(Down(b));
    events.push_back(Press(b));
    if (i > 0 && UsVirtualKey(static_cast<unsigned char>(bytes[i - 1])) != UsVirtualKey(b))
      events.push_back(Up(static_cast<unsigned char>(bytes[i - 1])));
  }
  if (!bytes.empty()) events.push_back(Up(static_cast<unsigned char>(bytes.back())));
  return events;
}

// A random word of Inscript keys: syllables of consonants, half forms, vowel signs, ि, nasals,
// nukta, reph and subscript र, independent vowels; now and then a key held long enough to
// repeat.
inline std::vector<HeldKey> RandomWord(std::mt19937& rng) {
  static constexpr std::string_view kConsonants = "kKiIU;:pP}'\"[{ClLoOvhHyYcj/nbNMmuVJB?";
  static constexpr std::string_view kSigns = "ertgyswaq=@\\xX_f";
  static constexpr std::string_view kVowels = "DEFRGTSWAQ+!|";
  static constexpr std::string_view kOther = "%&^*$#]d ";
  const auto pick = [&](std::string_view set) {
    return static_cast<unsigned char>(
        set[std::uniform_int_distribution<std::size_t>(0, set.size() - 1)(rng)]);
  };
  const auto chance = [&](int percent) {
    return std::uniform_int_distribution<int>(0, 99)(rng) < percent;
  };
  std::vector<HeldKey> keys;
  for (int syllables = std::uniform_int_distribution<int>(1, 4)(rng); syllables > 0; --syllables) {
    if (chance(15)) {
      keys.push_back({pick(kVowels)});
    } else {
      if (chance(15)) keys.push_back({'j'}), keys.push_back({'d'});
      keys.push_back({pick(kConsonants)});
      if (chance(30)) keys.push_back({'d'}), keys.push_back({pick(kConsonants)});
      if (chance(10)) keys.push_back({pick(kOther)});
      if (chance(60)) keys.push_back({pick(kSigns)});
    }
    if (chance(10)) keys.back().downs = std::uniform_int_distribution<int>(2, 4)(rng);
  }
  return keys;
}

}  // namespace sarovik::testing

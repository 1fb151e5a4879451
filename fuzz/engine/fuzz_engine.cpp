// SPDX-License-Identifier: GPL-3.0-or-later
// Random key event streams through the engine: key-downs, key-presses and key-ups with random
// codes, mode and key handling switches, caret moves, picker choices, and keys typed with
// overlapping releases and auto-repeat. After every event the caret must stand inside the text,
// and the gap-buffer box must hold exactly what a plain string box holds; the string box types
// the overlapping keys one at a time, which must give the same text unless the classic key
// handling is on (then both get the same events).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/key_script.h"
#include "engine/picker.h"
#include "engine/text_box_model.h"
#include "engine/us_keyboard.h"

namespace {

// The same contract over a plain string, each edit copying as much as it likes; fonts and
// placement come from the model, which they do not concern.
class StringBox : public sarovik::TextBoxModel {
 public:
  std::string Text() const override { return text_; }
  void SetText(std::string_view t) override {
    text_ = t;
    start_ = length_ = 0;
  }
  std::size_t Length() const override { return text_.size(); }
  std::size_t SelStart() const override { return start_; }
  void SetSelStart(std::size_t p) override {
    start_ = std::min(p, text_.size());
    length_ = 0;
  }
  std::size_t SelLength() const override { return length_; }
  void SetSelLength(std::size_t n) override { length_ = std::min(n, text_.size() - start_); }
  std::string SelText() const override { return text_.substr(start_, length_); }
  void SetSelText(std::string_view s) override {
    text_.replace(start_, length_, s);
    start_ += s.size();
    length_ = 0;
  }

 private:
  std::string text_;
  std::size_t start_ = 0, length_ = 0;
};

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::uint8_t Next() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
};

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_engine: %s\n", what);
  std::abort();
}

void Check(const sarovik::TextBox& box, const sarovik::TextBox& reference) {
  if (box.SelStart() + box.SelLength() > box.Length()) Fail("caret outside the text");
  if (box.SelStart() != reference.SelStart() || box.SelLength() != reference.SelLength() ||
      box.Length() != reference.Length())
    Fail("boxes disagree on the caret or the length");
  if (box.Length() < 64 && box.Text() != reference.Text()) Fail("boxes disagree on the text");
}

// A character code, mostly from the range the key table and the rewriting rules care about.
int CharCode(Input& in) {
  const std::uint8_t kind = in.Next();
  if (kind < 200) return in.Next();
  return (in.Next() << 8) | in.Next();
}

// A few keys from the input, typed with overlap: after each key goes down (once, or more often
// as auto-repeat), the input chooses how many of the keys held go up, and which.
void TypeOverlapping(Input& in, sarovik::EngineFields& f, sarovik::TextBox& box,
                     sarovik::EngineFields& rf, sarovik::TextBox& reference) {
  using sarovik::KeyEvent;
  std::vector<KeyEvent> events;
  std::string one_at_a_time;
  std::vector<unsigned char> held;
  const auto release = [&](std::size_t i) {
    events.push_back({KeyEvent::Kind::Up, sarovik::UsVirtualKey(held[i]), 0});
    held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
  };
  for (int keys = in.Next() % 6 + 1; keys > 0; --keys) {
    const unsigned char byte = in.Next();
    const int vk = sarovik::UsVirtualKey(byte);
    for (std::size_t i = 0; i < held.size(); ++i)
      if (sarovik::UsVirtualKey(held[i]) == vk) release(i--);
    for (int downs = in.Next() % 4 == 0 ? 2 : 1; downs > 0; --downs) {
      events.push_back({KeyEvent::Kind::Down, vk, 0});
      events.push_back({KeyEvent::Kind::Press, sarovik::UsCharCode(byte), 0});
      one_at_a_time.push_back(static_cast<char>(byte));
    }
    held.push_back(byte);
    for (int ups = in.Next() % (held.size() + 1); ups > 0 && held.size() > 1; --ups)
      release(in.Next() % held.size());
  }
  while (!held.empty()) release(in.Next() % held.size());
  const bool classic = f.classic_keys;
  for (const KeyEvent& e : events) sarovik::ApplyKeyEvent(f, box, e, nullptr);
  if (classic) {
    for (const KeyEvent& e : events) sarovik::ApplyKeyEvent(rf, reference, e, nullptr);
  } else {
    sarovik::TypeBytes(rf, reference, one_at_a_time, nullptr);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in{data, size};
  sarovik::EngineFields f, rf;
  sarovik::TextBoxModel box;
  StringBox reference;
  while (in.size > 0) {
    const std::uint8_t op = in.Next() % 11;
    sarovik::KeyEvent e{sarovik::KeyEvent::Kind::Down};
    switch (op) {
      case 0:
      case 1:
      case 2: {
        const unsigned char byte = in.Next();
        sarovik::TypeByte(f, box, byte, nullptr);
        sarovik::TypeByte(rf, reference, byte, nullptr);
        break;
      }
      case 3:
        e = {sarovik::KeyEvent::Kind::Down, in.Next(), in.Next() & 7};
        break;
      case 4:
        e = {sarovik::KeyEvent::Kind::Press, CharCode(in), 0};
        break;
      case 5:
        e = {sarovik::KeyEvent::Kind::Up, in.Next(), in.Next() & 7};
        break;
      case 6:
        e.kind = in.Next() & 1 ? sarovik::KeyEvent::Kind::ModeNormal
                               : sarovik::KeyEvent::Kind::ModeInscript;
        break;
      case 7: {
        const std::size_t p = in.Next() * 4 % (box.Length() + 2);
        const std::size_t n = in.Next() % 8;
        for (sarovik::TextBox* b :
             {static_cast<sarovik::TextBox*>(&box), static_cast<sarovik::TextBox*>(&reference)}) {
          b->SetSelStart(p);
          b->SetSelLength(n);
        }
        break;
      }
      case 9:
        TypeOverlapping(in, f, box, rf, reference);
        break;
      case 10:
        f.classic_keys = rf.classic_keys = in.Next() & 1;
        break;
      case 8: {
        const std::uint8_t glyph =
            sarovik::kSpecialChars[in.Next() % sarovik::kSpecialChars.size()];
        sarovik::cmbSpecial_Click(box, glyph);
        sarovik::cmbSpecial_Click(reference, glyph);
        break;
      }
    }
    if (op >= 3 && op <= 6) {
      sarovik::ApplyKeyEvent(f, box, e, nullptr);
      sarovik::ApplyKeyEvent(rf, reference, e, nullptr);
    }
    Check(box, reference);
  }
  if (box.Text() != reference.Text()) Fail("boxes disagree on the text");
  return 0;
}

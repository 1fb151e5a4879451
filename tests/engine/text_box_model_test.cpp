// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text_box_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "engine/text_box_contract.h"

namespace sarovik::testing {
namespace {

struct ModelFactory {
  static std::unique_ptr<TextBox> Make() { return std::make_unique<TextBoxModel>(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Model, TextBoxContract, ModelFactory);

// Random edits anywhere in the text, mirrored on a plain string: the gap must never show
// through, whatever the order of positions and the growth of the buffer.
TEST(TextBoxModel, RandomEditsMatchAPlainString) {
  std::mt19937 rng(12345);
  std::string mirror = "taken over";
  TextBoxModel box;
  box.TakeText(mirror);
  for (int step = 0; step < 20000; ++step) {
    const std::size_t start = rng() % (mirror.size() + 1);
    const std::size_t length = rng() % 4 == 0 ? rng() % 8 : 0;
    std::string insert(rng() % 300 == 0 ? 500 : rng() % 4, '\0');
    for (char& c : insert) c = static_cast<char>(rng() % 256);

    box.SetSelStart(start);
    box.SetSelLength(length);
    const std::size_t taken = std::min(length, mirror.size() - start);
    ASSERT_EQ(box.SelText(), mirror.substr(start, taken));
    box.SetSelText(insert);
    mirror.replace(start, taken, insert);
    ASSERT_EQ(box.SelStart(), start + insert.size());
    ASSERT_EQ(box.Length(), mirror.size());
    if (step % 997 == 0) {
      ASSERT_EQ(box.Text(), mirror);
    }
  }
  EXPECT_EQ(box.Text(), mirror);
}

// A string handed over becomes the box's own buffer, not a copy, and the box edits on from there
// as from any other text.
TEST(TextBoxModel, TakesOverAHandedString) {
  std::string text(100000, 'k');
  text.replace(50000, 2, "\r\n");
  const char* const data = text.data();
  TextBoxModel box;
  box.SetSelStart(0);
  box.TakeText(std::move(text));
  std::string scratch;
  EXPECT_EQ(box.Pieces(scratch).first().data(), data);
  EXPECT_TRUE(scratch.empty());
  EXPECT_EQ(box.Length(), 100000u);
  EXPECT_EQ(box.SelStart(), 0u);
  EXPECT_EQ(box.Find("\r\n", 0), 50000u);
  box.SetSelStart(2);
  box.SetSelText("ab");
  box.SetSelStart(100002);
  box.SetSelText("z");
  EXPECT_EQ(box.Length(), 100003u);
  EXPECT_EQ(box.Find("kabk", 0), 1u);
  EXPECT_EQ(box.Find("kz", 0), 100001u);
}

TEST(TextBoxModel, ConstructsWithText) {
  TextBoxModel box(std::string("a\0b", 3));
  EXPECT_EQ(box.Text(), std::string("a\0b", 3));
  EXPECT_EQ(box.SelStart(), 0u);
}

}  // namespace
}  // namespace sarovik::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/key_pipeline.h"
#include "engine/text_box.h"

// The behaviour every document box must show, whatever holds its text. Instantiate it with a
// Factory type that has `static std::unique_ptr<sarovik::TextBox> Make();`:
//   INSTANTIATE_TYPED_TEST_SUITE_P(Model, TextBoxContract, ModelFactory);

namespace sarovik::testing {

// Holds one set of tests that each implementation of TextBox has to pass, so the rewriting steps
// can rely on the same behaviour whichever box they run on. The tests reach the box only through
// the TextBox interface and, for typed codes, through InsertTypedCode. Assigning text puts the
// caret at the start and setting SelStart drops the selection, so the tests set up a selection in
// a fixed order: text, start, length. The suite is a pattern without a type: a source file that
// includes it has to instantiate it with a factory.
template <class Factory>
class TextBoxContract : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so no text or caret is carried over from
  // one test to another.
  std::unique_ptr<TextBox> box = Factory::Make();

  // Gives a box separate from the fixture's own, so tests that loop over cases can start each case
  // with a fresh caret and no selection.
  std::unique_ptr<TextBox> WithText(const std::string& text) {
    auto b = Factory::Make();
    b->SetText(text);
    return b;
  }
};

// The suite has to be declared before the tests that belong to it, and their names are registered
// after the last of them.
TYPED_TEST_SUITE_P(TextBoxContract);

TYPED_TEST_P(TextBoxContract, StartsEmpty) {
  // The fixture's base class depends on the type parameter, so its members are found only through
  // this->.
  EXPECT_EQ(this->box->Text(), "");
  EXPECT_EQ(this->box->Length(), 0u);
  EXPECT_EQ(this->box->SelStart(), 0u);
  EXPECT_EQ(this->box->SelLength(), 0u);
  EXPECT_EQ(this->box->SelText(), "");
}

TYPED_TEST_P(TextBoxContract, AssigningTextPutsCaretAtStartWithNothingSelected) {
  auto& b = *this->box;
  b.SetText("abc");
  // A caret and a selection are set up first, so the next assignment has something to reset.
  b.SetSelStart(1);
  b.SetSelLength(2);
  b.SetText("hello");
  EXPECT_EQ(b.Text(), "hello");
  EXPECT_EQ(b.Length(), 5u);
  EXPECT_EQ(b.SelStart(), 0u);
  EXPECT_EQ(b.SelLength(), 0u);
  b.SetText("");
  EXPECT_EQ(b.Text(), "");
  EXPECT_EQ(b.SelStart(), 0u);
}

TYPED_TEST_P(TextBoxContract, SelStartClampsToTheEndAndClearsTheSelection) {
  auto& b = *this->box;
  b.SetText("abcd");
  b.SetSelStart(1);
  b.SetSelLength(2);
  // Moving the start must drop the two selected characters, not shift the selection along.
  b.SetSelStart(3);
  EXPECT_EQ(b.SelStart(), 3u);
  EXPECT_EQ(b.SelLength(), 0u);
  b.SetSelStart(4);
  EXPECT_EQ(b.SelStart(), 4u);
  // A start past the end is no error; it stops at 4, the length of the text.
  b.SetSelStart(1000);
  EXPECT_EQ(b.SelStart(), 4u);
  EXPECT_EQ(b.SelText(), "");
}

TYPED_TEST_P(TextBoxContract, SelLengthSelectsFromSelStartAndStopsAtTheEnd) {
  auto& b = *this->box;
  b.SetText("abcdef");
  b.SetSelStart(2);
  b.SetSelLength(3);
  EXPECT_EQ(b.SelStart(), 2u);
  EXPECT_EQ(b.SelLength(), 3u);
  EXPECT_EQ(b.SelText(), "cde");
  // From 2 only four of the six characters are left, so 100 is cut to 4.
  b.SetSelLength(100);
  EXPECT_EQ(b.SelLength(), 4u);
  EXPECT_EQ(b.SelText(), "cdef");
  b.SetSelLength(0);
  EXPECT_EQ(b.SelText(), "");
  // At the end of the text nothing is left to select, and a length of 5 becomes 0.
  b.SetSelStart(6);
  b.SetSelLength(5);
  EXPECT_EQ(b.SelLength(), 0u);
}

TYPED_TEST_P(TextBoxContract, SelTextInsertsAtTheCaret) {
  auto& b = *this->box;
  b.SetText("ad");
  b.SetSelStart(1);
  b.SetSelText("bc");
  EXPECT_EQ(b.Text(), "abcd");
  // The caret stands after the inserted text: 1 plus 2 characters gives 3.
  EXPECT_EQ(b.SelStart(), 3u);
  EXPECT_EQ(b.SelLength(), 0u);
  b.SetSelStart(0);
  b.SetSelText("_");
  // The length is read again after the insertion, so this is the true end, 5, and the "!" is
  // appended.
  b.SetSelStart(b.Length());
  b.SetSelText("!");
  EXPECT_EQ(b.Text(), "_abcd!");
  EXPECT_EQ(b.SelStart(), 6u);
}

TYPED_TEST_P(TextBoxContract, SelTextReplacesTheSelection) {
  auto& b = *this->box;
  b.SetText("abcdef");
  b.SetSelStart(1);
  b.SetSelLength(3);
  b.SetSelText("X");
  EXPECT_EQ(b.Text(), "aXef");
  EXPECT_EQ(b.Length(), 4u);
  EXPECT_EQ(b.SelStart(), 2u);
  EXPECT_EQ(b.SelLength(), 0u);

  // Replacing a selection with an empty string is how text is deleted.
  b.SetSelStart(0);
  b.SetSelLength(4);
  b.SetSelText("");
  EXPECT_EQ(b.Text(), "");
  EXPECT_EQ(b.SelStart(), 0u);

  b.SetText("12345");
  b.SetSelStart(3);
  b.SetSelLength(2);
  // The new text is longer than the selection and runs past the old end: 3 plus 6 characters puts
  // the caret at 9.
  b.SetSelText("abcdef");
  EXPECT_EQ(b.Text(), "123abcdef");
  EXPECT_EQ(b.SelStart(), 9u);
}

// The way every rewriting step works: select a stretch before the caret, read it, write it back.
TYPED_TEST_P(TextBoxContract, WindowBeforeTheCaretIsReadAndReplacedInPlace) {
  auto& b = *this->box;
  b.SetText("0123456789");
  b.SetSelStart(7);
  // The caret is saved first because the next call moves it. The window of five then runs from 2
  // to 6.
  const std::size_t p = b.SelStart();
  b.SetSelStart(p - 5);
  b.SetSelLength(5);
  EXPECT_EQ(b.SelText(), "23456");
  b.SetSelText("ab");
  // Five characters became two, so the text shrinks and the caret moves from 7 to 4, while "789"
  // behind the window stays.
  EXPECT_EQ(b.Text(), "01ab789");
  EXPECT_EQ(b.SelStart(), 4u);
  b.SetSelStart(2);
  b.SetSelLength(2);
  // Now the replacement is longer than the window: two characters become seven, and the caret goes
  // to 2 + 7 = 9.
  b.SetSelText("ABCDEFG");
  EXPECT_EQ(b.Text(), "01ABCDEFG789");
  EXPECT_EQ(b.SelStart(), 9u);
}

TYPED_TEST_P(TextBoxContract, EveryCodeRoundTripsThroughTextAndSelText) {
  std::string all;
  // Code 0 is among them, so a box that ended its text at a zero byte would fail here, as would
  // one that changed the codes above 127.
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  auto& b = *this->box;
  b.SetText(all);
  EXPECT_EQ(b.Text(), all);
  EXPECT_EQ(b.Length(), 256u);
  for (int c = 0; c < 256; ++c) {
    b.SetSelStart(c);
    b.SetSelLength(1);
    // Reading one character at a time ties each code to its own position, so a failure names the
    // code that was lost or changed.
    ASSERT_EQ(b.SelText(), std::string(1, static_cast<char>(c))) << "code " << c;
  }

  auto fresh = this->WithText("[]");
  for (int c = 0; c < 256; ++c) {
    // Each code goes in just before the "]", so the place moves on by one with each insertion.
    // This checks SelText as a way in, where the part above used SetText.
    fresh->SetSelStart(1 + c);
    fresh->SetSelText(std::string(1, static_cast<char>(c)));
  }
  EXPECT_EQ(fresh->Text(), "[" + all + "]");
  fresh->SetSelStart(1);
  fresh->SetSelLength(256);
  EXPECT_EQ(fresh->SelText(), all);
}

// A line break is two characters, and each of 13 and 10 is a character of its own: alone, in
// either order, doubled, and with a glyph standing between them.
TYPED_TEST_P(TextBoxContract, CarriageReturnAndLineFeedAreOrdinaryCharacters) {
  const std::string cases[] = {"\r",         "\n",       "\r\n",  "\n\r", "\r\r", "\n\n",
                               "a\r\nb\r\n", "\r\n\r\n", "\rf\n", "x\r",  "\ny"};
  for (const std::string& text : cases) {
    auto b = this->WithText(text);
    EXPECT_EQ(b->Text(), text);
    EXPECT_EQ(b->Length(), text.size());
    // In "\r\n" place 0 must give 13 and place 1 must give 10. A box that turned breaks into a
    // single mark, or completed a lone half, would fail on the text, the length or one of these
    // reads.
    for (std::size_t i = 0; i < text.size(); ++i) {
      b->SetSelStart(i);
      b->SetSelLength(1);
      EXPECT_EQ(b->SelText(), text.substr(i, 1)) << "at " << i;
    }
  }

  auto b = this->WithText("ab\r\ncd");
  // Place 3 lies between the 13 and the 10. The caret must stay there and not jump to either side
  // of the break, because the next insertion splits the pair.
  b->SetSelStart(3);
  EXPECT_EQ(b->SelStart(), 3u);
  b->SetSelText("f");
  EXPECT_EQ(b->Text(), "ab\rf\ncd");
  EXPECT_EQ(b->SelStart(), 4u);
  b->SetSelStart(2);
  b->SetSelLength(3);
  EXPECT_EQ(b->SelText(), "\rf\n");
  b->SetSelText("\n\r");
  EXPECT_EQ(b->Text(), "ab\n\rcd");
  // In "ab\n\rcd" place 3 holds the 13, so deleting it leaves a lone 10.
  b->SetSelStart(3);
  b->SetSelLength(1);
  b->SetSelText("");
  EXPECT_EQ(b->Text(), "ab\ncd");
}

TYPED_TEST_P(TextBoxContract, TypedCodesInsertReplaceAndDelete) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t start, length;
    int code;
    std::string want;
    std::size_t caret;
  };
  // Enter (13) puts in two characters, so the caret moves by 2. Backspace (8) takes a whole pair
  // when it stands right after one: "ab\r\ncd" with the caret at 4 becomes "abcd" with the caret
  // at 2. Between the two halves it takes the 13 alone, and after 10, 13 only the 13, since that
  // order is not a pair. With a selection it deletes the selection and nothing before it.
  const Case cases[] = {
      {"glyph at caret", "ac", 1, 0, 'b', "abc", 2},
      {"glyph replaces selection", "abcd", 1, 2, 'X', "aXd", 2},
      {"code 200 at end", "a", 1, 0, 200, "a\xc8", 2},
      {"enter inserts the pair", "ab", 1, 0, 13, "a\r\nb", 3},
      {"enter replaces selection", "abc", 0, 3, 13, "\r\n", 2},
      {"backspace deletes one", "abc", 2, 0, 8, "ac", 1},
      {"backspace at the start", "abc", 0, 0, 8, "abc", 0},
      {"backspace in empty text", "", 0, 0, 8, "", 0},
      {"backspace deletes the selection only", "abcd", 1, 2, 8, "ad", 1},
      {"backspace deletes a selected break only", "a\r\nb", 1, 2, 8, "ab", 1},
      {"backspace before a line break", "ab\r\ncd", 4, 0, 8, "abcd", 2},
      {"backspace after a lone line feed", "a\nb", 2, 0, 8, "ab", 1},
      {"backspace after a lone carriage return", "a\rb", 2, 0, 8, "ab", 1},
      {"backspace between 13 and 10", "a\r\nb", 2, 0, 8, "a\nb", 1},
      {"backspace after 10, 13", "a\n\rb", 3, 0, 8, "a\nb", 2},
      {"backspace after two breaks", "\r\n\r\n", 4, 0, 8, "\r\n", 2},
      {"line feed inserts itself", "ab", 1, 0, 10, "a\nb", 2},
      {"tab inserts itself", "", 0, 0, 9, "\t", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = this->WithText(c.text);
    b->SetSelStart(c.start);
    b->SetSelLength(c.length);
    InsertTypedCode(*b, c.code);
    EXPECT_EQ(b->Text(), c.want);
    EXPECT_EQ(b->SelStart(), c.caret);
    EXPECT_EQ(b->SelLength(), 0u);
  }
}

TYPED_TEST_P(TextBoxContract, FontPointerAndPlacementReadBackWhatWasAssigned) {
  auto& b = *this->box;
  b.SetFontName("Arial");
  EXPECT_EQ(b.FontName(), "Arial");
  b.SetFontName("Kruti Dev 020");
  EXPECT_EQ(b.FontName(), "Kruti Dev 020");
  b.SetFontSize(40);
  EXPECT_DOUBLE_EQ(b.FontSize(), 40);
  b.SetFontSize(8);
  EXPECT_DOUBLE_EQ(b.FontSize(), 8);
  for (bool on : {true, false}) {
    b.SetFontBold(on);
    // Italic takes the opposite value of bold and underline, so a box that mixed it up with one of
    // them would fail.
    b.SetFontItalic(!on);
    b.SetFontUnderline(on);
    EXPECT_EQ(b.FontBold(), on);
    EXPECT_EQ(b.FontItalic(), !on);
    EXPECT_EQ(b.FontUnderline(), on);
  }
  b.SetMousePointer(kPointerHourglass);
  EXPECT_EQ(b.MousePointer(), kPointerHourglass);
  b.SetMousePointer(kPointerDefault);
  EXPECT_EQ(b.MousePointer(), kPointerDefault);
  // The four values differ, so swapped fields cannot go unnoticed.
  b.SetLeft(120);
  b.SetTop(240);
  b.SetWidth(9000);
  b.SetHeight(6000);
  EXPECT_FLOAT_EQ(b.Left(), 120);
  EXPECT_FLOAT_EQ(b.Top(), 240);
  EXPECT_FLOAT_EQ(b.Width(), 9000);
  EXPECT_FLOAT_EQ(b.Height(), 6000);
}

TYPED_TEST_P(TextBoxContract, FontChangesLeaveTheTextAlone) {
  auto& b = *this->box;
  b.SetText("d~Z");
  // The caret is moved off the start, so a font change that assigned the text anew, and so reset
  // the caret, would be caught.
  b.SetSelStart(2);
  b.SetFontName("Arial");
  b.SetFontSize(20);
  b.SetFontBold(true);
  EXPECT_EQ(b.Text(), "d~Z");
  EXPECT_EQ(b.SelStart(), 2u);
}

TYPED_TEST_P(TextBoxContract, FindLooksBeforeAcrossAndAfterTheLastEdit) {
  auto& b = *this->box;
  b.SetText("abcdef");
  b.SetSelStart(3);
  // The edit leaves the caret at 6 with text on both sides. A box that keeps its text in two parts
  // around the last edit has to find "\nd", at 5 and 6, although it lies across the join.
  b.SetSelText("X\r\n");
  ASSERT_EQ(b.Text(), "abcX\r\ndef");
  constexpr std::size_t npos = std::string_view::npos;
  // An empty pattern is found at the starting place itself, up to and including the end: 9 gives
  // 9, while 10 is past the text and gives npos. A match must begin at or after the start, so
  // "ef", which stands at 7, is not found from 8.
  const struct {
    const char* pattern;
    std::size_t from;
    std::size_t found;
  } cases[] = {
      {"ab", 0, 0},    {"ab", 1, npos},   {"cX", 0, 2},
      {"X\r", 0, 3},   {"\nd", 0, 5},     {"abcX\r\ndef", 0, 0},
      {"ef", 5, 7},    {"ef", 8, npos},   {"f", 8, 8},
      {"", 4, 4},      {"", 9, 9},        {"", 10, npos},
      {"Xd", 0, npos}, {"defg", 0, npos}, {"c", 3, npos},
      {"\r\n", 2, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(b.Find(c.pattern, c.from), c.found) << '"' << c.pattern << "\" from " << c.from;
  // Searching must leave the caret where the edit put it.
  EXPECT_EQ(b.SelStart(), 6u);
  EXPECT_EQ(b.Text(), "abcX\r\ndef");
}

// A line break is two characters to Find as everywhere: a match may run across it, end at the
// very end of the text, or start between its 13 and its 10.
TYPED_TEST_P(TextBoxContract, FindMatchesAcrossLineBreaksAndUpToTheEnd) {
  constexpr std::size_t npos = std::string_view::npos;
  // In "ab\r\ncd\r\n" the breaks stand at 2 and 6. A search for "\r\n" from 3 starts behind the
  // first 13, so the half break there does not count and the answer is 6; "\n" from 3 is found at
  // once.
  const struct {
    const char* text;
    const char* pattern;
    std::size_t from;
    std::size_t found;
  } cases[] = {
      {"ab\r\ncd\r\n", "b\r\nc", 0, 1},  {"ab\r\ncd\r\n", "\r\n", 3, 6},
      {"ab\r\ncd\r\n", "\n", 3, 3},      {"ab\r\ncd\r\n", "\nc", 3, 3},
      {"ab\r\ncd\r\n", "\r", 2, 2},      {"ab\r\ncd\r\n", "\r", 3, 6},
      {"ab\r\ncd\r\n", "b\r", 2, npos},  {"ab\r\ncd\r\n", "\r\n", 6, 6},
      {"ab\r\ncd\r\n", "\r\n", 7, npos}, {"ab\r\ncd\r\n", "\n", 7, 7},
      {"ab\r\ncd\r\n", "d\r\n", 0, 5},   {"ab\r\ncd\r\n", "\r\n\r\n", 0, npos},
      {"ab\r\ncd\r\n", "", 8, 8},        {"ab\r\ncd\r\n", "\n", 8, npos},
      {"ab\r\ncd", "cd", 0, 4},          {"ab\r\ncd", "d", 5, 5},
      {"\r\n\r\n", "\n\r", 0, 1},        {"\r\n\r\n", "\r\n\r\n", 0, 0},
      {"\r\n\r\n", "\r\n", 1, 2},        {"\r\n\r\n", "\n", 2, 3},
      {"a\rb\nc", "\rb\n", 0, 1},        {"a\rb\nc", "b\nc", 0, 2},
      {"a\rb\nc", "\r\n", 0, npos},      {"\n\n\n", "\n\n", 1, 1},
  };
  for (const auto& c : cases) {
    auto b = this->WithText(c.text);
    EXPECT_EQ(b->Find(c.pattern, c.from), c.found)
        << ::testing::PrintToString(std::string(c.pattern)) << " from " << c.from << " in "
        << ::testing::PrintToString(std::string(c.text));
  }
}

// Over a text of many short lines and one long one, Find agrees with a plain search from every
// start, whatever stretch of the text a box reads at a time.
TYPED_TEST_P(TextBoxContract, FindAgreesWithAPlainSearchOverALongText) {
  std::string text;
  // Lines are 0 to 40 characters long, and lone 13s and lone 10s are mixed in with the pairs, so a
  // count of two characters per break would drift away from the true places.
  for (int line = 0; line < 1200; ++line) {
    text += std::string(static_cast<std::size_t>(line % 41), static_cast<char>('a' + line % 5));
    text += line % 17 == 0 ? "\r" : line % 19 == 0 ? "\n" : "\r\n";
    // The one long line ends in "yz", so "xyz\r\n" matches only after 2999 further x characters
    // that begin like a match and fail.
    if (line == 600) text += std::string(3000, 'x') + "yz\r\n";
  }
  text += "end";
  auto b = this->WithText(text);
  b->SetSelStart(text.size() / 3);
  // Replacing nothing with nothing keeps the text but makes an edit a third of the way in, so the
  // searches also run over the place of the last edit.
  b->SetSelText("");
  const std::string patterns[] = {"\r\n", "\n\r", "xyz\r\n", "\r\nd", "d\r\ne", "end", "q"};
  for (const std::string& pattern : patterns) {
    // The step is 1 while from % 1000 is below 40 and 53 otherwise: 0 to 39 are tried one by one,
    // then 40, 93, 146. That tests close neighbours without trying each start in the long text.
    for (std::size_t from = 0; from <= text.size() + 1; from += from % 1000 < 40 ? 1 : 53) {
      ASSERT_EQ(b->Find(pattern, from), text.find(pattern, from))
          << ::testing::PrintToString(pattern) << " from " << from;
    }
  }
}

TYPED_TEST_P(TextBoxContract, ReplaceAllReplacesInOnePassAndPutsTheCaretAtTheStart) {
  // Replaced text is not searched again, so "a" to "aa" turns "aa" into "aaaa" and stops. Matches
  // are taken from the left and do not overlap: "kkk" with "kk" to "x" gives "xk", one
  // replacement. An empty pattern replaces nothing and counts 0.
  const struct {
    const char* text;
    const char* what;
    const char* with;
    const char* result;
    std::size_t replaced;
  } cases[] = {
      {"aa", "a", "aa", "aaaa", 2},
      {"kkk", "kk", "x", "xk", 1},
      {"abc", "", "x", "abc", 0},
      {"", "a", "b", "", 0},
      {"abc", "z", "y", "abc", 0},
      {"abab", "ab", "", "", 2},
      {"a\r\nb\r\n", "\r\n", "\r\n\r\n", "a\r\n\r\nb\r\n\r\n", 2},
      {"a\r\nb", "\nb", "X", "a\rX", 1},
      {"x\ry\nz", "\ry\n", "", "xz", 1},
      {"ab\r\n", "b\r\n", "", "a", 1},
      {"abc", "b", "\n", "a\nc", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)) + " / " +
                 ::testing::PrintToString(std::string(c.what)));
    auto b = this->WithText(c.text);
    // The caret and a selection are moved off the start so that the reset is visible. It is
    // expected even when nothing was replaced, as in the row that looks for "z".
    b->SetSelStart(1);
    b->SetSelLength(1);
    EXPECT_EQ(b->ReplaceAll(c.what, c.with), c.replaced);
    EXPECT_EQ(b->Text(), c.result);
    EXPECT_EQ(b->SelStart(), 0u);
    EXPECT_EQ(b->SelLength(), 0u);
  }
}

// GoogleTest compares this list with the tests defined above, so a test that is added, renamed or
// removed has to be changed here too. The order of the names does not matter.
REGISTER_TYPED_TEST_SUITE_P(
    TextBoxContract, FindLooksBeforeAcrossAndAfterTheLastEdit,
    ReplaceAllReplacesInOnePassAndPutsTheCaretAtTheStart, FindMatchesAcrossLineBreaksAndUpToTheEnd,
    FindAgreesWithAPlainSearchOverALongText, StartsEmpty,
    AssigningTextPutsCaretAtStartWithNothingSelected, SelStartClampsToTheEndAndClearsTheSelection,
    SelLengthSelectsFromSelStartAndStopsAtTheEnd, SelTextInsertsAtTheCaret,
    SelTextReplacesTheSelection, WindowBeforeTheCaretIsReadAndReplacedInPlace,
    EveryCodeRoundTripsThroughTextAndSelText, CarriageReturnAndLineFeedAreOrdinaryCharacters,
    TypedCodesInsertReplaceAndDelete, FontPointerAndPlacementReadBackWhatWasAssigned,
    FontChangesLeaveTheTextAlone);

}  // namespace sarovik::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tools/qt_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "engine/text_box_model.h"
#include "support/scripted_dialogs.h"
#include "tools/clipboard_commands.h"

namespace sarovik {
namespace {

// Passes glyph codes through the real system clipboard in both directions and checks what other
// programs would see. A document byte travels as its Windows-1252 character and is mapped back on
// reading; characters without a code are counted, and the paste command reports them. Both ends of
// the range built here are included.
std::string Codes(int from, int to) {
  std::string codes;
  for (int code = from; code <= to; ++code) codes += static_cast<char>(code);
  return codes;
}

TEST(QtClipboard, EveryGlyphCodeSurvivesTheRealClipboard) {
  QtClipboard clipboard;
  // The second string begins with code 0, which would end a C string, so lengths must be kept all
  // the way.
  for (const std::string& codes : {Codes(1, 255), Codes(0, 255)}) {
    clipboard.SetText(codes);
    const GlyphText back = clipboard.GetText();
    EXPECT_EQ(back.glyphs, codes);
    EXPECT_EQ(back.unmapped, 0u);
  }
}

// Another program set in the same font must see the same glyphs: the Windows-1252 characters.
TEST(QtClipboard, OtherProgramsSeeTheWindows1252Characters) {
  QtClipboard clipboard;
  clipboard.SetText("k\xC6\x80\x81\x9F\r\n");
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QString::fromUtf16(u"k\u00C6\u20AC\u0081\u0178\r\n"));

  QGuiApplication::clipboard()->setText(QString::fromUtf16(u"\u2018d\u2019\u00A0"));
  // The literal is split because "d" is a hex digit and would be read as part of the escape before
  // it.
  EXPECT_EQ(clipboard.GetText().glyphs,
            "\x91"
            "d\x92\xA0");
}

TEST(QtClipboard, PastingCharactersWithoutACodeTellsTheUserOnce) {
  // Four of the six characters have no code: two Devanagari, the arrow and the emoji. The emoji is
  // two UTF-16 units but gives one question mark and counts once.
  QGuiApplication::clipboard()->setText(QString::fromUtf16(u"\u0915\u093F a\u2192\U0001F600"));
  QtClipboard clipboard;
  AppState state;
  TextBoxModel box("xy");
  box.SetSelStart(1);
  testing::ScriptedDialogs dialogs;
  // No to pasting the Devanagari as Kruti Dev text: it arrives as question marks.
  dialogs.answers.push_back(MsgAnswer::No);
  int unicode_pastes = 0;
  mnuPaste_Click(state, box, clipboard, dialogs, [&] { ++unicode_pastes; });
  EXPECT_EQ(unicode_pastes, 0);
  EXPECT_EQ(box.Text(), "x?? a??y");
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].prompt, kPasteDevanagariQuestion);
  EXPECT_EQ(dialogs.shown[1].prompt,
            "4 characters of the pasted text have no code in the Kruti Dev encoding; each was "
            "pasted as \"?\".");
  EXPECT_TRUE(state.textboxused);
}

TEST(QtClipboard, AClipboardWithoutTextPastesNothing) {
  QGuiApplication::clipboard()->clear();
  QtClipboard clipboard;
  EXPECT_EQ(clipboard.GetText().glyphs, "");
}

}  // namespace
}  // namespace sarovik

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/text_box_model.h"
#include "shell/documents/fake_main_window.h"
#include "shell/documents/std_document_files.h"
#include "shell/documents/temp_folder.h"
#include "shell/window/form_unload.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

// Checks what closing the window does with a changed document. Form_Unload returns true to keep
// the window open and false to let it close, and window.ended tells whether it also ended the
// program. The fixture joins the state, a box holding "abc", scripted dialogs, a fake window and
// real file access into one DocumentContext. Each test sets textboxused and queues its answers
// before the call, since a question with no queued answer throws.
class FormUnload : public ::testing::Test {
 protected:
  AppState state;
  TextBoxModel box{"abc"};
  testing::ScriptedDialogs dialogs;
  testing::FakeMainWindow window;
  StdDocumentFiles files;
  testing::TempFolder folder;
  // Declared last because members are built in order and this one is made from those above. Tests
  // change state afterwards and expect Form_Unload to see it, so the context must refer to these
  // objects, not copy them.
  DocumentContext doc{state, box, dialogs, window, files};

  void ExpectAskedOnce() {
    // Stops the helper before front() on an empty list, but returns only from the helper and not
    // from the calling test. The callers check the exact number of boxes themselves.
    ASSERT_EQ(dialogs.shown.size() >= 1, true);
    const auto& box = dialogs.shown.front();
    EXPECT_EQ(box.kind, "message");
    EXPECT_EQ(box.prompt, "Do you want to save the file?");
    EXPECT_EQ(box.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_EQ(box.title, "Sarovik1.0");
  }
  bool FolderIsEmpty() const { return std::filesystem::is_empty(folder.path()); }
};

TEST_F(FormUnload, UnchangedDocumentClosesWithoutAQuestion) {
  state.textboxused = false;
  EXPECT_FALSE(Form_Unload(doc));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(window.ended);
}

TEST_F(FormUnload, NoEndsTheProgramWithoutWriting) {
  state.textboxused = true;
  dialogs.answers = {MsgAnswer::No};
  EXPECT_FALSE(Form_Unload(doc));
  ExpectAskedOnce();
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(window.ended);
  EXPECT_TRUE(FolderIsEmpty());
}

TEST_F(FormUnload, CancelKeepsTheWindowOpenAndTheTextAsItIs) {
  state.textboxused = true;
  dialogs.answers = {MsgAnswer::Cancel};
  EXPECT_TRUE(Form_Unload(doc));
  ExpectAskedOnce();
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_FALSE(window.ended);
  EXPECT_EQ(box.Text(), "abc");
  EXPECT_TRUE(state.textboxused);
  EXPECT_TRUE(FolderIsEmpty());
}

TEST_F(FormUnload, YesSavesAsThenEndsTheProgram) {
  state.textboxused = true;
  // The document already has a name, yet Yes must still open the save dialog.
  state.NewFile = false;
  state.NameofFile = folder.File("old.svk");
  dialogs.answers = {MsgAnswer::Yes};
  dialogs.files = {folder.File("kept")};
  EXPECT_FALSE(Form_Unload(doc));
  ExpectAskedOnce();
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].kind, "save");
  // The chosen name "kept" gains the extension .svk, and the text is written with a line end after
  // it.
  EXPECT_EQ(testing::ReadBytes(folder.File("kept.svk")), "abc\r\n");
  EXPECT_TRUE(window.ended);
}

// Yes and then no file written: the window stays open with the text unchanged.
TEST_F(FormUnload, YesWithoutAFileWrittenKeepsTheWindowOpen) {
  const struct {
    const char* name;
    // nullopt is a cancelled dialog, while an empty string is a dialog that was accepted without a
    // name.
    std::optional<std::string> chosen;
  } kCases[] = {
      {"dialog cancelled", std::nullopt},
      {"empty name", std::string()},
      {"write failed", folder.File("missing-folder/doc.svk")},
  };
  for (const auto& c : kCases) {
    // Fresh dialogs and a fresh window keep one case's boxes and answers out of the next; state
    // and box are shared, so each case must leave them unchanged.
    testing::ScriptedDialogs scripted;
    testing::FakeMainWindow main;
    DocumentContext ctx{state, box, scripted, main, files};
    state.textboxused = true;
    scripted.answers = {MsgAnswer::Yes};
    scripted.files = {c.chosen};
    EXPECT_TRUE(Form_Unload(ctx)) << c.name;
    EXPECT_FALSE(main.ended) << c.name;
    EXPECT_EQ(box.Text(), "abc") << c.name;
    EXPECT_TRUE(state.textboxused) << c.name;
    EXPECT_TRUE(FolderIsEmpty()) << c.name;
  }
}

}  // namespace
}  // namespace sarovik

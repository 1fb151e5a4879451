// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/documents/crash_recovery.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text_box_model.h"
#include "shell/documents/fake_main_window.h"
#include "shell/documents/golden_bytes.h"
#include "shell/documents/std_document_files.h"
#include "shell/documents/temp_folder.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

using testing::EveryCode;
using testing::SameBytes;

// The recovery file in memory.
class MemoryStore : public RecoveryStore {
 public:
  // Empty means there is no recovery file. Tests set it directly to plant one and read it to see
  // what was kept.
  std::optional<RecoveryFile> file;
  int writes = 0;
  std::optional<RecoveryFile> Read() override { return file; }
  bool Write(std::string_view bytes) override {
    ++writes;
    // The two numbers are the hour and minute of writing, here a fixed 09:05.
    file = RecoveryFile{std::string(bytes), 9, 5};
    return true;
  }
  void Remove() override { file.reset(); }
};

TEST(RecoveryFormat, EveryDocumentComesBackAsItWent) {
  // The last case puts line breaks in the name and starts the text with blank lines and a number,
  // so a decoder that merely split the bytes into lines would get it wrong.
  const RecoveredDocument cases[] = {
      {"", ""},
      {"", "fd\r\n"},
      {"/home/u/letter.svk", EveryCode()},
      {"/odd\nname/with\nbreaks.svk", "\n\n12\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.NameofFile);
    const std::optional<RecoveredDocument> back = DecodeRecovery(EncodeRecovery(c));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->NameofFile, c.NameofFile);
    EXPECT_TRUE(SameBytes(c.text, back->text));
  }
}

TEST(RecoveryFormat, AnythingElseIsNotARecoveryFile) {
  // Among these are a blank or non-numeric count, a count larger than what follows (5 before the
  // four bytes of abc and its line break), one too large for 64 bits, and a heading numbered 2
  // instead of 1.
  const std::string cases[] = {
      "",
      "some text",
      "Sarovik recovery 1\n",
      "Sarovik recovery 1\nx\n\n",
      "Sarovik recovery 1\n\n\n",
      "Sarovik recovery 1\n5\nabc\n",
      "Sarovik recovery 1\n3\nabcd",
      "Sarovik recovery 1\n99999999999999999999999\n",
      "Sarovik recovery 2\n0\n\ntext",
  };
  for (const auto& c : cases) EXPECT_FALSE(DecodeRecovery(c)) << c;
}

class CrashRecoveryTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  AppState state;
  TextBoxModel box;
  testing::ScriptedDialogs dialogs;
  testing::FakeMainWindow window;
  StdDocumentFiles files;
  // Declared after the members it is built from, since they are initialized in this order. The
  // same holds for recovery, which needs store.
  DocumentContext doc{state, box, dialogs, window, files};
  MemoryStore store;
  CrashRecovery recovery{store};
};

TEST_F(CrashRecoveryTest, IdleWritesOnlyTextThatIsNotInItsFile) {
  const std::string saved = folder.File("saved.svk");
  // The final line break does not count as a difference: the editor's fd matches this file, while
  // fdx does not.
  testing::WriteBytes(saved, "fd\r\n");
  const struct {
    const char* name;
    bool textboxused;
    bool new_file;
    const char* text;
    bool written;
  } cases[] = {
      {"typed into a new document", true, true, "fd", true},
      {"new document typed empty", true, true, "", false},
      {"untouched", false, true, "fd", false},
      {"file lacks the edits", true, false, "fdx", true},
      {"file holds the text", true, false, "fd", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an old recovery file, so a case with nothing to keep passes only if
    // Idle removes that file, not if it merely skips writing.
    store.file = RecoveryFile{"old", 1, 2};
    state.textboxused = c.textboxused;
    state.NewFile = c.new_file;
    state.NameofFile = c.new_file ? "" : saved;
    box.SetText(c.text);
    recovery.Idle(doc);
    // An ASSERT, because store.file is dereferenced below when the case expects a file.
    ASSERT_EQ(store.file.has_value(), c.written);
    if (!c.written) continue;
    const std::optional<RecoveredDocument> kept = DecodeRecovery(store.file->bytes);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->text, c.text);
    EXPECT_EQ(kept->NameofFile, state.NameofFile);
  }
}

TEST_F(CrashRecoveryTest, RestoreOffersTheTextWithItsTimeAndYesMakesItTheDocument) {
  const struct {
    const char* name;
    std::string file_name;
    const char* caption;
  } cases[] = {
      {"new document", "", "Sarovik: Hindi Word Processor  (New Unsaved File)"},
      {"document with a file", "/docs/a.svk", "Sarovik: Hindi Word Processor  /docs/a.svk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case restored, so the flags and name checked below come from this
    // restore.
    state = AppState{};
    box.SetText({});
    dialogs.shown.clear();
    // Hour 7 and minute 4 have to appear in the prompt padded to two digits, as 07:04.
    store.file = RecoveryFile{EncodeRecovery({c.file_name, EveryCode()}), 7, 4};
    dialogs.answers.push_back(MsgAnswer::Yes);
    EXPECT_TRUE(recovery.OfferRestore(doc));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].prompt,
              "Sarovik closed without saving. Restore the text typed at 07:04?");
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.shown[0].title, "Sarovik1.0");
    EXPECT_TRUE(SameBytes(EveryCode(), box.Text()));
    // Restored text is still unsaved work, so it has to count as edited.
    EXPECT_TRUE(state.textboxused);
    // An empty name in the recovery file means the text never had a file, so the document comes
    // back as a new one.
    EXPECT_EQ(state.NewFile, c.file_name.empty());
    EXPECT_EQ(state.NameofFile, c.file_name);
    EXPECT_EQ(window.caption, c.caption);
    // Kept until saved or given up: a second crash loses nothing either.
    EXPECT_TRUE(store.file);
  }
}

TEST_F(CrashRecoveryTest, NoOrAnUnreadableFileRemovesItAndLeavesTheDocument) {
  for (const bool readable : {true, false}) {
    SCOPED_TRACE(readable ? "No" : "not a recovery file");
    box.SetText("here");
    dialogs.shown.clear();
    store.file = RecoveryFile{readable ? EncodeRecovery({"", "lost"}) : "junk", 23, 59};
    // The unreadable file must be dropped without a question, so no answer is queued for it.
    if (readable) dialogs.answers.push_back(MsgAnswer::No);
    EXPECT_FALSE(recovery.OfferRestore(doc));
    EXPECT_EQ(dialogs.shown.size(), readable ? 1u : 0u);
    EXPECT_EQ(box.Text(), "here");
    // Declining and failing to decode both delete the file, so the next start does not offer it
    // again.
    EXPECT_FALSE(store.file);
  }
  // Nothing to offer: nothing asked.
  EXPECT_FALSE(recovery.OfferRestore(doc));
  // The store is already empty here: a clean exit with nothing kept must not create a file.
  recovery.CleanExit();
  EXPECT_FALSE(store.file);
}

}  // namespace
}  // namespace sarovik

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "app/settings.h"
#include "qt/frm_sarovik.h"
#include "shell/documents/golden_bytes.h"
#include "shell/documents/temp_folder.h"
#include "support/scripted_dialogs.h"

namespace sarovik {
namespace {

// Through the real main window: keys typed in Inscript mode, Save As into a fresh folder, then
// Open of the file written; the file holds the glyph codes and one line break, and Open gives
// back every byte of it.
TEST(DocumentRoundTrip, TypeSaveAsOpenThroughTheMainWindow) {
  testing::TempFolder folder;
  testing::ScriptedDialogs dialogs;
  FrmSarovik window(Settings{}, &dialogs);
  window.show();
  QtTextBox& box = window.txtMain();
  box.setFocus();

  QTest::keyClicks(&box, "k kd");
  QTest::keyClick(&box, Qt::Key_Return);
  QTest::keyClicks(&box, "K");
  const std::string typed = box.Text();
  ASSERT_EQ(static_cast<unsigned char>(typed.front()), 100) << "the engine did not translate";
  ASSERT_NE(typed.find("\r\n"), std::string::npos);
  EXPECT_TRUE(window.State().textboxused);

  const std::string chosen = folder.File("letter");
  const std::string written = chosen + ".svk";
  dialogs.files.push_back(chosen);
  window.Run(Command::SaveAs);
  EXPECT_TRUE(testing::SameBytes(typed + "\r\n", testing::ReadBytes(written)));
  EXPECT_EQ(window.Caption(), "Sarovik: Hindi Text Editor (" + written + ")");

  dialogs.answers.push_back(MsgAnswer::No);
  dialogs.files.push_back(written);
  window.Run(Command::Open);
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"Do you want to save changes made to file?"});
  // The line break Save added is not part of the text, so saving again writes the same bytes.
  EXPECT_TRUE(testing::SameBytes(typed, box.Text()));
  EXPECT_EQ(window.Caption(), "Sarovik: Hindi Word Processor  " + written);
  EXPECT_FALSE(window.State().NewFile);
  EXPECT_FALSE(window.State().textboxused);
  EXPECT_EQ(window.State().NameofFile, written);
  window.Run(Command::Save);
  EXPECT_TRUE(testing::SameBytes(typed + "\r\n", testing::ReadBytes(written)));
}

// File > Open of a pipe or a device: the window neither freezes nor reads without end; it says
// why and keeps the document.
TEST(DocumentRoundTrip, OpenOfAPipeOrADeviceSaysWhyAndKeepsTheDocument) {
  testing::TempFolder folder;
  const std::string pipe = folder.File("pipe.svk");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Should Open wait for a writer after all, this one ends the wait, so the test fails instead
  // of hanging.
  std::atomic<bool> done = false;
  std::thread unblock([&] {
    for (int i = 0; i < 1000 && !done; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  });
  testing::ScriptedDialogs dialogs;
  FrmSarovik window(Settings{}, &dialogs);
  window.show();
  for (const std::string& path : {pipe, std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    dialogs.shown.clear();
    dialogs.files.push_back(path);
    const auto start = std::chrono::steady_clock::now();
    window.Run(Command::Open);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"The file could not be opened.\n\n" +
                                                           path + "\nis not a regular file"});
    EXPECT_EQ(window.txtMain().Text(), "");
    EXPECT_TRUE(window.State().NewFile);
  }
  done = true;
  unblock.join();
}

}  // namespace
}  // namespace sarovik

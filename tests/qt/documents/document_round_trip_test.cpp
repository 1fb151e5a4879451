#include <gtest/gtest.h>

#include <QTest>
#include <string>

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
  EXPECT_TRUE(testing::SameBytes(testing::ReadBytes(written), box.Text()));
  EXPECT_EQ(window.Caption(), "Sarovik: Hindi Word Processor  " + written);
  EXPECT_FALSE(window.State().NewFile);
  EXPECT_FALSE(window.State().textboxused);
  EXPECT_EQ(window.State().NameofFile, written);
}

}  // namespace
}  // namespace sarovik

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/window/menu_table.h"
#include "shell/window/toolbar_table.h"

namespace sarovik {
namespace {

TEST(ToolbarRouting, EveryKeyRunsItsOperation) {
  const struct {
    const char* key;
    const char* handler;
  } kExpected[] = {
      {"New", "mnuNew_Click"},
      {"Open", "mnuOpen_Click"},
      {"Save", "mnuSave_Click"},
      {"Print", "mnuPrint_Click"},
      {"Cut", "mnuCut_Click"},
      {"Copy", "mnuCopy_Click"},
      {"Paste", "mnuPaste_Click"},
      {"Bold", "ToggleBold"},
      {"Italic", "ToggleItalic"},
      {"Underline", "ToggleUnderline"},
      {"ClearAll", "mnuClearAll_Click"},
      {"KeyboardNew", "mnuInscript_Click"},
      {"KeyboardOld", "mnuNormal_Click"},
      {"Characters", "mnuCharacters_Click"},
      {"Sentences", "mnuSentences_Click"},
      {"Words", "mnuWords_Click"},
      {"AddMemory", "mnuAddMemory_Click"},
      {"AppendMemory", "mnuAppendMemory_Click"},
      {"PasteFromMemory", "mnuPasteFromMemory_Click"},
      {"EmptyMemory", "mnuEmptyMemory_Click"},
      {"Convert", "ConvertToPDF"},
      {"Email", "mnuSendMail_Click"},
      {"Web", "mnuSurfNews_Click"},
      {"Layout", "mnuLayouts_Click"},
      {"Help", "mnuTips_Click"},
  };
  for (const auto& row : kExpected) {
    const char* handler = ToolbarHandler(row.key);
    ASSERT_NE(handler, nullptr) << row.key;
    EXPECT_STREQ(handler, row.handler) << row.key;
  }
  EXPECT_EQ(kToolbarRoutes.size(), std::size(kExpected));
}

TEST(ToolbarRouting, KeysAreComparedExactly) {
  for (const char* key : {"", "new", "NEW", "New ", " Bold", "bold", "Clearall", "ClearScreen",
                          "Lines", "KeyboardInscript", "ClearMemory", "Unknown"})
    EXPECT_EQ(ToolbarHandler(key), nullptr) << '"' << key << '"';
}

// Every button the toolbar shows reaches an operation, and shows a picture of the list.
TEST(ToolbarRouting, EveryButtonIsRoutedAndHasAPicture) {
  ASSERT_EQ(kToolbarButtons.size(), 32u);
  int buttons = 0;
  std::set<std::string> keys;
  auto check = [&](const ToolbarButton& b) {
    ASSERT_NE(ToolbarHandler(b.key), nullptr) << b.key;
    ASSERT_GE(b.picture, 1);
    ASSERT_LE(b.picture, static_cast<int>(kImageList1.size()));
    EXPECT_EQ(kImageList1[b.picture - 1].index, b.picture);
    EXPECT_TRUE(keys.insert(b.key).second) << "twice: " << b.key;
    ++buttons;
  };
  for (const ToolbarButton& b : kToolbarButtons) {
    if (b.key == nullptr) {
      EXPECT_EQ(b.picture, 0);
      continue;
    }
    check(b);
  }
  check(kConvertButton);
  EXPECT_EQ(buttons, 25);
}

// Each menu item names a handler, and Ctrl shortcuts are not given twice.
TEST(MenuTable, ShortcutsAreUniqueAndItemsHaveHandlers) {
  std::set<char> shortcuts;
  std::set<std::string> handlers;
  for (const MenuRow& row : kMenuRows) {
    if (row.caption == nullptr) {
      EXPECT_EQ(row.handler, nullptr);
      EXPECT_EQ(row.shortcut, 0);
      continue;
    }
    ASSERT_NE(row.handler, nullptr) << row.caption;
    EXPECT_TRUE(handlers.insert(row.handler).second) << row.handler;
    if (row.shortcut != 0) {
      EXPECT_TRUE(row.shortcut >= 'A' && row.shortcut <= 'Z') << row.caption;
      EXPECT_TRUE(shortcuts.insert(row.shortcut).second) << row.caption;
    }
  }
  EXPECT_EQ(shortcuts, (std::set<char>{'N', 'O', 'S', 'P', 'E', 'X', 'C', 'V', 'A', 'L', 'F', 'R',
                                       'I', 'D', 'K', 'W', 'H', 'Y', 'M'}));
}

}  // namespace
}  // namespace sarovik

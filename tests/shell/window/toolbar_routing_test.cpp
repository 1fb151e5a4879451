// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "shell/window/menu_table.h"
#include "shell/window/toolbar_table.h"

namespace sarovik {
namespace {

// Checks the tables that tie toolbar buttons and menu items to commands. ToolbarCommand turns a
// button's key into a Command, or nullopt for an unknown key, and CommandName gives the handler
// name that the tests compare. The toolbar tests cover the routes first and then the buttons that
// use them. The menu tests walk kMenuRows for unique handlers and shortcuts and for the order of
// the Unicode items.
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
    const std::optional<Command> command = ToolbarCommand(row.key);
    ASSERT_TRUE(command.has_value()) << row.key;
    EXPECT_STREQ(CommandName(*command), row.handler) << row.key;
  }
  // Equal sizes mean the route table holds nothing beyond the 25 keys listed here, so a new route
  // needs a row in this test too.
  EXPECT_EQ(kToolbarRoutes.size(), std::size(kExpected));
}

// An unknown key gives nullopt. Case and blanks count, and a name close to a handler's, such as
// "KeyboardInscript", is not a key.
TEST(ToolbarRouting, KeysAreComparedExactly) {
  for (const char* key : {"", "new", "NEW", "New ", " Bold", "bold", "Clearall", "ClearScreen",
                          "Lines", "KeyboardInscript", "ClearMemory", "Unknown"})
    EXPECT_EQ(ToolbarCommand(key), std::nullopt) << '"' << key << '"';
}

// Every button the toolbar shows reaches an operation, and shows a picture of the list.
TEST(ToolbarRouting, EveryButtonIsRoutedAndHasAPicture) {
  ASSERT_EQ(kToolbarButtons.size(), 32u);
  int buttons = 0;
  std::set<std::string> keys;
  auto check = [&](const ToolbarButton& b) {
    // A failed ASSERT leaves only this lambda, before the button is counted, so the total at the
    // end falls short as well.
    ASSERT_TRUE(ToolbarCommand(b.key).has_value()) << b.key;
    ASSERT_GE(b.picture, 1);
    ASSERT_LE(b.picture, static_cast<int>(kImageList1.size()));
    // Pictures are numbered from 1, so picture 1 is element 0 of the list; the two range checks
    // above must pass before this index is used.
    EXPECT_EQ(kImageList1[b.picture - 1].index, b.picture);
    EXPECT_TRUE(keys.insert(b.key).second) << "twice: " << b.key;
    ++buttons;
  };
  for (const ToolbarButton& b : kToolbarButtons) {
    // An entry without a key is no button and has picture 0. It must not reach check, which builds
    // a std::string from the key.
    if (b.key == nullptr) {
      EXPECT_EQ(b.picture, 0);
      continue;
    }
    check(b);
  }
  // The convert button stands outside the table: 24 of the 32 entries have a key, and this one
  // makes 25.
  check(kConvertButton);
  EXPECT_EQ(buttons, 25);
}

// Each menu item names a handler, and Ctrl shortcuts are not given twice.
TEST(MenuTable, ShortcutsAreUniqueAndItemsHaveHandlers) {
  std::set<char> shortcuts;
  std::set<std::string> handlers;
  for (const MenuRow& row : kMenuRows) {
    // A row without a caption carries neither a command nor a shortcut.
    if (row.caption == nullptr) {
      EXPECT_EQ(row.command, std::nullopt);
      EXPECT_EQ(row.shortcut, 0);
      continue;
    }
    ASSERT_TRUE(row.command.has_value()) << row.caption;
    // insert reports false for a name already in the set, so two items sharing one handler fail
    // here.
    EXPECT_TRUE(handlers.insert(CommandName(*row.command)).second) << row.caption;
    if (row.shortcut != 0) {
      EXPECT_TRUE(row.shortcut >= 'A' && row.shortcut <= 'Z') << row.caption;
      EXPECT_TRUE(shortcuts.insert(row.shortcut).second) << row.caption;
    }
  }
  // Comparing the whole set also catches a shortcut that was dropped or added, not just one given
  // twice.
  EXPECT_EQ(shortcuts, (std::set<char>{'N', 'O', 'S', 'P', 'E', 'X', 'C', 'V', 'A', 'L', 'F', 'R',
                                       'I', 'D', 'K', 'W', 'H', 'Y', 'M'}));
}

// The Unicode commands stand right after their plain counterparts, without shortcuts, and the
// View menu comes right after Edit.
TEST(MenuTable, UnicodeItemsFollowTheirPlainCounterparts) {
  const struct {
    std::string_view handler;
    std::string_view menu;
    std::string_view after;
  } kCases[] = {
      {"mnuExportUnicode_Click", "&File", "mnuSaveAs_Click"},
      {"mnuImportUnicode_Click", "&File", "mnuExportUnicode_Click"},
      {"mnuCopyUnicode_Click", "&Edit", "mnuPaste_Click"},
      {"mnuPasteUnicode_Click", "&Edit", "mnuCopyUnicode_Click"},
      {"mnuUnicodeView_Click", "&View", "mnuReplace_Click"},
  };
  auto name = [](const MenuRow& row) {
    // Rows without a command get an empty name, which matches none of the handlers below.
    return row.command ? std::string_view(CommandName(*row.command)) : std::string_view();
  };
  for (const auto& c : kCases) {
    // The search starts at 1 because the checks below read the row before the match.
    std::size_t i = 1;
    while (i < kMenuRows.size() && name(kMenuRows[i]) != c.handler) ++i;
    ASSERT_LT(i, kMenuRows.size()) << c.handler;
    EXPECT_EQ(kMenuRows[i].menu, c.menu) << c.handler;
    ASSERT_TRUE(kMenuRows[i - 1].command.has_value()) << c.handler;
    EXPECT_EQ(name(kMenuRows[i - 1]), c.after) << c.handler;
    EXPECT_EQ(kMenuRows[i].shortcut, 0) << c.handler;
  }
}

}  // namespace
}  // namespace sarovik

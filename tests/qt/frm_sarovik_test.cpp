// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QClipboard>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <new>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "qt/qt_settings.h"
#include "qt/unicode/unicode_view.h"
#include "qt/window_fixture.h"
#include "shell/documents/document_commands.h"
#include "shell/documents/unicode_commands.h"
#include "shell/window/menu_table.h"
#include "shell/window/toolbar_table.h"

namespace sarovik {
namespace {

using testing::TestWindow;

// What each operation visibly does, checked after `run` has started it on a fresh window. An
// operation missing here is listed in kNotCheckedHere with the reason.
using Check = std::function<void(TestWindow& t, const std::function<void()>& run)>;

// Builds the table of checks, keyed by the names CommandName gives. The routing tests share it and
// differ only in `run`, which triggers a menu item, presses a shortcut or clicks a button. A check
// may call `run` more than once, so `run` must be repeatable.
std::map<std::string, Check> Effects() {
  std::map<std::string, Check> e;
  e["mnuNew_Click"] = [](TestWindow& t, const auto& run) {
    // The typed key is the unsaved change New asks about, and the queued No lets it go on and
    // empty the box.
    t.Type("k");
    t.dialogs.answers = {MsgAnswer::No};
    run();
    ASSERT_EQ(t.dialogs.Messages().size(), 1u);
    EXPECT_EQ(t.dialogs.Messages()[0], "Do you want to save changes made to file?");
    EXPECT_EQ(t.box().Text(), "");
    EXPECT_EQ(t.w().Caption(), "Sarovik: Hindi Word Processor  (New Unsaved File)");
  };
  // The queued nullopt stands for a dialog closed without a choice, so the check ends at the
  // dialog's kind and filter, and no file is touched. The returned check outlives this call, so it
  // copies the two pointers; the strings themselves must live as long as the table.
  auto file_dialog = [](const char* kind, const char* filter) {
    return [kind, filter](TestWindow& t, const auto& run) {
      t.dialogs.files = {std::nullopt};
      run();
      ASSERT_EQ(t.dialogs.shown.size(), 1u);
      EXPECT_EQ(t.dialogs.shown[0].kind, kind);
      EXPECT_EQ(t.dialogs.shown[0].prompt, filter);
    };
  };
  e["mnuOpen_Click"] = file_dialog("open", kOpenFilter);
  // A fresh window's document is new and has no file name, so Save has to ask for one just as Save
  // As does.
  e["mnuSave_Click"] = file_dialog("save", kSaveFilter);
  e["mnuSaveAs_Click"] = file_dialog("save", kSaveFilter);
  e["mnuPrint_Click"] = [](TestWindow& t, const auto& run) {
    t.box().SetText("abc");
    t.dialogs.prints = {false};
    run();
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].kind, "print");
  };
  e["mnuClose_Click"] = [](TestWindow& t, const auto& run) {
    t.box().SetText("abc");
    // Cancel must stop the close before the text is cleared, hence the unchanged "abc" at the end.
    t.dialogs.answers = {MsgAnswer::Cancel};
    run();
    EXPECT_EQ(t.dialogs.Messages(),
              std::vector<std::string>{
                  "Do you want to save changes made since you last opened the file?"});
    EXPECT_EQ(t.box().Text(), "abc");
  };
  e["mnuExit_Click"] = [](TestWindow& t, const auto& run) {
    // Without being shown first the window would count as not visible even if Exit did nothing.
    t.w().show();
    run();
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_FALSE(t.w().isVisible());
  };
  e["mnuSelectAll_Click"] = [](TestWindow& t, const auto& run) {
    t.box().SetText("abc");
    run();
    EXPECT_EQ(t.box().SelStart(), 0u);
    EXPECT_EQ(t.box().SelLength(), 3u);
  };
  e["mnuClearAll_Click"] = [](TestWindow& t, const auto& run) {
    t.box().SetText("abc");
    run();
    EXPECT_EQ(t.box().Text(), "");
  };
  // The mode is first set to the opposite one. A window starts in Inscript, so without this step
  // the Inscript check would pass even if the command did nothing.
  auto mode = [](const char* before, const char* after) {
    return [before, after](TestWindow& t, const auto& run) {
      t.w().State().keyboard = before;
      run();
      EXPECT_EQ(t.w().State().keyboard, after);
      EXPECT_EQ(t.box().FontName(), "Kruti Dev 010");
    };
  };
  e["mnuInscript_Click"] = mode("Normal", "Inscript");
  e["mnuNormal_Click"] = mode("Inscript", "Normal");
  // The classic key handling goes on and off, and the choice is kept for the next start.
  e["mnuClassicKeys_Click"] = [](TestWindow& t, const auto& run) {
    EXPECT_FALSE(t.w().State().classic_keys);
    run();
    EXPECT_TRUE(t.w().State().classic_keys);
    EXPECT_TRUE(ReadSettings().ClassicKeys);
    // The second run checks the way back and also leaves the saved setting off.
    run();
    EXPECT_FALSE(t.w().State().classic_keys);
    EXPECT_FALSE(ReadSettings().ClassicKeys);
  };
  // A font command also sets the keyboard mode: Arial goes with Normal, the two Kruti Dev fonts
  // with Inscript. The size of 24 differs from the 15.75 a window starts with, so a command that
  // reset the size would be caught.
  auto font = [](const char* name, const char* keyboard) {
    return [name, keyboard](TestWindow& t, const auto& run) {
      t.box().SetFontSize(24);
      run();
      EXPECT_EQ(t.box().FontName(), name);
      EXPECT_EQ(t.w().State().FontUsed, name);
      EXPECT_EQ(t.w().State().keyboard, keyboard);
      EXPECT_DOUBLE_EQ(t.box().FontSize(), 24);
    };
  };
  e["mnuArial_Click"] = font("Arial", "Normal");
  e["mnuKruti10_Click"] = font("Kruti Dev 010", "Inscript");
  e["mnuKruti20_Click"] = font("Kruti Dev 020", "Inscript");
  for (const int size : {8, 10, 12, 14, 16, 20, 24, 28, 32, 36, 40}) {
    // Size 8 gives the key "mnuFontSize8_Click". The key must equal the command's name exactly, or
    // EveryOperationIsCheckedOrListed counts 0 for that command and fails.
    e["mnuFontSize" + std::to_string(size) + "_Click"] = [size](TestWindow& t, const auto& run) {
      run();
      EXPECT_DOUBLE_EQ(t.box().FontSize(), size);
      EXPECT_EQ(t.box().FontName(), "Kruti Dev 010");
    };
  }
  // For commands that do no more than show one message on a fresh window. The expected texts
  // therefore name the starting font and keyboard.
  auto info = [](const char* prompt, const char* title) {
    return [prompt, title](TestWindow& t, const auto& run) {
      run();
      ASSERT_EQ(t.dialogs.shown.size(), 1u);
      EXPECT_EQ(t.dialogs.shown[0].prompt, prompt);
      EXPECT_EQ(t.dialogs.shown[0].title, title);
    };
  };
  e["mnuFontUsed_Click"] =
      info("Font currently being used is: Kruti Dev 010", "Sarovik: Font Info");
  e["mnuKeyboardUsed_Click"] =
      info("Keyboard currently being used is: Inscript", "Sarovik: Keyboard Info");
  e["mnuSendMail_Click"] = [](TestWindow& t, const auto& run) {
    t.dialogs.inputs = {"", ""};
    run();
    // The two input boxes must be followed by at least one more dialog, even with both addresses
    // left empty.
    ASSERT_GE(t.dialogs.shown.size(), 3u);
    EXPECT_EQ(t.dialogs.shown[0].prompt, "Email address of the sender (yours)");
    EXPECT_EQ(t.dialogs.shown[1].prompt, "Email address of the recipient");
  };
  // Runs a memory command on a box and a memory of known content and compares both afterwards, so
  // a command that changes the wrong one of the two is caught.
  auto memory = [](const char* text, const char* memory_before, const char* text_after,
                   const char* memory_after) {
    return [=](TestWindow& t, const auto& run) {
      t.box().SetText(text);
      t.w().State().memory_box = memory_before;
      run();
      EXPECT_EQ(t.box().Text(), text_after);
      EXPECT_EQ(t.w().State().memory_box, memory_after);
    };
  };
  e["mnuAddMemory_Click"] = memory("d", "m", "d", "d");
  // Append joins with a line break, so "m" and "d" become "m\r\nd". Pasting from memory below
  // joins the same way, but in the box and with the memory left as it was.
  e["mnuAppendMemory_Click"] = memory("d", "m", "d", "m\r\nd");
  e["mnuPasteFromMemory_Click"] = memory("d", "m", "d\r\nm", "m");
  e["mnuEmptyMemory_Click"] = memory("d", "m", "d", "");
  e["mnuAbout_Click"] = [](TestWindow& t, const auto& run) {
    run();
    ASSERT_NE(t.w().About(), nullptr);
    EXPECT_TRUE(t.w().About()->isVisible());
  };
  // Takes the getter as a member pointer so that one check serves bold, italic and underline. The
  // style is off in a fresh window, so the first run must turn it on and the second off.
  auto toggle = [](bool (TextBox::*get)() const) {
    return [get](TestWindow& t, const auto& run) {
      run();
      EXPECT_TRUE((t.box().*get)());
      run();
      EXPECT_FALSE((t.box().*get)());
    };
  };
  e["ToggleBold"] = toggle(&TextBox::FontBold);
  e["ToggleItalic"] = toggle(&TextBox::FontItalic);
  e["ToggleUnderline"] = toggle(&TextBox::FontUnderline);
  // The document of a fresh window has never been saved, so both PDF commands stop at this
  // message. ExportPdfEmbedsTheFontOfTheSettings covers an export that goes through.
  e["ConvertToPDF"] = info("Please save your file before conversion", "Sarovik1.0");
  e["mnuExportPdfEmbedded_Click"] = info("Please save your file before conversion", "Sarovik1.0");
  // Selects the "b" of "abc". Copy leaves the text alone, Cut gives "ac", and Paste puts "xy" in
  // place of the "b" for "axyc". The clipboard is shared by the whole process, so it is filled
  // anew each time rather than left with what an earlier check put there.
  auto clipboard = [](const char* before, const char* text_after, const char* clip_after) {
    return [=](TestWindow& t, const auto& run) {
      QApplication::clipboard()->setText(QString::fromLatin1(before));
      t.box().SetText("abc");
      t.box().SetSelStart(1);
      t.box().SetSelLength(1);
      run();
      EXPECT_EQ(t.box().Text(), text_after);
      EXPECT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(clip_after));
    };
  };
  e["mnuCopy_Click"] = clipboard("xy", "abc", "b");
  e["mnuCut_Click"] = clipboard("xy", "ac", "b");
  e["mnuPaste_Click"] = clipboard("xy", "axyc", "xy");
  e["mnuCopyUnicode_Click"] = [](TestWindow& t, const auto& run) {
    QApplication::clipboard()->setText(QStringLiteral("xy"));
    t.box().SetText("fd /keZ");
    // Start 3 and length 4 select "/keZ" and leave out "fd ", so the clipboard must hold one
    // converted word and not the whole text.
    t.box().SetSelStart(3);
    t.box().SetSelLength(4);
    run();
    EXPECT_EQ(t.box().Text(), "fd /keZ");
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("धर्म"));
  };
  e["mnuPasteUnicode_Click"] = [](TestWindow& t, const auto& run) {
    QApplication::clipboard()->setText(QString::fromUtf8("कि"));
    t.box().SetText("abc");
    t.box().SetSelStart(1);
    t.box().SetSelLength(1);
    run();
    // The pasted syllable becomes the glyphs "fd", with the vowel sign before its consonant,
    // although Unicode stores the consonant first. They replace the selected "b" of "abc".
    EXPECT_EQ(t.box().Text(), "afdc");
    // Pasting counts as a change to the document, as typing does.
    EXPECT_TRUE(t.w().State().textboxused);
  };
  e["mnuExportUnicode_Click"] = file_dialog("save", kUnicodeTextFilter);
  e["mnuImportUnicode_Click"] = file_dialog("open", kUnicodeTextFilter);
  // The check mark follows the view; hidden again, the box has its whole height back.
  e["mnuUnicodeView_Click"] = [](TestWindow& t, const auto& run) {
    t.box().SetText("fd");
    auto* item = t.w().menuBar()->findChild<QAction*>(QStringLiteral("mnuUnicodeView_Click"));
    ASSERT_TRUE(item->isCheckable());
    const float whole = t.box().Height();
    // A box without height would make the later comparisons meaningless.
    ASSERT_GT(whole, 0);
    run();
    EXPECT_FALSE(t.w().Unicode().isHidden());
    EXPECT_TRUE(item->isChecked());
    // No key has been typed, so the view must fill itself from the box when it is shown.
    EXPECT_EQ(t.w().Unicode().toPlainText(), QString::fromUtf8("कि"));
    EXPECT_LT(t.box().Height(), whole);
    run();
    EXPECT_TRUE(t.w().Unicode().isHidden());
    EXPECT_FALSE(item->isChecked());
    EXPECT_FLOAT_EQ(t.box().Height(), whole);
  };
  e["mnuFind_Click"] = [](TestWindow& t, const auto& run) {
    run();
    ASSERT_NE(t.w().FindAndReplace().Find(), nullptr);
    EXPECT_TRUE(t.w().FindAndReplace().Find()->isVisible());
  };
  e["mnuReplace_Click"] = [](TestWindow& t, const auto& run) {
    run();
    ASSERT_NE(t.w().FindAndReplace().Replace(), nullptr);
    EXPECT_TRUE(t.w().FindAndReplace().Replace()->isVisible());
  };
  auto count = [](const char* prompt, const char* title) {
    return [prompt, title](TestWindow& t, const auto& run) {
      t.box().SetText("ab cd");
      run();
      ASSERT_EQ(t.dialogs.shown.size(), 1u);
      // rfind with position 0 can match only at the start, so this tests that the message begins
      // with the prompt. The number after it is not checked here.
      EXPECT_EQ(t.dialogs.shown[0].prompt.rfind(prompt, 0), 0u) << t.dialogs.shown[0].prompt;
      EXPECT_EQ(t.dialogs.shown[0].title, title);
      EXPECT_EQ(t.box().Text(), "ab cd");
    };
  };
  e["mnuWords_Click"] = count("Number of words in the file are: ", "Sarovik: Word Count");
  e["mnuCharacters_Click"] =
      count("Number of characters in the file are: ", "Sarovik: Character Count");
  e["mnuSentences_Click"] =
      count("Number of sentences in the file are: ", "Sarovik: Sentence Count");
  return e;
}

// Operations whose effect lies outside this window, checked by the tests of their own windows.
const std::set<std::string> kNotCheckedHere = {
    "mnuPrintPreview_Click",  // a modal preview window: tests/qt/print
    "mnuSurfNews_Click",      // the news window: tests/qt/web
    "mnuTips_Click",          // the desktop's browser: tests/qt/web
    "mnuLayouts_Click",      "mnuVisitSite_Click",
};

// The search goes through all levels below the widget, so it also finds items inside submenus. The
// result is null when nothing has that object name.
QAction* FindAction(QWidget* in, const char* name) {
  return in->findChild<QAction*>(QLatin1String(name));
}

// The two counts must add up to exactly 1. A new command without a check gives 0, and one that is
// both checked and listed as an exception gives 2.
TEST(MainWindowRouting, EveryOperationIsCheckedOrListed) {
  const auto effects = Effects();
  for (const CommandRow& row : kCommands)
    EXPECT_EQ(effects.count(row.name) + kNotCheckedHere.count(row.name), 1u) << row.name;
}

TEST(MainWindowRouting, EveryMenuItemRunsItsOperation) {
  const auto effects = Effects();
  for (const MenuRow& row : kMenuRows) {
    // Rows without a command, such as separators, are passed over first, since the later test
    // reads the command.
    if (!row.command || !effects.count(CommandName(*row.command))) continue;
    const char* name = CommandName(*row.command);
    SCOPED_TRACE(name);
    // Each row gets a window of its own, as the checks count dialogs from zero and rely on the
    // starting font, mode and text.
    TestWindow t;
    QAction* action = FindAction(t.w().menuBar(), name);
    ASSERT_NE(action, nullptr);
    effects.at(name)(t, [action] { action->trigger(); });
  }
}

// The Ctrl shortcuts work while the text box has the keyboard, and the letter goes nowhere.
TEST(MainWindowRouting, EveryShortcutRunsItsOperationFromTheTextBox) {
  const auto effects = Effects();
  for (const MenuRow& row : kMenuRows) {
    if (!row.command || row.shortcut == 0 || !effects.count(CommandName(*row.command))) continue;
    const char* name = CommandName(*row.command);
    SCOPED_TRACE(name);
    TestWindow t;
    // Qt delivers shortcuts only in the active window, so being shown is not enough here.
    ASSERT_TRUE(t.ShowActive());
    QtTextBox* box = &t.box();
    // The table holds capital letters: 'S' lies 18 after 'A', which gives Qt::Key_S. A small
    // letter would give a wrong key.
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (row.shortcut - 'A'));
    effects.at(name)(t, [box, key] { QTest::keyClick(box, key, Qt::ControlModifier); });
    // A flag left set would make the classic key handling take the next typed key for part of the
    // shortcut.
    EXPECT_FALSE(t.w().State().Control_key_pressed);
  }
}

// The export embeds the font the settings name, into the file the user chooses.
TEST(MainWindowRouting, ExportPdfEmbedsTheFontOfTheSettings) {
  // The random number keeps runs at the same time from sharing a folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("sarovik-export-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "note.svk", std::ios::binary) << "fganh\r\n";
  Settings settings;
  // The test needs this font file to be installed at exactly this path.
  settings.EmbeddedPdfFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
  TestWindow t(settings);
  // Both fields are needed to make the document count as saved; otherwise the export ends with the
  // request to save first.
  t.w().State().NewFile = false;
  t.w().State().NameofFile = (dir / "note.svk").string();
  // The box holds the file as Open read it: nothing unsaved to ask about.
  t.box().SetText("fganh");
  t.dialogs.files = {(dir / "chosen.pdf").string()};
  FindAction(t.w().menuBar(), "mnuExportPdfEmbedded_Click")->trigger();
  EXPECT_EQ(t.dialogs.Messages(),
            std::vector<std::string>{"File converted to PDF format with embedded font"});
  std::ifstream in(dir / "chosen.pdf", std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(pdf.substr(0, 8), "%PDF-1.5");
  // A font embedded as a subset is named in a PDF by a tag of six capital letters, a plus sign and
  // the font's name, so the plus shows that a subset was embedded and not just a name mentioned.
  EXPECT_NE(pdf.find("+NotoSans-Regular"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(MainWindowRouting, EveryToolbarButtonRunsItsOperation) {
  const auto effects = Effects();
  for (const ToolbarRoute& route : kToolbarRoutes) {
    const char* name = CommandName(route.command);
    if (!effects.count(name)) continue;
    SCOPED_TRACE(route.key);
    TestWindow t;
    // The toolbar has to be laid out before a button can take a click at its place.
    t.w().show();
    QAction* action = FindAction(t.w().Toolbar1(), route.key);
    ASSERT_NE(action, nullptr);
    // The click goes to the widget the toolbar made for the action, so the path from the mouse is
    // tested and not just the action's trigger.
    QWidget* button = t.w().Toolbar1()->widgetForAction(action);
    ASSERT_NE(button, nullptr);
    effects.at(name)(t, [button] { QTest::mouseClick(button, Qt::LeftButton); });
  }
}

TEST(MainWindowRouting, UnknownToolbarKeysDoNothing) {
  TestWindow t;
  t.box().SetText("abc");
  // Keys that match no route, the empty one included, must be ignored without a message.
  for (const char* key : {"", "bold", "Lines", "ClearScreen", "KeyboardInscript"})
    t.w().Toolbar1_ButtonClick(QString::fromLatin1(key));
  EXPECT_EQ(t.box().Text(), "abc");
  EXPECT_FALSE(t.box().FontBold());
  EXPECT_TRUE(t.dialogs.shown.empty());
}

// Dialogs whose file dialogs fail as a command is running, as when memory runs out.
class FailingDialogs : public testing::ScriptedDialogs {
 public:
  // bad_alloc brings no reason fit for a user, so the report has words of its own for it, while
  // the runtime_error below has its own text shown.
  std::optional<std::string> OpenFileDialog(const std::string&) override { throw std::bad_alloc(); }
  std::optional<std::string> SaveFileDialog(const std::string&) override {
    throw std::runtime_error("the disk is full");
  }
};

// A failure no command handles is shown by name and reason, and the document stays.
TEST(MainWindowRouting, AFailingCommandIsReportedAndTheDocumentKept) {
  const struct {
    Command command;
    const char* message;
  } kCases[] = {
      {Command::Open, "\"Open\" could not be completed: not enough memory"},
      {Command::SaveAs, "\"Save As\" could not be completed: the disk is full"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    // Declared before the window that is given its address, so it is destroyed after the window.
    FailingDialogs dialogs;
    Settings settings;
    FrmSarovik window(settings, &dialogs);
    window.txtMain().SetText("abc");
    // Open first asks whether to save the text; not saving, it goes on to its file dialog.
    dialogs.answers = {MsgAnswer::No};
    // Taken before the command runs, since a failed Open or Save As must not leave the name of
    // another file in the caption.
    const std::string caption = window.Caption();
    window.Run(c.command);
    ASSERT_FALSE(dialogs.Messages().empty());
    // The report is the last message, because Open has asked its question about saving before it
    // fails.
    EXPECT_EQ(dialogs.Messages().back(), c.message);
    EXPECT_EQ(dialogs.shown.back().icon, MsgIcon::Critical);
    EXPECT_EQ(window.txtMain().Text(), "abc");
    EXPECT_EQ(window.Caption(), caption);
  }
}

TEST(MainWindowMenus, CaptionsShortcutsAndOrder) {
  TestWindow t;
  const QList<QAction*> menus = t.w().menuBar()->actions();
  QStringList titles;
  for (QAction* m : menus) titles << m->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Keyboard", "F&ormat", "&Calculate",
                                 "&Web", "&Memory", "&Help"}));
  // Walk the menus as a user sees them, and the table alongside.
  std::size_t row = 0;
  for (QAction* m : menus) {
    for (QAction* item : m->menu()->actions()) {
      // An item that opens a submenu has no row of its own in the table; only the items inside it
      // use up rows.
      if (QMenu* sub = item->menu()) {
        for (QAction* subitem : sub->actions()) {
          // Ends the test when the menus hold more items than the table, before the index runs
          // past its end.
          ASSERT_LT(row, kMenuRows.size());
          EXPECT_EQ(sub->title(), QLatin1String(kMenuRows[row].submenu));
          EXPECT_EQ(subitem->text(), QLatin1String(kMenuRows[row].caption));
          EXPECT_EQ(m->text(), QLatin1String(kMenuRows[row].menu));
          ++row;
        }
        continue;
      }
      ASSERT_LT(row, kMenuRows.size());
      const MenuRow& r = kMenuRows[row++];
      EXPECT_EQ(m->text(), QLatin1String(r.menu));
      // A row with no caption stands for a separator and has nothing more to compare.
      if (r.caption == nullptr) {
        EXPECT_TRUE(item->isSeparator());
        continue;
      }
      EXPECT_EQ(item->text(), QLatin1String(r.caption));
      // A shortcut of 'S' becomes Ctrl+S, and 0 means the item must have no shortcut at all.
      const QKeySequence want =
          r.shortcut ? QKeySequence(QStringLiteral("Ctrl+") + r.shortcut) : QKeySequence();
      EXPECT_EQ(item->shortcut(), want) << r.caption;
      // Only the item that shows and hides a pane and the Keyboard menu's choices carry a
      // check mark.
      const bool checkable = r.command == Command::UnicodeView || r.command == Command::Inscript ||
                             r.command == Command::Normal || r.command == Command::ClassicKeys;
      EXPECT_EQ(item->isCheckable(), checkable) << r.caption;
    }
  }
  // The loops only walk the items that exist, so this is what catches rows at the end of the table
  // without an item.
  EXPECT_EQ(row, kMenuRows.size());
  // Ctrl+S belongs to Save As, not to Save.
  EXPECT_EQ(FindAction(t.w().menuBar(), "mnuSaveAs_Click")->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_TRUE(FindAction(t.w().menuBar(), "mnuSave_Click")->shortcut().isEmpty());
}

TEST(MainWindowToolbar, PlacesTooltipsAndPictures) {
  TestWindow t;
  const QList<QAction*> actions = t.w().Toolbar1()->actions();
  // The two extra actions are the separator and the Convert button, which follow the buttons of
  // the table.
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(kToolbarButtons.size() + 2));
  for (std::size_t i = 0; i < kToolbarButtons.size(); ++i) {
    const ToolbarButton& b = kToolbarButtons[i];
    QAction* a = actions[static_cast<qsizetype>(i)];
    if (b.key == nullptr) {
      // Places are reported counting from 1, so index 0 is place 1.
      EXPECT_TRUE(a->isSeparator()) << "place " << i + 1;
      continue;
    }
    EXPECT_EQ(a->objectName(), QLatin1String(b.key));
    EXPECT_EQ(a->toolTip(), QLatin1String(b.tooltip));
    EXPECT_FALSE(a->isCheckable());
    EXPECT_FALSE(a->icon().pixmap(19, 19).isNull()) << b.key;
  }
  // Indexes 32 and 33 hold only while the table has 32 entries; a button added there moves both.
  EXPECT_TRUE(actions[32]->isSeparator());
  EXPECT_EQ(actions[33]->objectName(), "Convert");
  EXPECT_EQ(actions[33]->toolTip(), "Convert to PDF");
  EXPECT_EQ(t.w().Toolbar1()->iconSize(), QSize(19, 19));
}

// The Keyboard menu checks the mode in use, however it was chosen, and the classic key
// handling when it is on; "Keyboard In Use" names the mode as the menu does.
TEST(MainWindowKeyboardMenu, ChecksFollowTheModeAndTheHandling) {
  TestWindow t;
  QAction* inscript = FindAction(t.w().menuBar(), "mnuInscript_Click");
  QAction* old_style = FindAction(t.w().menuBar(), "mnuNormal_Click");
  QAction* classic = FindAction(t.w().menuBar(), "mnuClassicKeys_Click");
  ASSERT_TRUE(inscript && old_style && classic);
  ASSERT_TRUE(inscript->isCheckable() && old_style->isCheckable() && classic->isCheckable());
  EXPECT_EQ(classic->text(), "Classic Key Handling");
  const struct {
    const char* item;
    bool inscript, old_style;
    const char* keyboard_in_use;
  } steps[] = {
      {nullptr, true, false, "Inscript"},
      {"mnuNormal_Click", false, true, "Old Style"},
      {"mnuInscript_Click", true, false, "Inscript"},
      {"mnuArial_Click", false, true, "Old Style"},
      {"mnuKruti20_Click", true, false, "Inscript"},
  };
  // The steps share one window and build on each other, so their order matters. The first has no
  // item and checks the state at the start; the Arial step expects Old Style because that font
  // switches the mode to Normal.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.item ? s.item : "at the start");
    if (s.item) FindAction(t.w().menuBar(), s.item)->trigger();
    EXPECT_EQ(inscript->isChecked(), s.inscript);
    EXPECT_EQ(old_style->isChecked(), s.old_style);
    EXPECT_FALSE(classic->isChecked());
    // Clears the message of the step before, so that exactly one is left to compare.
    t.dialogs.shown.clear();
    FindAction(t.w().menuBar(), "mnuKeyboardUsed_Click")->trigger();
    ASSERT_EQ(t.dialogs.Messages().size(), 1u);
    EXPECT_EQ(t.dialogs.Messages()[0],
              std::string("Keyboard currently being used is: ") + s.keyboard_in_use);
  }
  classic->trigger();
  EXPECT_TRUE(classic->isChecked());
  // Key handling and mode are separate choices, so switching the handling must leave the mode's
  // check mark alone.
  EXPECT_TRUE(inscript->isChecked());
  classic->trigger();
  EXPECT_FALSE(classic->isChecked());
  EXPECT_FALSE(ReadSettings().ClassicKeys);
}

// The handling saved in the settings is the one a new window types with.
TEST(MainWindowKeyboardMenu, SavedClassicHandlingIsUsedAtTheStart) {
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "classic" : "default");
    Settings settings;
    settings.ClassicKeys = saved;
    TestWindow t(settings);
    ASSERT_TRUE(t.ShowActive());
    EXPECT_EQ(FindAction(t.w().menuBar(), "mnuClassicKeys_Click")->isChecked(), saved);
    t.Type("ueX");
    // Both handlings give "gk" for the same keys and differ only in the last character: a space
    // with the classic one, the byte A1 with the default. That character shows which handling the
    // window really types with, beyond the check mark.
    EXPECT_EQ(t.box().Text(), saved ? std::string("gk ") : std::string("gk\xA1"));
  }
}

}  // namespace
}  // namespace sarovik

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "qt/file_filter.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_settings.h"
#include "qt/virtual_keys.h"

namespace sarovik {
namespace {

// Checks the parts that join the program to Qt: key events turned into key codes, modifier bits
// and characters, filter lists turned into Qt name filters, settings read from QSettings, and the
// modal dialogs. Keys, filters and settings are tested by calling functions on values made in the
// test. A dialog call does not return until its dialog is closed, so those tests first queue a
// check with WhenModalShows, which then runs inside the dialog's event loop. The check looks at
// the widget and must also close it, and the answer is compared after the call returns.
TEST(VirtualKeys, NameThePhysicalKey) {
  // The code belongs to the key of a US keyboard, not to the character. "#" and "3" share a key
  // and both give 51, so a press with Shift and a release after Shift went up name the same key.
  // The keypad modifier sets its digits apart, 96 for 0 where the upper row gives 48, but both
  // Enter keys give 13.
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int vk;
  } kCases[] = {
      {"a", Qt::Key_A, Qt::NoModifier, 65},
      {"Z", Qt::Key_Z, Qt::ShiftModifier, 90},
      {"0", Qt::Key_0, Qt::NoModifier, 48},
      {"9", Qt::Key_9, Qt::NoModifier, 57},
      {"#, Shift down", Qt::Key_NumberSign, Qt::ShiftModifier, 51},
      {"3 after Shift went up", Qt::Key_3, Qt::NoModifier, 51},
      {")", Qt::Key_ParenRight, Qt::ShiftModifier, 48},
      {"|", Qt::Key_Bar, Qt::ShiftModifier, 220},
      {"backslash", Qt::Key_Backslash, Qt::NoModifier, 220},
      {":", Qt::Key_Colon, Qt::ShiftModifier, 186},
      {";", Qt::Key_Semicolon, Qt::NoModifier, 186},
      {"~", Qt::Key_AsciiTilde, Qt::ShiftModifier, 192},
      {"\"", Qt::Key_QuoteDbl, Qt::ShiftModifier, 222},
      {"?", Qt::Key_Question, Qt::ShiftModifier, 191},
      {"{", Qt::Key_BraceLeft, Qt::ShiftModifier, 219},
      {"}", Qt::Key_BraceRight, Qt::ShiftModifier, 221},
      {"+", Qt::Key_Plus, Qt::ShiftModifier, 187},
      {"_", Qt::Key_Underscore, Qt::ShiftModifier, 189},
      {"<", Qt::Key_Less, Qt::ShiftModifier, 188},
      {">", Qt::Key_Greater, Qt::ShiftModifier, 190},
      {"F1", Qt::Key_F1, Qt::NoModifier, 112},
      {"F12", Qt::Key_F12, Qt::NoModifier, 123},
      {"pad 0", Qt::Key_0, Qt::KeypadModifier, 96},
      {"pad 7", Qt::Key_7, Qt::KeypadModifier, 103},
      {"pad *", Qt::Key_Asterisk, Qt::KeypadModifier, 106},
      {"pad +", Qt::Key_Plus, Qt::KeypadModifier, 107},
      {"pad -", Qt::Key_Minus, Qt::KeypadModifier, 109},
      {"pad .", Qt::Key_Period, Qt::KeypadModifier, 110},
      {"pad /", Qt::Key_Slash, Qt::KeypadModifier, 111},
      {"pad Enter", Qt::Key_Enter, Qt::KeypadModifier, 13},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, 8},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, 9},
      {"Enter", Qt::Key_Return, Qt::NoModifier, 13},
      {"Shift", Qt::Key_Shift, Qt::ShiftModifier, 16},
      {"Ctrl", Qt::Key_Control, Qt::ControlModifier, 17},
      {"Alt", Qt::Key_Alt, Qt::AltModifier, 18},
      {"Esc", Qt::Key_Escape, Qt::NoModifier, 27},
      {"space", Qt::Key_Space, Qt::NoModifier, 32},
      {"Home", Qt::Key_Home, Qt::NoModifier, 36},
      {"Down", Qt::Key_Down, Qt::NoModifier, 40},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, 46},
      {"a key of no US keyboard", Qt::Key_Adiaeresis, Qt::NoModifier, 0},
  };
  for (const auto& c : kCases) {
    // Press and release must give the same code, or a key could not be matched with its own
    // release.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      // The event carries no text, so the code has to come from key and modifiers alone.
      const QKeyEvent e(type, c.key, c.mods);
      EXPECT_EQ(VirtualKeyCode(e), c.vk) << c.name;
    }
  }
}

TEST(VirtualKeys, ShiftStateCountsAModifierKeyInItsOwnPressOnly) {
  // The event does not list Ctrl among its modifiers here, yet the press of Ctrl itself counts it.
  EXPECT_EQ(ShiftState(QKeyEvent(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier)), kCtrlBit);
  // The reverse case: the modifiers still list Ctrl, but its own release no longer counts it.
  EXPECT_EQ(ShiftState(QKeyEvent(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier)), 0);
  EXPECT_EQ(ShiftState(QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier)), kCtrlBit);
  // With another key the modifiers are taken as they are, each adding its own bit.
  EXPECT_EQ(ShiftState(QKeyEvent(QEvent::KeyPress, Qt::Key_C,
                                 Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)),
            kShiftBit | kCtrlBit | kAltBit);
  EXPECT_EQ(ShiftState(QKeyEvent(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier)), 0);
  EXPECT_EQ(ShiftState(QKeyEvent(QEvent::KeyPress, Qt::Key_K, Qt::ShiftModifier)), kShiftBit);
}

TEST(VirtualKeys, CharacterCodesOfKeyPresses) {
  // The character comes from the text: the same key gives 107 for "k" and 75 for "K". The key
  // still matters for 0x7F, which is no character from the Delete key but 127 from an unknown one.
  // U+20AC has code 128 in Windows-1252, while U+0915 has none there and so gives no key press.
  const struct {
    const char* name;
    Qt::Key key;
    QString text;
    int code;  // -1: no key press
  } kCases[] = {
      {"letter", Qt::Key_K, "k", 107},
      {"capital", Qt::Key_K, "K", 75},
      {"Backspace", Qt::Key_Backspace, "\b", 8},
      {"Tab", Qt::Key_Tab, "\t", 9},
      {"Enter", Qt::Key_Return, "\r", 13},
      {"pad Enter", Qt::Key_Enter, "\r", 13},
      {"Windows-1252 above 127", Qt::Key_unknown, QString(QChar(0x20AC)), 128},
      {"Latin-1", Qt::Key_unknown, QString(QChar(0xE9)), 233},
      {"DEL as a character", Qt::Key_unknown, QString(QChar(0x7F)), 127},
      {"Delete key", Qt::Key_Delete, QString(QChar(0x7F)), -1},
      {"Escape", Qt::Key_Escape, "\x1b", -1},
      {"arrow", Qt::Key_Left, "", -1},
      {"no glyph code", Qt::Key_unknown, QString(QChar(0x0915)), -1},
  };
  for (const auto& c : kCases) {
    const QKeyEvent e(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
    // An empty result becomes -1, so one column of the table covers both outcomes.
    EXPECT_EQ(CharacterCode(e).value_or(-1), c.code) << c.name;
  }
}

TEST(FileFilter, ListsBecomeQtNameFilters) {
  // The bar at the end of this list adds no further filter; the next list has none and is read the
  // same way. "*.*" becomes "*", because as a plain wildcard it would ask for a dot in the file
  // name.
  EXPECT_EQ(
      QtNameFilters("Sarovik Files|*.svk*|Text Files|*.txt*|HTML Files|*.htm*|All Files|*.*|"),
      (QStringList{"Sarovik Files (*.svk*)", "Text Files (*.txt*)", "HTML Files (*.htm*)",
                   "All Files (*)"}));
  EXPECT_EQ(QtNameFilters("Sarovik Files|*.svk*|Text Files|*.txt*|All Files|*.*"),
            (QStringList{"Sarovik Files (*.svk*)", "Text Files (*.txt*)", "All Files (*)"}));
  // Several patterns for one description are parted by semicolons in the list and by spaces in
  // Qt's form.
  EXPECT_EQ(QtNameFilters("Pictures|*.png;*.jpg"), QStringList{"Pictures (*.png *.jpg)"});
  EXPECT_EQ(QtNameFilters(""), QStringList{});
  // A description without a pattern is only half an entry and is dropped.
  EXPECT_EQ(QtNameFilters("No pattern"), QStringList{});
}

TEST(Settings, KeysOfTheGeneralSectionOverTheDefaults) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Sarovik.conf");
  {
    // The inner block ends this object's life before the file is opened below; QSettings writes
    // unsaved changes at the latest in its destructor.
    QSettings file(path, QSettings::IniFormat);
    file.setValue("WebsiteAddress", "https://site.example/");
    file.setValue("NewsPageAddress", "https://news.example/hindi");
    file.setValue("MailServerHost", "mail.example");
    file.setValue("ReaderPageAddress", "https://site.example/reader");
    file.setValue("MailServerPort", 587);
    file.setValue("MailTls", "tls");
    file.setValue("MailUser", "typist");
  }
  QFile text(path);
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  // Keys set without a group go into the [General] section of an INI file, which is where a user
  // editing the file by hand would put them.
  EXPECT_TRUE(text.readAll().startsWith("[General]"));

  QSettings file(path, QSettings::IniFormat);
  Settings s = ReadSettings(file);
  EXPECT_EQ(s.WebsiteAddress, "https://site.example/");
  EXPECT_EQ(s.NewsPageAddress, "https://news.example/hindi");
  EXPECT_EQ(s.MailServerHost, "mail.example");
  EXPECT_EQ(s.ReaderPageAddress, "https://site.example/reader");
  EXPECT_EQ(s.MailServerPort, 587);
  EXPECT_EQ(s.MailTls, "tls");
  EXPECT_EQ(s.MailUser, "typist");

  const Settings defaults;
  // 0 and 65536 lie just outside the valid ports 1 to 65535, and the other two are no numbers.
  // Each falls back to the default port and not to 0 or a cut-off value.
  for (const char* bad : {"0", "65536", "twenty-five", ""}) {
    // The same object is read on the next line, so the new value is seen without a sync.
    file.setValue("MailServerPort", bad);
    EXPECT_EQ(ReadSettings(file).MailServerPort, defaults.MailServerPort) << bad;
  }
  // With all keys gone, each field must come from the defaults.
  file.clear();
  s = ReadSettings(file);
  EXPECT_EQ(s.WebsiteAddress, defaults.WebsiteAddress);
  EXPECT_EQ(s.NewsPageAddress, defaults.NewsPageAddress);
  EXPECT_EQ(s.MailServerHost, defaults.MailServerHost);
  EXPECT_EQ(s.ReaderPageAddress, defaults.ReaderPageAddress);
  // The last three defaults are written out here, so a change to them in Settings shows up as a
  // failure.
  EXPECT_EQ(s.MailServerPort, 25);
  EXPECT_EQ(s.MailTls, "starttls");
  EXPECT_EQ(s.MailUser, "");
}

TEST(Settings, TheProgramsOwnFileIsRead) {
  // Opened by organisation and application name, the store that ReadSettings without an argument
  // is expected to use.
  QSettings file(QStringLiteral("Sarovik"), QStringLiteral("Sarovik"));
  file.setValue("NewsPageAddress", "https://own.example/");
  // Writes the value to the store before ReadSettings is called.
  file.sync();
  EXPECT_EQ(ReadSettings().NewsPageAddress, "https://own.example/");
  // Removes the value again, so the second read has to give the built-in address and no later test
  // finds this one.
  file.clear();
  file.sync();
  EXPECT_EQ(ReadSettings().NewsPageAddress, Settings().NewsPageAddress);
}

// Runs check on the modal dialog that the call opens, once it shows.
void WhenModalShows(std::function<void(QWidget*)> check) {
  // The timer fires as soon as an event loop runs, which is the one the dialog starts. By then
  // this function has returned, so check is captured by value.
  QTimer::singleShot(0, [check] {
    QWidget* modal = nullptr;
    // The timer may fire before the dialog is active, so this waits up to 5000 ms while events go
    // on being handled. The assignment in the condition leaves the widget found in modal; if none
    // turns up, check is not called.
    if (QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()) != nullptr; },
                        5000))
      check(modal);
  });
}

TEST(QtDialogsBoxes, MessageBoxShowsPromptButtonsIconAndTitle) {
  QtDialogs dialogs;
  WhenModalShows([](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    // The cast gives null for any other kind of widget. ASSERT leaves only this lambda, not the
    // test around it.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Do you want to save the file?");
    // The call below passes an empty title, and the box shows the program's name in its place.
    EXPECT_EQ(box->windowTitle(), "Sarovik1.0");
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The click closes the box, which lets the call below return with this button's answer.
    box->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(dialogs.MessageBox("Do you want to save the file?", MsgButtons::YesNoCancel,
                               MsgIcon::None, ""),
            MsgAnswer::No);

  // Escape in a message box stands for its Cancel button, so closing the box by keyboard must
  // count as Cancel and not as No.
  WhenModalShows([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
  EXPECT_EQ(dialogs.MessageBox("Close?", MsgButtons::YesNoCancel, MsgIcon::None, kAppTitle),
            MsgAnswer::Cancel);

  WhenModalShows([](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Browser Unavailable");
    // Exclamation is shown as Qt's Warning icon, while None above gives no icon at all.
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(
      dialogs.MessageBox("No browser", MsgButtons::OK, MsgIcon::Exclamation, "Browser Unavailable"),
      MsgAnswer::OK);
}

TEST(QtDialogsBoxes, InputBoxGivesTheTypedTextAndHidesPasswords) {
  QtDialogs dialogs;
  WhenModalShows([](QWidget* w) {
    auto* input = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->labelText(), "Email address of the recipient");
    EXPECT_EQ(input->windowTitle(), "Sarovik Email");
    EXPECT_EQ(input->textEchoMode(), QLineEdit::Normal);
    input->setTextValue("reader@example.org");
    // Accepting closes the dialog and hands the text set above to the caller.
    input->accept();
  });
  EXPECT_EQ(dialogs.InputBox("Email address of the recipient", "Sarovik Email", "", false),
            "reader@example.org");

  WhenModalShows([](QWidget* w) {
    auto* input = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->textEchoMode(), QLineEdit::Password);
    EXPECT_EQ(input->windowTitle(), "Sarovik1.0");
    input->setTextValue("secret");
    // Text has been typed, but after a cancel the caller must get an empty string and not the text
    // left in the field. By the result alone this equals an empty entry that was accepted.
    input->reject();
  });
  EXPECT_EQ(dialogs.InputBox("Password", "", "", true), "");
}

TEST(QtDialogsBoxes, FileDialogsOfferTheFiltersAndTellACancel) {
  QtDialogs dialogs;
  QTemporaryDir dir;
  // Only a path: no such file is created, and a save dialog has to accept a name that does not
  // exist yet.
  const QString chosen = dir.filePath("notes.txt");
  WhenModalShows([chosen](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameFilters(),
              (QStringList{"Sarovik Files (*.svk*)", "Text Files (*.txt*)", "All Files (*)"}));
    // The first entry of the list is the one selected when the dialog opens.
    EXPECT_EQ(dialog->selectedNameFilter(), "Sarovik Files (*.svk*)");
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // The dialog itself does not ask before an existing file is chosen, so that question is left
    // to the caller.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    dialog->selectFile(chosen);
    // accept is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
  });
  EXPECT_EQ(dialogs.SaveFileDialog("Sarovik Files|*.svk*|Text Files|*.txt*|All Files|*.*"),
            chosen.toStdString());

  WhenModalShows([](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    dialog->reject();
  });
  // A cancel gives no value at all, which a caller can tell from any path.
  EXPECT_EQ(dialogs.OpenFileDialog("Text Files|*.txt*|"), std::nullopt);
}

TEST(QtDialogsBoxes, PrintDialogWithoutAPrinterIsCancelled) {
  QtDialogs dialogs;
  // No check is queued in this test because neither call may open a dialog: without a printer, the
  // answer is the same as for a cancel.
  EXPECT_FALSE(dialogs.PrintDialog());
  // A source that is set but yields no printer must count the same as having no source.
  dialogs.SetPrinterSource([] { return nullptr; });
  EXPECT_FALSE(dialogs.PrintDialog());
}

}  // namespace
}  // namespace sarovik

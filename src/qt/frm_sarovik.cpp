// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/frm_sarovik.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolBar>
#include <array>
#include <cmath>
#include <optional>

#include "net/curl_mail.h"
#include "pdf/convert_to_pdf.h"
#include "print/print_command.h"
#include "qt/bundled_font.h"
#include "qt/document_text.h"
#include "qt/documents/qt_recovery_store.h"
#include "qt/frm_about.h"
#include "qt/frm_spl.h"
#include "qt/glyph_box_typing.h"
#include "qt/mail/background_mail.h"
#include "qt/print/print_preview.h"
#include "qt/print/qt_printer_opener.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_settings.h"
#include "qt/svg_picture.h"
#include "qt/tools/glyph_line_edit.h"
#include "qt/twips.h"
#include "qt/unicode/unicode_view.h"
#include "qt/web/frm_help.h"
#include "qt/web/news_process.h"
#include "qt/web/qt_open_service.h"
#include "shell/documents/convert_command.h"
#include "shell/documents/crash_recovery.h"
#include "shell/documents/unicode_commands.h"
#include "shell/mail/send_mail.h"
#include "shell/web/web_commands.h"
#include "shell/window/command_failure.h"
#include "shell/window/font_toggles.h"
#include "shell/window/form_layout.h"
#include "shell/window/form_unload.h"
#include "shell/window/menu_table.h"
#include "shell/window/toolbar_table.h"
#include "stats/count_commands.h"
#include "tools/clipboard_commands.h"
#include "tools/font_commands.h"
#include "tools/memory_commands.h"

namespace sarovik {

namespace {

// Between the box and the Unicode view below it.
constexpr float kViewGapTwips = 60;
constexpr int kPictureSize = 19;
constexpr const char* kStartCaption = "Sarovik: Inscript Based Basic Devnagari Word Processor";

// The window's operation for each command, in the order of the enum.
struct Operation {
  Command command;
  void (FrmSarovik::*run)();
};

// Run() uses Index(command) as the position in this array, so the place of a row matters as much
// as its contents. A new command needs its row at the matching place, or the assertion below stops
// the build.
constexpr auto kOperations = std::to_array<Operation>({
    {Command::New, &FrmSarovik::mnuNew_Click},
    {Command::Open, &FrmSarovik::mnuOpen_Click},
    {Command::Save, &FrmSarovik::mnuSave_Click},
    {Command::SaveAs, &FrmSarovik::mnuSaveAs_Click},
    {Command::ExportUnicode, &FrmSarovik::mnuExportUnicode_Click},
    {Command::ImportUnicode, &FrmSarovik::mnuImportUnicode_Click},
    {Command::ExportPdfEmbedded, &FrmSarovik::mnuExportPdfEmbedded_Click},
    {Command::Print, &FrmSarovik::mnuPrint_Click},
    {Command::PrintPreview, &FrmSarovik::mnuPrintPreview_Click},
    {Command::Close, &FrmSarovik::mnuClose_Click},
    {Command::Exit, &FrmSarovik::mnuExit_Click},
    {Command::Cut, &FrmSarovik::mnuCut_Click},
    {Command::Copy, &FrmSarovik::mnuCopy_Click},
    {Command::Paste, &FrmSarovik::mnuPaste_Click},
    {Command::CopyUnicode, &FrmSarovik::mnuCopyUnicode_Click},
    {Command::PasteUnicode, &FrmSarovik::mnuPasteUnicode_Click},
    {Command::SelectAll, &FrmSarovik::mnuSelectAll_Click},
    {Command::ClearAll, &FrmSarovik::mnuClearAll_Click},
    {Command::Find, &FrmSarovik::mnuFind_Click},
    {Command::Replace, &FrmSarovik::mnuReplace_Click},
    {Command::UnicodeView, &FrmSarovik::mnuUnicodeView_Click},
    {Command::Inscript, &FrmSarovik::mnuInscript_Click},
    {Command::Normal, &FrmSarovik::mnuNormal_Click},
    {Command::ClassicKeys, &FrmSarovik::mnuClassicKeys_Click},
    {Command::Arial, &FrmSarovik::mnuArial_Click},
    {Command::Kruti10, &FrmSarovik::mnuKruti10_Click},
    {Command::Kruti20, &FrmSarovik::mnuKruti20_Click},
    {Command::FontSize8, &FrmSarovik::mnuFontSize8_Click},
    {Command::FontSize10, &FrmSarovik::mnuFontSize10_Click},
    {Command::FontSize12, &FrmSarovik::mnuFontSize12_Click},
    {Command::FontSize14, &FrmSarovik::mnuFontSize14_Click},
    {Command::FontSize16, &FrmSarovik::mnuFontSize16_Click},
    {Command::FontSize20, &FrmSarovik::mnuFontSize20_Click},
    {Command::FontSize24, &FrmSarovik::mnuFontSize24_Click},
    {Command::FontSize28, &FrmSarovik::mnuFontSize28_Click},
    {Command::FontSize32, &FrmSarovik::mnuFontSize32_Click},
    {Command::FontSize36, &FrmSarovik::mnuFontSize36_Click},
    {Command::FontSize40, &FrmSarovik::mnuFontSize40_Click},
    {Command::FontUsed, &FrmSarovik::mnuFontUsed_Click},
    {Command::KeyboardUsed, &FrmSarovik::mnuKeyboardUsed_Click},
    {Command::Words, &FrmSarovik::mnuWords_Click},
    {Command::Characters, &FrmSarovik::mnuCharacters_Click},
    {Command::Sentences, &FrmSarovik::mnuSentences_Click},
    {Command::SendMail, &FrmSarovik::mnuSendMail_Click},
    {Command::SurfNews, &FrmSarovik::mnuSurfNews_Click},
    {Command::AddMemory, &FrmSarovik::mnuAddMemory_Click},
    {Command::AppendMemory, &FrmSarovik::mnuAppendMemory_Click},
    {Command::PasteFromMemory, &FrmSarovik::mnuPasteFromMemory_Click},
    {Command::EmptyMemory, &FrmSarovik::mnuEmptyMemory_Click},
    {Command::Tips, &FrmSarovik::mnuTips_Click},
    {Command::Layouts, &FrmSarovik::mnuLayouts_Click},
    {Command::About, &FrmSarovik::mnuAbout_Click},
    {Command::VisitSite, &FrmSarovik::mnuVisitSite_Click},
    {Command::ToggleBold, &FrmSarovik::ToggleBold},
    {Command::ToggleItalic, &FrmSarovik::ToggleItalic},
    {Command::ToggleUnderline, &FrmSarovik::ToggleUnderline},
    {Command::ConvertToPDF, &FrmSarovik::ConvertToPDF},
});

static_assert(OneRowPerCommandInOrder(kOperations),
              "one operation per command, in the order of the enum");

// Rounds to the nearest pixel, halves away from zero. The argument is a float, so the division
// keeps the fraction that lround needs.
int Pixels(float twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// letter must be an upper-case A to Z. Qt numbers these keys consecutively, so 'S' gives Key_A +
// 18, which is Key_S; another character would name some other key.
QKeySequence CtrlShortcut(char letter) {
  return QKeySequence(
      QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'))));
}

}  // namespace

// Builds the parts in the order of their needs: the dialogs and the text box come first because
// the key handler, the news windows and the find windows are given them, and the menus exist
// before ShowKeyboardChecks sets their marks.
FrmSarovik::FrmSarovik(const Settings& settings, Dialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmSarovik"));
  setWindowTitle(QString::fromLatin1(kStartCaption));
  // Dialogs passed in stay the caller's and must outlive the window. Without them the window makes
  // and owns its own, and hands those a callback for the printer, so that no QPrinter is made
  // until one is asked for.
  if (dialogs == nullptr) {
    own_dialogs_ = std::make_unique<QtDialogs>(this);
    own_dialogs_->SetPrinterSource([this] { return Printer(); });
    dialogs = own_dialogs_.get();
  }
  dialogs_ = dialogs;

  // The client widget has no Qt layout. The toolbar and the text box are its plain children,
  // placed by resizeEvent and Form_Resize.
  auto* client = new QWidget(this);
  setCentralWidget(client);
  Toolbar1_ = new QToolBar(client);
  Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
  txtMain_ = new QtTextBox(client);
  txtMain_->setObjectName(QStringLiteral("txtMain"));
  // keys_ owns the handler; the box is given only a pointer to it.
  keys_ = std::make_unique<EngineKeys>(state_, *txtMain_, &picker_);
  txtMain_->SetKeyEvents(keys_.get());
  open_service_ = std::make_unique<QtOpenService>();
  news_ = std::make_unique<QtNewsWindows>(settings_, *dialogs_, *open_service_);
  help_ = std::make_unique<QtHelpWindows>(*open_service_, this);
  find_replace_ = std::make_unique<FindReplaceWindows>(state_, *txtMain_, *dialogs_, this);
  find_replace_->SetBoxTyping([this](GlyphLineEdit& box) { GlyphBoxTyping::Install(box, state_); });

  // This comes before the timer is set up because the timer's handler goes through recovery_,
  // which must not be null. A caller can put another store in place later.
  UseRecoveryStore(std::make_unique<QtRecoveryStore>());
  recovery_idle_ = new QTimer(this);
  recovery_idle_->setSingleShot(true);
  recovery_idle_->setInterval(kRecoveryIdleMs);
  // start() on a running timer begins the interval anew, so each change pushes the recovery step
  // back and it runs once the edits have paused for a whole interval.
  connect(txtMain_->document(), &QTextDocument::contentsChanged, recovery_idle_,
          qOverload<>(&QTimer::start));
  connect(recovery_idle_, &QTimer::timeout, this, [this] { recovery_->Idle(Document()); });

  // Not maximized, the window covers the screen's free area too.
  if (const QScreen* s = screen()) resize(s->availableGeometry().size());
  BuildMenus();
  BuildToolbar();
  Form_Load();
  // Set after Form_Load, which is given state_ too, so that the saved setting has the last word.
  // The check marks are read from state_ and therefore follow.
  state_.classic_keys = settings_.ClassicKeys;
  ShowKeyboardChecks();
  txtMain_->setFocus();
}

// The override cursor belongs to the application and not to this window, so an hourglass left on
// would outlast it.
FrmSarovik::~FrmSarovik() {
  if (pointer_overridden_) QApplication::restoreOverrideCursor();
}

// Code that only wants to know whether there is a view, such as Form_Resize, tests unicode_
// itself, since a call here would create one.
UnicodeView& FrmSarovik::Unicode() {
  // Built the first time it is asked for: a window whose view stays hidden never needs one.
  if (unicode_ == nullptr) {
    unicode_ = new UnicodeView(
        txtMain_, [](QStringView text) { return DocumentTextToGlyphs(text); }, centralWidget());
    unicode_->setObjectName(QStringLiteral("txtUnicode"));
    // Hidden, the view follows nothing and costs nothing per key.
    unicode_->hide();
  }
  return *unicode_;
}

// CrashRecovery works on the store it was built with, so the two are replaced together, the store
// first. Anything the previous CrashRecovery remembered is dropped with it.
void FrmSarovik::UseRecoveryStore(std::unique_ptr<RecoveryStore> store) {
  recovery_store_ = std::move(store);
  recovery_ = std::make_unique<CrashRecovery>(*recovery_store_);
}

void FrmSarovik::SetRecoveryIdleMs(int ms) {
  recovery_idle_->setInterval(ms);
}

// The constructor does not make this offer, so the owner of the window has to call it, and after
// any UseRecoveryStore, since that replaces recovery_.
void FrmSarovik::OfferRecovery() {
  recovery_->OfferRestore(Document());
}

// Takes the recovery step at once instead of after the pause. The timer is stopped first because
// the command just run may have changed the text and started it, and the same step would then run
// a second time.
void FrmSarovik::KeepRecoveryCurrent() {
  recovery_idle_->stop();
  recovery_->Idle(Document());
}

// Turns the flat table into menus by comparing each row with the one before it. Rows of one menu
// must stand together: a title that came back after another menu would open a second menu of the
// same name.
void FrmSarovik::BuildMenus() {
  QMenu* menu = nullptr;
  QMenu* submenu = nullptr;
  for (const MenuRow& row : kMenuRows) {
    const QString menu_title = QString::fromLatin1(row.menu);
    if (menu == nullptr || menu->title() != menu_title) {
      menu = menuBar()->addMenu(menu_title);
      submenu = nullptr;
    }
    QMenu* target = menu;
    if (row.submenu != nullptr) {
      const QString sub_title = QString::fromLatin1(row.submenu);
      if (submenu == nullptr || submenu->title() != sub_title) submenu = menu->addMenu(sub_title);
      target = submenu;
    } else {
      // A row directly in the menu ends the current submenu, so a later row with the same submenu
      // title would open a new one.
      submenu = nullptr;
    }
    // A row without a caption is a separator. It is handled before row.command is dereferenced, so
    // only rows with a caption need a command.
    if (row.caption == nullptr) {
      target->addSeparator();
      continue;
    }
    QAction* action = target->addAction(QString::fromLatin1(row.caption));
    const Command command = *row.command;
    // The lookups after the loop find the actions by this name.
    action->setObjectName(QLatin1String(CommandName(command)));
    if (row.shortcut != 0) action->setShortcut(CtrlShortcut(row.shortcut));
    // The command is captured by value because the connection outlives this turn of the loop.
    connect(action, &QAction::triggered, this, [this, command] { Run(command); });
  }
  // findChild returns null for a name that no row has created, so the menu table must keep a row
  // for this command and for the three keyboard commands below.
  unicode_item_ = menuBar()->findChild<QAction*>(QLatin1String(CommandName(Command::UnicodeView)));
  unicode_item_->setCheckable(true);
  for (const Command c : {Command::Inscript, Command::Normal, Command::ClassicKeys}) {
    QAction* item = menuBar()->findChild<QAction*>(QLatin1String(CommandName(c)));
    // A checkable action flips its own mark when triggered, which need not match the mode.
    // ShowKeyboardChecks corrects it from state_ after each command.
    item->setCheckable(true);
    keyboard_items_.push_back({c, item});
  }
}

// Derives the marks from state_ alone. With a keyboard mode other than these two, neither Inscript
// nor Normal is checked. setChecked emits toggled but not triggered, so setting a mark does not
// run the command again.
void FrmSarovik::ShowKeyboardChecks() {
  for (const auto& [command, item] : keyboard_items_) {
    if (command == Command::ClassicKeys)
      item->setChecked(state_.classic_keys);
    else
      item->setChecked(state_.keyboard ==
                       (command == Command::Inscript ? kModeInscript : kModeNormal));
  }
}

void FrmSarovik::BuildToolbar() {
  Toolbar1_->setMovable(false);
  Toolbar1_->setFloatable(false);
  Toolbar1_->setIconSize(QSize(kPictureSize, kPictureSize));
  // Shared by the buttons of the table and the convert button, which stands outside the table, so
  // both kinds get the same names, tooltips and routing.
  auto add = [this](const ToolbarButton& b) {
    // Pictures are numbered from 1, so picture 1 is kImageList1[0] and a button that reaches this
    // line must not have picture 0.
    QAction* action =
        Toolbar1_->addAction(PictureIcon(kImageList1[static_cast<std::size_t>(b.picture - 1)].key),
                             QString::fromLatin1(b.tooltip));
    action->setObjectName(QLatin1String(b.key));
    action->setToolTip(QString::fromLatin1(b.tooltip));
    // Every button is routed (the table asserts it), so the command is looked up once.
    const Command command = *ToolbarCommand(b.key);
    connect(action, &QAction::triggered, this, [this, command] { Run(command); });
  };
  for (const ToolbarButton& b : kToolbarButtons) {
    // A null key marks a separator and must not reach add, which uses the key as a name and to
    // find the command.
    if (b.key == nullptr)
      Toolbar1_->addSeparator();
    else
      add(b);
  }
  Toolbar1_->addSeparator();
  add(kConvertButton);
}

// Menu items and toolbar buttons both come through here. It calls the operation at the command's
// place in kOperations, turns an exception into a report to the user and then refreshes the
// keyboard marks, whether the operation succeeded or not.
void FrmSarovik::Run(Command command) {
  try {
    (this->*kOperations[Index(command)].run)();
  } catch (...) {
    // A slot must not throw: should even the report fail (no memory left for the box), the
    // window still goes on with the document as it is.
    try {
      ReportCommandFailure(command, std::current_exception(), *dialogs_);
    } catch (...) {
    }
  }
  // The mode changes by the keyboard commands and by the font commands alike.
  ShowKeyboardChecks();
}

// Unlike mnuOpen_Click this takes no recovery step of its own; a change of the document's contents
// starts the idle timer as usual.
void FrmSarovik::OpenFile(const std::string& path) {
  OpenDocumentFile(Document(), path);
}

// Gathers what the shared document commands work on. The window hands itself over as well, so that
// a command can call back into it.
DocumentContext FrmSarovik::Document() {
  return {state_, *txtMain_, *dialogs_, *this, files_};
}

// Made on first use and then kept, so that printing, the preview and the window's own print dialog
// share one printer, and settings made in one place hold in the others. printer_ keeps the
// ownership.
QPrinter* FrmSarovik::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return printer_.get();
}

std::string FrmSarovik::Caption() const {
  return windowTitle().toStdString();
}

void FrmSarovik::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

// ending_ is set first because close() below runs closeEvent, which would otherwise call
// Form_Unload and could refuse. The timer is stopped before CleanExit so that no later idle step
// follows it.
void FrmSarovik::EndProgram() {
  ending_ = true;
  recovery_idle_->stop();
  recovery_->CleanExit();
  news_->Close();
  // The loop closes the other windows and leaves this one for last; hidden ones are skipped.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
  close();
  // Ends the event loop even when some window has refused to close.
  QCoreApplication::quit();
}

// Qt keeps override cursors on a stack, so each one set needs exactly one restore. The flag holds
// this window to at most one: a second hourglass in a row, or a default when none is set, returns
// early. Every value other than kPointerHourglass counts as the default.
void FrmSarovik::SetAppPointer(int pointer) {
  const bool hourglass = pointer == kPointerHourglass;
  if (hourglass == pointer_overridden_) return;
  if (hourglass)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
  pointer_overridden_ = hourglass;
}

// Measures the whole screen, including the parts that availableGeometry leaves out for panels.
// Without a screen the answer is 0.
float FrmSarovik::ScreenWidthTwips() const {
  const QScreen* s = screen();
  return s ? static_cast<float>(s->size().width()) * kTwipsPerPixel : 0.0f;
}

float FrmSarovik::ScreenHeightTwips() const {
  const QScreen* s = screen();
  return s ? static_cast<float>(s->size().height()) * kTwipsPerPixel : 0.0f;
}

ClientArea FrmSarovik::Client() const {
  // Before the window first shows, its layout has not placed the client area yet.
  if (!isVisible()) layout()->activate();
  // The toolbar is a child of this widget, so the height includes the strip it covers.
  const QWidget* client = centralWidget();
  return {static_cast<float>(client->width() * kTwipsPerPixel),
          static_cast<float>(client->height() * kTwipsPerPixel), isMaximized()};
}

// The qualifier is needed: the bare name would find this member and hide the free function. The
// same holds for the other calls below that share their name with a member.
void FrmSarovik::Form_Load() {
  sarovik::Form_Load(state_, *txtMain_, *this, Client());
}

// The shared function sizes the box from the client area first, and the split then starts from
// that height. Splitting the box's previous height instead would halve it again at every resize.
void FrmSarovik::Form_Resize() {
  sarovik::Form_Resize(*txtMain_, *this, Client());
  if (unicode_ == nullptr || unicode_->isHidden()) return;
  // The box keeps its left, top and width and gives the lower half of its height to the view.
  const float height = txtMain_->Height();
  // A height of 6060 twips gives 3000 to the box, 60 to the gap and 3000 to the view. With 6061,
  // floor turns 3000.5 into 3000 and the view, which gets the remainder, has 3001.
  const float box_height = std::floor((height - kViewGapTwips) / 2);
  txtMain_->SetHeight(box_height);
  const float view_top = txtMain_->Top() + box_height + kViewGapTwips;
  unicode_->setGeometry(Pixels(txtMain_->Left()), Pixels(view_top), Pixels(txtMain_->Width()),
                        Pixels(height - box_height - kViewGapTwips));
}

void FrmSarovik::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // The toolbar is not in one of QMainWindow's own toolbar areas, so nothing else would stretch it
  // when the window changes width.
  Toolbar1_->setGeometry(0, 0, width(), Toolbar1_->sizeHint().height());
  Form_Resize();
}

void FrmSarovik::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Without a window manager nobody else gives the window the keyboard: keys would still type
  // into the box, but no shortcut or menu key would reach the window.
  if (!e->spontaneous()) activateWindow();
}

void FrmSarovik::closeEvent(QCloseEvent* e) {
  // True from Form_Unload means that the window is to stay open, and nothing has been cleaned up
  // by then. When EndProgram is closing the window, the question is skipped.
  if (!ending_ && Form_Unload(Document())) {
    e->ignore();
    return;
  }
  e->accept();
  // The user closed the window as asked: nothing is left to recover.
  recovery_idle_->stop();
  recovery_->CleanExit();
  news_->Close();
}

// A key that belongs to no command is ignored.
void FrmSarovik::Toolbar1_ButtonClick(const QString& key) {
  if (const std::optional<Command> command = ToolbarCommand(key.toStdString())) Run(*command);
}

// One window is made on first use and shown again on later calls, which also bring it to the
// front.
void FrmSarovik::SplOpener::Show() {
  if (!window_.spl_) {
    window_.spl_ = new FrmSpl(*window_.txtMain_, &window_);
    window_.spl_->adjustSize();
    // adjustSize must come first, because rect() is centred by its size.
    window_.spl_->move(window_.geometry().center() - window_.spl_->rect().center());
  }
  window_.spl_->show();
  window_.spl_->raise();
  window_.spl_->activateWindow();
}

// Like the other commands here that end in KeepRecoveryCurrent, this one brings recovery up to
// date at once instead of after the idle pause. The step runs however the shared command returns,
// but not when it throws, since the exception goes straight to Run.
void FrmSarovik::mnuNew_Click() {
  sarovik::mnuNew_Click(Document());
  KeepRecoveryCurrent();
}
void FrmSarovik::mnuOpen_Click() {
  sarovik::mnuOpen_Click(Document());
  KeepRecoveryCurrent();
}
void FrmSarovik::mnuSave_Click() {
  sarovik::mnuSave_Click(Document());
  KeepRecoveryCurrent();
}
void FrmSarovik::mnuSaveAs_Click() {
  sarovik::mnuSaveAs_Click(Document());
  KeepRecoveryCurrent();
}
void FrmSarovik::mnuClose_Click() {
  sarovik::mnuClose_Click(Document());
  KeepRecoveryCurrent();
}
// No recovery step follows here. When the exit has gone through EndProgram, CleanExit has already
// run, and an idle step after it would work against that.
void FrmSarovik::mnuExit_Click() {
  sarovik::mnuExit_Click(Document());
}

void FrmSarovik::mnuExportUnicode_Click() {
  sarovik::mnuExportUnicode_Click(Document());
}
void FrmSarovik::mnuImportUnicode_Click() {
  sarovik::mnuImportUnicode_Click(Document());
  KeepRecoveryCurrent();
}
// The font of the settings, or the program's own beside its folder.
void FrmSarovik::mnuExportPdfEmbedded_Click() {
  const std::string font =
      settings_.EmbeddedPdfFont.empty()
          ? DefaultEmbeddedFontFile(QCoreApplication::applicationDirPath().toStdString())
          : settings_.EmbeddedPdfFont;
  ExportPdfCommand(Document(), font);
  KeepRecoveryCurrent();
}

void FrmSarovik::mnuPrint_Click() {
  // The opener lives for this one job and is given the same printer that the window's own print
  // dialog sets up, so the choice made there applies.
  qt::QtPrinterOpener opener(Printer());
  sarovik::mnuPrint_Click(*txtMain_, *dialogs_, opener, *this);
}

void FrmSarovik::mnuPrintPreview_Click() {
  qt::ShowPrintPreview(this, *txtMain_, Printer(), *this);
}

void FrmSarovik::mnuCut_Click() {
  sarovik::mnuCut_Click(state_, *txtMain_, clipboard_);
}
void FrmSarovik::mnuCopy_Click() {
  sarovik::mnuCopy_Click(*txtMain_, clipboard_);
}
// The callback lets the shared command hand the paste over to the Unicode one.
void FrmSarovik::mnuPaste_Click() {
  sarovik::mnuPaste_Click(state_, *txtMain_, clipboard_, *dialogs_,
                          [this] { mnuPasteUnicode_Click(); });
}
void FrmSarovik::mnuCopyUnicode_Click() {
  sarovik::mnuCopyUnicode_Click(*txtMain_, clipboard_);
}
void FrmSarovik::mnuPasteUnicode_Click() {
  sarovik::mnuPasteUnicode_Click(state_, *txtMain_, clipboard_, *dialogs_);
}
void FrmSarovik::mnuSelectAll_Click() {
  sarovik::mnuSelectAll_Click(*txtMain_);
}
void FrmSarovik::mnuClearAll_Click() {
  sarovik::mnuClearAll_Click(state_, *txtMain_);
}
void FrmSarovik::mnuFind_Click() {
  find_replace_->mnuFind_Click();
}
void FrmSarovik::mnuReplace_Click() {
  find_replace_->mnuReplace_Click();
}

// Unicode() makes the view hidden, so the first call finds it hidden and shows it, and unicode_ is
// set for the lines after. isHidden() tells the view's own state, whereas isVisible() would also
// be false while the main window is hidden.
void FrmSarovik::mnuUnicodeView_Click() {
  const bool show = Unicode().isHidden();
  unicode_->setVisible(show);
  unicode_item_->setChecked(show);
  // Must follow setVisible, because Form_Resize splits the area only when the view is not hidden,
  // and gives the box its full height back otherwise.
  Form_Resize();
}

void FrmSarovik::mnuInscript_Click() {
  sarovik::mnuInscript_Click(state_);
}
void FrmSarovik::mnuNormal_Click() {
  sarovik::mnuNormal_Click(state_);
}
// Changes the running state and stores the setting that the constructor reads at the next start.
// The check mark is left to Run, so a direct call does not refresh it.
void FrmSarovik::mnuClassicKeys_Click() {
  state_.classic_keys = !state_.classic_keys;
  WriteClassicKeys(state_.classic_keys);
}

void FrmSarovik::mnuArial_Click() {
  sarovik::mnuArial_Click(state_, *txtMain_);
}
void FrmSarovik::mnuKruti10_Click() {
  sarovik::mnuKruti10_Click(state_, *txtMain_);
}
void FrmSarovik::mnuKruti20_Click() {
  sarovik::mnuKruti20_Click(state_, *txtMain_);
}
void FrmSarovik::mnuFontSize8_Click() {
  mnuFontSize_Click(*txtMain_, 8);
}
void FrmSarovik::mnuFontSize10_Click() {
  mnuFontSize_Click(*txtMain_, 10);
}
void FrmSarovik::mnuFontSize12_Click() {
  mnuFontSize_Click(*txtMain_, 12);
}
void FrmSarovik::mnuFontSize14_Click() {
  mnuFontSize_Click(*txtMain_, 14);
}
void FrmSarovik::mnuFontSize16_Click() {
  mnuFontSize_Click(*txtMain_, 16);
}
void FrmSarovik::mnuFontSize20_Click() {
  mnuFontSize_Click(*txtMain_, 20);
}
void FrmSarovik::mnuFontSize24_Click() {
  mnuFontSize_Click(*txtMain_, 24);
}
void FrmSarovik::mnuFontSize28_Click() {
  mnuFontSize_Click(*txtMain_, 28);
}
void FrmSarovik::mnuFontSize32_Click() {
  mnuFontSize_Click(*txtMain_, 32);
}
void FrmSarovik::mnuFontSize36_Click() {
  mnuFontSize_Click(*txtMain_, 36);
}
void FrmSarovik::mnuFontSize40_Click() {
  mnuFontSize_Click(*txtMain_, 40);
}
void FrmSarovik::mnuFontUsed_Click() {
  // The last argument names the bundled font when it draws in place of the font in state_, and is
  // empty when there is no such substitution.
  sarovik::mnuFontUsed_Click(
      state_, *dialogs_, BundledFontStandIn(QString::fromStdString(state_.FontUsed)).toStdString());
}
void FrmSarovik::mnuKeyboardUsed_Click() {
  sarovik::mnuKeyboardUsed_Click(state_, *dialogs_);
}

void FrmSarovik::mnuWords_Click() {
  sarovik::mnuWords_Click(*txtMain_, *dialogs_);
}
void FrmSarovik::mnuCharacters_Click() {
  sarovik::mnuCharacters_Click(*txtMain_, *dialogs_);
}
void FrmSarovik::mnuSentences_Click() {
  sarovik::mnuSentences_Click(*txtMain_, *dialogs_);
}

void FrmSarovik::mnuSendMail_Click() {
  // libcurl starts its TLS library when the component is made: only a window that sends mail
  // needs it.
  if (!poSendMail_)
    poSendMail_ = std::make_unique<BackgroundMail>(std::make_unique<CurlMail>(), this);
  sarovik::mnuSendMail_Click(*txtMain_, *dialogs_, *this, *poSendMail_, settings_);
}

void FrmSarovik::mnuSurfNews_Click() {
  sarovik::mnuSurfNews_Click(*dialogs_, *news_, settings_);
}

void FrmSarovik::mnuAddMemory_Click() {
  sarovik::mnuAddMemory_Click(state_, *txtMain_);
}
void FrmSarovik::mnuAppendMemory_Click() {
  sarovik::mnuAppendMemory_Click(state_, *txtMain_);
}
void FrmSarovik::mnuPasteFromMemory_Click() {
  sarovik::mnuPasteFromMemory_Click(state_, *txtMain_);
}
// This memory is kept in state_, apart from the clipboard, so emptying it touches neither the box
// nor clipboard_.
void FrmSarovik::mnuEmptyMemory_Click() {
  sarovik::mnuEmptyMemory_Click(state_);
}

void FrmSarovik::mnuTips_Click() {
  sarovik::mnuTips_Click(*open_service_, *dialogs_, *help_);
}
void FrmSarovik::mnuLayouts_Click() {
  sarovik::mnuLayouts_Click(*open_service_, *dialogs_, *help_);
}
void FrmSarovik::mnuVisitSite_Click() {
  sarovik::mnuVisitSite_Click(*open_service_, *dialogs_, settings_);
}

void FrmSarovik::mnuAbout_Click() {
  // FrmAbout deletes itself when closed, so about_ has to turn null by then for this test to make
  // a new one. It gets no parent and is thus a separate top-level window, which EndProgram closes
  // in its loop.
  if (!about_) about_ = new FrmAbout(settings_);
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void FrmSarovik::ToggleBold() {
  sarovik::ToggleBold(*txtMain_);
}
void FrmSarovik::ToggleItalic() {
  sarovik::ToggleItalic(*txtMain_);
}
void FrmSarovik::ToggleUnderline() {
  sarovik::ToggleUnderline(*txtMain_);
}
void FrmSarovik::ConvertToPDF() {
  ConvertCommand(Document());
  KeepRecoveryCurrent();
}

}  // namespace sarovik

#include "qt/frm_sarovik.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <array>
#include <cmath>
#include <string_view>

#include "net/curl_mail.h"
#include "pdf/convert_to_pdf.h"
#include "print/print_command.h"
#include "qt/document_text.h"
#include "qt/frm_about.h"
#include "qt/frm_spl.h"
#include "qt/mail/background_mail.h"
#include "qt/print/print_preview.h"
#include "qt/print/qt_printer_opener.h"
#include "qt/qt_dialogs.h"
#include "qt/svg_picture.h"
#include "qt/unicode/unicode_commands.h"
#include "qt/unicode/unicode_view.h"
#include "qt/web/frm_web.h"
#include "qt/web/qt_open_service.h"
#include "shell/mail/send_mail.h"
#include "shell/web/web_commands.h"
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

constexpr float kTwipsPerPixel = 15;
// Between the box and the Unicode view below it.
constexpr float kViewGapTwips = 60;
constexpr int kPictureSize = 19;
constexpr const char* kStartCaption = "Sarovik: Inscript Based Basic Devnagari Word Processor";

// The operations that menu items and toolbar keys name, by name.
struct Handler {
  const char* name;
  void (FrmSarovik::*run)();
};

constexpr auto kHandlers = std::to_array<Handler>({
    {"mnuNew_Click", &FrmSarovik::mnuNew_Click},
    {"mnuOpen_Click", &FrmSarovik::mnuOpen_Click},
    {"mnuSave_Click", &FrmSarovik::mnuSave_Click},
    {"mnuSaveAs_Click", &FrmSarovik::mnuSaveAs_Click},
    {"mnuExportUnicode_Click", &FrmSarovik::mnuExportUnicode_Click},
    {"mnuImportUnicode_Click", &FrmSarovik::mnuImportUnicode_Click},
    {"mnuPrint_Click", &FrmSarovik::mnuPrint_Click},
    {"mnuPrintPreview_Click", &FrmSarovik::mnuPrintPreview_Click},
    {"mnuClose_Click", &FrmSarovik::mnuClose_Click},
    {"mnuExit_Click", &FrmSarovik::mnuExit_Click},
    {"mnuCut_Click", &FrmSarovik::mnuCut_Click},
    {"mnuCopy_Click", &FrmSarovik::mnuCopy_Click},
    {"mnuPaste_Click", &FrmSarovik::mnuPaste_Click},
    {"mnuCopyUnicode_Click", &FrmSarovik::mnuCopyUnicode_Click},
    {"mnuPasteUnicode_Click", &FrmSarovik::mnuPasteUnicode_Click},
    {"mnuSelectAll_Click", &FrmSarovik::mnuSelectAll_Click},
    {"mnuClearAll_Click", &FrmSarovik::mnuClearAll_Click},
    {"mnuFind_Click", &FrmSarovik::mnuFind_Click},
    {"mnuReplace_Click", &FrmSarovik::mnuReplace_Click},
    {"mnuUnicodeView_Click", &FrmSarovik::mnuUnicodeView_Click},
    {"mnuInscript_Click", &FrmSarovik::mnuInscript_Click},
    {"mnuNormal_Click", &FrmSarovik::mnuNormal_Click},
    {"mnuArial_Click", &FrmSarovik::mnuArial_Click},
    {"mnuKruti10_Click", &FrmSarovik::mnuKruti10_Click},
    {"mnuKruti20_Click", &FrmSarovik::mnuKruti20_Click},
    {"mnuFontSize8_Click", &FrmSarovik::mnuFontSize8_Click},
    {"mnuFontSize10_Click", &FrmSarovik::mnuFontSize10_Click},
    {"mnuFontSize12_Click", &FrmSarovik::mnuFontSize12_Click},
    {"mnuFontSize14_Click", &FrmSarovik::mnuFontSize14_Click},
    {"mnuFontSize16_Click", &FrmSarovik::mnuFontSize16_Click},
    {"mnuFontSize20_Click", &FrmSarovik::mnuFontSize20_Click},
    {"mnuFontSize24_Click", &FrmSarovik::mnuFontSize24_Click},
    {"mnuFontSize28_Click", &FrmSarovik::mnuFontSize28_Click},
    {"mnuFontSize32_Click", &FrmSarovik::mnuFontSize32_Click},
    {"mnuFontSize36_Click", &FrmSarovik::mnuFontSize36_Click},
    {"mnuFontSize40_Click", &FrmSarovik::mnuFontSize40_Click},
    {"mnuFontUsed_Click", &FrmSarovik::mnuFontUsed_Click},
    {"mnuKeyboardUsed_Click", &FrmSarovik::mnuKeyboardUsed_Click},
    {"mnuWords_Click", &FrmSarovik::mnuWords_Click},
    {"mnuCharacters_Click", &FrmSarovik::mnuCharacters_Click},
    {"mnuSentences_Click", &FrmSarovik::mnuSentences_Click},
    {"mnuSendMail_Click", &FrmSarovik::mnuSendMail_Click},
    {"mnuSurfNews_Click", &FrmSarovik::mnuSurfNews_Click},
    {"mnuAddMemory_Click", &FrmSarovik::mnuAddMemory_Click},
    {"mnuAppendMemory_Click", &FrmSarovik::mnuAppendMemory_Click},
    {"mnuPasteFromMemory_Click", &FrmSarovik::mnuPasteFromMemory_Click},
    {"mnuEmptyMemory_Click", &FrmSarovik::mnuEmptyMemory_Click},
    {"mnuTips_Click", &FrmSarovik::mnuTips_Click},
    {"mnuLayouts_Click", &FrmSarovik::mnuLayouts_Click},
    {"mnuAbout_Click", &FrmSarovik::mnuAbout_Click},
    {"mnuVisitSite_Click", &FrmSarovik::mnuVisitSite_Click},
    {"ToggleBold", &FrmSarovik::ToggleBold},
    {"ToggleItalic", &FrmSarovik::ToggleItalic},
    {"ToggleUnderline", &FrmSarovik::ToggleUnderline},
    {"ConvertToPDF", &FrmSarovik::ConvertToPDF},
});

int Pixels(float twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QKeySequence CtrlShortcut(char letter) {
  return QKeySequence(
      QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'))));
}

}  // namespace

FrmSarovik::FrmSarovik(const Settings& settings, Dialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmSarovik"));
  setWindowTitle(QString::fromLatin1(kStartCaption));
  if (dialogs == nullptr) {
    own_dialogs_ = std::make_unique<QtDialogs>(this);
    own_dialogs_->SetPrinterSource([this] { return Printer(); });
    dialogs = own_dialogs_.get();
  }
  dialogs_ = dialogs;

  auto* client = new QWidget(this);
  setCentralWidget(client);
  Toolbar1_ = new QToolBar(client);
  Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
  txtMain_ = new QtTextBox(client);
  txtMain_->setObjectName(QStringLiteral("txtMain"));
  keys_ = std::make_unique<EngineKeys>(state_, *txtMain_, &picker_);
  txtMain_->SetKeyEvents(keys_.get());
  unicode_ = new UnicodeView(
      txtMain_, [](QStringView text) { return DocumentTextToGlyphs(text); }, client);
  unicode_->setObjectName(QStringLiteral("txtUnicode"));
  // Hidden, the view follows nothing and costs nothing per key.
  unicode_->hide();
  open_service_ = std::make_unique<QtOpenService>();
  news_ = std::make_unique<QtNewsWindows>(*this, settings_);
  find_replace_ = std::make_unique<FindReplaceWindows>(state_, *txtMain_, *dialogs_, this);

  // Not maximized, the window covers the screen's free area too.
  if (const QScreen* s = screen()) resize(s->availableGeometry().size());
  BuildMenus();
  BuildToolbar();
  Form_Load();
  txtMain_->setFocus();
}

FrmSarovik::~FrmSarovik() {
  if (pointer_overridden_) QApplication::restoreOverrideCursor();
}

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
      submenu = nullptr;
    }
    if (row.caption == nullptr) {
      target->addSeparator();
      continue;
    }
    QAction* action = target->addAction(QString::fromLatin1(row.caption));
    action->setObjectName(QLatin1String(row.handler));
    if (row.shortcut != 0) action->setShortcut(CtrlShortcut(row.shortcut));
    const char* handler = row.handler;
    connect(action, &QAction::triggered, this, [this, handler] { RunHandler(handler); });
  }
  unicode_item_ = menuBar()->findChild<QAction*>(QStringLiteral("mnuUnicodeView_Click"));
  unicode_item_->setCheckable(true);
}

void FrmSarovik::BuildToolbar() {
  Toolbar1_->setMovable(false);
  Toolbar1_->setFloatable(false);
  Toolbar1_->setIconSize(QSize(kPictureSize, kPictureSize));
  auto add = [this](const ToolbarButton& b) {
    QAction* action =
        Toolbar1_->addAction(PictureIcon(kImageList1[static_cast<std::size_t>(b.picture - 1)].key),
                             QString::fromLatin1(b.tooltip));
    action->setObjectName(QLatin1String(b.key));
    action->setToolTip(QString::fromLatin1(b.tooltip));
    const QString key = QString::fromLatin1(b.key);
    connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
  };
  for (const ToolbarButton& b : kToolbarButtons) {
    if (b.key == nullptr)
      Toolbar1_->addSeparator();
    else
      add(b);
  }
  Toolbar1_->addSeparator();
  add(kConvertButton);
}

bool FrmSarovik::RunHandler(const char* handler) {
  const std::string_view name(handler);
  for (const Handler& h : kHandlers) {
    if (name != h.name) continue;
    // A failure that escapes a command ends it quietly; the window goes on.
    try {
      (this->*h.run)();
    } catch (...) {
    }
    return true;
  }
  return false;
}

bool FrmSarovik::HasHandler(const char* handler) {
  const std::string_view name(handler);
  for (const Handler& h : kHandlers)
    if (name == h.name) return true;
  return false;
}

DocumentContext FrmSarovik::Document() {
  return {state_, *txtMain_, *dialogs_, *this, files_};
}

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

void FrmSarovik::EndProgram() {
  ending_ = true;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
  close();
  QCoreApplication::quit();
}

void FrmSarovik::SetAppPointer(int pointer) {
  const bool hourglass = pointer == kPointerHourglass;
  if (hourglass == pointer_overridden_) return;
  if (hourglass)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
  pointer_overridden_ = hourglass;
}

float FrmSarovik::ScreenWidthTwips() const {
  const QScreen* s = screen();
  return s ? static_cast<float>(s->size().width()) * kTwipsPerPixel : 0.0f;
}

float FrmSarovik::ScreenHeightTwips() const {
  const QScreen* s = screen();
  return s ? static_cast<float>(s->size().height()) * kTwipsPerPixel : 0.0f;
}

void FrmSarovik::Form_Load() {
  sarovik::Form_Load(state_, *txtMain_, *this);
  poSendMail_ = std::make_unique<BackgroundMail>(std::make_unique<CurlMail>(), this);
}

void FrmSarovik::Form_Resize() {
  sarovik::Form_Resize(*txtMain_, *this);
  if (unicode_->isHidden()) return;
  // The box keeps its left, top and width and gives the lower half of its height to the view.
  const float height = txtMain_->Height();
  const float box_height = std::floor((height - kViewGapTwips) / 2);
  txtMain_->SetHeight(box_height);
  const float view_top = txtMain_->Top() + box_height + kViewGapTwips;
  unicode_->setGeometry(Pixels(txtMain_->Left()), Pixels(view_top), Pixels(txtMain_->Width()),
                        Pixels(height - box_height - kViewGapTwips));
}

void FrmSarovik::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  Toolbar1_->setGeometry(0, 0, width(), Toolbar1_->sizeHint().height());
  Form_Resize();
}

void FrmSarovik::closeEvent(QCloseEvent* e) {
  if (ending_ || !Form_Unload(Document()))
    e->accept();
  else
    e->ignore();
}

void FrmSarovik::Toolbar1_ButtonClick(const QString& key) {
  if (const char* handler = ToolbarHandler(key.toStdString())) RunHandler(handler);
}

void FrmSarovik::SplOpener::Show() {
  if (!window_.spl_) {
    window_.spl_ = new FrmSpl(*window_.txtMain_, &window_);
    window_.spl_->adjustSize();
    window_.spl_->move(window_.geometry().center() - window_.spl_->rect().center());
  }
  window_.spl_->show();
  window_.spl_->raise();
  window_.spl_->activateWindow();
}

void FrmSarovik::mnuNew_Click() {
  sarovik::mnuNew_Click(Document());
}
void FrmSarovik::mnuOpen_Click() {
  sarovik::mnuOpen_Click(Document());
}
void FrmSarovik::mnuSave_Click() {
  sarovik::mnuSave_Click(Document());
}
void FrmSarovik::mnuSaveAs_Click() {
  sarovik::mnuSaveAs_Click(Document());
}
void FrmSarovik::mnuClose_Click() {
  sarovik::mnuClose_Click(Document());
}
void FrmSarovik::mnuExit_Click() {
  sarovik::mnuExit_Click(Document());
}

void FrmSarovik::mnuExportUnicode_Click() {
  sarovik::mnuExportUnicode_Click(Document());
}
void FrmSarovik::mnuImportUnicode_Click() {
  sarovik::mnuImportUnicode_Click(Document());
}

void FrmSarovik::mnuPrint_Click() {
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
void FrmSarovik::mnuPaste_Click() {
  sarovik::mnuPaste_Click(state_, *txtMain_, clipboard_, *dialogs_);
}
void FrmSarovik::mnuCopyUnicode_Click() {
  sarovik::mnuCopyUnicode_Click(*txtMain_, *QApplication::clipboard());
}
void FrmSarovik::mnuPasteUnicode_Click() {
  sarovik::mnuPasteUnicode_Click(state_, *txtMain_, *QApplication::clipboard(), *dialogs_);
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

void FrmSarovik::mnuUnicodeView_Click() {
  const bool show = unicode_->isHidden();
  unicode_->setVisible(show);
  unicode_item_->setChecked(show);
  Form_Resize();
}

void FrmSarovik::mnuInscript_Click() {
  sarovik::mnuInscript_Click(state_);
}
void FrmSarovik::mnuNormal_Click() {
  sarovik::mnuNormal_Click(state_);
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
  sarovik::mnuFontUsed_Click(state_, *dialogs_);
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
void FrmSarovik::mnuEmptyMemory_Click() {
  sarovik::mnuEmptyMemory_Click(state_);
}

void FrmSarovik::mnuTips_Click() {
  sarovik::mnuTips_Click(*open_service_, *dialogs_);
}
void FrmSarovik::mnuLayouts_Click() {
  sarovik::mnuLayouts_Click(*open_service_, *dialogs_);
}
void FrmSarovik::mnuVisitSite_Click() {
  sarovik::mnuVisitSite_Click(*open_service_, *dialogs_, settings_);
}

void FrmSarovik::mnuAbout_Click() {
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
  sarovik::ConvertToPDF(state_, *dialogs_);
}

}  // namespace sarovik

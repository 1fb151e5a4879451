// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "app/desktop.h"
#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "engine/key_pipeline.h"
#include "qt/documents/qt_document_files.h"
#include "qt/frm_about.h"
#include "qt/frm_spl.h"
#include "qt/qt_text_box.h"
#include "qt/tools/find_replace_windows.h"
#include "qt/tools/qt_clipboard.h"
#include "shell/documents/document_commands.h"
#include "shell/window/command.h"

class QAction;
class QPrinter;
class QTimer;
class QToolBar;

namespace sarovik {

class CrashRecovery;
class MailComponent;
class QtDialogs;
class QtHelpWindows;
class QtNewsWindows;
class QtOpenService;
class RecoveryStore;
class UnicodeView;
struct ClientArea;

// The main window: the menu bar, the toolbar and the document box txtMain, the fields the
// commands share, and one operation per menu item and toolbar key, each handing its work to
// the core command of its own.
class FrmSarovik : public QMainWindow, public MainWindow, public Desktop {
  Q_OBJECT

 public:
  // dialogs: the boxes and dialogs to show; nullptr shows Qt's own.
  explicit FrmSarovik(const Settings& settings, Dialogs* dialogs = nullptr,
                      QWidget* parent = nullptr);
  ~FrmSarovik() override;

  AppState& State() { return state_; }
  QtTextBox& txtMain() { return *txtMain_; }
  QToolBar* Toolbar1() const { return Toolbar1_; }
  // The read-only Unicode of the document, below the box while "Unicode View" is checked.
  UnicodeView& Unicode();
  FrmAbout* About() const { return about_.data(); }
  FrmSpl* Picker() const { return spl_.data(); }
  const FindReplaceWindows& FindAndReplace() const { return *find_replace_; }
  const Settings& CurrentSettings() const { return settings_; }
  QtNewsWindows& News() const { return *news_; }
  QtHelpWindows& Help() const { return *help_; }

  // At start-up: offers the text a run that ended without saving left in the recovery file.
  void OfferRecovery();
  // The recovery file to keep unsaved text in (by default the user's data folder's), and the
  // time without a change after which it is written.
  void UseRecoveryStore(std::unique_ptr<RecoveryStore> store);
  void SetRecoveryIdleMs(int ms);

  // Runs a command as its menu item or toolbar key does. A failure the command does not handle
  // itself is shown to the user by name and reason, and the document stays as it is.
  void Run(Command command);
  // Opens the file as File > Open does once its dialog has given the path.
  void OpenFile(const std::string& path);

  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  void EndProgram() override;

  void SetAppPointer(int pointer) override;
  float ScreenWidthTwips() const override;
  float ScreenHeightTwips() const override;

  // The window's own events, then one operation per command, in the order of the enum.
  void Form_Load();
  void Form_Resize();
  void Toolbar1_ButtonClick(const QString& key);

  void mnuNew_Click();
  void mnuOpen_Click();
  void mnuSave_Click();
  void mnuSaveAs_Click();
  void mnuExportUnicode_Click();
  void mnuImportUnicode_Click();
  void mnuExportPdfEmbedded_Click();
  void mnuPrint_Click();
  void mnuPrintPreview_Click();
  void mnuClose_Click();
  void mnuExit_Click();

  void mnuCut_Click();
  void mnuCopy_Click();
  void mnuPaste_Click();
  void mnuCopyUnicode_Click();
  void mnuPasteUnicode_Click();
  void mnuSelectAll_Click();
  void mnuClearAll_Click();
  void mnuFind_Click();
  void mnuReplace_Click();

  void mnuUnicodeView_Click();

  void mnuInscript_Click();
  void mnuNormal_Click();
  void mnuClassicKeys_Click();

  void mnuArial_Click();
  void mnuKruti10_Click();
  void mnuKruti20_Click();
  void mnuFontSize8_Click();
  void mnuFontSize10_Click();
  void mnuFontSize12_Click();
  void mnuFontSize14_Click();
  void mnuFontSize16_Click();
  void mnuFontSize20_Click();
  void mnuFontSize24_Click();
  void mnuFontSize28_Click();
  void mnuFontSize32_Click();
  void mnuFontSize36_Click();
  void mnuFontSize40_Click();
  void mnuFontUsed_Click();
  void mnuKeyboardUsed_Click();

  void mnuWords_Click();
  void mnuCharacters_Click();
  void mnuSentences_Click();

  void mnuSendMail_Click();
  void mnuSurfNews_Click();

  void mnuAddMemory_Click();
  void mnuAppendMemory_Click();
  void mnuPasteFromMemory_Click();
  void mnuEmptyMemory_Click();

  void mnuTips_Click();
  void mnuLayouts_Click();
  void mnuAbout_Click();
  void mnuVisitSite_Click();

  void ToggleBold();
  void ToggleItalic();
  void ToggleUnderline();
  void ConvertToPDF();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // Opens the picker at the engine's double "z": created the first time, then shown again.
  class SplOpener : public PickerWindow {
   public:
    explicit SplOpener(FrmSarovik& window) : window_(window) {}
    void Show() override;

   private:
    FrmSarovik& window_;
  };

  DocumentContext Document();
  ClientArea Client() const;
  // After a command that may have saved, replaced or given up the text: the recovery file
  // follows at once.
  void KeepRecoveryCurrent();
  QPrinter* Printer();
  void BuildMenus();
  // Checks the Keyboard menu's items that are in effect.
  void ShowKeyboardChecks();
  void BuildToolbar();

  Settings settings_;
  AppState state_;
  std::unique_ptr<QtDialogs> own_dialogs_;
  Dialogs* dialogs_;
  QtDocumentFiles files_;
  QtClipboard clipboard_;
  QtTextBox* txtMain_ = nullptr;
  QToolBar* Toolbar1_ = nullptr;
  UnicodeView* unicode_ = nullptr;
  QAction* unicode_item_ = nullptr;
  // The Keyboard menu's checkable items: the mode in use, and the classic key handling.
  std::vector<std::pair<Command, QAction*>> keyboard_items_;
  SplOpener picker_{*this};
  std::unique_ptr<EngineKeys> keys_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<MailComponent> poSendMail_;
  std::unique_ptr<QtOpenService> open_service_;
  std::unique_ptr<QtNewsWindows> news_;
  std::unique_ptr<QtHelpWindows> help_;
  std::unique_ptr<RecoveryStore> recovery_store_;
  std::unique_ptr<CrashRecovery> recovery_;
  QTimer* recovery_idle_ = nullptr;
  std::unique_ptr<FindReplaceWindows> find_replace_;
  QPointer<FrmAbout> about_;
  QPointer<FrmSpl> spl_;
  bool ending_ = false;
  bool pointer_overridden_ = false;
};

}  // namespace sarovik

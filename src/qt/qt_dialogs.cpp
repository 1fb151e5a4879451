// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "qt/file_filter.h"

namespace sarovik {

namespace {

QString TitleOrApp(const std::string& title) {
  return QString::fromStdString(title.empty() ? std::string(kAppTitle) : title);
}

// None leaves the switch and gives NoIcon, as would a value outside the enumeration.
QMessageBox::Icon QtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::Critical:
      return QMessageBox::Critical;
    case MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// OK shares the final return, so an unlisted value still gives a box with one button to close it.
QMessageBox::StandardButtons QtButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::OK:
      break;
  }
  return QMessageBox::Ok;
}

// Runs a file dialog with the filter list, its first entry selected, and no title, start
// folder or default extension of its own.
std::optional<std::string> RunFileDialog(QWidget* parent, const std::string& filter,
                                         QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(mode);
  // Opening accepts only an existing file, while saving must also accept a name that does not
  // exist yet.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  // The dialog returns the name of an existing file without asking, so any question about
  // overwriting is left to the caller.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = QtNameFilters(filter);
  dialog.setNameFilters(filters);
  // front() on an empty list is undefined, hence the test.
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
  // Cancelling and an empty selection both come back as nullopt, so a returned path always stands
  // for a choice.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.front().toStdString();
}

}  // namespace

MsgAnswer QtDialogs::MessageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                                const std::string& title) {
  // parent_ turns null once its widget is destroyed, and the box then opens without a parent.
  QMessageBox box(QtIcon(icon), TitleOrApp(title), QString::fromStdString(prompt),
                  QtButtons(buttons), parent_);
  // Makes Escape and the close box answer Cancel rather than Yes or No.
  if (buttons == MsgButtons::YesNoCancel) box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MsgAnswer::Yes;
    case QMessageBox::No:
      return MsgAnswer::No;
    case QMessageBox::Cancel:
      return MsgAnswer::Cancel;
    default:
      break;
  }
  // Reached for the Ok button, which the switch does not list, and for any other result. The
  // answer is then the least committing one the box offers: No for YesNo, Cancel for YesNoCancel.
  return buttons == MsgButtons::OK
             ? MsgAnswer::OK
             : (buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Cancel);
}

std::string QtDialogs::InputBox(const std::string& prompt, const std::string& title,
                                const std::string& default_text, bool masked) {
  QInputDialog dialog(parent_);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(TitleOrApp(title));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setTextValue(QString::fromStdString(default_text));
  dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
  // Cancelling gives an empty string, the same as accepting an empty field, so callers cannot tell
  // the two apart.
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue().toStdString();
}

std::optional<std::string> QtDialogs::OpenFileDialog(const std::string& filter) {
  return RunFileDialog(parent_, filter, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtDialogs::SaveFileDialog(const std::string& filter) {
  return RunFileDialog(parent_, filter, QFileDialog::AcceptSave);
}

bool QtDialogs::PrintDialog() {
  // No source set and a source that returns null both end as false, just like a cancelled dialog.
  // On acceptance the choices are stored in this same QPrinter, which the source's owner keeps.
  QPrinter* printer = printer_ ? printer_() : nullptr;
  if (printer == nullptr) return false;
  QPrintDialog dialog(printer, parent_);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace sarovik

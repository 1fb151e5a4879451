// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tools/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "qt/tools/glyph_qstring.h"

namespace sarovik {

// Moves text between a QClipboard, which it never deletes, and either glyph codes or UTF-8;
// without one passed in, the QGuiApplication must already exist.
QtClipboard::QtClipboard(QClipboard* clipboard)
    : clipboard_(clipboard ? clipboard : QGuiApplication::clipboard()) {}

void QtClipboard::SetText(std::string_view glyphs) {
  clipboard_->setText(GlyphsToQString(glyphs));
}

GlyphText QtClipboard::GetText() {
  return QStringToGlyphs(clipboard_->text());
}

void QtClipboard::SetUnicodeText(std::string_view utf8) {
  // The view may lack a terminating null, so its length goes along.
  clipboard_->setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string QtClipboard::GetUnicodeText() {
  return clipboard_->text().toStdString();
}

}  // namespace sarovik

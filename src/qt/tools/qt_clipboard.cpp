#include "qt/tools/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "qt/tools/glyph_qstring.h"

namespace sarovik {

QtClipboard::QtClipboard(QClipboard* clipboard)
    : clipboard_(clipboard ? clipboard : QGuiApplication::clipboard()) {}

void QtClipboard::SetText(std::string_view glyphs) {
  clipboard_->setText(GlyphsToQString(glyphs));
}

GlyphText QtClipboard::GetText() {
  return QStringToGlyphs(clipboard_->text());
}

}  // namespace sarovik

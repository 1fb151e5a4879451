// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the document box and the Unicode view side by side, types Inscript words with
// conjuncts, the reph and the sign ि into the box key by key, and saves a picture of both
// (first argument, "unicode_view.png" by default). Prints each line's keys, glyphs and the
// view's Unicode, so that the picture can be checked against them.
#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>
#include <cstdio>

#include "engine/engine_fields.h"
#include "qt/document_text.h"
#include "qt/qt_text_box.h"
#include "qt/unicode/unicode_view.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("unicode_view.png");

  QWidget window;
  auto* box = new sarovik::QtTextBox(&window);
  sarovik::EngineFields fields;
  sarovik::EngineKeys keys(fields, *box, nullptr);
  box->SetKeyEvents(&keys);
  auto* view = new sarovik::UnicodeView(
      box, [](QStringView t) { return sarovik::DocumentTextToGlyphs(t); }, &window);
  auto* layout = new QHBoxLayout(&window);
  layout->addWidget(box);
  layout->addWidget(view);
  window.resize(1000, 560);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  const char* const words[] = {"kf",    "&f",   "jdc", "Ojdc", "hdjf/",          "mdldjr",
                               "kejd/", "Mf&e", "hjf", "kqx",  "Ojdc kejd/ Mf&e"};
  for (const char* w : words) {
    QTest::keyClicks(box, QString::fromLatin1(w));
    QTest::keyClick(box, Qt::Key_Return);
  }
  QTest::qWait(100);

  QTextBlock typed = box->document()->firstBlock();
  QTextBlock shown = view->document()->firstBlock();
  for (const char* w : words) {
    std::printf("%-16s | %-16s | %s\n", w, typed.text().toUtf8().constData(),
                shown.text().toUtf8().constData());
    typed = typed.next();
    shown = shown.next();
  }
  return window.grab().save(out) ? 0 : 1;
}

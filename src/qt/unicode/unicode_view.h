#pragma once

#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <functional>
#include <string>

class QTextBlock;

namespace sarovik {

// How the document box's QTextDocument holds glyph codes: the codes of a stretch of its text.
using DocumentGlyphs = std::function<std::string(QStringView)>;

// The Unicode Devanagari of the document box, read-only, one line of the view for each line of
// the document. An edit reconverts only the lines it touched and replaces only those lines of
// the view, so a key costs the same at the end of a long document as in an empty one; setting
// the whole text converts everything once. The line of the box's caret is scrolled into view
// and highlighted; the view's own cursor and selection stay the user's, to copy from.
//
// Hidden (setVisible(false)), the view lets go of the document: it holds nothing and costs
// nothing per key, and converts the whole document again when it is shown.
class UnicodeView : public QPlainTextEdit {
  Q_OBJECT

 public:
  UnicodeView(QPlainTextEdit* source, DocumentGlyphs glyphs, QWidget* parent = nullptr);

  void setVisible(bool visible) override;
  // The line of the view that stands for the line of the box's caret.
  int CaretLine() const { return caret_line_; }
  // True while the view follows the box's edits.
  bool Following() const { return following_; }

 public slots:
  // Converts the whole document again (while following).
  void Resync();

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void Follow(bool on);
  void OnContentsChange(int position, int removed, int added);
  void FollowCaret();
  // The Unicode of the document's lines from first to last, lines joined by "\n".
  QString Convert(QTextBlock first, const QTextBlock& last) const;
  // Replaces lines from to last of the view (0-based, both included) with text.
  void ReplaceLines(int from, int last, const QString& text);

  QPointer<QPlainTextEdit> source_;
  DocumentGlyphs glyphs_;
  QMetaObject::Connection changes_;
  QMetaObject::Connection caret_;
  bool following_ = false;
  int caret_line_ = 0;
};

}  // namespace sarovik

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaObject>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <QTextCursor>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QTextBlock;

namespace sarovik {

// How the document box's QTextDocument holds glyph codes: the codes of a stretch of its text.
using DocumentGlyphs = std::function<std::string(QStringView)>;

// The Unicode Devanagari of the document box, read-only, one line of the view for each line of
// the document. An edit reconverts only the lines it touched and replaces only those lines of
// the view, so a key costs the same at the end of a long document as in an empty one; setting
// the whole text converts everything once. A long line is held as pieces, each a paragraph of
// the view's document that ends after a space, because Qt lays out a whole paragraph on every
// change: an edit inside the line reconverts and lays out only the pieces it touched. The
// pieces after the first carry the block state kContinuedLine, and copying from the view joins
// them again. Keys typed into one line are gathered and shown together a moment later
// (kCatchUpMs), so that a burst of typing never waits for the view; any other edit shows at
// once. The line of the box's caret is scrolled into view and highlighted; the view's own
// cursor and selection stay the user's, to copy from.
//
// Hidden (setVisible(false)), the view lets go of the document: it holds nothing and costs
// nothing per key, and converts the whole document again when it is shown.
class UnicodeView : public QPlainTextEdit {
  Q_OBJECT

 public:
  UnicodeView(QPlainTextEdit* source, DocumentGlyphs glyphs, QWidget* parent = nullptr);

  // The block state of a piece that goes on with the line of the piece before it.
  static constexpr int kContinuedLine = 1;
  // How long the view waits after the first of a run of edits inside one line.
  static constexpr int kCatchUpMs = 40;

  void setVisible(bool visible) override;
  // The paragraph of the view that holds the box's caret.
  int CaretLine() const { return caret_line_; }
  // True while the view follows the box's edits.
  bool Following() const { return following_; }

 public slots:
  // Converts the whole document again (while following).
  void Resync();
  // Shows the edits gathered so far now.
  void CatchUp();

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  using Pieces = std::vector<int>;  // lengths in characters of the box, adding up to the line

  void Follow(bool on);
  void OnContentsChange(int position, int removed, int added);
  // An edit inside one line: only the pieces it touched are converted again. False when the
  // edit does not fit the line as the view holds it.
  bool EditInsideLine(const QTextBlock& line, int position, int removed, int added);
  // Gathers an edit inside one line; false when another line's edits are waiting.
  bool Gather(const QTextBlock& line, int position, int removed, int added);
  // Shows the edits gathered inside the line, the stretch lo to hi now delta longer.
  void ShowWaiting(const QTextBlock& line, int lo, int hi, int delta);
  // Converts the whole line of the box again, which the view holds under the same number.
  void ReconvertLine(const QTextBlock& line);
  void FollowCaret();
  // The Unicode of the document's lines from first to last, pieces and lines joined by "\n";
  // the pieces of the lines that have more than one go into pieces_.
  QString Convert(QTextBlock first, const QTextBlock& last);
  // The Unicode of one stretch of a line of the box, split into pieces of these lengths.
  QString ConvertPieces(QStringView text, const Pieces& pieces) const;
  // Replaces paragraphs from to last of the view (0-based, both included) with text.
  void ReplaceLines(int from, int last, const QString& text);
  // Sets the block states of the view's paragraphs for the document's lines first to last,
  // whose first paragraph is view_first.
  void MarkPieces(int view_first, int first, int last);
  // The view's first paragraph for the document's line; the line's pieces, or null for one.
  int FirstPiece(int line) const;
  const Pieces* PiecesOf(int line) const;
  int PieceCount(int line) const;

  QPointer<QPlainTextEdit> source_;
  DocumentGlyphs glyphs_;
  // The lines of the document held as more than one piece, by line number, and how many
  // paragraphs of the view they add to the one of every line.
  std::map<int, Pieces> pieces_;
  int extra_pieces_ = 0;
  QMetaObject::Connection changes_;
  QMetaObject::Connection caret_;
  bool following_ = false;
  // The edits gathered inside one line: at its start, a cursor that edits elsewhere move
  // along; the stretch from lo to hi of the line as the view holds it, which is now delta
  // characters longer.
  QTimer catch_up_;
  QTextCursor pending_;
  int pending_lo_ = 0;
  int pending_hi_ = 0;
  int pending_delta_ = 0;
  int caret_line_ = 0;
  // The paragraphs of the caret's line, highlighted.
  int caret_first_ = 0;
  int caret_pieces_ = 1;
};

}  // namespace sarovik

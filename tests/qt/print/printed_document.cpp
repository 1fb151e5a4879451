// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/print/printed_document.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstddef>
#include <string_view>
#include <vector>

#include "text/cp1252.h"

namespace sarovik::testing {

namespace {

// Twentieths of a point are twips.
constexpr double kMarginLeftPt = 800 / 20.0;
// 720 twips make 36 points, against 40 points on the left.
constexpr double kMarginRightPt = 720 / 20.0;
// Positions from pdftotext are rounded; a space in the fonts used is narrower than this.
constexpr double kTolerancePt = 0.5;
constexpr double kSpaceAtMostPt = 10;

// The flag exempts a word from the check that the line before it was full.
struct ExpectedWord {
  std::string text;  // UTF-8
  bool starts_paragraph;
};

// Splits at bytes up to 32 and counts the line feeds between words: "a\r\nb" has one and stays a
// paragraph, "a\r\n\r\nb" has two and b starts a new one. The first word always starts one. The
// casts matter where char is signed, since \x93 would be negative there and pass for a blank.
std::vector<ExpectedWord> WordsOf(const std::string& text) {
  std::vector<ExpectedWord> words;
  bool paragraph = true;
  int line_feeds = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) <= 32) {
      line_feeds += text[i] == '\n';
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && static_cast<unsigned char>(text[i]) > 32) ++i;
    paragraph = paragraph || line_feeds >= 2;
    // The bytes are converted only after splitting, so that the words compare equal to the UTF-8
    // text read from the PDF.
    words.push_back(
        {QString::fromStdU16String(GlyphsToUtf16(std::string_view(text).substr(start, i - start)))
             .toStdString(),
         paragraph});
    paragraph = false;
    line_feeds = 0;
  }
  return words;
}

}  // namespace

std::string SampleDocument() {
  const char* sentences[] = {
      "Sarovik prints the document as flowing pages, breaking lines between words so that "
      "every word ends within the right margin.",
      "The page label stands at the bottom right of every page, and the header above the "
      "text is a single space.",
      "Quotation marks such as \x93these\x94 and the dash \x97 are glyphs of the font, and so "
      "is the ellipsis\x85 at the end of a word.",
      "A long paragraph wraps onto as many lines as it needs, and a new page begins when the "
      "next line would start below the bottom margin.",
  };
  std::string text;
  for (int paragraph = 1; paragraph <= 14; ++paragraph) {
    if (paragraph > 1) text += "\r\n\r\n";
    text += "Paragraph " + std::to_string(paragraph) + ".";
    // Paragraphs 1, 2 and 3 repeat the four sentences two, three and one times, and so on in turn,
    // which varies their length.
    for (int k = 0; k < 1 + paragraph % 3; ++k)
      for (const char* s : sentences) text += std::string(" ") + s;
  }
  return text;
}

void ExpectPrintedAsLaidOut(const PdfContents& pdf, const std::string& text,
                            const QRectF& paint_rect) {
  ASSERT_EQ(pdf.error, "");
  ASSERT_GE(pdf.pages, 2);
  const double line_start = paint_rect.left() + kMarginLeftPt;
  const double line_end = paint_rect.right() - kMarginRightPt;

  // The label is the word "ist" and the page number, on the label's own line.
  std::vector<PdfWord> body;
  std::vector<int> labels;
  for (std::size_t i = 0; i < pdf.words.size(); ++i) {
    const PdfWord& w = pdf.words[i];
    // Both words of a label are kept out of body, which must hold the document's text alone. An
    // "ist" with no neighbour at the same height stays in body and makes the comparison of the
    // words fail.
    if (w.text == "ist" && i + 1 < pdf.words.size() && pdf.words[i + 1].y_min == w.y_min) {
      const PdfWord& number = pdf.words[i + 1];
      EXPECT_EQ(number.text, std::to_string(w.page)) << "label on page " << w.page;
      EXPECT_NEAR(number.x_max, line_end, kTolerancePt) << "label on page " << w.page;
      labels.push_back(w.page);
      ++i;
      continue;
    }
    body.push_back(w);
  }
  std::vector<int> pages;
  for (int p = 1; p <= pdf.pages; ++p) pages.push_back(p);
  // Comparing whole lists catches a missing, doubled or misplaced label: three pages need exactly
  // 1, 2, 3.
  EXPECT_EQ(labels, pages);
  for (int p = 1; p <= pdf.pages; ++p)
    EXPECT_NE(pdf.layout_text.find("ist " + std::to_string(p)), std::string::npos) << p;

  const std::vector<ExpectedWord> expected = WordsOf(text);
  std::vector<std::string> expected_texts, printed_texts;
  for (const auto& e : expected) expected_texts.push_back(e.text);
  for (const auto& w : body) printed_texts.push_back(w.text);
  // This has to be fatal, because the loop below uses one index for both body and expected.
  ASSERT_EQ(printed_texts, expected_texts);

  for (std::size_t i = 0; i < body.size(); ++i) {
    const PdfWord& w = body[i];
    EXPECT_LE(w.x_max, line_end + kTolerancePt) << "\"" << w.text << "\" runs past the margin";
    EXPECT_GE(w.x_min, line_start - kTolerancePt) << "\"" << w.text << "\"";
    if (i + 1 == body.size()) continue;
    const PdfWord& next = body[i + 1];
    const bool same_line = next.page == w.page && next.y_min == w.y_min;
    // A change of page or height marks a line break. A break before a new paragraph may leave the
    // line short, so it is not checked.
    if (same_line || expected[i + 1].starts_paragraph) continue;
    EXPECT_NEAR(next.x_min, line_start, kTolerancePt) << "\"" << next.text << "\"";
    // With line_end at 550, a word ending at 500 and a next word 45 wide give 500 + 10 + 45 = 555,
    // so the break was needed; at 30 wide the sum is 540 and the check fails. The generous space
    // lets a word pass that only just fitted.
    EXPECT_GT(w.x_max + kSpaceAtMostPt + (next.x_max - next.x_min), line_end)
        << "\"" << next.text << "\" would have fitted after \"" << w.text << "\"";
  }
}

}  // namespace sarovik::testing

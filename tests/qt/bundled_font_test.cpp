// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainterPath>
#include <QPrinter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <string>
#include <vector>

#include "qt/bundled_font.h"
#include "qt/document_text.h"
#include "qt/frm_spl.h"
#include "qt/print/qt_printer_device.h"
#include "qt/tools/glyph_line_edit.h"
#include "qt/window_fixture.h"
#include "text/cp1252.h"
#include "unicode/kruti_tables.h"
#include "unicode/kruti_to_unicode.h"

namespace sarovik {
namespace {

using kruti::Glyph;

constexpr const char* kFaces[] = {"SarovikKruti-Regular.ttf", "SarovikKruti-Bold.ttf"};
// सरोविक में हिन्दी लिखिए। and its width in Kruti Dev 010, in units of its em of 1000.
constexpr char kSample[] =
    "lj\xA8"
    "fod esa fgUnh fyf[k,A";
constexpr double kSampleAdvance = 8288;

QString FontFile(const char* face) {
  return QDir(BundledFontFolder()).filePath(QString::fromLatin1(face));
}

QString Glyphs(std::string_view codes) {
  const std::u16string text = GlyphsToUtf16(codes);
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::string CodeName(std::uint8_t code) {
  char name[8];
  std::snprintf(name, sizeof name, "0x%02X", code);
  return name;
}

// On a machine without the Kruti Dev fonts the whole program stands on the bundled one.
class BundledFont : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static const bool loaded = LoadBundledFont();
    ASSERT_TRUE(loaded) << BundledFontFolder().toStdString();
  }
};

TEST_F(BundledFont, EveryCodeTheReadingTableReadsHasAGlyphThatDraws) {
  for (const char* face : kFaces) {
    QRawFont font(FontFile(face), 100);
    ASSERT_TRUE(font.isValid()) << face;
    EXPECT_EQ(font.familyName(), "Sarovik Kruti");
    for (const kruti::GlyphReading& reading : kruti::kGlyphReadings) {
      const QString ch = Glyphs(std::string(1, static_cast<char>(reading.code)));
      const QList<quint32> index = font.glyphIndexesForString(ch);
      ASSERT_EQ(index.size(), 1);
      EXPECT_NE(index[0], 0u) << face << " " << CodeName(reading.code);
      EXPECT_FALSE(font.pathForGlyph(index[0]).isEmpty()) << face << " " << CodeName(reading.code);
    }
  }
}

TEST_F(BundledFont, MetricsKeepTheLinesOfKrutiDev) {
  for (const char* face : kFaces) {
    QRawFont font(FontFile(face), 1000);
    ASSERT_TRUE(font.isValid()) << face;
    EXPECT_EQ(font.unitsPerEm(), 1000);
    EXPECT_EQ(font.ascent(), 801) << face;
    EXPECT_EQ(font.descent(), 248) << face;
    EXPECT_EQ(font.leading(), 0) << face;
    const QList<quint32> space = font.glyphIndexesForString(QStringLiteral(" "));
    EXPECT_EQ(font.advancesForGlyphIndexes(space)[0].x(), 379);
    // Every glyph, the marks above and below too, stays inside the line.
    for (int code = 0x21; code < 256; ++code) {
      const QList<quint32> index =
          font.glyphIndexesForString(Glyphs(std::string(1, static_cast<char>(code))));
      if (index.isEmpty() || index[0] == 0) continue;
      const QRectF box = font.pathForGlyph(index[0]).boundingRect();
      EXPECT_GE(box.top(), -801) << face << " " << CodeName(code);
      EXPECT_LE(box.bottom(), 248) << face << " " << CodeName(code);
    }
  }
  QRawFont regular(FontFile(kFaces[0]), 1000);
  double sample = 0;
  for (const QPointF advance :
       regular.advancesForGlyphIndexes(regular.glyphIndexesForString(Glyphs(kSample)))) {
    sample += advance.x();
  }
  EXPECT_NEAR(sample, kSampleAdvance, kSampleAdvance * 0.05);
  // And as Qt sets the line, with the font's ligatures and kerning.
  QFont font(QStringLiteral("Sarovik Kruti"));
  font.setPixelSize(1000);
  EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(Glyphs(kSample)), kSampleAdvance,
              kSampleAdvance * 0.05);
}

// The box around the outlines of text as Qt lays it out, the pen starting at the origin on
// the baseline: exact, where the pixels of a drawing would be rounded.
QRectF InkBox(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  QRectF ink;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      const QRectF box = raw.pathForGlyph(glyphs[i]).boundingRect();
      if (!box.isEmpty()) ink |= box.translated(positions[i]);
    }
  }
  return ink.translated(0, -line.ascent());
}

// The share of the two boxes together that both cover.
double Overlap(const QRectF& a, const QRectF& b) {
  const QRectF both = a & b;
  if (both.isEmpty()) return 0;
  const double common = both.width() * both.height();
  return common / (a.width() * a.height() + b.width() * b.height() - common);
}

// What a code is drawn with, so that it has the place it has in text: a sign after a
// consonant, the sign i before one.
std::string InContext(const kruti::GlyphReading& reading) {
  const std::string code(1, static_cast<char>(reading.code));
  switch (reading.kind) {
    case Glyph::kPreSign:
    case Glyph::kPreSignReph:
    case Glyph::kPreSignAnusvara:
    case Glyph::kPreSignRephAnusvara:
      return code + "d";
    case Glyph::kSign:
    case Glyph::kMark:
    case Glyph::kVisarga:
    case Glyph::kStroke:
    case Glyph::kReph:
    case Glyph::kNukta:
    case Glyph::kHalant:
    case Glyph::kComposite:
      return "d" + code;
    case Glyph::kBelow:
      return "V" + code;
    default:
      return code;
  }
}

TEST_F(BundledFont, EachCodeDrawsLikeItsReadingInNoto) {
  for (const bool bold : {false, true}) {
    // 75 points are 100 pixels on the test screen; point sizes, unlike pixel sizes, need not
    // be whole numbers, so Noto can be drawn at exactly the scale of the font.
    QFont ours(QStringLiteral("Sarovik Kruti"));
    ours.setPointSizeF(75);
    ours.setBold(bold);
    ours.setStyleStrategy(QFont::NoFontMerging);
    QFont noto(QStringLiteral("Noto Sans Devanagari"));
    noto.setBold(bold);
    noto.setPointSizeF(75);
    ASSERT_EQ(QFontInfo(ours).family(), "Sarovik Kruti");
    ASSERT_EQ(QFontInfo(noto).family(), "Noto Sans Devanagari");
    // Noto drawn at the size at which its क is as wide as our d.
    const double scale = QFontMetricsF(ours).horizontalAdvance(QStringLiteral("d")) /
                         QFontMetricsF(noto).horizontalAdvance(QStringLiteral("क"));
    noto.setPointSizeF(75 * scale);
    for (const kruti::GlyphReading& reading : kruti::kGlyphReadings) {
      const std::string codes = InContext(reading);
      const QString unicode = QString::fromStdString(KrutiToUnicode(codes));
      const QRectF drawn = InkBox(Glyphs(codes), ours);
      const QRectF read = InkBox(unicode, noto);
      ASSERT_FALSE(drawn.isEmpty()) << CodeName(reading.code);
      EXPECT_GE(Overlap(drawn, read), 0.8)
          << (bold ? "bold " : "") << CodeName(reading.code) << " " << unicode.toStdString()
          << " drawn " << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x"
          << drawn.height() << ", in Noto " << read.x() << "," << read.y() << " " << read.width()
          << "x" << read.height();
    }
  }
}

// The box of each glyph's outline, in the order of the glyphs, the baseline at y 0.
std::vector<QRectF> GlyphBoxes(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  std::vector<QRectF> boxes;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      boxes.push_back(raw.pathForGlyph(glyphs[i]).boundingRect().translated(
          positions[i] - QPointF(0, line.ascent())));
    }
  }
  return boxes;
}

// Where a glyph goes depends on its neighbours: the sign i is as long as the cluster after it,
// a mark sits on the consonant before it where Noto puts it, a half form comes as close to the
// next consonant as in Noto.
TEST_F(BundledFont, SignsMarksAndHalfFormsTakeThePlacesNotoGivesThem) {
  const struct {
    const char* codes;
    std::size_t ours;  // the glyph compared, counted in the codes
    std::size_t noto;  // and in the glyphs Noto draws
    const char* what;
  } cases[] = {
      {"Vq", 1, 1, "u below ta without a stem"},
      {"Mq", 1, 1, "u below dda"},
      {"<s", 1, 1, "e above ddha"},
      {"VZ", 1, 1, "reph on tta"},
      {"fy", 0, 0, "i before la"},
      {"f[k", 0, 0, "i before half kha and the stroke"},
      {"fLr", 0, 0, "i before half sa and ta"},
      {"Unh", 1, 1, "da after half na"},
      {"Lo", 1, 1, "va after half sa"},
      {"D[k", 1, 1, "kha (half kha and the stroke) after half ka"},
      {"\xC6y", 0, 0, "i with reph before la"},
      {"\xC7[k", 0, 0, "i with anusvara before half kha and the stroke"},
      {"xz", 0, 0, "ga with r below, one glyph"},
      {"V\xEE", 0, 0, "tta with ya below, one glyph"},
      {"[k", 0, 0, "half kha and the stroke, one glyph"},
  };
  QFont ours(QStringLiteral("Sarovik Kruti"));
  ours.setPointSizeF(75);
  ours.setStyleStrategy(QFont::NoFontMerging);
  QFont noto(QStringLiteral("Noto Sans Devanagari"));
  noto.setPointSizeF(75);
  noto.setPointSizeF(75 * QFontMetricsF(ours).horizontalAdvance(QStringLiteral("d")) /
                     QFontMetricsF(noto).horizontalAdvance(QStringLiteral("क")));
  for (const auto& c : cases) {
    const std::vector<QRectF> drawn = GlyphBoxes(Glyphs(c.codes), ours);
    const std::vector<QRectF> read =
        GlyphBoxes(QString::fromStdString(KrutiToUnicode(c.codes)), noto);
    ASSERT_LT(c.ours, drawn.size()) << c.what;
    ASSERT_LT(c.noto, read.size()) << c.what;
    EXPECT_GE(Overlap(drawn[c.ours], read[c.noto]), 0.9) << c.what;
  }
}

TEST(MissingKrutiFonts, OnlyTheFontsNotInstalledAreStoodInFor) {
  const struct {
    QStringList installed;
    QStringList missing;
  } cases[] = {
      {{}, {"Kruti Dev 010", "Kruti Dev 020"}},
      {{"DejaVu Sans", "Noto Sans Devanagari"}, {"Kruti Dev 010", "Kruti Dev 020"}},
      {{"Kruti Dev 010"}, {"Kruti Dev 020"}},
      {{"kruti dev 020", "Arial"}, {"Kruti Dev 010"}},
      {{"Kruti Dev 020", "Kruti Dev 010"}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(MissingKrutiFonts(c.installed), c.missing);
}

TEST(BundledFontLoading, AFolderWithoutTheFontLoadsNothingAndSubstitutesNothing) {
  QTemporaryDir empty;
  EXPECT_FALSE(LoadBundledFont(empty.path()));
}

// The place where people type, the picker, the Find and Replace boxes and the printer all draw
// Kruti Dev 010 with the bundled font.
TEST_F(BundledFont, TheWindowDrawsKrutiDevWithTheBundledFont) {
  if (QFontDatabase::families().contains(QStringLiteral("Kruti Dev 010"))) {
    GTEST_SKIP() << "Kruti Dev 010 is installed and draws itself";
  }
  testing::TestWindow t;
  t.w().resize(900, 600);
  ASSERT_TRUE(t.ShowActive());
  EXPECT_EQ(QFontInfo(t.box().font()).family(), "Sarovik Kruti");
  EXPECT_EQ(BundledFontStandIn(QStringLiteral("Kruti Dev 010")), "Sarovik Kruti");
  EXPECT_EQ(BundledFontStandIn(QStringLiteral("Kruti Dev 020")), "Sarovik Kruti");
  EXPECT_EQ(BundledFontStandIn(QStringLiteral("Arial")), "");

  // Words typed on the Inscript keys (हिन्द काकर): the box holds glyph codes and shows them
  // in Devanagari.
  t.Type("ufvdo kekj");
  const std::string codes = t.box().Text();
  ASSERT_FALSE(codes.empty());
  QApplication::processEvents();
  const QImage shot =
      t.box().viewport()->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
  int left = shot.width(), right = -1;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (shot.pixelColor(x, y).value() < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  const QRectF ours = InkBox(Glyphs(codes), t.box().font());
  QFont latin(QStringLiteral("Noto Sans"));
  latin.setPointSizeF(t.box().font().pointSizeF());
  const QRectF plain = InkBox(Glyphs(codes), latin);
  ASSERT_GT(right, left);
  EXPECT_NEAR(right - left + 1, ours.width(), 3) << codes;
  EXPECT_GT(std::abs(plain.width() - ours.width()), 6) << codes;

  t.w().Run(Command::FontUsed);
  ASSERT_FALSE(t.dialogs.shown.empty());
  EXPECT_EQ(t.dialogs.shown.back().prompt,
            "Font currently being used is: Kruti Dev 010 (shown with Sarovik Kruti)");

  FrmSpl picker(t.box());
  auto* combo = picker.findChild<QComboBox*>(QStringLiteral("cmbSpecial"));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(QFontInfo(combo->font()).family(), "Sarovik Kruti");
  GlyphLineEdit find_box;
  EXPECT_EQ(QFontInfo(find_box.font()).family(), "Sarovik Kruti");
}

// The box holds each line break's 13 as an invisible character; the font has it, so that a
// line that ends with a break is no taller than the last line, and the text keeps its spacing.
TEST_F(BundledFont, LineBreaksAddNoGapUnderTheirLine) {
  if (QFontDatabase::families().contains(QStringLiteral("Kruti Dev 010"))) {
    GTEST_SKIP() << "Kruti Dev 010 is installed and draws itself";
  }
  for (const char* face : kFaces) {
    QRawFont font(FontFile(face), 1000);
    const QList<quint32> mark = font.glyphIndexesForString(QString(QChar(kCarriageReturnMark)));
    ASSERT_EQ(mark.size(), 1);
    EXPECT_NE(mark[0], 0u) << face;
    EXPECT_TRUE(font.pathForGlyph(mark[0]).isEmpty()) << face;
    EXPECT_EQ(font.advancesForGlyphIndexes(mark)[0].x(), 0) << face;
  }
  testing::TestWindow t;
  t.w().resize(900, 600);
  ASSERT_TRUE(t.ShowActive());
  for (const bool bold : {false, true}) {
    SCOPED_TRACE(bold ? "bold" : "regular");
    t.box().SetFontBold(bold);
    t.box().SetText("d\r\nd\r\n\r\nd");
    QApplication::processEvents();
    const QTextDocument* doc = t.box().document();
    ASSERT_EQ(doc->blockCount(), 4);
    const qreal last = doc->lastBlock().layout()->boundingRect().height();
    for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next())
      EXPECT_EQ(b.layout()->boundingRect().height(), last) << "line " << b.blockNumber() + 1;
  }
}

TEST_F(BundledFont, PrintingEmbedsTheBundledFontForKrutiDev) {
  if (QFontDatabase::families().contains(QStringLiteral("Kruti Dev 010"))) {
    GTEST_SKIP() << "Kruti Dev 010 is installed and draws itself";
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("printed.pdf"));
  {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    qt::QtPrinterDevice device(&printer);
    device.SetFontName("Kruti Dev 010");
    device.SetFontSize(16);
    device.PrintString(kSample);
    device.EndDocument();
  }
  const std::string command = "pdffonts '" + path.toStdString() + "' 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    EXPECT_EQ(pclose(pipe), 0) << out;
  }
  EXPECT_NE(out.find("SarovikKruti-Regular"), std::string::npos) << out;
  EXPECT_EQ(out.find("Kruti Dev"), std::string::npos) << out;
}

}  // namespace
}  // namespace sarovik

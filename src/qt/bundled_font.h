// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace sarovik {

// The font made with the program, which draws Kruti Dev 010 glyph codes in Devanagari.
inline constexpr char kBundledFontFamily[] = "Sarovik Kruti";

// The fonts that documents name and that the bundled font stands in for.
inline const QStringList& KrutiFontFamilies() {
  static const QStringList families{QStringLiteral("Kruti Dev 010"),
                                    QStringLiteral("Kruti Dev 020")};
  return families;
}

// The folder of the bundled font beside the program: share/fonts/truetype/sarovik next to the
// bin folder, in the build folder as after installation.
QString BundledFontFolder();

// Of the Kruti Dev fonts, those missing from the installed families.
QStringList MissingKrutiFonts(const QStringList& installed);

// Loads the bundled font (Regular and Bold) from folder and lets it draw each Kruti Dev font
// that is not installed; the installed ones keep drawing themselves. False when the font
// could not be loaded, and then nothing is substituted.
bool LoadBundledFont(const QString& folder = BundledFontFolder());

// The family that draws text set in family in its place: the bundled font when it stands in
// for that family, empty otherwise.
QString BundledFontStandIn(const QString& family);

}  // namespace sarovik

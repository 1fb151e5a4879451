// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace sarovik {

// A picture of the program's resources (":/icons/Save.svg"), drawn at the given size in pixels
// for the screen's pixel ratio.
QPixmap SvgPixmap(const QString& resource, QSize size, qreal pixel_ratio = 1.0);
// The toolbar icon of an image-list key, drawn at the size and pixel ratio it is shown at.
QIcon PictureIcon(const char* key);

}  // namespace sarovik

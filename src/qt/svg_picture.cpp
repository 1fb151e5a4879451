// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace sarovik {

QPixmap SvgPixmap(const QString& resource, QSize size, qreal pixel_ratio) {
  QPixmap pixmap(size * pixel_ratio);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(resource);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  pixmap.setDevicePixelRatio(pixel_ratio);
  return pixmap;
}

QIcon PictureIcon(const char* key) {
  // Qt's SVG icon engine draws the picture when a button first shows it, at the size and pixel
  // ratio it is shown at, so a start draws only the pictures on the screen and each once.
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(key)));
}

}  // namespace sarovik

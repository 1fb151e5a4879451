// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace sarovik {

namespace {

constexpr int kPictureSize = 19;

}  // namespace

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
  const QString resource = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(key));
  QIcon icon;
  for (const qreal ratio : {1.0, 2.0})
    icon.addPixmap(SvgPixmap(resource, QSize(kPictureSize, kPictureSize), ratio));
  return icon;
}

}  // namespace sarovik

// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/tools/tool_window_place.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace sarovik {

namespace {

constexpr int kGap = 8;

}  // namespace

void PlaceBesideOwner(QWidget& tool, const QWidget& owner) {
  const QScreen* screen = owner.screen();
  if (screen == nullptr) return;
  tool.adjustSize();
  // Before the window is shown its frame is not known; the title bar is counted in as the
  // style tells.
  const int title = tool.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  const QSize size(tool.width() + 2 * kGap, tool.height() + title + kGap);
  const QRect free = screen->availableGeometry();
  const QRect own = owner.frameGeometry();
  QPoint at;
  if (own.right() + kGap + size.width() <= free.right()) {
    at = QPoint(own.right() + kGap, own.top() + own.height() / 3);
  } else {
    const int scroll_bar = tool.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    at = QPoint(own.right() - scroll_bar - size.width(), own.bottom() - size.height());
  }
  at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() - size.width())));
  at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() - size.height())));
  tool.move(at);
}

}  // namespace sarovik

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace sarovik::bench {

// Once the widget has been painted the first time and the frame has gone to the screen, prints
// "first_paint PEAK RSS" (the process's largest and present resident bytes) on standard output
// and ends the process at once, so that the parent's clock stops at the first frame and no
// teardown is counted.
void ReportAfterFirstPaint(QWidget& widget);

}  // namespace sarovik::bench

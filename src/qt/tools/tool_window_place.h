// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace sarovik {

// Puts a tool window beside its owner, not over the menus and the first lines of the text:
// right of the owner when the screen has room there, else over the owner's lower right corner,
// clear of the scroll bar. Either way the whole window stays on the owner's screen.
void PlaceBesideOwner(QWidget& tool, const QWidget& owner);

}  // namespace sarovik

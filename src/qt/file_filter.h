// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <string_view>

namespace sarovik {

// A filter list of alternating descriptions and patterns separated by "|" ("Text Files|*.txt|
// All Files|*.*|"), as Qt name filters ("Text Files (*.txt)", "All Files (*)"). Several
// patterns of one entry are separated by ";". "*.*" means every file, also one without a dot
// in its name. An empty entry at the end, or a description without a pattern, is dropped.
QStringList QtNameFilters(std::string_view filter);

}  // namespace sarovik

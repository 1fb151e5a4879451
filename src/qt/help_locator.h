#pragma once

#include <QString>

namespace sarovik {

// The full path of a help page ("help/layouts.htm"): beside the program, else in the share
// folder of the installation (relative to the program's folder, then the configured prefix).
// Empty when the page is in neither.
QString HelpPagePath(const QString& page);

}  // namespace sarovik

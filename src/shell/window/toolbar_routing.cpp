/*
 * Finds the first toolbar route whose key equals the given one exactly.
 */
#include "shell/window/toolbar_table.h"

namespace sarovik {

const char* ToolbarHandler(std::string_view key) {
  for (const ToolbarRoute& route : kToolbarRoutes)
    if (key == route.key) return route.handler;
  return nullptr;
}

}  // namespace sarovik

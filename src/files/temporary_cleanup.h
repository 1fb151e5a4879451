// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sarovik {

// Named temporary files that a signal must not leave behind. A writer registers the path of
// its temporary file while one stands in the folder and withdraws it before the path goes away;
// the path must stay valid and unchanged in between.
void RegisterTemporary(const char* path);
void WithdrawTemporary(const char* path);

// For a command-line tool: SIGINT and SIGTERM first remove the registered temporary files,
// then end the program as the signal would have.
void RemoveTemporariesOnSignals();

}  // namespace sarovik

// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/documents/qt_document_files.h"

#include "shell/documents/document_files_contract.h"

namespace sarovik::testing {

// Runs the shared DocumentFilesContract typed tests on QtDocumentFiles, under the instance name
// Qt.
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, DocumentFilesContract, QtDocumentFiles);

}  // namespace sarovik::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/documents/std_document_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/documents/document_files_contract.h"

namespace sarovik::testing {

INSTANTIATE_TYPED_TEST_SUITE_P(Std, DocumentFilesContract, StdDocumentFiles);

namespace {

// The reasons the standard implementation gives are the system's own texts.
TEST(StdDocumentFiles, ReasonsAreTheSystemsTexts) {
  TempFolder folder;
  StdDocumentFiles files;
  EXPECT_EQ(files.ReadAll(folder.File("none")).error, "No such file or directory");
  EXPECT_EQ(files.ReadAll(folder.path().string()).error, "Is a directory");
  EXPECT_EQ(files.WriteAll(folder.File("no/such/doc.svk"), "x").error, "No such file or directory");
  std::filesystem::create_directory(folder.File("dir.svk"));
  EXPECT_EQ(files.WriteAll(folder.File("dir.svk"), "x").error, "Is a directory");
  WriteBytes(folder.File("doc.svk"), "old");
  FileSizeLimit limit(10);
  EXPECT_EQ(files.WriteAll(folder.File("doc.svk"), std::string(100, 'x')).error, "File too large");
}

}  // namespace
}  // namespace sarovik::testing

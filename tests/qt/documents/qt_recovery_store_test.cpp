// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/documents/qt_recovery_store.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

namespace sarovik {
namespace {

// Checks QtRecoveryStore against real files in temporary folders. One test takes a single store
// through write, read and removal. The other opens several stores on one folder, where each holds
// a slot with its own path for as long as it lives, and one that finds no slot free has an empty
// path. The file has its own main so that a QCoreApplication exists before the tests run.
TEST(QtRecoveryStore, WritesWholeFilesReadsThemBackWithTheirTimeAndRemovesThem) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtRecoveryStore store(dir.filePath(QStringLiteral("data/Sarovik")));
  ASSERT_FALSE(store.Path().isEmpty());
  EXPECT_TRUE(store.Path().startsWith(dir.path()));
  EXPECT_FALSE(store.Read());

  // Holds each byte value once, zero and line ends included, so a read or write in text mode would
  // show.
  std::string bytes(256, '\0');
  for (int i = 0; i < 256; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(i);
  ASSERT_TRUE(store.Write(bytes));
  // The second write must replace the first, not add to it.
  ASSERT_TRUE(store.Write(bytes + "more"));
  const QTime now = QDateTime::currentDateTime().time();
  const std::optional<RecoveryFile> file = store.Read();
  ASSERT_TRUE(file);
  EXPECT_EQ(file->bytes, bytes + "more");
  EXPECT_EQ(file->hour * 60 + file->minute, now.hour() * 60 + now.minute());
  // Nothing but the recovery file and its lock: no temporary file left behind.
  EXPECT_EQ(QDir(dir.filePath(QStringLiteral("data/Sarovik"))).entryList(QDir::Files).size(), 2);

  store.Remove();
  EXPECT_FALSE(store.Read());
  EXPECT_FALSE(QFile::exists(store.Path()));
}

// Two editors open at once each keep their own text; a slot given up is taken again.
TEST(QtRecoveryStore, RunningInstancesHoldSlotsOfTheirOwn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto first = std::make_unique<QtRecoveryStore>(dir.path());
  QtRecoveryStore second(dir.path());
  ASSERT_FALSE(first->Path().isEmpty());
  ASSERT_FALSE(second.Path().isEmpty());
  EXPECT_NE(first->Path(), second.Path());
  first->Write("first");
  second.Write("second");
  EXPECT_EQ(second.Read()->bytes, "second");

  // The path is kept before reset() ends the first store, as the third must get this same slot and
  // the text left in it.
  const QString path = first->Path();
  first.reset();
  QtRecoveryStore third(dir.path());
  EXPECT_EQ(third.Path(), path);
  EXPECT_EQ(third.Read()->bytes, "first");

  std::vector<std::unique_ptr<QtRecoveryStore>> more;
  // With second and third still open, six more make eight held slots, so the ninth store gets
  // none.
  for (int i = 0; i < 6; ++i) more.push_back(std::make_unique<QtRecoveryStore>(dir.path()));
  for (const auto& s : more) EXPECT_FALSE(s->Path().isEmpty());
  QtRecoveryStore none(dir.path());
  EXPECT_TRUE(none.Path().isEmpty());
  EXPECT_FALSE(none.Write("lost"));
  EXPECT_FALSE(none.Read());
}

}  // namespace
}  // namespace sarovik

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

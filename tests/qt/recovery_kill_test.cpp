// SPDX-License-Identifier: GPL-3.0-or-later
// Crash recovery with the real program: typed into, killed with SIGKILL, started again.
#include <signal.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "qt/documents/qt_recovery_store.h"
#include "qt/window_fixture.h"

namespace sarovik {
namespace {

constexpr const char* kKeys = "hdjf/ kf";

TEST(CrashRecovery, TextTypedBeforeAKillIsRestoredAtTheNextStart) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // The program's data folder: $XDG_DATA_HOME/Sarovik/Sarovik.
  const QString data = home.filePath(QStringLiteral("data/Sarovik/Sarovik"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

  QProcess program;
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(SAROVIK_BINARY_DIR "/bin/sarovik_screenshot_harness"),
                {QStringLiteral("--splash-ms"), QStringLiteral("20"), QStringLiteral("--idle-ms"),
                 QStringLiteral("300"), QStringLiteral("--type"), QString::fromLatin1(kKeys)});
  ASSERT_TRUE(program.waitForStarted(10000));
  const QString recovery = QDir(data).filePath(QStringLiteral("recovery-0.svk"));
  for (int i = 0; i < 200 && !QFile::exists(recovery); ++i) QTest::qWait(50);
  ASSERT_TRUE(QFile::exists(recovery)) << "no recovery file was written";
  // Killed: no clean exit removes anything, and the lock of its slot stays behind.
  ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
  EXPECT_TRUE(QFile::exists(recovery));

  // What the same keys give in a document box.
  testing::TestWindow typed;
  typed.Type(kKeys);
  const std::string expected = typed.box().Text();
  ASSERT_FALSE(expected.empty());

  // The next start, in the same data folder, takes over the dead program's slot.
  testing::TestWindow next;
  auto store = std::make_unique<QtRecoveryStore>(data);
  EXPECT_EQ(store->Path(), recovery);
  next.w().UseRecoveryStore(std::move(store));
  next.dialogs.answers = {MsgAnswer::Yes};
  next.w().OfferRecovery();
  ASSERT_EQ(next.dialogs.Messages().size(), 1u);
  EXPECT_TRUE(QRegularExpression(
                  QStringLiteral("^Sarovik closed without saving\\. Restore the text typed at "
                                 "[0-2][0-9]:[0-5][0-9]\\?$"))
                  .match(QString::fromStdString(next.dialogs.Messages()[0]))
                  .hasMatch())
      << next.dialogs.Messages()[0];
  EXPECT_EQ(next.box().Text(), expected);
  EXPECT_TRUE(next.w().State().textboxused);
  EXPECT_TRUE(next.w().State().NewFile);

  // Given up with New and No, the text leaves the recovery file at once.
  next.dialogs.answers = {MsgAnswer::No};
  next.w().Run(Command::New);
  EXPECT_FALSE(QFile::exists(recovery));
}

// Typed, then closed as the user asks: nothing is left to offer.
TEST(CrashRecovery, ACleanExitLeavesNoRecoveryFile) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  auto window = std::make_unique<testing::TestWindow>();
  auto store = std::make_unique<QtRecoveryStore>(data.path());
  const QString recovery = store->Path();
  window->w().UseRecoveryStore(std::move(store));
  window->w().SetRecoveryIdleMs(50);
  ASSERT_TRUE(window->ShowActive());
  window->Type(kKeys);
  for (int i = 0; i < 100 && !QFile::exists(recovery); ++i) QTest::qWait(20);
  ASSERT_TRUE(QFile::exists(recovery));
  window->dialogs.answers = {MsgAnswer::No};
  EXPECT_TRUE(window->w().close());
  EXPECT_FALSE(QFile::exists(recovery));
}

}  // namespace
}  // namespace sarovik

// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/mail/background_mail.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "net/curl_mail.h"
#include "net/smtp_server.h"

namespace sarovik {
namespace {

using testing::SmtpServer;

// A component for one mail to a server on 127.0.0.1, wrapped as the window wraps it.
struct Sending {
  QWidget window;
  CurlMail* curl = nullptr;
  std::unique_ptr<BackgroundMail> mail;

  explicit Sending(int port, CurlMailTimeouts timeouts = {}) {
    auto inner = std::make_unique<CurlMail>(timeouts);
    curl = inner.get();
    mail = std::make_unique<BackgroundMail>(std::move(inner), &window);
    mail->SetSMTPHost("127.0.0.1");
    mail->SetSMTPPort(port);
    mail->SetTlsMode("none");
    mail->SetFrom("ram@x.example");
    mail->SetRecipient("sita@y.example");
    mail->SetSubject("s");
    mail->SetMessage("ued");
    window.show();
  }
};

QProgressDialog* SendingDialog() {
  return qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
}

// While the mail is on its way the window's events are handled (timers fire, it repaints) and
// a modal dialog takes its input, so the document cannot change.
TEST(BackgroundMail, SendsWhileTheWindowsStayResponsiveAndTheDocumentLocked) {
  SmtpServer server;
  Sending sending(server.port());
  int ticks = 0;
  bool modal_during_send = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    if (QProgressDialog* dialog = SendingDialog())
      modal_during_send = dialog->objectName() == "dlgSendingMail" && dialog->isVisible();
  });
  timer.start(1);
  sending.mail->Send();
  timer.stop();
  EXPECT_EQ(server.Messages().size(), 1u);
  EXPECT_TRUE(modal_during_send);
  EXPECT_GT(ticks, 0);
  EXPECT_EQ(SendingDialog(), nullptr);
}

// A server that never answers the end of the data: the dialog's Cancel button, its close box
// and Escape each end the send at once, long before any time limit, and the next mail goes out.
TEST(BackgroundMail, TheUserEndsAStalledSendFromTheDialog) {
  SmtpServer stalling("stalling_smtp.StallAfterData", false);
  SmtpServer good;
  const std::vector<std::pair<const char*, void (*)(QProgressDialog*)>> ways = {
      {"Cancel button", [](QProgressDialog* d) { d->findChild<QPushButton*>()->click(); }},
      {"close box", [](QProgressDialog* d) { d->close(); }},
      {"Escape", [](QProgressDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
  };
  for (const auto& [name, act] : ways) {
    SCOPED_TRACE(name);
    Sending sending(stalling.port());
    QTimer::singleShot(500, [act = act] {
      if (QProgressDialog* dialog = SendingDialog()) act(dialog);
    });
    const auto start = std::chrono::steady_clock::now();
    try {
      sending.mail->Send();
      ADD_FAILURE() << "the stalled send returned as sent";
    } catch (const MailError& e) {
      EXPECT_EQ(e.failure(), MailFailure::Cancelled);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    sending.mail->SetSMTPPort(good.port());
    sending.mail->Send();
  }
  EXPECT_EQ(good.Messages().size(), ways.size());
}

// A failure of the send reaches the caller as the component reported it.
TEST(BackgroundMail, FailuresComeBackFromTheThread) {
  Sending sending(testing::FreePort(), CurlMailTimeouts{2, 4, 1, 2});
  try {
    sending.mail->Send();
    ADD_FAILURE() << "sent to a port nobody listens on";
  } catch (const MailError& e) {
    EXPECT_EQ(e.failure(), MailFailure::Unreachable);
  }
}

}  // namespace
}  // namespace sarovik

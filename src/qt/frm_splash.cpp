// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/frm_splash.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "qt/svg_picture.h"
#include "qt/twips.h"
#include "shell/window/splash_window.h"

namespace sarovik {

// Shows a picture in the middle of the screen until the tick count runs out or a click or Escape
// ends the wait. These paths meet in OpenMain, which uses the running timer as its flag, so
// open_main_ is called at most once. Closing deletes the window, so it has to be created with new.
FrmSplash::FrmSplash(std::function<void()> open_main, int interval_ms, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      open_main_(std::move(open_main)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmSplash"));
  setFixedSize(kSplashClientWidth / kTwipsPerPixel, kSplashClientHeight / kTwipsPerPixel);
  auto* image = new QLabel(this);
  image->setObjectName(QStringLiteral("Image1"));
  image->setGeometry(0, 0, kSplashImageWidth / kTwipsPerPixel, kSplashImageHeight / kTwipsPerPixel);
  image->setPixmap(SvgPixmap(QStringLiteral(":/splash.svg"), image->size()));
  if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());

  // Escape reaches the window only with the keyboard focus.
  setFocusPolicy(Qt::StrongFocus);
  connect(&Timer1_, &QTimer::timeout, this, &FrmSplash::Timer1_Timer);
  Timer1_.start(interval_ms);
}

void FrmSplash::Timer1_Timer() {
  if (sarovik::Timer1_Timer(TimerTicks_)) OpenMain();
}

void FrmSplash::OpenMain() {
  if (!Timer1_.isActive()) return;
  // Stopped before open_main_ runs, so that a click or tick handled during that call finds the
  // timer inactive and returns.
  Timer1_.stop();
  open_main_();
  close();
}

void FrmSplash::mousePressEvent(QMouseEvent*) {
  OpenMain();
}

void FrmSplash::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape)
    OpenMain();
  else
    QWidget::keyPressEvent(e);
}

void FrmSplash::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  activateWindow();
  setFocus();
}

}  // namespace sarovik

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace sarovik {

// The splash window: the picture, centred on the screen, and Timer1, whose sixth tick opens
// the main window and closes the splash window. A click on it or Escape does the same at once.
// Deleted when closed.
class FrmSplash : public QWidget {
  Q_OBJECT

 public:
  // open_main shows the main window. interval_ms is the timer's interval.
  FrmSplash(std::function<void()> open_main, int interval_ms, QWidget* parent = nullptr);

  std::int16_t TimerTicks() const { return TimerTicks_; }
  const QTimer& Timer1() const { return Timer1_; }

 public slots:
  void Timer1_Timer();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // Opens the main window once, whether the timer or the user ends the wait.
  void OpenMain();

  std::function<void()> open_main_;
  QTimer Timer1_;
  std::int16_t TimerTicks_ = 0;
};

}  // namespace sarovik

/*
 * Shows the news page in a web view inside a top-level window. The view has to exist before
 * frmWeb_Form_Load runs, because the placement and navigation overrides work on it.
 */
#include "qt/web/frm_web.h"

#include <QWebEngineView>
#include <QtMath>

namespace sarovik {

namespace {

// 15 twips are one pixel at 96 dots per inch.
int Pixels(float twips) {
  // Rounds to the nearest pixel: 1440 twips give 96, and 100 twips (6.67) give 7.
  return qRound(twips / 15.0f);
}

}  // namespace

frmWeb::frmWeb(const Desktop& desktop, const Settings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), wBrowser_(new QWebEngineView(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Sarovik: Surf Hindi News"));
  wBrowser_->setObjectName(QStringLiteral("wBrowser"));
  frmWeb_Form_Load(*this, desktop, settings);
}

void frmWeb::SetPlacement(float left, float top, float width, float height) {
  wBrowser_->setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

void frmWeb::Navigate(const std::string& address) {
  wBrowser_->load(QUrl::fromUserInput(QString::fromStdString(address)));
}

void QtNewsWindows::OpenNewsWindow() {
  window_ = new frmWeb(desktop_, settings_);
  window_->showMaximized();
}

void QtNewsWindows::BringNewsWindowForward() {
  // Needs an open window, so ask NewsWindowOpen first. A window that is not minimized keeps its
  // size.
  if (window_->isMinimized()) window_->showMaximized();
  window_->raise();
  window_->activateWindow();
}

}  // namespace sarovik

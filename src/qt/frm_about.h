// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "app/settings.h"

namespace sarovik {

// The About window: the product name, a description, a credit and a contact line, a banner
// and the line naming the news site, with a button that closes it. Deleted when closed.
class FrmAbout : public QWidget {
  Q_OBJECT

 public:
  explicit FrmAbout(const Settings& settings, QWidget* parent = nullptr);

 public slots:
  void Command1_Click();
};

}  // namespace sarovik

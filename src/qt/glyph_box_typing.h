// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "engine/engine_fields.h"

class QLineEdit;

namespace sarovik {

// Typing in a one-line glyph box (the Find and Replace boxes) through the keyboard engine, in
// the keyboard mode the main window is in, so that a word is typed there as in the document.
// The box keeps engine fields of its own: a glyph pending in the document never lands in the
// box, nor the other way round, and typing there does not mark the document as changed. Enter,
// Tab and Ctrl or Alt keys stay the box's own.
class GlyphBoxTyping : public QObject {
  Q_OBJECT

 public:
  // mode: the main window's fields, read for the keyboard mode at every key.
  GlyphBoxTyping(QLineEdit& box, const EngineFields& mode);

  // Installs the typing on box; it lives as long as the box.
  static void Install(QLineEdit& box, const EngineFields& mode);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit& box_;
  const EngineFields& mode_;
  EngineFields fields_;
};

}  // namespace sarovik

/*
 * A gtest fixture that starts the whole editor on a copy of the demo game in a temp dir, with fake
 * services, and drives it by sending keys to whichever widget has the focus. The constructor
 * starts the program, finds its main window and waits until that window is active, so the first
 * key reaches it.
 */
#pragma once
// The whole program on the demo game, driven by keys as a user drives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <string>

#include "app/editor_app.h"
#include "support/FakeServices.h"
#include "support/temp_dir.h"
#include "ui/MainWindow.h"

namespace editor {

inline std::string nameOf(const QWidget* w) {
  return w == nullptr ? "nothing" : w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
}

class ProgramByKeys : public ::testing::Test {
 protected:
  // Members are built in declaration order, so dir exists before copyDemoGame runs and the fakes
  // exist before program uses them.
  ProgramByKeys() : game(copyDemoGame(dir.path())), program(fakes.services, game) {
    EXPECT_TRUE(program.startUp());
    program.show();
    // Finds the main window among all top-level windows; if several match, the last one is kept.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* w = qobject_cast<MainWindow*>(top)) window = w;
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }

  static QWidget* focus() { return QApplication::focusWidget(); }
  static void tabTo(QWidget* target) {
    // Presses Tab at most 150 times, stopping with a failure if the focus is lost or the target is
    // never reached.
    for (int i = 0; i < 150 && focus() != target; ++i) {
      ASSERT_NE(focus(), nullptr) << "looking for " << nameOf(target);
      QTest::keyClick(focus(), Qt::Key_Tab);
    }
    ASSERT_EQ(focus(), target) << nameOf(target) << " not reached; at " << nameOf(focus());
  }
  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(focus(), nullptr);
    QTest::keyClick(focus(), key, modifiers);
  }

  TempDir dir;
  std::filesystem::path game;
  FakeServices fakes;
  EditorApp program;
  MainWindow* window = nullptr;
};

}  // namespace editor

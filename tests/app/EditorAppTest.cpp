// The program as a whole: only the title screen is made at start, and the
// other screens are there whenever the title screen needs them.
#include "app/editor_app.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "lifecycle/OverviewScreen.h"
#include "lifecycle/TitleScreen.h"
#include "pack/main_data.h"
#include "support/FakeServices.h"
#include "support/pack_builder.h"
#include "support/temp_dir.h"
#include "ui/MainWindow.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

// Finds the program's main window among the top-level widgets, or returns null when none has been
// made.
MainWindow* programWindow() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<MainWindow*>(top)) return window;
  return nullptr;
}

class EditorAppTest : public ::testing::Test {
 protected:
  // Each test gets a fresh game folder holding a pack named "Summer Tour", which the tests open by
  // that name.
  EditorAppTest() { PackBuilder(game, "Summer Tour").mainData(kMainDataLines).scenario("d", "a"); }

  // The program started and shown, as main() does.
  MainWindow* start(EditorApp& program) {
    // EXPECT rather than ASSERT, so a failed start still lets the test go on to fail on the
    // missing window.
    EXPECT_TRUE(program.startUp());
    program.show();
    return programWindow();
  }

  TempDir temp;
  fs::path game = makeGameFolder(temp.path());
  FakeServices fakes;
};

TEST_F(EditorAppTest, packOpenedBeforeTheOtherScreensAreMade_showsItsOverview) {
  EditorApp program(fakes.services, game);
  MainWindow* window = start(program);
  ASSERT_NE(window, nullptr);
  // Before the window is painted, the overview screen does not exist yet.
  EXPECT_THAT(window->findChildren<OverviewScreen*>(), ::testing::IsEmpty());

  auto* title = window->findChild<TitleScreen*>();
  ASSERT_NE(title, nullptr);
  // Opening a pack must build the overview on demand, make it current and raise no dialogs.
  title->openPack("Summer Tour");
  auto* overview = window->findChild<OverviewScreen*>();
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(window->currentScreen(), overview);
  EXPECT_EQ(overview->OverviewHeading->text(), "Data Pack: Summer Tour / Start: Monday, 1st January 2024");
  EXPECT_TRUE(fakes.dialogs.take().empty());
}

TEST_F(EditorAppTest, titleScreenPainted_theOtherScreensFollowOnce) {
  EditorApp program(fakes.services, game);
  MainWindow* window = start(program);
  ASSERT_NE(window, nullptr);
  // The screens are made only after the window has been exposed and painted.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  window->repaint();
  // QTRY waits on the event loop until the deferred screens have been made.
  QTRY_COMPARE(window->findChildren<OverviewScreen*>().size(), 1);
  auto* title = window->findChild<TitleScreen*>();
  title->openPack("Summer Tour");
  // Opening the pack afterwards reuses that overview instead of making a second one.
  EXPECT_EQ(window->findChildren<OverviewScreen*>().size(), 1);
  EXPECT_EQ(window->currentScreen(), window->findChild<OverviewScreen*>());
}

}  // namespace
}  // namespace editor

/*
 * Drives the pack open end to end through the real title and overview screens. The fixture wires
 * them together with connectOpenPack over a temporary game folder. Each test builds a pack on disk
 * and picks it from the Edit list with mouse clicks. It then checks the dialogs the fake services
 * recorded, which screen the window shows, and that no override cursor is left behind.
 */
#include "lifecycle/OpenPackAction.h"

#include <gmock/gmock.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "pack/main_data.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/TitleScreen.h"
#include "lifecycle/pack_open.h"
#include "ui/session.h"
#include "support/FakeServices.h"
#include "support/pack_builder.h"
#include "support/temp_dir.h"
#include "ui/MainWindow.h"
#include "ui/TextConvert.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

class OpenPackActionTest : public ::testing::Test {
 protected:
  // The game folder is set in the model first, so the Edit list built later reads packs from the
  // temporary folder.
  OpenPackActionTest() {
    session.model.gameFolder = game;
    connectOpenPack(*title, *overview, session, fakes.services);
    title->ShowTitleScreen(nullptr);
    window.show();
  }

  // Opens the list with Edit, then clicks the centre of the one row whose text matches exactly. If
  // the ASSERT fails, only this helper returns; the calling test goes on.
  void clickPack(const QString& name) {
    QTest::mouseClick(title->Command2, Qt::LeftButton);
    const auto found = title->List1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    const QRect place = title->List1->visualItemRect(found.front());
    QTest::mouseClick(title->List1->viewport(), Qt::LeftButton, {}, place.center());
  }

  // Members are built in this order, so temp exists before game is made inside it, and window
  // exists before the two screens that take it.
  TempDir temp;
  fs::path game = makeGameFolder(temp.path());
  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  TitleScreen* title = new TitleScreen(session, fakes.services, window);
  OverviewScreen* overview = new OverviewScreen(session, fakes.services, window);
};

TEST_F(OpenPackActionTest, clickOnASoundPack_showsItsOverview) {
  PackBuilder(game, "Summer Tour").mainData(kMainDataLines).scenario("d", "a");
  clickPack("Summer Tour");
  EXPECT_TRUE(fakes.dialogs.take().empty());
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(overview->OverviewHeading->text(), "Data Pack: Summer Tour / Start: Monday, 1st January 2024");
  EXPECT_EQ(overview->KeyDetailsInfo->text(), "Complete");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OpenPackActionTest, messagesOfTheOpen_areShownInOrderBeforeTheOverview) {
  // The open shows its one information box and still ends on the overview, so an information
  // message does not stop the open.
  PackBuilder(game, "Old Times").mainData(252).scenario("d", "a");
  clickPack("Old Times");
  EXPECT_THAT(fakes.dialogs.take(),
              ::testing::ElementsAre(informationBox(fromCp1252Lines(kV13ScenarioMessage))));
  EXPECT_EQ(window.currentScreen(), overview);
}

TEST_F(OpenPackActionTest, refusedPack_staysOnTheTitleScreenWithItsList) {
  // A start-day line that is not a day makes the open refuse. Two warnings come in order, first
  // the date and then the not-a-pack message, and the title list stays visible.
  Lines md = mainDataLines(446, "Broken");
  md[idx(maindata_line::GameStartDay)] = "Someday";
  PackBuilder(game, "Broken").mainData(md);
  clickPack("Broken");
  EXPECT_THAT(fakes.dialogs.take(),
              ::testing::ElementsAre(warningBox(fromCp1252Lines(kInvalidStartDateMessage)),
                                     warningBox(fromCp1252Lines(kNotAPackMessage))));
  EXPECT_EQ(window.currentScreen(), title);
  EXPECT_TRUE(title->List1->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace editor

/*
 * Checks that connectVenuesAndAlterEgos ties the overview's edit buttons to the venues and alter
 * egos screens inside MainWindow. The tests click through the real overview, find the created
 * screen as a child of the window, and check which screen is current afterwards. The alter egos
 * panel starts at the orange "None" state, so a save that leaves the screen must replace it with a
 * count.
 */
#include "optional_sections/OptionalSectionsWiring.h"

#include <gmock/gmock.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "lifecycle/OverviewScreen.h"
#include "ui/session.h"
#include "optional_sections/AlterEgosScreen.h"
#include "optional_sections/VenuesScreen.h"
#include "support/FakeServices.h"
#include "support/pack_builder.h"
#include "support/temp_dir.h"
#include "ui/ControlActions.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class OptionalSectionsWiringTest : public ::testing::Test {
 protected:
  // Wiring is connected before the window is shown and switched to the overview, so the first
  // click already reaches the new screens.
  OptionalSectionsWiringTest() {
    session.model.gameFolder = game;
    session.model.identity.DataPackName = pack.name();
    session.model.roster = {sampleWrestler("Ann")};
    session.overview.AlterEgosInfo = {"None\r\n\r\n(Optional)", StatusColour::Orange};
    connectVenuesAndAlterEgos(*overview, window, session, fakes.services);
    window.show();
    window.SwitchScreen(nullptr, overview);
  }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Finds the screen the wiring created, which lives among the window's children.
  template <class Screen>
  Screen* screen() {
    return window.findChild<Screen*>();
  }

  TempDir dir;
  fs::path game = makeGameFolder(dir.path());
  PackBuilder pack{game, "Wired Pack"};
  Session session;
  FakeServices fakes;
  MainWindow window{fakes.programEnd};
  OverviewScreen* overview = new OverviewScreen(session, fakes.services, window);
};

TEST_F(OptionalSectionsWiringTest, venuesEditOpensTheScreenAndBackReturns) {
  pack.venues({sampleVenue("Hall")});
  click(overview->VenuesEdit);
  auto* venues = screen<VenuesScreen>();
  ASSERT_EQ(window.currentScreen(), venues);
  EXPECT_EQ(venues->VenueCount->text(), "Venues Listed: 1");
  // Queues Yes for the leave question Back asks, then discards the recorded boxes.
  fakes.dialogs.answer(Answer::Yes);
  click(venues->BackButton);
  fakes.dialogs.take();
  EXPECT_EQ(window.currentScreen(), overview);
}

// A folder named venues.txt stands where the file should be, so reading fails: one box names it
// and the overview stays current.
TEST_F(OptionalSectionsWiringTest, unreadableVenuesFileKeepsTheOverview) {
  fs::create_directories(pack.folder() / "venues.txt");
  click(overview->VenuesEdit);
  const auto shown = fakes.dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].text.contains("venues.txt"));
  EXPECT_EQ(window.currentScreen(), overview);
}

// Ann is the only roster entry, so row 0 is her. Giving her one alter ego and saving yields one
// record, shown as "01 Wrestlers".
TEST_F(OptionalSectionsWiringTest, alterEgosSaveAndLeaveShowsTheNewPanel) {
  click(overview->AlterEgosEdit);
  auto* egos = screen<AlterEgosScreen>();
  ASSERT_EQ(window.currentScreen(), egos);
  setChoice(egos->List1, 0);
  click(egos->EditButton);
  egos->AlterEgo1Txt->setText(QStringLiteral("Annie"));
  click(egos->ConfirmButton);
  click(egos->SaveButton);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(informationBox("No duplicates were found!")));
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(overview->AlterEgosInfo->text(), "01 Wrestlers");
}

}  // namespace
}  // namespace editor

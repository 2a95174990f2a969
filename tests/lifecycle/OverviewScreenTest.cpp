/*
 * Tests OverviewScreen on its own. A fixture builds the screen inside a shown MainWindow with fake
 * services. Tests then fill session.overview and call refresh, measure panel geometry, or click
 * LabelButtons found by object name to see which hooks run. Hooks are assigned per test, and
 * buttons left without one must do nothing.
 */
#include <gmock/gmock.h>

#include <QFrame>
#include <QTest>

#include "lifecycle/OverviewScreen.h"
#include "lifecycle/pack_creation.h"
#include "ui/session.h"
#include "support/FakeServices.h"
#include "ui/Colours.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"

namespace editor {
namespace {

// A plain struct rather than a gtest fixture, so each TEST builds its own. The window is built
// before the screen that is given it.
struct OverviewFixture {
  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  OverviewScreen* overview = new OverviewScreen(session, fakes.services, window);
  OverviewFixture() { window.show(); }

  // EXPECT_NE only records a failure, so the caller still gets null back for a missing name.
  LabelButton* button(const char* name) {
    auto* b = overview->findChild<LabelButton*>(QString::fromLatin1(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
  }
  void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
};

TEST(OverviewScreenTest, showsStatusCaptionsAndColours) {
  OverviewFixture f;
  PackIdentity id;
  id.DataPackName = "Summer Tour";
  id.DataPackStartDay = "Wednesday";
  id.DataPackStartNumber = "29";
  id.DataPackStartMonth = "September";
  id.DataPackStartYear = "2021";
  // freshPackOverview gives the new-pack captions. One caption is then replaced to check that its
  // stored "\r\n" shows as "\n" on the label.
  f.session.overview = freshPackOverview(id);
  f.session.overview.WrestlersInfo2 = {"Checked\r\nNo Errors Found", StatusColour::Green};
  f.overview->refresh();

  EXPECT_EQ(f.overview->OverviewHeading->text(),
            "Data Pack: Summer Tour / Start: Wednesday, 29th September 2021");
  // Each case pairs a label with its text, its colour (StatusColour::Green shown as StatusGreen),
  // and plain-text format, so captions are never read as rich text.
  const struct {
    QLabel* label;
    QString text;
    VbColour colour;
  } cases[] = {
      {f.overview->KeyDetailsInfo, "Complete", StatusGreen},
      {f.overview->WrestlersInfo2, "Checked\nNo Errors Found", StatusGreen},
      {f.overview->WrestlersInfo, "None\n\nMinimum: 20", StatusRed},
      {f.overview->VenuesInfo,
       "None\n\n(Optional - will use default venues file if none created)", StatusOrange},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.label->text(), c.text);
    EXPECT_EQ(foreColour(c.label), toQColor(c.colour)) << c.text.toStdString();
    EXPECT_EQ(c.label->textFormat(), Qt::PlainText);
  }
}

// Rows are checked top down. Each panel must start below the previous row's bottom (the heading's
// bottom for the first row). It must share its left neighbour's top, start to that neighbour's
// right, and stay within the screen's width. DeleteButton must lie below both rows and inside the
// height.
TEST(OverviewScreenTest, panelsStandInTwoRowsOfFour) {
  OverviewFixture f;
  const char* rows[2][4] = {
      {"KeyDetailsPanel", "ParametersPanel", "PromotionsPanel", "WrestlersPanel"},
      {"VisualsPanel", "AlterEgosPanel", "RecapPanel", "VenuesPanel"}};
  const int headingBottom = f.overview->OverviewHeading->geometry().bottom();
  int previousRowBottom = headingBottom;
  for (const auto& row : rows) {
    QRect previous;
    for (const char* name : row) {
      auto* panel = f.overview->findChild<QFrame*>(QString::fromLatin1(name));
      ASSERT_NE(panel, nullptr) << name;
      const QRect g = panel->geometry();
      EXPECT_GT(g.top(), previousRowBottom) << name;
      // previous is a null QRect for each row's first panel, so the neighbour checks begin with
      // the second panel.
      if (!previous.isNull()) {
        EXPECT_EQ(g.top(), previous.top()) << name;
        EXPECT_GT(g.left(), previous.right()) << name;
      }
      EXPECT_LE(g.right(), f.overview->width()) << name;
      previous = g;
    }
    previousRowBottom = previous.bottom();
  }
  EXPECT_GT(f.button("DeleteButton")->geometry().top(), previousRowBottom);
  EXPECT_LE(f.button("DeleteButton")->geometry().bottom(), f.overview->height());
}

TEST(OverviewScreenTest, buttonsRunTheirHooksAndDoNothingWithoutOne) {
  OverviewFixture f;
  QStringList ran;
  f.overview->wrestlersCheckNow = [&] { ran << "wrestlers check"; };
  f.overview->confirmDataPack = [&] { ran << "confirm"; };
  f.overview->editVenues = [&] { ran << "venues"; };
  // Three of the six buttons have a hook set. The expected list holds just those three entries in
  // click order, so the other buttons add nothing.
  for (const char* name : {"WrestlersCheckNow", "PromotionsCheckNow", "Label1",
                           "VenuesEdit", "KeyDetailsEdit", "RecapEdit"})
    f.click(name);
  EXPECT_EQ(ran, QStringList({"wrestlers check", "confirm", "venues"}));
}

TEST(OverviewScreenTest, backToTitleScreenAsksNothing) {
  OverviewFixture f;
  QWidget* caller = nullptr;
  // The hook receives the overview itself as its caller, and no confirmation box is raised on the
  // way.
  f.overview->showTitleScreen = [&](QWidget* c) { caller = c; };
  f.click("BackToTitleButton");
  EXPECT_EQ(caller, f.overview);
  EXPECT_TRUE(f.fakes.dialogs.take().empty());
}

}  // namespace
}  // namespace editor

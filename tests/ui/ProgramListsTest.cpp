#include <gmock/gmock.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <set>

#include "championships/ChampionshipsScreen.h"
#include "championships/TitleHistoriesScreen.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/TitleScreen.h"
#include "optional_sections/AlterEgosScreen.h"
#include "optional_sections/OptionalSectionsWiring.h"
#include "optional_sections/RecapEditorScreen.h"
#include "optional_sections/VenuesScreen.h"
#include "pack_settings/VisualsScreen.h"
#include "promotion_details/GeneralDetailsScreen.h"
#include "promotions/PromotionListScreen.h"
#include "promotions/PromotionsWiring.h"
#include "relationships_feuds/PreGameFeudsScreen.h"
#include "relationships_feuds/RelationshipsScreen.h"
#include "roster/RosterScreen.h"
#include "shows/BigShowsScreen.h"
#include "shows/WeeklyShowsScreen.h"
#include "support/FakeServices.h"
#include "support/ScreenProbe.h"
#include "support/temp_dir.h"
#include "ui/ControlActions.h"
#include "ui/ErrorLogWindow.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"
#include "ui/session.h"
#include "wrestler_editor/WrestlerEditBox.h"
#include "wrestler_editor/WrestlerEditBoxHost.h"
#include "wrestler_editor/WrestlerEditorScreen.h"

namespace editor {
namespace {

// Every screen of the program, made and wired as the program makes them.
struct Program {
  TempDir dir;
  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  TitleScreen* title = new TitleScreen(session, fakes.services, window);
  OverviewScreen* overview = new OverviewScreen(session, fakes.services, window);
  ErrorLogWindow errorLog{session, fakes.programEnd, &window};
  RosterScreen* roster = new RosterScreen(session, fakes.services, window);
  WrestlerEditorScreen* wrestlerEditor =
      new WrestlerEditorScreen(session, fakes.services, window, errorLog);
  WrestlerEditBoxHost* editBox = new WrestlerEditBoxHost(*wrestlerEditor, session, fakes.services);
  VisualsScreen* visuals = new VisualsScreen(session, fakes.services, window);
  PromotionScreens promotions;
  GeneralDetailsScreen* generalDetails =
      new GeneralDetailsScreen(session, fakes.services, window, errorLog);
  RelationshipsScreen* relationships = new RelationshipsScreen(session, fakes.services, window, errorLog);
  PreGameFeudsScreen* feuds = new PreGameFeudsScreen(session, fakes.services, window, errorLog);
  BigShowsScreen* bigShows = new BigShowsScreen(session, fakes.services, window, errorLog);
  TitleHistoriesScreen* titleHistories = new TitleHistoriesScreen(session, fakes.services, window);
  ChampionshipsScreen* championships = new ChampionshipsScreen(session, fakes.services, window, errorLog);
  WeeklyShowsScreen* weeklyShows = new WeeklyShowsScreen(session, fakes.services, window, errorLog);
  RecapEditorScreen* recaps = new RecapEditorScreen(session, fakes.services, window);

  Program() {
    session.model.gameFolder = dir.path();
    promotions = connectPromotions(*overview, window, session, fakes.services, errorLog);
    connectVenuesAndAlterEgos(*overview, window, session, fakes.services);
    window.show();
  }

  template <typename Screen>
  Screen* screen() {
    auto* found = window.findChild<Screen*>();
    EXPECT_NE(found, nullptr);
    return found;
  }
};

// The screen's own list of this name, which must be its only one.
QListWidget* listOf(QWidget* screen, const char* name) {
  const auto lists = screen->findChildren<QListWidget*>(QString::fromLatin1(name));
  EXPECT_EQ(lists.size(), 1) << name;
  return lists.isEmpty() ? nullptr : lists.first();
}

struct ListCase {
  const char* what;
  std::function<QListWidget*(Program&)> reach;  // the list, in the mode the row names
  bool movingKeysAct;
};

// The whole program's lists and what a key that moves the entry does in each.
const ListCase kLists[] = {
    {"title screen: pack list", [](Program& p) { return p.title->List1; }, false},
    {"roster: wrestlers", [](Program& p) { return p.roster->List1; }, false},
    {"roster: the import's packs", [](Program& p) { return p.roster->List2; }, false},
    {"promotion list", [](Program& p) { return listOf(p.promotions.list, "List1"); }, false},
    {"promotion import", [](Program& p) { return listOf(p.promotions.list, "List2"); }, false},
    {"relationships", [](Program& p) { return p.relationships->List1; }, false},
    {"pre-game feuds wizard", [](Program& p) { return p.feuds->List1; }, false},
    {"recaps: create", [](Program& p) { return p.recaps->CreateList; }, false},
    {"recaps: edit", [](Program& p) { return p.recaps->EditList; }, false},
    {"edit box: Attributes, available",
     [](Program& p) {
       p.editBox->box->open(EditBoxKind::Attributes, EditedWrestler{});
       return p.editBox->box->BoxList1;
     },
     false},
    {"edit box: Promotions They Work In, selected",
     [](Program& p) {
       p.editBox->box->open(EditBoxKind::PromotionsTheyWorkIn, EditedWrestler{});
       return p.editBox->box->BoxList2;
     },
     false},
    {"weekly shows: commentary team",
     [](Program& p) {
       p.weeklyShows->picker->openTeam(PickerBox::TeamKind{}, PickerBox::Seats{}, {}, {"Ann"});
       return p.weeklyShows->picker->BoxList1;
     },
     false},
    {"weekly shows: logo after the commentary team",
     [](Program& p) {
       PickerBox::Kind logo;
       logo.folder = PackPath::fromDisk(p.dir.path());
       p.weeklyShows->picker->open(logo, "");
       return p.weeklyShows->picker->BoxList1;
     },
     true},
    {"edit box: Ring Style",
     [](Program& p) {
       p.editBox->box->open(EditBoxKind::RingStyle, EditedWrestler{});
       return p.editBox->box->BoxList1;
     },
     true},
    {"edit box: Retire", [](Program& p) { return p.editBox->box->BoxList3; }, true},
    {"recap editor: screens", [](Program& p) { return p.recaps->SlidesList; }, true},
    {"recap editor: picture", [](Program& p) { return listOf(p.recaps, "BoxList1"); }, true},
    {"venues", [](Program& p) { return listOf(p.screen<VenuesScreen>(), "VenueList"); }, true},
    {"alter egos", [](Program& p) { return listOf(p.screen<AlterEgosScreen>(), "List1"); }, true},
    {"visuals: pictures", [](Program& p) { return listOf(p.visuals, "BoxList1"); }, true},
    {"general details: logo", [](Program& p) { return listOf(p.generalDetails, "BoxList1"); }, true},
    {"big shows: logo", [](Program& p) { return listOf(p.bigShows, "BoxList1"); }, true},
    {"championships: title picture",
     [](Program& p) { return listOf(p.championships, "BoxList1"); }, true},
};

// Rows with their key, from the first entry on; Up from the first entry and
// Home on it move nothing.
const std::pair<Qt::Key, int> kMoves[] = {
    {Qt::Key_Down, 1}, {Qt::Key_End, 4}, {Qt::Key_Up, 3},   {Qt::Key_Home, 0},
    {Qt::Key_Home, 0}, {Qt::Key_Up, 0},  {Qt::Key_C, 2},    {Qt::Key_PageDown, -1},
};

TEST(ProgramListsTest, movingKeysActOnlyWhereTheClickShowsAValue_enterSpaceAndClickAlwaysAct) {
  int runs = 0;  // outlives every list: a later row's opening may run an earlier row's action
  Program p;
  std::set<QListWidget*> covered;
  for (const ListCase& row : kLists) {
    SCOPED_TRACE(row.what);
    QListWidget* list = row.reach(p);
    ASSERT_NE(list, nullptr);
    covered.insert(list);
    const auto role = listRole(list);
    ASSERT_TRUE(role.has_value());
    // The list's own action stands aside; its role stays.
    onUserChoice(list, *role, [&runs] { ++runs; });
    p.window.SwitchScreen(nullptr, list->parentWidget());
    list->clear();
    list->addItems({"Ann", "Bob", "Cy", "Dee", "Eve"});
    list->setEnabled(true);
    list->show();
    list->setFocus();
    list->keyboardSearch(QString());  // a list met before forgets what was typed there
    list->setCurrentRow(0);
    for (const auto& [key, row_] : kMoves) {
      const int before = list->currentRow();
      runs = 0;
      QTest::keyClick(list, key);
      if (row_ >= 0) {
        EXPECT_EQ(list->currentRow(), row_) << "key " << key;
      }
      const bool moved = list->currentRow() != before;
      EXPECT_EQ(runs, row.movingKeysAct && moved ? 1 : 0) << "key " << key;
    }
    list->setCurrentRow(1);
    runs = 0;
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClick(list, Qt::Key_Enter);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(list->currentRow(), 1);
    const QRect cy = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cy.center());
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(list->currentRow(), 2);
  }
  // Every list of the program has its row; the title histories' list has no click.
  std::set<QListWidget*> all;
  for (QListWidget* list : p.window.findChildren<QListWidget*>()) all.insert(list);
  all.erase(listOf(p.titleHistories, "TitlesIncludedList"));
  EXPECT_EQ(listRole(listOf(p.titleHistories, "TitlesIncludedList")), std::nullopt);
  for (QListWidget* list : all)
    EXPECT_TRUE(covered.count(list) == 1)
        << list->parentWidget()->metaObject()->className() << " " << list->objectName().toStdString();
}

// A typed name, its space included, only moves the highlight in a command
// list; a list whose click shows a value shows the entries it passes. A key
// that moves ends the typed name, and Space acts again.
TEST(ProgramListsTest, typedNamesWithASpaceOnlyMoveTheHighlight) {
  int runs = 0;
  Program p;
  const int interval = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(3600 * 1000);  // however slow the machine types
  for (const ListCase& row : kLists) {
    SCOPED_TRACE(row.what);
    QListWidget* list = row.reach(p);
    ASSERT_NE(list, nullptr);
    const auto role = listRole(list);
    ASSERT_TRUE(role.has_value());
    onUserChoice(list, *role, [&runs] { ++runs; });
    p.window.SwitchScreen(nullptr, list->parentWidget());
    list->clear();
    list->addItems({"Ann", "Ivan Irons", "Kara Kincaid", "Yuri Young"});
    list->setEnabled(true);
    list->show();
    list->setFocus();
    for (const char* name : {"Kara Kincaid", "Yuri Young", "Ivan Irons"}) {
      list->keyboardSearch(QString());
      list->setCurrentRow(0);
      runs = 0;
      QTest::keyClicks(list, QString::fromLatin1(name));
      EXPECT_EQ(list->currentItem()->text(), name);
      // Where the click shows a value, the first letter shows the entry it
      // reaches; the rest of the name, the space included, stays on it.
      EXPECT_EQ(runs, row.movingKeysAct ? 1 : 0) << name;
    }
    QTest::keyClick(list, Qt::Key_Up);
    runs = 0;
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(list->currentItem()->text(), "Ann");
  }
  QApplication::setKeyboardInputInterval(interval);
}

// A double click acts once in every list. When the first click's action
// rebuilt the list, the second press would land on the entry that moved under
// the pointer: it acts on nothing. A list left alone takes it as before.
TEST(ProgramListsTest, doubleClickActsOnce_evenWhenTheClickRebuiltTheList) {
  int runs = 0;
  Program p;
  for (const ListCase& row : kLists) {
    SCOPED_TRACE(row.what);
    QListWidget* list = row.reach(p);
    ASSERT_NE(list, nullptr);
    const auto role = listRole(list);
    ASSERT_TRUE(role.has_value());
    p.window.SwitchScreen(nullptr, list->parentWidget());
    list->setEnabled(true);
    list->show();
    for (const bool rebuilds : {true, false}) {
      SCOPED_TRACE(rebuilds ? "the click rebuilds the list" : "the click leaves the list");
      // As a delete: the clicked entry goes, the rest are listed anew.
      onUserChoice(list, *role, [list, rebuilds, &runs] {
        ++runs;
        if (!rebuilds) return;
        QStringList rest;
        for (int i = 0; i < list->count(); ++i)
          if (i != list->currentRow()) rest << list->item(i)->text();
        list->clear();
        list->addItems(rest);
      });
      list->clear();
      list->addItems({"Ann", "Bob", "Cy", "Dee"});
      runs = 0;
      const QPoint second = list->visualItemRect(list->item(1)).center();
      doubleClickAt(list->viewport(), second);
      EXPECT_EQ(runs, 1);
      EXPECT_EQ(list->count(), rebuilds ? 3 : 4);
      EXPECT_EQ(list->item(1)->text(), rebuilds ? "Cy" : "Bob");
      // The next click acts again, on the entry now there.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
      EXPECT_EQ(runs, 2);
      EXPECT_EQ(list->count(), rebuilds ? 2 : 4);
    }
  }
}

}  // namespace
}  // namespace editor

/*
 * Walks the editor's main path with keystrokes only: the title screen, opening the demo pack,
 * editing one wrestler's value through its edit box, saving the roster, changing one promotion's
 * general details and starting Confirm Data Pack. Road builds every screen on one session and one
 * set of fakes and wires them with the same connect calls the program uses, so the walk checks the
 * wiring as well as each screen. After each stretch the fakes' dialog record is emptied with take.
 * An answer is set before each step that asks a question, so each check sees only the boxes that
 * stretch raised.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "lifecycle/OpenPackAction.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/TitleScreen.h"
#include "promotion_details/GeneralDetailsScreen.h"
#include "promotions/PromotionListScreen.h"
#include "promotions/PromotionOverviewScreen.h"
#include "promotions/PromotionsWiring.h"
#include "roster/RosterScreen.h"
#include "roster/RosterWiring.h"
#include "support/FakeServices.h"
#include "support/temp_dir.h"
#include "ui/ErrorLogWindow.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/session.h"
#include "validation/ConfirmationScreen.h"
#include "validation/ConfirmationWiring.h"
#include "wrestler_editor/WrestlerEditBox.h"
#include "wrestler_editor/WrestlerEditBoxHost.h"
#include "wrestler_editor/WrestlerEditorScreen.h"
#include "wrestler_editor/WrestlerEditorWiring.h"

namespace editor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The screens of the road, wired as the program wires them.
struct Road {
  // Declared first so the copied demo game outlives every screen built after it, since members are
  // destroyed in reverse order.
  TempDir dir;
  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  TitleScreen* title = new TitleScreen(session, fakes.services, window);
  OverviewScreen* overview = new OverviewScreen(session, fakes.services, window);
  // Built before the wrestler editor and general details screens, which are given it in their
  // initializers.
  ErrorLogWindow errorLog{session, fakes.programEnd, &window};
  ConfirmationScreen* confirmation = new ConfirmationScreen(session, fakes.services);
  RosterScreen* roster = new RosterScreen(session, fakes.services, window);
  WrestlerEditorScreen* wrestlerEditor =
      new WrestlerEditorScreen(session, fakes.services, window, errorLog);
  // The edit box host is built on the wrestler editor; its box field is the box the debut value is
  // typed into.
  WrestlerEditBoxHost* editBox = new WrestlerEditBoxHost(*wrestlerEditor, session, fakes.services);
  PromotionScreens promotions;
  GeneralDetailsScreen* generalDetails =
      new GeneralDetailsScreen(session, fakes.services, window, errorLog);

  Road() {
    // The walk works on a copy of the demo game inside the temporary directory, set before startUp
    // and the wiring read the session.
    session.model.gameFolder = copyDemoGame(dir.path());
    // The title and overview screens call each other through these two lambdas, so each can hand
    // over to the other.
    title->showOverview = [this](QWidget* caller) { overview->showFrom(caller); };
    overview->showTitleScreen = [this](QWidget* caller) { title->ShowTitleScreen(caller); };
    connectOpenPack(*title, *overview, session, fakes.services);
    window.addScreen(confirmation);
    connectConfirmationScreen(*confirmation, window, *overview, *title, errorLog);
    connectRosterScreen(*roster, *overview, errorLog);
    connectWrestlerEditor(*wrestlerEditor, *roster);
    promotions = connectPromotions(*overview, window, session, fakes.services, errorLog);
    // The general details label on the promotion overview opens generalDetails, which the walk
    // reaches by Return on LblGenDetails.
    wireSectionEditor(*promotions.overview, Section::LblGenDetails, *generalDetails);
    EXPECT_TRUE(title->startUp());
    window.show();
    // Keys are sent to whatever focus() returns, and QApplication::focusWidget stays null until
    // the window is active, so the walk waits for that first.
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    title->ShowTitleScreen(nullptr);
  }

  static QWidget* focus() { return QApplication::focusWidget(); }

  // Tab until `target` has the focus; a whole round of the screen must reach it.
  static void tabTo(QWidget* target) {
    // At most 150 presses. If the target never gets the focus, the loop ends and the assert below
    // names the target and the widget that has the focus instead.
    for (int i = 0; i < 150 && focus() != target; ++i) {
      ASSERT_NE(focus(), nullptr);
      QTest::keyClick(focus(), Qt::Key_Tab);
    }
    ASSERT_EQ(focus(), target) << target->objectName().toStdString() << " has "
                               << (focus() ? focus()->objectName().toStdString() : "nothing");
  }
  // A failed ASSERT in these helpers only returns from the helper, so the test wraps tabTo in
  // ASSERT_NO_FATAL_FAILURE to stop there.
  static void press(Qt::Key key) {
    ASSERT_NE(focus(), nullptr);
    QTest::keyClick(focus(), key);
  }
  static void type(const QString& text) {
    ASSERT_NE(focus(), nullptr);
    QTest::keyClicks(focus(), text);
  }
};

TEST(KeyboardRoadTest, theMainRoadWalkedByKeysAlone) {
  Road r;
  // The title screen: Edit, the demo pack from the list.
  ASSERT_NO_FATAL_FAILURE(r.tabTo(r.title->Command2));
  r.press(Qt::Key_Return);
  ASSERT_EQ(r.focus(), r.title->List1);
  // The pack must appear exactly once, so the Down presses below stop on a single, known item.
  const auto demo = r.title->List1->findItems(QStringLiteral("Tollvane Demo"), Qt::MatchExactly);
  ASSERT_EQ(demo.size(), 1);
  while (r.title->List1->currentItem() != demo.front()) r.press(Qt::Key_Down);
  r.press(Qt::Key_Return);
  ASSERT_EQ(r.window.currentScreen(), r.overview);
  // Clears the boxes raised while opening the pack, so later checks see only their own.
  r.fakes.dialogs.take();

  // The roster: a wrestler, a value through its edit box, stored; the roster saved.
  ASSERT_NO_FATAL_FAILURE(r.tabTo(r.overview->WrestlersEdit));
  r.press(Qt::Key_Return);
  ASSERT_EQ(r.window.currentScreen(), r.roster);
  ASSERT_NO_FATAL_FAILURE(r.tabTo(r.roster->List1));
  r.press(Qt::Key_Down);
  // The first Down selects a wrestler, and its name is kept so the saved roster can be searched
  // for it at the end.
  const std::string name = r.roster->List1->currentItem()->text().toStdString();
  r.press(Qt::Key_Return);
  ASSERT_EQ(r.window.currentScreen(), r.wrestlerEditor);
  EXPECT_EQ(r.focus(), r.wrestlerEditor->LongNameTxt);
  WrestlerEditBox* box = r.editBox->box;
  ASSERT_NO_FATAL_FAILURE(r.tabTo(r.wrestlerEditor->DebutLabel));
  // Space on the debut label opens the edit box with the focus in its text field.
  r.press(Qt::Key_Space);
  ASSERT_TRUE(box->isOpen());
  ASSERT_EQ(r.focus(), box->BoxText) << r.focus()->objectName().toStdString();
  // Selecting first makes the typed year replace the old value instead of being added to it.
  box->BoxText->selectAll();
  r.type(QStringLiteral("2001"));
  ASSERT_NO_FATAL_FAILURE(r.tabTo(box->BoxConfirm));
  r.press(Qt::Key_Return);
  EXPECT_FALSE(box->isOpen());
  EXPECT_EQ(r.wrestlerEditor->DebutLabel->text(), "2001");
  EXPECT_EQ(r.focus(), r.wrestlerEditor->DebutLabel);  // given back
  ASSERT_NO_FATAL_FAILURE(r.tabTo(r.wrestlerEditor->Label34));
  r.press(Qt::Key_Return);
  // Storing the wrestler raises no box.
  EXPECT_THAT(r.fakes.dialogs.take(), IsEmpty());
  ASSERT_EQ(r.window.currentScreen(), r.roster);
  // Set before the save, whose first box is the question this answer replies to.
  r.fakes.dialogs.answer(Answer::Yes);
  ASSERT_NO_FATAL_FAILURE(r.tabTo(r.roster->Label2));
  r.press(Qt::Key_Return);
  const std::vector<ShownBox> saving = r.fakes.dialogs.take();
  // Only the first and last boxes are pinned: the save question and the success note.
  ASSERT_GE(saving.size(), 2u);
  EXPECT_EQ(saving.front(), questionBox("Save all changes to the 'wrestlers.qz1' file?"));
  EXPECT_EQ(saving.back(), informationBox("Saved successfully."));
  ASSERT_EQ(r.window.currentScreen(), r.overview);
  const auto stored = std::find_if(r.session.model.roster.begin(), r.session.model.roster.end(),
                                   [&](const WrestlerRecord& w) { return w.NormalName == name; });
  ASSERT_NE(stored, r.session.model.roster.end());

  // A promotion: a general detail changed and confirmed, then back.
  ASSERT_NO_FATAL_FAILURE(r.tabTo(r.overview->PromotionsEdit));
  r.press(Qt::Key_Return);
  ASSERT_EQ(r.window.currentScreen(), r.promotions.list);
  ASSERT_NO_FATAL_FAILURE(r.tabTo(r.promotions.list->List1));
  r.press(Qt::Key_Down);
  r.press(Qt::Key_Return);
  ASSERT_EQ(r.window.currentScreen(), r.promotions.overview);
  ASSERT_NO_FATAL_FAILURE(r.tabTo(r.promotions.overview->LblGenDetails));
  r.press(Qt::Key_Return);
  ASSERT_EQ(r.window.currentScreen(), r.generalDetails);
  ASSERT_NO_FATAL_FAILURE(r.tabTo(r.generalDetails->LongNameTxt));
  // End moves the cursor past the current name, so " Two" is appended to it.
  r.press(Qt::Key_End);
  r.type(QStringLiteral(" Two"));
  ASSERT_NO_FATAL_FAILURE(r.tabTo(r.generalDetails->Label34));
  r.press(Qt::Key_Return);
  // Any box raised while confirming the general details fails the test and prints that box's text.
  for (const ShownBox& shown : r.fakes.dialogs.take()) ADD_FAILURE() << shown.text.toStdString();
  ASSERT_EQ(r.window.currentScreen(), r.promotions.overview);
  EXPECT_EQ(r.focus(), r.promotions.overview->LblGenDetails);  // given back
  ASSERT_NO_FATAL_FAILURE(r.tabTo(r.promotions.overview->Label10));  // Save
  r.press(Qt::Key_Return);
  EXPECT_THAT(r.fakes.dialogs.take(), IsEmpty());
  ASSERT_EQ(r.window.currentScreen(), r.promotions.list);  // saved, back on the list
  ASSERT_NO_FATAL_FAILURE(r.tabTo(r.promotions.list->Label3));  // Back
  r.press(Qt::Key_Return);
  EXPECT_THAT(r.fakes.dialogs.take(), IsEmpty());

  // Back on the overview: Confirm Data Pack.
  ASSERT_EQ(r.window.currentScreen(), r.overview);
  ASSERT_NO_FATAL_FAILURE(r.tabTo(r.overview->Label1));
  // Yes to the full-check question, which is the first box expected below.
  r.fakes.dialogs.answer(Answer::Yes);
  r.press(Qt::Key_Return);
  // The demo pack's parameters and visuals are still unconfirmed: the run
  // stops at its first step, as a click would.
  EXPECT_THAT(r.fakes.dialogs.take(),
              ElementsAre(questionBox(
                              "Perform full check on the Data Pack to confirm everything is correct?"),
                          warningBox("Data Pack incomplete!\r\n\r\nPlease check the sections in red.")));
  EXPECT_EQ(r.window.currentScreen(), r.overview);
  // After the warning, the focus returns to the Confirm Data Pack label.
  EXPECT_EQ(r.focus(), r.overview->Label1);
}

}  // namespace
}  // namespace editor

// Keys after questions: typed text never destroys, a destructive question
// is asked as one, and after an answer the focus goes on where the user
// works next, never onto a leaving or destructive action.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/editor_app.h"
#include "championships/ChampionshipsScreen.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/TitleScreen.h"
#include "optional_sections/VenuesScreen.h"
#include "pack_settings/PPVFinancialScreen.h"
#include "pack_settings/TVParametersScreen.h"
#include "promotions/PromotionListScreen.h"
#include "promotions/PromotionOverviewScreen.h"
#include "relationships_feuds/PreGameFeudsScreen.h"
#include "relationships_feuds/RelationshipsScreen.h"
#include "support/FakeServices.h"
#include "support/ProgramByKeys.h"
#include "support/temp_dir.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"

namespace editor {
namespace {

// Every file under the folder with a digest of its bytes.
std::map<QString, QByteArray> filesUnder(const QString& folder) {
  std::map<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
      files[path] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
  }
  return files;
}

class KeysAndAnswersTest : public ProgramByKeys {
 protected:
  template <typename T>
  T* screen() {
    return window->findChild<T*>();
  }
  // Typed as a user types: each character to whatever has the focus then.
  static void type(const QString& text) {
    for (const QChar c : text) {
      ASSERT_NE(focus(), nullptr);
      QTest::keyClicks(focus(), QString(c));
    }
  }
  static void choose(QListWidget* list, const QString& text) {
    ASSERT_EQ(focus(), list) << nameOf(focus());
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i <= list->count() && (list->currentItem() == nullptr || list->currentItem()->text() != text); ++i)
      QTest::keyClick(list, Qt::Key_Down);
    ASSERT_NE(list->currentItem(), nullptr);
    ASSERT_EQ(list->currentItem()->text(), text);
    QTest::keyClick(list, Qt::Key_Return);
  }
  // Enter on the focused control, each box answered in turn; the program's
  // window is active again only once the action has run on, as in a real window.
  void enterAnswering(std::initializer_list<Answer> answers) {
    for (Answer a : answers) fakes.dialogs.answer(a);
    fakes.dialogs.boxesTakeTheFocus = true;
    press(Qt::Key_Return);
    fakes.dialogs.boxesTakeTheFocus = false;
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  QuestionKind lastKind() const {
    EXPECT_FALSE(fakes.dialogs.asked.empty());
    return fakes.dialogs.asked.empty() ? QuestionKind::Safe : fakes.dialogs.asked.back().second;
  }

  void openDemoPack() {
    auto* title = screen<TitleScreen>();
    ASSERT_NO_FATAL_FAILURE(tabTo(title->Command2));
    press(Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(choose(title->List1, QStringLiteral("Tollvane Demo")));
    overview = screen<OverviewScreen>();
    ASSERT_EQ(window->currentScreen(), overview);
    fakes.dialogs.take();
  }
  void openPromotion() {
    ASSERT_NO_FATAL_FAILURE(tabTo(overview->PromotionsEdit));
    press(Qt::Key_Return);
    auto* promotions = screen<PromotionListScreen>();
    ASSERT_EQ(window->currentScreen(), promotions);
    ASSERT_NO_FATAL_FAILURE(tabTo(promotions->List1));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    promotion = screen<PromotionOverviewScreen>();
    ASSERT_EQ(window->currentScreen(), promotion);
    fakes.dialogs.take();
  }

  OverviewScreen* overview = nullptr;
  PromotionOverviewScreen* promotion = nullptr;
};

// On the overview the focus starts one Shift+Tab from "Delete Data Pack";
// names typed on there press nothing, and the pack and its files stay whole.
TEST_F(KeysAndAnswersTest, typedTextOnTheOverview_deletesNothing) {
  ASSERT_NO_FATAL_FAILURE(openDemoPack());
  const QString pack = QString::fromStdString((game / "Data Packs" / "Tollvane Demo").string());
  const auto before = filesUnder(pack);
  ASSERT_FALSE(before.empty());
  press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(focus(), overview->DeleteButton) << nameOf(focus());
  for (const char* typed : {"trail x", "Mr. O'Neil", "a  b   c"}) type(QString::fromLatin1(typed));
  EXPECT_TRUE(fakes.dialogs.asked.empty());
  EXPECT_THAT(fakes.dialogs.take(), ::testing::IsEmpty());
  EXPECT_EQ(window->currentScreen(), overview);
  EXPECT_EQ(filesUnder(pack), before);

  // Its own Space (no letter before it) asks, as a destructive question.
  QTest::qWait(QApplication::keyboardInputInterval() + 50);
  fakes.dialogs.answer(Answer::No);
  press(Qt::Key_Space);
  EXPECT_EQ(lastKind(), QuestionKind::Destructive);
  fakes.dialogs.take();
  EXPECT_EQ(filesUnder(pack), before);
}

// Back from Financial (confirmed on to the overview) gives the focus back to
// the Parameters' Edit that opened the way, not to the first Edit.
TEST_F(KeysAndAnswersTest, financialConfirmedToTheOverview_focusOnParametersEdit) {
  ASSERT_NO_FATAL_FAILURE(openDemoPack());
  ASSERT_NO_FATAL_FAILURE(tabTo(overview->ParametersEdit));
  press(Qt::Key_Return);
  auto* tv = screen<TVParametersScreen>();
  ASSERT_EQ(window->currentScreen(), tv);
  auto* ppv = screen<PPVFinancialScreen>();
  for (int step = 0; step < 3 && window->currentScreen() != overview; ++step) {
    auto* on = window->currentScreen();
    ASSERT_NO_FATAL_FAILURE(tabTo(on == tv ? tv->ConfirmButton : ppv->ConfirmButton));
    fakes.dialogs.answer(Answer::Yes);
    press(Qt::Key_Return);
    fakes.dialogs.take();
  }
  ASSERT_EQ(window->currentScreen(), overview);
  EXPECT_EQ(focus(), overview->ParametersEdit) << nameOf(focus());
}

// The relationship panel opens on its first drop-down; after its Confirm and
// Yes (the box holding the live focus), the focus is on the list again, so
// two more Enters never reach the editor's Cancel.
TEST_F(KeysAndAnswersTest, relationshipConfirmed_focusOnTheList) {
  ASSERT_NO_FATAL_FAILURE(openDemoPack());
  ASSERT_NO_FATAL_FAILURE(openPromotion());
  ASSERT_NO_FATAL_FAILURE(tabTo(promotion->LblPromRels));
  press(Qt::Key_Return);
  auto* rels = screen<RelationshipsScreen>();
  ASSERT_EQ(window->currentScreen(), rels);
  ASSERT_NO_FATAL_FAILURE(tabTo(rels->List1));
  ASSERT_NO_FATAL_FAILURE(choose(rels->List1, QStringLiteral("- Create New -")));
  ASSERT_GT(rels->List1->count(), 1);
  ASSERT_NO_FATAL_FAILURE(choose(rels->List1, rels->List1->item(1)->text()));  // after "- Back -"
  ASSERT_TRUE(rels->SubButton1->isVisible());
  EXPECT_EQ(focus(), rels->PromRelCombo1) << nameOf(focus());
  press(Qt::Key_Down);  // a relationship of the first kind
  press(Qt::Key_Return);
  ASSERT_NO_FATAL_FAILURE(tabTo(rels->SubButton1));
  ASSERT_NO_FATAL_FAILURE(enterAnswering({Answer::Yes}));
  fakes.dialogs.take();
  ASSERT_TRUE(rels->List1->isVisible()) << "the panel was refused";
  EXPECT_EQ(focus(), rels->List1) << nameOf(focus());

  // The same after "Confirm Changes" of the relationship just added.
  ASSERT_GT(rels->List1->count(), 1);
  press(Qt::Key_End);
  press(Qt::Key_Return);
  ASSERT_TRUE(rels->SubButton1->isVisible());
  ASSERT_EQ(rels->SubButton1->text(), QStringLiteral("Confirm Changes"));
  ASSERT_NO_FATAL_FAILURE(tabTo(rels->SubButton1));
  ASSERT_NO_FATAL_FAILURE(enterAnswering({Answer::Yes}));
  fakes.dialogs.take();
  EXPECT_EQ(focus(), rels->List1) << nameOf(focus());

  // The editor's Cancel asks a destructive question.
  ASSERT_NO_FATAL_FAILURE(tabTo(rels->Label17));
  ASSERT_NO_FATAL_FAILURE(enterAnswering({Answer::No}));
  EXPECT_EQ(lastKind(), QuestionKind::Destructive);
  fakes.dialogs.take();
}

// Venues: from the no-file buttons and after "Delete Venue" the focus goes
// to the list side, never onto Back.
TEST_F(KeysAndAnswersTest, venues_focusOnTheListSideNeverOnBack) {
  ASSERT_NO_FATAL_FAILURE(openDemoPack());
  ASSERT_NO_FATAL_FAILURE(tabTo(overview->VenuesEdit));
  press(Qt::Key_Return);
  auto* venues = screen<VenuesScreen>();
  ASSERT_EQ(window->currentScreen(), venues);
  fakes.dialogs.take();
  ASSERT_TRUE(venues->NoFileLabel2->isVisible());
  ASSERT_NO_FATAL_FAILURE(tabTo(venues->NoFileLabel2));
  press(Qt::Key_Return);
  EXPECT_EQ(focus(), venues->AreaCombo) << nameOf(focus());

  // Back to the no-file state by leaving and coming in again.
  ASSERT_NO_FATAL_FAILURE(tabTo(venues->BackButton));
  fakes.dialogs.answer(Answer::Yes);
  press(Qt::Key_Return);
  EXPECT_EQ(lastKind(), QuestionKind::Destructive);
  fakes.dialogs.take();
  ASSERT_EQ(window->currentScreen(), overview);
  press(Qt::Key_Return);  // the focus came back to the venues' Edit
  ASSERT_EQ(window->currentScreen(), venues);
  fakes.dialogs.take();
  ASSERT_NO_FATAL_FAILURE(tabTo(venues->NoFileLabel3));
  ASSERT_NO_FATAL_FAILURE(enterAnswering({}));
  fakes.dialogs.take();
  EXPECT_EQ(focus(), venues->AreaCombo) << nameOf(focus());

  ASSERT_NO_FATAL_FAILURE(tabTo(venues->VenueList));
  ASSERT_GT(venues->VenueList->count(), 0);
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  ASSERT_TRUE(venues->ActionLabel1->isVisible());
  ASSERT_EQ(venues->ActionLabel1->text(), QStringLiteral("Delete Venue"));
  ASSERT_NO_FATAL_FAILURE(tabTo(venues->ActionLabel1));
  ASSERT_NO_FATAL_FAILURE(enterAnswering({Answer::Yes}));
  EXPECT_EQ(fakes.dialogs.asked.back().second, QuestionKind::Destructive);
  fakes.dialogs.take();
  EXPECT_FALSE(venues->ActionLabel1->isVisible());
  EXPECT_NE(focus(), venues->BackButton) << nameOf(focus());
  EXPECT_EQ(focus(), venues->VenueList) << nameOf(focus());
}

// After "DELETE THIS TITLE" and Yes the focus is on the title selector.
TEST_F(KeysAndAnswersTest, titleDeleted_focusOnTheSelector) {
  ASSERT_NO_FATAL_FAILURE(openDemoPack());
  ASSERT_NO_FATAL_FAILURE(openPromotion());
  ASSERT_NO_FATAL_FAILURE(tabTo(promotion->LblChampionships));
  press(Qt::Key_Return);
  auto* titles = screen<ChampionshipsScreen>();
  ASSERT_EQ(window->currentScreen(), titles);
  ASSERT_NO_FATAL_FAILURE(tabTo(titles->TitlesCombo));
  int stored = -1;
  for (int i = 1; i < titles->TitlesCombo->count() && stored < 0; ++i)
    if (titles->TitlesCombo->itemText(i) != QLatin1String("Add new Championship")) stored = i;
  ASSERT_GE(stored, 0);
  press(Qt::Key_Home);
  while (titles->TitlesCombo->currentIndex() < stored) press(Qt::Key_Down);
  press(Qt::Key_Return);
  ASSERT_NO_FATAL_FAILURE(tabTo(titles->DeleteTitleLabel));
  ASSERT_NO_FATAL_FAILURE(enterAnswering({Answer::Yes}));
  EXPECT_EQ(lastKind(), QuestionKind::Destructive);
  fakes.dialogs.take();
  EXPECT_EQ(focus(), titles->TitlesCombo) << nameOf(focus());
}

// Escape on the feud list (the wizard's first step) asks as its Cancel does,
// a destructive question.
TEST_F(KeysAndAnswersTest, escapeOnTheFeudList_asksAsCancel) {
  ASSERT_NO_FATAL_FAILURE(openDemoPack());
  ASSERT_NO_FATAL_FAILURE(openPromotion());
  ASSERT_NO_FATAL_FAILURE(tabTo(promotion->LblPreGameFeuds));
  press(Qt::Key_Return);
  auto* feuds = screen<PreGameFeudsScreen>();
  ASSERT_EQ(window->currentScreen(), feuds);
  ASSERT_NO_FATAL_FAILURE(tabTo(feuds->List1));
  fakes.dialogs.answer(Answer::No);
  press(Qt::Key_Escape);
  EXPECT_EQ(lastKind(), QuestionKind::Destructive);
  EXPECT_EQ(fakes.dialogs.take().size(), 1u);
  EXPECT_EQ(window->currentScreen(), feuds);
}

}  // namespace
}  // namespace editor

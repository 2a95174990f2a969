// The whole program walked by keys alone, as a new user would, asserting after
// each step which control has the focus: never a hidden one, never none.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "app/editor_app.h"
#include "championships/ChampionshipsScreen.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/TitleScreen.h"
#include "optional_sections/RecapEditorScreen.h"
#include "pack_settings/TVParametersScreen.h"
#include "promotion_details/GeneralDetailsScreen.h"
#include "promotions/PromotionListScreen.h"
#include "promotions/PromotionOverviewScreen.h"
#include "relationships_feuds/PreGameFeudsScreen.h"
#include "roster/RosterScreen.h"
#include "support/FakeServices.h"
#include "support/ProgramByKeys.h"
#include "support/temp_dir.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"
#include "ui/ValueBox.h"
#include "wrestler_editor/StatsComparisonWindow.h"
#include "wrestler_editor/WrestlerEditBox.h"
#include "wrestler_editor/WrestlerEditorScreen.h"

namespace editor {
namespace {

class KeyboardWalkTest : public ProgramByKeys {
 protected:
  template <typename T>
  T* screen() {
    T* found = window->findChild<T*>();
    EXPECT_NE(found, nullptr);
    return found;
  }

  // The focus is on a shown, usable control of the shown screen.
  void expectFocusUsable() const {
    QWidget* f = focus();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible()) << nameOf(f);
    EXPECT_TRUE(f->isEnabled()) << nameOf(f);
  }

  static void choose(QListWidget* list, const QString& text) {
    ASSERT_EQ(focus(), list);
    for (int i = 0; i <= list->count() && (list->currentItem() == nullptr || list->currentItem()->text() != text); ++i)
      QTest::keyClick(list, Qt::Key_Down);
    ASSERT_NE(list->currentItem(), nullptr);
    ASSERT_EQ(list->currentItem()->text(), text);
    QTest::keyClick(list, Qt::Key_Return);
  }
};

TEST_F(KeyboardWalkTest, mainRoadByKeysAlone_theFocusAlwaysOnAShownControl) {
  auto* title = screen<TitleScreen>();
  ASSERT_NE(title, nullptr);

  // The new-pack wizard's Back on its first step: back to "New", not to Exit.
  ASSERT_NO_FATAL_FAILURE(tabTo(title->Command1));
  press(Qt::Key_Return);
  ASSERT_TRUE(title->LabelButton2->isVisible());
  ASSERT_NO_FATAL_FAILURE(tabTo(title->LabelButton2));
  press(Qt::Key_Return);
  ASSERT_TRUE(title->Command1->isVisible());
  EXPECT_EQ(focus(), title->Command1) << nameOf(focus());

  // The pack list: Escape leaves it as "- Cancel" does; then the demo pack.
  ASSERT_NO_FATAL_FAILURE(tabTo(title->Command2));
  press(Qt::Key_Return);
  ASSERT_EQ(focus(), title->List1);
  press(Qt::Key_Escape);
  EXPECT_TRUE(title->List1->isHidden());
  EXPECT_EQ(focus(), title->Command2) << nameOf(focus());
  press(Qt::Key_Return);
  ASSERT_NO_FATAL_FAILURE(choose(title->List1, QStringLiteral("Tollvane Demo")));
  auto* overview = screen<OverviewScreen>();
  ASSERT_EQ(window->currentScreen(), overview);
  fakes.dialogs.take();
  ASSERT_NO_FATAL_FAILURE(expectFocusUsable());

  // Parameters: the value box closed by Escape and by Enter gives the focus
  // back to its figure; leaving gives it back to the overview's Edit.
  ASSERT_NO_FATAL_FAILURE(tabTo(overview->ParametersEdit));
  press(Qt::Key_Return);
  auto* tv = screen<TVParametersScreen>();
  ASSERT_EQ(window->currentScreen(), tv);
  ASSERT_NO_FATAL_FAILURE(expectFocusUsable());
  LabelButton* figure = tv->figures[0];
  ASSERT_NO_FATAL_FAILURE(tabTo(figure));
  press(Qt::Key_Return);
  ASSERT_TRUE(tv->box->isOpen());
  EXPECT_EQ(focus(), tv->box->BoxText);
  press(Qt::Key_Escape);
  EXPECT_FALSE(tv->box->isOpen());
  EXPECT_EQ(focus(), figure) << nameOf(focus());
  press(Qt::Key_Space);
  ASSERT_TRUE(tv->box->isOpen());
  press(Qt::Key_Return);  // the figure as it stands, confirmed
  EXPECT_FALSE(tv->box->isOpen());
  EXPECT_THAT(fakes.dialogs.take(), ::testing::IsEmpty());
  EXPECT_EQ(focus(), figure) << nameOf(focus());
  ASSERT_NO_FATAL_FAILURE(tabTo(tv->BackButton));
  fakes.dialogs.answer(Answer::Yes);
  press(Qt::Key_Return);
  fakes.dialogs.take();
  ASSERT_EQ(window->currentScreen(), overview);
  EXPECT_EQ(focus(), overview->ParametersEdit) << nameOf(focus());

  // The wrestler editor: Compare from a stat box, the description by Enter.
  ASSERT_NO_FATAL_FAILURE(tabTo(overview->WrestlersEdit));
  press(Qt::Key_Return);
  auto* roster = screen<RosterScreen>();
  ASSERT_EQ(window->currentScreen(), roster);
  ASSERT_NO_FATAL_FAILURE(tabTo(roster->List1));
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  auto* editor = screen<WrestlerEditorScreen>();
  ASSERT_EQ(window->currentScreen(), editor);
  ASSERT_NO_FATAL_FAILURE(tabTo(editor->DrawTxt));
  ASSERT_TRUE(editor->CompareLabel->isVisible());
  press(Qt::Key_Tab);
  ASSERT_EQ(focus(), editor->CompareLabel) << nameOf(focus());
  press(Qt::Key_Return);
  StatsComparisonWindow* comparison = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* c = dynamic_cast<StatsComparisonWindow*>(top); c != nullptr && c->isVisible()) comparison = c;
  ASSERT_NE(comparison, nullptr);
  EXPECT_TRUE(comparison->isVisible());
  QTest::keyClick(comparison, Qt::Key_Escape);
  EXPECT_FALSE(comparison->isVisible());
  QApplication::processEvents();  // the window system's word on the closed window
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(window->focusWidget(), editor->CompareLabel) << nameOf(window->focusWidget());
  ASSERT_NO_FATAL_FAILURE(tabTo(editor->DrawTxt));
  press(Qt::Key_Tab);  // Compare
  press(Qt::Key_Tab);
  EXPECT_EQ(focus(), editor->AbilityTxt) << nameOf(focus());
  press(Qt::Key_Tab);
  EXPECT_EQ(focus(), editor->CompareLabel) << nameOf(focus());
  ASSERT_NO_FATAL_FAILURE(tabTo(editor->DescText));
  press(Qt::Key_Return);
  WrestlerEditBox* editBox = window->findChild<WrestlerEditBox*>();
  ASSERT_NE(editBox, nullptr);
  ASSERT_TRUE(editBox->isOpen());
  press(Qt::Key_Escape);
  EXPECT_FALSE(editBox->isOpen());
  EXPECT_EQ(focus(), editor->DescText) << nameOf(focus());
  ASSERT_NO_FATAL_FAILURE(tabTo(editor->Label34));
  press(Qt::Key_Return);
  ASSERT_EQ(window->currentScreen(), roster);
  ASSERT_NO_FATAL_FAILURE(expectFocusUsable());
  fakes.dialogs.answer(Answer::Yes);
  ASSERT_NO_FATAL_FAILURE(tabTo(roster->Label2));
  press(Qt::Key_Return);
  fakes.dialogs.take();
  ASSERT_EQ(window->currentScreen(), overview);

  // A promotion: the description box of General Details by Enter.
  ASSERT_NO_FATAL_FAILURE(tabTo(overview->PromotionsEdit));
  press(Qt::Key_Return);
  auto* promotions = screen<PromotionListScreen>();
  ASSERT_EQ(window->currentScreen(), promotions);
  ASSERT_NO_FATAL_FAILURE(tabTo(promotions->List1));
  press(Qt::Key_Down);
  press(Qt::Key_Return);
  auto* promotion = screen<PromotionOverviewScreen>();
  ASSERT_EQ(window->currentScreen(), promotion);
  ASSERT_NO_FATAL_FAILURE(tabTo(promotion->LblGenDetails));
  press(Qt::Key_Return);
  auto* general = screen<GeneralDetailsScreen>();
  ASSERT_EQ(window->currentScreen(), general);
  ASSERT_NO_FATAL_FAILURE(tabTo(general->DescriptionText));
  press(Qt::Key_Return);
  ASSERT_TRUE(general->DescriptionText2->isVisible());
  EXPECT_EQ(focus(), general->BoxText) << nameOf(focus());
  press(Qt::Key_Escape);
  EXPECT_FALSE(general->DescriptionText2->isVisible());
  EXPECT_EQ(focus(), general->DescriptionText) << nameOf(focus());
  ASSERT_NO_FATAL_FAILURE(tabTo(general->Label34));
  press(Qt::Key_Return);
  fakes.dialogs.take();
  ASSERT_EQ(window->currentScreen(), promotion);

  // Championships: Down on the closed selector only shows the next entry;
  // Enter chooses it, and the focus goes on to the title's name.
  ASSERT_NO_FATAL_FAILURE(tabTo(promotion->LblChampionships));
  press(Qt::Key_Return);
  auto* titles = screen<ChampionshipsScreen>();
  ASSERT_EQ(window->currentScreen(), titles);
  ASSERT_NO_FATAL_FAILURE(tabTo(titles->TitlesCombo));
  const int entries = titles->TitlesCombo->count();
  for (int i = 0; i < entries; ++i) press(Qt::Key_Down);
  EXPECT_EQ(titles->TitlesCombo->count(), entries);
  EXPECT_TRUE(titles->TitlesCombo->isEnabled());
  EXPECT_THAT(fakes.dialogs.take(), ::testing::IsEmpty());
  // A stored title (not the first entry, not "Add new Championship").
  int stored = -1;
  for (int i = 1; i < entries && stored < 0; ++i)
    if (titles->TitlesCombo->itemText(i) != QLatin1String("Add new Championship")) stored = i;
  ASSERT_GE(stored, 0);
  press(Qt::Key_Home);
  while (titles->TitlesCombo->currentIndex() < stored) press(Qt::Key_Down);
  const QString chosen = titles->TitlesCombo->currentText();
  EXPECT_NE(titles->TitleNameTxt->text(), chosen);  // only shown so far
  press(Qt::Key_Return);
  EXPECT_EQ(titles->TitleNameTxt->text(), chosen);
  EXPECT_FALSE(titles->TitlesCombo->isEnabled());  // locked until the title is confirmed
  EXPECT_EQ(focus(), titles->TitleNameTxt) << nameOf(focus());
  ASSERT_NO_FATAL_FAILURE(tabTo(titles->ConfirmChangesLabel));
  press(Qt::Key_Return);
  EXPECT_THAT(fakes.dialogs.take(), ::testing::IsEmpty());
  ASSERT_NO_FATAL_FAILURE(expectFocusUsable());
  ASSERT_NO_FATAL_FAILURE(tabTo(titles->Label34));
  press(Qt::Key_Return);
  fakes.dialogs.take();
  ASSERT_EQ(window->currentScreen(), promotion);

  // The feud wizard: Escape steps back as "- Back -"; Back from the
  // participants leaves no hidden Accept with the focus.
  ASSERT_NO_FATAL_FAILURE(tabTo(promotion->LblPreGameFeuds));
  press(Qt::Key_Return);
  auto* feuds = screen<PreGameFeudsScreen>();
  ASSERT_EQ(window->currentScreen(), feuds);
  ASSERT_NO_FATAL_FAILURE(tabTo(feuds->List1));
  ASSERT_NO_FATAL_FAILURE(choose(feuds->List1, QStringLiteral("- Create New -")));
  ASSERT_NO_FATAL_FAILURE(choose(feuds->List1, QStringLiteral("Singles Feud")));
  press(Qt::Key_Escape);  // back to the type
  EXPECT_EQ(focus(), feuds->List1) << nameOf(focus());
  ASSERT_NE(feuds->List1->findItems(QStringLiteral("Singles Feud"), Qt::MatchExactly).size(), 0);
  ASSERT_NO_FATAL_FAILURE(choose(feuds->List1, QStringLiteral("Singles Feud")));
  ASSERT_NO_FATAL_FAILURE(choose(feuds->List1, QStringLiteral("Male")));
  ASSERT_TRUE(feuds->AcceptLabel->isVisible());
  EXPECT_EQ(focus(), feuds->W1Combo) << nameOf(focus());
  ASSERT_NO_FATAL_FAILURE(tabTo(feuds->BackLabel));
  press(Qt::Key_Return);
  EXPECT_TRUE(feuds->AcceptLabel->isHidden());
  EXPECT_EQ(focus(), feuds->List1) << nameOf(focus());
  press(Qt::Key_Escape);  // the type
  press(Qt::Key_Escape);  // the feud list
  ASSERT_NE(feuds->List1->findItems(QStringLiteral("- Create New -"), Qt::MatchExactly).size(), 0);
  EXPECT_EQ(focus(), feuds->List1) << nameOf(focus());
  EXPECT_THAT(fakes.dialogs.take(), ::testing::IsEmpty());
  // An existing feud: its last step has the focus; the heat bar's keys as drawn.
  if (feuds->List1->count() > 1) {
    press(Qt::Key_Home);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_TRUE(feuds->HScroll1->isVisible());
    ASSERT_NO_FATAL_FAILURE(expectFocusUsable());
    ASSERT_NO_FATAL_FAILURE(tabTo(feuds->HScroll1));
    const int heat = feuds->HScroll1->value();
    press(heat < 100 ? Qt::Key_Right : Qt::Key_Left);
    EXPECT_EQ(feuds->HScroll1->value(), heat < 100 ? heat + 1 : heat - 1);
    press(Qt::Key_Escape);  // the participants
    press(Qt::Key_Escape);  // the gender
    press(Qt::Key_Escape);  // the type
    press(Qt::Key_Escape);  // the feud list
    ASSERT_NO_FATAL_FAILURE(expectFocusUsable());
  }
  fakes.dialogs.take();

  // Back to the overview, and on to the recap editor, which opens with the focus.
  ASSERT_NO_FATAL_FAILURE(tabTo(feuds->Label17));  // Cancel
  fakes.dialogs.answer(Answer::Yes);
  press(Qt::Key_Return);
  fakes.dialogs.take();
  ASSERT_EQ(window->currentScreen(), promotion);
  ASSERT_NO_FATAL_FAILURE(expectFocusUsable());
  ASSERT_NO_FATAL_FAILURE(tabTo(promotion->Label9));  // Back
  fakes.dialogs.answer(Answer::Yes);  // leave without saving
  press(Qt::Key_Return);
  fakes.dialogs.take();
  ASSERT_EQ(window->currentScreen(), promotions);
  ASSERT_NO_FATAL_FAILURE(expectFocusUsable());
  ASSERT_NO_FATAL_FAILURE(tabTo(promotions->Label3));  // Back
  press(Qt::Key_Return);
  fakes.dialogs.take();
  ASSERT_EQ(window->currentScreen(), overview);
  ASSERT_NO_FATAL_FAILURE(tabTo(overview->RecapEdit));
  press(Qt::Key_Return);
  auto* recaps = screen<RecapEditorScreen>();
  ASSERT_EQ(window->currentScreen(), recaps);
  ASSERT_NO_FATAL_FAILURE(expectFocusUsable());
  EXPECT_TRUE(recaps->isAncestorOf(focus())) << nameOf(focus());
}

}  // namespace
}  // namespace editor

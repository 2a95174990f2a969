/*
 * Tests the stats comparison window. FillStatsComparison turns a request and a roster into a
 * ComparisonTable, and showFor fills the grid and shows it without modality, centred over the
 * editor, which stays enabled. The tests check headers, the marked row, the top-row scrolling
 * limits, wheel and Ctrl paging, and the difference between hiding the window and ending the
 * program.
 */
#include "wrestler_editor/StatsComparisonWindow.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>
#include <QWheelEvent>

#include "support/FakeServices.h"
#include "ui/Colours.h"
#include "ui/LabelButton.h"
#include "ui/Placement.h"

namespace editor {
namespace {

// Wrestler i is named "W"+i; even indices join ABC and odd ones join XYZ, with draw value i+1. So
// ABC holds the values 1, 3, … 2·count−1.
std::vector<WrestlerRecord> promotionOf(int count) {
  std::vector<WrestlerRecord> roster;
  for (int i = 0; i < count; ++i) {
    WrestlerRecord w;
    w.NormalName = "W" + std::to_string(i);
    w.ContractPromotion = i % 2 == 0 ? "ABC" : "XYZ";
    w.DrawValue = std::to_string(i + 1);
    roster.push_back(w);
  }
  return roster;
}

class StatsComparisonWindowTest : public ::testing::Test {
 protected:
  StatsComparisonWindowTest() {
    editor.setGeometry(40, 30, 1000, 721);
    editor.show();
  }

  // Sends one vertical wheel event to the centre of the grid's viewport.
  void wheel(int rotation) {
    QWidget* viewport = window.MSFlexGrid1->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, rotation), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
  }

  QColor back(int row, int column) const {
    return window.MSFlexGrid1->item(row, column)->background().color();
  }

  FakeProgramEnd programEnd;
  QWidget editor;
  // programEnd is declared before the window so it already exists when the window is constructed.
  StatsComparisonWindow window{programEnd};
};

TEST_F(StatsComparisonWindowTest, compareFill_marksScrollsAndCentresOverTheUsableEditor) {
  const auto roster = promotionOf(200);  // 100 wrestlers of ABC, values 1, 3, ... 199
  const ComparisonTable table =
      FillStatsComparison({CompareStat::Draw, "W10", "W10", false, "150", "ABC"}, roster);
  window.showFor(&editor, table);

  EXPECT_EQ(window.windowTitle(), QStringLiteral("Stats Comparison"));
  EXPECT_EQ(window.size(), QSize(585, 463));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowModality(), Qt::NonModal);
  EXPECT_TRUE(editor.isEnabled());
  EXPECT_EQ(window.pos(), centredPosition(editor.frameGeometry(), window.frameGeometry().size()));

  const QHeaderView* header = window.MSFlexGrid1->horizontalHeader();
  EXPECT_EQ(window.MSFlexGrid1->model()->headerData(0, Qt::Horizontal).toString(), "Wrestler");
  EXPECT_EQ(window.MSFlexGrid1->model()->headerData(1, Qt::Horizontal).toString(), "Draw Value");
  EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1), twipsToPixels(8055));
  // rows() counts one more than the 100 data rows, and topRow uses the same numbering, so grid row
  // 74 shows as top row 75.
  EXPECT_EQ(window.rows(), 101);

  // W10 holds 150 from his box: after the 74 other values 1 .. 149 (his stored 21 not used).
  const int marked = 74;
  // The odd values 1 to 149 give 75 entries; without W10's own 21 that leaves 74, so W10 sorts
  // into grid row 74.
  EXPECT_EQ(window.MSFlexGrid1->item(marked, 0)->text(), "W10");
  EXPECT_EQ(window.MSFlexGrid1->item(marked, 1)->text(), "150");
  EXPECT_EQ(back(marked, 0), toQColor(DarkYellow));
  EXPECT_EQ(back(marked, 1), toQColor(DarkYellow));
  EXPECT_NE(back(marked - 1, 0), toQColor(DarkYellow));
  // The view scrolls so that the marked row is at the top.
  EXPECT_EQ(window.topRow(), marked + 1);
  EXPECT_EQ(window.MSFlexGrid1->item(0, 1)->text(), "1");
  EXPECT_EQ(window.MSFlexGrid1->item(1, 1)->text(), "3");
}

TEST_F(StatsComparisonWindowTest, topRowStopsWhereTheRowsBelowEnd_andRefillClears) {
  const auto roster = promotionOf(200);
  window.showFor(&editor,
                 FillStatsComparison({CompareStat::Draw, "W10", "W10", false, "99", "XYZ"}, roster));
  // W10 is not in XYZ, so nothing is marked and the view stays at the first row.
  EXPECT_EQ(window.topRow(), 1) << "nobody marked";

  window.showFor(&editor,
                 FillStatsComparison({CompareStat::Draw, "Neo", "", true, "99999", "ABC"}, roster));
  const int last = window.rows() - 1;
  // Neo's value of 99999 sorts after all the others, so Neo lands on the last data row.
  EXPECT_EQ(window.MSFlexGrid1->item(last - 1, 0)->text(), "Neo");
  EXPECT_GT(window.topRow(), 1);
  EXPECT_LT(window.topRow(), last) << "the view never scrolls past the last row";
  // At the end the last row is whole and the top row starts at the top edge.
  window.setTopRow(last);
  QTableWidget* grid = window.MSFlexGrid1;
  EXPECT_EQ(grid->rowViewportPosition(window.topRow() - 1), 0);
  const QRect lastRow = grid->visualItemRect(grid->item(last - 1, 1));
  EXPECT_LE(lastRow.bottom(), grid->viewport()->rect().bottom());
  EXPECT_EQ(grid->item(last - 1, 1)->textAlignment(), grid->item(last - 1, 0)->textAlignment());

  window.showFor(&editor, FillStatsComparison({CompareStat::Draw, "Q", "Q", false, "9", "NONE"},
                                              roster));
  // No wrestler is in NONE, so only the count's extra row remains and the wheel cannot move the
  // view in either direction.
  EXPECT_EQ(window.rows(), 1);
  EXPECT_EQ(window.topRow(), 1);
  wheel(-120);
  wheel(120);
  EXPECT_EQ(window.topRow(), 1);
}

TEST_F(StatsComparisonWindowTest, wheelStepsRowsAndPagesWithinBothEnds) {
  window.showFor(&editor, FillStatsComparison(
                              {CompareStat::Draw, "Neo", "", true, "0.5", "ABC"}, promotionOf(200)));
  ASSERT_EQ(window.topRow(), 1);
  // A page is the number of rows that fit in the grid height minus the header height.
  const int page = wheelPageRows(window.MSFlexGrid1->height(),
                                 window.MSFlexGrid1->horizontalHeader()->height());
  ASSERT_GT(page, 1);

  wheel(120);
  EXPECT_EQ(window.topRow(), 1) << "towards the start at the first row";
  wheel(-120);
  EXPECT_EQ(window.topRow(), 2);
  wheel(-360);
  EXPECT_EQ(window.topRow(), 3) << "one step whatever the rotation";

  // While Ctrl is held, each wheel event moves by one page instead of one row, clamped at both
  // ends.
  QTest::keyPress(window.MSFlexGrid1, Qt::Key_Control);
  EXPECT_TRUE(window.CtrlKeyDown);
  wheel(-120);
  EXPECT_EQ(window.topRow(), 3 + page);
  wheel(120);
  wheel(120);
  EXPECT_EQ(window.topRow(), 1) << "a page towards the start stops at the first row";
  QTest::keyRelease(window.MSFlexGrid1, Qt::Key_A);
  EXPECT_FALSE(window.CtrlKeyDown) << "any key-up ends the page step";
  wheel(-120);
  EXPECT_EQ(window.topRow(), 2);

  // Two hundred single steps are more than the table has rows, so the view reaches its end and
  // stops there.
  for (int i = 0; i < 200; ++i) wheel(-120);
  const int end = window.topRow();
  EXPECT_LE(end, window.rows() - 1);
  QTest::keyPress(window.MSFlexGrid1, Qt::Key_Control);
  wheel(-120);
  EXPECT_EQ(window.topRow(), end) << "a page at the end stays at the end";
  wheel(120);
  EXPECT_EQ(window.topRow(), end - page);
}

TEST_F(StatsComparisonWindowTest, closeWindowHides_closeBoxEndsTheProgram) {
  window.showFor(&editor, ComparisonTable{"Promotion", "Start Balance", 5000, 3055,
                                          {{"AB", "10", false}, {"CD", "5", true}}});
  // The first column takes the table's 5000-twip width, and rows are shown in the order given, not
  // sorted.
  EXPECT_EQ(window.MSFlexGrid1->columnWidth(0), twipsToPixels(5000));
  EXPECT_EQ(window.MSFlexGrid1->item(1, 0)->text(), "CD") << "rows stay in the caller's order";
  // The close box only requests the program end and the window stays visible; the Close Window
  // label hides it.
  window.close();
  EXPECT_EQ(programEnd.ends, 1);
  EXPECT_TRUE(window.isVisible());
  QTest::mouseClick(window.Label13, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.Label13->text(), "Close Window");
}

TEST_F(StatsComparisonWindowTest, escapeHidesAsCloseWindowDoes) {
  const ComparisonTable table{"Promotion", "Start Balance", 5000, 3055, {{"AB", "10", true}}};
  // Escape hides the window whether the window itself or its grid has focus, and never ends the
  // program.
  for (QWidget* target : {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.MSFlexGrid1)}) {
    window.showFor(&editor, table);
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible()) << target->objectName().toStdString();
  }
  EXPECT_EQ(programEnd.ends, 0);
}

}  // namespace
}  // namespace editor

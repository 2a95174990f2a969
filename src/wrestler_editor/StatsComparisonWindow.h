#pragma once
#include <QTableWidget>
#include <QWidget>

#include "wrestler_editor/stats_comparison.h"

namespace editor {

class LabelButton;
class ProgramEnd;

// The comparison grid: a table whose horizontal header is the fixed row 0.
class ComparisonGrid : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  // Public so the scroll range is known before the first paint.
  using QTableWidget::updateGeometries;
};

// A small modeless window with a two-column grid: a name and a value per row,
// the caller's own rows marked dark yellow. Made once, hidden between uses;
// every fill starts from a cleared grid. Callers: the wrestler editor's
// Compare, the promotion details' start-balance comparison.
class StatsComparisonWindow : public QWidget {
 public:
  explicit StatsComparisonWindow(ProgramEnd& programEnd, QWidget* parent = nullptr);

  // Fills the grid with the table's rows in their order, scrolls the last
  // marked row to the top, centres the window over the caller and shows it
  // without taking the caller's input.
  void showFor(QWidget* caller, const ComparisonTable& table);
  void fill(const ComparisonTable& table);

  // Rows and TopRow as the grid counts them: the header is row 0.
  int rows() const;
  int topRow() const;
  void setTopRow(int row);
  // One wheel turn: a positive rotation scrolls towards the start.
  void MouseWheel(int rotation);
  // True from Ctrl's key-down to any key-up: the wheel moves a page.
  bool CtrlKeyDown = false;

  ComparisonGrid* MSFlexGrid1;
  LabelButton* Label13;  // "Close Window"

 protected:
  // The close box ends the program at once, without saving.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void noteKey(QEvent* event);
  ProgramEnd& programEnd_;
};

}  // namespace editor

/*
 * Runs a fixed-size window with a read-only two-column grid and a Close button. fill loads a
 * ComparisonTable, shades highlighted rows dark yellow and scrolls the last highlighted row to the
 * top. showFor does the same, then repeats the scroll once the grid is on screen. Row numbers
 * treat the header as row 0, so rows() and topRow() are the row count and the scroll bar's value
 * plus one. The event filter takes wheel turns over the grid and turns them into a new top row
 * through wheelTopRow, with a page step while Ctrl is held.
 */
#include "wrestler_editor/StatsComparisonWindow.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>
#include <QWheelEvent>

#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/EditorFont.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/ProgramEnd.h"
#include "ui/TextConvert.h"

namespace editor {

StatsComparisonWindow::StatsComparisonWindow(ProgramEnd& programEnd, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      programEnd_(programEnd) {
  setObjectName(QStringLiteral("StatsComparisonWindow"));
  setWindowTitle(QStringLiteral("Stats Comparison"));
  fixSizeTwips(this, 8775, 6945);
  setBackColour(this, DarkBlue);
  addBackdrop(this);

  MSFlexGrid1 = new ComparisonGrid(this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  MSFlexGrid1->setColumnCount(2);
  MSFlexGrid1->verticalHeader()->hide();
  MSFlexGrid1->horizontalHeader()->setSectionsClickable(false);
  MSFlexGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
  // Per-item scrolling makes the vertical scroll bar's value a row index, which topRow and
  // setTopRow rely on.
  MSFlexGrid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  MSFlexGrid1->setWordWrap(false);
  MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Black on white cells, not the window's white on dark blue.
  QPalette cells = MSFlexGrid1->palette();
  cells.setColor(QPalette::Base, toQColor(White));
  cells.setColor(QPalette::Text, toQColor(Black));
  MSFlexGrid1->setPalette(cells);
  // The fixed header row in the grey of a button face, readable over the window's dark blue.
  QPalette fixedRow = MSFlexGrid1->horizontalHeader()->palette();
  for (QPalette::ColorRole role : {QPalette::Button, QPalette::Window})
    fixedRow.setColor(role, QColor(0xF0, 0xF0, 0xF0));
  for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText})
    fixedRow.setColor(role, Qt::black);
  MSFlexGrid1->horizontalHeader()->setPalette(fixedRow);
  setEditorFont(MSFlexGrid1, 9.75);
  placeTwips(MSFlexGrid1, 360, 240, 8055, 5895);
  // Whole rows only: scrolled to the end, the view would otherwise line the
  // last row up with its bottom edge and cut the top row in half.
  MSFlexGrid1->ensurePolished();
  const QHeaderView* header = MSFlexGrid1->horizontalHeader();
  // The height left for data rows is the grid's height less both frame edges and the header.
  const int rowsArea = MSFlexGrid1->height() - 2 * MSFlexGrid1->frameWidth() -
                       qMax(header->minimumHeight(), header->sizeHint().height());
  const int rowHeight = MSFlexGrid1->verticalHeader()->defaultSectionSize();
  // The grid is trimmed by the part of a row left over. With 385 pixels for rows and 30-pixel
  // rows, it loses 385 % 30 = 25 pixels and shows exactly 12 rows.
  MSFlexGrid1->resize(MSFlexGrid1->width(), MSFlexGrid1->height() - rowsArea % rowHeight);
  // Wheel events arrive at the viewport, not the grid, so the filter on the viewport is the one
  // that intercepts them.
  MSFlexGrid1->viewport()->installEventFilter(this);
  MSFlexGrid1->installEventFilter(this);
  // Key events are watched on both the grid and the window, so the Ctrl state is tracked wherever
  // the focus is.
  installEventFilter(this);

  Label13 = makeNavyButton(this, "Label13", "Close Window", 18);
  placeTwips(Label13, 360, 6240, 8055, 495);
  connect(Label13, &LabelButton::clicked, this, &QWidget::hide);
  closeOnEscape(this, [this] { hide(); });
}

void StatsComparisonWindow::fill(const ComparisonTable& table) {
  // Clearing drops the header labels too, so they are set again below.
  MSFlexGrid1->clear();
  MSFlexGrid1->setRowCount(static_cast<int>(table.rows.size()));
  MSFlexGrid1->setHorizontalHeaderLabels(
      {fromCp1252(table.nameHeader), fromCp1252(table.valueHeader)});
  MSFlexGrid1->setColumnWidth(0, twipsToPixels(table.nameWidth));
  MSFlexGrid1->setColumnWidth(1, twipsToPixels(table.valueWidth));
  const QBrush marked(toQColor(DarkYellow));
  for (int r = 0; r < MSFlexGrid1->rowCount(); ++r) {
    const ComparisonRow& row = table.rows[static_cast<std::size_t>(r)];
    auto* name = new QTableWidgetItem(fromCp1252(row.name));
    auto* value = new QTableWidgetItem(fromCp1252(row.value));
    name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    value->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (row.highlighted) {
      name->setBackground(marked);
      value->setBackground(marked);
    }
    MSFlexGrid1->setItem(r, 0, name);
    MSFlexGrid1->setItem(r, 1, value);
  }
  MSFlexGrid1->updateGeometries();
  const auto last = lastHighlightedRow(table.rows);
  // A table index becomes a grid row by adding one for the header. A last marked index of 4 asks
  // for top row 5, which is scroll value 4. With no marked row, row 1 shows first.
  setTopRow(last ? static_cast<int>(*last) + 1 : 1);
}

void StatsComparisonWindow::showFor(QWidget* caller, const ComparisonTable& table) {
  fill(table);
  show();
  CentreOnCaller(this, caller);
  raise();
  activateWindow();
  focusFirstControl(this);
  // Shown, the grid knows its height: scroll again as far as the rows allow.
  MSFlexGrid1->updateGeometries();
  const auto last = lastHighlightedRow(table.rows);
  setTopRow(last ? static_cast<int>(*last) + 1 : 1);
}

// The count includes the header row, as the grid's numbering needs.
int StatsComparisonWindow::rows() const { return MSFlexGrid1->rowCount() + 1; }

int StatsComparisonWindow::topRow() const { return MSFlexGrid1->verticalScrollBar()->value() + 1; }

void StatsComparisonWindow::setTopRow(int row) {
  // The scroll bar keeps the view from passing the last row.
  MSFlexGrid1->verticalScrollBar()->setValue(row - 1);
}

void StatsComparisonWindow::MouseWheel(int rotation) {
  // The page size comes from the grid's height and its header's height, and the Ctrl state chooses
  // a page step over a single-row step.
  const int page = wheelPageRows(MSFlexGrid1->height(), MSFlexGrid1->horizontalHeader()->height());
  setTopRow(wheelTopRow(topRow(), rows(), rotation, CtrlKeyDown, page));
}

void StatsComparisonWindow::noteKey(QEvent* event) {
  // Only a Ctrl press sets the flag, while any key release clears it, even one from a different
  // key.
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control)
    CtrlKeyDown = true;
  else if (event->type() == QEvent::KeyRelease)
    CtrlKeyDown = false;
}

bool StatsComparisonWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    // A key reaches the grid and then the window: note it once.
    if (watched == MSFlexGrid1 || (watched == this && !MSFlexGrid1->hasFocus())) noteKey(event);
    // Key events are only observed and still reach their target.
    return false;
  }
  if (watched == MSFlexGrid1->viewport() && event->type() == QEvent::Wheel) {
    const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
    // Vertical rotation scrolls. A wheel turned only sideways is swallowed without moving, and a
    // delta of zero on both axes calls MouseWheel(0).
    if (delta.y() != 0 || delta.x() == 0) MouseWheel(delta.y());
    // Consuming the event keeps the grid from also scrolling it in its own way.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void StatsComparisonWindow::closeEvent(QCloseEvent* event) {
  // The window stays open, and the program ends through programEnd_.
  event->ignore();
  programEnd_.endProgram();
}

}  // namespace editor

/*
 * Keeps list widgets, item lists and combo boxes in one order, listOrderLess over the model's
 * Windows-1252 bytes. Entries are converted to QStrings only after sorting. Whole lists are sorted
 * with a stable sort and filled in one pass. A single entry goes in by binary search over the rows
 * already shown, and each row is converted back to bytes for the comparison.
 */
#include "ui/SortedList.h"

#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QStringList>
#include <QStringListModel>
#include <algorithm>

#include "common/text.h"
#include "ui/TextConvert.h"

namespace editor {

void sortForList(std::vector<std::string>& entries) {
  // The stable sort keeps entries that listOrderLess finds equal in the order they were given.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });
}

QStringList itemsOf(const std::vector<std::string>& entries) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& e : entries) items.append(fromCp1252(e));
  return items;
}

QStringList sortedItems(std::vector<std::string> entries) {
  sortForList(entries);
  return itemsOf(entries);
}

void addSorted(QListWidget* list, const std::string& entry) {
  int low = 0;
  int high = list->count();
  // Finds the first row that sorts after the entry. For rows "a", "b", "b", "c" and the entry "b",
  // low ends at 3, after both rows equal to it. The list must already be in list order.
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (listOrderLess(entry, toCp1252(list->item(mid)->text())))
      high = mid;
    else
      low = mid + 1;
  }
  list->insertItem(low, fromCp1252(entry));
}

void fillSorted(QListWidget* list, std::vector<std::string> entries) {
  // The items are built before the clear, so the list is emptied only once the new items are
  // ready.
  const QStringList items = sortedItems(std::move(entries));
  list->clear();
  list->addItems(items);
}

QStringList sortedItemsAfterMarker(const std::string& marker, std::vector<std::string> entries) {
  sortForList(entries);
  QStringList items;
  items.reserve(static_cast<qsizetype>(entries.size()) + 1);
  // The marker comes first without being compared, even where its text would sort elsewhere.
  items.append(fromCp1252(marker));
  for (const std::string& entry : entries) items.append(fromCp1252(entry));
  return items;
}

void fillSortedAfterMarker(QListWidget* list, const std::string& marker,
                           std::vector<std::string> entries) {
  list->clear();
  list->addItems(sortedItemsAfterMarker(marker, std::move(entries)));
}

void showShared(QComboBox* box, QStringListModel* names) {
  // The box's own model goes with it (the box owns it); the shared one stays.
  if (box->model() == names) return;
  box->setModel(names);
  // Rows of one height: a drop-down of thousands of names opens at once.
  if (auto* view = qobject_cast<QListView*>(box->view())) view->setUniformItemSizes(true);
}

}  // namespace editor

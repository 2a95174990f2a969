#include "ui/SortedList.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <algorithm>

#include "common/text.h"
#include "ui/TextConvert.h"

namespace editor {

void sortForList(std::vector<std::string>& entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });
}

QStringList sortedItems(std::vector<std::string> entries) {
  sortForList(entries);
  QStringList items;
  items.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& e : entries) items.append(fromCp1252(e));
  return items;
}

void addSorted(QListWidget* list, const std::string& entry) {
  int low = 0;
  int high = list->count();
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
  const QStringList items = sortedItems(std::move(entries));
  list->clear();
  list->addItems(items);
}

namespace {
QStringList markerFirst(const std::string& marker, std::vector<std::string> entries) {
  sortForList(entries);
  QStringList items;
  items.reserve(static_cast<qsizetype>(entries.size()) + 1);
  items.append(fromCp1252(marker));
  for (const std::string& entry : entries) items.append(fromCp1252(entry));
  return items;
}
}  // namespace

void fillSortedAfterMarker(QListWidget* list, const std::string& marker,
                           std::vector<std::string> entries) {
  list->clear();
  list->addItems(markerFirst(marker, std::move(entries)));
}

void fillSorted(QComboBox* box, const QStringList& sorted) {
  box->clear();
  box->addItems(sorted);  // one insertion: item by item is slow on long lists
  box->setCurrentIndex(-1);
}

void fillSorted(QComboBox* box, std::vector<std::string> entries) {
  fillSorted(box, sortedItems(std::move(entries)));
}

void fillSortedAfterMarker(QComboBox* box, const std::string& marker,
                           std::vector<std::string> entries) {
  box->clear();
  box->addItems(markerFirst(marker, std::move(entries)));
}

}  // namespace editor

#include "ui/SortedList.h"

#include <QListWidget>
#include <algorithm>

#include "common/text.h"
#include "ui/TextConvert.h"

namespace editor {

void sortForList(std::vector<std::string>& entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });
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
  sortForList(entries);
  list->clear();
  for (const std::string& entry : entries) list->addItem(fromCp1252(entry));
}

}  // namespace editor

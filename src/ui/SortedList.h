#pragma once
#include <QStringList>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;

namespace editor {

// Sorted lists keep one order everywhere (listOrderLess: case-insensitive,
// ordinal, so "- Cancel" comes before letters and digits). Entries are the
// model's Windows-1252 texts.

void sortForList(std::vector<std::string>& entries);
// Adds one entry where the sorted list keeps it (after equal entries).
void addSorted(QListWidget* list, const std::string& entry);
// Replaces the list's entries with these, in list order.
void fillSorted(QListWidget* list, std::vector<std::string> entries);
// The marker entry ("- Create New -", "- Select Wrestler -") first, whatever
// the entries are, then the entries in list order.
void fillSortedAfterMarker(QListWidget* list, const std::string& marker,
                           std::vector<std::string> entries);
// The entries in list order, as items.
QStringList sortedItems(std::vector<std::string> entries);
// Replaces the box's items with these in list order; no item is shown.
void fillSorted(QComboBox* box, std::vector<std::string> entries);
// The same from items already in list order (one sort serves several boxes).
void fillSorted(QComboBox* box, const QStringList& sorted);
void fillSortedAfterMarker(QComboBox* box, const std::string& marker,
                           std::vector<std::string> entries);

}  // namespace editor

#pragma once
#include <QStringList>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;
class QStringListModel;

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
// The entries as items, in the order given.
QStringList itemsOf(const std::vector<std::string>& entries);
// The marker first, then the entries in list order, as items.
QStringList sortedItemsAfterMarker(const std::string& marker, std::vector<std::string> entries);

// Boxes that offer the same names share one model of them, sorted and
// converted once; each box keeps its own current item. A box showing a shared
// model is never filled or cleared on its own: that would change every box.
void showShared(QComboBox* box, QStringListModel* names);

}  // namespace editor

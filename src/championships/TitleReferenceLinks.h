#pragma once
#include <QString>

class QWidget;

namespace editor {

struct Services;

// The championships screen's two reference links. Each warns and opens
// nothing when there is nothing to look up; the label shows the busy pointer
// while the address is handed over and its link pointer afterwards.
inline constexpr const char* kTitleArticleCaption = "Check the Title History on Wikipedia";
inline constexpr const char* kTitleArticleTooltip =
    "Click here to go to the Wikipedia page for this title, which will list the full title "
    "history with dates when the title was won";
inline constexpr const char* kNoTitleNameWarning = "Cannot search Wikipedia without a Title name.";
inline constexpr const char* kNoChampionWarning = "There is no current champion to search for.";
QString championSearchCaption();  // "Count Them on " and the database's name
QString championSearchTooltip();

// The encyclopedia's article of the title name as typed.
void openTitleArticle(Services& services, QWidget* label, const QString& typedTitleName);
// The database's search for the first champion choice ("- Vacant -" or empty: a warning).
void openChampionSearch(Services& services, QWidget* label, const QString& champion);

}  // namespace editor

#pragma once
#include "common/paths.h"
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/records.h"
#include "common/status.h"

namespace editor {

struct PackModel;

// ---- The history file --------------------------------------------------------

// The entries in list order: the reverse of the file's block order.
struct TitleHistoryRead {
  std::vector<PreGameHistoryEntry> entries;
  // The reader stopped at an empty title line and some later line holds text:
  // a save would drop it, so the user is asked first.
  bool linesAfterEmptyTitle = false;
  // The lines read are not a whole number of three-line entries: a line is
  // missing somewhere, so later entries may read shifted. The file reader
  // names the file in `problem`.
  bool complete = true;
  std::size_t lineCount = 0;  // the lines read, up to the empty title line
  std::string problem;
};

// Reads blocks of three lines until the end or an empty title line; a block cut
// short by the end keeps its missing lines empty and marks the read incomplete.
TitleHistoryRead readTitleHistory(std::string_view bytes);

// The file's lines for a list: the last entry first, three lines each.
std::vector<std::string> titleHistoryLines(const std::vector<PreGameHistoryEntry>& list);

// One item per run of equal consecutive title names, in list order.
std::vector<std::string> titlesIncluded(const std::vector<PreGameHistoryEntry>& list);

// The open promotion's history file name, from its own FedTable row: its base
// name and ".history". nullopt (and the reason) when there is no row or the
// name is not a bare file name of the pack folder.
std::optional<std::string> NameOfHistoryFile(const PackModel& model, std::string* error = nullptr);
// Whether that file is found in any letter case: not while another promotion's
// name equals the open one's but for case (see PromotionFiles).
bool historyFileAnyCase(const PackModel& model);

// A missing file is no failure: nullopt with no error. `anyCase` false: the exact name only.
std::optional<TitleHistoryRead> readTitleHistoryFile(const PackPath& packFolder,
                                                     const std::string& name, std::string* error,
                                                     bool anyCase = true);
// Through the atomic writer: on failure the old file is whole and the error names it.
SaveResult writeTitleHistoryFile(const PackPath& packFolder, const std::string& name,
                                 const std::vector<PreGameHistoryEntry>& list, bool anyCase = true);

// ---- Pasted rows ---------------------------------------------------------------

inline constexpr const char* kNoChampionshipSelected = "- No Championship Selected -";
inline constexpr const char* kTitleVacated = "Title Vacated";
inline constexpr const char* kPasteProblem =
    "There was a problem with the copied data and the Title History has not been added to "
    "the file.";

// "October 12 or 13, 1998[5]" -> "Monday 12th October 1998", the weekday from
// the Gregorian calendar; nullopt when the text is not a real date of the
// form "Month D, YYYY" (after the range and footnote rules).
std::optional<std::string> PastedDateToLongDate(std::string_view dateText);

// The entries made from a copied title-history table, or the reason it is
// refused (then `entries` is empty). `utf8Text` is the clipboard's text;
// `titleName` is the selected title (Windows-1252) and names every entry.
// Rows of an unexpected shape refuse the whole paste; champion texts the code
// page cannot hold refuse it too, naming the line.
struct PasteConversion {
  std::vector<PreGameHistoryEntry> entries;
  std::string problem;
};
PasteConversion convertPastedRows(std::string_view utf8Text, const std::string& titleName);

// ---- The holder list article --------------------------------------------------

// The encyclopedia's list article name for a selected title of the open
// promotion, as "Heavyweight_Champions" after "/wiki/List_of_" ("'" as "%27").
std::string ListArticleName(const std::vector<TitleRecord>& titles, const std::string& promEditing,
                            const std::string& selectedTitle);

}  // namespace editor

/*
 * Reads and writes a promotion's pre-game title history file, which holds three lines per entry
 * (title name, change date, champion text) in the reverse of the screen's list order.
 * readTitleHistory and titleHistoryLines each reverse the order, so a read followed by a write
 * keeps the file's order. convertPastedRows turns rows copied from an encyclopedia's title table
 * into entries, refusing the whole paste on any unreadable row. ListArticleName builds the article
 * name of a title's holder list.
 */
#include "championships/title_history.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "common/cp1252.h"
#include "common/date_service.h"
#include "pack/pack_model.h"
#include "common/paths.h"
#include "pack/promotion_file.h"
#include "pack/record_file.h"
#include "common/text.h"
#include "common/text_file.h"
#include "pack/promotion_file.h"

namespace editor {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}
bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}
bool allDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return !text.empty();
}
// The search resumes after the inserted text, so a replacement containing `from`, like "'" to
// "%27", is not replaced again.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

}  // namespace

// ---- The history file --------------------------------------------------------

TitleHistoryRead readTitleHistory(std::string_view bytes) {
  TitleHistoryRead read;
  // Each line goes straight into its entry: no list of lines beside them.
  read.entries.reserve(countLines(bytes) / 3 + 1);
  // Counts 0 for name, 1 for date and 2 for champion within the current entry, and is passed to
  // recordField.
  std::size_t field = 0;
  bool ended = false;  // at an entry with no title
  forEachLine(bytes, [&](std::string_view line) {
    if (ended) {
      if (!line.empty()) read.linesAfterEmptyTitle = true;
      return;
    }
    if (field == 0) {
      // An empty line where a title name is due ends the list. Any non-empty line after it only
      // sets linesAfterEmptyTitle and is not counted.
      if (line.empty()) {
        ended = true;
        return;
      }
      read.entries.emplace_back();
    }
    recordField(read.entries.back(), field).assign(line);
    ++read.lineCount;
    field = (field + 1) % 3;
  });
  // Seven lines, for instance, give two full entries and a third holding only a name, and mark the
  // read incomplete.
  read.complete = read.lineCount % 3 == 0;
  std::reverse(read.entries.begin(), read.entries.end());  // newest first
  return read;
}

std::vector<std::string> titleHistoryLines(const std::vector<PreGameHistoryEntry>& list) {
  std::vector<std::string> lines;
  lines.reserve(list.size() * 3);
  // Walks the list backwards so the file gets back the order that readTitleHistory reversed.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    lines.push_back(it->HistoryTitleName);
    lines.push_back(it->HistoryChangeDate);
    lines.push_back(it->HistoryChampionText);
  }
  return lines;
}

std::vector<std::string> titlesIncluded(const std::vector<PreGameHistoryEntry>& list) {
  std::vector<std::string> titles;
  // Names each run of equal title names once, in list order. A title whose entries are not
  // adjacent appears once per run.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (i == 0 || list[i].HistoryTitleName != list[i - 1].HistoryTitleName)
      titles.push_back(list[i].HistoryTitleName);
  return titles;
}

std::optional<std::string> NameOfHistoryFile(const PackModel& model, std::string* error) {
  const auto& row = model.openPromotion.row;
  std::string name;
  if (row && *row < model.fedTable.size()) {
    const std::string base = model.fedTable[*row].FedBaseName();
    if (!base.empty()) name = preGameHistoryFileName(base);
  }
  // A missing row, an empty base name and a name that isBareName rejects all give nullopt and,
  // when asked, the error text.
  if (name.empty() || !isBareName(name)) {
    if (error)
      *error = "The Pre-Game Title Histories file of this promotion has no valid name ('" + name +
               "'), so it cannot be read, saved or deleted.";
    return std::nullopt;
  }
  return name;
}

bool historyFileAnyCase(const PackModel& model) {
  const auto& row = model.openPromotion.row;
  // With no usable promotion row it answers true, which selects the any-case lookup.
  if (!row || *row >= model.fedTable.size()) return true;
  return PromotionFiles(model.packFolder(), model.fedTable, model.fedTable[*row].ListOfFedFiles).anyCase();
}

std::optional<TitleHistoryRead> readTitleHistoryFile(const PackPath& packFolder,
                                                     const std::string& name, std::string* error,
                                                     bool anyCase) {
  // Without the any-case lookup the name is joined straight to the folder, so it must pass
  // isBareName first.
  if (!anyCase && !isBareName(name)) return std::nullopt;
  const std::filesystem::path path =
      anyCase ? packFilePath(packFolder, PackText(name)) : packFolder / PackText(name);
  // A missing file gives nullopt with no error; only an entry that exists but is not a file sets
  // one.
  if (!isPackEntry(path)) {
    if (isOtherEntry(path) && error) *error = misreadMessage(path, Misread::NotAFile);
    return std::nullopt;
  }
  const auto bytes = readFileBytes(path, error);
  if (!bytes) return std::nullopt;
  // A mark would become part of the first title's name, and a save that puts
  // another entry first would carry it into the middle of the file.
  const std::string_view unmarked = withoutByteOrderMark(*bytes);
  TitleHistoryRead read = readTitleHistory(unmarked);
  // `problem` gathers the incomplete-entry and lone line feed notes, joined by a space, then
  // further notes after a blank line. The read is returned even when problem is non-empty.
  if (!read.complete) read.problem = incompleteRecordFileMessage(name, read.lineCount, 3);
  if (hasLoneLineFeed(*bytes))
    read.problem += (read.problem.empty() ? "" : " ") + loneLineFeedMessage(name);
  const auto note = [&read](const std::string& text) {
    if (!text.empty()) read.problem += (read.problem.empty() ? "" : "\r\n\r\n") + text;
  };
  if (unmarked.size() != bytes->size()) note(byteOrderMarkLeftOutMessage(name));
  note(byteWarning(unmarked, name));
  return read;
}

SaveResult writeTitleHistoryFile(const PackPath& packFolder, const std::string& name,
                                 const std::vector<PreGameHistoryEntry>& list, bool anyCase) {
  // Unlike the read, the name is checked with isBareName whether or not the any-case lookup is
  // used.
  if (!isBareName(name))
    return SaveResult::notMade(Status::failure("'" + name + "' is not a valid file name."));
  return saveLines(anyCase ? packFilePath(packFolder, PackText(name)) : packFolder / PackText(name),
                   titleHistoryLines(list));
}

// ---- Pasted rows ---------------------------------------------------------------

namespace {

constexpr std::string_view kDagger = "\xE2\x80\xA0";  // U+2020 in UTF-8
constexpr std::string_view kEmDash = "\xE2\x80\x94";  // U+2014 in UTF-8
constexpr std::size_t npos = std::string_view::npos;

// Lines cut at CR LF, CR or LF; the text as if followed by one line end, so
// a trailing line end leaves one empty last line and the empty text one line.
std::vector<std::string_view> pastedLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// A first cell of digits and points whose value lies 1 to 5 above the counter
// moves the counter to it (rounded half to even, as the table numbers are whole).
void updateRowCounter(std::string_view line, long long& counter) {
  const std::size_t tab = line.find('\t');
  if (tab == npos || tab == 0) return;
  const std::string_view cell = line.substr(0, tab);
  for (char c : cell)
    if ((c < '0' || c > '9') && c != '.') return;
  std::size_t end = 0;
  bool point = false;
  // The value is the run before a second point, so "12.5.1" reads as 12.5.
  for (; end < cell.size(); ++end) {
    if (cell[end] == '.') {
      if (point) break;
      point = true;
    }
  }
  const std::string_view run = cell.substr(0, end);
  double value = 0;
  // A lone point stays 0, which can never be 1 to 5 above the counter.
  if (run != ".") {
    const auto [ptr, ec] = std::from_chars(run.data(), run.data() + run.size(), value);
    if (ec != std::errc() || ptr != run.data() + run.size()) return;
  }
  const double step = value - static_cast<double>(counter);
  // Counter 3 with cell "5" gives step 2, so the counter becomes 5; cell "9" is 6 ahead and leaves
  // it alone; "4.5" moves it to 4.
  if (step >= 1 && step <= 5) counter = static_cast<long long>(std::nearbyint(value));
}

// The second cell of a line: from the first TAB at or after its second character
// to the next TAB.
std::optional<std::string> secondCell(std::string_view line) {
  // For "3\tA\tB\t" this gives "A"; a line without a second TAB gives nullopt.
  const std::size_t first = line.size() > 1 ? line.find('\t', 1) : npos;
  if (first == npos) return std::nullopt;
  const std::size_t next = line.find('\t', first + 1);
  if (next == npos) return std::nullopt;
  return std::string(line.substr(first + 1, next - first - 1));
}

bool beginsWithMonth(std::string_view line) {
  for (const char* month : kMonthNames)
    if (startsWith(line, std::string(month) + " ")) return true;
  return false;
}

struct PastedRow {
  std::string date, champion;
  std::size_t line;
};

// The date of a row whose champion cell ends in a line break, read from the
// lines after it (which it consumes).
std::optional<std::string> continuedRowDate(const std::vector<std::string_view>& lines,
                                            std::size_t& next) {
  // Reads three layouts. An empty next line may be followed by a line opening with a month, whose
  // first cell is the date. Otherwise the date is the second cell of the line after that. A
  // non-empty next line ends the champion cell at "]" or ")" plus TAB, and the date is the
  // following cell or, failing that, the next line's second cell.
  if (next >= lines.size()) return std::nullopt;
  const std::string_view l2 = lines[next++];
  auto fromThirdLine = [&]() -> std::optional<std::string> {
    if (next >= lines.size()) return std::nullopt;
    return secondCell(lines[next++]);
  };
  if (l2.empty()) {
    if (next >= lines.size()) return std::nullopt;
    const std::string_view l3 = lines[next];
    if (!beginsWithMonth(l3)) return fromThirdLine();
    ++next;
    const std::size_t tab = l3.find('\t');
    if (tab == npos) return std::nullopt;
    return std::string(l3.substr(0, tab));
  }
  std::size_t from = 0;
  if (l2[0] == '[') {
    const std::size_t p = l2.find("]\t");
    if (p == npos) return std::nullopt;
    from = p + 2;
  } else {
    // For "Smith)[a]\tMay 1, 2000\t" the ")[" match moves p to "]", so the date read is "May 1,
    // 2000".
    std::size_t p = l2.find(")\t");
    if (p == npos) p = l2.find(")[");
    if (p == npos) return std::nullopt;
    if (p + 1 < l2.size() && l2[p + 1] == '[') p += 3;  // a one-character footnote mark
    from = p + 2;
  }
  // A line that ends at the mark holds no date: it is in the next line's second cell.
  const std::size_t tab = from < l2.size() ? l2.find('\t', from) : npos;
  if (tab == npos) return fromThirdLine();
  return trim(l2.substr(from, tab - from));
}

}  // namespace

// Accepts a month name, day, comma and four-digit year, optionally followed by a "[..]" footnote.
// "Between X and Y" keeps only Y, and a day "D or E" keeps D. The result is the weekday from
// calendarWeekday, the day with OrdinalSuffix, the month name and the year.
std::optional<std::string> PastedDateToLongDate(std::string_view dateText) {
  std::string text(dateText);
  if (startsWith(text, "Between ")) {
    const std::size_t later = text.find("and ");
    if (later == std::string::npos) return std::nullopt;
    text = text.substr(later + 4);
  } else if (endsWith(text, "]")) {
    text = text.substr(0, text.find('['));
  }
  // The last six characters must be a comma, a space and four year digits.
  if (text.size() < 6 || text[text.size() - 6] != ',' || text[text.size() - 5] != ' ')
    return std::nullopt;
  const std::string year = text.substr(text.size() - 4);
  if (!allDigits(year)) return std::nullopt;
  int month = 0;
  std::size_t monthLength = 0;
  for (int m = 0; m < 12; ++m) {
    const std::string name = kMonthNames[m];
    if (startsWith(text, name + " ")) {
      month = m + 1;
      monthLength = name.size();
    }
  }
  if (month == 0 || text.size() < monthLength + 1 + 6) return std::nullopt;
  std::string day = trim(std::string_view(text).substr(monthLength + 1, text.size() - 6 - monthLength - 1));
  // With "3 or 4", the first "or" is at index 2, so the day becomes "3".
  if (day.find(" or ") != std::string::npos) day = day.substr(0, day.find("or") - 1);
  if (day.size() > 2 || !allDigits(day)) return std::nullopt;
  const std::string weekday = calendarWeekday(std::stoi(day), month, std::stoi(year));
  // An empty weekday from calendarWeekday refuses the date.
  if (weekday.empty()) return std::nullopt;
  return weekday + " " + day + OrdinalSuffix(day) + " " + kMonthNames[month - 1] + " " + year;
}

// Works in two passes. The first collects each recognised row's date and champion text and refuses
// the paste on a row it cannot read or when no rows are found. The second converts every row and
// refuses on the first bad date or unstorable character, so no partial list is returned.
PasteConversion convertPastedRows(std::string_view utf8Text, const std::string& titleName) {
  const PasteConversion refused{{}, kPasteProblem};
  const std::vector<std::string_view> lines = pastedLines(utf8Text);
  std::vector<PastedRow> rows;
  long long counter = 0;
  std::size_t next = 0;
  while (next < lines.size()) {
    const std::size_t lineNumber = next + 1;
    const std::string_view line = lines[next++];
    updateRowCounter(line, counter);
    const std::string mark = std::to_string(counter);
    // The counter starts at 0, which never matches, so the first row "1\t..." is recognised only
    // after updateRowCounter moves the counter to 1. The counter is then 2, so "2\t..." matches
    // without another move.
    const bool numbered = counter != 0 && startsWith(line, mark + "\t");
    const bool dagger = startsWith(line, std::string(kDagger) + "\t");
    if (numbered || dagger) {
      const std::size_t t1 = line.find('\t');
      const std::size_t t2 = line.find('\t', t1 + 1);
      PastedRow row{{}, {}, lineNumber};
      std::optional<std::string> date;
      // With a third TAB the date is the third cell. A line holding only the mark, a TAB and the
      // trimmed champion continues on later lines. Any other layout has no date and refuses the
      // paste.
      if (t2 != npos) {
        row.champion = trim(line.substr(t1 + 1, t2 - t1 - 1));
        const std::size_t t3 = line.find('\t', t2 + 1);
        if (t3 != npos) date = trim(line.substr(t2 + 1, t3 - t2 - 1));
      } else {
        row.champion = trim(line.substr(t1 + 1));
        const std::string rowMark = numbered ? mark : std::string(kDagger);
        if (line == rowMark + "\t" + row.champion) date = continuedRowDate(lines, next);
      }
      if (!date) return refused;
      row.date = std::move(*date);
      rows.push_back(std::move(row));
      if (numbered) ++counter;
    } else if (startsWith(line, std::string(kEmDash) + "\t")) {
      const std::size_t t1 = line.find('\t');
      // Rows starting with the dash mark but not "Vacated" are skipped. A vacated row takes its
      // date from one character past "Vacated" up to the next TAB, and its champion text is
      // kTitleVacated.
      if (line.substr(t1 + 1, 7) != "Vacated") continue;
      const std::size_t from = t1 + 9;
      const std::size_t tab = from <= line.size() ? line.find('\t', from) : npos;
      if (tab == npos) return refused;
      rows.push_back({std::string(line.substr(from, tab - from)), kTitleVacated, lineNumber});
    }
  }
  if (rows.empty()) return refused;

  PasteConversion result;
  result.entries.reserve(rows.size());
  for (const PastedRow& row : rows) {
    const auto date = PastedDateToLongDate(row.date);
    if (!date) return refused;
    // Each champion must convert exactly. The message gives the row's first line in the paste,
    // counted from 1.
    const auto champion = utf8ToCp1252Exact(row.champion);
    if (!champion)
      return {{},
              "Line " + std::to_string(row.line) +
                  " of the copied data holds a character that the Data Pack's files cannot "
                  "store, so the Title History has not been added to the file."};
    result.entries.push_back({titleName, *date, *champion});
  }
  return result;
}

// ---- The holder list article --------------------------------------------------

std::string ListArticleName(const std::vector<TitleRecord>& titles, const std::string& promEditing,
                            const std::string& selectedTitle) {
  // Takes the holder name of the last matching record, or stays empty when no record matches.
  std::string text;
  for (const TitleRecord& record : titles)
    if (record.TitleOwnerInitials == promEditing && record.TitleName == selectedTitle)
      text = record.TitleHolderName;
  replaceAll(text, " ", "_");
  replaceAll(text, "'", "%27");
  replaceAll(text, "-", "_");
  struct Brand {
    std::string_view whenA, whenB, from, to;
  };
  // When the text starts with whenA or whenB, every occurrence of `from` in it becomes `to`.
  static constexpr Brand kBrands[] = {
      {"WWE_RAW_", "RAW_", "RAW_", "Raw_"},
      {"WWE_SD_", "SD_", "SD_", "SmackDown_"},
      {"WWE_SD!_", "SD!_", "SD!_", "SmackDown_"},
      {"IMPACT!_", "IMPACT!_", "IMPACT!_", "Impact_"},
      {"Impact!_", "Impact!_", "Impact!_", "Impact_"},
      {"IMPACT_", "IMPACT_", "IMPACT_", "Impact_"},
  };
  for (const Brand& brand : kBrands)
    if (startsWith(text, brand.whenA) || startsWith(text, brand.whenB))
      replaceAll(text, brand.from, brand.to);
  // "X_World_Champion" becomes "X_World_Champions", whatever the case of "champion".
  if (endsWith(toLower(text), "champion")) text += "s";
  // The initials and "_" are prefixed unless the name already starts with them or matches one of
  // the listed exceptions.
  if (!startsWith(text, promEditing + "_") && promEditing != "NJPW" && !startsWith(text, "FTW_") &&
      !startsWith(text, "Impact_"))
    text = promEditing + "_" + text;
  return text;
}

}  // namespace editor

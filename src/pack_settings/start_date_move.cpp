/*
 * Works out in memory everything that moving a data pack's start date changes: injuries and
 * contract expiries on the roster, title reigns in championships files, each promotion's next big
 * show and pre-game feuds, and the expected viewerships and start date lines of the main data.
 * StartDateMove drives the rest. It first refuses to go on when a file it must change cannot be
 * read whole, then counts the days between the stored and the new date with countDays and passes
 * that DayCount to the roster step. Changed files are collected as FileWrite entries and nothing
 * is written here. The tallies in MoveCounts feed the closing summary message.
 */
#include "pack_settings/start_date_move.h"

#include <algorithm>

#include "pack/main_data.h"
#include "common/paths.h"
#include "pack/record_file.h"
#include "common/text.h"
#include "pack/promotion_file.h"
#include "pack/wrestlers_file.h"

namespace editor {

namespace fs = std::filesystem;

namespace {

// Record sizes come from the record types, so the title and feud walks step through their files in
// whole records of these sizes.
constexpr std::size_t kTitleLines = recordLines<TitleRecord>();
constexpr std::size_t kFeudLines = recordLines<PreGameFeudRecord>();
// Offsets within a title record.
constexpr std::size_t kChampionText = 6, kChampion1 = 7, kChampion2 = 8, kChampion3 = 9,
                      kReignDays = 10, kDefences = 13, kWonDate = 14, kHistoryText = 15;
// Offsets within a feud record.
constexpr std::size_t kFeudLength = 1, kFeudStart = 2;

// A contract expiry ends in its four-digit year, so the last four characters are the year; a
// shorter text is taken whole.
std::string lastFour(const std::string& s) { return s.size() <= 4 ? s : s.substr(s.size() - 4); }

// A walk from one LongDate text towards a date.
int walkFromText(const std::string& longDate, const DateRegister& to, int limit) {
  DateRegisters regs;
  FullDateToParts(regs, longDate);
  return DayWalk(regs, regs.in, to, limit);
}

// Nine characters is the length taken after "<DOB="; anything ConvertDOB rejects counts as no
// birth date.
bool isBirthDateCode(const std::string& code) {
  return code.size() == 9 && ConvertDOB(code).ok;
}

}  // namespace

// Direction is decided by year, then month, then day number, so the walk always runs from the
// earlier date to the later one; an equal date counts as forwards.
DayCount countDays(const DateRegister& oldDate, const DateRegister& newDate) {
  DayCount c;
  const double oldYear = readNumber(oldDate.year), newYear = readNumber(newDate.year);
  const int oldMonth = monthNumber(oldDate.month), newMonth = monthNumber(newDate.month);
  if (newYear != oldYear)
    c.MovedForwards = newYear > oldYear;
  else if (newMonth != oldMonth)
    c.MovedForwards = newMonth > oldMonth;
  else
    c.MovedForwards = readNumber(newDate.num) >= readNumber(oldDate.num);

  DateRegisters regs;
  const int steps = c.MovedForwards ? DayWalk(regs, oldDate, newDate, kMoveDayLimit)
                                    : DayWalk(regs, newDate, oldDate, kMoveDayLimit);
  c.found = steps >= 0;
  // When the walk fails, DaysMoved is pinned at the 4,000 limit. Injuries then shorten by that
  // much, and distanceLine reports more than 4,000 days.
  c.DaysMoved = c.found ? steps : kMoveDayLimit;
  return c;
}

namespace {

// One wrestler's moved fields, in place; false when the move leaves them alone.
template <class W>
bool moveWrestler(W& w, const DayCount& days, double n, const std::string& newYear, Random& random,
                  MoveCounts& counts) {
  // W is either a WrestlerRecord or a MovedWrestler; both carry the four fields used here.
  bool moved = false;
  // Injuries only shrink on a forward move; a backward move leaves them as they are.
  if (days.MovedForwards && w.InjuryDays != "0") {
    ++counts.injuries;
    moved = true;
    const double injury = valueOfText(w.InjuryDays);
    // With 30 injury days, a 10-day move leaves 20. A move of 30 days or more heals the wrestler:
    // condition becomes 80 and status details are cleared.
    if (injury > days.DaysMoved) {
      w.InjuryDays = formatPlain(injury - days.DaysMoved);
    } else {
      w.InjuryDays = "0";
      w.ConditionValue = "80";
      w.StatusDetails.clear();
    }
  }
  if (w.ContractExpiry == "Free Agent") return moved;
  const std::string yearText = lastFour(w.ContractExpiry);
  const double y = valueOfText(yearText);
  // With a new year of 2020, an expiry in 2030 (more than five years ahead), 2019 (already past)
  // or 2020 itself is replaced by a random month and a year from 2021 to 2025. An expiry in 2022
  // is kept.
  if (y - n > 5 || n > y || yearText == newYear) {
    const int month = random.between(1, 12);
    const int offset = random.between(1, 5);
    w.ContractExpiry = std::string(kMonthNames[month - 1]) + " " + formatPlain(n + offset);
    ++counts.expiries;
    moved = true;
  }
  return moved;
}

}  // namespace

// Runs the same per-wrestler step as StartDateMove, but in place on the roster.
void moveRoster(std::vector<WrestlerRecord>& roster, const DayCount& days,
                const std::string& newYear, Random& random, MoveCounts& counts) {
  const double n = readNumber(newYear);
  for (WrestlerRecord& w : roster) moveWrestler(w, days, n, newYear, random, counts);
}

// Fields are swapped rather than assigned, so the roster's old values land in moved; calling this
// twice with the same list restores both.
void swapMovedFields(std::vector<WrestlerRecord>& roster, std::vector<MovedWrestler>& moved) {
  for (MovedWrestler& m : moved) {
    WrestlerRecord& w = roster.at(m.index);
    w.InjuryDays.swap(m.InjuryDays);
    w.ConditionValue.swap(m.ConditionValue);
    w.StatusDetails.swap(m.StatusDetails);
    w.ContractExpiry.swap(m.ContractExpiry);
  }
}

void moveTitles(Lines& lines, const DateRegister& newDate, MoveCounts& counts) {
  const std::string vacatedOn = LongDate(newDate);
  // The k + kTitleLines <= size test stops before a partial record at the end, which is left
  // untouched.
  for (std::size_t k = 0; k + kTitleLines <= lines.size(); k += kTitleLines) {
    if (lines[k + kChampionText] == "Vacant") continue;
    // The reign is the day count from the won date to the new date; only a changed count is
    // written and counted.
    const int reign = walkFromText(lines[k + kWonDate], newDate, kMoveDayLimit);
    if (reign >= 0) {
      if (readNumber(lines[k + kReignDays]) != reign) {
        lines[k + kReignDays] = std::to_string(reign);
        ++counts.reignsChanged;
      }
      continue;
    }
    // When the won date does not reach the new date within 4,000 days, the title is vacated as of
    // the new date.
    lines[k + kChampionText] = "Vacant";
    lines[k + kChampion1].clear();
    lines[k + kChampion2].clear();
    lines[k + kChampion3].clear();
    lines[k + kReignDays] = "0";
    lines[k + kDefences] = "0";
    lines[k + kWonDate] = vacatedOn;
    lines[k + kHistoryText] = "Title Vacated";
    ++counts.titlesVacated;
  }
}

bool moveNextBigShow(Lines& fedfile, const DateRegister& newDate, MoveCounts& counts) {
  // A file that does not reach the last big-show line returns false, so it is not added to the
  // writes.
  if (fedfile.size() < fedIdx(fed_line::NextBigShowDaysAnnounced) + 1) return false;
  std::string& name = fedfile[fedIdx(fed_line::NextBigShowName)];
  std::string& date = fedfile[fedIdx(fed_line::NextBigShowDate)];
  // With no show or no date the file stays unchanged but still returns true, so the caller writes
  // it back as it is.
  if (name == "None" || date.empty()) return true;
  DateRegisters regs;
  FullDateToParts(regs, date);
  const DateRegister show = regs.in;
  // The show is kept when it lies within 366 days of the new date. Otherwise its name, level, date
  // and announced days are reset.
  if (DayWalk(regs, newDate, show, kNextBigShowDayLimit) >= 0) return true;
  name = "None";
  fedfile[fedIdx(fed_line::NextBigShowLevel)].clear();
  date.clear();
  fedfile[fedIdx(fed_line::NextBigShowDaysAnnounced)] = "0";
  ++counts.bigShowsCleared;
  return true;
}

void moveFeuds(Lines& lines, const DateRegister& newDate, MoveCounts& counts) {
  // Kept records move up over deleted ones in one pass.
  std::size_t kept = 0, k = 0;
  for (; k + kFeudLines <= lines.size(); k += kFeudLines) {
    // A feud whose start does not reach the new date within 360 days is dropped; otherwise its
    // length becomes that day count.
    const int length = walkFromText(lines[k + kFeudStart], newDate, kFeudDayLimit);
    if (length < 0) {
      ++counts.feudsDeleted;
      continue;
    }
    lines[k + kFeudLength] = std::to_string(length);
    if (kept != k)
      std::move(lines.begin() + static_cast<std::ptrdiff_t>(k),
                lines.begin() + static_cast<std::ptrdiff_t>(k + kFeudLines),
                lines.begin() + static_cast<std::ptrdiff_t>(kept));
    kept += kFeudLines;
  }
  // The partial record behind the last whole one stays as it was.
  if (kept != k)
    std::move(lines.begin() + static_cast<std::ptrdiff_t>(k), lines.end(),
              lines.begin() + static_cast<std::ptrdiff_t>(kept));
  lines.resize(kept + (lines.size() - k));
}

void switchExpectedViewers(Lines& maindata, const std::string& oldYear,
                           const std::string& newYear) {
  const double from = readNumber(oldYear), to = readNumber(newYear);
  // Only a move across 2014 converts. Going from 2015 to 2010 turns a stored 2500000 into "2.500",
  // and going back to 2014 or later turns 2.5 into 2500000.
  const bool toMillions = from >= 2014 && to < 2014;
  const bool toPlain = from < 2014 && to >= 2014;
  if (!toMillions && !toPlain) return;
  for (int line : {maindata_line::ExpectedViewersL6, maindata_line::ExpectedViewersL5,
                   maindata_line::ExpectedViewersL4}) {
    // Lines past the end of a short main data file are skipped, not added.
    if (idx(line) >= maindata.size()) continue;
    std::string& v = maindata[idx(line)];
    v = toMillions ? formatDecimals(readNumber(v) / 1000000, 3)
                   : formatPlain(readNumber(v) * 1000000);
  }
}

int countAgesOutOfRange(const std::vector<WrestlerRecord>& roster, const DateRegister& date) {
  int count = 0;
  for (const WrestlerRecord& w : roster) {
    // Wrestlers with no "<DOB=" tag are not counted at all. A tag whose nine characters are no
    // valid birth date is counted through kBadAge.
    const auto code = textAfterFirst(w.WrestlerTags, "<DOB=", 9);
    if (!code) continue;
    const int age = isBirthDateCode(*code)
                        ? CalcAndShowAge2(*code, date.num, date.month, date.year)
                        : kBadAge;
    if (age < 15 || age > 100) ++count;
  }
  return count;
}

Message ageMessage(int n) {
  // Zero gives an information message; any other count gives a warning with singular or plural
  // wording.
  if (n == 0) return {MessageIcon::Information, "All wrestlers remain in the Age range 15 - 100.", {}};
  const std::string text =
      std::to_string(n) +
      (n == 1 ? " wrestler is now not within the allowed Age range 15 - 100."
              : " wrestlers are now not within the allowed Age range 15 - 100.") +
      kCrLf + kCrLf + "Use the filter on the wrestlers screen to identify them.";
  return {MessageIcon::Warning, text, {}};
}

std::string distanceLine(const DayCount& d) {
  const std::string way = d.MovedForwards ? "forwards" : "backwards";
  // A failed count is reported as more than 4,000 days instead of showing the pinned DaysMoved
  // value.
  if (!d.found)
    return "Start Date moved " + way +
           " more than 4,000 days. Some things will not have been changed.";
  return "Start Date moved " + way + " " + std::to_string(d.DaysMoved) + " day(s).";
}

Message summaryMessage(const DayCount& d, const MoveCounts& c) {
  const std::string crlf = kCrLf;
  std::string text = "All information in the Data Pack checked and updated." + crlf + crlf +
                     distanceLine(d) + crlf + crlf;
  text += "Injuries Updated: " + std::to_string(c.injuries) + crlf;
  text += "Contract Expiry Dates Changed: " + std::to_string(c.expiries) + crlf;
  text += "Titles Vacated: " + std::to_string(c.titlesVacated) + crlf;
  text += "Title Reigns Changed: " + std::to_string(c.reignsChanged) + crlf;
  text += "Next Big Shows Cleared: " + std::to_string(c.bigShowsCleared) + crlf;
  text += "Feuds Deleted: " + std::to_string(c.feudsDeleted);
  return {MessageIcon::Information, text, {}};
}

namespace {

constexpr const char* kNothingMoved =
    "So the start date has not been changed and no file has been changed.";

// A file the move must change that was not read whole (or is no plain file)
// stops it before anything is written, naming the file and why.
bool wholeForMove(const fs::path& path, Status& status) {
  if (Status whole = readableWhole(path); !whole) {
    // readableWhole's error text comes first, followed by the note that nothing was changed.
    status = Status::failure(whole.error() + "\r\n\r\n" + kNothingMoved);
    return false;
  }
  return true;
}

// Reads a file the move changes; a failure names it.
std::optional<Lines> readForMove(const LineReader& read, const fs::path& path,
                                 const std::string& name, Status& status) {
  // The whole-file check runs before the reader, so an unreadable or non-plain file is reported in
  // readableWhole's wording rather than the generic text below.
  if (!wholeForMove(path, status)) return std::nullopt;
  auto lines = read(path);
  if (!lines)
    status = Status::failure("The file '" + name +
                             "' could not be read, so the start date has not been changed and "
                             "no file has been changed.");
  return lines;
}

}  // namespace

DateRegister storedStartDate(const PackIdentity& id) {
  return {id.DataPackStartDay, id.DataPackStartNumber, id.DataPackStartMonth,
          id.DataPackStartYear};
}

void setStartDateLines(Lines& maindata, const DateRegister& d) {
  const int lines[] = {maindata_line::GameStartDay, maindata_line::GameStartNumber,
                       maindata_line::GameStartMonth, maindata_line::GameStartYear};
  const std::string* parts[] = {&d.day, &d.num, &d.month, &d.year};
  for (int i = 0; i < 4; ++i)
    if (idx(lines[i]) < maindata.size()) maindata[idx(lines[i])] = *parts[i];
}

// StartDateMove takes any LineReader; this one forwards to readLines.
std::optional<Lines> readLinesForMove(const fs::path& path) { return readLines(path); }

StartDateMoveResult StartDateMove(const PackModel& model, const DateRegister& newDate,
                                  Random& random, const LineReader& read) {
  StartDateMoveResult r;
  const DateRegister oldDate = storedStartDate(model.identity);
  const PackPath pack = model.packFolder();

  // The move works on a copy of the main data; the model is never changed.
  r.maindata = model.maindata;
  switchExpectedViewers(r.maindata, oldDate.year, newDate.year);

  // The roster's file takes the moved dates too.
  if (!wholeForMove(packFilePath(pack, kWrestlersFileName), r.status)) return r;
  // A promotion whose file cannot be read would keep its old dates.
  if (std::string odd = unreadPromotionFilesMessage(pack); !odd.empty()) {
    r.status = Status::failure(odd + "\r\n\r\n" + kNothingMoved);
    return r;
  }

  // Days are counted only after the up-front checks pass.
  r.days = countDays(oldDate, newDate);
  const double year = readNumber(newDate.year);
  for (std::size_t i = 0; i < model.roster.size(); ++i) {
    const WrestlerRecord& w = model.roster[i];
    // Only the four moved fields are copied. A wrestler is kept, with his roster index for
    // swapMovedFields, only when moveWrestler reports a change.
    MovedWrestler m{i, w.InjuryDays, w.ConditionValue, w.StatusDetails, w.ContractExpiry};
    if (moveWrestler(m, r.days, year, newDate.year, random, r.counts)) r.roster.push_back(std::move(m));
  }

  // A folder in a championships file's place is a file the move cannot read.
  if (const auto odd = listNonFilesWithExtension(pack, kChampionshipsFileExtension); !odd.empty()) {
    // wholeForMove is called here only to set the failure message; the move stops whatever it
    // returns.
    wholeForMove(pack / PackText(odd[0]), r.status);
    return r;
  }
  // A failure reading any championships file returns at once with the status set.
  for (const std::string& name : listFilesWithExtension(pack, kChampionshipsFileExtension)) {
    const PackPath path = pack / PackText(name);
    auto lines = readForMove(read, path, name, r.status);
    if (!lines) return r;
    moveTitles(*lines, newDate, r.counts);
    r.files.push_back({path, name, std::move(*lines)});
  }

  for (const FedTableRow& row : model.fedTable) {
    const PromotionFiles files(pack, model.fedTable, row.ListOfFedFiles);
    const auto fedPath = files.findEntry(row.ListOfFedFiles);
    // When no promotion file is found, the path is still checked so that a non-file there stops
    // the move. If the check passes, the promotion is skipped along with its feuds file.
    if (!fedPath) {
      // A pipe or a device in its place is named, never passed by.
      if (!wholeForMove(pack / PackText(row.ListOfFedFiles), r.status)) return r;
      continue;
    }
    auto fedfile = readForMove(read, *fedPath, row.ListOfFedFiles, r.status);
    if (!fedfile) return r;
    // A promotion file too short for its big-show lines is not added to the writes, but its feuds
    // file is still handled.
    if (moveNextBigShow(*fedfile, newDate, r.counts))
      r.files.push_back({*fedPath, row.ListOfFedFiles, std::move(*fedfile)});

    const std::string feudsName = preGameFeudsFileName(row.FedBaseName());
    const auto feudsPath = files.findEntry(feudsName);
    if (!feudsPath) {
      if (!wholeForMove(pack / PackText(feudsName), r.status)) return r;
      continue;
    }
    auto feuds = readForMove(read, *feudsPath, feudsName, r.status);
    if (!feuds) return r;
    moveFeuds(*feuds, newDate, r.counts);
    r.files.push_back({*feudsPath, feudsName, std::move(*feuds)});
  }

  // The start date lines are set last, after every read has succeeded.
  setStartDateLines(r.maindata, newDate);

  // The move changes no birth date.
  r.ages = ageMessage(countAgesOutOfRange(model.roster, newDate));
  r.summary = summaryMessage(r.days, r.counts);
  return r;
}

}  // namespace editor

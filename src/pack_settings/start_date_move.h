#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/date_service.h"
#include "common/message.h"
#include "pack/pack_model.h"
#include "common/random.h"
#include "pack/records.h"
#include "common/status.h"
#include "common/text_file.h"

namespace editor {

// Longest walks of the move, in days.
inline constexpr int kMoveDayLimit = 4000;
inline constexpr int kNextBigShowDayLimit = 366;
inline constexpr int kFeudDayLimit = 360;

// The direction of a move and its distance, counted day by day.
struct DayCount {
  bool MovedForwards = true;
  int DaysMoved = 0;  // 0 .. 4000
  bool found = true;  // false: more than 4,000 days, or a date that never meets the other
};
DayCount countDays(const DateRegister& oldDate, const DateRegister& newDate);

struct MoveCounts {
  int injuries = 0;
  int expiries = 0;
  int titlesVacated = 0;
  int reignsChanged = 0;
  int bigShowsCleared = 0;
  int feudsDeleted = 0;
};

// Shortens injuries on a forward move and renews contract expiries that no
// longer fit the new year, in place.
void moveRoster(std::vector<WrestlerRecord>& roster, const DayCount& days,
                const std::string& newYear, Random& random, MoveCounts& counts);

// A wrestler the move changes: his place in the roster and the fields it
// moves, so that the roster is never copied whole.
struct MovedWrestler {
  std::size_t index = 0;
  std::string InjuryDays, ConditionValue, StatusDetails, ContractExpiry;
};
// Swaps the moved fields with the roster's: once to move it, again to undo.
void swapMovedFields(std::vector<WrestlerRecord>& roster, std::vector<MovedWrestler>& moved);

// A championships file's lines: reigns recounted to the new date or titles
// vacated. Only whole 20-line records are walked; trailing lines stay.
void moveTitles(Lines& lines, const DateRegister& newDate, MoveCounts& counts);

// A promotion file's next big show, cleared when its date lies outside the
// window from the new date to 366 days after it. False when the file is too
// short to hold it (then it is neither read nor changed).
bool moveNextBigShow(Lines& fedfile, const DateRegister& newDate, MoveCounts& counts);

// A pre-game feuds file's lines: lengths recounted or feuds removed. Only whole
// 12-line records are walked; trailing lines stay.
void moveFeuds(Lines& lines, const DateRegister& newDate, MoveCounts& counts);

// Expected viewerships are stored in millions before 2014 and as plain
// numbers from 2014: lines 339 to 341 switch form when a move crosses it.
void switchExpectedViewers(Lines& maindata, const std::string& oldYear,
                           const std::string& newYear);

// Wrestlers whose age at the date lies outside 15 to 100; a birth-date token
// that is no birth date counts as outside.
int countAgesOutOfRange(const std::vector<WrestlerRecord>& roster, const DateRegister& date);
Message ageMessage(int outOfRange);

std::string distanceLine(const DayCount& days);
Message summaryMessage(const DayCount& days, const MoveCounts& counts);

// The pack's stored start date, and the main data lines that hold it.
DateRegister storedStartDate(const PackIdentity& identity);
void setStartDateLines(Lines& maindata, const DateRegister& date);

// One file the move rewrites, with its whole new content.
struct FileWrite {
  PackPath path;
  std::string name;  // as the user knows it
  Lines lines;
};

// Everything a move changes, worked out in memory; nothing is written.
struct StartDateMoveResult {
  Status status;  // failure: a file could not be read; nothing else is set
  DayCount days;
  MoveCounts counts;
  // The wrestlers that changed, in roster order.
  std::vector<MovedWrestler> roster;
  // Championships files, then each promotion file followed by its feuds file.
  std::vector<FileWrite> files;
  Lines maindata;  // start date and expected viewerships changed
  Message ages;
  Message summary;
};

// How the move reads a file's lines; nullopt when it cannot be read.
using LineReader = std::function<std::optional<Lines>(const std::filesystem::path&)>;
std::optional<Lines> readLinesForMove(const std::filesystem::path& path);

// Moves the open pack from its stored start date to `newDate` (the pickers'
// four parts).
StartDateMoveResult StartDateMove(const PackModel& model, const DateRegister& newDate,
                                  Random& random, const LineReader& read = readLinesForMove);

}  // namespace editor

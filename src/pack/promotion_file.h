#pragma once
#include "common/paths.h"
#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "pack/pack_model.h"
#include "pack/record_file.h"
#include "pack/records.h"
#include "common/status.h"
#include "common/text_file.h"

namespace editor {

// Line numbers (1-based) of the promotion file; `fedfile` holds line n at index
// n - 1 (fedIdx). Lines no editor uses belong to the game and are carried.
namespace fed_line {
inline constexpr int FedInitials = 1;
inline constexpr int FedLongName = 2;
inline constexpr int FedLogo = 3;
inline constexpr int FedLevel = 4;
inline constexpr int FedStartBalance = 5;
inline constexpr int FedCodeLine = 6;
inline constexpr int FedDescription = 7;
inline constexpr int FedOwner = 8;
inline constexpr int FedRosterSplit = 9;
inline constexpr int FedBrand1Name = 10;
inline constexpr int FedBrand2Name = 11;
inline constexpr int FedTVCoverage = 12;
inline constexpr int WeeklyShowSlots = 13;  // four slots of 7 lines: see weeklyShowLine
inline constexpr int FedHouseShowAttendance = 41;
inline constexpr int FedPrimaryTVAttendance = 42;
inline constexpr int FedPrimaryProdValues = 43;
inline constexpr int FedSecondaryProdValues = 44;
inline constexpr int FedBigShowProdValues = 45;
inline constexpr int FedMomentum = 46;
inline constexpr int FedBigShowsOnPPV = 47;
inline constexpr int FedBigShowPPVBuys = 48;
inline constexpr int FedBigShowAttendance = 49;
inline constexpr int BigShowMonthSlots = 50;  // twelve months of 3 lines: see bigShowLine
inline constexpr int TalkShowSegments = 86;   // two segments of 3 lines: see talkShowLine
inline constexpr int FedReservedNumber = 92;
inline constexpr int FedConvertedMarker = 93;
inline constexpr int AuthorityFigureSlots = 94;  // four slots of 2 lines: see authorityFigureLine
inline constexpr int FedInterviewer1 = 102;
inline constexpr int FedInterviewer2 = 103;
inline constexpr int FedCountry = 104;
inline constexpr int NextBigShowName = 105;
inline constexpr int NextBigShowLevel = 106;
inline constexpr int NextBigShowDate = 107;
inline constexpr int NextBigShowDaysAnnounced = 108;
inline constexpr int WeeklyShowCommentators = 109;  // 4 seats per slot: see commentatorLine
inline constexpr int FedOwnerJobTitle = 125;
inline constexpr int FedBrand1Logo = 126;
inline constexpr int FedBrand2Logo = 127;
inline constexpr int FedScreenImages = 128;  // seven lines
inline constexpr int FedDivisionNames = 135;  // ten lines: see divisionLine
inline constexpr int FedOwnerWelcomeMessage = 145;
inline constexpr int FedTrainingCampName = 146;
inline constexpr int FedTrainingCampLevel = 147;
inline constexpr int FedSecondaryTVAttendancePercent = 148;
inline constexpr int LegacySS1Name = 149;
inline constexpr int LegacySS1Logo = 150;
inline constexpr int LegacySS2Name = 151;
inline constexpr int LegacySS2Logo = 152;
inline constexpr int FedHouseProdValues = 153;
inline constexpr int FedTVFreshness = 154;
inline constexpr int FedReservedLines = 155;  // ten lines

// Weekly show slots: 0 PS1, 1 PS2, 2 SS1, 3 SS2.
inline constexpr int kWeeklyShowSlotLines = 7;
inline constexpr int WeeklyShowName = 0, WeeklyShowDay = 1, WeeklyShowLogo = 2,
                     WeeklyShowBrand = 3, WeeklyShowType = 4, WeeklyShowQuality = 5,
                     WeeklyShowViewership = 6;
constexpr int weeklyShowLine(int slot, int offset) {
  return WeeklyShowSlots + kWeeklyShowSlotLines * slot + offset;
}
// Big show months: 0 January .. 11 December.
inline constexpr int BigShowName = 0, BigShowBrand = 1, BigShowLogo = 2;
constexpr int bigShowLine(int month, int offset) { return BigShowMonthSlots + 3 * month + offset; }
// Talk-show segments 0 and 1.
inline constexpr int TalkShowName = 0, TalkShowHost = 1, TalkShowOnShow = 2;
constexpr int talkShowLine(int segment, int offset) {
  return TalkShowSegments + 3 * segment + offset;
}
// Authority figure slots 0 .. 3.
inline constexpr int AuthorityFigureName = 0, AuthorityFigureTitle = 1;
constexpr int authorityFigureLine(int slot, int offset) {
  return AuthorityFigureSlots + 2 * slot + offset;
}
// Commentator seat 0 .. 3 of weekly show slot 0 .. 3.
constexpr int commentatorLine(int slot, int seat) { return WeeklyShowCommentators + 4 * slot + seat; }
// Division slot 1 .. 10 ("01" .. "10").
constexpr int divisionLine(int slot) { return FedDivisionNames - 1 + slot; }
}  // namespace fed_line

// Index into `fedfile` of a 1-based line number.
constexpr std::size_t fedIdx(int line) { return static_cast<std::size_t>(line - 1); }

inline constexpr std::size_t kPromotionFileLines = 164;
// Older forms written by earlier versions, told apart by their line count.
inline constexpr std::size_t kPromotionFile238Lines = 238;
inline constexpr std::size_t kPromotionFile271Lines = 271;

inline constexpr const char* kPromotionFileExtension = ".fed";
inline constexpr const char* kChampionshipsFileExtension = ".titles";
inline constexpr const char* kPreGameFeudsFileSuffix = "-feuds.qz1";
inline constexpr const char* kPreGameHistoryFileExtension = ".history";
inline constexpr const char* kRecapFileExtension = ".recap";

// The prefix the open drops from the start of a promotion's file names (once
// per open, replacing a file of the shorter name). No name the editor makes
// begins with it.
inline constexpr std::string_view kStrippedPrefix = "1_";
bool hasStrippedPrefix(std::string_view name);
// The name as the opens leave it: every leading "1_" dropped.
std::string withoutStrippedPrefix(std::string_view name);

// A promotion file's name without its last four characters ("" when shorter).
std::string FedBaseName(std::string_view fedFileName);
std::string promotionFileName(std::string_view fedBaseName);      // base + ".fed"
std::string championshipsFileName(std::string_view fedBaseName);  // base + ".titles"
std::string preGameFeudsFileName(std::string_view fedBaseName);   // base + "-feuds.qz1"
std::string preGameHistoryFileName(std::string_view fedBaseName); // base + ".history"
std::string recapFileName(std::string_view fedBaseName);          // base + ".recap"

// The line at a 1-based line number, or "" past the end of a short file.
const std::string& fedLine(const Lines& fedfile, int line);

// ---- The promotion file ----------------------------------------------------

// Every line of a promotion file, whatever its count; nullopt (and the reason)
// when it cannot be read. `fileName` is a bare name in the pack folder, found
// without regard to letter case. A leading byte-order mark is left out (see
// promotionFileLines); `note`, when given, gets what to tell of the file's bytes.
std::optional<Lines> readPromotionFile(const PackPath& packFolder,
                                       const std::string& fileName, std::string* error = nullptr,
                                       std::string* note = nullptr);
// A promotion file's lines from its bytes, without a leading byte-order mark:
// it would become part of the initials, which name the promotion in every file.
Lines promotionFileLines(std::string_view bytes);
// The initials a promotion file's bytes name: line 1 trimmed, without a mark.
// A line 1 that ran into the next ones (a lone LF) names none that can be
// trusted: the file name stands in, so the whole text never becomes a name.
std::string promotionFileInitials(std::string_view bytes, const std::string& fileName);
// What to tell of a promotion file's bytes ("" for none): a mark left out,
// NUL bytes kept.
std::string promotionFileByteWarning(std::string_view bytes, const std::string& fileName);
// The same file's bytes, for a reader that keeps them.
std::optional<std::string> readPromotionFileBytes(const PackPath& packFolder,
                                                  const std::string& fileName, std::string* error);
void writePromotionLines(const Lines& fedfile, std::ostream& out);

// What stands where a promotion file should but is no plain file (a folder, a
// pipe), each in its reader's words, at most kListedNamesMax of them: a road
// that walks every promotion stops on it rather than pass its promotion by.
// "" when there is none. `alsoListed` (other lines of the same kind) come first.
std::string unreadPromotionFilesMessage(const PackPath& packFolder,
                                        const std::vector<std::string>& alsoListed = {});
// Written whole through the atomic writer, back to the file of that name.
SaveResult writePromotionFile(const PackPath& packFolder, const std::string& fileName,
                              const Lines& fedfile);

// Deletes a file of the pack folder (any letter case) for the reason given
// when it is there; a missing file is no failure, a pipe, a device or a socket
// in its place is one. A link is removed as a link.
Status deletePackFileIfExists(const PackPath& packFolder, const std::string& name, DeleteWhy why);

// ---- Where a promotion's files are ------------------------------------------

// The game ignores letter case in file names, so a promotion's files (its
// .fed and the companions named after it: .titles, .history, -feuds.qz1,
// .recap) are found in any case, but only while no other promotion of the
// table has a .fed name equal to this one's but for case: then only the exact
// names are this promotion's, so nothing another promotion owns is read,
// written, moved or deleted as this one's. Every road to a promotion's files
// goes through this one rule.
class PromotionFiles {
 public:
  PromotionFiles(PackPath pack, const FedTable& table, std::string fedFile);
  // At the open, before the table is built: the .fed names listed.
  PromotionFiles(PackPath pack, const std::vector<std::string>& fedFiles, std::string fedFile);

  const PackPath& pack() const { return pack_; }
  const std::string& fedFile() const { return fedFile_; }
  std::string base() const;
  // Whether a name is found in other letter case too.
  bool anyCase() const { return anyCase_; }
  // The promotion's file `name` (its .fed, or a companion's name): the pack
  // entry, or a pipe, a device or a socket in its place, which a delete or a
  // whole read must meet; nullopt when there is none.
  std::optional<PackPath> find(const std::string& name) const;
  // The same, pack entries only: what a reader may open.
  std::optional<PackPath> findEntry(const std::string& name) const;
  // Where `name` is written: the entry found, or a new one of that exact name.
  PackPath entry(const std::string& name) const;

 private:
  PackPath pack_;
  std::string fedFile_;
  bool anyCase_ = true;
};

// Deletes the promotion's file `name` for the reason given when it is there.
Status deletePromotionFileIfExists(const PromotionFiles& files, const std::string& name, DeleteWhy why);

// The .fed names of the list that another of the list equals but for letter
// case (the game's platform cannot hold both in one folder), in list order.
std::vector<std::string> fedNamesDifferingOnlyInCase(const std::vector<std::string>& fedFiles);

// ---- Companion files: record lists read from bytes, and thin file wrappers ----

RecordFile<TitleRecord> titlesFromBytes(std::string_view bytes, const std::string& fileName);
RecordFile<PreGameFeudRecord> feudsFromBytes(std::string_view bytes, const std::string& fileName);
RecordFile<PreGameHistoryEntry> historyFromBytes(std::string_view bytes,
                                                 const std::string& fileName);
RecordFile<RecapScreen> recapFromBytes(std::string_view bytes, const std::string& fileName);

// A missing file reads as an empty, complete list.
RecordFile<TitleRecord> readChampionshipsFile(const PromotionFiles& files);
RecordFile<PreGameFeudRecord> readPreGameFeudsFile(const PromotionFiles& files);
RecordFile<PreGameHistoryEntry> readPreGameHistoryFile(const PromotionFiles& files);
RecordFile<RecapScreen> readRecapFile(const PromotionFiles& files);

// The same by base name alone, found in any letter case: for a pack whose
// promotion table is not at hand (test fixtures). The editor's roads go
// through PromotionFiles.
RecordFile<TitleRecord> readChampionshipsFile(const PackPath& packFolder, std::string_view fedBaseName);
RecordFile<PreGameFeudRecord> readPreGameFeudsFile(const PackPath& packFolder, std::string_view fedBaseName);
RecordFile<PreGameHistoryEntry> readPreGameHistoryFile(const PackPath& packFolder, std::string_view fedBaseName);
RecordFile<RecapScreen> readRecapFile(const PackPath& packFolder, std::string_view fedBaseName);
SaveResult writeChampionshipsFile(const PackPath& packFolder, std::string_view fedBaseName,
                              const std::vector<TitleRecord>& titles);
SaveResult writePreGameFeudsFile(const PackPath& packFolder, std::string_view fedBaseName,
                             const std::vector<PreGameFeudRecord>& feuds);
SaveResult writePreGameHistoryFile(const PackPath& packFolder, std::string_view fedBaseName,
                               const std::vector<PreGameHistoryEntry>& entries);
SaveResult writeRecapFile(const PackPath& packFolder, std::string_view fedBaseName,
                      const std::vector<RecapScreen>& screens);

// Each writes the whole list (an empty list gives an empty file).
SaveResult writeChampionshipsFile(const PromotionFiles& files, const std::vector<TitleRecord>& titles);
SaveResult writePreGameFeudsFile(const PromotionFiles& files, const std::vector<PreGameFeudRecord>& feuds);
SaveResult writePreGameHistoryFile(const PromotionFiles& files,
                               const std::vector<PreGameHistoryEntry>& entries);
SaveResult writeRecapFile(const PromotionFiles& files, const std::vector<RecapScreen>& screens);

}  // namespace editor

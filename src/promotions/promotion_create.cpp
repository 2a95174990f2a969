/*
 * Starts a new promotion in memory and names its files once General Details gives it initials.
 * NewPromotionTemplate builds the template of promotion-file lines once, on first use.
 * createPromotion loads that template into the open promotion under the placeholder initials and
 * puts the overview into its Template state, with only General Details enabled and marked red.
 * newPromotionFileName turns the initials into a file-name base through safeBase, then appends 1,
 * 2, ... until baseTaken finds no FedTable row and no pack file using that base.
 */
#include "promotions/promotion_create.h"

#include <algorithm>
#include <string_view>

#include "common/paths.h"
#include "common/text.h"
#include "pack/promotion_file.h"

namespace editor {

namespace {

// Every line starts as "-", so any line not set below keeps "-".
Lines buildTemplate() {
  namespace L = fed_line;
  Lines t(kPromotionFileLines, "-");
  const auto set = [&t](int line, const char* value) { t[fedIdx(line)] = value; };
  set(L::FedInitials, "");
  set(L::FedLongName, "");
  set(L::FedLevel, "1");
  set(L::FedStartBalance, "650000");
  set(L::FedDescription, "");
  set(L::FedOwner, "NA");
  set(L::FedRosterSplit, "No");
  set(L::FedBrand1Name, "");
  set(L::FedBrand2Name, "");
  set(L::FedTVCoverage, "None");
  // Blanks every line from the first weekly-show slot up to the house-show attendance line, which
  // is set on its own next.
  for (int line = L::WeeklyShowSlots; line < L::FedHouseShowAttendance; ++line) set(line, "");
  set(L::FedHouseShowAttendance, "100");
  set(L::FedPrimaryTVAttendance, "100");
  set(L::FedPrimaryProdValues, "1");
  set(L::FedSecondaryProdValues, "1");
  set(L::FedBigShowProdValues, "1");
  set(L::FedMomentum, "60");
  set(L::FedBigShowsOnPPV, "No");
  set(L::FedBigShowPPVBuys, "10");
  set(L::FedBigShowAttendance, "100");
  // One big show per month: each gets an empty name and brand, and "NA" for its logo.
  for (int month = 0; month < 12; ++month) {
    set(L::bigShowLine(month, L::BigShowName), "");
    set(L::bigShowLine(month, L::BigShowBrand), "");
    set(L::bigShowLine(month, L::BigShowLogo), "NA");
  }
  for (int segment = 0; segment < 2; ++segment) {
    set(L::talkShowLine(segment, L::TalkShowName), "NA");
    set(L::talkShowLine(segment, L::TalkShowHost), "");
    set(L::talkShowLine(segment, L::TalkShowOnShow), "");
  }
  set(L::FedReservedNumber, "0");
  set(L::FedConvertedMarker, "Converted");
  // The range is inclusive, so the second interviewer line is blanked too.
  for (int line = L::AuthorityFigureSlots; line <= L::FedInterviewer2; ++line) set(line, "");
  set(L::FedCountry, "USA");
  set(L::NextBigShowName, "None");
  set(L::NextBigShowLevel, "");
  set(L::NextBigShowDate, "");
  set(L::NextBigShowDaysAnnounced, "0");
  set(L::FedSecondaryTVAttendancePercent, "60");
  return t;
}

// The lower-cased initials with every character a file name cannot hold, and a
// leading ".", made "_". A name the platform keeps for a device gets a "_"
// before its extension; one beginning with the prefix the open strips gets a
// "_" in front, so the open never renames the files over another's.
std::string safeBase(const std::string& initials) {
  std::string base = toLower(initials);
  for (char& ch : base) {
    const auto u = static_cast<unsigned char>(ch);
    // Control characters, DEL and the characters listed here become "_", so "W:C" gives "w_c".
    if (u < 0x20 || u == 0x7F || std::string_view("\\/:*?<>|\"").find(ch) != std::string_view::npos) ch = '_';
  }
  // A leading "." would hide the files, and a hidden file is no file of the pack.
  if (!base.empty() && base.front() == '.') base.front() = '_';
  // Initials that are empty give "_", so the file name always has a base.
  if (base.empty()) base = "_";
  // The "_" goes before the first ".", or at the end when there is none; std::min keeps npos from
  // being used as the insert position.
  if (isReservedDeviceName(base)) base.insert(std::min(base.find('.'), base.size()), "_");
  if (hasStrippedPrefix(base)) base.insert(0, "_");
  return base;
}

// A base is taken when a FedTable row's file name matches the .fed name ignoring case, which also
// catches rows not yet on disk, or when any of the five files that would share the base is already
// in the pack folder.
bool baseTaken(const PackPath& pack, const FedTable& table, const std::string& base) {
  const std::string fed = promotionFileName(base);
  for (const FedTableRow& row : table)
    if (toLower(row.ListOfFedFiles) == toLower(fed)) return true;
  for (const std::string& name : {fed, championshipsFileName(base), preGameFeudsFileName(base),
                                  preGameHistoryFileName(base), recapFileName(base)})
    if (findNoCase(pack, PackText(name))) return true;
  return false;
}

}  // namespace

const Lines& NewPromotionTemplate() {
  // Built on the first call and shared afterwards; createPromotion copies it into fedfile by
  // assignment.
  static const Lines lines = buildTemplate();
  return lines;
}

void createPromotion(OpenPromotion& open, PromotionOverviewState& overview) {
  // Clearing first drops whatever the previously open promotion left, before the template goes in.
  open.clear();
  open.PromEditing = kNewPromotionInitials;
  open.fedfile = NewPromotionTemplate();

  overview.heading = "Promotion Overview (New Promotion)";
  overview.searchEnabled = false;
  overview.deleteEnabled = false;
  overview.creation = PromotionCreation::Template;
  const auto show = [&overview](Section s, const char* caption, bool enabled) {
    overview[s].caption = caption;
    overview[s].enabled = enabled;
  };
  show(Section::LblGenDetails, "General Details", true);
  show(Section::LblWeeklyShows, "Weekly Shows (0)", false);
  show(Section::LblBigShows, "Big Shows (0)", false);
  show(Section::LblChampionships, "Championships (0)", false);
  show(Section::LblPGTitleHistories, "Pre-Game Title Histories", false);
  show(Section::LblAuthFigs, "Authority Figures (0)", false);
  show(Section::LblPromRels, "Promotion Relationships (0)", false);
  show(Section::LblPreGameFeuds, "Pre-Game Feuds (0)", false);
  show(Section::LblDivisions, "Divisions (0)", false);
  // Title histories and divisions carry no status colour: theirs stays.
  for (Section s : {Section::LblWeeklyShows, Section::LblBigShows, Section::LblChampionships,
                    Section::LblAuthFigs, Section::LblPromRels, Section::LblPreGameFeuds})
    overview[s].status = FedSectionStatus::Green;
  // General Details is the only enabled section, and the only one marked red.
  overview[Section::LblGenDetails].status = FedSectionStatus::Red;
}

std::string newPromotionFileName(const PackPath& packFolder, const FedTable& table,
                                 const std::string& initials) {
  const std::string base = safeBase(initials);
  std::string candidate = base;
  // Numbering starts at 1: if "abc" is taken, "abc1" is tried, then "abc2", each checked against
  // the table, the pack folder and the reserved device names.
  for (int n = 1; baseTaken(packFolder, table, candidate) || isReservedDeviceName(candidate); ++n)
    candidate = base + std::to_string(n);
  return promotionFileName(candidate);
}

}  // namespace editor

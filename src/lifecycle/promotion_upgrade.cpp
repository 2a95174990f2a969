/*
 * Brings a pack's promotion files from the 238- and 271-line forms to the 164-line form and
 * applies the repairs every open needs. FedUpgradeSequence runs four passes in order on one file's
 * lines in memory, and each pass checks for the line count it expects, so an old file flows
 * through every pass it fits while a current one meets only the later ones. UpgradePromotionFile
 * reads the bytes, runs the sequence and writes back only on change, championships first.
 * UpgradePromotionFiles repeats that for each listed file and turns failures and cautions into
 * warnings while the rest go on.
 */
#include "lifecycle/promotion_upgrade.h"

#include <array>
#include <utility>

#include "pack/main_data.h"
#include "common/paths.h"
#include "common/text.h"
#include "pack/promotion_file.h"

namespace editor {
namespace fs = std::filesystem;
namespace L = fed_line;

namespace {

// Layout of the 271-line form, as list indexes.
constexpr std::array<std::size_t, 4> kSinglesBlocks{85, 100, 115, 130};
constexpr std::array<std::size_t, 4> kTagBlocks{145, 163, 181, 199};
constexpr std::size_t kTagCardLevels = 254;
constexpr std::size_t kSinglesImages = 258;
constexpr std::size_t kTagImages = 262;

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Any gender other than "Male" or "Female", and any weight other than "Light" or "Heavy", gives
// "A"; for example, a singles title with "Female", "Heavy" and "No" gives
// "<TYP=SING><GEN=F><WEI=H><TITLE>".
std::string titleTags(bool tagTeam, const std::string& gender, const std::string& weight,
                      const std::string& hardcore) {
  std::string tags = tagTeam ? "<TYP=TAG>" : "<TYP=SING>";
  tags += gender == "Male" ? "<GEN=M>" : gender == "Female" ? "<GEN=F>" : "<GEN=A>";
  tags += weight == "Light" ? "<WEI=L>" : weight == "Heavy" ? "<WEI=H>" : "<WEI=A>";
  if (hardcore == "Yes") tags += "<HC>";
  tags += "<TITLE>";
  return tags;
}

TitleRecord singlesTitle(const Lines& f, std::size_t k) {
  const std::size_t b = kSinglesBlocks[k];
  TitleRecord t;
  t.TitleOwnerInitials = f[0];
  t.TitleName = f[b];
  t.TitleHolderName = f[b + 1];
  t.TitleValue = f[b + 2];
  t.TitleHiddenValue = "0";
  t.TitleBrand = f[b + 7];
  t.TitleChampionText = f[b + 8];
  t.TitleReignDays = f[b + 9];
  t.TitleRecordHolder = f[b + 10];
  t.TitleRecordReignDays = f[b + 11];
  t.TitleDefences = f[b + 12];
  t.TitleWonDate = f[b + 13];
  t.TitleHistoryText = f[b + 14];
  t.TitleBriefcaseTarget = "-";
  t.TitleTags = titleTags(false, f[b + 3], f[b + 4], f[b + 5]);
  t.TitleCardLevel = k < 2 ? "U" : "M";
  t.TitleImage = f[kSinglesImages + k];
  return t;
}

// Block line b+2 is the title type: only "Tag Team" gives tag tags, and any other value makes the
// title a singles one. Line b+7 is not read.
TitleRecord tagTitle(const Lines& f, std::size_t k) {
  const std::size_t b = kTagBlocks[k];
  TitleRecord t;
  t.TitleOwnerInitials = f[0];
  t.TitleName = f[b];
  t.TitleHolderName = f[b + 1];
  t.TitleValue = f[b + 3];
  t.TitleHiddenValue = "0";
  t.TitleBrand = f[b + 8];
  t.TitleChampionText = f[b + 9];
  t.TitleChampion1 = f[b + 10];
  t.TitleChampion2 = f[b + 11];
  t.TitleReignDays = f[b + 12];
  t.TitleRecordHolder = f[b + 13];
  t.TitleRecordReignDays = f[b + 14];
  t.TitleDefences = f[b + 15];
  t.TitleWonDate = f[b + 16];
  t.TitleHistoryText = f[b + 17];
  t.TitleBriefcaseTarget = "-";
  t.TitleTags = titleTags(f[b + 2] == "Tag Team", f[b + 4], f[b + 5], f[b + 6]);
  t.TitleCardLevel = f[kTagCardLevels + k];
  t.TitleImage = f[kTagImages + k];
  return t;
}

// The caller must keep both ranges inside their lists, because the indexes are not checked.
void copyRange(const Lines& from, std::size_t first, std::size_t count, Lines& to,
               std::size_t at) {
  for (std::size_t i = 0; i < count; ++i) to[at + i] = from[first + i];
}

std::string& weeklyLine(Lines& f, int slot, int offset) {
  return f[fedIdx(L::weeklyShowLine(slot, offset))];
}

}  // namespace

// 238 + 16 + 4 + 13 = 271, so the 271-line pass runs next in the same sequence.
bool FedUpgrade238To271(Lines& f) {
  if (f.size() != kPromotionFile238Lines) return false;
  f.insert(f.end(), 16, "-");  // commentators
  f.insert(f.end(), 4, "L");   // card levels of the tag titles
  f.insert(f.end(), 13, "-");  // title images, owner's job title, brand logos, two spare
  return true;
}

// Only blocks whose title name is not empty become records, singles before tag. For example, names
// at 85, 100 and 145 give three records in that order. The list is cleared first, so the output
// holds only this file's titles.
bool FedUpgrade271To164(Lines& f, std::vector<TitleRecord>& championships) {
  if (f.size() != kPromotionFile271Lines) return false;
  championships.clear();
  for (std::size_t k = 0; k < kSinglesBlocks.size(); ++k)
    if (!f[kSinglesBlocks[k]].empty()) championships.push_back(singlesTitle(f, k));
  for (std::size_t k = 0; k < kTagBlocks.size(); ++k)
    if (!f[kTagBlocks[k]].empty()) championships.push_back(tagTitle(f, k));

  // Lines that no copied range fills keep "-".
  Lines out(kPromotionFileLines, "-");
  // The 85 header lines (0–84) keep their places; the title blocks after them are dropped.
  copyRange(f, 0, 85, out, 0);
  copyRange(f, 227, 6, out, fedIdx(L::TalkShowSegments));
  out[fedIdx(L::FedReservedNumber)] = f[fedIdx(L::FedReservedNumber)];
  out[fedIdx(L::FedConvertedMarker)] = "Converted";
  copyRange(f, 217, 10, out, fedIdx(L::AuthorityFigureSlots));  // and both interviewers
  copyRange(f, 233, 5, out, fedIdx(L::FedCountry));             // and the next big show
  copyRange(f, 238, 16, out, fedIdx(L::WeeklyShowCommentators));
  copyRange(f, 266, 3, out, fedIdx(L::FedOwnerJobTitle));       // and both brand logos
  // From here on, f has the current length, so the show-length pass and the fixups can run on it.
  f = std::move(out);
  return true;
}

// A "-" in FedSecondaryTVAttendancePercent marks a file that has not been through this pass.
// Setting it to "60" at once means the pass runs only once per file.
bool FedUpgradeShowLengths(Lines& f, std::string_view startYear) {
  if (f.size() != kPromotionFileLines || f[fedIdx(L::FedSecondaryTVAttendancePercent)] != "-")
    return false;
  f[fedIdx(L::FedSecondaryTVAttendancePercent)] = "60";

  std::array<bool, 4> named{};
  for (int s = 0; s < 4; ++s) {
    const std::string& name = weeklyLine(f, s, L::WeeklyShowName);
    named[static_cast<std::size_t>(s)] = !name.empty() && name != "-";
  }
  // Level 4 and above counts as national.
  const bool national = readNumber(f[fedIdx(L::FedLevel)]) >= 4;
  const std::string initials = f[fedIdx(L::FedInitials)];
  // A reference into f, so each length tag is appended in place.
  std::string& code = f[fedIdx(L::FedCodeLine)];

  // For example, national "WWE" with show "Monday Night RAW" and start year "2015" gives
  // <PS1LEN=3>; with "2010" it gives <PS1LEN=2>; a level below 4 always gives <PS1LEN=1>.
  if (named[0]) {
    const std::string& ps1 = weeklyLine(f, 0, L::WeeklyShowName);
    if (!national)
      code += "<PS1LEN=1>";
    else if (initials == "WWE" && (contains(ps1, "RAW") || contains(ps1, "Raw")) &&
             readNumber(startYear) >= 2012)
      code += "<PS1LEN=3>";
    else if ((initials == "MLW" && contains(ps1, "Fusion")) ||
             (initials == "NWA" && contains(ps1, "Power")))
      code += "<PS1LEN=1>";
    else
      code += "<PS1LEN=2>";
  }
  if (named[1]) code += national ? "<PS2LEN=2>" : "<PS2LEN=1>";
  if (named[2]) code += "<SS1LEN=1>";
  if (named[3]) code += "<SS2LEN=1>";

  // The secondary shows are set aside and their slots emptied.
  if (named[2]) {
    // The names and logos are copied out before the loops below clear slots 2 and 3.
    f[fedIdx(L::LegacySS1Name)] = weeklyLine(f, 2, L::WeeklyShowName);
    f[fedIdx(L::LegacySS1Logo)] = weeklyLine(f, 2, L::WeeklyShowLogo);
  }
  if (named[3]) {
    f[fedIdx(L::LegacySS2Name)] = weeklyLine(f, 3, L::WeeklyShowName);
    f[fedIdx(L::LegacySS2Logo)] = weeklyLine(f, 3, L::WeeklyShowLogo);
  }
  // Clears the lines by number, from slot 2 offset 0 through slot 3 offset 6, and resets their
  // commentator seats to "-".
  for (int line = L::weeklyShowLine(2, 0); line <= L::weeklyShowLine(3, 6); ++line)
    f[fedIdx(line)] = "";
  for (int line = L::commentatorLine(2, 0); line <= L::commentatorLine(3, 3); ++line)
    f[fedIdx(line)] = "-";

  // This promotion's second primary show is a secondary show of its own.
  if (initials == "AEW" && contains(weeklyLine(f, 1, L::WeeklyShowName), "Rampage")) {
    // Runs after slot 2 is cleared, so slot 1 moves into an empty slot and leaves its own lines
    // empty.
    for (int o = 0; o < L::kWeeklyShowSlotLines; ++o) {
      weeklyLine(f, 2, o) = weeklyLine(f, 1, o);
      weeklyLine(f, 1, o) = "";
    }
    for (int seat = 0; seat < 4; ++seat) {
      f[fedIdx(L::commentatorLine(2, seat))] = f[fedIdx(L::commentatorLine(1, seat))];
      f[fedIdx(L::commentatorLine(1, seat))] = "-";
    }
  }
  return true;
}

bool FedLoadFixups(Lines& f) {
  if (f.size() != kPromotionFileLines) return false;
  bool changed = false;
  // Only a real difference sets changed, so a file that is already repaired returns false and is
  // not rewritten.
  auto set = [&](int line, const char* value) {
    std::string& v = f[fedIdx(line)];
    if (v != value) {
      v = value;
      changed = true;
    }
  };
  const std::string level = f[fedIdx(L::FedLevel)];
  // This compares the exact text "1", not the number.
  if (level == "1") set(L::FedTrainingCampLevel, "0");
  if (readNumber(level) < 4) {
    for (int s = 0; s < 4; ++s)
      if (weeklyLine(f, s, L::WeeklyShowType) == "PPV")
        set(L::weeklyShowLine(s, L::WeeklyShowType), "TV");
  }
  // This is filled only while it is still "-", and only for levels "1" to "6"; any other level
  // leaves it "-".
  if (f[fedIdx(L::FedHouseProdValues)] == "-") {
    static constexpr std::array<std::pair<const char*, const char*>, 6> kByLevel{
        {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "6"}, {"5", "8"}, {"6", "10"}}};
    for (const auto& [lv, value] : kByLevel)
      if (level == lv) set(L::FedHouseProdValues, value);
  }
  // A named House show is wiped. Its name is then empty, so later opens skip it and report no
  // change.
  for (int s = 0; s < 4; ++s) {
    if (weeklyLine(f, s, L::WeeklyShowName).empty() ||
        weeklyLine(f, s, L::WeeklyShowType) != "House")
      continue;
    for (int o = 0; o < L::kWeeklyShowSlotLines; ++o) set(L::weeklyShowLine(s, o), "");
  }
  return changed;
}

// The order matters: each upgrade's output is the next pass's input, and the fixups always run
// last, even after upgrades.
FedUpgradeOutcome FedUpgradeSequence(Lines& fedfile, std::string_view startYear) {
  FedUpgradeOutcome out;
  out.upgraded = FedUpgrade238To271(fedfile);
  std::vector<TitleRecord> championships;
  if (FedUpgrade271To164(fedfile, championships)) {
    out.upgraded = true;
    out.championships = std::move(championships);
  }
  if (FedUpgradeShowLengths(fedfile, startYear)) out.upgraded = true;
  const bool repaired = FedLoadFixups(fedfile);
  // Every upgrade pass changes the lines it runs on.
  out.changed = out.upgraded || repaired;
  return out;
}

SaveResult UpgradePromotionFile(const PackPath& packFolder, const std::string& fedFileName,
                            std::string_view startYear, bool* rewritten,
                            std::optional<std::string>* unchanged,
                            const std::vector<std::string>& fedFiles) {
  // Both outputs are reset first, so any early return leaves them meaning "not written" and "no
  // bytes".
  if (rewritten) *rewritten = false;
  if (unchanged) unchanged->reset();
  std::string error;
  auto bytes = readPromotionFileBytes(packFolder, fedFileName, &error);
  if (!bytes) return SaveResult::notMade(Status::failure(error));
  // Without a leading mark: the titles taken out of an older file name their owner by line 1.
  auto lines = std::optional<Lines>(promotionFileLines(*bytes));
  const FedUpgradeOutcome outcome = FedUpgradeSequence(*lines, startYear);
  // Nothing is written. The bytes go back to the caller so the open need not read the file again.
  if (!outcome.changed) {
    if (unchanged) *unchanged = std::move(*bytes);
    return {};
  }
  // The championships first: if they cannot be written, the promotion file
  // keeps them inside and the next opening tries again.
  std::string caution;
  if (outcome.championships) {
    const SaveResult titles =
        writeChampionshipsFile(PromotionFiles(packFolder, fedFiles, fedFileName), *outcome.championships);
    if (!titles) return titles;
    // A write that succeeds may still carry a caution; it is kept so it can be joined with the
    // promotion file's caution.
    caution = titles.error();
  }
  const SaveResult written = writePromotionFile(packFolder, fedFileName, *lines);
  if (!written) return written;
  if (rewritten) *rewritten = true;
  // Two cautions are separated by a blank line (CRLF CRLF).
  if (!written.clean())
    caution += (caution.empty() ? "" : std::string(kCrLf) + kCrLf) + written.error();
  // The result is clean with no caution; otherwise it counts as made but carries the joined text.
  return caution.empty() ? SaveResult{} : SaveResult::madeUnsynced(caution);
}

// A missing main data file, one that cannot be read, or one too short to reach GameStartYear gives
// "".
std::string packStartYearOnDisk(const PackPath& packFolder) {
  const auto path = findNoCase(packFolder, kMainDataFileName);
  if (!path) return {};
  const auto lines = readLines(*path);
  const std::size_t year = idx(maindata_line::GameStartYear);
  return lines && lines->size() > year ? (*lines)[year] : std::string();
}

void UpgradePromotionFiles(const PackPath& packFolder, const std::vector<std::string>& fedFiles,
                           std::string_view startYear, Messages& messages,
                           std::vector<std::optional<std::string>>* unchanged) {
  // One entry per file, starting as nullopt, so a file that failed or was rewritten stays nullopt.
  if (unchanged) unchanged->assign(fedFiles.size(), std::nullopt);
  for (std::size_t i = 0; i < fedFiles.size(); ++i) {
    const std::string& name = fedFiles[i];
    // The full file list is passed on so the championships written belong to this promotion.
    const SaveResult s = UpgradePromotionFile(packFolder, name, startYear, nullptr,
                                    unchanged ? &(*unchanged)[i] : nullptr, fedFiles);
    // A failure message names the file; a write that was made but not clean reports only its
    // caution text.
    if (!s)
      messages.push_back({MessageIcon::Warning,
                          "The promotion file '" + name + "' could not be updated: " + s.error(),
                          ""});
    else if (!s.clean())
      messages.push_back({MessageIcon::Warning, s.error(), ""});
  }
}

// The file list and the start year are each read once here and shared by every file.
void UpgradePromotionFiles(const PackPath& packFolder, Messages& messages) {
  UpgradePromotionFiles(packFolder, listFilesWithExtension(packFolder, kPromotionFileExtension),
                        packStartYearOnDisk(packFolder), messages);
}

}  // namespace editor

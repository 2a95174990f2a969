#pragma once
#include "common/paths.h"
// The weekly shows section of the open promotion: its working copy, the
// checks of its Confirm and the write-back into `fedfile`.
#include <array>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/records.h"
#include "common/text_file.h"
#include "rules/promotion_check_result.h"

namespace editor {

inline constexpr int kWeeklyShowSlotCount = 4;
inline constexpr std::array<const char*, kWeeklyShowSlotCount> kWeeklyShowKeys = {"PS1", "PS2",
                                                                                  "SS1", "SS2"};
inline constexpr std::array<const char*, kWeeklyShowSlotCount> kWeeklyShowCaptions = {
    "Primary Show 1", "Primary Show 2", "Secondary Show 1", "Secondary Show 2"};
inline constexpr std::array<const char*, 4> kTVCoverageWords = {"None", "Local", "Regional",
                                                                "National"};
inline constexpr const char* kPeopleNone = "- None -";
inline constexpr const char* kOnPrimaryShow1 = "On Primary Show 1";
inline constexpr const char* kOnPrimaryShow2 = "On Primary Show 2";

// One slot of the working copy: the stored texts, its hours ("" or "1".."3")
// and its unlock flag.
struct WeeklyShowSlotCopy {
  std::string showname, showday, showlogo, showbrand, showtype, showquality, showviewership;
  std::array<std::string, 4> comm;
  std::string hours;
  bool unlocked = false;
};

struct WeeklyShowsWorkingCopy {
  std::array<WeeklyShowSlotCopy, kWeeklyShowSlotCount> shows;
};

// The shows as the editor opens them: the unlock rule, the hours from the
// length tags (the largest wins), and every brand "All" without a split.
WeeklyShowsWorkingCopy readWeeklyShowsWorkingCopy(const Lines& fedfile);

// A typed number of viewers in its stored form ("0.0000" of viewers / 8000);
// a figure whose exponent overflows is kept as typed.
std::string scaledViewershipStored(std::string_view typed);
// A stored viewership as the box shows it (nearest whole number of viewers);
// a value that overflows reads as 0.
std::string scaledViewershipShown(std::string_view stored);

// `FedCodeLine` with the section's own length and unlock tags rebuilt at its
// end; every other text stays in place.
std::string rebuildWeeklyShowTags(std::string_view codeLine, const WeeklyShowsWorkingCopy& work);

// What the screen holds beside the working copy.
struct WeeklyShowsControls {
  std::string coverage;  // the lit coverage word, or "" when none is lit
  std::string houseAttendance, tvAttendance, secondaryPercent, freshness;
  bool twoSegments = false;  // the Brand 2 segment is shown
  struct Segment {
    std::string name, host, show;  // show: "On Primary Show 1" or "On Primary Show 2"
  };
  std::array<Segment, 2> segments;
  std::array<std::string, 2> interviewers;  // "- None -" for none
};

// What the checks read of the pack.
struct WeeklyShowsCheckInputs {
  const Lines& fedfile;
  const std::vector<WrestlerRecord>& roster;
  const std::string& prom;  // PromEditing
  PackPath imagesDir;
};

// The checks of one named slot, appended to FedErrors; an empty logo of a
// named slot becomes "NA".
void CheckWeeklyShowSlot(int slot, WeeklyShowsWorkingCopy& work, const std::string& coverage,
                         const WeeklyShowsCheckInputs& in, std::string& FedErrors);
// The promotion-wide and talk-show checks, appended to FedErrors.
void checkWeeklyShowsControls(const WeeklyShowsWorkingCopy& work, const WeeklyShowsControls& controls,
                              std::string& FedErrors);

// Writes the section into `fedfile` (unnamed shows emptied in the working copy first).
void writeWeeklyShows(Lines& fedfile, WeeklyShowsWorkingCopy& work, const WeeklyShowsControls& controls);
// How many of the four shows are named in `fedfile`.
int weeklyShowsCount(const Lines& fedfile);

struct WeeklyShowsConfirmResult {
  bool committed = false;
  FedSectionLabel label;    // set when committed
  std::string errorReport;  // heading and FedErrors, when not committed
};
// The screen's Confirm: every check, then the write-back when none failed.
WeeklyShowsConfirmResult confirmWeeklyShows(WeeklyShowsWorkingCopy& work,
                                            const WeeklyShowsControls& controls,
                                            const WeeklyShowsCheckInputs& in, Lines& fedfile,
                                            std::string& FedErrors);

// The names of the promotion's wrestlers in roster order, filtered by brand
// when `brands` is not empty (a wrestler of brand "All" always passes).
std::vector<std::string> contractedNames(const std::vector<WrestlerRecord>& roster,
                                         const std::string& prom,
                                         std::initializer_list<std::string_view> brands);
// The same for one brand, or for every brand when there is none.
std::vector<std::string> contractedNames(const std::vector<WrestlerRecord>& roster,
                                         const std::string& prom,
                                         const std::optional<std::string>& brand);

// The team label's caption: one "- name" line per seat other than "-",
// joined by CR LF, or "None Chosen".
std::string commentaryTeamCaption(const std::array<std::string, 4>& comm);

// The commentary picker's start for one slot: the seats ("" where the stored
// commentator is "-"), which of them no wrestler of the promotion bears, and
// the brand whose contracted names it offers (none: every brand). Under a
// split the offer follows the slot's stored brand line, not the brand chosen
// on the screen since.
struct CommentaryTeamStart {
  std::array<std::string, 4> seats;
  std::array<bool, 4> red{};
  std::optional<std::string> offerBrand;
};
CommentaryTeamStart commentaryTeamStart(int slot, const std::array<std::string, 4>& comm,
                                        const Lines& fedfile,
                                        const std::vector<WrestlerRecord>& roster,
                                        const std::string& prom);
// Whether the picker offers a name of its brand's people: only if no seat holds it.
bool offeredForTeam(const CommentaryTeamStart& start, std::string_view name);
// The seats as the working copy stores them: "-" for an empty seat, in place.
std::array<std::string, 4> commentaryTeamStored(const std::array<std::string, 4>& seats);

bool isWeekdayName(std::string_view day);
bool isBrandScopeName(std::string_view brand);

}  // namespace editor

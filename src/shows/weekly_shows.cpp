/*
 * Keeps the weekly-shows section's rules apart from the screen: reading the show slots and their
 * tags into a working copy, converting viewership between stored and shown forms, the commentary
 * team's starting state, the checks and the write back. readWeeklyShowsWorkingCopy builds the copy
 * from fedfile lines and code-line tags, and the screen edits that copy. confirmWeeklyShows runs
 * CheckWeeklyShowSlot for each slot and then checkWeeklyShowsControls, collecting messages in
 * FedErrors. It calls writeWeeklyShows only when no message was added. A slot's hours and unlock
 * state live only as tags in the code line, so rebuildWeeklyShowTags runs whenever the slots are
 * written.
 */
#include "shows/weekly_shows.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "common/check_state.h"
#include "pack/roster_index.h"
#include "common/text.h"
#include "pack/promotion_file.h"

namespace editor {

namespace {

namespace line = fed_line;

// Monday first; isWeekdayName accepts exact names only.
constexpr std::array<const char*, 7> kWeekdays = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};

std::string& at(Lines& fed, int lineNumber) { return fed[fedIdx(lineNumber)]; }

// A slot's length tag, for example hours "2" gives "<" + the slot's key + "LEN=2>".
std::string lengthTag(int slot, const std::string& hours) {
  return std::string("<") + kWeeklyShowKeys[static_cast<std::size_t>(slot)] + "LEN=" + hours + ">";
}
// The presence of this tag keeps an unnamed slot unlocked.
std::string unlockTag(int slot) {
  return std::string("<UNL") + kWeeklyShowKeys[static_cast<std::size_t>(slot)] + ">";
}

// A typed figure: it passes IsNumericCheck and its value lies in [low, high].
bool figureInRange(std::string_view text, double low, double high) {
  if (!IsNumericCheck(text)) return false;
  const double v = valueOfText(text);
  return v >= low && v <= high;
}

// An exponent too large for a double: valueOfText gives the largest one.
bool overflows(double v) { return !std::isfinite(v) || std::fabs(v) >= DBL_MAX; }

}  // namespace

bool isWeekdayName(std::string_view day) {
  return std::any_of(kWeekdays.begin(), kWeekdays.end(), [&](const char* d) { return day == d; });
}

// Each name other than "-" becomes a "- name" line, joined by CRLF; four "-" entries give "None
// Chosen".
std::string commentaryTeamCaption(const std::array<std::string, 4>& comm) {
  std::string caption;
  for (const std::string& name : comm) {
    if (name == "-") continue;
    if (!caption.empty()) caption += "\r\n";
    caption += "- " + name;
  }
  return caption.empty() ? "None Chosen" : caption;
}

CommentaryTeamStart commentaryTeamStart(int slot, const std::array<std::string, 4>& comm,
                                        const Lines& fedfile,
                                        const std::vector<WrestlerRecord>& roster,
                                        const std::string& prom) {
  // Seats keep their positions: a "-" seat stays empty rather than moving later names up.
  CommentaryTeamStart start;
  for (std::size_t k = 0; k < start.seats.size(); ++k) {
    if (comm[k] == "-") continue;
    start.seats[k] = comm[k];
    // Every seated name starts red. The roster pass clears red for names matching a wrestler
    // contracted to prom, so the names left red are those with no such contract.
    start.red[k] = true;
  }
  // One pass for at most four names: an index of the whole roster costs more.
  for (const WrestlerRecord& w : roster) {
    if (w.ContractPromotion != prom) continue;
    for (std::size_t k = 0; k < start.seats.size(); ++k)
      if (start.red[k] && w.NormalName == start.seats[k]) start.red[k] = false;
  }
  // Only a "Yes" split together with a slot brand other than "All" limits the offered people to
  // that brand; otherwise offerBrand stays unset.
  const bool split = fedLine(fedfile, line::FedRosterSplit) == "Yes";
  const std::string& brand = fedLine(fedfile, line::weeklyShowLine(slot, line::WeeklyShowBrand));
  if (split && brand != "All") start.offerBrand = brand;
  return start;
}

bool offeredForTeam(const CommentaryTeamStart& start, std::string_view name) {
  // A name is offered only while no seat holds it, so one person cannot take two seats.
  return std::find(start.seats.begin(), start.seats.end(), name) == start.seats.end();
}

std::array<std::string, 4> commentaryTeamStored(const std::array<std::string, 4>& seats) {
  // The inverse of the start's seats: an empty seat is stored as "-".
  std::array<std::string, 4> comm;
  for (std::size_t k = 0; k < seats.size(); ++k) comm[k] = seats[k].empty() ? "-" : seats[k];
  return comm;
}

bool isBrandScopeName(std::string_view brand) {
  return brand == "All" || brand == "Brand 1" || brand == "Brand 2";
}

WeeklyShowsWorkingCopy readWeeklyShowsWorkingCopy(const Lines& fedfile) {
  WeeklyShowsWorkingCopy work;
  const std::string& code = fedLine(fedfile, line::FedCodeLine);
  // Without a split every slot reads as "All", whatever its brand line holds.
  const bool noSplit = fedLine(fedfile, line::FedRosterSplit) == "No";
  for (int s = 0; s < kWeeklyShowSlotCount; ++s) {
    WeeklyShowSlotCopy& slot = work.shows[static_cast<std::size_t>(s)];
    auto field = [&](int offset) { return fedLine(fedfile, line::weeklyShowLine(s, offset)); };
    slot.showname = field(line::WeeklyShowName);
    // A named slot is always unlocked; an unnamed one only with its unlock tag.
    slot.unlocked = !slot.showname.empty() || hasTag(code, unlockTag(s));
    slot.showday = field(line::WeeklyShowDay);
    slot.showlogo = field(line::WeeklyShowLogo);
    slot.showbrand = noSplit ? "All" : field(line::WeeklyShowBrand);
    slot.showtype = field(line::WeeklyShowType);
    slot.showquality = field(line::WeeklyShowQuality);
    slot.showviewership = field(line::WeeklyShowViewership);
    for (int c = 0; c < 4; ++c)
      slot.comm[static_cast<std::size_t>(c)] = fedLine(fedfile, line::commentatorLine(s, c));
    // When several length tags exist for a slot, the last of "1", "2", "3" found wins: tags for 1
    // and 3 give "3". With none, hours is not set here.
    for (const char* hours : {"1", "2", "3"})
      if (hasTag(code, lengthTag(s, hours))) slot.hours = hours;
  }
  return work;
}

std::string scaledViewershipStored(std::string_view typed) {
  // Example: 8000 typed is stored as 8000 / 10000 / 0.8 = 1, with four decimals; a figure too
  // large for a double is stored as typed.
  const double viewers = valueOfText(typed);
  if (overflows(viewers)) return std::string(typed);
  return formatFourDecimals(viewers / 10000 / 0.8);
}

std::string scaledViewershipShown(std::string_view stored) {
  // The inverse: a stored 1 shows as 8000; an overflowing product shows as 0.
  double shown = roundShown(valueOfText(stored) * 10000 * 0.8);
  if (overflows(shown)) shown = 0;
  return formatDecimals(shown, 0);
}

std::string rebuildWeeklyShowTags(std::string_view codeLine, const WeeklyShowsWorkingCopy& work) {
  std::string code(codeLine);
  // Each slot's tags for every hours value are removed first, so no stale tag survives. Length
  // tags for all slots, then unlock tags, are then appended at the line's end in slot order.
  for (int s = 0; s < kWeeklyShowSlotCount; ++s)
    for (const char* hours : {"1", "2", "3"}) code = removeTag(code, lengthTag(s, hours));
  for (int s = 0; s < kWeeklyShowSlotCount; ++s) code = removeTag(code, unlockTag(s));
  for (int s = 0; s < kWeeklyShowSlotCount; ++s) {
    const std::string& hours = work.shows[static_cast<std::size_t>(s)].hours;
    if (!hours.empty()) code += lengthTag(s, hours);
  }
  for (int s = 0; s < kWeeklyShowSlotCount; ++s)
    if (work.shows[static_cast<std::size_t>(s)].unlocked) code += unlockTag(s);
  return code;
}

void CheckWeeklyShowSlot(int slot, WeeklyShowsWorkingCopy& work, const std::string& coverage,
                         const WeeklyShowsCheckInputs& in, std::string& FedErrors) {
  WeeklyShowSlotCopy& show = work.shows[static_cast<std::size_t>(slot)];
  // An unnamed slot adds no message.
  if (show.showname.empty()) return;
  const std::string label = kWeeklyShowCaptions[static_cast<std::size_t>(slot)];
  auto error = [&](const std::string& message) { CheckMessageLine(FedErrors, message); };
  const std::string& level = fedLine(in.fedfile, line::FedLevel);
  const std::string& split = fedLine(in.fedfile, line::FedRosterSplit);

  bool sameName = false, sameDay = false;
  // Only later slots are compared, so each clashing pair is reported once, by its earlier slot; a
  // later slot with no name or no day never clashes on the day.
  for (int other = slot + 1; other < kWeeklyShowSlotCount; ++other) {
    const WeeklyShowSlotCopy& o = work.shows[static_cast<std::size_t>(other)];
    if (o.showname == show.showname) sameName = true;
    if (!o.showname.empty() && !o.showday.empty() && o.showday == show.showday) sameDay = true;
  }
  if (sameName) error(label + " has the same name as another weekly show in this promotion.");
  if (sameDay) error(label + " is on the same day as another weekly show in this promotion.");
  // The remaining checks run even after a clash, so one slot can add several messages, in the
  // order of these checks.
  if (!isWeekdayName(show.showday)) error("The day that " + label + " occurs on is not valid.");
  if (split == "No" && show.showbrand != "All")
    error(label + " is Brand specific but there is no Brand Split in this promotion.");
  if (!isBrandScopeName(show.showbrand)) error(label + " Brand is not valid.");
  // coverage is the lit word passed in from the screen; "None" rules out TV shows.
  if (show.showtype == "TV" && coverage == "None")
    error(label + " is set to type 'TV Show' but TV coverage is set to 'None'.");
  if (show.showtype != "TV" && show.showtype != "PPV") error(label + " Show Type is not valid.");
  if (level == "1" && show.showtype == "TV")
    error(label + " is set to type 'TV Show' but this promotion is a Basic Independent (no TV).");
  // Viewership is checked only for TV shows with National coverage; a PPV show's figure is checked
  // as buys below.
  if (show.showtype == "TV" && coverage == "National" &&
      !figureInRange(show.showviewership, 0.1, 10000))
    error(label + " Average Viewership is an invalid value.");
  if (show.showtype == "PPV") {
    if (!figureInRange(show.showviewership, 1000, 100000000))
      error(label + " Average Buys is an invalid value.");
    // The level line is compared here by value, but by the text "1" for the Basic check above.
    if (valueOfText(level) < 4)
      error(label + " cannot be a Weekly PPV when Promotion Level is below Level 4.");
  }
  if (!figureInRange(show.showquality, 0, 100))
    error("Value entered for " + label + " Current Quality is not valid.");
  // The copy's logo is normalised even when Confirm is refused later.
  if (show.showlogo.empty()) show.showlogo = "NA";
  if (show.showlogo != "NA" && !pictureExists(in.imagesDir, PackText(show.showlogo)))
    error("Image file for " + label + " logo cannot be found.");

  // The commentators in roster order, each entry's positions 1 to 4 in turn.
  const RosterIndex index(in.roster);
  // Each pair is (roster index, seat). Sorting orders the messages by roster position and, for one
  // entry, by seat; a name with several roster entries is checked once per entry.
  std::vector<std::pair<std::size_t, int>> matches;
  std::array<bool, 4> found{};
  for (int c = 0; c < 4; ++c) {
    const std::string& name = show.comm[static_cast<std::size_t>(c)];
    if (name == "-") continue;
    for (std::size_t i = index.first(name); i != RosterIndex::npos; i = index.next(i)) {
      matches.emplace_back(i, c);
      found[static_cast<std::size_t>(c)] = true;
    }
  }
  std::sort(matches.begin(), matches.end());
  for (const auto& [i, c] : matches) {
    const WrestlerRecord& w = in.roster[i];
    const std::string& name = show.comm[static_cast<std::size_t>(c)];
    if (w.ContractPromotion != in.prom)
      error("Commentator " + name + " is not contracted to this promotion.");
    // A brand clash needs a "Yes" split, with the wrestler and the show each on a specific brand
    // and the two differing.
    if (split == "Yes" && w.BrandAssignment != "All" && show.showbrand != "All" &&
        show.showbrand != w.BrandAssignment)
      error("Commentator " + name + " is not the correct Brand for " + label + ".");
  }
  // found marks seats whose name had at least one roster entry; the rest are reported after the
  // roster-order messages, in seat order.
  for (int c = 0; c < 4; ++c) {
    const std::string& name = show.comm[static_cast<std::size_t>(c)];
    if (name != "-" && !found[static_cast<std::size_t>(c)])
      error("Commentator " + name + " does not exist in the database.");
  }
}

void checkWeeklyShowsControls(const WeeklyShowsWorkingCopy& work, const WeeklyShowsControls& controls,
                              std::string& FedErrors) {
  auto error = [&](const std::string& message) { CheckMessageLine(FedErrors, message); };
  // Unlike the slot checks, these figures are checked whether or not any show is named.
  if (!figureInRange(controls.houseAttendance, 10, 500000))
    error("Average House Show Attendance figure is not valid.");
  if (!figureInRange(controls.tvAttendance, 10, 500000))
    error("Average Primary TV Show Attendance figure is not valid.");
  if (!figureInRange(controls.secondaryPercent, 10, 99))
    error("Secondary TV Show Attendance Percentage figure is not valid.");
  if (!figureInRange(controls.freshness, 0, 100)) error("TV Presentation Freshness figure is not valid.");
  if (controls.coverage.empty()) error("Television Coverage does not have a valid value.");

  const std::string& ps1 = work.shows[0].showname;
  const std::string& ps2 = work.shows[1].showname;
  const auto& one = controls.segments[0];
  const auto& two = controls.segments[1];
  // A named segment placed on primary show 1 or 2 while that slot has no name.
  auto onMissingShow = [&](const WeeklyShowsControls::Segment& seg) {
    return !seg.name.empty() && ((seg.show == kOnPrimaryShow1 && ps1.empty()) ||
                                 (seg.show == kOnPrimaryShow2 && ps2.empty()));
  };
  // noHost and noName cannot both hold for one segment, since one needs a name and the other needs
  // none.
  auto noHost = [](const WeeklyShowsControls::Segment& seg) {
    return seg.host == kPeopleNone && !seg.name.empty();
  };
  auto noName = [](const WeeklyShowsControls::Segment& seg) {
    return seg.host != kPeopleNone && seg.name.empty();
  };
  // The promotion's check refuses a segment named "-": so does Confirm.
  for (std::size_t seg = 0; seg < (controls.twoSegments ? 2u : 1u); ++seg)
    if (controls.segments[seg].name == "-") error("Name of Talk Show Segment is not valid.");
  // With one segment, only its own host, name and show are checked; the second segment's controls
  // are ignored.
  if (!controls.twoSegments) {
    if (noHost(one)) error("Talk Show Segment has no host.");
    if (noName(one)) error("Talk Show Segment has a host but no Segment Name.");
    // Checks 8 and 9 give one message each; at most one of them holds.
    if (onMissingShow(one)) error("Talk Show Segment is on a show which doesn't exist.");
    return;
  }
  if (noHost(one)) error("Brand 1 Talk Show Segment has no host.");
  if (noName(one)) error("Brand 1 Talk Show Segment has a host but no Segment Name.");
  if (onMissingShow(one)) error("Brand 1 Talk Show Segment is on a show which doesn't exist.");
  if (noHost(two)) error("Brand 2 Talk Show Segment has no host.");
  if (noName(two)) error("Brand 2 Talk Show Segment has a host but no Segment Name.");
  // Two named segments on the same show choice clash; an unnamed segment is exempt.
  if (!one.name.empty() && !two.name.empty() && one.show == two.show)
    error("Talk Show Segments cannot be on the same show.");
  if (!one.name.empty() && one.name == two.name) error("Talk Show Segments cannot have the same name.");
  // A segment clashes with a brand when its chosen primary slot holds exactly the other brand's
  // name.
  auto onBrandShow = [&](const WeeklyShowsControls::Segment& seg, const char* brand) {
    return !seg.name.empty() &&
           ((seg.show == kOnPrimaryShow1 && work.shows[0].showbrand == brand) ||
            (seg.show == kOnPrimaryShow2 && work.shows[1].showbrand == brand));
  };
  if (onBrandShow(one, "Brand 2")) error("Brand 1 Talk Show Segment is on a Brand 2 Primary Show.");
  if (onBrandShow(two, "Brand 1")) error("Brand 2 Talk Show Segment is on a Brand 1 Primary Show.");
  // The second segment's missing-show check follows the brand checks, so its message comes last.
  if (onMissingShow(two)) error("Brand 2 Talk Show Segment is on a show which doesn't exist.");
}

void writeWeeklyShows(Lines& fedfile, WeeklyShowsWorkingCopy& work, const WeeklyShowsControls& controls) {
  at(fedfile, line::FedTVCoverage) = controls.coverage;
  // Unnamed slots are emptied in the working copy before writing, so their old day, type and hours
  // leave both fedfile and the tags; the unlock flag and commentators are kept.
  for (WeeklyShowSlotCopy& slot : work.shows) {
    if (!slot.showname.empty()) continue;
    for (std::string* field : {&slot.showday, &slot.showlogo, &slot.showbrand, &slot.showtype,
                               &slot.showquality, &slot.showviewership, &slot.hours})
      field->clear();
  }
  for (int s = 0; s < kWeeklyShowSlotCount; ++s) {
    const WeeklyShowSlotCopy& slot = work.shows[static_cast<std::size_t>(s)];
    const std::array<const std::string*, 7> fields = {
        &slot.showname, &slot.showday,     &slot.showlogo,      &slot.showbrand,
        &slot.showtype, &slot.showquality, &slot.showviewership};
    // fields[offset] goes to weeklyShowLine(s, offset), so the array's order is the slot's line
    // layout, from name to viewership.
    for (int offset = 0; offset < 7; ++offset)
      at(fedfile, line::weeklyShowLine(s, offset)) = *fields[static_cast<std::size_t>(offset)];
  }
  at(fedfile, line::FedHouseShowAttendance) = controls.houseAttendance;
  at(fedfile, line::FedPrimaryTVAttendance) = controls.tvAttendance;
  at(fedfile, line::FedSecondaryTVAttendancePercent) = controls.secondaryPercent;
  at(fedfile, line::FedTVFreshness) = controls.freshness;
  // Runs after unnamed slots lost their hours, so only named slots keep a length tag.
  at(fedfile, line::FedCodeLine) = rebuildWeeklyShowTags(at(fedfile, line::FedCodeLine), work);
  const std::array<int, 2> interviewerLines = {line::FedInterviewer1, line::FedInterviewer2};
  for (std::size_t k = 0; k < 2; ++k) {
    const std::string& who = controls.interviewers[k];
    // The "none" choice is stored as an empty line.
    at(fedfile, interviewerLines[k]) = who == kPeopleNone ? std::string() : who;
  }
  for (int seg = 0; seg < 2; ++seg) {
    const auto& controlsSeg = controls.segments[static_cast<std::size_t>(seg)];
    // A segment that is not written from its controls is stored as "NA" with empty host and show
    // lines.
    std::array<std::string, 3> lines = {"NA", "", ""};
    // The second segment is written from its controls only while they are shown.
    if ((seg == 0 || controls.twoSegments) && !controlsSeg.name.empty())
      lines = {controlsSeg.name, controlsSeg.host,
               controlsSeg.show == kOnPrimaryShow1 ? work.shows[0].showname : work.shows[1].showname};
    for (int offset = 0; offset < 3; ++offset)
      at(fedfile, line::talkShowLine(seg, offset)) = lines[static_cast<std::size_t>(offset)];
  }
  // Commentators are written as held, with "-" for empty seats, for unnamed slots too.
  for (int s = 0; s < kWeeklyShowSlotCount; ++s)
    for (int c = 0; c < 4; ++c)
      at(fedfile, line::commentatorLine(s, c)) =
          work.shows[static_cast<std::size_t>(s)].comm[static_cast<std::size_t>(c)];
}

// Counts named slots in fedfile itself, so confirmWeeklyShows calls it after the write to caption
// the new state.
int weeklyShowsCount(const Lines& fedfile) {
  int n = 0;
  for (int s = 0; s < kWeeklyShowSlotCount; ++s)
    if (!fedLine(fedfile, line::weeklyShowLine(s, line::WeeklyShowName)).empty()) ++n;
  return n;
}

WeeklyShowsConfirmResult confirmWeeklyShows(WeeklyShowsWorkingCopy& work,
                                            const WeeklyShowsControls& controls,
                                            const WeeklyShowsCheckInputs& in, Lines& fedfile,
                                            std::string& FedErrors) {
  // Clearing first means the report holds only this Confirm's messages: every slot's in slot
  // order, then the controls'.
  FedErrors.clear();
  for (int s = 0; s < kWeeklyShowSlotCount; ++s)
    CheckWeeklyShowSlot(s, work, controls.coverage, in, FedErrors);
  checkWeeklyShowsControls(work, controls, FedErrors);
  WeeklyShowsConfirmResult result;
  // Any message returns before writeWeeklyShows, leaving fedfile unchanged, though the working
  // copy's empty logos may already read "NA".
  if (!FedErrors.empty()) {
    result.errorReport = std::string(kErrorsHeading) + "\r\n" + FedErrors;
    return result;
  }
  writeWeeklyShows(fedfile, work, controls);
  result.committed = true;
  result.label.coloured = true;
  result.label.status = FedSectionStatus::Green;
  result.label.caption = "Weekly Shows (" + std::to_string(weeklyShowsCount(fedfile)) + ")";
  return result;
}

std::vector<std::string> contractedNames(const std::vector<WrestlerRecord>& roster,
                                         const std::string& prom,
                                         std::initializer_list<std::string_view> brands) {
  std::vector<std::string> names;
  // Names come in roster order, and duplicate names in the roster are kept.
  for (const WrestlerRecord& w : roster) {
    if (w.ContractPromotion != prom) continue;
    // An empty brand list takes everyone contracted to prom; otherwise a wrestler fits by one of
    // the listed brands or by "All".
    const bool brandFits = brands.size() == 0 || w.BrandAssignment == "All" ||
                           std::find(brands.begin(), brands.end(), w.BrandAssignment) != brands.end();
    if (brandFits) names.push_back(w.NormalName);
  }
  return names;
}

std::vector<std::string> contractedNames(const std::vector<WrestlerRecord>& roster,
                                         const std::string& prom,
                                         const std::optional<std::string>& brand) {
  // nullopt means no brand limit and passes the empty list.
  return brand ? contractedNames(roster, prom, {*brand}) : contractedNames(roster, prom, {});
}

}  // namespace editor

// The weekly shows and big shows sections of the promotion check.
#include <string>

#include "common/text.h"
#include "shows/weekly_shows.h"
#include "validation/promotion_check_context.h"

namespace editor::fedcheck {
namespace {

bool isWeekday(const std::string& s) { return isWeekdayName(s); }
bool isBrandScope(const std::string& s) { return isBrandScopeName(s); }

// Offsets within a slot, as used below: 0 name, 1 day, 2 logo, 3 brand, 4 type, 5 quality, 6
// audience.
constexpr int slotLine(int slot, int offset) { return line::weeklyShowLine(slot, offset); }

// Interviewers, hosts and commentators: every roster entry of the name is
// tested; `onEach` reports per entry, and the caller reports a name not found.
template <class F>
bool forEachNamed(const Context& c, const std::string& name, F onEach) {
  // The index chains entries of the same name from first to next until kNone. Every duplicate is
  // tested, so one name can raise the same error several times.
  bool found = false;
  for (std::size_t i = c.roster.first(name); i != kNone; i = c.roster.next(i)) {
    found = true;
    onEach(c.model.roster[i]);
  }
  return found;
}

// nameLine holds the segment name, the next line holds the host and the one after holds the show
// it airs on. A segment of "NA" is skipped entirely.
void checkTalkShow(Context& c, bool& failed, int nameLine, const char* ownBrand,
                   const char* otherBrand) {
  const std::string& segment = c.at(nameLine);
  if (segment == "NA") return;
  const std::string& host = c.at(nameLine + 1);
  const std::string& onShow = c.at(nameLine + 2);
  const bool split = c.at(line::FedRosterSplit) == "Yes";
  // Checking goes on after a bad name, so later messages quote the name as it stands.
  if (segment == "-" || segment.empty()) c.error(failed, "Name of Talk Show Segment is not valid.");
  // An empty host skips the lookup and is reported as not existing in the database.
  const bool found = !host.empty() && forEachNamed(c, host, [&](const WrestlerRecord& w) {
    if (w.ContractPromotion != c.prom)
      c.error(failed, "The Host of the Talk Show Segment " + segment +
                          " is not contracted to this promotion.");
    if (split && w.BrandAssignment == otherBrand)
      c.error(failed, std::string("The Host of the ") + ownBrand + " Talk Show Segment " + segment +
                          " is on " + otherBrand + ".");
  });
  if (!found)
    c.error(failed, "The Host of Talk Show Segment " + segment + " does not exist in the database.");
  const std::string& ps1 = c.at(slotLine(0, 0));
  const std::string& ps2 = c.at(slotLine(1, 0));
  // Only slots 0 and 1 are treated as Primary Shows; the segment's show must equal one of their
  // names.
  if (onShow != ps1 && onShow != ps2)
    c.error(failed, "The Talk Show Segment " + segment + " is not on a Primary Show.");
  // The brand clash applies only with a roster split. It uses the brand of whichever primary slot
  // the segment is on.
  if (split && ((onShow == ps1 && c.at(slotLine(0, 3)) == otherBrand) ||
                (onShow == ps2 && c.at(slotLine(1, 3)) == otherBrand)))
    c.error(failed, std::string("The ") + ownBrand + " Talk Show Segment " + segment + " is on a " +
                        otherBrand + " Primary Show.");
}

// True when `text` is the LongDate of the start date or of one of the `days`
// days after it, each written with the weekday its step gives.
bool foundWithinDaysAfterStart(const DateRegister& start, const std::string& text, int days) {
  // The start date itself is tried first, so an exact match needs no walk at all.
  DateRegisters regs;
  regs.in = start;
  if (LongDate(regs.in) == text) return true;
  const auto spaced = [](const std::string& part) { return part.find(' ') != std::string::npos; };
  // When no part of the start date contains a space, the text is split rather than walked day by
  // day. The fallback below costs up to `days` steps.
  if (!spaced(start.day) && !spaced(start.month) && !spaced(start.year)) {
    // No step then writes a part with a space, so the text is the LongDate of
    // one date only, and a walk counts whether it comes within the days.
    std::size_t cut[3];
    std::size_t from = 0;
    for (std::size_t& c : cut) {
      c = text.find(' ', from);
      // Text with fewer than three spaces cannot be a date in this form.
      if (c == std::string::npos) return false;
      from = c + 1;
    }
    const std::string dayWord = text.substr(cut[0] + 1, cut[1] - cut[0] - 1);
    // The second word loses its last two characters, so it must have at least two.
    if (dayWord.size() < 2) return false;
    const DateRegister date{text.substr(0, cut[0]), dayWord.substr(0, dayWord.size() - 2),
                            text.substr(cut[1] + 1, cut[2] - cut[1] - 1), text.substr(cut[2] + 1)};
    // The date built from the four words must give back the same text through LongDate, which
    // rejects a wrong weekday or spelling. It must also be reached by a positive DayWalk from the
    // start within `days`.
    return LongDate(date) == text && DayWalk(regs, start, date, days) > 0;
  }
  // Example: with days 366, the start and up to 366 following dates are compared, 367 in all.
  for (int step = 0; step < days; ++step) {
    AddDayToDate(regs);
    if (LongDate(regs.out) == text) return true;
    regs.in = regs.out;
  }
  return false;
}

}  // namespace

void checkWeeklyShows(Context& c) {
  bool failed = false;
  // 1. Count, before any repair.
  int count = 0;
  // Only names other than "-" and empty are counted, and the count is taken before step 4 rewrites
  // any logo lines.
  for (int s = 0; s < 4; ++s) {
    const std::string& name = c.at(slotLine(s, 0));
    if (name != "-" && !name.empty()) ++count;
  }
  c.result.labels.LblWeeklyShows.caption = "Weekly Shows (" + std::to_string(count) + ")";

  const std::string& level = c.at(line::FedLevel);
  const std::string& split = c.at(line::FedRosterSplit);
  // 2. Unlocked shows.
  const std::string& code = c.at(line::FedCodeLine);
  if (level == "1" && (hasTag(code, "<UNLPS1>") || hasTag(code, "<UNLPS2>") ||
                       hasTag(code, "<UNLSS1>") || hasTag(code, "<UNLSS2>")))
    c.error(failed, "A Level 1 promotion cannot have any shows unlocked.");
  // 3. TV coverage.
  const std::string& tv = c.at(line::FedTVCoverage);
  if (tv != "Local" && tv != "Regional" && tv != "National" && tv != "None")
    c.error(failed, "The value entered for TV Coverage is not valid.");
  // Local needs a level of exactly "2" and Regional exactly "3", while National takes any level
  // whose leading number is at least 4.
  if (tv == "Local" && level != "2")
    c.error(failed, "The value entered for TV Coverage is for Level 2 promotions only.");
  if (tv == "Regional" && level != "3")
    c.error(failed, "The value entered for TV Coverage is for Level 3 promotions only.");
  if (tv == "National" && readNumber(level) < 4)
    c.error(failed, "The value entered for TV Coverage is for Level 4 or higher promotions only.");
  // 4. Each named slot.
  for (int s = 0; s < 4; ++s) {
    const std::string& name = c.at(slotLine(s, 0));
    // Only an empty name skips a slot. A slot named "-" is not counted above but is still checked
    // here.
    if (name.empty()) continue;
    if (!isWeekday(c.at(slotLine(s, 1))))
      c.error(failed, "The value for Day Of Show entered for " + name + " is not valid.");
    // A logo is repaired in place: empty becomes "NA", and a missing picture becomes "NA" with a
    // warning only. Neither case fails the section.
    std::string& logo = c.at(slotLine(s, 2));
    if (logo.empty()) {
      logo = "NA";
    } else if (logo != "NA" && !Context::pictureExists(c.imagesDir, logo)) {
      c.warning("The image file for the logo of " + name +
                " cannot be found in the Images folder - changed to None.");
      logo = "NA";
    }
    const std::string& brand = c.at(slotLine(s, 3));
    if (!isBrandScope(brand)) c.error(failed, "The value entered for Brand of " + name + " is not valid.");
    if ((brand == "Brand 1" || brand == "Brand 2") && split == "No")
      c.error(failed, "The weekly show " + name +
                          " is set as Brand specific but this promotion does not have a Brand split.");
    const std::string& type = c.at(slotLine(s, 4));
    if (type != "TV" && type != "PPV")
      c.error(failed, "The Type entered for weekly show " + name + " is not valid.");
    if (!numericInRange(c.at(slotLine(s, 5)), 1, 100))
      c.error(failed, "The value entered for Quality of weekly show " + name + " is not valid.");
    const std::string& audience = c.at(slotLine(s, 6));
    // For a PPV slot the audience is read as average buys, between 1000 and 100,000,000, and the
    // viewership check below is skipped.
    if (type == "PPV") {
      if (!numericInRange(audience, 1000, 100000000))
        c.error(failed, "The value entered for Average Buys of weekly show " + name + " is not valid.");
      continue;
    }
    if (type == "TV" && tv == "National") {
      // The viewership shown to the user is derived from the audience value. Example: "50" gives
      // 50 × 10000 × 0.8 = 400000, which is valid, while "0.1" gives 800, below 1000. TV audiences
      // are checked only under National coverage.
      const double shown = roundShown(readNumber(audience) * 10000 * 0.8);
      if (!IsNumericCheck(audience) || shown < 1000 || shown > 100000000)
        c.error(failed, "The value entered for Average Viewership of weekly show " + name + " is not valid.");
    }
  }
  // 5-6. Names and days shared by two slots.
  bool sameName = false, sameDay = false;
  // Each of the six pairs of slots is tested. A shared day counts only when both slots have names,
  // and each problem is reported once however many pairs share it.
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) {
      const std::string& na = c.at(slotLine(a, 0));
      const std::string& nb = c.at(slotLine(b, 0));
      if (!na.empty() && na == nb) sameName = true;
      const std::string& da = c.at(slotLine(a, 1));
      if (!na.empty() && !nb.empty() && !da.empty() && da == c.at(slotLine(b, 1))) sameDay = true;
    }
  if (sameName) c.error(failed, "No two Weekly Shows can have the same name.");
  if (sameDay) c.error(failed, "No two Weekly Shows can occur on the same day.");
  // 7. No TV deal, named slots or not.
  bool anyTv = false;
  // Every slot's type is looked at, including unnamed ones, so a leftover "TV" in an empty slot
  // still fails under "None".
  for (int s = 0; s < 4; ++s) anyTv = anyTv || c.at(slotLine(s, 4)) == "TV";
  if (tv == "None" && anyTv)
    c.error(failed, "Promotion has no TV deal but one or more weekly show is set to type 'TV Show'.");
  // 8. Attendances.
  if (!numericInRange(c.at(line::FedHouseShowAttendance), 10, 500000))
    c.error(failed, "The value entered for Average House Show Attendance is not valid.");
  if (!numericInRange(c.at(line::FedPrimaryTVAttendance), 10, 500000))
    c.error(failed, "The value entered for Average Primary Show Televised Attendance is not valid.");
  // 9. Interviewers.
  const struct {
    int lineNumber;
    const char* ownBrand;
    const char* otherBrand;
  } interviewers[] = {{line::FedInterviewer1, "Brand 1", "Brand 2"},
                      {line::FedInterviewer2, "Brand 2", "Brand 1"}};
  for (const auto& iv : interviewers) {
    const std::string& person = c.at(iv.lineNumber);
    if (person.empty()) continue;
    // Errors are reported per matching roster entry, and a brand clash counts only when the roster
    // split is "Yes".
    const bool found = forEachNamed(c, person, [&](const WrestlerRecord& w) {
      if (w.ContractPromotion != c.prom)
        c.error(failed, "Interviewer " + person + " is not contracted to this promotion.");
      if (split == "Yes" && w.BrandAssignment == iv.otherBrand)
        c.error(failed, std::string(iv.ownBrand) + " Interviewer " + person + "'s brand is " +
                            iv.otherBrand + ".");
    });
    if (!found) c.error(failed, "Interviewer " + person + " does not exist in the database.");
  }
  // 10-12. Talk-show segments.
  checkTalkShow(c, failed, line::talkShowLine(0, 0), "Brand 1", "Brand 2");
  checkTalkShow(c, failed, line::talkShowLine(1, 0), "Brand 2", "Brand 1");
  // The show line is compared even when a segment is "NA", so two unused segments naming the same
  // show still fail.
  const std::string& show1 = c.at(line::talkShowLine(0, 0) + 2);
  if (!show1.empty() && show1 == c.at(line::talkShowLine(1, 0) + 2))
    c.error(failed, "The two Talk Show Segments cannot be on the same show.");
  // 13. Commentators, named slot or not.
  for (int k = 0; k < 16; ++k) {
    // Sixteen commentator lines, four per weekly slot: k / 4 picks the slot and k % 4 the
    // position. Each commentator is compared with that slot's brand.
    const std::string& person = c.at(line::commentatorLine(k / 4, k % 4));
    if (person == "-" || person.empty()) continue;
    const std::string& showBrand = c.at(slotLine(k / 4, 3));
    const bool found = forEachNamed(c, person, [&](const WrestlerRecord& w) {
      if (w.ContractPromotion != c.prom)
        c.error(failed, "Commentator " + person + " is not contracted to this promotion.");
      // Only Brand 1 against Brand 2 is a clash; any other brand value on either side never
      // conflicts.
      if (split == "Yes" && ((w.BrandAssignment == "Brand 1" && showBrand == "Brand 2") ||
                             (showBrand == "Brand 1" && w.BrandAssignment == "Brand 2")))
        c.error(failed, "The Brand of Commentator " + person + " does not match the show they commentate on.");
    });
    if (!found) c.error(failed, "Commentator " + person + " does not exist in the database.");
  }
  c.result.labels.LblWeeklyShows.coloured = true;
  // The label is red when any error was raised in this section; warnings leave it green.
  c.result.labels.LblWeeklyShows.status = failed ? FedSectionStatus::Red : FedSectionStatus::Green;
}

void checkBigShows(Context& c) {
  bool failed = false;
  auto monthLine = [](int month, int offset) { return line::bigShowLine(month, offset); };
  // 1. Count, before any repair.
  int count = 0;
  // Unlike weekly shows, any non-empty month name counts, including "-".
  for (int m = 0; m < 12; ++m) count += !c.at(monthLine(m, 0)).empty();
  c.result.labels.LblBigShows.caption = "Big Shows (" + std::to_string(count) + ")";
  // 2-3. Pay-per-view answer and buys.
  const std::string& onPpv = c.at(line::FedBigShowsOnPPV);
  if (onPpv != "No" && onPpv != "Yes") c.error(failed, "The value for 'Big Show airs on PPV?' is not valid.");
  if (onPpv == "Yes") {
    const std::string& buys = c.at(line::FedBigShowPPVBuys);
    // Example: buys "0.3" gives 0.3 × 3450 / 1.1 ≈ 940.9, below 1000, so it is an error, while
    // "29" gives about 90955 and passes.
    const double shown = roundShown(readNumber(buys) * 3450 / 1.1);
    if (!IsNumericCheck(buys) || shown < 1000 || shown > 100000000)
      c.error(failed, "The value for 'Average Number of Pay-Per-View Buys' is not valid.");
  }
  // 4. Attendance: its leading number only.
  const double attendance = readNumber(c.at(line::FedBigShowAttendance));
  if (attendance < 10 || attendance > 500000)
    c.error(failed, "The value for 'Average Big Show Attendance' is not valid.");
  // 5. Each named month.
  const std::string& split = c.at(line::FedRosterSplit);
  for (int m = 0; m < 12; ++m) {
    const std::string& name = c.at(monthLine(m, 0));
    if (name.empty()) continue;
    const std::string& brand = c.at(monthLine(m, 1));
    if (!isBrandScope(brand)) c.error(failed, "The Brand value for the Big Show '" + name + "' is not valid.");
    if ((brand == "Brand 1" || brand == "Brand 2") && split == "No")
      c.error(failed, "The Big Show '" + name +
                          "' is set as Brand specific, but this promotion does not have a Brand Split.");
    std::string& logo = c.at(monthLine(m, 2));
    // A logo that is not "NA" must match one of the three image patterns and exist in the Images
    // folder. Either failure only warns and resets the logo to "NA".
    if (logo == "NA") continue;
    if (!wildcardMatch(logo, "*.gif") && !wildcardMatch(logo, "*.bmp") && !wildcardMatch(logo, "*.jpg")) {
      c.warning("The image file value for Big Show '" + name + "' is not valid - changed to None.");
      logo = "NA";
    } else if (!Context::pictureExists(c.imagesDir, logo)) {
      c.warning("The image file for Big Show '" + name +
                "' cannot be found in the Images folder - changed to None.");
      logo = "NA";
    }
  }
  // 6-7. The next big show.
  const std::string& next = c.at(line::NextBigShowName);
  // "None" is an accepted name that skips the level, day-count and date checks; "-" or empty is an
  // error and skips them too.
  if (next == "-" || next.empty()) c.error(failed, "The name of the next Big Show is not valid.");
  if (next != "None" && next != "-" && !next.empty()) {
    const std::string& level = c.at(line::NextBigShowLevel);
    if (level != "1" && level != "2" && level != "3")
      c.error(failed, "The level of promotion for the next Big Show is not valid.");
    if (!numericInRange(c.at(line::NextBigShowDaysAnnounced), 0, 365))
      c.error(failed, "The number of days since the next Big Show was announced is not valid.");
    // The date: the start date or one of the 366 days after it, with its own weekday.
    if (!foundWithinDaysAfterStart(c.startDate(), c.at(line::NextBigShowDate), 366))
      c.error(failed, "The date of the next Big Show is not valid.");
  }
  // As with weekly shows, only errors turn the label red; logo repairs leave it green.
  c.result.labels.LblBigShows.coloured = true;
  c.result.labels.LblBigShows.status = failed ? FedSectionStatus::Red : FedSectionStatus::Green;
}

}  // namespace editor::fedcheck

/*
 * Generates a data pack from sizes and options alone and writes it into a game folder; every name,
 * stat, date and link is computed from indices, so the same options give the same pack.
 * makeSyntheticPack first gives each promotion its initials, then builds every wrestler, dealing
 * the contracted ones round-robin to promotions through Layout. Promotion files, titles and feuds
 * are then built from those wrestlers at the same Layout places, so the wrestlers must exist
 * first. Relationships pair promotions by initials, alter egos reuse the first wrestlers' names,
 * and venues stand alone. writeSyntheticPack makes the folders, the game's default main data if
 * absent, then each file in turn, returning the first failing Status.
 */
#include "synthetic_pack.h"

#include <algorithm>
#include <fstream>
#include <chrono>
#include <iterator>
#include <system_error>

#include "pack/main_data.h"
#include "common/paths.h"
#include "pack/venues_file.h"
#include "pack/promotion_file.h"
#include "pack/promrel_file.h"
#include "pack/wrestlers_file.h"

namespace editor {
namespace fs = std::filesystem;
namespace chr = std::chrono;

namespace {

// The fifty first names here and the fifty last names below give 2,500 distinct pairs for
// wrestlerName.
const char* const kFirstNames[] = {
    "Adam",   "Blake",  "Carter", "Dante",  "Elias",  "Felix",  "Grant",  "Hector", "Ivan",
    "Jonah",  "Kyle",   "Logan",  "Marcus", "Nolan",  "Oscar",  "Preston", "Quinn", "Rocco",
    "Silas",  "Troy",   "Ulric",  "Victor", "Wade",   "Xavier", "Yuri",   "Zane",   "Abby",
    "Bianca", "Carla",  "Dana",   "Elena",  "Fiona",  "Gina",   "Hana",   "Iris",   "Jade",
    "Kara",   "Lena",   "Maya",   "Nina",   "Olive",  "Piper",  "Rosa",   "Sasha",  "Tessa",
    "Uma",    "Vera",   "Willa",  "Xena",   "Yara"};
const char* const kLastNames[] = {
    "Archer",  "Bishop",  "Cross",   "Drake",   "Everett", "Fury",    "Graves",  "Hawk",
    "Irons",   "Jett",    "Knox",    "Lancer",  "Mercer",  "North",   "Onyx",    "Pierce",
    "Quarry",  "Reyes",   "Stone",   "Thorne",  "Umbra",   "Vance",   "Wolfe",   "Xander",
    "Young",   "Zephyr",  "Ashford", "Blackwood", "Cole",  "Dalton",  "Ember",   "Flint",
    "Gale",    "Holt",    "Ingram",  "Jagger",  "Kincaid", "Locke",   "Maddox",  "Nash",
    "Orion",   "Pryce",   "Ridge",   "Sterling", "Talon",  "Underwood", "Voss",   "Wilder",
    "York",    "Zoller"};
// Appended once per round of 2,500 names: round 0 is bare and rounds 1 to 3 take these suffixes.
const char* const kNameSuffixes[] = {"", " Jr.", " II", " III"};
constexpr std::size_t kFirstCount = std::size(kFirstNames);
constexpr std::size_t kLastCount = std::size(kLastNames);

const char* const kRingStyles[] = {"Basic Wrestler", "Big Man",         "Cruiserweight",
                                   "Hardcore",       "High Flyer",      "Old Heavyweight",
                                   "Powerful",       "Technical"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November",
                               "December"};
const char* const kWeekdays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                 "Friday", "Saturday", "Sunday"};
const char* const kCountries[] = {"USA", "UK", "Japan", "Other"};
const char* const kBaseTags[] = {"<BASE=USA>", "<BASE=UK>", "<BASE=JAP>", "<BASE=OTH>"};
// This table and the next are indexed by level - 1, for levels 1 to 6.
const char* const kHouseProdByLevel[] = {"1", "2", "3", "6", "8", "10"};
const char* const kCoverageByLevel[] = {"None", "Local", "Regional", "National", "National",
                                        "National"};
// Picked by title t % 4.
const char* const kCardLevels[] = {"U", "M", "L", "LM"};

// People of each promotion, by their place j among its members.
constexpr std::size_t kOwner = 0, kAuthorityFigure = 1, kCommentator1 = 2, kCommentator2 = 3,
                      kInterviewer = 4, kTagTeamFirst = 5, kStableFirst = 7;
// Equal to kTagTeamFirst, so the tag team are the first two workers and the stable the next three,
// places 7 to 9.
constexpr std::size_t kFirstWorker = 5;  // j below this: non-wrestling roles

// The same Sunday 1 May 2022 that syntheticMainData writes as the game start, so dates counted
// back from it agree with the pack.
constexpr chr::year_month_day kStart{chr::year{2022}, chr::May, chr::day{1}};

std::string num(std::size_t n) { return std::to_string(n); }

// "Sunday 1st May 2022", `daysBefore` days before the start.
std::string longDateBefore(int daysBefore) {
  // Subtracting from sys_days crosses month and year ends: daysBefore 1 gives Saturday 30th April
  // 2022.
  const chr::sys_days d = chr::sys_days(kStart) - chr::days(daysBefore);
  const chr::year_month_day ymd(d);
  const unsigned day = static_cast<unsigned>(ymd.day());
  const char* suffix = "th";
  // Only the listed days change the suffix, so 11, 12 and 13 keep th.
  if (day == 1 || day == 21 || day == 31) suffix = "st";
  if (day == 2 || day == 22) suffix = "nd";
  if (day == 3 || day == 23) suffix = "rd";
  // The ISO encoding numbers Monday 1 to Sunday 7, matching kWeekdays from index 0.
  return std::string(kWeekdays[chr::weekday(d).iso_encoding() - 1]) + " " + std::to_string(day) +
         suffix + " " + kMonths[static_cast<unsigned>(ymd.month()) - 1] + " " +
         std::to_string(static_cast<int>(ymd.year()));
}

// Gives a distinct name to every index: each round of 2,500 covers every first and last name pair
// once, and the round picks the suffix.
std::string wrestlerName(std::size_t i) {
  const std::size_t combos = kFirstCount * kLastCount;
  // Within a round the first name is inRound % 50 and the last is (inRound / 50 + inRound) % 50,
  // which for each first name runs through every last name once: inRound 1 gives Blake Bishop, 51
  // gives Blake Cross.
  const std::size_t inRound = i % combos;
  const std::size_t round = i / combos;
  // Walk the last names at a stride so neighbours differ in both parts.
  std::string name = std::string(kFirstNames[inRound % kFirstCount]) + " " +
                     kLastNames[(inRound / kFirstCount + inRound) % kLastCount];
  // From round 4 on a number is appended instead: index 10,000 is round 4 and ends in " 5".
  if (round < std::size(kNameSuffixes)) return name + kNameSuffixes[round];
  return name + " " + num(round + 1);
}

// Four upper-case letters, unique for every k.
std::string initialsOf(std::size_t k) {
  // The first six indices have fixed initials; from k = 6 on, P is followed by k's three lowest
  // base-26 digits as letters, least significant first: k = 6 gives PGAA, k = 27 gives PBBA.
  static const char* const kNamed[] = {"TCW", "GPW", "NXF", "RSW", "BWA", "ECP"};
  if (k < std::size(kNamed)) return kNamed[k];
  std::string s = "P";
  for (std::size_t v = k, n = 0; n < 3; ++n, v /= 26) s += static_cast<char>('A' + v % 26);
  return s;
}

// Named promotions for the first six indices; after that the name is built around initialsOf(k).
std::string longNameOf(std::size_t k) {
  static const char* const kNamed[] = {"Tollvane Championship Wrestling", "Grand Prix Wrestling",
                                       "Nexus Fighting Federation", "Riverside Wrestling",
                                       "Bay Wrestling Alliance", "East Coast Pro"};
  if (k < std::size(kNamed)) return kNamed[k];
  return "Promotion " + initialsOf(k) + " Wrestling";
}

// Deals the first contracted wrestlers round-robin to the promotions; the wrestlers after them are
// free agents.
struct Layout {
  std::size_t promotions, contracted;
  // Member j of promotion p is wrestler p + j * promotions.
  std::size_t members(std::size_t p) const {
    // Counts the j for which p + j * promotions stays below contracted, a rounded-up division:
    // with 9,005 contracted over 100 promotions, p = 4 gets 91 and p = 5 gets 90. Zero promotions,
    // or p past the contracted, give 0.
    return promotions == 0 || p >= contracted ? 0 : (contracted - p + promotions - 1) / promotions;
  }
  std::size_t wrestler(std::size_t p, std::size_t j) const { return p + j * promotions; }
};

WrestlerRecord makeWrestler(std::size_t i, const Layout& layout,
                            const std::vector<std::string>& initials) {
  WrestlerRecord w;
  const std::string name = wrestlerName(i);
  const bool contracted = i < layout.contracted;
  // p and j invert Layout::wrestler; with zero promotions makeSyntheticPack sets contracted to 0,
  // so this modulo is not reached.
  const std::size_t p = contracted ? i % layout.promotions : 0;
  const std::size_t j = contracted ? i / layout.promotions : 0;
  // Free agents count as workers; members at places below kFirstWorker hold the promotion's
  // non-wrestling roles.
  const bool worker = !contracted || j >= kFirstWorker;
  // 37 and 89 share no factor, so any 89 consecutive indices give each v from 0 to 88 once; the
  // stats below multiply v by 7, 3, 5 or 11, also prime to 89, so each stat spreads the same way
  // over 10 to 98.
  const unsigned v = static_cast<unsigned>(i * 37 % 89);  // 0..88, spread

  w.NormalName = name;
  w.OriginalName = name;
  // The name after the first space, so Blake Cross Jr. gives Cross Jr.
  w.ShortName = name.substr(name.find(' ') + 1);
  w.ProfilePicture = "None";
  w.ContractPromotion = contracted ? initials[p] : "Free Agent";
  w.BrandAssignment = "All";
  w.Gender = i % 4 == 3 ? "Female" : "Male";
  w.DrawValue = num(10 + v);
  w.AbilityValue = num(10 + (v * 7) % 89);
  w.WrestlerDescription = "A " + std::string(worker ? "wrestler" : "personality") +
                          " known for " + (i % 2 ? "speed." : "power.");
  w.ContractExpiry = contracted ? std::string(kMonths[i % 12]) + " " + num(2023 + i % 4)
                                : "Free Agent";
  w.Wages = num(1000 + (i % 50) * 500);
  w.IndieBookings = i % 3 == 0 ? "Yes" : "No";
  const std::size_t birthYear = 1975 + i % 26;  // aged 21 to 47 at the start
  const std::size_t birthDay = 1 + i % 28;
  // Index 0 gives <BASE=USA><DOB=01Jan1975><WEI=150><HEI=160><DEB=1993>, with the day padded to
  // two digits and the month cut to three letters.
  w.WrestlerTags = std::string(kBaseTags[i % 4]) + "<DOB=" + (birthDay < 10 ? "0" : "") +
                   num(birthDay) + std::string(kMonths[(i / 3) % 12]).substr(0, 3) +
                   num(birthYear) + "><WEI=" + num(150 + i % 200) + "><HEI=" + num(160 + i % 50) +
                   "><DEB=" + num(birthYear + 18 + i % 3) + ">";
  w.OtherPromotions = "None";
  w.CardRole = worker ? num(1 + i % 3) : "0";
  w.Disposition = i % 2 ? "Heel" : "Face";
  w.FinishingMove = std::string(kLastNames[i % kLastCount]) + " Driver";
  w.FinishingMoveType = std::string(1, "pst"[i % 3]);
  w.TagTeamName = "no";
  w.StableName = "no";
  // The tag team is members 5 and 6, set only when both exist.
  if (contracted && (j == kTagTeamFirst || j == kTagTeamFirst + 1) &&
      layout.members(p) > kTagTeamFirst + 1)
    w.TagTeamName = initials[p] + " Connection";
  // The stable is members 7 to 9, set only when all three exist.
  if (contracted && j >= kStableFirst && j < kStableFirst + 3 &&
      layout.members(p) >= kStableFirst + 3)
    w.StableName = initials[p] + " Alliance";
  w.InjuryDays = "0";
  w.StatusDetails = "";
  w.ConditionValue = num(50 + i % 51);
  w.ManagerName = "no";
  w.RingStyleName = worker ? kRingStyles[i % std::size(kRingStyles)] : "Non-Worker";
  w.MoraleValue = num(40 + i % 61);
  w.RetirementStatus = num(5 + i % 30);
  w.MicSkillsValue = num(10 + (v * 3) % 89);
  w.HardcoreValue = num(10 + (v * 5) % 89);
  w.WeightClass = i % 5 == 0 ? "Light" : "Heavy";
  w.CharismaValue = num(10 + (v * 11) % 89);
  w.LongName = name;
  return w;
}

// Builds every line of one promotion's file, starting from kPromotionFileLines lines of "-" and
// filling fields by their line numbers through fedIdx; people come from the wrestlers at this
// promotion's Layout places.
Lines makePromotionFile(std::size_t p, const Layout& layout, const std::vector<std::string>& initials,
                        const std::vector<WrestlerRecord>& wrestlers) {
  namespace L = fed_line;
  // Levels run from 6 down to 1 and repeat every six promotions: p 0 is level 6, p 5 level 1, p 6
  // level 6 again.
  const std::size_t level = 6 - p % 6;  // the first promotions are the national ones
  const std::size_t n = layout.members(p);
  // Gives an empty name for places past the promotion's member count, which the fields below test.
  auto member = [&](std::size_t j) -> std::string {
    return j < n ? wrestlers[layout.wrestler(p, j)].NormalName : std::string();
  };

  Lines f(kPromotionFileLines, "-");
  auto set = [&](int line, std::string v) { f[fedIdx(line)] = std::move(v); };
  const std::string& ini = initials[p];
  set(L::FedInitials, ini);
  set(L::FedLongName, longNameOf(p));
  set(L::FedLogo, "-");
  set(L::FedLevel, num(level));
  set(L::FedStartBalance, num(100000 * level + 50000));
  set(L::FedDescription, longNameOf(p) + " is a level " + num(level) + " promotion.");
  const std::string owner = member(kOwner);
  set(L::FedOwner, owner.empty() ? "NA" : owner);
  set(L::FedRosterSplit, "No");
  set(L::FedBrand1Name, "");
  set(L::FedBrand2Name, "");
  set(L::FedTVCoverage, kCoverageByLevel[level - 1]);

  // Weekly shows: none at level 1 (no TV deal), one from level 2, two from level 4.
  std::string codeLine = "-";
  // All four show slots are blanked first, so unused slots stay empty rather than "-".
  for (int line = L::weeklyShowLine(0, 0); line <= L::weeklyShowLine(3, 6); ++line) set(line, "");
  const std::size_t shows = level == 1 ? 0 : level < 4 ? 1 : 2;
  const char* const showDays[] = {"Monday", "Thursday"};
  for (std::size_t s = 0; s < shows; ++s) {
    const int slot = static_cast<int>(s);
    set(L::weeklyShowLine(slot, L::WeeklyShowName), ini + (s == 0 ? " Weekly" : " Showdown"));
    set(L::weeklyShowLine(slot, L::WeeklyShowDay), showDays[s]);
    set(L::weeklyShowLine(slot, L::WeeklyShowLogo), "NA");
    set(L::weeklyShowLine(slot, L::WeeklyShowBrand), "All");
    set(L::weeklyShowLine(slot, L::WeeklyShowType), "TV");
    set(L::weeklyShowLine(slot, L::WeeklyShowQuality), num(40 + level * 5));
    set(L::weeklyShowLine(slot, L::WeeklyShowViewership), num(25 * level) + ".0000");
    // Level 2 ends with the code line -<PS1LEN=1> and level 6 with -<PS1LEN=2><PS2LEN=2>; level 1
    // keeps the lone -.
    codeLine += "<PS" + num(s + 1) + "LEN=" + (level < 4 ? "1" : "2") + ">";
  }
  set(L::FedCodeLine, codeLine);
  set(L::FedHouseShowAttendance, num(100 * level));
  set(L::FedPrimaryTVAttendance, num(500 * level));
  set(L::FedPrimaryProdValues, num(2 + level * 2));
  set(L::FedSecondaryProdValues, num(1 + level * 2));
  set(L::FedBigShowProdValues, num(3 + level * 2));
  set(L::FedMomentum, num(40 + level * 5));
  set(L::FedBigShowsOnPPV, level >= 4 ? "Yes" : "No");
  set(L::FedBigShowPPVBuys, level >= 4 ? "10" : "1");
  set(L::FedBigShowAttendance, num(1000 * level));
  static const char* const kBigShowNames[] = {"Spring Clash", "Summer Siege", "Autumn Assault",
                                              "Winter War"};
  // Named big shows fall in months 2, 5, 8 and 11 counting from 0, with m / 3 picking the name: m
  // = 5 gives Summer Siege.
  for (int m = 0; m < 12; ++m) {
    const bool named = m % 3 == 2;  // March, June, September, December
    set(L::bigShowLine(m, L::BigShowName), named ? ini + " " + kBigShowNames[m / 3] : "");
    set(L::bigShowLine(m, L::BigShowBrand), named ? "All" : "");
    set(L::bigShowLine(m, L::BigShowLogo), "NA");
  }
  for (int s = 0; s < 2; ++s) {
    set(L::talkShowLine(s, L::TalkShowName), "NA");
    set(L::talkShowLine(s, L::TalkShowHost), "");
    set(L::talkShowLine(s, L::TalkShowOnShow), "");
  }
  set(L::FedReservedNumber, "0");
  set(L::FedConvertedMarker, "Converted");
  // Clears the whole span from the authority slots to the second interviewer before only slot 0
  // and the first interviewer are filled.
  for (int line = L::AuthorityFigureSlots; line <= L::FedInterviewer2; ++line) set(line, "");
  const std::string figure = member(kAuthorityFigure);
  if (!figure.empty()) {
    set(L::authorityFigureLine(0, L::AuthorityFigureName), figure);
    set(L::authorityFigureLine(0, L::AuthorityFigureTitle), "General Manager");
  }
  set(L::FedInterviewer1, member(kInterviewer));
  set(L::FedCountry, kCountries[p % 4]);
  set(L::NextBigShowName, "None");
  set(L::NextBigShowLevel, "");
  set(L::NextBigShowDate, "");
  set(L::NextBigShowDaysAnnounced, "0");
  // The commentator grid is all "-" first; then only slots with a weekly show get the two
  // commentators, where they exist.
  for (int s = 0; s < 4; ++s)
    for (int c = 0; c < 4; ++c) set(L::commentatorLine(s, c), "-");
  for (std::size_t s = 0; s < shows; ++s) {
    const int slot = static_cast<int>(s);
    if (!member(kCommentator1).empty()) set(L::commentatorLine(slot, 0), member(kCommentator1));
    if (!member(kCommentator2).empty()) set(L::commentatorLine(slot, 1), member(kCommentator2));
  }
  set(L::FedOwnerJobTitle, owner.empty() ? "-" : "Owner");
  set(L::FedOwnerWelcomeMessage, owner.empty() ? "-" : "Welcome aboard, <PLAYERFIRSTNAME>.");
  // A camp from level 2 on, named, as General Details asks of any camp.
  set(L::FedTrainingCampName, level == 1 ? "" : ini + " Training Centre");
  set(L::FedTrainingCampLevel, level == 1 ? "0" : "1");
  set(L::FedSecondaryTVAttendancePercent, "60");
  set(L::FedHouseProdValues, kHouseProdByLevel[level - 1]);
  set(L::FedTVFreshness, "70");
  return f;
}

// Builds count titles for one promotion; reigns last 30 + 11t days and the won date lies that many
// days before the start, so the two agree.
std::vector<TitleRecord> makeTitles(std::size_t p, std::size_t count, const Layout& layout,
                                    const std::vector<std::string>& initials,
                                    const std::vector<WrestlerRecord>& wrestlers) {
  std::vector<TitleRecord> titles;
  const std::size_t n = layout.members(p);
  const std::string& ini = initials[p];
  const bool hasTeam = n > kTagTeamFirst + 1;
  for (std::size_t t = 0; t < count; ++t) {
    TitleRecord r;
    const std::string name = ini + " Title " + num(t + 1);
    r.TitleOwnerInitials = ini;
    r.TitleName = name + " Championship";
    r.TitleHolderName = name + " Champion";
    // Goes down from 90 in steps of 7, wrapping within 80: t 0 gives 90, t 1 gives 83, t 12 gives
    // 86.
    r.TitleValue = num(90 - (t * 7) % 80);
    r.TitleHiddenValue = "50";
    r.TitleBrand = "All";
    r.TitleReignDays = num(30 + t * 11);
    r.TitleRecordHolder = "No Record Yet";
    r.TitleRecordReignDays = "0";
    r.TitleDefences = num(t % 12);
    r.TitleWonDate = longDateBefore(static_cast<int>(30 + t * 11));
    r.TitleBriefcaseTarget = "-";
    r.TitleCardLevel = kCardLevels[t % 4];
    r.TitleImage = "-";
    // The second title goes to the tag team when there is one; otherwise it falls through as a
    // singles title.
    if (t == 1 && hasTeam) {
      r.TitleHolderName = name + " Champions";
      r.TitleChampionText = wrestlers[layout.wrestler(p, kTagTeamFirst)].TagTeamName;
      r.TitleChampion1 = wrestlers[layout.wrestler(p, kTagTeamFirst)].NormalName;
      r.TitleChampion2 = wrestlers[layout.wrestler(p, kTagTeamFirst + 1)].NormalName;
      r.TitleTags = "<TYP=TAG><GEN=A><WEI=A><TITLE>";
    } else if (n > kFirstWorker) {
      // Singles titles cycle through the workers: with 90 members, t = 3 goes to member 8.
      const std::size_t j = kFirstWorker + t % (n - kFirstWorker);
      r.TitleChampionText = wrestlers[layout.wrestler(p, j)].NormalName;
      r.TitleTags = "<TYP=SING><GEN=A><WEI=A><TITLE>";
    } else {
      // No workers, so no champion.
      r.TitleChampionText = "Vacant";
      r.TitleTags = "<TYP=SING><GEN=A><WEI=A><TITLE>";
    }
    r.TitleHistoryText = r.TitleChampionText;
    titles.push_back(std::move(r));
  }
  return titles;
}

// Feuds need at least two workers; feud k takes worker a, two places further on per feud, then the
// nearest later worker of the same gender, wrapping round, and is dropped when none exists, so
// fewer than count may come back.
std::vector<PreGameFeudRecord> makeFeuds(std::size_t p, std::size_t count, const Layout& layout,
                                         const std::vector<WrestlerRecord>& wrestlers) {
  std::vector<PreGameFeudRecord> feuds;
  const std::size_t n = layout.members(p);
  if (n < kFirstWorker + 2) return feuds;
  const std::size_t workers = n - kFirstWorker;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t a = kFirstWorker + (2 * k) % workers;
    // The next worker of the same gender: a singles feud pairs two of a gender.
    std::size_t b = a;
    for (std::size_t step = 1; step < workers && b == a; ++step) {
      const std::size_t c = kFirstWorker + (a - kFirstWorker + step) % workers;
      if (wrestlers[layout.wrestler(p, c)].Gender == wrestlers[layout.wrestler(p, a)].Gender) b = c;
    }
    if (a == b) continue;
    // The feud's length in days, 17k wrapped below 200, with its start that many days before the
    // game start.
    const std::size_t days = (k * 17) % 200;
    feuds.push_back({"Singles", num(days), longDateBefore(static_cast<int>(days)),
                     num(20 + k % 40), num(30 + k % 60), k % 2 ? "Cold" : "Hot",
                     wrestlers[layout.wrestler(p, a)].NormalName,
                     wrestlers[layout.wrestler(p, b)].NormalName, "-", "-", "-", "-"});
  }
  return feuds;
}

// Pairs promotions by distance: all pairs one apart, then two apart and so on, stopping at count
// or after every unordered pair. With 100 promotions and 500 records, distances 1 to 5 give 485
// pairs and distance 6 adds its first 15.
std::vector<PromRelRecord> makeRelationships(std::size_t count,
                                             const std::vector<std::string>& initials) {
  static const std::pair<const char*, const char*> kTypes[] = {
      {"1", "-"}, {"2", "1"}, {"-", "3"}, {"OWN", "UMB"}, {"UMB", "DEV"}, {"3", "2"}};
  std::vector<PromRelRecord> records;
  const std::size_t p = initials.size();
  // Pairs (a, a + d) for d = 1, 2, ...: each unordered pair once.
  for (std::size_t d = 1; d < p && records.size() < count; ++d) {
    for (std::size_t a = 0; a + d < p && records.size() < count; ++a) {
      // The type pair and both happiness values cycle with the number of records made so far.
      const auto& [ta, tb] = kTypes[records.size() % std::size(kTypes)];
      PromRelRecord r;
      r.PromRelInitialsA = initials[a];
      r.PromRelInitialsB = initials[a + d];
      r.PromRelTypeA = ta;
      r.PromRelTypeB = tb;
      r.PromRelHappinessA = num(40 + records.size() % 60);
      r.PromRelHappinessB = num(90 - records.size() % 50);
      r.PromRelReservedLines = {"0", "0", "0", "-", "0", "-"};
      records.push_back(std::move(r));
    }
  }
  return records;
}

// Four lines per entry for the first min(count, wrestlers) wrestlers: the wrestler's name, a
// numbered mask name, a second one ending in B on odd k or else "-", and "-"; k = 1 gives Kid
// Blaze 2 and Night Hawk 2B.
Lines makeAlterEgos(std::size_t count, const std::vector<WrestlerRecord>& wrestlers) {
  static const char* const kMasks[] = {"El Fantasma", "Kid Blaze", "The Sentinel", "Iron Mask",
                                       "Night Hawk",  "Red Comet", "Doctor Storm", "Silver Fox"};
  Lines lines;
  const std::size_t n = std::min(count, wrestlers.size());
  lines.reserve(n * 4);
  for (std::size_t k = 0; k < n; ++k) {
    // Every wrestler k of the roster, and names no one else uses.
    lines.push_back(wrestlers[k].NormalName);
    lines.push_back(std::string(kMasks[k % std::size(kMasks)]) + " " + num(k + 1));
    lines.push_back(k % 2 ? std::string(kMasks[(k + 3) % std::size(kMasks)]) + " " + num(k + 1) + "B"
                          : "-");
    lines.emplace_back("-");
  }
  return lines;
}

}  // namespace

// Towns cycle through 5 and areas through 4, while the capacity steps once every four venues: k =
// 5 gives Venue 6 in Springfield, Region 6, capacity 900, UK. Every seventh venue from k = 0 gets
// the two-name list, the rest None.
std::vector<VenueRecord> makeSyntheticVenues(std::size_t count) {
  static const char* const kAreas[] = {"USA", "UK", "Japan", "Other"};
  static const char* const kTowns[] = {"Springfield", "Leeds", "Osaka", "Lyon", "Austin"};
  static const char* const kCapacities[] = {"350", "900", "2000", "4500", "8000", "12000",
                                            "18000", "22000", "40000", "75000"};
  std::vector<VenueRecord> venues;
  venues.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    const std::string town = kTowns[k % std::size(kTowns)];
    venues.push_back({"Venue " + num(k + 1), town + ", Region " + num(k % 50 + 1), town,
                      kCapacities[(k / std::size(kAreas)) % std::size(kCapacities)],
                      kAreas[k % std::size(kAreas)],
                      k % 7 == 0 ? "AAA,BBB" : "None"});
  }
  return venues;
}

SyntheticPackSize largeSyntheticPack() { return {10000, 100, 20, 10, 500, 2000}; }

// A base of exactly kMainDataLines lines is kept as it is; any other size is replaced by a filled
// default. Either way the start date, pack name, author and images folder are then set.
Lines syntheticMainData(const std::string& packName, const std::string& author,
                        const Lines& base) {
  namespace M = maindata_line;
  Lines m = base;
  if (m.size() != kMainDataLines) {
    m.assign(kMainDataLines, "0");
    for (std::size_t line = 418; line <= kMainDataLines; ++line) m[idx(static_cast<int>(line))] = "-";
    m[idx(M::AxeViewersL6)] = "100";
    m[idx(M::AxeViewersL5)] = "20";
    m[idx(M::AxeViewersL4)] = "5";
    m[idx(M::PrimaryStartViewersL4)] = "15";
    m[idx(M::PrimaryStartViewersL5)] = "85";
    m[idx(M::PrimaryStartViewersL6)] = "200";
    m[idx(M::PPVStartBuysL4)] = "2.8986";
    m[idx(M::PPVStartBuysL5)] = "28.9855";
    m[idx(M::PPVStartBuysL6)] = "72.4638";
    m[idx(M::ProgressViewersL4ToL5)] = "50";
    m[idx(M::ProgressViewersL5ToL6)] = "150";
    const char* const balances[] = {"-20000", "-50000", "-150000", "-1000000", "-5000000",
                                    "-20000000"};
    // Relies on the six accepted-balance lines being consecutive from AcceptedBalanceL1.
    for (int k = 0; k < 6; ++k) m[idx(M::AcceptedBalanceL1 + k)] = balances[k];
    m[idx(M::ColourScheme)] = "QZ Blue";
    m[idx(M::HeadingPicFile)] = "";
    m[idx(M::BGPic1File)] = "";
    m[idx(M::BGPic2File)] = "";
    m[idx(M::LoadingPicFile)] = "";
    m[idx(M::ExpectedViewersL6)] = "2000000";
    m[idx(M::ExpectedViewersL5)] = "850000";
    m[idx(M::ExpectedViewersL4)] = "150000";
    m[idx(M::PPVExpectedBuysL6)] = "250000";
    m[idx(M::PPVExpectedBuysL5)] = "100000";
    m[idx(M::PPVExpectedBuysL4)] = "10000";
    m[idx(M::CoverPicFile)] = "-";
    m[idx(M::NewIndieStartBalance)] = "300000";
  }
  m[idx(M::GameStartDay)] = "Sunday";
  m[idx(M::GameStartNumber)] = "1";
  m[idx(M::GameStartMonth)] = "May";
  m[idx(M::GameStartYear)] = "2022";
  m[idx(M::MainDataPackName)] = packName;
  m[idx(M::MainDataAuthor)] = author;
  m[idx(M::ImagesFolder)] = imagesFolderText(packName);
  return m;
}

SyntheticPack makeSyntheticPack(const SyntheticPackOptions& options) {
  const SyntheticPackSize& size = options.size;
  SyntheticPack pack;
  pack.maindata = syntheticMainData(options.name, options.author, options.baseMainData);
  pack.scenario = {options.name, options.description, options.author};

  std::vector<std::string> initials;
  for (std::size_t p = 0; p < size.promotions; ++p) initials.push_back(initialsOf(p));
  // Nine in ten wrestlers hold a contract; the rest are free agents.
  const Layout layout{size.promotions, size.promotions ? size.wrestlers - size.wrestlers / 10 : 0};

  // Every wrestler is made before any promotion, as promotion files, titles and feuds read names
  // from pack.wrestlers through the layout; 10,000 wrestlers give 10,000 - 1,000 = 9,000
  // contracted, and with no promotions all are free agents.
  pack.wrestlers.reserve(size.wrestlers);
  for (std::size_t i = 0; i < size.wrestlers; ++i)
    pack.wrestlers.push_back(makeWrestler(i, layout, initials));

  for (std::size_t p = 0; p < size.promotions; ++p) {
    SyntheticPack::Promotion promotion;
    promotion.fileName = initials[p] + kPromotionFileExtension;
    promotion.fedfile = makePromotionFile(p, layout, initials, pack.wrestlers);
    promotion.titles = makeTitles(p, size.titlesPerPromotion, layout, initials, pack.wrestlers);
    promotion.feuds = makeFeuds(p, size.feudsPerPromotion, layout, pack.wrestlers);
    pack.promotions.push_back(std::move(promotion));
  }
  pack.relationships = makeRelationships(size.relationships, initials);
  pack.alterEgos = makeAlterEgos(size.alterEgos, pack.wrestlers);
  pack.venues = makeSyntheticVenues(options.venues);
  return pack;
}

// Writes in a fixed order and returns at the first failure, leaving whatever was already written
// in place.
Status writeSyntheticPack(const fs::path& gameFolder, const SyntheticPackOptions& options) {
  if (!isBareName(options.name)) return Status::failure("'" + options.name + "' is not a valid pack name.");
  const SyntheticPack pack = makeSyntheticPack(options);
  const PackPath folder = packDir(gameFolder, PackText(options.name));
  std::error_code ec;
  // Each images subfolder is made in turn, with the one error code checked after each.
  for (const char* sub : {"Recap", "Screens", "People", "Championships", "Graphics Packs"}) {
    fs::create_directories(folder / kImagesFolder / sub, ec);
    if (ec) return Status::failure("The folder '" + (folder / kImagesFolder / sub).disk().string() +
                                   "' could not be made (" + ec.message() + ").");
  }
  fs::create_directories(gameFolder / kDataFolder, ec);
  if (ec) return Status::failure("The game's 'Data' folder could not be made.");

  // The game's own default is no pack file: the editor never writes it, so it is put there as the game would.
  if (!fs::exists(defaultMainDataPath(gameFolder))) {
    // Written only when absent, as CRLF lines of main data built from the same base under the name
    // Default with no author.
    std::ofstream out(defaultMainDataPath(gameFolder).disk(), std::ios::binary);
    for (const std::string& line : syntheticMainData("Default", "", options.baseMainData)) out << line << "\r\n";
    if (!out.flush()) return Status::failure("The game's default 'maindata.qz1' could not be written.");
  }
  std::vector<std::pair<fs::path, Lines>> files;
  files.emplace_back(folder / kMainDataFileName, pack.maindata);
  files.emplace_back(folder / kScenarioFileName, pack.scenario);
  // The first file that fails to save ends the write with its Status.
  for (const auto& [path, lines] : files)
    if (Status s = saveLines(path, lines).status(); !s) return s;
  // Hidden, so no pack file: written beside the editor's own writer.
  for (const auto& sub : {"", "Recap", "Screens", "People", "Championships", "Graphics Packs"})
    if (!std::ofstream((folder / kImagesFolder / sub / ".keep").disk(), std::ios::binary))
      return Status::failure("The file '.keep' could not be written.");

  if (Status s = WrestlersFileWrite(folder, pack.wrestlers).status(); !s) return s;
  // Each promotion writes its file, then its championships file under the base name from
  // FedBaseName, then a feuds file only if it has feuds.
  for (const auto& p : pack.promotions) {
    const std::string base = FedBaseName(p.fileName);
    if (Status s = writePromotionFile(folder, p.fileName, p.fedfile).status(); !s) return s;
    if (Status s = writeChampionshipsFile(folder, base, p.titles).status(); !s) return s;
    if (!p.feuds.empty())
      if (Status s = writePreGameFeudsFile(folder, base, p.feuds).status(); !s) return s;
  }
  // The relationships, alter egos and venues files are left unwritten when empty.
  if (!pack.relationships.empty())
    if (Status s = writePromRelFile(folder, pack.relationships).status(); !s) return s;
  if (!pack.alterEgos.empty())
    if (Status s = saveLines(folder / "alteregos.qz1", pack.alterEgos).status(); !s) return s;
  if (!pack.venues.empty())
    if (Status s = writeVenuesFile(folder, pack.venues).status(); !s) return s;
  return {};
}

}  // namespace editor

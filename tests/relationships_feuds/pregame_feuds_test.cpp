/*
 * Exercises the pre-game feud rules and editor steps: the intensity score, the day count back from
 * the Data Pack start, the item texts and their lookup, loading a stored record into a draft, the
 * wrestler offer and the chooser checks, then acceptFeud, confirmPreGameFeuds and the snapshot and
 * restore pair against a PromotionFixture model. The numeric cases pin down the intensity formula:
 * a base of 10 for singles and 0 for tag, a draw bonus by distance below the level's threshold, a
 * disposition score for slots 1 and 4, a gender score, then minus the length in days with a floor
 * of 7. Stored records carry type, length in days, start date, intensity, heat, hot/cold, four
 * participants and two side names, in that line order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "relationships_feuds/pregame_feuds_check.h"
#include "relationships_feuds/pregame_feuds_wizard.h"
#include "support/promotion_fixture.h"
#include "support/wrestler_builder.h"

namespace editor {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Value a chooser holds when no wrestler is picked; checkChosenParticipants reports it as not
// chosen in any slot it checks.
const std::string kSelect = kSelectWrestlerItem;

// Builds a roster entry from validWrestler with the draw and disposition the intensity tests vary;
// the team name defaults to "no".
WrestlerRecord person(const std::string& name, const std::string& draw, const std::string& disposition,
                      const std::string& team = "no") {
  WrestlerRecord w = validWrestler(name);
  w.DrawValue = draw;
  w.Disposition = disposition;
  w.TagTeamName = team;
  return w;
}

// Singles drafts use slots 1 and 4 only; slots 2 and 3 hold "-" and the intensity and chooser
// checks ignore them.
FeudDraft singles(const std::string& a, const std::string& b, const std::string& gender = "Male") {
  FeudDraft d;
  d.type = "Singles";
  d.gender = gender;
  d.wrestlers = {a, "-", "-", b};
  return d;
}

// Tag drafts take all four slots as given, slots 1 and 2 as one side and 3 and 4 as the other.
FeudDraft tag(const std::array<std::string, 4>& wrestlers, const std::string& gender = "Male") {
  FeudDraft d;
  d.type = "Tag Team";
  d.gender = gender;
  d.wrestlers = wrestlers;
  return d;
}

// Parses long date text through FullDateToParts and keeps only the parsed in register.
DateRegister date(const char* longDate) {
  DateRegisters regs;
  FullDateToParts(regs, longDate);
  return regs.in;
}

// ---- Intensity ------------------------------------------------------------------

TEST(FeudIntensity, workedExamples) {
  // Draws 70 and 79 average 74.5, which rounds to 74, 6 below level 4's 80 for bonus 13; Face
  // against Heel scores 20 and male 15, so 10 + 13 + 20 + 15 = 58, less 30 days gives 28.
  const std::vector<WrestlerRecord> one = {person("A", "70", "Face"), person("B", "79", "Heel")};
  EXPECT_EQ(FeudIntensity(singles("A", "B"), one, "4", 30), 28);
  const std::vector<WrestlerRecord> four = {person("A", "50", "Heel"), person("B", "51", "Face"),
                                            person("C", "50", "Face"), person("D", "51", "Heel")};
  // Tag base 0; draws average 50.5, which rounds to even 50, exactly level 1's threshold for bonus
  // 25; slot 1 Heel against slot 4 Heel scores 4 and female 10, so 0 + 25 + 4 + 10 = 39.
  EXPECT_EQ(FeudIntensity(tag({"A", "B", "C", "D"}, "Female"), four, "1", 0), 39);
}

// Bonus by how far the average draw sits below the level's threshold: 0 below gives 25, 1 to 10
// below 13, 11 to 20 below 8, more than 20 below 4. Levels "7" and "" have threshold 0.
TEST(FeudIntensity, drawBandsAgainstEveryLevelsThreshold) {
  const struct {
    const char* level;
    int threshold;
  } levels[] = {{"1", 50}, {"2", 60}, {"3", 70}, {"4", 80}, {"5", 85}, {"6", 90}, {"7", 0}, {"", 0}};
  const struct {
    int belowThreshold;
    int bonus;
  } bands[] = {{0, 25}, {1, 13}, {10, 13}, {11, 8}, {20, 8}, {21, 4}};
  for (const auto& level : levels) {
    for (const auto& band : bands) {
      const int draw = level.threshold - band.belowThreshold;
      // A negative draw cannot be built, so the zero-threshold levels only run the 0-below row.
      if (draw < 0) continue;
      const std::vector<WrestlerRecord> roster = {person("A", std::to_string(draw), "Heel"),
                                                  person("B", std::to_string(draw), "Face")};
      // Heel against Face adds nothing; a male singles feud starts at 10 + 15.
      EXPECT_EQ(FeudIntensity(singles("A", "B"), roster, level.level, 0), 25 + band.bonus)
          << "level '" << level.level << "' draw " << draw;
    }
  }
}

// Slot 1 against slot 4 scores Face v Heel 20, Face v Face 10, Heel v Heel 4, Heel v Face 0, and
// lower-case "face" v Heel also 0; Male adds 15, Female and an empty gender 10; draw 10 is 70
// below level 4's 80, bonus 4.
TEST(FeudIntensity, dispositionsOfSlotOneAndFourAndGender) {
  const struct {
    const char* first;
    const char* fourth;
    const char* gender;
    int expected;  // 10 + 4 (low draw) + disposition + gender
  } rows[] = {
      {"Face", "Heel", "Male", 49}, {"Face", "Face", "Male", 39}, {"Heel", "Heel", "Male", 33},
      {"Heel", "Face", "Male", 29}, {"face", "Heel", "Male", 29}, {"Face", "Heel", "Female", 44},
      {"Face", "Heel", "", 44},
  };
  for (const auto& r : rows) {
    const std::vector<WrestlerRecord> roster = {person("A", "10", r.first), person("B", "10", r.fourth)};
    EXPECT_EQ(FeudIntensity(singles("A", "B", r.gender), roster, "4", 0), r.expected)
        << r.first << " v " << r.fourth << " " << r.gender;
  }
  // In a tag feud the first of side A meets the second of side B; 2 and 3 do not count.
  const std::vector<WrestlerRecord> four = {person("A", "10", "Face"), person("B", "10", "Heel"),
                                            person("C", "10", "Face"), person("D", "10", "Heel")};
  // Tag base 0, draw 10 against 80 gives 4, slot 1 Face against slot 4 Heel gives 20, male 15.
  EXPECT_EQ(FeudIntensity(tag({"A", "B", "C", "D"}), four, "4", 0), 0 + 4 + 20 + 15);
}

TEST(FeudIntensity, halvesRoundToEvenAndTheFloorIsSeven) {
  // 74.5 goes down to 74, below level 5's 75; 49.5 goes up to 50, level 1's threshold.
  const std::vector<WrestlerRecord> two = {person("A", "70", "Heel"), person("B", "79", "Face")};
  // Against level 5's threshold 85, the rounded 74 sits 11 below for bonus 8, where 75 would sit
  // 10 below for 13.
  EXPECT_EQ(FeudIntensity(singles("A", "B"), two, "5", 0), 10 + 8 + 15);
  const std::vector<WrestlerRecord> four = {person("A", "49", "Heel"), person("B", "50", "Heel"),
                                            person("C", "49", "Heel"), person("D", "50", "Face")};
  // Average 49.5 rounds to even 50, 0 below level 1's 50 for bonus 25; Heel v Face adds 0, tag
  // base 0, male 15.
  EXPECT_EQ(FeudIntensity(tag({"A", "B", "C", "D"}), four, "1", 0), 0 + 25 + 0 + 15);
  // A draw nobody has counts 0; a long feud never scores below 7.
  const std::vector<WrestlerRecord> empty = {person("A", "", "Heel"), person("B", "", "Face")};
  // Empty draws read as 0, 80 below level 4's threshold, bonus 4.
  EXPECT_EQ(FeudIntensity(singles("A", "B"), empty, "4", 0), 10 + 4 + 15);
  // Each day of length subtracts one point: 38 - 21 = 17.
  EXPECT_EQ(FeudIntensity(singles("A", "B"), two, "4", 21), 10 + 13 + 15 - 21);
  // 38 - 31 lands exactly on 7.
  EXPECT_EQ(FeudIntensity(singles("A", "B"), two, "4", 31), 7);
  // 38 - 360 would be -322 without the floor.
  EXPECT_EQ(FeudIntensity(singles("A", "B"), two, "4", 360), 7);
}

// ---- Day count ------------------------------------------------------------------

TEST(FeudLengthDays, walksAtMost360DaysUnderTheLeapRule) {
  // Pack dates for the plain rows and for a February crossing in a leap year and in a common year.
  const DateRegister may2022 = date("Sunday 1st May 2022");
  const DateRegister march2024 = date("Friday 1st March 2024");
  const DateRegister march2023 = date("Wednesday 1st March 2023");
  // Each row gives the start text, the pack date and the expected day count back; nullopt when the
  // text does not parse, names the wrong weekday, falls after the pack date or lies more than 360
  // days back. 6 May 2021 to 1 May 2022 is 365 - 5 = 360.
  const struct {
    const char* start;
    DateRegister pack;
    std::optional<int> days;
  } rows[] = {
      {"Sunday 1st May 2022", may2022, 0},
      {"Thursday 6th May 2021", may2022, 360},
      {"Wednesday 5th May 2021", may2022, std::nullopt},
      {"Monday 2nd May 2022", may2022, std::nullopt},
      {"Saturday 30th April 2022", may2022, 1},
      {"Monday 30th April 2022", may2022, std::nullopt},  // a weekday the date lacks
      {"Wednesday 28th February 2024", march2024, 2},
      {"Thursday 29th February 2024", march2024, 1},
      {"Tuesday 28th February 2023", march2023, 1},
      {"not a date", may2022, std::nullopt},
  };
  // 28 February 2024 is 2 days before 1 March because 29 February exists, while 28 February 2023
  // is 1.
  for (const auto& r : rows) EXPECT_EQ(feudLengthDays(r.start, r.pack), r.days) << r.start;
}

// ---- Items, opening and the offer -----------------------------------------------------

TEST(FeudItems, textsAndTheLastMatchWins) {
  // Singles items show participants 1 and 2; any other type, even an unknown one, shows the side
  // names, and the heat text goes in as stored.
  PreGameFeudRecord a = {"Singles", "0", "", "", "75", "Hot", "Ann", "Bea", "-", "-", "-", "-"};
  PreGameFeudRecord b = {"Tag Team", "0", "", "", "", "Hot", "A", "B", "C", "D", "Ones", "Twos"};
  PreGameFeudRecord c = {"Solo", "0", "", "", "x", "Hot", "A", "B", "C", "D", "P", "Q"};
  PreGameFeudRecord d = a;
  // Differs only in length, so its item text equals record a's.
  d.FeudLengthDays = "5";
  PreGameFeudRecord e = {"Tag Team", "0", "", "", "75", "Hot", "X", "Y", "Z", "W", "Ann", "Bea"};
  const std::vector<PreGameFeudRecord> list = {a, b, c, d, e};
  EXPECT_THAT(feudItems(list), ElementsAre("Ann vs Bea (75%)", "Ones vs Twos (%)", "P vs Q (x%)",
                                           "Ann vs Bea (75%)", "Ann vs Bea (75%)"));
  // Both forms of every record are compared: the tag record's sides match the singles text.
  EXPECT_EQ(findFeudByItem(list, "Ann vs Bea (75%)"), 4u);
  // Record b's participants A and B with empty heat match this text; record c's A and B differ by
  // its heat x.
  EXPECT_EQ(findFeudByItem(list, "A vs B (%)"), 1u);
  // No match gives nullopt.
  EXPECT_EQ(findFeudByItem(list, "Nobody vs Nobody (1%)"), std::nullopt);
}

// Heat text is read as a number: halves round to even (99.5 up, 50.5 down), empty reads 0, values
// over 100, negative or with trailing letters fall back to 50, and "1.2.3" reads as 1.
TEST(FeudOpening, storedHeats) {
  const struct {
    const char* stored;
    int heat;
  } rows[] = {{"75", 75}, {"100", 100}, {"99.5", 100}, {"50.5", 50}, {"0", 0}, {"", 0},
              {"101", 50}, {"-5", 50}, {"4a", 50}, {"1.2.3", 1}};
  for (const auto& r : rows) EXPECT_EQ(storedHeat(r.stored), r.heat) << r.stored;
}

// loadFeud turns a stored record, the roster and the pack identity into an editable draft.
TEST(FeudOpening, genderDateAndSlots) {
  PackIdentity id;
  setTestStartDate(id);  // Sunday 1 May 2022
  std::vector<WrestlerRecord> roster = validRoster({"Ann", "Bea", "Ann"});
  roster[2].Gender = "Female";
  // The pack starts in 2022, so the year picker holds that year and the one before.
  EXPECT_THAT(yearItems(id.DataPackStartYear), ElementsAre("2021", "2022"));
  // An overflowing year text yields the same two items.
  EXPECT_THAT(yearItems("-99999999999999999999"), ElementsAre("2021", "2022"));

  // Singles records keep their wrestlers in participants 1 and 2; the draft moves participant 2 to
  // slot 4 and drops x and y. 30 April 2022 was a Saturday, so the stored Monday is replaced.
  PreGameFeudRecord f = {"Singles", "0", "Monday 30th April 2022", "", "60", "Hot", "Ann", "Bea", "x", "y", "-", "-"};
  FeudDraft d = loadFeud(f, roster, id);
  EXPECT_EQ(d.gender, "Female");  // the last wrestler of the name decides
  EXPECT_EQ(d.wrestlers, (std::array<std::string, 4>{"Ann", "-", "-", "Bea"}));
  // Kept, and clamped once: the weekday becomes the calendar's.
  EXPECT_EQ(d.date, (DateRegister{"Saturday", "30", "April", "2022"}));
  EXPECT_EQ(d.heat, 60);

  // Tag records load their four participants in order.
  f.FeudType = "Tag Team";
  f.FeudParticipant1 = "Nobody";
  f.FeudStartDate = "Friday 30th April 2020";  // a year the picker lacks
  d = loadFeud(f, roster, id);
  // Slot 1's Nobody matches no wrestler, and the gender comes back Male.
  EXPECT_EQ(d.gender, "Male");
  EXPECT_EQ(d.wrestlers, (std::array<std::string, 4>{"Nobody", "Bea", "x", "y"}));
  // A start year outside the picker falls back to the pack's start date.
  EXPECT_EQ(d.date, (DateRegister{"Sunday", "1", "May", "2022"}));
  f.FeudStartDate = "Sunday 31st February 2021";  // every part on its picker, clamped
  // Day 31 drops to February 2021's last day, 28, and the written weekday stays.
  EXPECT_EQ(loadFeud(f, roster, id).date, (DateRegister{"Sunday", "28", "February", "2021"}));
}

// Ann and Fay qualify: Bea is female, Cy and Dee are not under ABC, Eve has retirement status R
// while D does not bar Fay, and Gil, Hal and Ian are already in a feud.
TEST(FeudOffer, contractGenderRetirementAndOtherFeuds) {
  std::vector<WrestlerRecord> roster =
      validRoster({"Ann", "Bea", "Cy", "Dee", "Eve", "Fay", "Gil", "Hal", "Ian"});
  roster[1].Gender = "Female";
  roster[2].ContractPromotion = "XYZ";
  roster[3].ContractPromotion = "None";
  roster[4].RetirementStatus = "R";
  roster[5].RetirementStatus = "D";
  const std::vector<PreGameFeudRecord> feuds = {
      {"Singles", "0", "", "", "", "", "Gil", "Hal", "-", "-", "-", "-"},
      {"Tag Team", "0", "", "", "", "", "X", "Y", "Ian", "Z", "", ""},
  };
  EXPECT_THAT(participantOffer(roster, "ABC", "Male", feuds, std::nullopt), ElementsAre("Ann", "Fay"));
  // Passing a feud's index lets its own wrestlers back in: editing feud 0 offers Gil and Hal but
  // still not Ian.
  EXPECT_THAT(participantOffer(roster, "ABC", "Male", feuds, 0u), ElementsAre("Ann", "Fay", "Gil", "Hal"));
  // Editing feud 1 frees its wrestlers, but only Bea is female.
  EXPECT_THAT(participantOffer(roster, "ABC", "Female", feuds, 1u), ElementsAre("Bea"));
  // Lower-case promotion initials match no contract, so nothing is offered even with no feuds.
  EXPECT_THAT(participantOffer(roster, "abc", "Male", {}, std::nullopt), ElementsAre());
}

// ---- Accept -----------------------------------------------------------------------

TEST(FeudParticipants, checksInOrder) {
  const std::string& s = kSelect;
  // Messages come back in a fixed order, duplicates first and then missing choices; singles
  // compares only slots 1 and 4, and a tag feud reports duplicates once however many pairs repeat.
  const struct {
    const char* type;
    std::array<std::string, 4> chosen;
    std::vector<std::string> messages;
  } rows[] = {
      {"Singles", {"A", s, s, "B"}, {}},
      {"Singles", {"A", "A", "A", "B"}, {}},  // the hidden choosers do not count
      {"Singles", {"A", s, s, "A"}, {"The wrestlers cannot be the same."}},
      {"Singles", {s, "A", "B", s}, {"The wrestlers have not all been chosen."}},
      {"Tag Team", {"A", "B", "C", "D"}, {}},
      {"Tag Team", {"A", "B", "A", s},
       {"A wrestler cannot be more than one part of this feud.", "The wrestlers have not all been chosen."}},
      {"Tag Team", {"A", "A", "B", "B"}, {"A wrestler cannot be more than one part of this feud."}},
      {"Tag Team", {s, s, "C", "D"}, {"The wrestlers have not all been chosen."}},
  };
  for (const auto& r : rows)
    EXPECT_THAT(checkChosenParticipants(r.type, r.chosen), ElementsAreArray(r.messages)) << r.chosen[0];
}

// The fixture: promotion ABC at level 4, start Sunday 1 May 2022, one singles feud;
// every wrestler draws 50 and is a face.
struct FeudAccept : ::testing::Test {
  // Shared model with promotion ABC and its one singles feud, plus the checks record the confirm
  // tests use.
  PromotionFixture f;
  // Sets a draft's start date and heat; the default start is 10 days before the pack date of 1 May
  // 2022.
  FeudDraft draft(FeudDraft d, const char* start = "Thursday 21st April 2022", int heat = 60) {
    d.date = date(start);
    d.heat = heat;
    return d;
  }
  // Reference to the open promotion's feud list, so tests can edit it in place.
  std::vector<PreGameFeudRecord>& list() { return f.model.openPromotion.PGFeudsList; }
};

TEST_F(FeudAccept, newFeudsAreAppendedAndEditedOnesReplacedInPlace) {
  // A nullopt index appends after the fixture's own feud.
  FeudAcceptance r = acceptFeud(f.model, draft(singles("Cal Reed", "Max Power")), std::nullopt, "abc-feuds.qz1");
  EXPECT_TRUE(r.stored);
  EXPECT_THAT(r.warnings, ElementsAre());
  ASSERT_EQ(list().size(), 2u);
  // 10 + 4 (draw 50 against 80) + 10 (face against face) + 15 - 10 days.
  EXPECT_EQ(linesFromRecords(std::vector<PreGameFeudRecord>{list()[1]}),
            (Lines{"Singles", "10", "Thursday 21st April 2022", "29", "60", "Hot", "Cal Reed", "Max Power", "-",
                   "-", "-", "-"}));

  // The edit below writes Hot back over this Cold, so acceptFeud does not keep the stored
  // hot/cold.
  list()[0].FeudHotCold = "Cold";
  // Index 0 replaces that record in place; tag base 0 + 4 + 10 + 15 with 0 days since 1 May gives
  // 29, and side B joins slots 3 and 4 with " & ".
  r = acceptFeud(f.model, draft(tag({"Tag One", "Tag Two", "Max Power", "Cal Reed"}), "Sunday 1st May 2022", 100),
                 0u, "abc-feuds.qz1");
  EXPECT_TRUE(r.stored);
  ASSERT_EQ(list().size(), 2u);
  EXPECT_EQ(linesFromRecords(std::vector<PreGameFeudRecord>{list()[0]}),
            (Lines{"Tag Team", "0", "Sunday 1st May 2022", "29", "100", "Hot", "Tag One", "Tag Two", "Max Power",
                   "Cal Reed", "The Pair", "Max Power & Cal Reed"}));
  // The appended record is untouched.
  EXPECT_EQ(list()[1].FeudParticipant1, "Cal Reed");
}

TEST_F(FeudAccept, finalChecksInOrderStoreNothing) {
  const std::vector<PreGameFeudRecord> before = list();
  // Every check runs before anything is stored and each failure adds its message, in order: type,
  // start date, contract, each unknown wrestler, then completeness; 2 May is after the pack start,
  // so the date fails.
  FeudDraft d = draft(tag({"Other Guy", "Nobody", "-", ""}), "Monday 2nd May 2022");
  d.type = "Trio";
  FeudAcceptance r = acceptFeud(f.model, d, std::nullopt, "abc-feuds.qz1");
  EXPECT_FALSE(r.stored);
  EXPECT_THAT(r.warnings,
              ElementsAre("Feud Type is not valid, please click Back and re-select.",
                          "The start date of the feud must be a valid date no more than 360 days before the "
                          "start date of the Data Pack.",
                          "Other Guy is not under contract to this promotion.",
                          "Nobody is in this feud but does not exist in the database. Please re-select the "
                          "participants.",
                          "- is in this feud but does not exist in the database. Please re-select the participants.",
                          " is in this feud but does not exist in the database. Please re-select the participants.",
                          "This feud does not have all participants chosen."));
  // A refused accept leaves the list exactly as it was.
  EXPECT_EQ(linesFromRecords(list()), linesFromRecords(before));

  // A singles feud checks wrestlers 1 and 4 only; 361 days back is refused.
  d = draft(singles("Max Power", "-"), "Wednesday 5th May 2021");
  // Slot 2 of a singles feud is not checked, so Nobody here draws no message.
  d.wrestlers[1] = "Nobody";
  r = acceptFeud(f.model, d, std::nullopt, "abc-feuds.qz1");
  EXPECT_THAT(r.warnings,
              ElementsAre("The start date of the feud must be a valid date no more than 360 days before the "
                          "start date of the Data Pack.",
                          "- is in this feud but does not exist in the database. Please re-select the participants.",
                          "This feud does not have all participants chosen."));
  EXPECT_EQ(list().size(), 1u);
  // 360 days back is the oldest start.
  EXPECT_TRUE(acceptFeud(f.model, draft(singles("Cal Reed", "Max Power"), "Thursday 6th May 2021"), std::nullopt,
                         "abc-feuds.qz1")
                  .stored);
  // 10 + 4 + 10 + 15 - 360 falls far below 7, so the stored intensity is the floor.
  EXPECT_EQ(list().back().FeudLengthDays, "360");
  EXPECT_EQ(list().back().FeudIntensity, "7");
}

TEST_F(FeudAccept, aDamagedListsPartialRecordIsRefusedAndDeletedWhole) {
  // A partial record at the end, with PGFeudsWhole false, marks the list damaged.
  PreGameFeudRecord partial;
  partial.FeudType = "Singles";
  partial.FeudLengthDays = "3";
  list().push_back(partial);
  f.model.openPromotion.PGFeudsWhole = false;
  // The damage message names this file.
  EXPECT_EQ(openFeudsFileName(f.model), "abc-feuds.qz1");

  // Editing the partial record is refused with only the damage message, and its stored length
  // stays.
  const FeudAcceptance r = acceptFeud(f.model, draft(singles("Cal Reed", "Max Power")), 1u, "abc-feuds.qz1");
  EXPECT_FALSE(r.stored);
  EXPECT_THAT(r.warnings, ElementsAre(damagedFeudMessage("abc-feuds.qz1")));
  EXPECT_THAT(r.warnings[0], ::testing::HasSubstr("abc-feuds.qz1 is damaged"));
  EXPECT_EQ(list()[1].FeudLengthDays, "3");

  // A whole record of a damaged list may still change.
  EXPECT_TRUE(acceptFeud(f.model, draft(singles("Cal Reed", "Max Power")), 0u, "abc-feuds.qz1").stored);
  // Deleting the partial record marks the list whole again.
  deleteFeud(f.model.openPromotion, 1);
  EXPECT_TRUE(f.model.openPromotion.PGFeudsWhole);
  EXPECT_EQ(list().size(), 1u);
}

// ---- Confirm and Cancel ---------------------------------------------------------------

TEST_F(FeudAccept, confirmReportsInOrderAndRepairs) {
  // Confirm clears any earlier warnings text.
  f.checks.WarningsFound = "\r\n- old warning";
  PreGameFeudRecord& bad = list()[0];
  // Length 400, heat +5 and lower-case hot each draw one message; slots 3 and 4 hold "-" and "",
  // which are unknown wrestlers.
  bad = {"Tag Team", "400", "Thursday 21st April 2022", "7.5", "+5", "hot", "Tag One", "Tag Two", "-", "",
         "old", "old"};
  PreGameFeudRecord far = validFeud();
  // 361 days before the pack start, which draws the date message at the end.
  far.FeudStartDate = "Wednesday 5th May 2021";
  far.FeudLengthDays = "12";
  list().push_back(far);

  const FeudsConfirmation r = confirmPreGameFeuds(f.model, f.checks);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(f.checks.WarningsFound, "");
  EXPECT_THAT(reportLines(f.checks.FedErrors),
              ElementsAre("A Pre-Game Feud for this promotion has an invalid value for length of feud (in days).",
                          "A Pre-Game Feud for this promotion contains an invalid value for Percentage of Feud Heat.",
                          "A Pre-Game Feud for this promotion contains an invalid value for Hot/Cold.",
                          "- is in a Pre-Game Feud for this promotion but does not exist in the database.",
                          " is in a Pre-Game Feud for this promotion but does not exist in the database.",
                          "A Pre-Game Feud for this promotion does not have enough wrestlers chosen for it.",
                          "A Pre-Game Feud for this promotion does not have enough wrestlers chosen for it.",
                          "There is a problem with the start date of a Pre-Game feud for this promotion."));
  // The report is the errors heading, CRLF, then the accumulated FedErrors.
  EXPECT_EQ(r.report, std::string(kErrorsHeading) + "\r\n" + f.checks.FedErrors);
  // The two repairs, also beside errors; 361 days back keeps its stored length.
  EXPECT_EQ(list()[0].FeudLengthDays, "10");
  EXPECT_EQ(list()[0].FeudSideAName, "The Pair");
  EXPECT_EQ(list()[0].FeudSideBName, "- & ");
  // The far record's day count fails, so its stored 12 stays.
  EXPECT_EQ(list()[1].FeudLengthDays, "12");
}

TEST_F(FeudAccept, confirmOfADamagedListGivesOnlyTheLineCount) {
  // A damaged list reports only the line-count error and skips the repairs, so 400 stays.
  list()[0].FeudLengthDays = "400";
  f.model.openPromotion.PGFeudsWhole = false;
  const FeudsConfirmation r = confirmPreGameFeuds(f.model, f.checks);
  EXPECT_FALSE(r.ok);
  EXPECT_THAT(reportLines(f.checks.FedErrors),
              ElementsAre("The Pre-Game Feuds file for this promotion contains an incorrect number of lines."));
  EXPECT_EQ(list()[0].FeudLengthDays, "400");
}

// A clean list turns the label green with the record count, zero included.
TEST_F(FeudAccept, cleanConfirmCountsTheRecords) {
  for (std::size_t count : {0u, 3u, 12u}) {
    list().assign(count, validFeud());
    const FeudsConfirmation r = confirmPreGameFeuds(f.model, f.checks);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.label, (FedSectionLabel{true, FedSectionStatus::Green, "Pre-Game Feuds (" + std::to_string(count) + ")"}));
  }
}

// snapshotFeuds keeps both the records and the whole flag; restoreFeuds brings both back after
// deletes and appends.
TEST_F(FeudAccept, cancelRestoresTheListAsOpened) {
  f.model.openPromotion.PGFeudsWhole = false;
  const FeudsSnapshot opened = snapshotFeuds(f.model.openPromotion);
  deleteFeud(f.model.openPromotion, 0);
  list().push_back(validFeud());
  list().push_back(validFeud());
  restoreFeuds(f.model.openPromotion, opened);
  EXPECT_EQ(linesFromRecords(list()), linesFromRecords(std::vector<PreGameFeudRecord>{validFeud()}));
  EXPECT_FALSE(f.model.openPromotion.PGFeudsWhole);
}

}  // namespace
}  // namespace editor

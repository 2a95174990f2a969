/*
 * Tests the wrestler randomizer in three stages. randomizerCheck validates the ticked choices
 * against the editor's fields and returns the first warning. autoDescription builds the
 * description sentence. randomizerDraws reads queued values from a FakeRandom and produces a
 * result, which applyRandomizerResult copies into an EditedWrestler. Each draw test queues its
 * values before the call, so the order in which the randomizer reads them is part of what is
 * checked. The birth-date cases treat the pack start as 1 May 2022.
 */
#include "wrestler_editor/randomizer.h"

#include <gtest/gtest.h>

#include "common/date_service.h"

#include "support/fake_random.h"
#include "support/wrestler_builder.h"

namespace editor {
namespace {

// Paired with 0.0, it lets each draw test hit both ends of a range. In the birth-date cases it
// picks the month's last day and the latest year, 2005.
constexpr double kTop = 0.999999;  // the highest draw of [0, 1)

// Fills all five fields that the missing-field cases blank one at a time, so the description-info
// warning appears only when a case removes one.
RandomizerEditor fullEditor() {
  return {"The Long Name", "Powerful", "Piledriver", GenderChoice::MaleLabel,
          WeightClassChoice::HeavyLabel};
}

// The birth-date cases derive their year range (1972 to 2005) and every shown age from this pack's
// start date.
PackIdentity startMay2022() {
  PackIdentity pack;
  setTestStartDate(pack);
  return pack;
}

TEST(RandomizerCheck, checksInOrderAndStopsAtTheFirst) {
  // Indices into the per-attribute arrays; the expected captions show that 0 is Draw, 5 is Morale
  // and 6 is Condition.
  const std::size_t draw = 0, morale = 5, condition = 6;
  struct Case {
    const char* what;
    RandomizerChoices choices;
    RandomizerEditor editor;
    std::optional<std::string> expected;
  };
  std::vector<Case> cases;
  // Each case starts from default choices and applies its change. It uses the full editor unless
  // another is passed.
  auto add = [&](const char* what, auto change, std::optional<std::string> expected,
                 RandomizerEditor editor = fullEditor()) {
    RandomizerChoices choices;
    change(choices);
    cases.push_back({what, choices, editor, expected});
  };
  // The no-tick warning wins even though Draw's lower bound is 99, because the bounds of unticked
  // attributes are never tested.
  add("nothing ticked, bad bounds too", [&](RandomizerChoices& c) { c.lower[draw] = 99; },
      kRandomizerNoTick);
  // Equal bounds are rejected, so a ticked attribute needs lower strictly below upper.
  add("ticked equal bounds", [&](RandomizerChoices& c) {
    c.attribute[draw] = true;
    c.lower[draw] = c.upper[draw] = 40;
  }, "Invalid range for Draw.");
  add("unticked equal bounds are not tested", [&](RandomizerChoices& c) {
    c.ringStyle = true;
    c.lower[draw] = c.upper[draw] = 40;
  }, std::nullopt);
  add("reversed bounds", [&](RandomizerChoices& c) {
    c.attribute[morale] = true;
    c.lower[morale] = 60;
    c.upper[morale] = 59;
  }, "Invalid range for Morale.");
  // Draw and Condition are both bad, but only Draw's message comes back. Attributes are tested in
  // index order and checking stops at the first failure.
  add("two bad ranges: the first only", [&](RandomizerChoices& c) {
    c.tickAll(true);
    c.lower[draw] = c.upper[draw] = 5;
    c.lower[condition] = 100;
    c.upper[condition] = 1;
  }, "Invalid range for Draw.");
  add("condition after the others", [&](RandomizerChoices& c) {
    c.attribute[condition] = true;
    c.lower[condition] = c.upper[condition] = 100;
  }, "Invalid range for Condition.");
  // The empty editor would also trigger the description-info warning, but the range message for
  // Draw comes first.
  add("ranges before the description", [&](RandomizerChoices& c) {
    c.autoDescription = c.attribute[draw] = true;
    c.upper[draw] = 1;
  }, "Invalid range for Draw.", RandomizerEditor{});
  add("everything ticked and valid", [](RandomizerChoices& c) { c.tickAll(true); }, std::nullopt);
  const std::vector<std::pair<const char*, void (*)(RandomizerEditor&)>> missing = {
      {"no ring style", [](RandomizerEditor& e) { e.RingStyle.clear(); }},
      {"no finisher", [](RandomizerEditor& e) { e.FinisherName.clear(); }},
      {"no long name", [](RandomizerEditor& e) { e.LongName.clear(); }},
      {"no weight class", [](RandomizerEditor& e) { e.weightClass.reset(); }},
      {"no gender", [](RandomizerEditor& e) { e.gender.reset(); }}};
  for (const auto& [what, blank] : missing) {
    RandomizerEditor editor = fullEditor();
    blank(editor);
    // With everything ticked, a blank field gives the description-info warning. The paired case
    // below unticks autoDescription and expects no warning, so these fields matter only for the
    // description.
    add(what, [](RandomizerChoices& c) { c.tickAll(true); }, kRandomizerNoDescriptionInfo, editor);
    add(what, [](RandomizerChoices& c) {
      c.tickAll(true);
      c.autoDescription = false;
    }, std::nullopt, editor);
  }
  for (const Case& c : cases) {
    const auto message = randomizerCheck(c.choices, c.editor);
    ASSERT_EQ(message.has_value(), c.expected.has_value()) << c.what;
    if (message) {
      EXPECT_EQ(message->text, *c.expected) << c.what;
      // Every message from the check carries the warning icon.
      EXPECT_EQ(message->icon, MessageIcon::Warning);
    }
  }
}

// The pronoun follows the gender, "an" is used before a vowel-initial style, and the Non-Worker
// style replaces the whole sentence with its own name.
TEST(AutoDescription, eachForm) {
  struct Case {
    RandomizerEditor editor;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{"Max Power", "Powerful", "Slam", GenderChoice::MaleLabel, WeightClassChoice::HeavyLabel},
       "Max Power is a Heavyweight who works a Powerful style and finishes his opponents with "
       "the Slam."},
      {{"Lil Jo", "High Flyer", "Dive", GenderChoice::FemaleLabel, WeightClassChoice::LightLabel},
       "Lil Jo is a Lightweight who works a High Flyer style and finishes her opponents with "
       "the Dive."},
      {{"Old Al", "Old Heavyweight", "Drop", GenderChoice::MaleLabel,
        WeightClassChoice::HeavyLabel},
       "Old Al is a Heavyweight who works an Old Heavyweight style and finishes his opponents "
       "with the Drop."},
      {{"Manny", "Non-Worker", "Slam", GenderChoice::FemaleLabel, WeightClassChoice::LightLabel},
       "Non-Worker."},
  };
  for (const Case& c : cases) EXPECT_EQ(autoDescription(c.editor), c.expected);
}

// A style draw of 0.0 gives the first style and kTop gives the last. The description built in the
// same call uses the drawn style, not the editor's "Powerful".
TEST(RandomizerDraws, ringStyleAtBothEndsFeedsTheDescription) {
  const std::vector<std::pair<double, std::string>> ends = {{0.0, "Basic Wrestler"},
                                                            {kTop, "Technical"}};
  for (const auto& [draw, style] : ends) {
    FakeRandom random;
    random.queueDraw(draw);
    RandomizerChoices choices;
    choices.ringStyle = choices.autoDescription = true;
    const auto result = randomizerDraws(choices, fullEditor(), startMay2022(), random);
    EXPECT_EQ(result.RingStyle, style);
    EXPECT_EQ(result.WrestlerDesc, "The Long Name is a Heavyweight who works a " + style +
                                       " style and finishes his opponents with the Piledriver.");
  }
  // No values are queued. A description-only run must draw nothing, leave RingStyle and DOBcode
  // unset, and describe the editor's own style.
  FakeRandom none;
  RandomizerChoices onlyDescription;
  onlyDescription.autoDescription = true;
  const auto result = randomizerDraws(onlyDescription, fullEditor(), startMay2022(), none);
  EXPECT_FALSE(result.RingStyle);
  EXPECT_FALSE(result.DOBcode);
  EXPECT_NE(result.WrestlerDesc->find("a Powerful style"), std::string::npos);
}

TEST(RandomizerDraws, eachAttributeAtBothEndsOfItsBounds) {
  for (std::size_t i = 0; i < kRandomAttributes; ++i) {
    RandomizerChoices choices;
    choices.attribute[i] = true;
    // The lower bound differs per index, so reading another attribute's bounds would show in the
    // result.
    choices.lower[i] = 3 + static_cast<int>(i);
    choices.upper[i] = randomAttributeInfo(i).highest;
    for (double draw : {0.0, kTop}) {
      FakeRandom random;
      random.queueDraw(draw);
      const auto result = randomizerDraws(choices, {}, startMay2022(), random);
      for (std::size_t j = 0; j < kRandomAttributes; ++j) {
        if (j != i) {
          EXPECT_FALSE(result.attributes[j]) << i << " " << j;
        }
      }
      EXPECT_EQ(result.attributes[i],
                std::to_string(draw == 0.0 ? choices.lower[i] : choices.upper[i]))
          << randomAttributeInfo(i).caption;
    }
  }
}

// The month comes from queueBetween(1, 12); the day and year come from uniform draws. A day draw
// of kTop must land on each month's real last day, including 28 February and the 30-day months.
TEST(RandomizerDraws, birthDatesAreRealDaysAndSetRetirement) {
  struct Case {
    int month;
    double day, year;
    std::string code, retireStat, retire, label;
  };
  // The pack starts on 1 May 2022: years 1972 to 2005.
  const std::vector<Case> cases = {
      {1, 0.0, 0.0, "01Jan1972", "1", "1 Year", "1st January 1972\r\n(50 years old)"},
      {2, kTop, kTop, "28Feb2005", "30", "30 Years", "28th February 2005\r\n(17 years old)"},
      {4, kTop, 0.5, "30Apr1989", "15", "15 Years", "30th April 1989\r\n(33 years old)"},
      {6, kTop, 0.5, "30Jun1989", "16", "16 Years", "30th June 1989\r\n(32 years old)"},
      {9, kTop, 0.5, "30Sep1989", "16", "16 Years", "30th September 1989\r\n(32 years old)"},
      {11, kTop, 0.5, "30Nov1989", "16", "16 Years", "30th November 1989\r\n(32 years old)"},
      {12, kTop, 0.5, "31Dec1989", "16", "16 Years", "31st December 1989\r\n(32 years old)"},
      {7, kTop, 0.0, "31Jul1972", "1", "1 Year", "31st July 1972\r\n(49 years old)"},
  };
  // Retirement follows the shown age. Age 17 gives 30, age 32 gives 16, age 33 gives 15, and ages
  // 49 and 50 both give 1.
  for (const Case& c : cases) {
    FakeRandom random;
    random.queueBetween(1, 12, c.month);
    random.queueDraw(c.day);
    random.queueDraw(c.year);
    RandomizerChoices choices;
    choices.dateOfBirth = true;
    const auto result = randomizerDraws(choices, {}, startMay2022(), random);
    EXPECT_EQ(result.DOBcode, c.code);
    EXPECT_EQ(result.RetireStat, c.retireStat) << c.code;
    EXPECT_EQ(result.Retire, c.retire) << c.code;
    EXPECT_EQ(result.DOBLabel, c.label) << c.code;
  }
}

// A start year that is no year the editor offers draws from the default year:
// a nine-character code and a sensible age, never a year near the bounds.
TEST(RandomizerDraws, damagedStartYearDrawsFromTheDefaultYear) {
  // The values include overflowing, non-numeric, empty and out-of-range years. Each must give the
  // same 2005 year draw as the undamaged pack.
  for (const char* damaged : {"99999999999999999999", "9223372036854775807", "-99999999999999999999",
                              "abc", "", "1949", "2101", "20220"}) {
    PackIdentity pack = startMay2022();
    pack.DataPackStartYear = damaged;
    FakeRandom random;
    random.queueBetween(1, 12, 3);
    random.queueDraw(0.0);
    random.queueDraw(kTop);
    RandomizerChoices choices;
    choices.dateOfBirth = true;
    const auto result = randomizerDraws(choices, {}, pack, random);
    EXPECT_EQ(result.DOBcode, "01Mar2005") << damaged;
    EXPECT_EQ(result.DOBLabel, "1st March 2005\r\n(17 years old)") << damaged;
  }
}

// One queue feeds every draw. The expected values line up only if the style is read first, then
// the ticked attributes in index order, then month, day and year.
TEST(RandomizerDraws, orderIsStyleAttributesThenBirthDate) {
  FakeRandom random;
  random.queueDraw(0.5);   // ring style 5
  random.queueDraw(0.0);   // Draw: lower
  random.queueDraw(kTop);  // Condition: upper
  random.queueDraw(0.0);   // January
  random.queueDraw(0.0);   // the 1st
  random.queueDraw(kTop);  // 2005: age 17
  RandomizerChoices choices;
  choices.tickAll(true);
  // Leaves only Draw (index 0) and Condition (the last index) ticked.
  for (std::size_t i = 1; i < kRandomAttributes - 1; ++i) choices.attribute[i] = false;
  choices.lower[0] = 40;
  choices.upper[6] = 77;
  const auto result = randomizerDraws(choices, fullEditor(), startMay2022(), random);
  EXPECT_EQ(result.RingStyle, "High Flyer");
  EXPECT_EQ(result.attributes[0], "40");
  EXPECT_EQ(result.attributes[6], "77");
  EXPECT_EQ(result.DOBcode, "01Jan2005");

  // Only what the result holds is copied. AbilityTxt and RetireYear keep their values, RetireStat
  // and Retire are overwritten, and the description is written to both WrestlerDesc and DescText.
  EditedWrestler editor;
  editor.RetireStat = "R";
  editor.Retire = "Retired";
  editor.RetireYear = "1999";
  editor.AbilityTxt = "12";
  applyRandomizerResult(result, editor);
  EXPECT_EQ(editor.RingStyle, "High Flyer");
  EXPECT_EQ(editor.WrestlerDesc, *result.WrestlerDesc);
  EXPECT_EQ(editor.DescText, *result.WrestlerDesc);
  EXPECT_EQ(editor.DrawTxt, "40");
  EXPECT_EQ(editor.AbilityTxt, "12");
  EXPECT_EQ(editor.ConditionTxt, "77");
  EXPECT_EQ(editor.DOBcode, "01Jan2005");
  EXPECT_EQ(editor.RetireStat, "30");
  EXPECT_EQ(editor.Retire, "30 Years");
  EXPECT_EQ(editor.RetireYear, "1999");
  EXPECT_EQ(editor.DOBLabel, "1st January 2005\r\n(17 years old)");
}

}  // namespace
}  // namespace editor

/*
 * Tests for CheckWrestlersFile, which checks every wrestler of the roster in place, repairing what
 * it can and appending report lines to ErrorsFound and WarningsFound. Every case runs through
 * WrestlersCheckTest::check, which resets the check state and supplies a ScriptedRandom whose
 * every draw is 0.2, so renewed contract expiries are predictable. runCases changes one field of a
 * valid wrestler "Ann" and then compares the exact error and warning text, the returned flag and,
 * where a case names one, the value left in the field. Further tests cover team and stable sizes
 * settled after the whole pass, managers found by trimmed name, report order, and a second check
 * that finds nothing more to repair. RandomContractExpiry is also tested on its own.
 */
#include "validation/wrestlers_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>

#include "support/fake_random.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using Field = std::string WrestlerRecord::*;

// Every draw the same value; a function for scripted sequences.
class ScriptedRandom : public Random {
 public:
  // Takes the draws to hand out in turn.
  explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}
  // Hands out the draws in order and wraps back to the first after the last. A single draw
  // therefore repeats on every call, and two draws alternate.
  double Rnd() override { return draws_[next_++ % draws_.size()]; }

 private:
  std::vector<double> draws_;
  std::size_t next_ = 0;
};

// The report text of these messages: each one CR LF and the message.
std::string report(std::initializer_list<std::string> messages) {
  std::string text;
  // Each message is preceded by CR LF rather than followed by it, matching how the check appends
  // its lines. An empty list gives an empty string, which is the report of a case with no
  // findings.
  for (const auto& m : messages) text += "\r\n" + m;
  return text;
}

// One single-field case. set changes Ann; errors and warnings are the exact expected reports,
// empty when none. When field is set, expected is the value that member must hold after the check.
// Field is a pointer to a std::string member of WrestlerRecord.
struct FieldCase {
  const char* label;
  void (*set)(WrestlerRecord&);
  std::string errors = {};
  std::string warnings = {};
  Field field = nullptr;
  const char* expected = nullptr;
};

// A pack "Test" starting on 1 May 2022, with one picture "ann.jpg" in its
// People folder.
class WrestlersCheckTest : public ::testing::Test {
 protected:
  WrestlersCheckTest() {
    model.gameFolder = dir.path();
    model.identity.DataPackName = "Test";
    setTestStartDate(model.identity);
    fs::create_directories(model.packFolder() / "Images" / "People");
    // Only the picture file's existence matters, so it holds a single character.
    std::ofstream((model.packFolder() / "Images" / "People" / "ann.jpg").disk()) << "x";
    // This second picture, with accented letters in its name, serves the case-insensitive lookup
    // case of profilePicture_checkedAgainstPeopleFolder.
    std::ofstream((model.packFolder() / "Images" / "People").disk() / "\xC3\xA9t\xC3\xA9.jpg") << "x";  // "été.jpg"
  }

  bool check(std::vector<WrestlerRecord> roster) {
    model.roster = std::move(roster);
    // The reset means each call's report holds only that call's own lines.
    checks = {};
    // Every draw is 0.2, which contractExpiry_keptOrRenewedAgainstStartMonth relies on to get
    // "March 2024".
    ScriptedRandom random({0.2});
    return CheckWrestlersFile(model, checks, random);
  }

  // One wrestler "Ann" with one value changed: the exact report, and the value left.
  void runCases(const std::vector<FieldCase>& cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.label);
      WrestlerRecord w = validWrestler("Ann");
      c.set(w);
      const bool ok = check({w});
      EXPECT_EQ(checks.ErrorsFound, c.errors);
      EXPECT_EQ(checks.WarningsFound, c.warnings);
      // The check succeeds exactly when it added no errors; warnings alone never fail it.
      EXPECT_EQ(ok, c.errors.empty());
      // Cases without a field check only the report.
      if (c.field) {
        EXPECT_EQ(model.roster[0].*c.field, c.expected);
      }
    }
  }

  TempDir dir;
  PackModel model;
  CheckState checks;
};


TEST_F(WrestlersCheckTest, validWrestler_passesUnchanged) {
  const auto before = validWrestler("Ann");
  EXPECT_TRUE(check({before}));
  EXPECT_EQ(checks.ErrorsFound, "");
  EXPECT_EQ(checks.WarningsFound, "");
  // kFields holds member pointers, so each listed field is compared, not only the fields the cases
  // touch.
  for (auto f : WrestlerRecord::kFields) EXPECT_EQ(model.roster[0].*f, before.*f);
}

TEST_F(WrestlersCheckTest, emptyRoster_reportsNothingAndKeepsEarlierLines) {
  // A line left by an earlier check must survive, because the check appends to the report rather
  // than resetting it.
  checks.ErrorsFound = "\r\n- earlier";
  model.roster.clear();
  FakeRandom noDraws;
  EXPECT_TRUE(CheckWrestlersFile(model, checks, noDraws));
  EXPECT_EQ(checks.ErrorsFound, "\r\n- earlier");
  // Earlier lines do not count as errors of this call.
  model.roster = {validWrestler("Ann")};
  EXPECT_TRUE(CheckWrestlersFile(model, checks, noDraws));
}

TEST_F(WrestlersCheckTest, names_repairsAndMessages) {
  // A placeholder name is reported with its blanks and then trimmed, and a name of blanks counts
  // only as blank. Short and long names that are empty, blank or placeholders fall back to the
  // normal name with a warning. With both the normal and long names empty, two errors and one
  // warning result, and the long name stays empty.
  runCases((std::vector<FieldCase>{
      {"placeholder name keeps its blanks in the message, then trimmed",
       [](auto& w) { w.NormalName = " Vacant "; },
       report({"- Wrestler name  Vacant  is not a valid Normal Name."}), "",
       &WrestlerRecord::NormalName, "Vacant"},
      {"dash name", [](auto& w) { w.NormalName = "-"; },
       report({"- Wrestler name - is not a valid Normal Name."}), "", &WrestlerRecord::NormalName,
       "-"},
      {"empty name", [](auto& w) { w.NormalName = ""; },
       report({"- Wrestlers data contains a blank Normal Name."}), "",
       &WrestlerRecord::NormalName, ""},
      {"blanks-only name is a blank name only", [](auto& w) { w.NormalName = "   "; },
       report({"- Wrestlers data contains a blank Normal Name."}), "",
       &WrestlerRecord::NormalName, ""},
      {"short name NONE", [](auto& w) { w.ShortName = "NONE"; }, "",
       report({"- Non-valid Short Name (Ann) - Used normal name instead."}),
       &WrestlerRecord::ShortName, "Ann"},
      {"short name empty", [](auto& w) { w.ShortName = ""; }, "",
       report({"- Short name missing (Ann) - Used normal name instead."}),
       &WrestlerRecord::ShortName, "Ann"},
      {"short name of blanks is missing", [](auto& w) { w.ShortName = "  "; }, "",
       report({"- Short name missing (Ann) - Used normal name instead."}),
       &WrestlerRecord::ShortName, "Ann"},
      {"short name trimmed", [](auto& w) { w.ShortName = " Annie "; }, "", "",
       &WrestlerRecord::ShortName, "Annie"},
      {"long name empty takes the untrimmed name, trimmed later",
       [](auto& w) {
         // The warning shows " Ann " with its blanks. That proves the long name was filled before
         // NormalName was trimmed, yet the stored long name ends up trimmed.
         w.NormalName = " Ann ";
         w.LongName = "";
       },
       "", report({"- Non-valid Long Name ( Ann ) - Used normal name instead."}),
       &WrestlerRecord::LongName, "Ann"},
      {"long name of blanks", [](auto& w) { w.LongName = "   "; }, "",
       report({"- Non-valid Long Name (Ann) - Used normal name instead."}),
       &WrestlerRecord::LongName, "Ann"},
      {"long name none", [](auto& w) { w.LongName = " none"; }, "",
       report({"- Non-valid Long Name (Ann) - Used normal name instead."}),
       &WrestlerRecord::LongName, "Ann"},
      {"long name trimmed", [](auto& w) { w.LongName = " Ann Long "; }, "", "",
       &WrestlerRecord::LongName, "Ann Long"},
      {"blank name and long name", [](auto& w) { w.NormalName = w.LongName = ""; },
       report({"- Wrestlers data contains a blank Normal Name.",
               "- Wrestlers data contains a blank Long Name for ."}),
       report({"- Non-valid Long Name () - Used normal name instead."}),
       &WrestlerRecord::LongName, ""},
  }));
}

TEST_F(WrestlersCheckTest, profilePicture_checkedAgainstPeopleFolder) {
  const std::string invalid = report({"- Profile Picture not valid (Ann) - changed to None."});
  const std::string missing =
      report({"- Profile Picture image file not found (Ann) - changed to None."});
  // Pictures are looked up in Images/People. "none" and empty become "None" silently, and trimmed
  // names are kept. The file name matches whatever its letter case, but an upper-case extension is
  // refused, and " none" with a blank is invalid. A path that leads out of the folder counts as
  // missing. Every failure is a warning that sets the picture to "None".
  runCases((std::vector<FieldCase>{
      {"none", [](auto& w) { w.ProfilePicture = "none"; }, "", "",
       &WrestlerRecord::ProfilePicture, "None"},
      {"empty", [](auto& w) { w.ProfilePicture = ""; }, "", "", &WrestlerRecord::ProfilePicture,
       "None"},
      {"existing, trimmed", [](auto& w) { w.ProfilePicture = " ann.jpg "; }, "", "",
       &WrestlerRecord::ProfilePicture, "ann.jpg"},
      {"file found whatever its case", [](auto& w) { w.ProfilePicture = "Ann.jpg"; }, "", "",
       &WrestlerRecord::ProfilePicture, "Ann.jpg"},
      {"accented letters in either case", [](auto& w) { w.ProfilePicture = "\xC9T\xC9.jpg"; }, "",
       "", &WrestlerRecord::ProfilePicture, "\xC9T\xC9.jpg"},
      {"none with a blank", [](auto& w) { w.ProfilePicture = " none"; }, "", invalid,
       &WrestlerRecord::ProfilePicture, "None"},
      {"upper-case extension", [](auto& w) { w.ProfilePicture = "ann.JPG"; }, "", invalid,
       &WrestlerRecord::ProfilePicture, "None"},
      {"missing file", [](auto& w) { w.ProfilePicture = "bob.gif"; }, "", missing,
       &WrestlerRecord::ProfilePicture, "None"},
      {"path outside the folder", [](auto& w) { w.ProfilePicture = "../People/ann.jpg"; }, "",
       missing, &WrestlerRecord::ProfilePicture, "None"},
  }));
}

TEST_F(WrestlersCheckTest, profilePicture_foundInFoldersOfOtherLetterCase) {
  // Both folders are renamed in lower case, so the lookup must match folder names in any letter
  // case, not just the file's.
  fs::rename(model.packFolder() / "Images" / "People", model.packFolder() / "Images" / "people");
  fs::rename(model.packFolder() / "Images", model.packFolder() / "images");
  WrestlerRecord w = validWrestler("Ann");
  w.ProfilePicture = "ann.jpg";
  EXPECT_TRUE(check({w}));
  EXPECT_EQ(checks.WarningsFound, "");
  EXPECT_EQ(model.roster[0].ProfilePicture, "ann.jpg");
}

TEST_F(WrestlersCheckTest, contractAndValues_repairsAndMessages) {
  // "free agent" in any case sets the expiry to "Free Agent". Case repairs run before the trim, so
  // " free agent" and " yes" are not recognised: the first stays in lower case, and the second is
  // reported. Draw values are trimmed before their repair, so " 0" becomes 1; ability is repaired
  // before its trim, so " 0" is reported and left as "0". A leading "The " is dropped from a
  // finisher in any case, but not from a word such as "Theatre". Tag team and stable placeholders
  // become "no".
  runCases((std::vector<FieldCase>{
      {"free agent", [](auto& w) { w.ContractPromotion = "free agent"; }, "", "",
       &WrestlerRecord::ContractExpiry, "Free Agent"},
      {"free agent passes any role",
       [](auto& w) {
         // A free agent's empty role raises no error, while role "4" for a contracted wrestler
         // does.
         w.ContractPromotion = "Free Agent";
         w.CardRole = "";
       },
       "", "", &WrestlerRecord::CardRole, ""},
      {"case fix comes before the trim", [](auto& w) { w.ContractPromotion = " free agent"; }, "",
       "", &WrestlerRecord::ContractPromotion, "free agent"},
      {"brand fixed", [](auto& w) { w.BrandAssignment = " brand 1 "; }, "", "",
       &WrestlerRecord::BrandAssignment, "Brand 1"},
      {"brand", [](auto& w) { w.BrandAssignment = "BRAND 2"; },
       report({"- Brand for Ann is not valid."})},
      {"gender fixed", [](auto& w) { w.Gender = " female"; }, "", "", &WrestlerRecord::Gender,
       "Female"},
      {"gender", [](auto& w) { w.Gender = "M"; }, report({"- Gender for Ann is not valid."})},
      {"draw trimmed before its repair", [](auto& w) { w.DrawValue = " 0"; }, "", "",
       &WrestlerRecord::DrawValue, "1"},
      {"draw 100", [](auto& w) { w.DrawValue = "100"; }, "", "", &WrestlerRecord::DrawValue,
       "99"},
      {"draw fraction", [](auto& w) { w.DrawValue = "99.5"; },
       report({"- Draw Value for Ann is not a number 1-99."})},
      {"draw thousands", [](auto& w) { w.DrawValue = "1,0"; },
       report({"- Draw Value for Ann is not a number 1-99."})},
      {"draw empty", [](auto& w) { w.DrawValue = ""; },
       report({"- Draw Value for Ann is not a number 1-99."})},
      {"ability repaired before its trim", [](auto& w) { w.AbilityValue = " 0"; },
       report({"- Ability Value for Ann is not a number 1-99."}), "",
       &WrestlerRecord::AbilityValue, "0"},
      {"ability fraction inside", [](auto& w) { w.AbilityValue = "50.5"; }, "", ""},
      {"description", [](auto& w) { w.WrestlerDescription = ""; },
       report({"- Description for Ann is blank."})},
      {"indie fixed", [](auto& w) { w.IndieBookings = "no"; }, "", "",
       &WrestlerRecord::IndieBookings, "No"},
      {"indie case fix before trim", [](auto& w) { w.IndieBookings = " yes"; },
       report({"- Indie Bookings stat for Ann is not valid."})},
      {"base country case", [](auto& w) { w.WrestlerTags = "<BASE=usa>"; },
       report({"- Base Country for Ann is not valid."})},
      {"base country anywhere", [](auto& w) { w.WrestlerTags = "<CELEB><BASE=JAP>"; }, "", ""},
      {"other promotions joined", [](auto& w) { w.OtherPromotions = " ABC, DEF, GHI "; }, "", "",
       &WrestlerRecord::OtherPromotions, "ABC,DEF,GHI"},
      {"other promotions none", [](auto& w) { w.OtherPromotions = "none"; }, "", "",
       &WrestlerRecord::OtherPromotions, "None"},
      {"role", [](auto& w) { w.CardRole = "4"; }, report({"- Role for Ann is not valid."})},
      {"disposition fixed", [](auto& w) { w.Disposition = "heel "; }, "", "",
       &WrestlerRecord::Disposition, "Heel"},
      {"disposition", [](auto& w) { w.Disposition = "HEEL"; },
       report({"- Disposition for Ann is not valid."})},
      {"finisher article", [](auto& w) { w.FinishingMove = " The Final Drop"; }, "", "",
       &WrestlerRecord::FinishingMove, "Final Drop"},
      {"finisher article in capitals", [](auto& w) { w.FinishingMove = "THE END"; }, "", "",
       &WrestlerRecord::FinishingMove, "END"},
      {"finisher word beginning with the", [](auto& w) { w.FinishingMove = "Theatre Drop"; }, "",
       "", &WrestlerRecord::FinishingMove, "Theatre Drop"},
      {"finisher blanks", [](auto& w) { w.FinishingMove = "   "; },
       report({"- Finisher Name for Ann is not valid."})},
      {"finisher type fixed", [](auto& w) { w.FinishingMoveType = "P"; }, "", "",
       &WrestlerRecord::FinishingMoveType, "p"},
      {"finisher type", [](auto& w) { w.FinishingMoveType = "X"; },
       report({"- Finisher Type for Ann is not valid."})},
      {"tag team No", [](auto& w) { w.TagTeamName = " No "; }, "", "",
       &WrestlerRecord::TagTeamName, "no"},
      {"stable NONE", [](auto& w) { w.StableName = "NONE"; }, "", "",
       &WrestlerRecord::StableName, "no"},
  }));
}

TEST_F(WrestlersCheckTest, conditionStyleAndAttributes_repairsAndMessages) {
  const std::string condition = report({"- Condition Value for Ann is not a number 1-100."});
  const std::string retire = report({"- Retire stat for Ann is not valid."});
  // Condition runs 1 to 100, and only an injured wrestler may hold "Inj". Manager "None" becomes
  // "no", but "NO" is taken as a name, and a wrestler may manage himself. Morale 0 becomes 1,
  // while 100 is kept. Retire accepts D in any case and numbers up to 40; 41, 0 and empty are
  // reported. Mic skills 100 becomes 99, and a trimmed charisma of 0 becomes 1. A stable starting
  // with # is an error, and as a one-member stable it is also dissolved to "no" with a warning.
  runCases((std::vector<FieldCase>{
      {"injury without status is cleared, Inj then fails",
       [](auto& w) {
         // Without StatusDetails the injury is not kept: the days go to 0, and "Inj" is then an
         // invalid condition.
         w.InjuryDays = "12";
         w.ConditionValue = "Inj";
       },
       condition, "", &WrestlerRecord::InjuryDays, "0"},
      {"injured wrestler gets Inj",
       [](auto& w) {
         w.InjuryDays = "12";
         w.StatusDetails = "Knee";
         w.ConditionValue = " Inj";
       },
       "", "", &WrestlerRecord::ConditionValue, "Inj"},
      {"available wrestler loses the status", [](auto& w) { w.StatusDetails = "Knee"; }, "", "",
       &WrestlerRecord::StatusDetails, ""},
      {"negative injury",
       [](auto& w) {
         // The wrestler has a status, yet negative days are reset to 0 without any message.
         w.InjuryDays = "-3";
         w.StatusDetails = "Knee";
       },
       "", "", &WrestlerRecord::InjuryDays, "0"},
      {"injury with thousands separator",
       [](auto& w) {
         // The comma stops the days reading as a number, so they too reset to 0 silently.
         w.InjuryDays = "1,000";
         w.StatusDetails = "Knee";
       },
       "", "", &WrestlerRecord::InjuryDays, "0"},
      {"condition 0", [](auto& w) { w.ConditionValue = "0"; }, condition},
      {"condition 101", [](auto& w) { w.ConditionValue = "101"; }, condition},
      {"condition empty", [](auto& w) { w.ConditionValue = ""; }, condition},
      {"manager None", [](auto& w) { w.ManagerName = "None"; }, "", "",
       &WrestlerRecord::ManagerName, "no"},
      {"manager NO is a name", [](auto& w) { w.ManagerName = "NO"; },
       report({"- Manager for Ann does not exist in this Data Pack."})},
      {"manager of himself", [](auto& w) { w.ManagerName = " Ann"; }, "", "",
       &WrestlerRecord::ManagerName, "Ann"},
      {"ring style in capitals", [](auto& w) { w.RingStyleName = "HIGH FLYER"; }, "", "",
       &WrestlerRecord::RingStyleName, "High Flyer"},
      {"ring style non worker", [](auto& w) { w.RingStyleName = "Non Wrestler"; }, "", "",
       &WrestlerRecord::RingStyleName, "Non-Worker"},
      {"ring style", [](auto& w) { w.RingStyleName = "Brawler"; },
       report({"- Ring Style for Ann is not valid."})},
      {"morale 0", [](auto& w) { w.MoraleValue = "0"; }, "", "", &WrestlerRecord::MoraleValue,
       "1"},
      {"morale 100", [](auto& w) { w.MoraleValue = "100"; }, "", "",
       &WrestlerRecord::MoraleValue, "100"},
      {"morale 101", [](auto& w) { w.MoraleValue = "101"; },
       report({"- Morale Value for Ann is not a number 1-100."})},
      {"retire d", [](auto& w) { w.RetirementStatus = "d"; }, "", "",
       &WrestlerRecord::RetirementStatus, "D"},
      {"retire 40", [](auto& w) { w.RetirementStatus = "40"; }, "", ""},
      {"retire 41", [](auto& w) { w.RetirementStatus = "41"; }, retire},
      {"retire 0", [](auto& w) { w.RetirementStatus = "0"; }, retire},
      {"retire empty", [](auto& w) { w.RetirementStatus = ""; }, retire},
      {"retire 45 with a retirement year is reported, then R",
       [](auto& w) {
         // 45 is out of range and reported, yet the retirement-year tag then sets the status to R.
         w.RetirementStatus = "45";
         w.WrestlerTags += "<RET=2010>";
       },
       retire, "", &WrestlerRecord::RetirementStatus, "R"},
      {"mic skills 100", [](auto& w) { w.MicSkillsValue = "100"; }, "", "",
       &WrestlerRecord::MicSkillsValue, "99"},
      {"mic skills fraction", [](auto& w) { w.MicSkillsValue = "99.5"; },
       report({"- Mic Skills Value for Ann is not a number 1-99."})},
      {"hardcore", [](auto& w) { w.HardcoreValue = "x"; },
       report({"- Hardcore Value for Ann is not a number 1-99."})},
      {"charisma 0", [](auto& w) { w.CharismaValue = " 0 "; }, "", "",
       &WrestlerRecord::CharismaValue, "1"},
      {"charisma", [](auto& w) { w.CharismaValue = "-5"; },
       report({"- Charisma Value for Ann is not a number 1-99."})},
      {"weight class fixed", [](auto& w) { w.WeightClass = "light"; }, "", "",
       &WrestlerRecord::WeightClass, "Light"},
      {"weight class capitals", [](auto& w) { w.WeightClass = "LIGHT"; },
       report({"- Weight Class for Ann is not valid."})},
      {"stable #", [](auto& w) { w.StableName = "#S"; },
       report({"- Stable name for Ann begins with # - this is not allowed."}),
       report({"- Stable #S consists of less than 3 wrestlers - changed to None."}),
       &WrestlerRecord::StableName, "no"},
  }));
}

TEST_F(WrestlersCheckTest, valueTags_rangesAndDates) {
  struct TagCase {
    const char* tags;
    const char* error;  // "" when the tags pass
  };
  // Dates are DDMonYYYY with a capitalised month, and invalid days and leap days are caught. Age
  // against the start date 1 May 2022 must be 15 to 100, so a birth on 01May2007 passes and
  // 02May2007 fails. Weight runs 50 to 850 and height 30 to 270, and an unclosed tag is still
  // read. A debut needs four digits, at least twelve years after birth (1990 then 2002), no year
  // after 2022, and no more than 120 years before 2022 (1902 passes, 1901 fails). A retirement
  // year must be at least sixteen years after birth, no later than 2022, and four digits. Empty
  // weight and retirement values pass.
  const std::vector<TagCase> cases = {
      {"<DOB=07Oct1980>", ""},
      {"<DOB=29Feb2000>", ""},
      {"<DOB=01May2007>", ""},  // fifteen on the start date
      {"<DOB=00Jan1990>", "- Date of Birth for Ann not valid."},
      {"<DOB=32Jan1990>", "- Date of Birth for Ann not valid."},
      {"<DOB=31Apr1990>", "- Date of Birth for Ann not valid."},
      {"<DOB=29Feb2001>", "- Date of Birth for Ann not valid."},
      {"<DOB=30Feb2000>", "- Date of Birth for Ann not valid."},
      {"<DOB=07oct1980>", "- Date of Birth for Ann not valid."},
      {"<DOB=><WEI=200>", "- Date of Birth for Ann not valid."},
      {"<DOB=02May2007>", "- Age of Ann is not within the range 15 - 100."},
      {"<DOB=15Jun2015>", "- Age of Ann is not within the range 15 - 100."},
      {"<DOB=07Oct1900>", "- Age of Ann is not within the range 15 - 100."},
      {"<WEI=>", ""},
      {"<WEI=50><HEI=270>", ""},
      {"<WEI=850><HEI=30>", ""},
      {"<WEI=49>", "- Weight for Ann is not in the valid range 50 - 850."},
      {"<WEI=851>", "- Weight for Ann is not in the valid range 50 - 850."},
      {"<WEI=6ft>", "- Weight for Ann is not a numeric value."},
      {"<WEI=900", "- Weight for Ann is not in the valid range 50 - 850."},
      {"<HEI=29>", "- Height for Ann is not in the valid range 30 - 270."},
      {"<HEI=1.8m>", "- Height for Ann is not a numeric value."},
      {"<DOB=01Jan1990><DEB=2002>", ""},
      {"<DOB=01Jan1990><DEB=2001>", "- Year of In-Ring Debut for Ann invalid in relation to wrestler's age."},
      {"<DOB=01Jan1990><DEB=2023>", "- Year of In-Ring Debut for Ann is later than the start year of the Data Pack."},
      {"<DOB=01Jan1990><DEB=02>", "- Year of In-Ring Debut for Ann is not a valid 4-digit number."},
      {"<DEB=1901>", "- Year of In-Ring Debut for Ann invalid in relation to Data Pack start year."},
      {"<DEB=1902>", ""},
      {"<DOB=01Jan1990><RET=2006>", ""},
      {"<DOB=01Jan1990><RET=2005>", "- Retirement year for Ann invalid in relation to wrestler's age."},
      {"<DOB=01Jan1990><RET=2023>", "- Retirement year for Ann is later than the Data Pack start year."},
      {"<RET=1900>", ""},
      {"<RET=+198>", "- Retirement year for Ann is not a valid 4-digit number."},
      {"<RET=198>", "- Retirement year for Ann is not a valid 4-digit number."},
      {"<RET=>", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tags);
    auto w = validWrestler("Ann");
    // A base country tag goes in front of each case's tags, so the record keeps a valid base once
    // WrestlerTags is replaced.
    w.WrestlerTags = std::string("<BASE=UK>") + c.tags;
    check({w});
    EXPECT_EQ(checks.ErrorsFound, *c.error ? report({c.error}) : "");
    // Tags are checked but never repaired: the stored tags equal the input even when an error is
    // reported.
    EXPECT_EQ(model.roster[0].WrestlerTags, w.WrestlerTags);
  }
}

TEST_F(WrestlersCheckTest, retirementTag_setsRetiredStatusSilently) {
  auto w = validWrestler("Ann");
  // An empty retirement year still marks the wrestler retired, and adds no report line.
  w.WrestlerTags += "<RET=>";
  EXPECT_TRUE(check({w}));
  EXPECT_EQ(model.roster[0].RetirementStatus, "R");
}

TEST_F(WrestlersCheckTest, contractExpiry_keptOrRenewedAgainstStartMonth) {
  struct ExpiryCase {
    const char* expiry;
    bool kept;
  };
  // An expiry is kept only when it is a full capitalised month name, one space and a four-digit
  // year, from May 2022 on. Anything else is silently renewed with a random expiry, including
  // extra blanks, abbreviated or lower-case months, "Free Agent" and empty.
  const std::vector<ExpiryCase> cases = {
      {"May 2022", true},     {"January 2023", true}, {"December 2031", true},
      {"April 2022", false},  {"June 2021", false},   {"Jan 2025", false},
      {"January 25", false},  {"Free Agent", false},  {"january 2024", false},
      {"May 2022 ", false},   {"May  2022", false},   {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expiry);
    auto w = validWrestler("Ann");
    w.ContractExpiry = c.expiry;
    EXPECT_TRUE(check({w}));
    // The fixed draw 0.2 gives the third month and two years on.
    EXPECT_EQ(model.roster[0].ContractExpiry, c.kept ? c.expiry : "March 2024");
    // Renewing an expiry never adds a warning.
    EXPECT_EQ(checks.WarningsFound, "");
  }
}

TEST(RandomContractExpiry, monthAndYearFromTheDraws) {
  struct Draw {
    double month, year;
    const char* expiry;
  };
  // The first draw picks the month from twelve and the second the year from the five years after
  // the start year. The cases fit this: 0.5 gives index 6, July, and 2023 + floor(0.5 × 5) = 2025.
  // The fixed 0.2 gives index 2, March, and 2024.
  for (const auto& d : std::vector<Draw>{{0.0, 0.0, "January 2023"},
                                         {0.9999, 0.9999, "December 2027"},
                                         {0.5, 0.5, "July 2025"}}) {
    // ScriptedRandom gives the month draw first and then the year draw.
    ScriptedRandom random({d.month, d.year});
    EXPECT_EQ(RandomContractExpiry("2022", random), d.expiry);
  }
  // A damaged start year draws from the default year.
  ScriptedRandom high({0.9999, 0.9999});
  // The unreadable start year gives the same result as 2022 does with these draws.
  EXPECT_EQ(RandomContractExpiry("99999999999999999999999", high), "December 2027");
  EngineRandom engine;
  // Real draws must stay within 2023 to 2027. Comparing the last four characters as strings works
  // because every year has four digits.
  for (int i = 0; i < 50; ++i) {
    const std::string e = RandomContractExpiry("2022", engine);
    EXPECT_GE(e.substr(e.size() - 4), "2023");
    EXPECT_LE(e.substr(e.size() - 4), "2027");
  }
}

TEST_F(WrestlersCheckTest, managers_foundByTrimmedNameWhereverTheyStand) {
  auto ann = validWrestler("Ann");
  ann.ManagerName = "Bob";
  auto bob = validWrestler(" Bob ");  // trimmed only later in the pass
  bob.ManagerName = "Ann";
  auto cat = validWrestler("Cat");
  cat.ManagerName = "Dan";
  // Ann finds Bob even though his name still has its blanks when she is checked, and Bob finds
  // Ann. Only Cat's manager Dan is missing.
  EXPECT_FALSE(check({ann, bob, cat}));
  EXPECT_EQ(checks.ErrorsFound, report({"- Manager for Cat does not exist in this Data Pack."}));
  EXPECT_EQ(model.roster[1].NormalName, "Bob");
}

TEST_F(WrestlersCheckTest, teamSizes_smallGroupsDissolvedAfterThePass) {
  auto roster = validRoster({"A", "B", "C", "D", "E", "F", "G"});
  roster[0].TagTeamName = roster[1].TagTeamName = "Pair";  // two: stays
  roster[2].TagTeamName = "Alpha";                          // counted apart from alpha
  roster[3].TagTeamName = "alpha";
  // A* and #1 Contenders have one member each.
  roster[4].TagTeamName = "A*";
  // The # start is an error, and the team is also dissolved for being too small.
  roster[5].TagTeamName = "#1 Contenders";
  for (int i : {0, 1, 2}) roster[i].StableName = "Three";  // three: stays
  for (int i : {3, 4}) roster[i].StableName = "Two";
  // G's missing short name shows that warnings from the per-wrestler pass come before the size
  // warnings, which follow the whole pass.
  roster[6].ShortName = "";

  EXPECT_FALSE(check(roster));
  EXPECT_EQ(checks.ErrorsFound,
            report({"- Tag Team name for F begins with # - this is not allowed."}));
  EXPECT_EQ(checks.WarningsFound,
            report({"- Short name missing (G) - Used normal name instead.",
                    "- Tag Team Alpha consists of less than 2 wrestlers - changed to None.",
                    "- Tag Team alpha consists of less than 2 wrestlers - changed to None.",
                    "- Tag Team A* consists of less than 2 wrestlers - changed to None.",
                    "- Tag Team #1 Contenders consists of less than 2 wrestlers - changed to None.",
                    "- Stable Two consists of less than 3 wrestlers - changed to None."}));
  std::vector<std::string> teams, stables;
  for (const auto& w : model.roster) {
    teams.push_back(w.TagTeamName);
    stables.push_back(w.StableName);
  }
  // Dissolved tag teams and stables become "no", while the pair and the three-member stable stay.
  EXPECT_EQ(teams, (std::vector<std::string>{"Pair", "Pair", "no", "no", "no", "no", "no"}));
  EXPECT_EQ(stables,
            (std::vector<std::string>{"Three", "Three", "Three", "no", "no", "no", "no"}));
}

TEST_F(WrestlersCheckTest, severalProblems_reportedWrestlerByWrestlerRuleByRule) {
  auto ann = validWrestler("Ann");
  ann.MoraleValue = "x";
  ann.BrandAssignment = "None";
  ann.WrestlerTags = "<BASE=UK><WEI=10>";
  ann.ProfilePicture = "a.png";
  auto bob = validWrestler(" Bob");
  bob.Gender = "";
  bob.TagTeamName = "Solo";
  bob.LongName = "";
  auto empty = validWrestler("");
  empty.ShortName = "";
  empty.LongName = "Nobody";

  // Errors are listed wrestler by wrestler and, within a wrestler, in the order the rules run: for
  // Ann, brand comes before morale, which comes before weight. Ann's bad picture and the
  // blank-named wrestler add only warnings beyond the blank-name error.
  EXPECT_FALSE(check({ann, bob, empty}));
  EXPECT_EQ(checks.ErrorsFound,
            report({"- Brand for Ann is not valid.",
                    "- Morale Value for Ann is not a number 1-100.",
                    "- Weight for Ann is not in the valid range 50 - 850.",
                    "- Gender for Bob is not valid.",
                    "- Wrestlers data contains a blank Normal Name."}));
  // Warnings follow the same order. Bob's long-name warning shows his name before trimming, the
  // blank-named wrestler's warning shows empty brackets, and the size warning for Solo comes last.
  EXPECT_EQ(checks.WarningsFound,
            report({"- Profile Picture not valid (Ann) - changed to None.",
                    "- Non-valid Long Name ( Bob) - Used normal name instead.",
                    "- Short name missing () - Used normal name instead.",
                    "- Tag Team Solo consists of less than 2 wrestlers - changed to None."}));
}

TEST_F(WrestlersCheckTest, secondCheck_findsNothingMoreToRepair) {
  auto ann = validWrestler(" Ann ");
  // "Never" is no valid expiry, so the draw renews it.
  ann.ContractExpiry = "Never";
  ann.ShortName = " ";
  // The leading article is dropped, leaving "Drop".
  ann.FinishingMove = "the Drop";
  ann.OtherPromotions = "A, B";
  auto bob = validWrestler("Bob");
  bob.TagTeamName = "Solo";
  bob.InjuryDays = "5";
  EXPECT_TRUE(check({ann, bob}));
  const auto repaired = model.roster;
  // The repaired roster goes in again. A second pass must add no warnings and change no field, so
  // each repair is stable once made.
  EXPECT_TRUE(check(repaired));
  EXPECT_EQ(checks.WarningsFound, "");
  for (std::size_t i = 0; i < repaired.size(); ++i)
    for (auto f : WrestlerRecord::kFields) EXPECT_EQ(model.roster[i].*f, repaired[i].*f);
}

}  // namespace
}  // namespace editor

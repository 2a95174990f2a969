/*
 * Checks how one stored wrestler record becomes the editor's field set. The fixture builds a pack
 * on disk with one readable promotion file, one that is absent and one that is too short. Each
 * test loads a record through LoadWrestlerIntoEditor and reads the returned EditedWrestler. The
 * main test is a table: each row holds a change to a valid record, a Field that joins the relevant
 * captions, and the expected string, so one loop covers retirement, managers, other promotions,
 * injuries, finishers, contracts, tags, dates and divisions. Further tests cover control
 * visibility, values written back into the model, new-wrestler defaults and day suffixes.
 */
#include "roster/wrestler_handover.h"

#include <gmock/gmock.h>

#include <functional>

#include "common/text_file.h"
#include "roster/roster_list.h"
#include "support/pack_builder.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

using ::testing::ElementsAre;

// A pack whose promotion ABC splits its roster and names divisions 01 and 10;
// NOF's file is not on disk; its People folder holds "face.JPG".
struct HandOverFixture {
  // Members initialise in declaration order, so game and pack can use dir.path() only because they
  // come after dir.
  TempDir dir;
  fs::path game = makeGameFolder(dir.path());
  PackBuilder pack{game, "Test Pack"};
  PackModel model;

  HandOverFixture() {
    pack.imagesTree();
    // The stored extension is upper case so the picture cases can show the lookup ignoring letter
    // case; folder.jpg is made a folder to stand for a name that exists but is not a regular file.
    pack.rawFile(fs::path("Images") / "People" / "face.JPG", "not really a picture");
    pack.subfolder(fs::path("Images") / "People" / "folder.jpg");
    Lines abc = samplePromotionLines("ABC");
    // Index 8 is the file's ninth line; "Yes" there marks ABC as splitting its roster, which makes
    // the brand control visible in the visibility test.
    abc[8] = "Yes";
    // Division names sit at index 133 plus the slot number: slot 01 reads index 134 ("Cruisers")
    // and slot 10 reads index 143 ("Tenth").
    abc[134] = "Cruisers";
    abc[143] = "Tenth";
    pack.promotion("abc.fed", abc);
    pack.promotion("short.fed", Lines(20, "x"));
    model.gameFolder = game;
    model.identity.DataPackName = "Test Pack";
    setTestStartDate(model.identity);
    // Three entries: ABC with a readable file, NOF whose file is absent, SHT whose file is short.
    model.fedTable.resize(3);
    model.fedTable[0].ListOfFedFiles = "abc.fed";
    model.fedTable[0].ListOfFedInitials = "ABC";
    model.fedTable[1].ListOfFedFiles = "nof.fed";
    model.fedTable[1].ListOfFedInitials = "NOF";
    model.fedTable[2].ListOfFedFiles = "short.fed";
    model.fedTable[2].ListOfFedInitials = "SHT";
  }

  // Puts the record second, after a valid "First", so index 1 is loaded and roster[0] can show
  // that repairs touch only the loaded entry. The selector items are built from the same roster
  // and table. On failure it records the failure and returns a default EditedWrestler, so the
  // caller's checks still run and report.
  EditedWrestler load(const WrestlerRecord& w) {
    model.roster = {validWrestler("First"), w};
    auto items = promotionSelectorItems(model.roster, model.fedTable);
    auto edited = LoadWrestlerIntoEditor(model, 1, items);
    EXPECT_TRUE(edited);
    return edited ? *edited : EditedWrestler{};
  }
};

using Change = std::function<void(WrestlerRecord&)>;
using Field = std::function<std::string(const EditedWrestler&)>;

TEST(LoadWrestlerIntoEditor, storedValuesToEditorFields) {
  HandOverFixture f;
  // Each Field joins the caption shown with the value kept for saving, so one string checks both;
  // e.g. a stored retirement of 45 shows "30 years" and keeps "30", as do 0, -3, text and empty.
  const Field retire = [](const EditedWrestler& e) { return e.Retire + "|" + e.RetireStat; };
  const Field tagTeam = [](const EditedWrestler& e) { return e.TagTeam; };
  const Field otherProms = [](const EditedWrestler& e) { return e.OtherProms + "|" + e.multiproms; };
  const Field injury = [](const EditedWrestler& e) { return e.InjuryStatus + "|" + e.injury; };
  const Field divName = [](const EditedWrestler& e) { return e.DivName + "|" + e.DivStat; };
  // Each row names its case for the failure message, changes a valid record, picks the fields to
  // compare and gives the expected joined string.
  const struct {
    const char* what;
    Change change;
    Field field;
    std::string expected;
  } cases[] = {
      {"retire 45", [](auto& w) { w.RetirementStatus = "45"; }, retire, "30 years|30"},
      {"retire 0", [](auto& w) { w.RetirementStatus = "0"; }, retire, "30 years|30"},
      {"retire -3", [](auto& w) { w.RetirementStatus = "-3"; }, retire, "30 years|30"},
      {"retire abc", [](auto& w) { w.RetirementStatus = "abc"; }, retire, "30 years|30"},
      {"retire empty", [](auto& w) { w.RetirementStatus = ""; }, retire, "30 years|30"},
      {"retire 1", [](auto& w) { w.RetirementStatus = "1"; }, retire, "1 year|1"},
      {"retire 1.5", [](auto& w) { w.RetirementStatus = "1.5"; }, retire, "1.5 years|1.5"},
      {"retire D", [](auto& w) { w.RetirementStatus = "D"; }, retire, "End of year|D"},
      {"retire R", [](auto& w) { w.RetirementStatus = "R"; }, retire, "Retired|R"},
      {"retire R with year",
       [](auto& w) {
         // Only "R" reads as retired; a RET tag in the tags adds its year to the caption, giving
         // "Retired 1999".
         w.RetirementStatus = "R";
         w.WrestlerTags += "<RET=1999>";
       },
       retire, "Retired 1999|R"},
      {"manager no", [](auto& w) { w.ManagerName = "no"; },
       [](const EditedWrestler& e) { return e.Valet; }, "None"},
      {"manager No", [](auto& w) { w.ManagerName = "No"; },
       [](const EditedWrestler& e) { return e.Valet; }, "No"},
      {"team none", [](auto& w) { w.TagTeamName = "none"; }, tagTeam, "none"},
      {"stable no", [](auto& w) { w.StableName = "no"; },
       [](const EditedWrestler& e) { return e.Stable; }, "None"},
      {"other proms joined", [](auto& w) { w.OtherPromotions = "AB,CD"; }, otherProms,
       "AB, CD|AB,CD"},
      {"other proms contracted", [](auto& w) { w.OtherPromotions = "None"; }, otherProms,
       "No other promotions|None"},
      {"other proms free agent",
       [](auto& w) {
         // With "None", a free agent gets "No regular promotions" while a contracted wrestler gets
         // "No other promotions".
         w.OtherPromotions = "None";
         w.ContractPromotion = "Free Agent";
       },
       otherProms, "No regular promotions|None"},
      // A damaged line of more entries than any pack holds gets a short
      // caption, never one as long as the line; the line itself is kept.
      {"other proms too many", [](auto& w) { w.OtherPromotions = std::string(kWorkInEntriesMax, ','); },
       [](const EditedWrestler& e) {
         // kWorkInEntriesMax commas make more entries than allowed, so the caption is replaced
         // while multiproms keeps all 10000 characters. One comma fewer gives 10000 empty entries
         // joined by ", ", that is 9999 × 2 = 19998 characters.
         return e.OtherProms + "|" + std::to_string(e.multiproms.size());
       },
       "More than 10000 entries|10000"},
      {"other proms just short of too many",
       [](auto& w) { w.OtherPromotions = std::string(kWorkInEntriesMax - 1, ','); },
       [](const EditedWrestler& e) { return std::to_string(e.OtherProms.size()); }, "19998"},
      {"available", [](auto& w) { w.InjuryDays = "0"; w.StatusDetails = "Hurt"; }, injury,
       "Available to work|0"},
      {"injured 00", [](auto& w) { w.InjuryDays = "00"; w.StatusDetails = ""; }, injury, "|00"},
      {"injured", [](auto& w) { w.InjuryDays = "30"; w.StatusDetails = "Out"; }, injury, "Out|30"},
      {"finisher sub", [](auto& w) { w.FinishingMove = "Lock"; w.FinishingMoveType = "s"; },
       [](const EditedWrestler& e) { return e.Finisher + "|" + e.FinisherName + "|" + e.finishertype; },
       "Lock (Sub)|Lock|s"},
      {"finisher top rope", [](auto& w) { w.FinishingMove = "Dive"; w.FinishingMoveType = "t"; },
       [](const EditedWrestler& e) { return e.Finisher; }, "Dive (Top Rope)"},
      {"finisher odd type", [](auto& w) { w.FinishingMove = "Odd"; w.FinishingMoveType = "P"; },
       [](const EditedWrestler& e) { return e.Finisher; }, "Odd"},
      {"expiry contracted", [](auto& w) { w.ContractExpiry = "March 2023"; },
       [](const EditedWrestler& e) { return e.ContractExpires + "|" + e.ContractExpiryDate; },
       "Expires March 2023|March 2023"},
      {"expiry free agent",
       [](auto& w) {
         // A free agent's expiry caption is "N/A" while the stored "Free Agent" is kept for
         // saving.
         w.ContractPromotion = "Free Agent";
         w.ContractExpiry = "Free Agent";
       },
       [](const EditedWrestler& e) { return e.ContractExpires + "|" + e.ContractExpiryDate; },
       "N/A|Free Agent"},
      {"numbers trimmed", [](auto& w) { w.DrawValue = " 70 "; w.MoraleValue = "80 "; },
       [](const EditedWrestler& e) { return e.DrawTxt + "|" + e.MoraleTxt; }, "70|80"},
      {"condition Inj", [](auto& w) { w.ConditionValue = " Inj"; },
       [](const EditedWrestler& e) { return e.ConditionTxt + (e.ConditionTxtEnabled ? "+" : "-"); },
       "Inj-"},
      {"description empty", [](auto& w) { w.WrestlerDescription = ""; },
       [](const EditedWrestler& e) { return e.DescText + "|" + e.WrestlerDesc; }, "|"},
      {"tags", [](auto& w) { w.WrestlerTags = "<BASE=UK><ASN=Masked One><WEI=220><HEI=190><DEB=2001><BORN=Leeds><CELEB>"; },
       [](const EditedWrestler& e) {
         // WEI and HEI gain units in their labels while the stats keep bare numbers; of these
         // tags, only <CELEB> is left in AttributesStat.
         return e.AKAText + "|" + e.WeightLabel + "|" + e.WeightStat + "|" + e.HeightLabel + "|" +
                e.HeightStat + "|" + e.DebutLabel + "|" + e.BornText + "|" + e.AttributesStat;
       },
       "Masked One|220 lbs|220|190 cm|190|2001|Leeds|<CELEB>"},
      {"no tags", [](auto& w) { w.WrestlerTags = "<BASE=USA>"; },
       [](const EditedWrestler& e) {
         // Without these tags every label falls back to "Unknown" and the AKA, DOB code and
         // attributes stay empty.
         return e.AKAText + "|" + e.WeightLabel + "|" + e.HeightLabel + "|" + e.DebutLabel + "|" +
                e.DOBLabel + "|" + e.DOBcode + "|" + e.AttributesStat;
       },
       "|Unknown|Unknown|Unknown|Unknown||"},
      {"tag without >", [](auto& w) { w.WrestlerTags = "<BASE=USA><BORN=Leeds"; },
       [](const EditedWrestler& e) { return e.BornText; }, "Leeds"},
      {"date of birth", [](auto& w) { w.WrestlerTags = "<BASE=USA><DOB=07Oct1980>"; },
       [](const EditedWrestler& e) { return e.DOBcode + "|" + e.DOBLabel; },
       "07Oct1980|7th October 1980\r\n(41 years old)"},
      {"division named", [](auto& w) { w.WrestlerTags = "<BASE=USA><DIV=01>"; }, divName,
       "Cruisers|01"},
      {"division slot 10", [](auto& w) { w.WrestlerTags = "<DIV=10>"; }, divName, "Tenth|10"},
      {"division without one", [](auto& w) { w.WrestlerTags = "<DIV=03>"; }, divName, "-|03"},
      {"division slot 11", [](auto& w) { w.WrestlerTags = "<DIV=11>"; }, divName, "None|11"},
      {"division slot 00", [](auto& w) { w.WrestlerTags = "<DIV=00>"; }, divName, "None|00"},
      {"division slot short", [](auto& w) { w.WrestlerTags = "<DIV=1"; }, divName, "None|1"},
      {"division slot short and closed", [](auto& w) { w.WrestlerTags = "<DIV=1><BASE=USA>"; },
       divName, "None|1"},
      {"division of a free agent",
       [](auto& w) {
         // A free agent has no promotion file to read, so the caption is "None" and the stored
         // slot is emptied even though the tag says 01.
         w.ContractPromotion = "Free Agent";
         w.WrestlerTags = "<DIV=01>";
       },
       divName, "None|"},
      {"division, file missing",
       [](auto& w) {
         // With the promotion's file absent, the caption is "None" but the slot 01 is kept.
         w.ContractPromotion = "NOF";
         w.WrestlerTags = "<DIV=01>";
       },
       divName, "None|01"},
      {"division, file too short",
       [](auto& w) {
         // SHT's file ends before the division lines, so the result matches the missing-file case.
         w.ContractPromotion = "SHT";
         w.WrestlerTags = "<DIV=01>";
       },
       divName, "None|01"},
      {"promotion trimmed", [](auto& w) { w.ContractPromotion = " ABC "; },
       [](const EditedWrestler& e) { return e.PromotionComboChoice; }, "ABC"},
  };
  // Every row starts from a valid record contracted to ABC, so division cases read abc.fed unless
  // the change names another promotion.
  for (const auto& c : cases) {
    WrestlerRecord w = validWrestler("Loaded");
    w.ContractPromotion = "ABC";
    c.change(w);
    const EditedWrestler e = f.load(w);
    EXPECT_EQ(c.field(e), c.expected) << c.what;
    // These hold for any loaded record: the editor names it, points at model index 1 and hides the
    // compare label, which a new wrestler leaves shown.
    EXPECT_EQ(e.WrestlerEditing, "Loaded") << c.what;
    EXPECT_EQ(e.modelIndex, 1u) << c.what;
    EXPECT_TRUE(e.hideCompareLabel);
  }
}

// Only the exact spelling, after trimming, selects a named choice; other values fall to a default.
// Lower-case "face" gives Heel, "male" gives Female, role "5" gives NW and "brand 1" gives all
// brands.
TEST(LoadWrestlerIntoEditor, optionGroupsFromTrimmedValues) {
  HandOverFixture f;
  WrestlerRecord w = validWrestler("W");
  w.Disposition = "face";
  w.Gender = "male";
  w.CardRole = "5";
  w.BrandAssignment = "brand 1";
  w.WeightClass = " Light ";
  w.IndieBookings = " Yes";
  // With two BASE tags the result is UK.
  w.WrestlerTags = "<BASE=USA><BASE=UK>";
  EditedWrestler e = f.load(w);
  EXPECT_EQ(e.disposition, DispositionChoice::HeelLabel);
  EXPECT_EQ(e.gender, GenderChoice::FemaleLabel);
  EXPECT_EQ(e.cardRole, CardRoleChoice::NWLabel);
  EXPECT_EQ(e.brand, BrandChoice::AllBrands);
  EXPECT_EQ(e.weightClass, WeightClassChoice::LightLabel);
  EXPECT_EQ(e.indie, IndieChoice::IndieYes);
  EXPECT_EQ(e.base, BaseChoice::BaseUK);

  // Padding is trimmed before matching, so " Face " selects Face and " 3" selects Upper; tags
  // without a BASE tag give BaseOther.
  w.Disposition = " Face ";
  w.Gender = "Male";
  w.CardRole = " 3";
  w.BrandAssignment = "Brand 2 ";
  w.WrestlerTags = "<HEI=1>";
  e = f.load(w);
  EXPECT_EQ(e.disposition, DispositionChoice::FaceLabel);
  EXPECT_EQ(e.gender, GenderChoice::MaleLabel);
  EXPECT_EQ(e.cardRole, CardRoleChoice::UpperLabel);
  EXPECT_EQ(e.brand, BrandChoice::Brand2);
  EXPECT_EQ(e.base, BaseChoice::BaseOther);
}

TEST(LoadWrestlerIntoEditor, contractedControlsFollowRosterSplit) {
  HandOverFixture f;
  const struct {
    std::string promotion;
    bool contractedShown, brandsShown;
  } cases[] = {
      {"ABC", true, true},          // splits its roster
      {"SHT", true, false},         // a file without line 9's "Yes"
      {"NOF", true, false},         // no file on disk
      {"Free Agent", false, false},
  };
  for (const auto& c : cases) {
    WrestlerRecord w = validWrestler("W");
    w.ContractPromotion = c.promotion;
    const EditedWrestler e = f.load(w);
    EXPECT_EQ(e.cardRoleVisible, c.contractedShown) << c.promotion;
    EXPECT_EQ(e.indieVisible, c.contractedShown) << c.promotion;
    EXPECT_EQ(e.brandVisible, c.brandsShown) << c.promotion;
  }
}

// The picture name is looked up in the People folder in any letter case. A bare name of a regular
// file is kept as stored; anything else becomes "None" in both the editor and roster[1]. The
// out-of-range retirement 99 is written back to the model as 30.
TEST(LoadWrestlerIntoEditor, repairsPictureAndRetirementInTheModel) {
  HandOverFixture f;
  const struct {
    std::string stored, kept;
    bool shown;
  } cases[] = {
      {"face.JPG", "face.JPG", true},
      {"FACE.jpg", "FACE.jpg", true},  // found in any letter case, name kept
      {"None", "None", false},
      {"", "None", false},
      {"missing.jpg", "None", false},
      {"folder.jpg", "None", false},                   // not a regular file
      {"../People/face.JPG", "None", false},           // not a bare name
      {"People/face.JPG", "None", false},
  };
  for (const auto& c : cases) {
    WrestlerRecord w = validWrestler("W");
    w.ProfilePicture = c.stored;
    w.RetirementStatus = "99";
    const EditedWrestler e = f.load(w);
    EXPECT_EQ(f.model.roster[1].ProfilePicture, c.kept) << c.stored;
    EXPECT_EQ(e.ProfilePicFilename, c.kept) << c.stored;
    EXPECT_EQ(e.profilePicture.has_value(), c.shown) << c.stored;
    EXPECT_EQ(f.model.roster[1].RetirementStatus, "30");
    EXPECT_EQ(f.model.roster[0].RetirementStatus, "10");  // only the loaded entry
  }
}

// An unreadable date still yields an age line, and a single warning reports the format.
TEST(LoadWrestlerIntoEditor, badDateOfBirthWarnsAndStillShowsAnAge) {
  HandOverFixture f;
  WrestlerRecord w = validWrestler("W");
  w.WrestlerTags = "<BASE=USA><DOB=99Xyz1980>";
  const EditedWrestler e = f.load(w);
  EXPECT_EQ(e.DOBLabel, "Unknown\r\n(42 years old)");
  ASSERT_EQ(e.messages.size(), 1u);
  EXPECT_EQ(e.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(e.messages[0].text, "There is a problem with the Date of Birth format.");
}

// The combo starts with "Free Agent", then the selector's promotions, then the wrestler's own
// promotion if the selector lacks it, and ends with "Other...". Index 1 lies past this one-record
// roster, so the load returns nothing.
TEST(LoadWrestlerIntoEditor, promotionItemsFromTheRosterSelector) {
  HandOverFixture f;
  WrestlerRecord w = validWrestler("W");
  w.ContractPromotion = "ZZZ";
  f.model.roster = {w};
  // The selector lacks the wrestler's promotion: the editor gets it all the same.
  auto e = LoadWrestlerIntoEditor(f.model, 0, {"All Wrestlers", "Free Agents", "ABC"});
  ASSERT_TRUE(e);
  EXPECT_THAT(e->PromotionComboItems, ElementsAre("Free Agent", "ABC", "ZZZ", "Other..."));
  EXPECT_EQ(e->PromotionComboChoice, "ZZZ");
  EXPECT_FALSE(LoadWrestlerIntoEditor(f.model, 1, {}));
}

// A new wrestler has no model index, shows the compare label and takes default captions, with the
// same combo layout as a loaded record.
TEST(PrepareNewWrestler, defaults) {
  PackIdentity id;
  setTestStartDate(id);
  const EditedWrestler e = PrepareNewWrestler({"All Wrestlers", "Free Agents", "ABC"}, id);
  EXPECT_EQ(e.WrestlerEditing, "- NEW -");
  EXPECT_FALSE(e.modelIndex);
  EXPECT_THAT(e.PromotionComboItems, ElementsAre("Free Agent", "ABC", "Other..."));
  EXPECT_EQ(e.PromotionComboChoice, "Free Agent");
  EXPECT_FALSE(e.profilePicture);
  EXPECT_EQ(e.ProfilePicFilename, "None");
  EXPECT_EQ(e.ConditionTxt, "100");
  EXPECT_TRUE(e.ConditionTxtEnabled);
  EXPECT_FALSE(e.cardRoleVisible || e.brandVisible || e.indieVisible);
  // Left as the editor last had them.
  EXPECT_FALSE(e.cardRole || e.brand || e.indie);
  EXPECT_FALSE(e.hideCompareLabel);
  EXPECT_EQ(e.DescText, "Click to enter a description.");
  EXPECT_EQ(e.WrestlerDesc, "");
  EXPECT_EQ(e.Finisher, "Un-named (Pin)");
  EXPECT_EQ(e.Retire + "|" + e.RetireStat, "20 years|20");
  EXPECT_EQ(e.OtherProms + "|" + e.multiproms, "No regular promotions|None");
  EXPECT_EQ(e.ContractExpires + "|" + e.ContractExpiryDate, "N/A|Free Agent");
  // Joining five captions checks that all five show their empty-value text at once.
  EXPECT_EQ(e.DOBLabel + e.HeightLabel + e.WeightLabel + e.DebutLabel + e.DivName,
            "UnknownUnknownUnknownUnknownNone");
  EXPECT_EQ(e.MoraleTxt + e.DrawTxt, "7550");
  EXPECT_EQ(e.StartDateOfPack, "1st May 2022");
}

// Days 1, 21 and 31 take "st"; 2 and 22 take "nd"; 3 and 23 take "rd"; 11, 12 and 13 take "th"
// like 4.
TEST(StartDateOfPack, suffixes) {
  const struct {
    const char *day, *expected;
  } cases[] = {{"1", "1st"}, {"2", "2nd"},   {"3", "3rd"},   {"4", "4th"},   {"11", "11th"},
               {"12", "12th"}, {"13", "13th"}, {"21", "21st"}, {"22", "22nd"}, {"23", "23rd"},
               {"31", "31st"}};
  for (const auto& c : cases) {
    PackIdentity id;
    id.DataPackStartNumber = c.day;
    id.DataPackStartMonth = "June";
    id.DataPackStartYear = "2024";
    EXPECT_EQ(StartDateOfPack(id), std::string(c.expected) + " June 2024");
  }
}

}  // namespace
}  // namespace editor

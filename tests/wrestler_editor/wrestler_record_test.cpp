/*
 * Tests the wrestler editor's record checks and its store and delete operations against a fresh
 * temporary game folder and pack model for each test. A test loads a roster entry into an
 * EditedWrestler, edits some fields, and then calls CheckWrestlerRecord. That call returns its
 * failures as "\r\n- " lines and may also rewrite some fields. StoreWrestlerRecord and
 * DeleteEditedWrestler then write back to, or remove from, the model's roster. FakeRandom lets a
 * test queue the exact draws used when a contract expiry is regenerated.
 */
#include "wrestler_editor/wrestler_record.h"

#include <gmock/gmock.h>

#include <functional>

#include "roster/roster_list.h"
#include "roster/wrestler_handover.h"
#include "support/fake_random.h"
#include "support/pack_builder.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

// A pack starting 1 May 2022 with Ann, Bob and a second Bob; ABC splits its
// roster and names one division, NOD names none, GONE has no file on disk.
struct RecordFixture {
  // The dir field is declared before game, so it already exists when makeGameFolder reads its
  // path, because members are initialised in declaration order.
  TempDir dir;
  fs::path game = makeGameFolder(dir.path());
  PackModel model;
  FakeRandom random;

  RecordFixture() {
    PackBuilder pack{game, "Test Pack"};
    Lines abc = samplePromotionLines("ABC");
    // These two edits are what make ABC split its roster and carry the "Cruisers" division, as
    // asserted in ContractPromotionFiles. The three-line short.fed is too short to hold either, so
    // both lookups answer false for SHT.
    abc[8] = "Yes";
    abc[139] = "Cruisers";
    pack.promotion("abc.fed", abc);
    pack.promotion("nod.fed", samplePromotionLines("NOD"));
    pack.promotion("short.fed", Lines(3, "Yes"));
    model.gameFolder = game;
    model.identity.DataPackName = "Test Pack";
    setTestStartDate(model.identity);
    // GONE gets a table row but no file is written, so lookups for it meet a missing file.
    for (auto [file, initials] : {std::pair{"abc.fed", "ABC"}, {"nod.fed", "NOD"},
                                  {"gone.fed", "GONE"}, {"short.fed", "SHT"}}) {
      FedTableRow row;
      row.ListOfFedFiles = file;
      row.ListOfFedInitials = initials;
      model.fedTable.push_back(row);
    }
    // Index 1 and index 2 both hold "Bob", which lets the tests tell a same-named entry apart from
    // the edited one.
    model.roster = validRoster({"Ann", "Bob", "Bob"});
  }

  // The selector items are built from the model as it is at call time, so roster or table changes
  // made before load are seen. On failure EXPECT_TRUE records the error but the test goes on with
  // an empty EditedWrestler.
  EditedWrestler load(std::size_t index) {
    auto e = LoadWrestlerIntoEditor(model, index, promotionSelectorItems(model.roster, model.fedTable));
    EXPECT_TRUE(e);
    return e ? *e : EditedWrestler{};
  }
};

// Collects the text after each "\r\n- " up to the next "\r\n", or to the end. For example, "\r\n-
// A\r\n- B" gives {"A","B"}: for the last item find returns npos, and substr then takes the rest
// of the string. An empty string gives an empty vector.
std::vector<std::string> lines(const std::string& errors) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while ((at = errors.find("\r\n- ", at)) != std::string::npos) {
    at += 4;
    out.push_back(errors.substr(at, errors.find("\r\n", at) - at));
  }
  return out;
}

// A record that passes keeps its expiry date. Condition shows "100" for the loaded wrestler.
TEST(CheckWrestlerRecord, aLoadedValidWrestlerPassesUnchanged) {
  RecordFixture f;
  EditedWrestler e = f.load(0);
  const EditedWrestler before = e;
  EXPECT_EQ(CheckWrestlerRecord(e, f.model, f.random), "");
  EXPECT_EQ(e.ContractExpiryDate, before.ContractExpiryDate);
  EXPECT_EQ(e.ConditionTxt, "100");
}

TEST(CheckWrestlerRecord, eachStepHasItsMessage) {
  using Edit = std::function<void(EditedWrestler&)>;
  // Each case makes one edit and lists the expected messages, where an empty list means the record
  // passes. "Bob" reports the clash twice, matching the two stored Bobs. "bob" passes, so the name
  // comparison is case-sensitive. A name of only spaces is not treated as blank, while " NONE " is
  // rejected despite its padding. With the pack starting 1 May 2022, a birth date of 02May2007
  // makes the wrestler just under 15, while 01May2007 is exactly 15 and allowed. 29Feb is accepted
  // only in the leap year 1992.
  const std::vector<std::pair<Edit, std::vector<std::string>>> cases{
      {[](auto& e) { e.NormalNameTxt = "Bob"; }, {"This Normal Name already exists for a different wrestler.",
                                                  "This Normal Name already exists for a different wrestler."}},
      {[](auto& e) { e.NormalNameTxt = "bob"; }, {}},
      {[](auto& e) { e.NormalNameTxt = ""; }, {"Normal Name cannot be blank."}},
      {[](auto& e) { e.NormalNameTxt = "   "; }, {}},
      {[](auto& e) { e.NormalNameTxt = " NONE "; }, {"Normal Name is not valid."}},
      {[](auto& e) { e.NormalNameTxt = "- NEW -"; }, {"Normal Name is not valid."}},
      {[](auto& e) { e.ShortNameTxt = ""; }, {"Short Name cannot be blank."}},
      {[](auto& e) { e.ShortNameTxt = "-"; }, {"Short Name is not valid."}},
      {[](auto& e) { e.ShortNameTxt = "vacant"; }, {}},
      {[](auto& e) { e.LongNameTxt = ""; }, {"Long Name cannot be blank."}},
      {[](auto& e) { e.LongNameTxt = "vacant"; }, {"Long Name is not valid."}},
      {[](auto& e) { e.FinisherName = ""; }, {"Finisher Name cannot be blank."}},
      {[](auto& e) { e.FinisherName = "The Spear"; }, {"Finisher Name cannot start with 'the'."}},
      {[](auto& e) { e.FinisherName = "Theory"; }, {}},
      {[](auto& e) { e.finishertype = "x"; }, {"Finisher Type is not valid."}},
      {[](auto& e) { e.WrestlerDesc = ""; }, {"Wrestler Description cannot be blank."}},
      {[](auto& e) { e.DrawTxt = "0"; }, {"Draw Value must be a number between 1 and 99."}},
      {[](auto& e) { e.AbilityTxt = ""; }, {"Ability Value must be a number between 1 and 99."}},
      {[](auto& e) { e.MicSkillsTxt = "5a"; }, {"Mic Skills Value must be a number between 1 and 99."}},
      {[](auto& e) { e.HardcoreTxt = "100"; }, {"Hardcore Value must be a number between 1 and 99."}},
      {[](auto& e) { e.CharismaTxt = "50.5"; }, {}},
      {[](auto& e) { e.TagTeam = "#T"; }, {"Tag Team name cannot start with #."}},
      {[](auto& e) { e.Stable = "#S"; }, {"Stable name cannot start with #."}},
      {[](auto& e) { e.ConditionTxt = "101"; }, {"Condition Value must be a number between 1 and 100."}},
      {[](auto& e) { e.MoraleTxt = "100"; }, {}},
      {[](auto& e) { e.MoraleTxt = "101"; }, {"Morale Value must be a number between 1 and 100."}},
      {[](auto& e) { e.Valet = "Nobody"; }, {"The named Manager does not exist in this Data Pack."}},
      {[](auto& e) { e.Valet = "Ann"; }, {}},
      {[](auto& e) { e.injury = "3", e.status = ""; }, {"Status cannot be blank when wrestler is set as unavailable."}},
      {[](auto& e) { e.RingStyle = "Brawler"; }, {"The entered Ring Style is not valid."}},
      {[](auto& e) { e.DOBcode = "31Apr1990"; }, {"Date of Birth not valid."}},
      {[](auto& e) { e.DOBcode = "29Feb1990"; }, {"Date of Birth not valid."}},
      {[](auto& e) { e.DOBcode = "29Feb1992"; }, {}},
      {[](auto& e) { e.DOBcode = "02May2007"; }, {"Age is not within the range 15 - 100."}},
      {[](auto& e) { e.DOBcode = "01May2007"; }, {}},
      {[](auto& e) { e.WeightStat = "2x"; }, {"Weight is not a numeric value."}},
      {[](auto& e) { e.WeightStat = "851"; }, {"Weight is not in the valid range 50 - 850."}},
      {[](auto& e) { e.HeightStat = "29"; }, {"Height is not in the valid range 30 - 270."}},
      {[](auto& e) { e.DebutLabel = "20.1"; }, {"Year of In-Ring Debut invalid in relation to Data Pack start year."}},
      {[](auto& e) { e.DebutLabel = "2023"; }, {"Year of In-Ring Debut is later than the start year of the Data Pack."}},
      {[](auto& e) { e.DebutLabel = "202"; }, {"Year of In-Ring Debut is not a valid 4-digit number."}},
      {[](auto& e) { e.DOBcode = "01Jan1990", e.DebutLabel = "2001"; },
       {"Year of In-Ring Debut invalid in relation to wrestler's age."}},
      {[](auto& e) { e.RetireStat = "R", e.RetireYear = ""; }, {"No year of retirement entered."}},
      {[](auto& e) { e.RetireStat = "R", e.RetireYear = "20.1"; }, {"Retirement year is not a valid 4-digit number."}},
      {[](auto& e) { e.RetireStat = "R", e.RetireYear = "2023"; }, {"Retirement year is later than the Data Pack start year."}},
      {[](auto& e) { e.RetireStat = "R", e.RetireYear = "2010", e.DOBcode = "01Jan1995"; },
       {"Retirement year invalid in relation to wrestler's age."}},
      {[](auto& e) { e.AKAText = "Kid<DEB=1>"; }, {"AKA cannot contain < or >."}},
      {[](auto& e) { e.BornText = "a>b"; }, {"Birthplace cannot contain < or >."}},
      {[](auto& e) { e.PromotionComboChoice = "Other..."; },
       {"Contract promotion \"Other...\" is not a promotion: choose one, or Free Agent."}},
  };
  // Each case gets a new fixture and a newly loaded Ann, so one case's edit cannot leak into the
  // next. The case index is printed on failure.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    RecordFixture f;
    EditedWrestler e = f.load(0);
    cases[i].first(e);
    EXPECT_EQ(lines(CheckWrestlerRecord(e, f.model, f.random)), cases[i].second) << "case " << i;
  }
}

// The edits are made in a different order from the reported messages, which follow the check's own
// step order. The output starts with "\r\n- " and has no trailing line break.
TEST(CheckWrestlerRecord, failuresComeInStepOrderOnTheirOwnLines) {
  RecordFixture f;
  EditedWrestler e = f.load(0);
  e.BornText = "<";
  e.RetireStat = "R";
  e.DrawTxt = "";
  e.NormalNameTxt = "";
  EXPECT_EQ(CheckWrestlerRecord(e, f.model, f.random),
            "\r\n- Normal Name cannot be blank.\r\n- Draw Value must be a number between 1 and 99."
            "\r\n- No year of retirement entered.\r\n- Birthplace cannot contain < or >.");
}

// Clearing modelIndex and setting kNewWrestlerEditing turns the loaded Ann into a new wrestler, so
// her own stored name now counts as taken.
TEST(CheckWrestlerRecord, aNewWrestlerMayNotTakeAStoredName) {
  RecordFixture f;
  EditedWrestler e = f.load(0);
  e.modelIndex.reset();
  e.WrestlerEditing = kNewWrestlerEditing;
  EXPECT_EQ(lines(CheckWrestlerRecord(e, f.model, f.random)),
            std::vector<std::string>{"This Normal Name already exists for a different wrestler."});
}

TEST(CheckWrestlerRecord, silentChangesAlsoWhenTheCheckFails) {
  struct Case {
    std::string promotion, expiry, expected;
  };
  // Start: May 2022; the scripted draws give March, three years on.
  const std::vector<Case> cases{
      {"ABC", "Free Agent", "March 2025"}, {"ABC", "April 2022", "March 2025"},
      {"ABC", "2022", "March 2025"},       {"ABC", "May 2022", "May 2022"},
      {"ABC", "December 2040", "December 2040"}, {"Free Agent", "May 2030", "Free Agent"},
  };
  for (const Case& c : cases) {
    RecordFixture f;
    EditedWrestler e = f.load(0);
    // The blank name makes the check fail, which shows that the rewrites below still happen on
    // failure.
    e.NormalNameTxt = "";  // fails
    e.PromotionComboChoice = c.promotion;
    e.ContractExpiryDate = c.expiry;
    // Draws are queued only for the cases that expect a regenerated date. "Free Agent", "April
    // 2022" (earlier than the start) and the bare "2022" get a new date, while "May 2022" (the
    // start month) and later dates are kept.
    if (c.expected == "March 2025") {
      f.random.queueBetween(1, 12, 3);
      f.random.queueBetween(1, 5, 3);
    }
    EXPECT_NE(CheckWrestlerRecord(e, f.model, f.random), "");
    EXPECT_EQ(e.ContractExpiryDate, c.expected) << c.expiry;
    // ContractExpires mirrors the result as "Expires <date>", or "N/A" when the promotion is Free
    // Agent. A Free Agent's expiry itself becomes "Free Agent".
    EXPECT_EQ(e.ContractExpires, c.promotion == "Free Agent" ? "N/A" : "Expires " + c.expected);
  }
  RecordFixture f;
  EditedWrestler e = f.load(0);
  // A retire status other than "R" clears the retire year.
  e.RetireStat = "20";
  e.RetireYear = "1999";
  // A non-zero injury turns condition into "Inj" and disables the field. Clearing the injury
  // re-enables it with "85" rather than the "70" typed before.
  e.injury = "12";
  e.status = "Hurt";
  e.ConditionTxt = "70";
  e.DrawTxt = "0";
  EXPECT_NE(CheckWrestlerRecord(e, f.model, f.random), "");
  EXPECT_EQ(e.RetireYear, "");
  EXPECT_EQ(e.ConditionTxt, "Inj");
  EXPECT_FALSE(e.ConditionTxtEnabled);
  e.injury = "0";
  CheckWrestlerRecord(e, f.model, f.random);
  EXPECT_EQ(e.ConditionTxt, "85");
  EXPECT_TRUE(e.ConditionTxtEnabled);
}

// Tags the editor owns are written first in a fixed order: BASE, DOB, ASN, WEI, HEI, DEB, BORN,
// RET, DIV, then the attributes. Unknown tags from the stored line follow in their stored order.
// Stored copies of owned tags such as WEI, DOB and CELEB are dropped, as is text outside tags,
// including the unclosed "<x".
TEST(BuildWrestlerTags, editorTagsInOrderThenUnknownTagsOfTheStoredLine) {
  EditedWrestler e;
  e.base = BaseChoice::BaseUK;
  e.DOBcode = "07Oct1980";
  e.AKAText = "Kid Copper";
  e.WeightStat = "230";
  e.HeightStat = "180";
  e.DebutLabel = "1999";
  e.BornText = "Leeds";
  e.RetireYear = "2010";
  e.DivStat = "05";
  e.AttributesStat = "<CELEB>";
  EXPECT_EQ(BuildWrestlerTags(e, "junk<MOD=1><WEI=999><x<HAT>tail<CELEB><FLAG><DOB=01Jan1900>"),
            "<BASE=UK><DOB=07Oct1980><ASN=Kid Copper><WEI=230><HEI=180><DEB=1999><BORN=Leeds>"
            "<RET=2010><DIV=05><CELEB><MOD=1><HAT><FLAG>");
  // A default wrestler writes only its base as USA. Empty fields and a debut of "Unknown" add no
  // tag.
  EditedWrestler bare;
  bare.DebutLabel = "Unknown";
  EXPECT_EQ(BuildWrestlerTags(bare, ""), "<BASE=USA>");
}

TEST(StoreWrestlerRecord, aLoadedRecordComesBackWholeWithWagesAndUnknownTags) {
  RecordFixture f;
  WrestlerRecord& stored = f.model.roster[1];
  stored.WrestlerTags = "<BASE=JAP><DOB=07Oct1980><ASN=Kid><WEI=230><HEI=180><DEB=1999><BORN=Oslo>"
                        "<RET=2010><DIV=06><CELEB><ODD=1>";
  stored.RetirementStatus = "R";
  stored.Wages = "5000";
  stored.BrandAssignment = "Brand 2";
  stored.IndieBookings = "No";
  stored.CardRole = "0";
  stored.TagTeamName = "Team";
  stored.ManagerName = "Ann";
  // The only field expected to change on a round trip is Wages, which is written as "1000".
  WrestlerRecord expected = stored;
  expected.Wages = "1000";
  const WrestlerRecord other = f.model.roster[2];
  EditedWrestler e = f.load(1);
  EXPECT_EQ(CheckWrestlerRecord(e, f.model, f.random), "");
  EXPECT_EQ(StoreWrestlerRecord(e, f.model), StoreResult::Stored);
  // kFields holds member pointers, so these loops compare every listed field of the edited Bob and
  // of the other Bob.
  for (auto field : WrestlerRecord::kFields) EXPECT_EQ(f.model.roster[1].*field, expected.*field);
  for (auto field : WrestlerRecord::kFields) EXPECT_EQ(f.model.roster[2].*field, other.*field);
}

TEST(StoreWrestlerRecord, newFreeAgentAppendedWithHiddenGroupDefaultsNamesUntrimmed) {
  RecordFixture f;
  EditedWrestler e = f.load(0);
  e.modelIndex.reset();
  e.WrestlerEditing = kNewWrestlerEditing;
  // Names keep their padding in the stored record, while the numeric draw and morale values are
  // trimmed.
  e.NormalNameTxt = " Cal ";
  e.LongNameTxt = " Cal Long ";
  e.DrawTxt = " 7";
  e.MoraleTxt = "9 ";
  e.TagTeam = e.Stable = e.Valet = "None";
  e.PromotionComboChoice = "Free Agent";
  // With the card role, brand and indie groups hidden, the stored values are the defaults "All",
  // "Yes" and "2", even though indie was set to No.
  e.cardRoleVisible = e.brandVisible = e.indieVisible = false;
  e.indie = IndieChoice::IndieNo;
  // The check's result is not tested here; it runs for its field rewrites before the append at
  // index 3.
  CheckWrestlerRecord(e, f.model, f.random);
  EXPECT_EQ(StoreWrestlerRecord(e, f.model), StoreResult::Appended);
  ASSERT_EQ(f.model.roster.size(), 4u);
  const WrestlerRecord& w = f.model.roster[3];
  EXPECT_EQ(w.NormalName, " Cal ");
  EXPECT_EQ(w.OriginalName, " Cal ");
  EXPECT_EQ(w.LongName, " Cal Long ");
  EXPECT_EQ(w.DrawValue, "7");
  EXPECT_EQ(w.MoraleValue, "9");
  EXPECT_EQ(w.BrandAssignment, "All");
  EXPECT_EQ(w.IndieBookings, "Yes");
  EXPECT_EQ(w.CardRole, "2");
  EXPECT_EQ(w.ContractExpiry, "Free Agent");
  // A team or manager of "None" is stored as "no".
  EXPECT_EQ(w.TagTeamName, "no");
  EXPECT_EQ(w.ManagerName, "no");
  EXPECT_EQ(w.Wages, "1000");
}

TEST(StoreWrestlerRecord, oneOfTwoSameNamedWrestlersOnlyAndNeverAMovedEntry) {
  RecordFixture f;
  EditedWrestler e = f.load(2);
  e.NormalNameTxt = "Bobby";
  // The store targets the loaded entry's index, not the first entry named "Bob", so roster[1] is
  // untouched. OriginalName keeps the name the entry had before.
  EXPECT_EQ(StoreWrestlerRecord(e, f.model), StoreResult::Stored);
  EXPECT_EQ(f.model.roster[1].NormalName, "Bob");
  EXPECT_EQ(f.model.roster[2].NormalName, "Bobby");
  EXPECT_EQ(f.model.roster[2].OriginalName, "Bob");
  // The entry no longer holds "Bob": nothing is stored or deleted.
  const auto before = f.model.roster;
  // The second store and the delete both refuse, and the roster keeps its size and the rename.
  EXPECT_EQ(StoreWrestlerRecord(e, f.model), StoreResult::Gone);
  EXPECT_FALSE(DeleteEditedWrestler(e, f.model));
  EXPECT_EQ(f.model.roster.size(), before.size());
  EXPECT_EQ(f.model.roster[2].NormalName, "Bobby");
}

TEST(DeleteEditedWrestler, removesThatEntryAloneAndNeverANewOne) {
  RecordFixture f;
  EditedWrestler e = f.load(1);
  // This marker tells which entry slides down into index 1 once the first Bob is removed.
  f.model.roster[2].AbilityValue = "77";
  EXPECT_TRUE(DeleteEditedWrestler(e, f.model));
  ASSERT_EQ(f.model.roster.size(), 2u);
  EXPECT_EQ(f.model.roster[1].NormalName, "Bob");
  EXPECT_EQ(f.model.roster[1].AbilityValue, "77");
  // An EditedWrestler without a model index is never deleted.
  e.modelIndex.reset();
  EXPECT_FALSE(DeleteEditedWrestler(e, f.model));
}

TEST(ContractPromotionFiles, splitAndDivisionsFromDisk) {
  RecordFixture f;
  // Both lookups go from initials through the fed table to the promotion file on disk. A missing
  // file, a too-short file or unknown initials all give false.
  EXPECT_TRUE(RosterSplitTest(f.model, "ABC"));
  EXPECT_FALSE(RosterSplitTest(f.model, "NOD"));
  EXPECT_FALSE(RosterSplitTest(f.model, "GONE"));
  EXPECT_FALSE(RosterSplitTest(f.model, "SHT"));
  EXPECT_FALSE(RosterSplitTest(f.model, "Custom"));
  EXPECT_TRUE(PromotionHasDivisions(f.model, "ABC"));
  EXPECT_FALSE(PromotionHasDivisions(f.model, "NOD"));
  EXPECT_FALSE(PromotionHasDivisions(f.model, "GONE"));
  EXPECT_FALSE(PromotionHasDivisions(f.model, "SHT"));
  const auto names = PromotionDivisionNames(f.model, "ABC");
  // ABC lists ten division names, and its one named division sits at index 5.
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names[5], "Cruisers");
  EXPECT_TRUE(PromotionDivisionNames(f.model, "GONE").empty());

  // A second ABC row whose file is missing is passed over by the hand-over too.
  FedTableRow missing;
  missing.ListOfFedFiles = "gone.fed";
  missing.ListOfFedInitials = "ABC";
  // This second ABC row points at the missing file and comes after the real one; the lookups below
  // still read ABC's real file.
  f.model.fedTable.push_back(missing);
  f.model.roster[0].ContractPromotion = "ABC";
  f.model.roster[0].WrestlerTags = "<BASE=USA><DIV=06>";
  // The load sees the new contract because load builds its selector items from the current model.
  // DIV=06 resolves to the sixth name, at index 5, which is "Cruisers".
  const EditedWrestler ann = f.load(0);
  EXPECT_EQ(ann.DivName, "Cruisers");
  EXPECT_EQ(ann.DivStat, "06");
  EXPECT_TRUE(ann.brandVisible);
  EXPECT_EQ(PromotionDivisionNames(f.model, "ABC")[5], "Cruisers");
}

}  // namespace
}  // namespace editor

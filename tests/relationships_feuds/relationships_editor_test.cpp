/*
 * Exercises the promotion-relationships editor: the rules for type codes, item texts, forbidden
 * pairs and happiness text, then a working copy seen from one edited promotion as it is listed,
 * offered new partners, loaded into the panel, checked, changed by Create or Edit and confirmed
 * into the PackModel. Records are read from the edited promotion's side whichever side stores it,
 * and only records naming that promotion are listed, edited, checked or counted; others pass
 * through confirm untouched. A damaged copy ends in a partial record, which may only be ended, and
 * it changes how confirm labels the section and resets reserved lines.
 */
#include <gmock/gmock.h>

#include <set>

#include "relationships_feuds/relationships_editor.h"
#include "support/promotion_fixture.h"

namespace editor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Relationship record with default codes OWN and UMB and happiness 50 on both sides.
PromRelRecord rel(const std::string& a, const std::string& b, const std::string& typeA = "OWN",
                  const std::string& typeB = "UMB", const std::string& happyA = "50",
                  const std::string& happyB = "50") {
  return promRel(a, b, typeA, typeB, happyA, happyB);
}

// Federation table holding only the initials column, enough for the partner offer.
FedTable fedTableOf(std::initializer_list<const char*> initials) {
  FedTable fed;
  for (const char* i : initials) {
    FedTableRow row;
    row.ListOfFedInitials = i;
    fed.push_back(row);
  }
  return fed;
}

// Serialises a record to its twelve file lines: initials A and B, types A and B, happiness A and
// B, then six reserved lines.
std::vector<std::string> lines(const PromRelRecord& r) {
  Lines out;
  appendRecordLines(r, out);
  return out;
}

// Item 0 is the no-relationship row; items 1 to 6 put the other promotion's initials into each
// text.
TEST(RelationshipRulesTest, typeBoxItemsNameTheOtherSide) {
  EXPECT_THAT(promRelTypeItems("XYZ"),
              ElementsAre("- Nothing -", "1) They own XYZ", "2) They are owned by XYZ",
                          "3) XYZ is their developmental promotion",
                          "4) They can use XYZ's Lower Carders",
                          "5) They can use XYZ's Lower and Mid Carders",
                          "6) They can use XYZ's Lower, Mid and Upper Carders"));
  EXPECT_EQ(promRelTypeItems("ABC")[3], "3) ABC is their developmental promotion");
}

TEST(RelationshipRulesTest, codesMapToPositionsExactly) {
  // Position 0 is "-", 1 to 3 are OWN, UMB and DEV, 4 to 6 are "1", "2" and "3", as the panel
  // tests show; the mapping round-trips for all seven positions.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(promRelTypePosition(promRelTypeCode(k)), k);
  // Matching is exact: case, a trailing space, empty text and "4" give no selection.
  for (const char* other : {"own", "OWN ", "", "4", "Own"})
    EXPECT_EQ(promRelTypePosition(other), kNoSelection) << other;
  // No selection writes the same "-" as position 0.
  EXPECT_EQ(promRelTypeCode(kNoSelection), "-");
}

TEST(RelationshipRulesTest, forbiddenPairsOfEveryCodePair) {
  // Only like-with-like and OWN with DEV in either order are refused; every other pair of codes,
  // "-" included, passes.
  const std::set<std::pair<std::string, std::string>> forbidden = {
      {"OWN", "OWN"}, {"UMB", "UMB"}, {"DEV", "DEV"}, {"OWN", "DEV"}, {"DEV", "OWN"}};
  for (const char* a : kPromRelTypeCodes)
    for (const char* b : kPromRelTypeCodes)
      EXPECT_EQ(forbiddenPromRelPair(a, b), forbidden.count({a, b}) == 1) << a << " " << b;
}

TEST(RelationshipRulesTest, happinessFrom1To100AsNumericText) {
  // Happiness is numeric text from 1 to 100: decimals and "1.2.3" pass, while zero, 100.5, empty
  // text and a leading space fail.
  for (const char* ok : {"1", "100", "5.5", "80", "1.2.3"}) EXPECT_TRUE(validHappiness(ok)) << ok;
  for (const char* bad : {"0", "101", "abc", "-5", "", " 5", "100.5"})
    EXPECT_FALSE(validHappiness(bad)) << bad;
}

TEST(RelationshipsEditorTest, listShowsEditedPromotionFirstInListOrder) {
  // Only records naming ABC exactly on either side are listed, not abc or QRS with XYZ; each text
  // puts ABC first.
  PromRelWorkingCopy work{{rel("ABC", "zed"), rel("XYZ", "ABC"), rel("abc", "DEF"),
                           rel("QRS", "XYZ"), rel("ABC", "-MS")}};
  const auto entries = relationshipEntries(work, "ABC");
  std::vector<std::string> texts, partners;
  for (const auto& e : entries) {
    texts.push_back(e.text);
    partners.push_back(e.partner);
  }
  // Entries come back ordered by partner, not by record position.
  EXPECT_THAT(texts, ElementsAre("ABC x -MS", "ABC x XYZ", "ABC x zed"));
  EXPECT_THAT(partners, ElementsAre("-MS", "XYZ", "zed"));
}

TEST(RelationshipsEditorTest, newOfferLeavesOutPartnersInEitherOrder) {
  // The offer is the federation initials minus ABC and every current partner on either side; case
  // counts, so abc is offered, and the result is ordered ignoring case.
  const FedTable fed = fedTableOf({"ABC", "XYZ", "DEF", "abc", "QRS", "mno"});
  PromRelWorkingCopy work{{rel("XYZ", "ABC"), rel("ABC", "DEF"), rel("QRS", "XYZ")}};
  EXPECT_THAT(newPartnerOffer(work, fed, "ABC"), ElementsAre("abc", "mno", "QRS"));

  // Added and ended in the same visit.
  applyPanelChange(work, PromRelStage::Create, "ABC", "QRS", {1, 2, "80", "80"});
  applyPanelChange(work, PromRelStage::Edit, "ABC", "XYZ", {0, 0, "80", "80"});
  EXPECT_THAT(newPartnerOffer(work, fed, "ABC"), ElementsAre("abc", "mno", "XYZ"));
  // With no other federation there is nothing to offer.
  EXPECT_THAT(newPartnerOffer(work, fedTableOf({"ABC"}), "ABC"), IsEmpty());
}

TEST(RelationshipsEditorTest, editPanelSeesEitherSideFromTheEditedPromotion) {
  // For the record stored with ABC second, types and happiness are swapped to ABC's side, so ABC's
  // OWN is type 1 and its 90 comes first.
  PromRelWorkingCopy work{{rel("XYZ", "ABC", "UMB", "OWN", "60", "90"),
                           rel("ABC", "DEF", "own", "3", "", "7")}};
  EXPECT_EQ(editPanelValues(work, "ABC", "XYZ"), (PromRelPanel{1, 2, "90", "60"}));
  // Lower-case own has no position; code "3" is position 6.
  EXPECT_EQ(editPanelValues(work, "ABC", "DEF"), (PromRelPanel{kNoSelection, 6, "", "7"}));
  // A new panel starts at Nothing for both types and happiness 80.
  EXPECT_EQ(createPanelValues(), (PromRelPanel{0, 0, "80", "80"}));

  // With two records for one pair, the later one fills the panel.
  work.records.push_back(rel("ABC", "XYZ", "1", "2", "11", "22"));
  EXPECT_EQ(editPanelValues(work, "ABC", "XYZ"), (PromRelPanel{4, 5, "11", "22"}));
}

TEST(RelationshipsEditorTest, panelQuestionByStage) {
  // Edit with both types Nothing means ending the relationship; any other values, even Nothing
  // with no selection, ask for confirmation.
  EXPECT_EQ(panelQuestion(PromRelStage::Create, {0, 0, "", ""}),
            "Add this Promotion Relationship to the Data Pack?");
  EXPECT_EQ(panelQuestion(PromRelStage::Edit, {0, 0, "", ""}),
            "End the Promotion Relationship that these two promotions have?");
  EXPECT_EQ(panelQuestion(PromRelStage::Edit, {0, kNoSelection, "", ""}),
            "Confirm the details of this Promotion Relationship?");
}

TEST(RelationshipsEditorTest, panelChecksRunInOrderAndAllReport) {
  const std::string combination = "This is not a valid combination for a Promotion Relationship.";
  const std::string nothing = "No relationship has been chosen.";
  const std::string incomplete = "Promotion Happiness is incomplete.";
  const std::string bad1 = "Promotion 1 Happiness is an invalid value.";
  const std::string bad2 = "Promotion 2 Happiness is an invalid value.";
  // Problems come back in order: bad combination or nothing chosen, missing happiness, then each
  // invalid happiness; empty happiness counts as incomplete, not invalid, and ending through Edit
  // still needs both values.
  const struct {
    PromRelStage stage;
    PromRelPanel panel;
    std::vector<std::string> problems;
  } cases[] = {
      {PromRelStage::Create, {1, 2, "80", "80"}, {}},
      {PromRelStage::Create, {1, 3, "80", ""}, {combination, incomplete}},
      {PromRelStage::Create, {3, 1, "0", "101"}, {combination, bad1, bad2}},
      {PromRelStage::Create, {2, 2, "abc", "5.5"}, {combination, bad1}},
      {PromRelStage::Create, {0, 0, "", "50"}, {nothing, incomplete}},
      {PromRelStage::Create, {1, 1, "", ""}, {combination, incomplete}},
      {PromRelStage::Edit, {0, 0, "80", "80"}, {}},
      {PromRelStage::Edit, {0, 0, "", "80"}, {incomplete}},
      {PromRelStage::Edit, {kNoSelection, 6, "100", "1"}, {}},
  };
  const PromRelWorkingCopy work{{rel("ABC", "XYZ")}};
  for (const auto& c : cases)
    EXPECT_EQ(panelProblems(work, c.stage, "ABC", "XYZ", c.panel), c.problems)
        << promRelStageName(c.stage) << " " << c.panel.type1 << "/" << c.panel.type2;
}

TEST(RelationshipsEditorTest, createAppendsEditRewritesInPlaceEndRemoves) {
  PromRelWorkingCopy work{{rel("XYZ", "ABC", "UMB", "OWN", "60", "90"), rel("QRS", "DEF"),
                           rel("ABC", "DEF")}};
  work.records[0].PromRelReservedLines[0] = "1";

  // Create appends at the end with ABC on side A; position 4 writes "1" and position 0 writes "-".
  applyPanelChange(work, PromRelStage::Create, "ABC", "QRS", {4, 0, "5.5", "80"});
  ASSERT_EQ(work.records.size(), 4u);
  EXPECT_THAT(lines(work.records[3]),
              ElementsAre("ABC", "QRS", "1", "-", "5.5", "80", "0", "0", "0", "-", "0", "-"));

  // Unchanged from side B: stored with the sides swapped, in its place.
  applyPanelChange(work, PromRelStage::Edit, "ABC", "XYZ", editPanelValues(work, "ABC", "XYZ"));
  // Record 0 stored XYZ first; rewriting puts ABC first with types and happiness swapped, and its
  // reserved "1" is reset to "0".
  EXPECT_THAT(lines(work.records[0]),
              ElementsAre("ABC", "XYZ", "OWN", "UMB", "90", "60", "0", "0", "0", "-", "0", "-"));

  // A row with no selection is written as "-".
  applyPanelChange(work, PromRelStage::Edit, "ABC", "DEF", {kNoSelection, 5, "7", "8"});
  // Position 5 writes "2".
  EXPECT_THAT(lines(work.records[2]),
              ElementsAre("ABC", "DEF", "-", "2", "7", "8", "0", "0", "0", "-", "0", "-"));

  // Both Nothing ends ABC with XYZ, and the remaining records close up in their order.
  applyPanelChange(work, PromRelStage::Edit, "ABC", "XYZ", {0, 0, "1", "1"});
  ASSERT_EQ(work.records.size(), 3u);
  EXPECT_EQ(work.records[0].PromRelInitialsA, "QRS");
  EXPECT_EQ(work.records[1].PromRelInitialsB, "DEF");
  EXPECT_EQ(work.records[2].PromRelInitialsB, "QRS");
}

TEST(RelationshipsEditorTest, severalRecordsOfOnePairAreAllEditedOrAllEnded) {
  PromRelWorkingCopy work{{rel("ABC", "XYZ"), rel("QRS", "DEF"), rel("XYZ", "ABC", "1", "2")}};
  // Every record of the pair gets the same lines; position 6 writes "3".
  applyPanelChange(work, PromRelStage::Edit, "ABC", "XYZ", {6, 0, "9", "10"});
  EXPECT_EQ(lines(work.records[0]), lines(work.records[2]));
  EXPECT_EQ(work.records[2].PromRelTypeA, "3");
  // Ending removes every record of the pair.
  applyPanelChange(work, PromRelStage::Edit, "ABC", "XYZ", {0, 0, "9", "10"});
  ASSERT_EQ(work.records.size(), 1u);
  EXPECT_EQ(work.records[0].PromRelInitialsA, "QRS");
}

// Holds FedErrors across confirm calls; its starting "old" shows confirm replaces the text.
struct ConfirmFixture {
  PackModel model;
  std::string FedErrors = "old";
  PromRelConfirmResult confirm(PromRelWorkingCopy& work, const std::string& edited = "ABC") {
    return confirmRelationships(work, edited, FedErrors, model);
  }
};

TEST(RelationshipsEditorTest, confirmReportsEveryProblemPerRecordInOrder) {
  ConfirmFixture f;
  // A model list that a refused confirm must leave alone.
  f.model.PromRelList = {rel("OLD", "ONE")};
  PromRelWorkingCopy work{{rel("ABC", "XYZ", "-", "-", "0", "50"),
                           rel("XYZ", "QRS", "junk", "OWN", "", ""),  // another pair: unchecked
                           rel("DEF", "ABC", "DEV", "own", "50", "abc"),
                           rel("ABC", "QRS", "OWN", "OWN", "100", "1")}};
  // Records are checked in list order, each reporting every problem; happiness messages name the
  // promotion whose value is bad, so DEF with ABC's second value is ABC's.
  const auto result = f.confirm(work);
  EXPECT_FALSE(result.committed);
  EXPECT_EQ(reportLines(f.FedErrors),
            (std::vector<std::string>{
                "The Promotion Relationship between ABC and XYZ contains no Relationship Type for either promotion.",
                "The Promotion Relationship between ABC and XYZ contains an invalid value for Happiness of ABC.",
                "The Promotion Relationship between DEF and ABC contains an invalid Type of Relationship (ABC).",
                "The Promotion Relationship between DEF and ABC contains an invalid value for Happiness of ABC.",
                "The Promotion Relationship between ABC and QRS is not a valid combination."}));
  EXPECT_EQ(result.errorReport,
            std::string(kErrorsHeading) + "\r\n" + f.FedErrors);
  // FedErrors starts with CRLF and each line with "- ", so the heading is followed by two line
  // breaks.
  EXPECT_EQ(result.errorReport.substr(std::string(kErrorsHeading).size(), 6), "\r\n\r\n- ");
  EXPECT_EQ(f.model.PromRelList.size(), 1u);
}

TEST(RelationshipsEditorTest, confirmCommitsOtherPromotionsUntouchedAndCountsPlainly) {
  ConfirmFixture f;
  // A record between two other promotions with invalid values and a custom reserved line; confirm
  // neither checks nor resets it.
  PromRelRecord foreign = rel("XYZ", "QRS", "junk", "OWN", "0", "");
  foreign.PromRelReservedLines[0] = "kept";
  PromRelWorkingCopy work{{foreign}};
  for (const char* partner : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "B0"})
    work.records.push_back(rel(partner, "ABC"));
  work.records[1].PromRelReservedLines = {"1", "2", "3", "4", "5", "6"};

  // The label counts only ABC's ten records, while the model gets all eleven, the foreign one line
  // for line.
  const auto result = f.confirm(work);
  ASSERT_TRUE(result.committed);
  EXPECT_TRUE(f.FedErrors.empty());
  EXPECT_EQ(result.label, (FedSectionLabel{true, FedSectionStatus::Green, "Promotion Relationships (10)"}));
  ASSERT_EQ(f.model.PromRelList.size(), 11u);
  EXPECT_EQ(lines(f.model.PromRelList[0]), lines(foreign));
  // ABC's reserved lines are reset, the last to "-" and the first to "0".
  EXPECT_EQ(lines(f.model.PromRelList[1]).back(), "-");
  EXPECT_EQ(f.model.PromRelList[1].PromRelReservedLines[0], "0");

  // A copy with only foreign records and an empty copy both count zero, and the empty copy empties
  // the model list.
  PromRelWorkingCopy others{{foreign}};
  EXPECT_EQ(f.confirm(others).label,
            (FedSectionLabel{true, FedSectionStatus::Green, "Promotion Relationships (0)"}));
  PromRelWorkingCopy none;
  EXPECT_EQ(f.confirm(none).label,
            (FedSectionLabel{true, FedSectionStatus::Green, "Promotion Relationships (0)"}));
  EXPECT_TRUE(f.model.PromRelList.empty());
}

// The reset happens even when confirm refuses, so the OWN with OWN record still has its reserved
// line zeroed.
TEST(RelationshipsEditorTest, confirmResetsReservedLinesEvenWhenRefused) {
  ConfirmFixture f;
  PromRelWorkingCopy work{{rel("ABC", "XYZ", "OWN", "OWN")}};
  work.records[0].PromRelReservedLines[2] = "9";
  EXPECT_FALSE(f.confirm(work).committed);
  EXPECT_EQ(work.records[0].PromRelReservedLines[2], "0");
}

// The open keeps a partial last record with its missing lines empty.
PromRelWorkingCopy damaged() {
  // A partial record with initials and type A only; the false flag marks the copy damaged.
  PromRelRecord partial;
  partial.PromRelInitialsA = "ABC";
  partial.PromRelInitialsB = "XYZ";
  partial.PromRelTypeA = "OWN";
  return {{rel("ABC", "DEF"), partial}, false};
}

TEST(RelationshipsEditorTest, damagedListLetsThePartialRecordOnlyBeEnded) {
  // The partial record is listed, and its panel shows type 1 with type 2 and happiness blank.
  PromRelWorkingCopy work = damaged();
  const auto entries = relationshipEntries(work, "ABC");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].text, "ABC x XYZ");
  EXPECT_EQ(editPanelValues(work, "ABC", "XYZ"), (PromRelPanel{1, kNoSelection, "", ""}));

  // Changing the partial record is refused with the damage message naming promrel.qz1, while whole
  // records remain editable.
  const auto refused = panelProblems(work, PromRelStage::Edit, "ABC", "XYZ", {1, 2, "50", "50"});
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_THAT(refused[0], ::testing::HasSubstr("\"promrel.qz1\" is damaged"));
  EXPECT_THAT(panelProblems(work, PromRelStage::Edit, "ABC", "DEF", {1, 2, "50", "50"}), IsEmpty());

  // A new relationship goes before the damage, which stays last.
  applyPanelChange(work, PromRelStage::Create, "ABC", "QRS", {4, 4, "50", "50"});
  // Create inserted the new record before the partial one, which stays last.
  ASSERT_EQ(work.records.size(), 3u);
  EXPECT_EQ(work.records[1].PromRelInitialsB, "QRS");
  EXPECT_TRUE(work.isPartial(2));

  ConfirmFixture f;
  const auto cutShort = f.confirm(work);
  EXPECT_FALSE(cutShort.committed);  // its missing happiness lines

  // Ending the partial record raises no problem and makes the copy whole again.
  EXPECT_THAT(panelProblems(work, PromRelStage::Edit, "ABC", "XYZ", {0, 0, "50", "50"}), IsEmpty());
  applyPanelChange(work, PromRelStage::Edit, "ABC", "XYZ", {0, 0, "50", "50"});
  EXPECT_TRUE(work.whole);
  ASSERT_EQ(work.records.size(), 2u);
  const auto result = f.confirm(work);
  ASSERT_TRUE(result.committed);
  EXPECT_TRUE(f.model.PromRelWhole);
  // Both whole records are counted.
  EXPECT_EQ(*result.label.caption, "Promotion Relationships (2)");
}

TEST(RelationshipsEditorTest, damagedListCommitsRedWhenItsRecordsPass) {
  // The reserved lines are put back only where the file holds them.
  const std::pair<std::size_t, std::array<std::string, 6>> cases[] = {
      {6, {"7", "", "", "", "", ""}},
      {7, {"0", "", "", "", "", ""}},
      {10, {"0", "0", "0", "-", "", ""}},
      {11, {"0", "0", "0", "-", "0", ""}},
  };
  for (const auto& [lines, expected] : cases) {
    PromRelWorkingCopy work = damaged();
    work.partialLines = lines;
    work.records[1] = rel("ABC", "XYZ");
    work.records[1].PromRelReservedLines = {"7", "", "", "", "", ""};
    ConfirmFixture f;
    const auto result = f.confirm(work);
    ASSERT_TRUE(result.committed) << lines;
    EXPECT_FALSE(f.model.PromRelWhole);
    EXPECT_EQ(f.model.PromRelPartialLines, lines);
    EXPECT_EQ(result.label, (FedSectionLabel{true, FedSectionStatus::Red, "Promotion Relationships (Error)"}));
    EXPECT_EQ(f.model.PromRelList[1].PromRelReservedLines, expected) << lines;
  }
}

}  // namespace
}  // namespace editor

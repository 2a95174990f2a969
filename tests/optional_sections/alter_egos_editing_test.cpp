/*
 * Tests alter-ego editing on a file held as Lines, where each record is four lines: one of them
 * may be the person's active name, and the others are alter egos, with "-" for an empty slot. A
 * person is chosen to fill three boxes from their record, and the boxes are confirmed back into
 * the same Lines, which are changed in place. Searching reads those lines against the roster of
 * active names, and at save time the whole file is checked for duplicates and counted. Record
 * positions are line offsets of a record's first line, such as 0, 4 or 8.
 */
#include "optional_sections/alter_egos_editing.h"

#include <gmock/gmock.h>

#include "support/pack_builder.h"

namespace editor {
namespace {

using ::testing::ElementsAre;

// Builds a roster of active names; only the names matter to these tests.
std::vector<WrestlerRecord> roster(const std::vector<std::string>& names) {
  std::vector<WrestlerRecord> out;
  for (const std::string& n : names) out.push_back(sampleWrestler(n));
  return out;
}

// Keeps only message texts, so the checks below can compare wording in order.
std::vector<std::string> texts(const Messages& messages) {
  std::vector<std::string> out;
  for (const Message& m : messages) out.push_back(m.text);
  return out;
}

std::string activeWarning(const std::string& n) {
  return n + " is already an active name in this Data Pack, so cannot be used as an Alter Ego.";
}
std::string otherWarning(const std::string& n) {
  return n + " is an Alter Ego for another person in this Data Pack, so cannot be used.";
}

TEST(AlterEgoChoiceTest, nameOnAnyLineFillsTheBoxesWithTheOtherThree) {
  const struct {
    const char* name;
    AlterEgoBoxes boxes;
  } cases[] = {
      {"A", {"B", "C", "D"}},
      {"B", {"A", "C", "D"}},
      {"C", {"A", "B", "D"}},
      {"D", {"A", "B", "C"}},
  };
  const Lines file = {"A", "B", "C", "D"};
  for (const auto& c : cases) {
    // Whichever line the name is on, the other three fill the boxes in file order, and the record
    // starts at offset 0.
    const ChosenPerson p = choosePerson(file, c.name);
    EXPECT_EQ(p.record, 0u) << c.name;
    EXPECT_EQ(p.boxes, c.boxes) << c.name;
    EXPECT_EQ(p.caption, "3 Alter Egos found in the file.");
  }
}

TEST(AlterEgoChoiceTest, lastRecordWinsAndDashesCountAsEmpty) {
  // Three records at 0, 4 and 8. "Ann" heads the first and is the second line of the third, and
  // the later record wins: 8, with boxes Y, "" (from "-") and Z, giving 2.
  const Lines file = {"Ann", "X", "-", "-", "Bob", "-", "-", "-", "Y", "Ann", "-", "Z"};
  const ChosenPerson ann = choosePerson(file, "Ann");
  EXPECT_EQ(ann.record, 8u);
  EXPECT_EQ(ann.boxes, (AlterEgoBoxes{"Y", "", "Z"}));
  EXPECT_EQ(ann.caption, "2 Alter Egos found in the file.");

  const ChosenPerson bob = choosePerson(file, "Bob");
  EXPECT_EQ(bob.record, 4u);  // a record of dashes is still his
  EXPECT_EQ(bob.caption, "0 Alter Egos found in the file.");

  const ChosenPerson nobody = choosePerson(file, "Cy");
  EXPECT_FALSE(nobody.record);
  EXPECT_EQ(nobody.boxes, AlterEgoBoxes{});
  EXPECT_EQ(nobody.caption, "0 Alter Egos found in the file.");

  // A cut-short record still gives three boxes, the missing line as empty; one alter ego takes the
  // singular caption.
  EXPECT_EQ(choosePerson({"Dee", "-", "Old"}, "Dee").caption, "1 Alter Ego found in the file.");
  EXPECT_EQ(choosePerson({"Dee", "-", "Old"}, "Dee").boxes, (AlterEgoBoxes{"", "Old", ""}));
}

TEST(AlterEgoSearchTest, findsRecordsByAnyLineAndListsTheirActiveName) {
  const auto names = roster({"Ann Active", "Bob Active", "Cy Active"});
  // The second record holds no name on the roster, so it can match a search but is never listed or
  // counted.
  const Lines file = {"Ann Active", "The Masked One", "-", "-",   //
                      "Old Gone", "Masked Two", "-", "-",         // deleted wrestler: no active name
                      "Former", "Bob Active", "MASKED 3", "-",    //
                      "Ann Active", "Other", "-", "-"};
  const struct {
    const char* text;
    std::vector<std::string> listed;
    const char* caption;
  } cases[] = {
      {"masked", {"Ann Active", "Bob Active"}, "2 matching people found in the Alter Egos file."},
      {"MaSkEd t", {}, "0 matching people found in the Alter Egos file."},
      {"former", {"Bob Active"}, "1 matching person found in the Alter Egos file."},
      {"ann", {"Ann Active", "Ann Active"}, "2 matching people found in the Alter Egos file."},
      {"masked #", {"Bob Active"}, "1 matching person found in the Alter Egos file."},
      {"[ao]ther", {"Ann Active"}, "1 matching person found in the Alter Egos file."},
      {"[unclosed", {}, "0 matching people found in the Alter Egos file."},
      {"zzz", {}, "0 matching people found in the Alter Egos file."},
  };
  for (const auto& c : cases) {
    const AlterEgoSearch s = searchAlterEgos(file, names, c.text);
    EXPECT_EQ(s.listed, c.listed) << c.text;
    EXPECT_EQ(s.caption, c.caption) << c.text;
  }
}

TEST(AlterEgoSearchTest, recordWithTwoActiveNamesListsTheLastOnTheRoster) {
  const auto names = roster({"Bee", "Ay"});
  // Both roster names are in the record; the one later on the roster ("Ay") is listed.
  EXPECT_THAT(searchAlterEgos({"Ay", "Bee", "-", "-"}, names, "e").listed, ElementsAre("Ay"));
}

TEST(AlterEgoConfirmTest, activeNamesAreRefusedInRosterOrderEvenTwice) {
  const auto names = roster({"Zed", "Ann", "Zed"});
  Lines file = {"Ann", "-", "-", "-"};
  const Lines before = file;
  // Warnings follow roster order, one per roster entry whose name is in a box, so "Zed" twice and
  // even his own name are refused. The file is untouched, and "-" returns as an empty box.
  const AlterEgoConfirm r = confirmAlterEgos(file, names, "Ann", 0, {"Ann", "Zed", "-"});
  EXPECT_THAT(texts(r.warnings),
              ElementsAre(activeWarning("Zed"), activeWarning("Ann"), activeWarning("Zed")));
  EXPECT_EQ(r.boxes, (AlterEgoBoxes{"Ann", "Zed", ""}));
  EXPECT_EQ(file, before);
}

TEST(AlterEgoConfirmTest, otherRecordsRefuseButOwnLinesAreExempt) {
  const auto names = roster({"Ann", "Bob"});
  Lines file = {"Ann", "A1", "A2", "-", "Bob", "B1", "B2", "-"};
  // A swap within his own record passes and rewrites it in place.
  AlterEgoConfirm swap = confirmAlterEgos(file, names, "Ann", 0, {"A2", "A1", ""});
  EXPECT_TRUE(swap.ok());
  EXPECT_EQ(file, (Lines{"Ann", "A2", "A1", "-", "Bob", "B1", "B2", "-"}));
  EXPECT_EQ(swap.caption, "2 Alter Egos found in the file.");

  // Another record's names are refused once per box, before nothing is stored.
  const AlterEgoConfirm r = confirmAlterEgos(file, names, "Ann", 0, {"B2", "B1", "B2"});
  // Names from another record are warned about in file line order (B1 before B2), one per box that
  // holds them.
  EXPECT_THAT(texts(r.warnings), ElementsAre(otherWarning("B1"), otherWarning("B2"), otherWarning("B2")));
  EXPECT_EQ(file[1], "A2");

  // Without a record of his own, no line is exempt.
  Lines single = {"Ann", "A1", "-", "-"};
  // With no record of his own (nullopt), "A1" in Ann's record is refused.
  EXPECT_THAT(texts(confirmAlterEgos(single, roster({"Ann", "Cy"}), "Cy", std::nullopt, {"A1", "", ""}).warnings),
              ElementsAre(otherWarning("A1")));
}

TEST(AlterEgoConfirmTest, personWithoutRecordIsAppendedOnceThenChangedInPlace) {
  const auto names = roster({"Ann", "Cy"});
  Lines file = {"Ann", "A1", "-", "-"};
  const AlterEgoConfirm first = confirmAlterEgos(file, names, "Cy", std::nullopt, {"Cee", "", ""});
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first.record, 4u);
  EXPECT_EQ(first.caption, "1 Alter Ego found in the file.");
  const AlterEgoConfirm again = confirmAlterEgos(file, names, "Cy", first.record, {"Cee", "-", "Sea"});
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(file, (Lines{"Ann", "A1", "-", "-", "Cy", "Cee", "-", "Sea"}));

  // Three empty boxes still keep a record; the active name is moved to the top.
  Lines moved = {"Old", "Older", "Ann", "-"};
  // Ann on the third line is moved to the top, and her other names follow.
  ASSERT_TRUE(confirmAlterEgos(moved, names, "Ann", 0, {"Old", "Older", ""}).ok());
  EXPECT_EQ(moved, (Lines{"Ann", "Old", "Older", "-"}));
  ASSERT_TRUE(confirmAlterEgos(moved, names, "Ann", 0, {"", "-", ""}).ok());
  EXPECT_EQ(moved, (Lines{"Ann", "-", "-", "-"}));
}

TEST(AlterEgoConfirmTest, cutShortLastRecordGetsItsMissingLinesAppended) {
  Lines file = {"Ann", "A1", "-", "-", "Bob", "B1"};
  const auto names = roster({"Ann", "Bob"});
  ASSERT_EQ(choosePerson(file, "Bob").record, 4u);
  // The two missing lines are added at the end of the short last record, padded to four.
  ASSERT_TRUE(confirmAlterEgos(file, names, "Bob", 4, {"B1", "B2", ""}).ok());
  EXPECT_EQ(file, (Lines{"Ann", "A1", "-", "-", "Bob", "B1", "B2", "-"}));
}

TEST(AlterEgoDuplicatesTest, eachRuleInItsOrder) {
  const auto names = roster({"Ann", "Bob", "Cy"});
  const struct {
    const char* what;
    Lines file;
    Lines duplicates;
  } cases[] = {
      {"clean", {"Ann", "X", "-", "-", "Bob", "Y", "-", "-"}, {}},
      {"active name heads one record, alter ego in another",
       {"Ann", "X", "-", "-", "Bob", "Ann", "-", "-"}, {"Ann"}},
      {"a name no longer active heads two records",
       {"Gone", "X", "-", "-", "Gone", "Y", "-", "-"}, {"Gone"}},
      {"an inactive alter ego in two records is fine",
       {"Ann", "X", "-", "-", "Bob", "X", "-", "-"}, {}},
      {"active names by roster, then heads by line, each once",
       {"Old", "Bob", "-", "-", "Old", "Ann", "-", "-", "Bob", "Ann", "-", "-"},
       {"Ann", "Bob", "Old"}},
      {"record of dashes only", {"Cy", "-", "-", "-"}, {}},
  };
  // An active name counts once it is in more than one record, and an inactive name only when it
  // heads more than one. The result lists active names by roster order, then the rest by line,
  // each once.
  for (const auto& c : cases) EXPECT_EQ(duplicateAlterEgoNames(c.file, names), c.duplicates) << c.what;
}

TEST(AlterEgosSaveTest, noticesAndWhetherToWrite) {
  const auto names = roster({"Ann"});
  // An empty file may still be written, with one information note.
  const AlterEgosSaveCheck empty = checkAlterEgosSave({}, names);
  EXPECT_TRUE(empty.write);
  EXPECT_THAT(texts(empty.messages), ElementsAre("There are no Alter Egos in the file."));
  EXPECT_EQ(empty.messages[0].icon, MessageIcon::Information);

  // Six lines make no whole number of records, so a warning is raised and the file is still
  // written.
  const AlterEgosSaveCheck damaged = checkAlterEgosSave({"Ann", "Ann", "-", "-", "Ann", "x"}, names);
  EXPECT_TRUE(damaged.write);  // the duplicate test is skipped
  EXPECT_EQ(damaged.messages[0].icon, MessageIcon::Warning);
  EXPECT_THAT(damaged.messages[0].text, ::testing::StartsWith("There are the wrong number of lines"));

  const AlterEgosSaveCheck dup = checkAlterEgosSave(
      {"Ann", "X", "-", "-", "Gone", "Ann", "-", "-", "Gone", "-", "-", "-"}, names);
  // Ann is in records 0 and 4, and Gone heads 4 and 8. The write is refused and the message lists
  // both, CR LF separated.
  EXPECT_FALSE(dup.write);
  EXPECT_THAT(texts(dup.messages),
              ElementsAre("The following duplicate names were found:\r\n\r\nAnn\r\nGone"));

  const AlterEgosSaveCheck clean = checkAlterEgosSave({"Ann", "X", "-", "-"}, names);
  EXPECT_TRUE(clean.write);
  EXPECT_THAT(texts(clean.messages), ElementsAre("No duplicates were found!"));
}

TEST(AlterEgosSaveTest, panelCountsRecordsRoundingUp) {
  // The line count is divided by four and rounded up (6 lines give 2), shown in two digits. Zero
  // lines give the orange optional label.
  EXPECT_EQ(savedAlterEgosPanel(0), (StatusLabel{"None\r\n\r\n(Optional)", StatusColour::Orange}));
  EXPECT_EQ(savedAlterEgosPanel(4), (StatusLabel{"01 Wrestlers", StatusColour::Green}));
  EXPECT_EQ(savedAlterEgosPanel(6), (StatusLabel{"02 Wrestlers", StatusColour::Green}));
  EXPECT_EQ(savedAlterEgosPanel(48), (StatusLabel{"12 Wrestlers", StatusColour::Green}));
}

}  // namespace
}  // namespace editor

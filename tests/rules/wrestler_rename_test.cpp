/*
 * Tests the rules that carry wrestler renames into pack records: title records, a whole titles
 * file, feud records, alter-ego records, the fixed person lines of a promotion file, and the
 * planning step that turns a roster into a rename map or a conflict. Each record is built as a
 * Lines vector of "-" placeholders, with values set only at the indexes the rules read. It is then
 * renamed in place with a RenameMap of old name to new name and compared, either whole or through
 * a compact rendering. The planning tests start from validRoster entries and set OriginalName to
 * stand for the name as loaded.
 */
#include "rules/wrestler_rename.h"

#include <gmock/gmock.h>

#include "support/wrestler_builder.h"

namespace editor {
namespace {

using ::testing::ElementsAre;

// A title record of the given kind: champion text, three members, history text.
Lines title(const std::string& kind, const std::string& text, const std::string& c1,
            const std::string& c2, const std::string& c3, const std::string& history) {
  // A title record is twenty lines: 6 holds the champion text, 7 to 9 the three members, 15 the
  // history and 17 the tags. The titles-file test depends on this length, since 20 + 8 gives its
  // 28 lines.
  Lines r(20, "-");
  r[6] = text;
  r[7] = c1;
  r[8] = c2;
  r[9] = c3;
  r[15] = history;
  // The TYP tag carries the kind (SING, TAG, TRIO), which decides how the champion and history
  // text are split into names.
  r[17] = "<TYP=" + kind + "><GEN=A>";
  return r;
}

// Renders a record as "text | m1,m2,m3 | history"; a singles title with empty second and third
// members reads like "New | New,, | New".
std::string shown(const Lines& r) {
  return r[6] + " | " + r[7] + "," + r[8] + "," + r[9] + " | " + r[15];
}

// Only whole names are replaced. "Old Boy" stays as it is under Old -> New, and a team name such
// as "The Olds" stays while the member line under it changes.
TEST(RenameTitleRecord, eachKindOfTitle) {
  const RenameMap rename{{"Old", "New"}};
  const struct {
    const char* what;
    Lines record;
    std::string expected;
  } cases[] = {
      {"singles", title("SING", "Old", "Old", "", "", "Old"), "New | New,, | New"},
      {"singles, other history", title("SING", "Old", "Old", "", "", "Title Vacated"),
       "New | New,, | Title Vacated"},
      {"singles name containing old", title("SING", "Old Boy", "Old Boy", "", "", "Old Boy"),
       "Old Boy | Old Boy,, | Old Boy"},
      {"tag first", title("TAG", "Old & Kid", "Old", "Kid", "", "anything"),
       "New & Kid | New,Kid, | New & Kid"},
      {"tag second", title("TAG", "Kid & Old", "Kid", "Old", "", "x"),
       "Kid & New | Kid,New, | Kid & New"},
      {"tag team name", title("TAG", "The Olds", "Old", "Kid", "", "The Olds"),
       "The Olds | New,Kid, | The Olds"},
      {"trio three names", title("TRIO", "A & Old & C", "A", "Old", "C", "h"),
       "A & New & C | A,New,C | A & New & C"},
      {"trio ends with old", title("TRIO", "A, B & Old", "A", "B", "Old", "h"),
       "A, B & New | A,B,New | A, B & New"},
      {"trio comma shape, first member", title("TRIO", "Old, B & C", "Old", "B", "C", "h"),
       "Old, B & C | New,B,C | h"},
      {"trio single and a team holding old", title("TRIO", "Old & The Old Guard", "Old", "X", "Y",
                                                   "h"),
       "New & The Old Guard | New,X,Y | New & The Old Guard"},
      {"vacant", title("SING", "Vacant", "", "", "", "Vacant"), "Vacant | ,, | Vacant"},
  };
  // Each case is copied because the table is const and the rename works in place.
  for (const auto& c : cases) {
    Lines r = c.record;
    renameTitleRecord(r, 0, rename);
    EXPECT_EQ(shown(r), c.expected) << c.what;
  }

  // The new name contains the old one, so this checks that the text becomes "Old Jr" once and is
  // not renamed again to "Old Jr Jr".
  Lines suffix = title("TRIO", "A, B & Old", "A", "B", "Old", "h");
  renameTitleRecord(suffix, 0, {{"Old", "Old Jr"}});
  EXPECT_EQ(shown(suffix), "A, B & Old Jr | A,B,Old Jr | A, B & Old Jr");

  // Both members of a tag pair renamed in one save.
  Lines both = title("TAG", "Ann & Bob", "Ann", "Bob", "", "Ann & Bob");
  // Both entries of one map are applied to one record; neither hides the other.
  renameTitleRecord(both, 0, {{"Ann", "Anne"}, {"Bob", "Rob"}});
  EXPECT_EQ(shown(both), "Anne & Rob | Anne,Rob, | Anne & Rob");

  // Every member of a trio, each found by its own part of the text.
  Lines trio = title("TRIO", "A & B & C", "A", "B", "C", "A & B & C");
  // The map's order does not matter: each part of "A & B & C" is matched on its own. The entry for
  // Nobody matches no part and leaves the record unchanged.
  renameTitleRecord(trio, 0, {{"C", "Z"}, {"A", "X"}, {"B", "Y"}, {"Nobody", "N"}});
  EXPECT_EQ(shown(trio), "X & Y & Z | X,Y,Z | X & Y & Z");
}

// The second record is cut to its first eight lines (indexes 20 to 27), so it has no tags line at
// 37. The file keeps all 28 lines and grows nothing.
TEST(RenameTitlesFile, shortLastRecordKeepsItsLineCount) {
  Lines lines = title("SING", "Old", "Old", "", "", "Old");
  Lines second = title("SING", "Old", "Old", "", "", "Old");
  lines.insert(lines.end(), second.begin(), second.begin() + 8);
  renameTitlesFile(lines, {{"Old", "New"}});
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[6], "New");
  // Index 26 is the short record's champion text. With no tags the kind reads as empty, so this
  // text is not split into names.
  EXPECT_EQ(lines[26], "Old");  // its tags are missing: read as empty, not singles
  // Index 27 is the short record's first member line.
  EXPECT_EQ(lines[27], "New");  // a member line is renamed whatever the kind
}

// A feud record has the type at 0, participants at 6 to 9 and the two sides at 10 and 11. Sides
// joined with "&" are renamed part by part, and a team name is kept.
TEST(RenameFeudRecord, participantsAndSides) {
  const RenameMap rename{{"Old", "New"}};
  const struct {
    Lines record, expected;
  } cases[] = {
      {{"Singles", "0", "d", "1", "2", "Hot", "Old", "B", "-", "-", "-", "-"},
       {"Singles", "0", "d", "1", "2", "Hot", "New", "B", "-", "-", "-", "-"}},
      {{"Tag Team", "0", "d", "1", "2", "Hot", "Old", "B", "C", "Old", "Old & B", "C & Old"},
       {"Tag Team", "0", "d", "1", "2", "Hot", "New", "B", "C", "New", "New & B", "C & New"}},
      {{"Tag Team", "0", "d", "1", "2", "Hot", "A", "Old", "C", "D", "The Olds", "C & D"},
       {"Tag Team", "0", "d", "1", "2", "Hot", "A", "New", "C", "D", "The Olds", "C & D"}},
  };
  for (const auto& c : cases) {
    Lines r = c.record;
    renameFeudRecord(r, 0, rename);
    EXPECT_EQ(r, c.expected);
  }
}

// At most one line of an alter-ego record changes. In {"Mask", "Old", "Old"} only index 1 becomes
// New. A record that already holds New is left alone, and "Older" is not a match for Old.
TEST(RenameAlterEgoRecord, atMostOneLineAndNeverTwice) {
  const RenameMap rename{{"Old", "New"}};
  const struct {
    Lines record, expected;
  } cases[] = {
      {{"Old", "Mask", "-", "-"}, {"New", "Mask", "-", "-"}},
      {{"Mask", "Old", "Old", "-"}, {"Mask", "New", "Old", "-"}},
      {{"Old", "New", "-", "-"}, {"Old", "New", "-", "-"}},
      {{"Older", "-", "-", "-"}, {"Older", "-", "-", "-"}},
  };
  for (const auto& c : cases) {
    Lines r = c.record;
    renameAlterEgoRecord(r, 0, rename);
    EXPECT_EQ(r, c.expected);
  }
}

// Every line starts as "Old", so the renamed indexes are exactly the person lines: 7, 86, 89, 93,
// 95, 97, 99, 101, 102 and 108 to 123, which is 25 in all.
TEST(RenamePersonLines, onlyThePersonLines) {
  Lines fed(164, "Old");
  renamePersonLines(fed, {{"Old", "New"}});
  std::vector<std::size_t> renamed;
  for (std::size_t i = 0; i < fed.size(); ++i)
    if (fed[i] == "New") renamed.push_back(i);
  std::vector<std::size_t> expected{7, 86, 89, 93, 95, 97, 99, 101, 102};
  for (std::size_t i = 108; i <= 123; ++i) expected.push_back(i);
  EXPECT_EQ(renamed, expected);

  // A file of 90 lines is neither grown nor rejected. Its person line at 86 is still renamed, and
  // the person lines beyond its end are skipped.
  Lines shortFile(90, "Old");
  renamePersonLines(shortFile, {{"Old", "New"}});
  EXPECT_EQ(shortFile.size(), 90u);
  EXPECT_EQ(shortFile[86], "New");
}

// A2 loaded as A gives the map {A -> A2}. B's OriginalName "no" is an empty marker, so B carries
// no rename.
TEST(PlanRenames, markersAndConflicts) {
  auto roster = validRoster({"A2", "B", "C", "D"});
  roster[0].OriginalName = "A";
  roster[1].OriginalName = "no";  // a marker: never carried
  EXPECT_EQ(planRenames(roster).renames, (RenameMap{{"A", "A2"}}));
  EXPECT_FALSE(planRenames(roster).conflict);

  // A wrestler who is not renamed may bear a renamed one's old name.
  roster[2].NormalName = roster[2].OriginalName = "A";
  // C keeps the name A (now and loaded both A). That name is freed by A2's rename and is not taken
  // by anyone new, so there is no conflict.
  EXPECT_FALSE(planRenames(roster).conflict);

  auto chain = validRoster({"B", "C"});
  chain[0].OriginalName = "A";  // A -> B
  chain[1].OriginalName = "B";  // B -> C
  // A -> B gives up B while B -> C still needs it, so the conflict is reported under the name B.
  EXPECT_EQ(planRenames(chain).conflict->name, "B");

  auto swap = validRoster({"B", "A"});
  swap[0].OriginalName = "A";
  swap[1].OriginalName = "B";
  // Two wrestlers swapping names are refused in the same way.
  EXPECT_TRUE(planRenames(swap).conflict);

  auto twice = validRoster({"X", "Y"});
  twice[0].OriginalName = twice[1].OriginalName = "Same";
  // Two wrestlers loaded under the same name Same are both renamed, which gives up one name twice.
  EXPECT_EQ(planRenames(twice).conflict->name, "Same");

  // Both planners report the given-up name with the same message wording.
  for (const bool stored : {false, true}) {
    const RenamePlan plan = stored ? planStoredRenames(twice) : planRenames(twice);
    EXPECT_NE(renameConflictMessage(*plan.conflict).find("The name Same is given up"),
              std::string::npos);
  }

  // Empty markers are matched without regard to case or surrounding spaces: " - " and "vacant"
  // count, while "Nobody" does not.
  for (const char* marker : {"", " - ", "NA", "None", "NO", "vacant"})
    EXPECT_TRUE(isEmptyMarker(marker)) << marker;
  EXPECT_FALSE(isEmptyMarker("Nobody"));
}

// A rename or trim whose new name another wrestler holds or also gets would
// make two wrestlers one name in every file: it is refused, naming both.
TEST(PlanRenames, newNameHeldOrAlsoTaken_refusedNamingBoth) {
  // Each case lists the wrestlers as (name now, name loaded) pairs. It says whether the trimming
  // planner is used, and gives the expected conflict as first, second and shared name, or nullopt
  // when the plan must pass.
  struct Case {
    std::vector<std::pair<std::string, std::string>> wrestlers;  // name now, name loaded
    bool stored;                                                 // trimmed as the check stores
    std::optional<std::vector<std::string>> conflict;            // first, second, name
  };
  using V = std::vector<std::string>;
  // "Dan" and "Dan " trim alike in either order, and the conflict names "Dan " first both times.
  // Ann renamed to Eve, which Eve already holds, names the renamed one first. With stored
  // trimming, an empty loaded name still gives a conflict. "Dan " and "Dan" untrimmed are two
  // distinct names, so they pass.
  const std::vector<Case> cases = {
      {{{"Cat ", "Cat "}, {" Cat", " Cat"}}, true, V{"Cat ", " Cat", "Cat"}},
      {{{"Dan", "Dan"}, {"Dan ", "Dan "}}, true, V{"Dan ", "Dan", "Dan"}},
      {{{"Dan ", "Dan "}, {"Dan", "Dan"}}, true, V{"Dan ", "Dan", "Dan"}},
      {{{"Eve", "Eve"}, {"Eve", "Ann"}}, false, V{"Ann", "Eve", "Eve"}},
      {{{"Bo", "Al"}, {"Bo", "Cy"}}, false, V{"Al", "Cy", "Bo"}},
      {{{"Bo", "Al"}, {"Bo", ""}}, true, V{"Al", "Bo", "Bo"}},
      // Two that were one name already, or only trimmed alike, join no one.
      {{{"Fay ", "Fay "}, {"Fay ", "Fay "}}, true, std::nullopt},
      {{{"Gus", "Gus"}, {"Gus", "Gus"}, {"Hal", "Ivo"}}, false, std::nullopt},
      {{{"Dan ", "Dan "}, {"Dan", "Dan"}}, false, std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<WrestlerRecord> roster;
    for (const auto& [now, loaded] : c.wrestlers) {
      // validRoster supplies a wrestler that passes its other checks; only the two names are
      // overwritten.
      roster.push_back(validRoster({"X"})[0]);
      roster.back().NormalName = now;
      roster.back().OriginalName = loaded;
    }
    const RenamePlan plan = c.stored ? planStoredRenames(roster) : planRenames(roster);
    // Names the first two wrestlers so that a failing case can be told apart.
    SCOPED_TRACE(c.wrestlers[0].first + "|" + c.wrestlers[1].first);
    ASSERT_EQ(plan.conflict.has_value(), c.conflict.has_value());
    if (!c.conflict) continue;
    EXPECT_EQ(plan.conflict->first, (*c.conflict)[0]);
    EXPECT_EQ(plan.conflict->second, (*c.conflict)[1]);
    EXPECT_EQ(plan.conflict->name, (*c.conflict)[2]);
    // The whole message is fixed, including the CRLF blank line and the statement that nothing was
    // saved.
    EXPECT_EQ(renameConflictMessage(*plan.conflict),
              "The wrestlers '" + (*c.conflict)[0] + "' and '" + (*c.conflict)[1] +
                  "' would both be named '" + (*c.conflict)[2] +
                  "', so the pack's other files could no longer tell them apart.\r\n\r\n"
                  "Nothing has been saved. Please give them different names.");
  }
}

}  // namespace
}  // namespace editor

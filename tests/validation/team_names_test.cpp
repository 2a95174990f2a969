/*
 * Tests for the rule that names pairs and trios of wrestlers from their tag teams and stables, and
 * for the passes that rewrite those names in each promotion's championships and pre-game feuds
 * files. TeamNameRule is built from one roster and asked through pair and trio.
 * RefreshChampionshipTeamNames, RefreshFeudTeamNames and RefreshTeamNames read every promotion's
 * files first and write only when no file has a problem, returning each problem as a report line.
 * PlanChampionshipTeamNames fills a TeamNamePlan without writing anything. refreshStatus turns a
 * list of problems into a status whose error joins into the check report.
 */
#include "rules/team_names.h"

#include <gtest/gtest.h>

#include "pack/record_file.h"
#include "support/read_only.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"
#include "common/check_state.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

// Builds a valid wrestler whose only groupings are the given tag team and stable. The value "no"
// stands for none in both.
WrestlerRecord member(const std::string& name, const std::string& team, const std::string& stable) {
  auto w = validWrestler(name);
  w.TagTeamName = team;
  w.StableName = stable;
  return w;
}

std::vector<WrestlerRecord> teamRoster() {
  return {member("A", "T", "S"),  member("B", "T", "S"),  member("C", "T", "S"),
          member("D", "T", "no"), member("E", "U", "S"),  member("F", "no", "no"),
          member("G", "U", "no"), member("H", "X", "no"), member("H", "Y", "no"),
          member("I", "Y", "no")};
}

TEST(TeamNameRule, pairNamedByASharedTagTeamOnly) {
  const auto roster = teamRoster();
  const TeamNameRule rule(roster);
  struct Case {
    const char *a, *b, *name;
  };
  // A pair takes its shared tag team's name; otherwise the name is "a & b" in the order given. A
  // shared stable (A and E in S) does not name a pair, and an unknown wrestler (Z) or the same
  // wrestler twice also falls back to joined names.
  for (const auto& c : std::vector<Case>{{"A", "B", "T"},
                                         {"A", "E", "A & E"},
                                         {"E", "A", "E & A"},
                                         {"F", "F", "F & F"},
                                         {"Z", "A", "Z & A"},
                                         {"E", "G", "U"},
                                         {"H", "I", "Y"}}) {  // the later H decides
    SCOPED_TRACE(std::string(c.a) + c.b);
    EXPECT_EQ(rule.pair(c.a, c.b), c.name);
  }
}

TEST(TeamNameRule, trioStableFirstThenTeamThenSingleMemberFirst) {
  const auto roster = teamRoster();
  const TeamNameRule rule(roster);
  struct Case {
    const char *a, *b, *c, *name;
  };
  // A stable names a trio only when all three belong to it, and a team names it when all three
  // share that team. When just two share a team, the name is the odd one out, then "&", then the
  // team (A, B, G gives "G & T" whatever the order). Otherwise the three names are joined as "a, b
  // & c".
  for (const auto& c : std::vector<Case>{{"A", "B", "C", "S"},
                                         {"A", "B", "D", "T"},
                                         {"A", "B", "E", "S"},  // stable wins over teams
                                         {"A", "B", "G", "G & T"},
                                         {"A", "G", "D", "G & T"},
                                         {"G", "A", "B", "G & T"},
                                         {"E", "G", "A", "A & U"},
                                         {"A", "E", "F", "A, E & F"},
                                         {"F", "Y", "Z", "F, Y & Z"}}) {
    SCOPED_TRACE(std::string(c.a) + c.b + c.c);
    EXPECT_EQ(rule.trio(c.a, c.b, c.c), c.name);
  }
}

// Builds a title whose champion text and history text both start as the holder text. The tags
// carry the title type that the refresh tests use to decide which titles are renamed.
TitleRecord title(const std::string& holder, const std::string& one, const std::string& two,
                  const std::string& three, const std::string& tags) {
  TitleRecord t;
  t.TitleName = "Title";
  t.TitleChampionText = holder;
  t.TitleChampion1 = one;
  t.TitleChampion2 = two;
  t.TitleChampion3 = three;
  t.TitleHistoryText = holder;
  t.TitleTags = tags;
  return t;
}

// Builds a feud from the first four names in people, which must hold at least four. Both side
// names start as "old", so a test can see which sides a refresh rewrote.
PreGameFeudRecord feud(const std::string& type, const std::vector<std::string>& people) {
  PreGameFeudRecord f;
  f.FeudType = type;
  f.FeudParticipant1 = people[0];
  f.FeudParticipant2 = people[1];
  f.FeudParticipant3 = people[2];
  f.FeudParticipant4 = people[3];
  f.FeudSideAName = f.FeudSideBName = "old";
  return f;
}

// Promotions abc and def with files, ghi listed without its promotion file, and
// jkl whose companion files are cut short.
class TeamNameRefreshTest : public ::testing::Test {
 protected:
  // Each of the four promotions gets a fed-table row, but only abc, def and jkl get a .fed file,
  // so ghi is listed without one. Each .fed file holds a single placeholder line.
  TeamNameRefreshTest() {
    model.gameFolder = dir.path();
    model.identity.DataPackName = "Test";
    model.roster = teamRoster();
    pack = model.packFolder();
    fs::create_directories(pack);
    for (const char* f : {"abc", "def", "ghi", "jkl"})
      model.fedTable.push_back({std::string(f) + ".fed", f, f, "4", "USA"});
    for (const char* f : {"abc.fed", "def.fed", "jkl.fed"}) put(f, {"X"});
  }

  void put(const std::string& name, const Lines& lines) {
    // Fails the test at once unless the file was saved with a clean result.
    ASSERT_TRUE(saveLines(pack / name, lines).clean());
  }
  std::string bytes(const std::string& name) { return readBytes(pack / name).value_or("<none>"); }

  TempDir dir;
  PackModel model;
  fs::path pack;
};

TEST_F(TeamNameRefreshTest, championships_tagAndTrioTitlesRenamed) {
  // Record 0 is a tag title held as "A & B", record 1 is a vacant tag title, record 2 is a trio
  // title, record 3 is a singles title, and record 4 has no type tag.
  const std::vector<TitleRecord> before = {
      title("A & B", "A", "B", "", "<TYP=TAG>"),          title("Vacant", "A", "B", "", "<TYP=TAG>"),
      title("x", "A", "E", "F", "<X><TYP=TRIO>"),          title("A", "A", "B", "", "<TYP=SING>"),
      title("A and B", "A", "B", "", ""),
  };
  put("abc.titles", linesFromRecords(before));
  put("ghi.titles", linesFromRecords(before));
  Lines cut = linesFromRecords(before);
  // Truncating to 25 lines cuts jkl.titles short of its five records.
  cut.resize(25);
  put("jkl.titles", cut);
  const std::string abc = bytes("abc.titles"), ghi = bytes("ghi.titles"), jkl = bytes("jkl.titles");

  // A file cut short is reported and stops the refresh before any file changes.
  const auto problems = RefreshChampionshipTeamNames(model);
  // One problem names the cut file and says it was not updated. The other says that no file has
  // been changed.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("'jkl.titles' has 25 lines"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("not updated"), std::string::npos);
  EXPECT_NE(problems[1].find("no file has been changed"), std::string::npos) << problems[1];
  EXPECT_EQ(bytes("abc.titles"), abc);
  EXPECT_EQ(bytes("jkl.titles"), jkl);
  // def has a promotion file but no titles file, and the refused run must not create one.
  EXPECT_FALSE(fs::exists(pack / "def.titles"));

  fs::remove(pack / "jkl.fed");  // its promotion gone, the cut file is passed over
  // With jkl's promotion gone, its cut file is no longer read, so the refresh goes ahead and
  // writes.
  EXPECT_TRUE(RefreshChampionshipTeamNames(model).empty());

  const auto after = readRecordFile<TitleRecord>(PackPath::fromDisk(pack), "abc.titles").records;
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[0].TitleChampionText, "T");
  EXPECT_EQ(after[0].TitleHistoryText, "T");
  EXPECT_EQ(after[2].TitleChampionText, "A, E & F");
  EXPECT_EQ(after[2].TitleHistoryText, "A, E & F");
  // The vacant tag title, the singles title and the untyped title keep their texts unchanged.
  for (std::size_t i : {1, 3, 4}) {
    EXPECT_EQ(after[i].TitleChampionText, before[i].TitleChampionText) << i;
    EXPECT_EQ(after[i].TitleHistoryText, before[i].TitleHistoryText) << i;
  }
  EXPECT_EQ(bytes("def.titles"), "");  // made empty
  EXPECT_EQ(bytes("ghi.titles"), ghi);  // its promotion file is missing
  EXPECT_EQ(bytes("jkl.titles"), jkl);
}

TEST_F(TeamNameRefreshTest, feuds_tagTeamSidesRenamed) {
  // Feud 0 has sides A and B against E and G, which are teams T and U. Feud 1 pairs wrestlers who
  // share no team, and Z is not in the roster at all. Feud 2 is a singles feud.
  const std::vector<PreGameFeudRecord> before = {
      feud("Tag Team", {"A", "B", "E", "G"}),
      feud("Tag Team", {"A", "E", "Z", "F"}),
      feud("Singles", {"A", "B", "-", "-"}),
  };
  put("abc-feuds.qz1", linesFromRecords(before));
  Lines cut = linesFromRecords(before);
  // Thirteen lines cuts jkl's feuds file short of its three records.
  cut.resize(13);
  put("jkl-feuds.qz1", cut);
  const std::string abc = bytes("abc-feuds.qz1"), jkl = bytes("jkl-feuds.qz1");

  const auto problems = RefreshFeudTeamNames(model);
  // As with titles, there are two problems: one naming the cut file and one closing line.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("'jkl-feuds.qz1' has 13 lines"), std::string::npos);
  EXPECT_EQ(bytes("abc-feuds.qz1"), abc);
  EXPECT_EQ(bytes("jkl-feuds.qz1"), jkl);

  fs::remove(pack / "jkl.fed");
  // With jkl's promotion file removed, the cut feuds file is passed over and the refresh succeeds.
  EXPECT_TRUE(RefreshFeudTeamNames(model).empty());

  const auto after = readRecordFile<PreGameFeudRecord>(PackPath::fromDisk(pack), "abc-feuds.qz1").records;
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0].FeudSideAName, "T");
  EXPECT_EQ(after[0].FeudSideBName, "U");
  EXPECT_EQ(after[1].FeudSideAName, "A & E");
  EXPECT_EQ(after[1].FeudSideBName, "Z & F");
  EXPECT_EQ(after[2].FeudSideAName, "old");
  // Unlike titles, the feuds pass creates no file for def, which had none.
  EXPECT_FALSE(fs::exists(pack / "def-feuds.qz1"));
  EXPECT_EQ(bytes("jkl-feuds.qz1"), jkl);
}

TEST_F(TeamNameRefreshTest, unreadableFile_reportedAndNothingWritten) {
  // A directory where abc.titles should be makes that file unreadable. The refresh must report it
  // and leave the directory in place.
  fs::create_directories(pack / "abc.titles");
  const auto problems = RefreshChampionshipTeamNames(model);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("abc.titles"), std::string::npos) << problems[0];
  EXPECT_TRUE(fs::is_directory(pack / "abc.titles"));
  // No other promotion's file is written either, so def.titles is still absent.
  EXPECT_FALSE(fs::exists(pack / "def.titles"));
}

// Titles and feuds are one change: a feuds file that cannot be replaced
// stops it before any file changes, and the report says so truly.
TEST_F(TeamNameRefreshTest, bothPasses_oneChange_aFeudsFileRefusedLeavesTheTitlesOld) {
  put("abc.titles", linesFromRecords(std::vector<TitleRecord>{title("x", "A", "B", "", "<TYP=TAG>")}));
  put("abc-feuds.qz1", linesFromRecords(std::vector<PreGameFeudRecord>{feud("Tag Team", {"A", "B", "E", "G"})}));
  const std::string titles = bytes("abc.titles"), feuds = bytes("abc-feuds.qz1");
  {
    // While locked is in scope, replacing abc-feuds.qz1 is refused. The titles are planned first
    // in the combined refresh, yet none of their writes may land.
    UnreplaceablePaths locked([](const fs::path& p) { return p.filename() == "abc-feuds.qz1"; });
    const RefreshProblems problems = RefreshTeamNames(model);
    // There is exactly one problem, and it both names the refused file and says that nothing
    // changed.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("abc-feuds.qz1"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("No file has been changed."), std::string::npos) << problems[0];
  }
  EXPECT_EQ(bytes("abc.titles"), titles);
  EXPECT_EQ(bytes("abc-feuds.qz1"), feuds);
  EXPECT_FALSE(fs::exists(pack / "def.titles"));

  // Planning the titles alone (the championships step) writes nothing.
  TeamNamePlan plan;
  // Planning returns only problems and leaves every file on disk as it was. The actual writing
  // belongs to RefreshTeamNames.
  EXPECT_TRUE(PlanChampionshipTeamNames(model, plan).empty());
  EXPECT_EQ(plan.titles.size(), 3u);  // abc, def (made empty) and jkl
  EXPECT_EQ(bytes("abc.titles"), titles);
  EXPECT_FALSE(fs::exists(pack / "def.titles"));

  // With the lock released, the same combined refresh writes both files and creates the empty
  // def.titles.
  EXPECT_TRUE(RefreshTeamNames(model).empty());
  EXPECT_EQ(readRecordFile<TitleRecord>(PackPath::fromDisk(pack), "abc.titles").records.at(0).TitleChampionText, "T");
  EXPECT_EQ(readRecordFile<PreGameFeudRecord>(PackPath::fromDisk(pack), "abc-feuds.qz1").records.at(0).FeudSideBName, "U");
  EXPECT_EQ(bytes("def.titles"), "");
}

TEST(RefreshStatus, problemsJoinAsReportLines) {
  // An empty list of problems gives an ok status.
  EXPECT_TRUE(refreshStatus({}).ok());
  std::string report;
  // Each joined problem becomes its own CR LF "- " line when CheckMessageLine appends the error to
  // the report.
  CheckMessageLine(report, refreshStatus({"one", "two"}).error());
  EXPECT_EQ(report, "\r\n- one\r\n- two");
}

}  // namespace
}  // namespace editor

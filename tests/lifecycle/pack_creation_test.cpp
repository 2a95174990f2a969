/*
 * Tests creating a new data pack in a temporary game folder: checking the typed name, building the
 * folder tree, scenario file and main data file from the game's default main data, and resetting
 * the model and overview. Helpers make a game folder with a default main data file of a chosen
 * line count, build a pack identity and list a directory. Each failure case sets up its own broken
 * game folder. It then checks that createPack says what failed, leaves Data Packs holding only
 * what the case expects, and changes neither the model's identity nor the overview.
 */
#include "lifecycle/pack_creation.h"

#include <gtest/gtest.h>

#include <fstream>

#include "pack/main_data.h"
#include "common/paths.h"
#include "common/text_file.h"
#include "support/game_folder.h"
#include "support/read_only.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

// A default main data file whose every line names itself, with the game's
// expected-viewers values where they belong.
Lines defaultMainData(std::size_t count = kMainDataLines) {
  Lines lines;
  for (std::size_t n = 1; n <= count; ++n) lines.push_back("default " + std::to_string(n));
  // The expected-viewers lines reach index 340, so shorter defaults skip them rather than write
  // past the end.
  if (count >= 341) {
    lines[idx(maindata_line::ExpectedViewersL6)] = "2000000";
    lines[idx(maindata_line::ExpectedViewersL5)] = "850000";
    lines[idx(maindata_line::ExpectedViewersL4)] = "150000";
  }
  return lines;
}

// Makes the Data Packs and data folders and writes a default main data file; a line count other
// than kMainDataLines gives a default that creation must refuse.
fs::path makeGame(const fs::path& game, std::size_t defaultLines = kMainDataLines) {
  fs::create_directories(dataPacksDir(game));
  fs::create_directories(game / kDataFolder);
  writeGameFile(defaultMainDataPath(game), defaultMainData(defaultLines));
  return game;
}

// Gives the identity a chosen start year, because the year decides how expected viewers are
// written.
PackIdentity identity(const std::string& name, const std::string& year = "2022") {
  PackIdentity id;
  id.DataPackName = name;
  id.DataPackDesc = "Enter description";
  id.DataPackAuthor = "Enter Name";
  id.DataPackStartDay = "Sunday";
  id.DataPackStartNumber = "1";
  id.DataPackStartMonth = "May";
  id.DataPackStartYear = year;
  return id;
}

// Names come in directory order, unsorted; the tests compare the result only with one name or
// none.
std::vector<std::string> entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  return names;
}

TEST(PackName, rulesGiveTheFirstBrokenRulesMessage) {
  TempDir tmp;
  const fs::path game = makeGame(tmp.path() / "game");
  // An existing folder, a plain file, and a folder whose name also breaks the symbol rule;
  // together they show the order in which the rules are checked.
  fs::create_directory(dataPacksDir(game) / "Old Pack");
  std::ofstream((dataPacksDir(game) / "Loose File").disk());
  fs::create_directory(dataPacksDir(game) / "My-Pack");
  const struct {
    std::string typed;
    const char* message;  // nullptr: the name may be used
  } cases[] = {
      {"", kPackNameBlankMessage},
      {"   ", kPackNameBlankMessage},
      {"Use Default Data Pack", kPackNameReservedMessage},
      {"  Use Default Data Pack ", kPackNameReservedMessage},
      {"My-Pack", kPackNameSymbolsMessage},  // symbols are named before the existing folder
      {"Pack!", kPackNameSymbolsMessage},
      {"Pack_1", kPackNameSymbolsMessage},
      {"Caf\xE9", kPackNameSymbolsMessage},
      {"Tab\there", kPackNameSymbolsMessage},
      {"..", kPackNameSymbolsMessage},
      {"a/b", kPackNameSymbolsMessage},
      {"Old Pack", kPackNameExistsMessage},
      {"old pack", kPackNameExistsMessage},
      {" Old Pack ", kPackNameExistsMessage},
      {"Loose File", kPackNameExistsMessage},
      {"My Pack 2", nullptr},
      // The game's platform ignores letter case and keeps device names.
      {"use default data pack", kPackNameReservedMessage},
      {"USE DEFAULT DATA PACK", kPackNameReservedMessage},
      {"con", kPackNameReservedMessage},
      {"NUL", kPackNameReservedMessage},
      {"Aux", kPackNameReservedMessage},
      {"prn", kPackNameReservedMessage},
      {"COM1", kPackNameReservedMessage},
      {"lpt9", kPackNameReservedMessage},
      {"con.txt", kPackNameReservedMessage},
      {"com0", kPackNameReservedMessage},
      {"LPT0", kPackNameReservedMessage},
      {"CONIN$", kPackNameReservedMessage},
      {"conout$.log", kPackNameReservedMessage},
      {"COM\xB9", kPackNameReservedMessage},  // superscripts one, two and three
      {"lpt\xB2", kPackNameReservedMessage},
      {"Com\xB3.txt", kPackNameReservedMessage},
      {"com\xB4", kPackNameSymbolsMessage},  // an acute accent is no port number
      {"conin", nullptr},
      {"lpt10", nullptr},
      {"console", nullptr},
      {"ALL CAPS", nullptr},
      {"  Data Pack 1  ", nullptr},
  };
  for (const auto& c : cases) {
    // cleanPackName runs first, so surrounding spaces never decide the outcome; packNameProblem
    // then gives the first broken rule's message or nothing.
    const auto problem = packNameProblem(cleanPackName(c.typed), game);
    if (c.message == nullptr)
      EXPECT_FALSE(problem) << c.typed << ": " << *problem;
    else
      EXPECT_EQ(problem.value_or("(passed)"), c.message) << c.typed;
  }
  EXPECT_EQ(cleanPackName("  Data Pack 1  "), "Data Pack 1");
}

TEST(PackCreation, writesTreeScenarioAndMainData) {
  TempDir tmp;
  const fs::path game = makeGame(tmp.path() / "game");
  PackModel model;
  // A non-empty roster, fedTable and AlterEgos beforehand show that creation clears them.
  model.roster.resize(3);
  model.fedTable.resize(2);
  model.AlterEgos = {"a", "b", "c", "d"};
  OverviewStatus overview;
  // The wizard hands over the model's own folder and identity.
  model.gameFolder = game;
  model.identity = identity("Data Pack 1");
  ASSERT_TRUE(createPack(model.gameFolder, model.identity, model, overview));

  const fs::path pack = dataPacksDir(game) / "Data Pack 1";
  for (const char* sub : kPackImageFolders) EXPECT_TRUE(fs::is_directory(pack / sub)) << sub;
  EXPECT_EQ(readBytes(pack / "scenario.txt").value_or(""),
            "Data Pack 1\r\nEnter description\r\nEnter Name\r\n");

  // Creation copies the default and overwrites only these lines: the start day, number, month and
  // year at indexes 2 to 5, the pack name at 263, and the images path with backslash separators at
  // 265.
  Lines expected = defaultMainData();
  expected[2] = "Sunday";
  expected[3] = "1";
  expected[4] = "May";
  expected[5] = "2022";
  expected[263] = "Data Pack 1";
  expected[265] = "Data Packs\\Data Pack 1\\Images\\";
  EXPECT_EQ(readBytes(pack / "maindata.qz1").value_or(""), joinLines(expected));

  EXPECT_EQ(model.gameFolder, game);
  EXPECT_EQ(model.identity.DataPackName, "Data Pack 1");
  EXPECT_EQ(model.maindata, expected);
  EXPECT_TRUE(model.roster.empty());
  EXPECT_TRUE(model.fedTable.empty());
  EXPECT_TRUE(model.AlterEgos.empty());
  EXPECT_EQ(overview.OverviewHeading, "Data Pack: Data Pack 1 / Start: Sunday, 1st May 2022");
  // The whole overview must equal what freshPackOverview gives for the same identity, so no field
  // from before survives.
  EXPECT_EQ(overview, freshPackOverview(identity("Data Pack 1")));
}

TEST(PackCreation, expectedViewersBecomeRatingsBefore2014) {
  const struct {
    std::string year;
    std::vector<std::string> viewers;  // lines 339 to 341
  } cases[] = {
      {"2013", {"2", "0.85", "0.15"}},
      {"1950", {"2", "0.85", "0.15"}},
      {"2014", {"2000000", "850000", "150000"}},
      {"2100", {"2000000", "850000", "150000"}},
  };
  for (const auto& c : cases) {
    const Lines lines = newPackMainData(defaultMainData(), identity("P", c.year));
    EXPECT_EQ(Lines(lines.begin() + 338, lines.begin() + 341), c.viewers) << c.year;
    EXPECT_EQ(lines.size(), kMainDataLines);
  }
  // A default too short (which creation refuses first) fills the lines it needs.
  const Lines shortDefaults = newPackMainData({}, identity("P", "2022"));
  ASSERT_EQ(shortDefaults.size(), kMainDataLines);
  EXPECT_EQ(shortDefaults[idx(maindata_line::GameStartYear)], "2022");
}

// A game folder so deep that the pack's folder can be made but not all of its
// sub-folders: the failure comes half-way through.
fs::path deepGame(const fs::path& base, const std::string& packName, std::size_t fitsUpTo) {
  // target is the length the pack folder's path must have so that adding fitsUpTo more characters
  // reaches 4095.
  const std::size_t target = 4095 - fitsUpTo;  // length of the pack folder's path
  const std::size_t tail = std::string("/Data Packs/").size() + packName.size();
  std::string game = base.string();
  while (game.size() + tail + 210 < target) game += "/" + std::string(199, 'd');
  game += "/" + std::string(target - tail - game.size() - 1, 'e');
  return fs::path(game);
}

TEST(PackCreation, failureLeavesNothingAndSaysWhatFailed) {
  TempDir tmp;
  PackModel model;
  model.identity.DataPackName = "Before";
  OverviewStatus overview;
  overview.OverviewHeading = "before";

  // leftInPacks names what Data Packs must hold after the failure.
  struct Case {
    const char* what;
    std::function<fs::path(const fs::path&)> setUp;  // returns the game folder
    std::string messagePart;
    std::vector<std::string> leftInPacks;
  };
  const Case cases[] = {
      {"short default", [](const fs::path& d) { return makeGame(d / "short", 446); },
       "'Data\\maindata.qz1' has 446 lines; it needs exactly 447", {}},
      {"long default", [](const fs::path& d) { return makeGame(d / "long", 448); },
       "has 448 lines; it needs exactly 447", {}},
      {"missing default",
       [](const fs::path& d) {
         const fs::path g = makeGame(d / "missing");
         fs::remove(defaultMainDataPath(g));
         return g;
       },
       "could not be read", {}},
      // Still 447 lines, one of them misread: never taken into a new pack.
      {"lone LF in the default",
       [](const fs::path& d) {
         const fs::path g = makeGame(d / "lf");
         std::string bytes = readBytes(defaultMainDataPath(g)).value();
         // Puts a bare LF before the first CR LF. Splitting on CR LF still counts 447 lines, but
         // one of them now holds an LF.
         bytes.insert(bytes.find("\r\n"), "\nmore");
         std::ofstream(defaultMainDataPath(g).disk(), std::ios::binary | std::ios::trunc) << bytes;
         return g;
       },
       "'maindata.qz1' do not end in CR LF", {}},
      {"file where the pack folder goes",
       [](const fs::path& d) {
         const fs::path g = makeGame(d / "taken");
         // A dangling link under the pack's name blocks creation; it is the one entry expected to
         // remain afterwards.
         fs::create_symlink("nowhere", dataPacksDir(g) / "New Pack");
         return g;
       },
       "New Pack' could not be created", {"New Pack"}},
      {"path too long half-way",
       [](const fs::path& d) {
         // The pack is built under its hidden name first.
         return makeGame(deepGame(d, ".New Pack.zvtmp.CREATE", std::string("/Images/Screens").size()));
       },
       "Championships' could not be created", {}},
  };
  // Each case uses its own game folder, but the same model and overview are passed every time.
  // They must keep their starting values, so a failed creation writes nothing back into them.
  for (const auto& c : cases) {
    const fs::path game = c.setUp(tmp.path());
    const Status s = createPack(game, identity("New Pack"), model, overview);
    ASSERT_FALSE(s) << c.what;
    EXPECT_NE(s.error().find(c.messagePart), std::string::npos) << c.what << ": " << s.error();
    EXPECT_EQ(entries(dataPacksDir(game)), c.leftInPacks) << c.what;
    EXPECT_EQ(model.identity.DataPackName, "Before");
    EXPECT_EQ(overview.OverviewHeading, "before");
  }
}

TEST(PackCreation, readOnlyDataPacksIsReported) {
  TempDir tmp;
  const fs::path game = makeGame(tmp.path() / "game");
  PackModel model;
  OverviewStatus overview;
  // The fault on paths named New Pack lasts only inside the lambda, so listing Data Packs
  // afterwards is unaffected.
  const Status s = [&] {
    const FailingPaths readOnly(named("New Pack"));
    return createPack(game, identity("New Pack"), model, overview);
  }();
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().find("'New Pack' could not be created"), std::string::npos) << s.error();
  EXPECT_NE(s.error().find("could not be created"), std::string::npos) << s.error();
  // No pack is left behind, whether partly built or under a hidden name.
  EXPECT_TRUE(entries(dataPacksDir(game)).empty());
}

}  // namespace
}  // namespace editor

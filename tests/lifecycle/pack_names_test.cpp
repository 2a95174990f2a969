/*
 * Tests how pack names pass between the UTF-8 bytes the file system gives and the Windows-1252
 * text the pack files hold, and how opening a pack treats links, leftover temporaries and packs in
 * the older format. The PackNames fixture gives each test a fresh game folder and a session
 * pointed at it, and PackBuilder lays out pack folders inside it. filesUnder and bytesOf take a
 * tree as relative path to bytes, so a test can show that an open left files untouched.
 * FailingPaths makes chosen writes fail, and a second open then shows whether the pack still
 * converts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "pack/main_data.h"
#include "common/paths.h"
#include "lifecycle/pack_open.h"
#include "pack/wrestlers_file.h"
#include "support/pack_builder.h"
#include "support/read_only.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

// When readBytes gives no value, the marker text stands in, so a comparison against a snapshot
// fails with a readable value instead of throwing.
std::string bytesOf(const fs::path& p) { return readBytes(p).value_or("<missing>"); }

// Every regular file under a folder (links not followed), relative path -> bytes.
std::map<std::string, std::string> filesUnder(const fs::path& dir) {
  // Keys come from generic_string, so separators are '/' whatever the platform, as in
  // "Recap/a.jpg" further down.
  std::map<std::string, std::string> files;
  // is_regular_file follows a link to its target, so the is_symlink check is what keeps links to
  // files out. The iterator does not descend into linked folders unless told to.
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && !e.is_symlink())
      files[fs::relative(e.path(), dir).generic_string()] = bytesOf(e.path());
  return files;
}

class PackNames : public ::testing::Test {
 protected:
  // The body runs after every member is built, so game is already set when the session takes it.
  PackNames() { session.model.gameFolder = game; }
  OpenResult open(const std::string& name) { return OpenPack(session, name); }

  // tmp is declared before game, so its folder exists when makeGameFolder runs; swapping the two
  // would use a folder not yet made.
  TempDir tmp;
  fs::path game = makeGameFolder(tmp.path());
  Session session;
};

TEST(NameConversion, diskNamesAndPackTextsRoundTrip) {
  struct Case {
    std::string onDisk;                 // UTF-8, as the system gives it
    std::optional<std::string> text;  // Windows-1252
  };
  // Only cases with a text are tried in both directions; a nullopt case only checks that nameText
  // gives no text.
  const Case cases[] = {
      {"Plain Pack", "Plain Pack"},
      {"M\xC3\xA9x Pack", "M\xE9x Pack"},
      {"\xC3\x91" "and\xC3\xBA", "\xD1" "and\xFA"},
      {"Euro \xE2\x82\xAC", "Euro \x80"},
      {"Pack \xE4\xB8\xAD", std::nullopt},  // a character the code page lacks
      {"M\xE9x", std::nullopt},             // bytes that are no UTF-8
      {"Me\xCC\x81x", std::nullopt},        // a combining accent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.onDisk);
    EXPECT_EQ(nameText(fs::path(c.onDisk)), c.text);
    if (c.text) {
      // An empty root makes disk() just the converted name, so its native bytes can be compared
      // directly with onDisk.
      EXPECT_EQ((PackPath::fromDisk("") / PackText(*c.text)).disk().native(), c.onDisk);
    }
  }
}

TEST(NameConversion, letterCaseOfAccentedNamesIsIgnoredAsTheGameDoes) {
  TempDir tmp;
  std::ofstream(tmp.path() / "\xC3\xA9t\xC3\xA9.jpg") << "x";  // "été.jpg"
  const auto found = findNoCase(PackPath::fromDisk(tmp.path()), "\xC9T\xC9.JPG");  // "ÉTÉ.JPG"
  ASSERT_TRUE(found);
  EXPECT_EQ(found->disk().filename().native(), "\xC3\xA9t\xC3\xA9.jpg");
  // Letter case is ignored, but an unaccented letter does not match an accented one.
  EXPECT_FALSE(findNoCase(PackPath::fromDisk(tmp.path()), "ete.jpg"));
}

TEST(NameConversion, listingsGivePackTextsAndSkipLinksHiddenAndUnheldNames) {
  TempDir tmp;
  const fs::path d = tmp.path();
  // Only the folder whose name has a Windows-1252 text and the one without are expected back; the
  // hidden folder and the link "Up" must be skipped.
  for (const char* folder : {"M\xC3\xA9x Pack", ".hidden", "Pack \xE4\xB8\xAD"}) fs::create_directory(d / folder);
  fs::create_directory_symlink("..", d / "Up");
  std::ofstream(d / "\xC3\xA9t\xC3\xA9.fed") << "x";
  std::ofstream(d / "\xE4\xB8\xAD.fed") << "x";
  fs::create_symlink(d / "\xC3\xA9t\xC3\xA9.fed", d / "linked.fed");

  std::map<std::string, std::optional<std::string>> folders;
  for (const ListedName& n : listSubfolders(PackPath::fromDisk(d))) folders[n.onDisk.disk().filename().native()] = n.text;
  EXPECT_EQ(folders, (std::map<std::string, std::optional<std::string>>{
                         {"M\xC3\xA9x Pack", "M\xE9x Pack"}, {"Pack \xE4\xB8\xAD", std::nullopt}}));

  std::vector<std::string> unheld;
  // Asking for ".FED" finds ".fed", so the extension match ignores case. The link linked.fed is
  // left out, and the name with no text goes to unheld with its stem shown as "?".
  EXPECT_EQ(listFilesWithExtension(PackPath::fromDisk(d), ".FED", &unheld), std::vector<std::string>{"\xE9t\xE9.fed"});
  EXPECT_EQ(unheld, std::vector<std::string>{"?.fed"});
}

TEST_F(PackNames, accentedPackFolder_opensAndKeepsItsWindows1252Bytes) {
  PackBuilder b(game, "M\xE9x Pack");
  // The builder takes the Windows-1252 name, but the folder is made under its UTF-8 bytes.
  ASSERT_TRUE(fs::is_directory(dataPacksDir(game).disk() / "M\xC3\xA9x Pack"));
  b.mainData(kMainDataLines).scenario("d", "a");
  const auto before = filesUnder(b.folder());

  const OpenResult r = open("M\xE9x Pack");
  ASSERT_TRUE(r.opened);
  EXPECT_TRUE(r.messages.empty());
  // rfind from position 0 returning 0 is a prefix check, since the heading goes on past "Start: ".
  EXPECT_EQ(session.overview.OverviewHeading.rfind("Data Pack: M\xE9x Pack / Start: ", 0), 0u);
  // Opening a pack whose stored name already matches must not rewrite either file.
  for (const char* file : {kMainDataFileName, kScenarioFileName})
    EXPECT_EQ(bytesOf(b.folder() / file), before.at(file)) << file;
  const Lines md = readLines(b.folder() / kMainDataFileName).value();
  EXPECT_EQ(md[idx(maindata_line::MainDataPackName)], "M\xE9x Pack");
  EXPECT_EQ(md[idx(maindata_line::ImagesFolder)], "Data Packs\\M\xE9x Pack\\Images\\");

  // Renamed on disk: the repair writes the new name's Windows-1252 bytes.
  fs::rename(b.folder(), dataPacksDir(game).disk() / "\xC3\x91" "and\xC3\xBA");
  // The open finds the stored name no longer matches the folder, rewrites both main data lines and
  // the scenario's first line, and keeps the other two scenario lines.
  ASSERT_TRUE(open("\xD1" "and\xFA").opened);
  const fs::path renamed = dataPacksDir(game).disk() / "\xC3\x91" "and\xC3\xBA";
  const Lines after = readLines(renamed / kMainDataFileName).value();
  EXPECT_EQ(after[idx(maindata_line::MainDataPackName)], "\xD1" "and\xFA");
  EXPECT_EQ(after[idx(maindata_line::ImagesFolder)], "Data Packs\\\xD1" "and\xFA\\Images\\");
  EXPECT_EQ(bytesOf(renamed / kScenarioFileName), "\xD1" "and\xFA\r\nd\r\na\r\n");
}

TEST_F(PackNames, linkedPackFolders_areRefusedAndTheirTargetsUntouched) {
  const fs::path sandbox = tmp.path() / "sandbox";
  PackBuilder outside(game, "Outside");
  outside.mainData(252).scenario("sentinel", "sentinel").file("1_abc.fed", {"x"});
  fs::rename(outside.folder(), sandbox);
  fs::create_directory_symlink(sandbox, dataPacksDir(game) / "Linked");
  fs::create_directory_symlink("..", dataPacksDir(game) / "Up");
  const auto sandboxBefore = filesUnder(sandbox);
  const auto gameBefore = filesUnder(game / "Data");

  // A link to an outside folder and a relative ".." link are each refused with the same single
  // warning, and nothing is read through them.
  for (const char* name : {"Linked", "Up"}) {
    SCOPED_TRACE(name);
    const OpenResult r = open(name);
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(r.messages, (Messages{{MessageIcon::Warning, packFolderIsLinkMessage(name), {}}}));
  }
  EXPECT_EQ(filesUnder(sandbox), sandboxBefore);
  EXPECT_EQ(filesUnder(game / "Data"), gameBefore);
  // Outside was moved into the sandbox, so the only entries left in Data Packs are the two links,
  // and neither is listed.
  EXPECT_TRUE(listSubfolders(dataPacksDir(game)).empty());
}

TEST_F(PackNames, linksInsideThePack_areNeitherStrippedNorMoved) {
  const fs::path sandbox = tmp.path() / "sandbox";
  fs::create_directory(sandbox);
  std::ofstream(sandbox / "secret.fed") << "outside";
  std::ofstream(sandbox / "secret.jpg") << "outside";
  PackBuilder b(game, "P");
  b.mainData(kMainDataLines).scenario("d", "a").imagesTree();
  // A link named like a numbered .fed, a name the open otherwise renames, must stay where it is
  // and stay a link.
  fs::create_symlink(sandbox / "secret.fed", b.folder() / "1_abc.fed");
  // A loose image that is really a link is not moved into Images.
  fs::create_symlink(sandbox / "secret.jpg", b.folder() / "loose.jpg");

  ASSERT_TRUE(open("P").opened);
  EXPECT_FALSE(fs::exists(b.folder() / "abc.fed"));
  EXPECT_FALSE(fs::exists(b.folder() / "Images" / "loose.jpg"));
  EXPECT_TRUE(fs::is_symlink(b.folder() / "1_abc.fed"));
  EXPECT_EQ(filesUnder(sandbox), (std::map<std::string, std::string>{
                                     {"secret.fed", "outside"}, {"secret.jpg", "outside"}}));
}

TEST_F(PackNames, imagesFolderLeadingOutside_isNeverFollowed) {
  const fs::path outside = tmp.path() / "outside";
  fs::create_directories(outside / "Recap");
  std::ofstream(outside / "Recap" / "a.jpg") << "x";
  PackBuilder b(game, "P");
  Lines md = mainDataLines(kMainDataLines, "P");
  // One images path climbs out by relative steps and the other is absolute; the open must use
  // neither.
  for (const std::string& folder : {std::string("..\\..\\outside\\"), outside.string() + "/"}) {
    SCOPED_TRACE(folder);
    md[idx(maindata_line::ImagesFolder)] = folder;
    b.mainData(md).scenario("d", "a");
    // The main data and the loose image are written again on each pass, so each path starts from
    // the same pack.
    std::ofstream(b.folder() / "loose.jpg") << "y";
    ASSERT_TRUE(open("P").opened);
    EXPECT_EQ(session.overview.RecapInfo.colour, StatusColour::Orange);  // the pack's own, empty
    // The loose image goes into the pack's own Images folder, not the one named in main data.
    EXPECT_TRUE(fs::exists(b.folder() / "Images" / "loose.jpg"));
    EXPECT_EQ(filesUnder(outside), (std::map<std::string, std::string>{{"Recap/a.jpg", "x"}}));
  }
}

TEST_F(PackNames, leftoverTemporaryFiles_areRemovedAndOthersKept) {
  PackBuilder b(game, "P");
  b.mainData(kMainDataLines).scenario("d", "a").imagesTree();
  const std::string leftovers[] = {".maindata.qz1.zvtmp.AbC123", "Images/People/.a.jpg.zvtmp.x9Y8z7"};
  // The kept names show the rule: a tail of six letters or digits after ".zvtmp." marks a
  // leftover, so "AbC12" with five and "AbC12!" with a sign are left alone.
  const std::string kept[] = {".hidden", ".maindata.qz1.zvtmp.AbC12", ".maindata.qz1.zvtmp.AbC12!"};
  // Leftovers in subfolders such as Images/People are removed too.
  for (const auto& name : leftovers) std::ofstream(b.folder() / name) << "half";
  for (const auto& name : kept) std::ofstream(b.folder() / name) << "mine";

  ASSERT_TRUE(open("P").opened);
  for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(b.folder() / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(b.folder() / name)) << name;
}

TEST_F(PackNames, folderWhereAFileShouldBe_isReportedAsAFolder) {
  PackBuilder b(game, "P");
  b.subfolder(kMainDataFileName);
  const OpenResult r = open("P");
  EXPECT_FALSE(r.opened);
  ASSERT_FALSE(r.messages.empty());
  EXPECT_EQ(r.messages.back().text,
            "'maindata.qz1' is a folder where a file of that name should be.");
}

// 32 wrestlers: 992 lines are whole records of 31 lines and of 32, so a
// half-done conversion would open as misaligned wrestlers without a word.
PackBuilder v13Pack(const fs::path& game) {
  PackBuilder b(game, "Old Times");
  Lines wrestlers;
  for (int i = 0; i < 32; ++i) {
    const Lines one = legacyWrestlerLines("Wrestler " + std::to_string(i), "USA");
    wrestlers.insert(wrestlers.end(), one.begin(), one.end());
  }
  b.mainData(252).scenario("d", "a").file(kWrestlersFileName, wrestlers);
  return b;
}

TEST_F(PackNames, v13ConversionWithAFailedWrite_leavesTheScenarioToConvertAgain) {
  // Each pass makes the write of one file fail, in a fresh game folder so no pass sees another's
  // changes.
  for (const char* failing : {kMainDataFileName, kWrestlersFileName}) {
    SCOPED_TRACE(failing);
    TempDir dir;
    const fs::path g = makeGameFolder(dir.path());
    PackBuilder b = v13Pack(g);
    const auto before = filesUnder(b.folder());
    Session s;
    s.model.gameFolder = g;
    {
      // The failing writes end with this block, so the second open below can write.
      const FailingPaths full(named(failing));
      const OpenResult r = OpenPack(s, "Old Times");
      EXPECT_FALSE(r.opened);
      ASSERT_FALSE(r.messages.empty());
      EXPECT_NE(r.messages.back().text.find("has not been converted"), std::string::npos)
          << r.messages.back().text;
    }
    // A failed conversion leaves every file in the pack as it was.
    EXPECT_EQ(filesUnder(b.folder()), before);

    const OpenResult again = OpenPack(s, "Old Times");
    ASSERT_TRUE(again.opened);
    EXPECT_TRUE(s.model.is13Scenario);
    ASSERT_EQ(s.model.roster.size(), 32u);
    EXPECT_EQ(s.model.roster[31].NormalName, "Wrestler 31");
    EXPECT_EQ(readLines(b.folder() / kMainDataFileName)->size(), kMainDataLines);
    // After conversion each of the 32 wrestlers takes 32 lines: 32 × 32 = 1024, up from 32 × 31 =
    // 992.
    EXPECT_EQ(readLines(b.folder() / kWrestlersFileName)->size(), 32u * 32u);
  }
}

TEST_F(PackNames, v13RefusalAfterARename_saysWhatWasRenamed) {
  PackBuilder b(game, "Old Times");
  Lines wrestlers = legacyWrestlerLines("Ace Star", "USA");
  // The stray line makes the roster refused only after the numbered .fed has been renamed, so the
  // message must say what changed.
  wrestlers.push_back("Stray line");
  b.mainData(252).scenario("d", "a").file(kWrestlersFileName, wrestlers).file("1_abc.fed", {"x"});
  const OpenResult r = open("Old Times");
  EXPECT_FALSE(r.opened);
  const std::string& last = r.messages.back().text;
  EXPECT_EQ(last.find("Nothing has been changed"), std::string::npos) << last;
  EXPECT_NE(last.find("Only these files have been renamed:\r\n'1_abc.fed' to 'abc.fed'"),
            std::string::npos)
      << last;
}

}  // namespace
}  // namespace editor

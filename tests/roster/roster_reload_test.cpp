/*
 * Tests for dropping unsaved roster changes by reading the pack's wrestlers file back into the
 * model. dropRosterChanges returns the messages to show, which are empty on success. It sets
 * wrestlersFileRefused when the file cannot be read whole and clears it once the file reads again.
 */
#include "roster/roster_reload.h"

#include <gtest/gtest.h>

#include "common/text_file.h"
#include "pack/wrestlers_file.h"
#include "support/pack_builder.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

// The model points at the fixture's pack, and file() is the wrestlers file under its standard
// name.
struct ReloadFixture {
  TempDir dir;
  fs::path game = makeGameFolder(dir.path());
  PackBuilder pack{game, "Test Pack"};
  PackModel model;
  ReloadFixture() {
    model.gameFolder = game;
    model.identity.DataPackName = "Test Pack";
  }
  fs::path file() const { return pack.folder() / kWrestlersFileName; }
};

TEST(DropRosterChanges, givesExactlyTheFilesRosterAgain) {
  ReloadFixture f;
  auto stored = validRoster({"Alpha", "Beta", "Gamma"});
  stored[1].WrestlerDescription = "  blanks kept  ";
  // Leading and trailing blanks, and a tag with no base, come back exactly as stored.
  stored[2].WrestlerTags = "no base tag";  // never migrated on the way back
  f.pack.wrestlers(stored);

  f.model.roster = stored;
  f.model.roster.erase(f.model.roster.begin());    // a deletion
  f.model.roster[0].DrawValue = "99";              // an edit
  f.model.roster[1].NormalName = "Renamed Gamma";  // a rename not saved
  f.model.roster.push_back(validWrestler("New"));

  // The deletion, edit, unsaved rename and addition are all undone, and OriginalName is reset to
  // each stored NormalName.
  EXPECT_TRUE(dropRosterChanges(f.model).empty());
  ASSERT_EQ(f.model.roster.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    for (auto field : WrestlerRecord::kFields)
      EXPECT_EQ(f.model.roster[i].*field, stored[i].*field) << i;
    EXPECT_EQ(f.model.roster[i].OriginalName, stored[i].NormalName);
  }
}

TEST(DropRosterChanges, missingFileIsCreatedEmpty) {
  ReloadFixture f;
  f.model.roster = validRoster({"Unsaved"});
  // A missing file is created empty, the roster is emptied, and the refused flag stays clear.
  EXPECT_TRUE(dropRosterChanges(f.model).empty());
  EXPECT_TRUE(f.model.roster.empty());
  EXPECT_EQ(readBytes(f.file()), std::string());
  EXPECT_FALSE(f.model.wrestlersFileRefused);
}

TEST(DropRosterChanges, damagedFileIsReportedAndLeftAlone) {
  ReloadFixture f;
  Lines lines = linesFromRecords(validRoster({"Alpha", "Beta"}));
  // Without its last line the file is short, so it cannot be read whole.
  lines.pop_back();
  f.pack.file(kWrestlersFileName, lines);
  const auto before = readBytes(f.file());
  f.model.roster = validRoster({"Unsaved"});

  const Messages report = dropRosterChanges(f.model);
  // The report equals WrestlersFileLocator for those lines with false. The roster is emptied, the
  // flag is set, and the file's bytes are untouched.
  EXPECT_EQ(report, WrestlersFileLocator(lines, false));
  EXPECT_FALSE(report.empty());
  EXPECT_TRUE(f.model.roster.empty());
  EXPECT_TRUE(f.model.wrestlersFileRefused);
  EXPECT_EQ(readBytes(f.file()), before);

  // Mended outside the editor: read whole, the file is no longer refused.
  f.pack.wrestlers(validRoster({"Alpha"}));
  EXPECT_TRUE(dropRosterChanges(f.model).empty());
  EXPECT_EQ(f.model.roster.size(), 1u);
  EXPECT_FALSE(f.model.wrestlersFileRefused);
}

TEST(DropRosterChanges, fileInAnyLetterCase) {
  ReloadFixture f;
  f.pack.file("WRESTLERS.QZ1", linesFromRecords(validRoster({"Upper"})));
  // The upper-case name is found, and no second file is written under the standard name unless it
  // is the same file.
  dropRosterChanges(f.model);
  ASSERT_EQ(f.model.roster.size(), 1u);
  EXPECT_EQ(f.model.roster[0].NormalName, "Upper");
  EXPECT_FALSE(fs::exists(f.pack.folder() / kWrestlersFileName) &&
               !fs::equivalent(f.pack.folder() / kWrestlersFileName,
                               f.pack.folder() / "WRESTLERS.QZ1"));
}

}  // namespace
}  // namespace editor

/*
 * Tests for importing a roster from another data pack in the same game folder: listing the packs
 * to import from, loading the source pack's wrestlers file, picking and copying its profile
 * pictures, and writing the import as one change. Each test builds a temporary game folder through
 * ImportFixture, with an open pack "Here" and a source pack "other pack", and then calls the
 * import functions on disk paths. The checks pin down the texts and icons the user sees. When any
 * step fails, the open pack's files must stay byte for byte as they were.
 */
#include "roster/roster_import.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "pack/main_data.h"
#include "common/text_file.h"
#include "promotions/promotion_import.h"
#include "support/pack_builder.h"
#include "support/read_only.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

using ::testing::ElementsAre;
using ::testing::Field;

// A fresh temporary game folder for each test. Members are initialised in declaration order, and
// that order is needed here: game is built from dir, and both packs are built from game.
struct ImportFixture {
  TempDir dir;
  fs::path game = makeGameFolder(dir.path());
  PackBuilder here{game, "Here"};
  PackBuilder other{game, "other pack"};
};

// Both imports in one place: each of their texts is defined once.
TEST(ImportTexts, bothImportsShareTheCancelEntryAndSayTheirOwnDone) {
  // Comparing the constants against literal text fixes the wording of both import paths in one
  // place, so changing a message also means changing it here.
  EXPECT_STREQ(kImportCancel, "- Cancel");
  EXPECT_STREQ(kWrestlersImportDone, "wrestlers.qz1 file imported successfully.");
  EXPECT_STREQ(kPromotionImportDone, "Promotion imported successfully.");
}

TEST(ImportPackList, cancelFirstThenOtherPacksButNotTheOpenOne) {
  // Expected order: "- Cancel" comes first, then the other packs sorted so that "-Dash" precedes
  // "alpha", which precedes "other pack". "Here" is left out because it is the open pack.
  ImportFixture f;
  PackBuilder(f.game, "-Dash");
  PackBuilder(f.game, "alpha");
  const auto name = [](const char* n) { return Field(&PackChoice::name, n); };
  EXPECT_THAT(importPackList(f.game, "Here"),
              ElementsAre(name("- Cancel"), name("-Dash"), name("alpha"), name("other pack")));
  // A game folder whose only pack is the open one lists just the cancel entry.
  TempDir lonely;
  const fs::path game = makeGameFolder(lonely.path());
  PackBuilder only(game, "Only");
  EXPECT_THAT(importPackList(game, "Only"), ElementsAre(name("- Cancel")));
}

TEST(LoadImportedWrestlers, missingFilesAreNamedWrestlersFirst) {
  ImportFixture f;
  // With neither file present, the missing wrestlers file is the one reported. Once that file
  // exists, the missing main data is reported instead, so the wrestlers file is checked first.
  ImportLoad none = loadImportedWrestlers(PackPath::fromDisk(f.other.folder()));
  EXPECT_FALSE(none.found);
  ASSERT_EQ(none.messages.size(), 1u);
  EXPECT_EQ(none.messages[0].text, kImportNoWrestlersFile);

  f.other.wrestlers(validRoster({"A"}));
  ImportLoad noMain = loadImportedWrestlers(PackPath::fromDisk(f.other.folder()));
  EXPECT_FALSE(noMain.found);
  EXPECT_EQ(noMain.messages.at(0).text, kImportNoMainData);
}

TEST(LoadImportedWrestlers, currentScenarioAndRefusedFiles) {
  ImportFixture f;
  // A pack in the current form gives exactly one message, the done text, and olderForm stays
  // false.
  f.other.mainData(447).wrestlers(validRoster({"A", "B"}));
  ImportLoad current = loadImportedWrestlers(PackPath::fromDisk(f.other.folder()));
  ASSERT_TRUE(current.found);
  EXPECT_FALSE(current.olderForm);
  EXPECT_EQ(current.load.roster.size(), 2u);
  ASSERT_EQ(current.messages.size(), 1u);
  EXPECT_EQ(current.messages[0].text, kWrestlersImportDone);

  // The older form: main data is rewritten with kMainDataLines13, a legacy record goes into an
  // upper-case WRESTLERS.QZ1, and the lower-case file is removed, so the load must find the file
  // under the upper-case name.
  f.other.mainData(kMainDataLines13);
  Lines legacy = legacyWrestlerLines("Old Timer", "UK");
  f.other.file("WRESTLERS.QZ1", legacy);
  fs::remove(f.other.folder() / "wrestlers.qz1");
  ImportLoad scenario = loadImportedWrestlers(PackPath::fromDisk(f.other.folder()));
  ASSERT_TRUE(scenario.found);
  EXPECT_TRUE(scenario.olderForm);
  ASSERT_EQ(scenario.load.roster.size(), 1u);
  // The converted record gets "None" as its profile picture. The scenario notice comes before the
  // done message.
  EXPECT_EQ(scenario.load.roster[0].ProfilePicture, "None");
  EXPECT_EQ(scenario.messages.front().text, kImportScenarioNotice);
  EXPECT_EQ(scenario.messages.back().text, kWrestlersImportDone);

  // Dropping the last legacy line leaves the file short. It is still found, but it is not accepted
  // and no wrestler is taken. There is one more message than WrestlersFileLocator gives for the
  // same lines with true.
  legacy.pop_back();
  f.other.file("WRESTLERS.QZ1", legacy);
  ImportLoad refused = loadImportedWrestlers(PackPath::fromDisk(f.other.folder()));
  EXPECT_TRUE(refused.found);
  EXPECT_FALSE(refused.load.accepted);
  EXPECT_TRUE(refused.load.roster.empty());
  EXPECT_EQ(refused.messages.size(), 1u + WrestlersFileLocator(legacy, true).size());
}

// A source file not read whole would become this pack's roster as misread.
TEST(LoadImportedWrestlers, misreadSourceFile_isNamedAndNothingTaken) {
  // Each case damages one source file. Removing every CR leaves lines that do not end in CR LF,
  // and a named pipe at the path makes the file no plain file.
  struct Case {
    const char* file;
    bool pipe;
    std::string reason;
  } cases[] = {
      {"wrestlers.qz1", false, "'wrestlers.qz1' do not end in CR LF"},
      {"maindata.qz1", false, "'maindata.qz1' do not end in CR LF"},
      {"wrestlers.qz1", true, "'wrestlers.qz1' is no plain file"},
  };
  for (const Case& c : cases) {
    // A fresh fixture per case, because each case damages the source pack's files.
    ImportFixture f;
    f.other.mainData(447).wrestlers(validRoster({"A", "B"}));
    const fs::path path = f.other.folder() / c.file;
    // The bytes are read before the file is removed, so they can be written back without their
    // CRs.
    std::string bytes = readBytes(path).value();
    fs::remove(path);
    if (c.pipe) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else {
      std::erase(bytes, '\r');
      f.other.rawFile(c.file, bytes);
    }
    // Whichever file is damaged, the load is not found, a single message gives the reason and says
    // nothing was imported, and the roster stays empty.
    const ImportLoad load = loadImportedWrestlers(PackPath::fromDisk(f.other.folder()));
    EXPECT_FALSE(load.found) << c.file;
    ASSERT_EQ(load.messages.size(), 1u) << c.file;
    EXPECT_THAT(load.messages[0].text, ::testing::HasSubstr(c.reason));
    EXPECT_THAT(load.messages[0].text, ::testing::HasSubstr("Nothing was imported."));
    EXPECT_TRUE(load.load.roster.empty());
  }
}

TEST(CopyImportedPictures, copiesOnlyPicturesAndNeverOverwrites) {
  // Only names with picture extensions are listed, in any letter case (a.JPG, b.gif). A text file,
  // and a folder named like a picture, are both skipped.
  ImportFixture f;
  f.here.imagesTree();
  f.other.rawFile("Images/People/a.JPG", "from other");
  f.other.rawFile("Images/People/b.gif", "b");
  f.other.rawFile("Images/People/notes.txt", "no picture");
  f.other.subfolder("Images/People/folder.bmp");
  // The open pack already has A.jpg, whose name differs from the source's a.JPG only in letter
  // case.
  f.here.rawFile("Images/People/A.jpg", "already here");

  const auto names = importablePictures(PackPath::fromDisk(f.other.folder()));
  EXPECT_THAT(names, ElementsAre("a.JPG", "b.gif"));
  EXPECT_EQ(copyImportedPictures(PackPath::fromDisk(f.other.folder()), PackPath::fromDisk(f.here.folder()), names).text,
            kImportPicturesCopied);
  EXPECT_EQ(readBytes(f.here.folder() / "Images/People/A.jpg"), "already here");
  // a.JPG may exist afterwards only as the same file as A.jpg. This allows file systems that
  // ignore case, where both names open one file, and still proves no second copy was made.
  EXPECT_FALSE(fs::exists(f.here.folder() / "Images/People/a.JPG") &&
               !fs::equivalent(f.here.folder() / "Images/People/a.JPG",
                               f.here.folder() / "Images/People/A.jpg"));
  EXPECT_EQ(readBytes(f.here.folder() / "Images/People/b.gif"), "b");

  TempDir empty;
  // A folder with no Images tree yields an empty list rather than an error.
  EXPECT_TRUE(importablePictures(PackPath::fromDisk(empty.path())).empty());
}

TEST(CopyImportedPictures, aFailedCopyIsNamed) {
  ImportFixture f;
  f.other.rawFile("Images/People/a.jpg", "a");
  // This pack's People "folder" is a file: nothing can be copied into it.
  f.here.rawFile("Images/People", "not a folder");
  // With the People path occupied by a file, the result is a warning that names the picture.
  const Message m = copyImportedPictures(PackPath::fromDisk(f.other.folder()), PackPath::fromDisk(f.here.folder()), {"a.jpg"});
  EXPECT_EQ(m.icon, MessageIcon::Warning);
  EXPECT_THAT(m.text, ::testing::HasSubstr("a.jpg"));
}

// The pictures and the wrestlers file are one change: a picture that cannot
// be copied leaves the wrestlers file and every other picture as they were.
TEST(WriteImport, aFailedPictureCopyChangesNoFile) {
  ImportFixture f;
  // The open pack holds "Old One" while the model holds "New One", so any write of the wrestlers
  // file would change its bytes.
  f.here.imagesTree().wrestlers(validRoster({"Old One"}));
  f.other.rawFile("Images/People/a.jpg", "a").rawFile("Images/People/b.jpg", "b");
  PackModel model;
  model.gameFolder = f.game;
  model.identity.DataPackName = "Here";
  model.roster = validRoster({"New One"});
  const std::string before = *readBytes(f.here.folder() / "wrestlers.qz1");
  // The FailingPaths object is destroyed when this lambda returns, before the second writeImport
  // below runs.
  const Messages told = [&] {
    // The second picture's write fails, after the first is staged.
    const FailingPaths failing([](const fs::path& p) { return p.filename() == "b.jpg"; });
    return writeImport(model, PackPath::fromDisk(f.other.folder()), {"a.jpg", "b.jpg"}, true);
  }();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].icon, MessageIcon::Warning);
  EXPECT_THAT(told[0].text, ::testing::HasSubstr("b.jpg"));
  // One warning names b.jpg and says no file changed. a.jpg, written before b.jpg failed, must not
  // be left in the open pack.
  EXPECT_THAT(told[0].text, ::testing::HasSubstr("No file has been changed."));
  EXPECT_EQ(readBytes(f.here.folder() / "wrestlers.qz1"), before);
  EXPECT_FALSE(fs::exists(f.here.folder() / "Images/People/a.jpg"));

  // Without the failing path, the same call succeeds with one information message whose last field
  // is empty. It rewrites the wrestlers file and copies b.jpg.
  const Messages done = writeImport(model, PackPath::fromDisk(f.other.folder()), {"a.jpg", "b.jpg"}, true);
  EXPECT_THAT(done, ElementsAre(Message{MessageIcon::Information, kImportPicturesCopied, ""}));
  EXPECT_NE(readBytes(f.here.folder() / "wrestlers.qz1"), before);
  EXPECT_EQ(readBytes(f.here.folder() / "Images/People/b.jpg"), "b");
}

// A picture gone from the other pack after it was listed is not called copied,
// and the import writes nothing that names it.
TEST(WriteImport, aPictureGoneFromTheOtherPack_isNamedAndNothingChanges) {
  ImportFixture f;
  f.here.imagesTree().wrestlers(validRoster({"Old One"}));
  f.other.imagesTree();
  const PackPath other = PackPath::fromDisk(f.other.folder());
  // A listed picture that is missing from the source comes back as a warning naming it.
  const Message m = copyImportedPictures(other, PackPath::fromDisk(f.here.folder()), {"gone.jpg"});
  EXPECT_EQ(m.icon, MessageIcon::Warning);
  EXPECT_THAT(m.text, ::testing::HasSubstr("gone.jpg"));

  PackModel model;
  model.gameFolder = f.game;
  model.identity.DataPackName = "Here";
  model.roster = validRoster({"New One"});
  // The roster names the missing picture, so writing it would leave a reference to a file that was
  // never copied.
  model.roster[0].ProfilePicture = "gone.jpg";
  const std::string before = *readBytes(f.here.folder() / "wrestlers.qz1");
  // made starts true, so the test sees writeImport set it to false through the fifth argument,
  // which the other calls leave out.
  bool made = true;
  const Messages told = writeImport(model, other, {"gone.jpg"}, true, &made);
  EXPECT_FALSE(made);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].icon, MessageIcon::Warning);
  EXPECT_THAT(told[0].text, ::testing::HasSubstr("gone.jpg"));
  EXPECT_THAT(told[0].text, ::testing::HasSubstr("No file has been changed."));
  EXPECT_EQ(readBytes(f.here.folder() / "wrestlers.qz1"), before);
}

}  // namespace
}  // namespace editor

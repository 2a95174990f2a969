/*
 * Tests that each editor action which must reach a pack file it could not read whole refuses,
 * names the file and the reason, and writes nothing. The damage comes in several forms: LF-only or
 * mixed line ends, a named pipe made by mkfifo, a file one byte past the text read limit, or a
 * line count that is not a whole number of records. Most tests damage a file, take a snapshot of
 * the pack folder, run the action and compare the folder's bytes afterwards. Cases that need an
 * untouched pack build a fresh PromotionFixture per case, or restore the file before the next
 * case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "common/text_file.h"
#include "pack/promotion_file.h"
#include "pack/venues_file.h"
#include "pack/wrestlers_file.h"
#include "optional_sections/venue_editing.h"
#include "pack_settings/start_date_move.h"
#include "promotions/initials_change.h"
#include "promotions/promotion_open.h"
#include "promotions/promotion_save.h"
#include "relationships_feuds/pregame_feuds_wizard.h"
#include "rules/wrestler_rename.h"
#include "support/fake_random.h"
#include "support/promotion_fixture.h"
#include "validation/checked_wrestlers_write.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Outcome = PromotionOpenResult::Outcome;

// A file that cannot be read yields "<missing>" instead of an empty string, so an emptied file and
// a deleted one compare differently.
std::string bytesOf(const fs::path& path) { return readBytes(path).value_or("<missing>"); }

// The same lines ended by LF alone, as a text editor of another platform saves them.
std::string lfOnly(const std::string& crlf) {
  // Every CR is dropped, not only those before an LF; for example "a\r\nb\r\n" becomes "a\nb\n".
  std::string out;
  for (char c : crlf)
    if (c != '\r') out += c;
  return out;
}

// Only regular files directly in the folder are taken, keyed by file name. A pipe made by mkfifo
// is not a regular file, so it is never opened for reading here.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  // Any file added, removed or rewritten at the top level of the pack makes two snapshots differ.
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files[e.path().filename().string()] = bytesOf(e.path());
  return files;
}

class MisreadRoadsTest : public ::testing::Test {
 protected:
  // Each test starts with no promotion open, so an open in the test is the only one that counts.
  MisreadRoadsTest() { f.model.openPromotion.clear(); }
  fs::path pack() const { return f.pack(); }
  // Every open in this fixture goes through the list with the fixture's "ABC" promotion.
  PromotionOpenResult open() { return openPromotionFromList(f.model, f.checks, state, "ABC"); }
  // Writes a pack file with LF line ends in place of its CR LF ones.
  std::string makeLf(const std::string& name) {
    // The file is rewritten in binary with trunc, so no newline translation adds CRs back. The LF
    // bytes are returned for later comparison.
    const std::string lf = lfOnly(bytesOf(pack() / name));
    std::ofstream(pack() / name, std::ios::binary | std::ios::trunc) << lf;
    return lf;
  }
  PromotionFixture f;
  PromotionOverviewState state;
};

// The promotion Save never deletes a feuds file it misread, however its one
// misread entry was deleted; the pure LF and the mixed forms alike.
TEST_F(MisreadRoadsTest, lfFeudsFile_deleteConfirmSave_keepsTheFileByteForByte) {
  // Two feud records joined with CR LF, as a well-formed feuds file holds them.
  const std::string two = joinLines(linesFromRecords(std::vector<PreGameFeudRecord>{validFeud(), validFeud()}));
  std::string mixed = two;
  // Only the CR of the first line end is erased, giving a file whose line ends are mixed.
  mixed.erase(mixed.find("\r\n"), 1);
  for (const std::string& bytes : {lfOnly(two), mixed}) {
    std::ofstream(pack() / "abc-feuds.qz1", std::ios::binary | std::ios::trunc) << bytes;
    // The fixture is reused across both forms, so the open promotion is cleared before each
    // reopen.
    f.model.openPromotion.clear();
    ASSERT_EQ(open().outcome, Outcome::Opened);
    // The misread file must still yield entries, so there is something for the loop below to
    // delete.
    ASSERT_FALSE(f.model.openPromotion.PGFeudsList.empty());
    while (!f.model.openPromotion.PGFeudsList.empty()) deleteFeud(f.model.openPromotion, 0);
    state[Section::LblPreGameFeuds].status = FedSectionStatus::Green;  // as its Confirm leaves it
    // The snapshot is taken after the in-memory deletes, so only the Save itself can make it
    // differ.
    const auto before = snapshot(pack());
    const PromotionSaveResult r = savePromotion(f.model, f.checks, state, {});
    EXPECT_EQ(r.outcome, PromotionSaveResult::Outcome::Failed);
    EXPECT_THAT(r.failure, HasSubstr("'abc-feuds.qz1' do not end in CR LF"));
    EXPECT_EQ(snapshot(pack()), before);
    // Beyond the snapshot, the feuds file keeps exactly the damaged bytes written at the top of
    // this pass.
    EXPECT_EQ(bytesOf(pack() / "abc-feuds.qz1"), bytes);
  }
}

// A rename that cannot reach a misread file is refused before any file changes.
TEST_F(MisreadRoadsTest, rosterRenameWithLfTitles_isRefusedAndWritesNothing) {
  // The titles file is damaged before the rename is planned, so the rename's read of it is the
  // first to meet the LF ends.
  makeLf("abc.titles");
  const auto before = snapshot(pack());
  // Changing the normal name is what gives planRenames a rename to carry into the other files.
  f.wrestler("Max Power").NormalName = "Quinn Quarry";
  const RenamePlan plan = planRenames(f.model.roster);
  ASSERT_FALSE(plan.renames.empty());
  const CheckedWrestlersStore stored = storeCheckedWrestlers(f.model, plan.renames);
  EXPECT_FALSE(stored.stored);
  EXPECT_THAT(stored.status.error(), HasSubstr("'abc.titles' do not end in CR LF"));
  EXPECT_EQ(snapshot(pack()), before);
}

// The venues Save deletes the file of an emptied list only when it was read whole.
TEST_F(MisreadRoadsTest, emptiedVenuesListOfAnLfFile_keepsTheFileByteForByte) {
  // One six-line venue record with LF ends; a Save of an empty list would otherwise delete this
  // file.
  const std::string lf = "Hall\nTown, ST\nTown\n500\nUSA\n-\n";
  std::ofstream(pack() / "venues.txt", std::ios::binary) << lf;
  // An empty venue list is saved into the pack folder.
  const VenuesSave save = saveVenues(f.model.packFolder(), {});
  ASSERT_FALSE(save.messages.empty());
  EXPECT_THAT(save.messages.front().text, HasSubstr("'venues.txt' do not end in CR LF"));
  EXPECT_EQ(bytesOf(pack() / "venues.txt"), lf);
}

// A rename of a promotion's initials must reach the relationships and the
// venues: a misread one stops the Save before any file changes, naming it.
TEST_F(MisreadRoadsTest, initialsRenameIntoAMisreadFile_isRefusedAndWritesNothing) {
  struct Case {
    std::string name, how, reason;
  } cases[] = {
      {"promrel.qz1", "lf", "'promrel.qz1' do not end in CR LF"},
      {"promrel.qz1", "pipe", "\"promrel.qz1\" is a link or no plain file"},
      {"promrel.qz1", "large", "'promrel.qz1' is too large"},
      {"venues.txt", "lf", "'venues.txt' do not end in CR LF"},
      {"venues.txt", "pipe", "'venues.txt' is no plain file"},
  };
  for (const Case& c : cases) {
    // Each case gets its own fixture, so a pipe or oversized file from an earlier case cannot
    // affect the next.
    PromotionFixture one;
    const fs::path path = one.pack() / c.name;
    one.model.openPromotion.clear();
    // The promotion is opened before the file is damaged, so the open succeeds and only the Save
    // meets the damage.
    ASSERT_EQ(openPromotionFromList(one.model, one.checks, state, "ABC").outcome, Outcome::Opened);
    if (c.how == "lf") {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << "ABC\nXYZ\nABC\n";
    } else if (c.how == "pipe") {
      // The regular file is removed first, because mkfifo fails when the path already exists.
      fs::remove(path);
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else {
      // One byte past the text read limit, so the file is refused for size alone.
      fs::resize_file(path, readLimit(ReadBound::Text) + 1);
    }
    // The rename of the table, roster and relationships is paired with the promotion file's own
    // initials line, as the overview edits it.
    changeOpenPromotionInitials(one.model, "QRS");
    one.line(fed_line::FedInitials) = "QRS";
    const auto before = snapshot(one.pack());
    const PromotionSaveResult r = savePromotion(one.model, one.checks, state, {});
    EXPECT_EQ(r.outcome, PromotionSaveResult::Outcome::Failed) << c.name << " " << c.how;
    EXPECT_THAT(r.failure, HasSubstr(c.reason));
    EXPECT_THAT(r.failure, HasSubstr("Saved: none"));
    EXPECT_EQ(snapshot(one.pack()), before) << c.name << " " << c.how;
    // The failed Save leaves the original initials in place, so the rename can still be undone.
    EXPECT_EQ(one.model.fedTable[0].OGinitials, "ABC");
  }
}

// The rename reads every file it must reach: one the open could not read at
// all (an empty list then) is named, not passed by.
TEST_F(MisreadRoadsTest, rosterRenameOverAnUnreadableFile_isRefusedAndWritesNothing) {
  struct Case {
    std::string name, how, reason;
  } cases[] = {
      {"alteregos.qz1", "large", "'alteregos.qz1' is too large"},
      {"alteregos.qz1", "pipe", "'alteregos.qz1' is no plain file"},
      {"abc.fed", "pipe", "'abc.fed' is no plain file"},
      {"abc-feuds.qz1", "pipe", "'abc-feuds.qz1' is no plain file"},
  };
  for (const Case& c : cases) {
    PromotionFixture one;
    const fs::path path = one.pack() / c.name;
    // The file is removed whichever damage follows, so neither mkfifo nor the new empty file meets
    // an existing one.
    fs::remove(path);
    if (c.how == "pipe") {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else {
      // An empty file is created and then extended past the read limit; its content is zero bytes,
      // and only its size matters.
      std::ofstream(path, std::ios::binary);
      fs::resize_file(path, readLimit(ReadBound::Text) + 1);
    }
    // An unreadable alter-egos file leaves this list empty. The refusal below can then come only
    // from the rename reading each file itself.
    ASSERT_TRUE(one.model.AlterEgos.empty());
    const auto before = snapshot(one.pack());
    one.wrestler("Max Power").NormalName = "Quinn Quarry";
    // The rename is planned and stored in one step, using the whole roster as it stands after the
    // name change.
    const CheckedWrestlersStore stored = storeCheckedWrestlers(one.model, planRenames(one.model.roster).renames);
    EXPECT_FALSE(stored.stored) << c.name;
    EXPECT_THAT(stored.status.error(), HasSubstr(c.reason));
    EXPECT_EQ(snapshot(one.pack()), before) << c.name;
  }
}

TEST_F(MisreadRoadsTest, lfDefaultVenues_isNamedAndNothingImported) {
  // The default venues file sits under the game folder's Data, outside the pack.
  const fs::path data = f.model.gameFolder / "Data";
  fs::create_directories(data);
  std::ofstream(data / "venues.txt", std::ios::binary) << "Hall\nTown, ST\nTown\n500\nUSA\n-\n";
  const RecordFile<VenueRecord> file = readDefaultVenuesFile(f.model.gameFolder);
  EXPECT_FALSE(file.status);
  EXPECT_THAT(file.status.error(), HasSubstr("'venues.txt' do not end in CR LF"));
  EXPECT_THAT(file.status.error(), HasSubstr("Nothing was imported"));
  EXPECT_TRUE(file.records.empty());
  // A refused import must not create the pack's own venues file.
  EXPECT_FALSE(fs::exists(pack() / "venues.txt"));
}

TEST_F(MisreadRoadsTest, startDateMoveOverAMisreadFile_isRefusedNamingIt) {
  FakeRandom random;
  // A later start date, so the move has dates in every file to shift.
  const DateRegister later{"Sunday", "8", "May", "2022"};
  struct Case {
    std::string name, reason;
  } cases[] = {
      {"abc.fed", "'abc.fed' do not end in CR LF"},
      {"wrestlers.qz1", "'wrestlers.qz1' do not end in CR LF"},
      {"abc-feuds.qz1", "'abc-feuds.qz1' is no plain file"},
  };
  for (const Case& c : cases) {
    // The intact bytes are kept so that the file can be restored after this case.
    const std::string kept = bytesOf(pack() / c.name);
    // The feuds file is turned into a pipe; the other two get LF ends.
    if (c.name == "abc-feuds.qz1") {
      fs::remove(pack() / c.name);
      ASSERT_EQ(::mkfifo((pack() / c.name).c_str(), 0600), 0);
    } else {
      makeLf(c.name);
    }
    const StartDateMoveResult r = StartDateMove(f.model, later, random);
    EXPECT_FALSE(r.status) << c.name;
    EXPECT_THAT(r.status.error(), HasSubstr(c.reason));
    EXPECT_THAT(r.status.error(), HasSubstr("no file has been changed"));
    // Removing first also clears the pipe, which an ofstream would otherwise open as a pipe
    // instead of replacing.
    fs::remove(pack() / c.name);
    std::ofstream(pack() / c.name, std::ios::binary) << kept;
  }
}

// Every reader of the promotion open names what it could not read whole, and why.
TEST_F(MisreadRoadsTest, promotionOpen_namesCutTitlesAndAPipeWithTheReason) {
  // One extra line makes the titles file 41 lines. With records of 20 lines, 41 leaves a remainder
  // of 1, so the last record is cut.
  std::ofstream(pack() / "abc.titles", std::ios::binary | std::ios::app) << "One more line\r\n";
  // A cut titles file still opens; the problem is recorded on the open promotion and in the
  // check's errors.
  ASSERT_EQ(open().outcome, Outcome::Opened);
  EXPECT_THAT(f.model.openPromotion.TitlesProblem,
              HasSubstr("'abc.titles' has 41 lines, which is not a whole number of records of 20"));
  EXPECT_THAT(f.checks.FedErrors, HasSubstr("'abc.titles' has 41 lines"));

  fs::remove(pack() / "abc.titles");
  ASSERT_EQ(::mkfifo((pack() / "abc.titles").c_str(), 0600), 0);
  // The pipe case reopens from a cleared promotion, and this time the open is refused as
  // unreadable.
  f.model.openPromotion.clear();
  const PromotionOpenResult r = open();
  EXPECT_EQ(r.outcome, Outcome::Unreadable);
  EXPECT_THAT(r.warning, HasSubstr("'abc.titles' is no plain file (a pipe, a device or a socket)"));
}

TEST_F(MisreadRoadsTest, cutRecap_isNamedAtItsRead) {
  // Four lines: one whole three-line recap screen plus a stray picture name, which is a cut
  // record.
  std::ofstream(pack() / "abc.recap", std::ios::binary) << "a.jpg\r\nTop\r\nText\r\nb.jpg\r\n";
  const RecordFile<RecapScreen> recap = readRecapFile(f.model.packFolder(), "abc");
  EXPECT_EQ(recap.misread, Misread::CutRecords);
  EXPECT_THAT(recap.problem, HasSubstr("'abc.recap' has 4 lines"));
  // A recap that was read cut is refused at write, and the file keeps its four original lines.
  EXPECT_FALSE(writeRecapFile(f.model.packFolder(), "abc", recap.records));
  EXPECT_EQ(bytesOf(pack() / "abc.recap"), "a.jpg\r\nTop\r\nText\r\nb.jpg\r\n");
}

// Replacing a refused wrestlers file twice keeps both earlier files.
TEST_F(MisreadRoadsTest, replacingARefusedWrestlersFile_keepsAnEarlierBackup) {
  // An earlier backup already exists, so the replace must choose the next free backup name, not
  // overwrite it.
  std::ofstream(pack() / "wrestlers.qz1.bak", std::ios::binary) << "oldest\r\n";
  std::ofstream(pack() / "wrestlers.qz1", std::ios::binary | std::ios::trunc) << "damaged\r\n";
  // The first replace moves the damaged file to .bak2 and leaves .bak untouched.
  ASSERT_TRUE(WrestlersFileWriteAfterRefusal(f.model.packFolder(), f.model.roster));
  EXPECT_EQ(bytesOf(pack() / "wrestlers.qz1.bak"), "oldest\r\n");
  EXPECT_EQ(bytesOf(pack() / "wrestlers.qz1.bak2"), "damaged\r\n");
  std::ofstream(pack() / "wrestlers.qz1", std::ios::binary | std::ios::trunc) << "again\r\n";
  // The second replace keeps .bak2 and moves the newer refused file to .bak3.
  ASSERT_TRUE(WrestlersFileWriteAfterRefusal(f.model.packFolder(), f.model.roster));
  EXPECT_EQ(bytesOf(pack() / "wrestlers.qz1.bak2"), "damaged\r\n");
  EXPECT_EQ(bytesOf(pack() / "wrestlers.qz1.bak3"), "again\r\n");
}

}  // namespace
}  // namespace editor

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "championships/title_history.h"
#include "common/text.h"
#include "common/text_file.h"
#include "optional_sections/venue_editing.h"
#include "pack/pack_file_reads.h"
#include "pack/promotion_file.h"
#include "pack/venues_file.h"
#include "pack_settings/start_date_move.h"
#include "promotions/promotion_import.h"
#include "promotions/promotion_open.h"
#include "rules/wrestler_rename.h"
#include "support/fake_random.h"
#include "support/promotion_fixture.h"
#include "validation/checked_wrestlers_write.h"
#include "validation/promotion_walk.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

std::string bytesOf(const fs::path& path) { return readBytes(path).value_or("<missing>"); }

std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files[e.path().filename().string()] = bytesOf(e.path());
  return files;
}

void write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Puts a folder or a pipe where a file should be.
void replaceWith(const fs::path& path, const std::string& how) {
  fs::remove_all(path);
  if (how == "folder") {
    fs::create_directory(path);
  } else {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  }
}

std::string lfOnly(std::string bytes) {
  std::erase(bytes, '\r');
  return bytes;
}

// A promotion file that is no plain file stops every road that walks the
// promotions before any file changes, naming it; so does a folder in the
// place of a file the road must change.
TEST(UnreadRoads, noPlainFileInAFilesPlace_stopsDateMoveRenameAndWalks) {
  const DateRegister later{"Sunday", "8", "May", "2022"};
  struct Case {
    std::string name, how, reason;
  } cases[] = {
      {"GPW.fed", "pipe", "'GPW.fed' is no plain file"},
      {"GPW.fed", "folder", "'GPW.fed' is a folder"},
      {"wrestlers.qz1", "folder", "'wrestlers.qz1' is a folder"},
      {"alteregos.qz1", "folder", "'alteregos.qz1' is a folder"},
      // In another letter case the pipe still holds the file's place.
      {"AlterEgos.qz1", "pipe", "'AlterEgos.qz1' is no plain file"},
      {"Wrestlers.qz1", "pipe", "'Wrestlers.qz1' is no plain file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.how);
    PromotionFixture f;
    write(f.pack() / "GPW-feuds.qz1", joinLines(linesFromRecords(std::vector<PreGameFeudRecord>{validFeud()})));
    fs::remove(f.pack() / toLower(c.name));
    ASSERT_NO_FATAL_FAILURE(replaceWith(f.pack() / c.name, c.how));
    const auto before = snapshot(f.pack());

    FakeRandom random;
    const StartDateMoveResult moved = StartDateMove(f.model, later, random);
    if (toLower(c.name) != "alteregos.qz1") {  // the move does not touch the alter egos
      EXPECT_FALSE(moved.status);
      EXPECT_THAT(moved.status.error(), HasSubstr(c.reason));
      EXPECT_THAT(moved.status.error(), HasSubstr("no file has been changed"));
    }

    f.wrestler("Max Power").NormalName = "Quinn Quarry";
    const CheckedWrestlersStore stored = storeCheckedWrestlers(f.model, planRenames(f.model.roster).renames);
    if (toLower(c.name) != "wrestlers.qz1") {
      EXPECT_FALSE(stored.stored);
      EXPECT_THAT(stored.status.error(), HasSubstr(c.reason));
    }
    EXPECT_EQ(snapshot(f.pack()), before);
  }
}

// The overview's Check Now names a promotion file it could not read as a
// failed promotion after the last row, never passing it by.
TEST(UnreadRoads, checkNowWalk_namesAPromotionFileThatIsNoPlainFile) {
  PromotionFixture f;
  ASSERT_NO_FATAL_FAILURE(replaceWith(f.pack() / "GPW.fed", "pipe"));
  OverviewStatus overview;
  bool anyErrors = false;
  std::size_t row = 0;
  FedWalkStep step;
  for (; row < 10; ++row) {
    step = IndividualFedCheck(f.model, f.checks, overview, row, anyErrors);
    if (step.ended || step.failed) break;
  }
  EXPECT_EQ(row, f.model.fedTable.size());
  EXPECT_TRUE(step.failed);
  EXPECT_THAT(step.errorLog.text, HasSubstr("'GPW.fed' is no plain file"));
  step = IndividualFedCheck(f.model, f.checks, overview, row + 1, anyErrors);
  EXPECT_TRUE(step.ended);
  EXPECT_TRUE(anyErrors);
}

// A promotion file whose lines end in LF alone is named with its reason, and
// its whole text (one long first line) is never printed as its initials.
TEST(UnreadRoads, checkNowWalk_lfPromotionFileNamedOnceByItsFileName) {
  PromotionFixture f;
  write(f.pack() / "abc.fed", lfOnly(joinLines(validFedFile("ABC"))));
  OverviewStatus overview;
  bool anyErrors = false;
  const FedWalkStep step = IndividualFedCheck(f.model, f.checks, overview, 0, anyErrors);
  EXPECT_TRUE(step.failed);
  EXPECT_THAT(step.errorLog.text, HasSubstr("'abc.fed' do not end in CR LF"));
  EXPECT_THAT(step.errorLog.text, Not(HasSubstr("ABC Wrestling")));
}

// A file the pack's own readers could not read whole is an error of the look
// over the pack's files; a mark is a warning; a text file of no kind of the
// pack's is only looked at.
TEST(UnreadRoads, packFileFindings_namesEveryOwnFileNotReadWhole) {
  struct Case {
    std::string name, how, reason;
  } cases[] = {
      {"promrel.qz1", "folder", "'promrel.qz1' is a folder"},
      {"promrel.qz1", "pipe", "'promrel.qz1' is no plain file"},
      {"promrel.qz1", "large", "'promrel.qz1' is too large"},
      {"promrel.qz1", "lines", "'promrel.qz1' holds too many lines"},
      {"alteregos.qz1", "lf", "'alteregos.qz1' do not end in CR LF"},
      {"abc.history", "lf", "'abc.history' do not end in CR LF"},
      {"abc.recap", "cut", "'abc.recap' has 4 lines"},
      {"abc.recap", "folder", "'abc.recap' is a folder"},
      {"venues.txt", "cut", "'venues.txt' has 13 lines"},
      {"scenario.txt", "pipe", "'scenario.txt' is no plain file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.how);
    PromotionFixture f;
    const fs::path path = f.pack() / c.name;
    if (c.how == "folder" || c.how == "pipe") {
      ASSERT_NO_FATAL_FAILURE(replaceWith(path, c.how));
    } else if (c.how == "large") {
      write(path, "");
      fs::resize_file(path, 300u << 20);
    } else if (c.how == "lines") {
      write(path, std::string(10'000'000, '\r'));
    } else if (c.how == "lf") {
      write(path, "a\nb\nc\n");
    } else {
      std::string lines;
      for (int i = 0; i < (c.name == "venues.txt" ? 13 : 4); ++i) lines += "x\r\n";
      write(path, lines);
    }
    const PackFileFindings found = packFileFindings(f.model.packFolder());
    ASSERT_EQ(found.errors.size(), 1u);
    EXPECT_THAT(found.errors[0], HasSubstr(c.reason));
  }

  PromotionFixture f;
  write(f.pack() / "notes.txt", "a\nb\n");
  write(f.pack() / "abc.history", "\xEF\xBB\xBFTitle\r\nJan\r\nMax Power\r\n");
  const PackFileFindings found = packFileFindings(f.model.packFolder());
  EXPECT_TRUE(found.errors.empty());
  ASSERT_EQ(found.warnings.size(), 1u);
  EXPECT_THAT(found.warnings[0], HasSubstr("'abc.history' holds a byte-order mark"));
}

// A mark at the head of a championships file is named at the promotion's
// open, though its check finds no error.
TEST(UnreadRoads, promotionOpen_namesAMarkInItsTitlesWithoutErrors) {
  PromotionFixture f;
  write(f.pack() / "abc.titles", "\xEF\xBB\xBF" + bytesOf(f.pack() / "abc.titles"));
  f.model.openPromotion.clear();
  PromotionOverviewState state;
  const PromotionOpenResult r = openPromotionFromList(f.model, f.checks, state, "ABC");
  ASSERT_EQ(r.outcome, PromotionOpenResult::Outcome::Opened);
  EXPECT_EQ(f.checks.FedErrors, "");
  EXPECT_TRUE(r.check.errorLog.show);
  EXPECT_THAT(r.check.errorLog.text, HasSubstr("'abc.titles' holds a byte-order mark"));
}

// A venues file cut short is read padded, but never written so: its save is
// refused and the file kept; the default venues are not imported from one.
TEST(UnreadRoads, cutVenuesFile_neverPaddedBySaveOrImport) {
  PromotionFixture f;
  std::string cut;
  for (int venue = 0; venue < 2; ++venue) cut += "Hall\r\nTown, ST\r\nTown\r\n500\r\nUSA\r\n-\r\n";
  cut += "Arena\r\n";
  write(f.pack() / "venues.txt", cut);
  const RecordFile<VenueRecord> read = readVenuesFile(f.model.packFolder());
  EXPECT_EQ(read.misread, Misread::CutRecords);
  const VenuesSave save = saveVenues(f.model.packFolder(), read.records);
  ASSERT_FALSE(save.messages.empty());
  EXPECT_THAT(save.messages.front().text, HasSubstr("'venues.txt' has 13 lines"));
  EXPECT_EQ(bytesOf(f.pack() / "venues.txt"), cut);

  const fs::path data = f.model.gameFolder / "Data";
  fs::create_directories(data);
  write(data / "venues.txt", cut);
  const RecordFile<VenueRecord> defaults = readDefaultVenuesFile(f.model.gameFolder);
  EXPECT_FALSE(defaults.status);
  EXPECT_TRUE(defaults.records.empty());
}

// A byte-order mark is named where the file is read and carried into no
// name: the default venues, a promotion imported, the title histories.
TEST(UnreadRoads, byteOrderMark_namedAndLeftOutOfNames) {
  PromotionFixture f;
  const std::string mark = "\xEF\xBB\xBF";
  const fs::path data = f.model.gameFolder / "Data";
  fs::create_directories(data);
  write(data / "venues.txt", mark + "Hall\r\nTown, ST\r\nTown\r\n500\r\nUSA\r\n-\r\n");
  const RecordFile<VenueRecord> venues = readDefaultVenuesFile(f.model.gameFolder);
  ASSERT_TRUE(venues.status);
  ASSERT_EQ(venues.records.size(), 1u);
  EXPECT_EQ(venues.records[0].VenueName, "Hall");
  EXPECT_THAT(venues.warning, HasSubstr("'venues.txt' begins with a byte-order mark"));

  const std::string history = mark + "Old Title\r\nJan 2000\r\nMax Power\r\nNew Title\r\nJan 2001\r\nAva Stone\r\n";
  write(f.pack() / "abc.history", history);
  std::string error;
  auto read = readTitleHistoryFile(f.model.packFolder(), "abc.history", &error);
  ASSERT_TRUE(read) << error;
  EXPECT_THAT(read->problem, HasSubstr("'abc.history' begins with a byte-order mark"));
  read->entries.push_back({"Third Title", "Jan 2002", "Cal Reed"});
  ASSERT_TRUE(writeTitleHistoryFile(f.model.packFolder(), "abc.history", read->entries));
  EXPECT_EQ(bytesOf(f.pack() / "abc.history").find(mark), std::string::npos);

  // The other pack's promotion: a mark, and one whose lines end in LF alone.
  const PackPath other = packDir(f.model.gameFolder, PackText("Other Pack"));
  fs::create_directories(other.disk());
  write(other.disk() / "zzz.fed", mark + joinLines(validFedFile("ZZZ")));
  write(other.disk() / "lf.fed", lfOnly(joinLines(validFedFile("LFP"))));
  std::vector<std::string> listed;
  for (const ImportSource& s : importablePromotions(other)) listed.push_back(s.initials);
  EXPECT_THAT(listed, ::testing::UnorderedElementsAre("ZZZ", "lf.fed"));
  const auto sources = importablePromotions(other);
  const PromotionImport done = importPromotion(f.model, other, *importSourceFor(sources, "ZZZ"));
  EXPECT_TRUE(done.rowAdded) << done.failure;
  EXPECT_EQ(bytesOf(f.pack() / "zzz.fed"), joinLines(validFedFile("ZZZ")));
  ASSERT_FALSE(f.model.fedTable.empty());
  EXPECT_EQ(f.model.fedTable.back().ListOfFedInitials, "ZZZ");
  const PromotionImport refused = importPromotion(f.model, other, *importSourceFor(sources, "lf.fed"));
  EXPECT_FALSE(refused.rowAdded);
  EXPECT_THAT(refused.failure, HasSubstr("'lf.fed' do not end in CR LF"));
}

// Whatever the old name, a rename never gives two wrestlers one name; two
// who share an old name and would part are told a way out that works.
TEST(UnreadRoads, renameFromAnEmptyMarkerName_collidesLikeAnyOther) {
  for (const char* marker : {"Na", "NA", "-", "None", "vacant"}) {
    std::vector<WrestlerRecord> roster(2);
    roster[0].NormalName = roster[0].OriginalName = "Cat";
    roster[1].OriginalName = marker;
    roster[1].NormalName = "Cat ";
    EXPECT_FALSE(planRenames(roster).conflict) << marker;  // "Cat " is not "Cat" until stored
    const RenamePlan stored = planStoredRenames(roster);
    ASSERT_TRUE(stored.conflict) << marker;
    EXPECT_EQ(stored.conflict->name, "Cat");
    roster[1].NormalName = "Cat";
    EXPECT_TRUE(planRenames(roster).conflict) << marker;
  }
  // "Na " trimmed by the check beside "Na".
  std::vector<WrestlerRecord> trimmed(2);
  trimmed[0].NormalName = trimmed[0].OriginalName = "Na";
  trimmed[1].NormalName = trimmed[1].OriginalName = "Na ";
  ASSERT_TRUE(planStoredRenames(trimmed).conflict);

  std::vector<WrestlerRecord> shared(2);
  shared[0].OriginalName = shared[1].OriginalName = "Cat ";
  shared[0].NormalName = "Cat ";
  shared[1].NormalName = "Dog";
  const RenamePlan plan = planStoredRenames(shared);
  ASSERT_TRUE(plan.conflict);
  const std::string message = renameConflictMessage(*plan.conflict);
  EXPECT_THAT(message, HasSubstr("the same new name"));
  EXPECT_THAT(message, Not(HasSubstr("one at a time")));
  // The way out it gives: both take one name in this save, which is no conflict.
  shared[0].NormalName = "Dog";
  EXPECT_FALSE(planStoredRenames(shared).conflict);
}

}  // namespace
}  // namespace editor

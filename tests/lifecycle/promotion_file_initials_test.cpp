#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "common/text_file.h"
#include "lifecycle/pack_open.h"
#include "lifecycle/promotion_upgrade.h"
#include "pack/promotion_file.h"
#include "promotions/promotion_import.h"
#include "promotions/promotion_open.h"
#include "support/fake_random.h"
#include "support/pack_builder.h"
#include "support/promotion_fixture.h"
#include "support/temp_dir.h"
#include "synthetic_pack.h"
#include "validation/confirmation_sequence.h"
#include "validation/promotion_walk.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::string_literals;

constexpr const char* kPackName = "Initials Pack";
const std::string kMark = "\xEF\xBB\xBF";

std::string bytesOf(const fs::path& path) { return readBytes(path).value_or("<missing>"); }

void write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = bytesOf(e.path());
  return files;
}

// A synthetic pack (TCW, GPW, NXF) whose GPW.fed is rewritten by `change`,
// opened in `session`; what the open said, one text.
struct InitialsPack {
  TempDir dir;
  fs::path game = dir.path() / "game";
  fs::path pack = game / "Data Packs" / kPackName;
  Session session;
  std::string said;

  template <class Change>
  explicit InitialsPack(Change change) {
    SyntheticPackOptions options;
    options.name = kPackName;
    EXPECT_TRUE(writeSyntheticPack(game, options));
    write(pack / "GPW.fed", change(bytesOf(pack / "GPW.fed")));
    session.model.gameFolder = game;
    const OpenResult opened = OpenPack(session, kPackName);
    EXPECT_TRUE(opened.opened);
    for (const Message& m : opened.messages) said += m.text + "|";
  }
  const FedTableRow* row(const std::string& fileName) const {
    for (const FedTableRow& r : session.model.fedTable)
      if (r.ListOfFedFiles == fileName) return &r;
    return nullptr;
  }
  // Check Now over every row: each step's window text, and the warnings of GPW's step.
  std::string checkNow(std::string* gpwWarnings = nullptr) {
    OverviewStatus overview;
    bool anyErrors = false;
    std::string shown;
    for (std::size_t r = 0; r < 10; ++r) {
      const FedWalkStep step = IndividualFedCheck(session.model, session.checks, overview, r, anyErrors);
      if (step.ended) break;
      shown += step.errorLog.text + "|";
      if (gpwWarnings && r < session.model.fedTable.size() && session.model.fedTable[r].ListOfFedFiles == "GPW.fed")
        *gpwWarnings = session.checks.WarningsFound;
    }
    return shown;
  }
  // Confirm Data Pack to its end, going on past every report.
  bool confirm(std::string& shown) {
    FakeRandom random;
    ConfirmationSequence seq(session, realConfirmationSteps(random, [] { return true; }));
    seq.start();
    for (int ticks = 0; seq.timerEnabled() && ticks < 100; ++ticks)
      if (const auto r = seq.tick(); r.errorLog) {
        shown += r.errorLog->text + "|";
        seq.continueChecks() || seq.nextPromotion();
      }
    return seq.verified();
  }
};

// A promotion file a text editor saved as UTF-8 names its promotion by its
// initials alone: the mark is named as left out at the open, and no road that
// reads the file carries it into the initials.
TEST(PromotionFileInitials, markedFile_initialsWithoutTheMarkOnEveryRoad) {
  InitialsPack p([](const std::string& bytes) { return kMark + bytes; });
  const FedTableRow* gpw = p.row("GPW.fed");
  ASSERT_NE(gpw, nullptr);
  EXPECT_EQ(gpw->ListOfFedInitials, "GPW");
  EXPECT_EQ(gpw->OGinitials, "GPW");
  EXPECT_THAT(p.said, HasSubstr(byteOrderMarkLeftOutMessage("GPW.fed")));
  EXPECT_THAT(p.said, Not(HasSubstr("stay in its values")));

  // The promotion's own open: line 1 is the initials, and the mark is told.
  PromotionOpenResult opened =
      openPromotionFromList(p.session.model, p.session.checks, p.session.promotionOverview, "GPW");
  EXPECT_EQ(opened.outcome, PromotionOpenResult::Outcome::Opened) << opened.warning;
  ASSERT_FALSE(p.session.model.openPromotion.fedfile.empty());
  EXPECT_EQ(p.session.model.openPromotion.fedfile.front(), "GPW");
  EXPECT_THAT(p.session.checks.WarningsFound, HasSubstr(byteOrderMarkLeftOutMessage("GPW.fed")));

  std::string shown;
  EXPECT_TRUE(p.confirm(shown)) << shown;
  std::string warnings;
  shown += p.checkNow(&warnings);
  EXPECT_THAT(shown, HasSubstr("No errors were found for the promotion GPW "));
  EXPECT_THAT(shown + warnings, Not(HasSubstr(kMark)));
  for (const FedTableRow& row : p.session.model.fedTable) EXPECT_THAT(row.ListOfFedInitials, Not(HasSubstr(kMark)));
  // No file of the pack took the mark into a value; the checked file lost it.
  for (const auto& [name, bytes] : snapshot(p.pack)) EXPECT_THAT(bytes, Not(HasSubstr(kMark))) << name;
  EXPECT_EQ(bytesOf(p.pack / "GPW.fed").substr(0, 5), "GPW\r\n");
}

// A promotion file whose lines end in LF alone cannot be read line by line:
// its file name stands in for initials, so its whole text never becomes a
// name, every road stops on it, and no save writes its text anywhere.
TEST(PromotionFileInitials, lfFile_fileNameStandsIn_andNoSaveWritesItsText) {
  InitialsPack p([](std::string bytes) {
    std::erase(bytes, '\r');
    return bytes;
  });
  const FedTableRow* gpw = p.row("GPW.fed");
  ASSERT_NE(gpw, nullptr);
  EXPECT_EQ(gpw->ListOfFedInitials, "GPW.fed");
  EXPECT_EQ(gpw->OGinitials, "GPW.fed");
  EXPECT_THAT(p.said, HasSubstr(loneLineFeedMessage("GPW.fed")));
  const std::string whole = "GPW\nPromotion GPW Wrestling";
  const auto before = snapshot(p.pack);

  std::string shown;
  EXPECT_FALSE(p.confirm(shown));
  EXPECT_THAT(shown, HasSubstr(loneLineFeedMessage("GPW.fed")));
  const std::string walked = p.checkNow();
  EXPECT_THAT(walked, HasSubstr("GPW.fed"));
  const PromotionOpenResult opened =
      openPromotionFromList(p.session.model, p.session.checks, p.session.promotionOverview, "GPW.fed");
  EXPECT_NE(opened.outcome, PromotionOpenResult::Outcome::Opened);
  for (const std::string& text : {shown, walked, opened.warning, opened.check.errorLog.text})
    EXPECT_THAT(text, Not(HasSubstr(whole)));

  const auto after = snapshot(p.pack);
  EXPECT_EQ(after.at("GPW.fed"), before.at("GPW.fed"));
  for (const auto& [name, bytes] : after)
    if (name != "GPW.fed") {
      EXPECT_THAT(bytes, Not(HasSubstr(whole))) << name;
    }
}

// The initials a promotion file's bytes name, as every table takes them.
TEST(PromotionFileInitials, fromBytes) {
  struct Case {
    std::string bytes, initials;
  } cases[] = {
      {"GPW\r\nName\r\n", "GPW"},
      {kMark + "GPW\r\nName\r\n", "GPW"},
      {kMark + " GPW \r\nName", "GPW"},
      {"GPW\nName\n", "GPW.fed"},              // its lines ran together
      {"GPW\r\nName\nMore\r\n", "GPW"},        // line 1 is whole; the file is named apart
      {"", ""},
      {kMark, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(promotionFileInitials(c.bytes, "GPW.fed"), c.initials) << c.bytes;
  EXPECT_EQ(promotionFileLines(kMark + "A\r\nB").front(), "A");
  EXPECT_EQ(promotionFileByteWarning("A\r\n", "a.fed"), "");
  EXPECT_EQ(promotionFileByteWarning(kMark + "A\r\n", "a.fed"), byteOrderMarkLeftOutMessage("a.fed"));
  EXPECT_THAT(promotionFileByteWarning(kMark + "A\0B"s, "a.fed"), HasSubstr("holds NUL bytes"));
}

// An older promotion file with a mark: the titles taken out of it name their
// owner without the mark.
TEST(PromotionFileInitials, markedOldFormUpgrade_titlesOwnedByTheInitials) {
  TempDir dir;
  PackBuilder pack(makeGameFolder(dir.path()), "Old Pack");
  pack.mainData(447).rawFile("old.fed", kMark + joinLines(samplePromotion238("OLD", {"World", "TV"})));
  Messages messages;
  UpgradePromotionFiles(PackPath::fromDisk(pack.folder()), messages);
  const auto titles = readChampionshipsFile(PackPath::fromDisk(pack.folder()), "old");
  ASSERT_FALSE(titles.records.empty());
  for (const TitleRecord& t : titles.records) EXPECT_EQ(t.TitleOwnerInitials, "OLD");
  EXPECT_EQ(bytesOf(pack.folder() / "old.fed").substr(0, 5), "OLD\r\n");
}

// An import is refused over a promotion file of this pack whose initials,
// once the mark is left out, are the source's.
TEST(PromotionFileInitials, importRefusedOverMarkedInitialsOnDisk) {
  PromotionFixture f;
  write(f.pack() / "new.fed", kMark + joinLines(validFedFile("NEW")));
  EXPECT_TRUE(importRefused(f.model, {"other.fed", "NEW"}));
  EXPECT_FALSE(importRefused(f.model, {"other.fed", "OTHER"}));
}

}  // namespace
}  // namespace editor

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "common/text_file.h"
#include "lifecycle/pack_open.h"
#include "support/confirm_run.h"
#include "support/temp_dir.h"
#include "synthetic_pack.h"
#include "validation/confirmation_sequence.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr const char* kPackName = "Unread Pack";

fs::path writePack(const TempDir& dir) {
  SyntheticPackOptions options;
  options.name = kPackName;
  const fs::path game = dir.path() / "game";
  EXPECT_TRUE(writeSyntheticPack(game, options));
  return game;
}

// A file the check could not read is an error of the run, named in the
// readers' words: the pack is never called ready over it.
TEST(UnreadFiles, confirmOverAFileNotReadWhole_isNeverVerified) {
  struct Case {
    std::string name, how, reason;
  } cases[] = {
      {"promrel.qz1", "folder", "'promrel.qz1' is a folder"},
      {"promrel.qz1", "pipe", "'promrel.qz1' is no plain file"},
      {"GPW.fed", "pipe", "'GPW.fed' is no plain file"},
      {"alteregos.qz1", "lf", "'alteregos.qz1' do not end in CR LF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.how);
    TempDir dir;
    const fs::path game = writePack(dir);
    Session session;
    session.model.gameFolder = game;
    ASSERT_TRUE(OpenPack(session, kPackName).opened);
    const fs::path path = game / "Data Packs" / kPackName / c.name;
    fs::remove_all(path);
    if (c.how == "folder") fs::create_directory(path);
    if (c.how == "pipe") {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
    if (c.how == "lf") {
      ASSERT_TRUE(saveFile(path, [](std::ostream& out) { out << "a\nb\nc\nd\n"; }));
    }
    std::string shown;
    const StatusLabel wrestlersBefore = session.overview.WrestlersInfo2;
    EXPECT_FALSE(confirmToTheEnd(session, shown));
    EXPECT_THAT(shown, HasSubstr(c.reason));
    if (c.name != "GPW.fed") {  // the roster itself was never found wanting
      EXPECT_EQ(session.overview.WrestlersInfo2, wrestlersBefore);
    }
  }
}

// However many odd promotion files a pack holds, the open says so in one
// message that lists at most twenty.
TEST(UnreadFiles, manyOddPromotionFiles_oneMessageAtTheOpen) {
  TempDir dir;
  const fs::path game = writePack(dir);
  const fs::path pack = game / "Data Packs" / kPackName;
  for (int i = 0; i < 150; ++i) {
    const fs::path odd = pack / ("odd" + std::to_string(i) + ".fed");
    if (i % 3 == 0) {
      fs::create_directory(odd);
    } else if (i % 3 == 1) {
      ASSERT_EQ(::mkfifo(odd.c_str(), 0600), 0);
    } else {
      std::ofstream(pack / ("odd" + std::to_string(i) + "\xE2\x82\xAC\xE2\x80\x8B.fed"));  // no Windows-1252 name
    }
  }
  Session session;
  session.model.gameFolder = game;
  const OpenResult opened = OpenPack(session, kPackName);
  ASSERT_TRUE(opened.opened);
  int naming = 0;
  for (const Message& m : opened.messages)
    if (m.text.find("odd") != std::string::npos) {
      ++naming;
      EXPECT_THAT(m.text, HasSubstr("and 130 more"));
    }
  EXPECT_EQ(naming, 1);
}

// The open names a scenario file or a recap it could not read, never passing
// them by as missing.
TEST(UnreadFiles, openNamesScenarioAndRecapsItCouldNotRead) {
  struct Case {
    std::string name, how, reason;
  } cases[] = {
      {"scenario.txt", "folder", "'scenario.txt' is a folder"},
      {"scenario.txt", "lines", "'scenario.txt' holds too many lines"},
      {"abc.recap", "pipe", "'abc.recap' is no plain file"},
      {"abc.recap", "folder", "'abc.recap' is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.how);
    TempDir dir;
    const fs::path game = writePack(dir);
    const fs::path path = game / "Data Packs" / kPackName / c.name;
    fs::remove_all(path);
    if (c.how == "folder") {
      fs::create_directory(path);
    } else if (c.how == "pipe") {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else {
      std::ofstream(path, std::ios::binary) << std::string(5'000'000, '\r');
    }
    Session session;
    session.model.gameFolder = game;
    const OpenResult opened = OpenPack(session, kPackName);
    ASSERT_TRUE(opened.opened);
    std::string said;
    for (const Message& m : opened.messages) said += m.text + "|";
    EXPECT_THAT(said, HasSubstr(c.reason));
  }
}

}  // namespace
}  // namespace editor

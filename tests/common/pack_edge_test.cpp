// The pack's edge, over every section's pack-file operations, three ways: names
// with letters outside ASCII (UTF-8 on disk, Windows-1252 in pack texts), a
// link in the entry's place pointing out of the pack, and a hidden name.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "common/main_data.h"
#include "common/paths.h"
#include "common/recap_pictures.h"
#include "common/text_file.h"
#include "lifecycle/pack_deletion.h"
#include "optional_sections/recap_editing.h"
#include "pack_settings/key_details.h"
#include "pack_settings/start_date_move.h"
#include "pack_settings/visuals.h"
#include "promotions/promotion_delete.h"
#include "promotions/promotion_file.h"
#include "promotions/promotion_import.h"
#include "promotions/promotion_overview_state.h"
#include "promotions/promotion_save.h"
#include "roster/roster_import.h"
#include "roster/wrestler_handover.h"
#include "support/fake_random.h"
#include "support/key_details_pack.h"
#include "support/pack_builder.h"
#include "support/promotion_fixture.h"
#include "support/temp_dir.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

std::string bytesOf(const fs::path& p) { return readBytes(p).value_or("<missing>"); }

// Every file under a folder with its bytes (links as their targets' texts).
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const std::string rel = fs::relative(e.path(), dir).string();
    if (e.is_symlink())
      files[rel] = "-> " + fs::read_symlink(e.path()).string();
    else if (e.is_regular_file())
      files[rel] = bytesOf(e.path());
    else
      files[rel] = "<folder>";
  }
  return files;
}

enum class Way { Accented, Link, Hidden };

// A pack of the promotion fixture (ABC, XYZ) and, beside the game folder, a
// sandbox of sentinel files that no operation may touch, list or load.
struct Edge {
  explicit Edge(Way w) : way(w) {
    fs::create_directories(sandbox);
    for (const char* name : {"outside.jpg", "outside.fed", "outside.titles", "outside.recap"})
      std::ofstream(sandbox / name, std::ios::binary) << "sentinel " << name << "\r\n";
    fs::create_directories(sandbox / "Folder");
    std::ofstream(sandbox / "Folder" / "inner.jpg", std::ios::binary) << "inner\r\n";
    sentinels = snapshot(sandbox);
  }

  PackPath pack() const { return f.model.packFolder(); }

  // Puts an entry of the way into `folder` (relative to the pack): "Café"
  // style (the Windows-1252 `stem`), a link to the sandbox's "outside<ext>",
  // or ".hidden<ext>", each after `prefix`. Returns the pack text that names it.
  PackText place(const std::string& folder, const std::string& stem, const std::string& ext,
                 const std::string& bytes, const std::string& prefix = "") {
    const PackPath dir = folderOf(folder);
    fs::create_directories(dir.disk());
    switch (way) {
      case Way::Accented: {
        const PackText name(prefix + stem + ext);
        writeBytes((dir / name).disk(), bytes);
        return name;
      }
      case Way::Link: {
        const PackText name(prefix + "link" + ext);
        fs::create_symlink(sandbox / ("outside" + ext), (dir / name).disk());
        return name;
      }
      case Way::Hidden: {
        const PackText name("." + prefix + "hidden" + ext);
        writeBytes((dir / name).disk(), bytes);
        return name;
      }
    }
    return PackText("");
  }
  // The way's folder in the folder's place: for a link, the sandbox's "Folder".
  void placeFolder(const std::string& folder) {
    const PackPath dir = folderOf(folder);
    if (way == Way::Link) {
      fs::remove_all(dir.disk());
      fs::create_directories(dir.parent().disk());
      fs::create_directory_symlink(sandbox / "Folder", dir.disk());
    }
  }
  PackPath folderOf(const std::string& folder) const {
    PackPath dir = pack();
    for (const auto& part : fs::path(folder)) dir = dir / PackText(part.string());
    return dir;
  }
  static void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // Whether the placed entry counts as part of the pack.
  bool counts() const { return way == Way::Accented; }

  Way way;
  PromotionFixture f;
  fs::path sandbox = f.dir.path() / "sandbox";
  std::map<std::string, std::string> sentinels;
};

struct Case {
  const char* operation;
  std::function<void(Edge&)> run;
};

const Lines kRecapBody{"x.jpg", "top", "A line"};

const std::vector<Case>& cases() {
  static const std::vector<Case> table{
      {"visuals: each picture listed and stored by Confirm",
       [](Edge& e) {
         for (PictureKind kind : {PictureKind::Cover, PictureKind::Background1, PictureKind::Heading}) {
           const PictureKindInfo& info = pictureKindInfo(kind);
           const std::string folder = info.inScreens ? "Images/Screens" : "Images";
           const std::string prefix = kind == PictureKind::Cover        ? "cover_"
                                      : kind == PictureKind::Heading    ? "header_"
                                                                        : "bg_";
           const PackText name = e.place(folder, "Caf\xE9", ".jpg", "jpg", prefix);
           const auto listed = File1(pictureFolder(e.pack(), kind), info.patterns);
           EXPECT_EQ(std::count(listed.begin(), listed.end(), name.bytes()), e.counts() ? 1 : 0);
           Lines maindata = mainDataLines(447);
           VisualsChoice choice = openVisuals(maindata, e.pack());
           choice[kind] = name.bytes();
           const Lines stored = storeVisuals(maindata, e.pack(), choice);
           EXPECT_EQ(stored[idx(info.line)], e.counts() ? name.bytes() : std::string(info.noneValue))
               << info.title;
         }
       }},
      {"people picture: found for the wrestler's edit box, listed for the import",
       [](Edge& e) {
         const PackText name = e.place("Images/People", "\xD1" "and\xFA", ".jpg", "jpg");
         EXPECT_EQ(findPeoplePicture(e.pack(), name.bytes()).has_value(), e.counts());
         EXPECT_EQ(findPeoplePicture(e.pack(), name.bytes()).has_value() &&
                       bytesOf(findPeoplePicture(e.pack(), name.bytes())->disk()) == "jpg",
                   e.counts());
         const auto listed = importablePictures(e.pack());
         EXPECT_EQ(std::count(listed.begin(), listed.end(), name.bytes()), e.counts() ? 1 : 0);
       }},
      {"recap picture: found, counted and deleted",
       [](Edge& e) {
         const PackText name = e.place("Images/Recap", "D\xE9" "fi", ".jpg", "jpg");
         EXPECT_EQ(recapPictureExists(e.pack(), name.bytes()), e.counts());
         EXPECT_EQ(countRecapPictures(e.pack()), e.counts() ? 1u : 0u);
         EXPECT_TRUE(deleteRecapPicture(e.pack(), name.bytes()).ok());
         EXPECT_FALSE(fs::exists(fs::symlink_status((e.folderOf("Images/Recap") / name).disk())) &&
                      e.counts());
       }},
      {"recap: save with the picture, use count, delete",
       [](Edge& e) {
         const PackText pic = e.place("Images/Recap", "D\xE9" "fi", ".jpg", "jpg");
         RecapEdit recap;
         recap.CurrentRecapFile = "abc.recap";
         recap.add(pic.bytes(), "A line");
         const RecapSaveResult saved = saveRecap(recap, e.pack());
         EXPECT_EQ(saved.saved, e.counts());
         EXPECT_EQ(recapImageUseCount(e.pack(), pic.bytes()), e.counts() ? 1u : 0u);
         EXPECT_TRUE(deleteRecapFile(e.pack(), "abc.recap").ok());
         EXPECT_FALSE(fs::exists(e.pack().disk() / "abc.recap"));
       }},
      {"recap file of the promotion: listed, counted, deleted",
       [](Edge& e) {
         const PackText recap = e.place("", "Caf\xE9", ".recap", joinLines(kRecapBody));
         const std::string base = recap.bytes().substr(0, recap.bytes().size() - 6);
         const FedTable table{{base + ".fed", "CAF", "CAF", "4", "USA"}};
         const RecapLists lists = RecapListsRefresh(table, e.pack());
         EXPECT_EQ(lists.EditList.size(), e.counts() ? 1u : 0u);
         EXPECT_EQ(lists.CreateList.size(), e.counts() ? 0u : 1u);
         EXPECT_EQ(recapFileExists(e.pack(), recap.bytes()), e.counts());
         e.writeBytes(e.pack().disk() / "x.jpg", "x");
         EXPECT_EQ(recapImageUseCount(e.pack(), "x.jpg"), e.counts() ? 1u : 0u);
         EXPECT_TRUE(deleteRecapFile(e.pack(), recap.bytes()).ok());
         const bool stays = fs::exists(fs::symlink_status((e.pack() / recap).disk()));
         EXPECT_EQ(stays, !e.counts());  // a link or hidden file is no recap: left alone
       }},
      {"start-date move: championships and promotion files",
       [](Edge& e) {
         const PackText titles =
             e.place("", "Caf\xE9", ".titles",
                     joinLines(linesFromRecords(std::vector<TitleRecord>{sampleTitle("CAF", "Caf")})));
         FakeRandom random;
         const StartDateMoveResult r =
             StartDateMove(e.f.model, {"Monday", "8", "May", "2022"}, random);
         EXPECT_TRUE(r.status.ok()) << r.status.error();
         bool moved = false;
         for (const FileWrite& w : r.files) moved = moved || w.name == titles.bytes();
         EXPECT_EQ(moved, e.counts());
       }},
      {"promotion import: listed, copied and opened",
       [](Edge& e) {
         PackBuilder other(e.f.model.gameFolder, "Other");
         const PackPath otherPack = PackPath::fromDisk(other.folder());
         // The entry lies in the other pack: place it there through a second edge view.
         const PackPath saved = e.pack();
         const PackText name = [&] {
           const std::string bytes = joinLines(samplePromotionLines("CAF"));
           switch (e.way) {
             case Way::Accented:
               e.writeBytes((otherPack / PackText("caf\xE9.fed")).disk(), bytes);
               return PackText("caf\xE9.fed");
             case Way::Link:
               fs::create_symlink(e.sandbox / "outside.fed", (otherPack / "link.fed").disk());
               return PackText("link.fed");
             case Way::Hidden:
               e.writeBytes((otherPack / ".hidden.fed").disk(), bytes);
               return PackText(".hidden.fed");
           }
           return PackText("");
         }();
         const auto sources = importablePromotions(otherPack);
         ASSERT_EQ(sources.size(), e.counts() ? 1u : 0u);
         if (!e.counts()) return;
         EXPECT_EQ(sources[0].fileName, name.bytes());
         const PromotionImport r = importPromotion(e.f.model, otherPack, sources[0]);
         EXPECT_TRUE(r.failure.empty()) << r.failure;
         EXPECT_TRUE(fs::is_regular_file(saved.disk() / "caf\xC3\xA9.fed"));
         EXPECT_TRUE(readPromotionFile(saved, name.bytes()).has_value());
       }},
      {"wrestler import: the other pack's files in the entries' places",
       [](Edge& e) {
         PackBuilder other(e.f.model.gameFolder, "Other");
         other.mainData(447).wrestlers({sampleWrestler("Guest")});
         const PackPath otherPack = PackPath::fromDisk(other.folder());
         if (e.way == Way::Link) {
           fs::remove(otherPack.disk() / "wrestlers.qz1");
           fs::create_symlink(e.sandbox / "outside.fed", otherPack.disk() / "wrestlers.qz1");
         } else if (e.way == Way::Hidden) {
           fs::rename(otherPack.disk() / "wrestlers.qz1", otherPack.disk() / ".wrestlers.qz1");
         }
         const ImportLoad load = loadImportedWrestlers(otherPack);
         EXPECT_EQ(load.found, e.way == Way::Accented);
       }},
      {"promotion delete: its files in the entries' places",
       [](Edge& e) {
         const PackText fed = e.place("", "Caf\xE9", ".fed", joinLines(samplePromotionLines("CAF")));
         e.place("", "Caf\xE9", ".titles", "t\r\n");
         e.f.model.fedTable.push_back({fed.bytes(), "CAF", "CAF", "4", "USA"});
         const PromotionDeletion d =
             deletePromotion(e.f.model, std::string("CAF"), PromotionDeleteFrom::List, [] { return false; });
         EXPECT_TRUE(d.complete) << d.message;
         EXPECT_FALSE(fs::exists(fs::symlink_status((e.pack() / fed).disk())) && e.counts());
       }},
      {"pack delete: removes the pack, never what its links point to",
       [](Edge& e) {
         e.place("", "Caf\xE9", ".fed", "x");
         e.placeFolder("Images/People");
         PackBuilder(e.f.model.gameFolder, "Caf\xE9");
         const PackDeletion d = deletePack(e.f.model.gameFolder, "Caf\xE9");
         EXPECT_EQ(d.outcome, PackDeletion::Outcome::Complete) << d.message;
         EXPECT_FALSE(fs::exists(e.f.model.gameFolder / "Data Packs" / "Caf\xC3\xA9"));
         const PackDeletion own = deletePack(e.f.model.gameFolder, "Test Pack");
         EXPECT_EQ(own.outcome, PackDeletion::Outcome::Complete) << own.message;
       }},
      {"pictures folder in a link's place: nothing outside listed or found",
       [](Edge& e) {
         e.placeFolder("Images/Recap");
         e.placeFolder("Images/People");
         if (e.way != Way::Link) return;
         EXPECT_EQ(countRecapPictures(e.pack()), 0u);
         EXPECT_FALSE(recapPictureExists(e.pack(), "inner.jpg"));
         EXPECT_FALSE(findPeoplePicture(e.pack(), "inner.jpg").has_value());
         EXPECT_THAT(importablePictures(e.pack()), IsEmpty());
         EXPECT_FALSE(deleteRecapPicture(e.pack(), "inner.jpg").ok() &&
                      !fs::exists(e.sandbox / "Folder" / "inner.jpg"));
       }},
  };
  return table;
}

void runAll(Way way) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.operation);
    Edge e(way);
    c.run(e);
    EXPECT_EQ(snapshot(e.sandbox), e.sentinels);
  }
}

TEST(PackEdgeTest, accentedNames_countAsPackFiles) { runAll(Way::Accented); }
TEST(PackEdgeTest, linksOutOfThePack_neverFollowed) { runAll(Way::Link); }
TEST(PackEdgeTest, hiddenNames_neitherListedNorFound) { runAll(Way::Hidden); }

}  // namespace
}  // namespace editor

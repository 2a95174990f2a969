// The pack's edge, over every section's pack-file operations, three ways: names
// with letters outside ASCII (UTF-8 on disk, Windows-1252 in pack texts), a
// link in the entry's place pointing out of the pack, and a hidden name.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "championships/championships_rules.h"
#include "pack/main_data.h"
#include "pack/pack_titles.h"
#include "common/file_gate.h"
#include "common/pack_change.h"
#include "common/paths.h"
#include "pack/recap_pictures.h"
#include "common/text_file.h"
#include "lifecycle/pack_deletion.h"
#include "lifecycle/pack_open.h"
#include "ui/session.h"
#include "optional_sections/recap_editing.h"
#include "optional_sections/venue_editing.h"
#include "pack/venues_file.h"
#include "pack_settings/key_details.h"
#include "pack_settings/start_date_move.h"
#include "pack_settings/visuals.h"
#include "promotion_details/general_details.h"
#include "promotions/promotion_delete.h"
#include "pack/promotion_file.h"
#include "promotions/promotion_import.h"
#include "promotions/promotion_open.h"
#include "rules/promotion_overview_state.h"
#include "promotions/promotion_save.h"
#include "pack/alter_egos_file.h"
#include "pack/promrel_file.h"
#include "roster/roster_import.h"
#include "shows/big_shows.h"
#include "shows/weekly_shows.h"
#include "pack/wrestlers_file.h"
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
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::Not;

// The bytes on disk, read past the editor, whose reads finish a pending change.
std::string bytesOf(const fs::path& p) {
  // Opening in binary mode keeps the "\r\n" endings exactly as stored, so the comparisons in this
  // file match bytes, not translated text.
  std::ifstream in(p, std::ios::binary);
  // A missing path and a path that is not a regular file (such as a folder) both give the marker,
  // so neither can compare equal to real file contents; a link to a regular file passes and reads
  // as its target's bytes.
  if (!in || !fs::is_regular_file(p)) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file under a folder with its bytes (links as their targets' texts).
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  // A std::map orders entries by relative path, so two snapshots compare equal only when the same
  // names hold the same bytes, whatever order the directory walk took.
  std::map<std::string, std::string> files;
  // The walk does not follow directory links by default, so a linked folder is recorded once, as
  // its target text, and its contents are never read.
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const std::string rel = fs::relative(e.path(), dir).string();
    // A link is recorded by its target path rather than by its target's bytes, so retargeting a
    // link or turning it into a file changes the snapshot.
    if (e.is_symlink())
      files[rel] = "-> " + fs::read_symlink(e.path()).string();
    else if (e.is_regular_file())
      files[rel] = bytesOf(e.path());
    else
      files[rel] = "<folder>";
  }
  return files;
}

// Each of the three ways is run over the whole case table by one test below.
enum class Way { Accented, Link, Hidden };

// A pack of the promotion fixture (ABC, XYZ) and, beside the game folder, a
// sandbox of sentinel files that no operation may touch, list or load.
struct Edge {
  // The sentinels are written and snapshotted before any case runs, so any later change to the
  // sandbox shows up as a difference from this baseline.
  explicit Edge(Way w) : way(w) {
    fs::create_directories(sandbox);
    // These names are the "outside" + extension targets that place() links to for ".jpg", ".fed",
    // ".titles" and ".recap"; each file's content includes its own name, so a copy or swap between
    // them is also detected.
    for (const char* name : {"outside.jpg", "outside.fed", "outside.titles", "outside.recap"})
      std::ofstream(sandbox / name, std::ios::binary) << "sentinel " << name << "\r\n";
    // The sandbox "Folder" is the target of placeFolder's directory link, and "inner.jpg" is what
    // a lookup through that link would find.
    fs::create_directories(sandbox / "Folder");
    std::ofstream(sandbox / "Folder" / "inner.jpg", std::ios::binary) << "inner\r\n";
    sentinels = snapshot(sandbox);
  }

  // The fixture model's pack folder; every placed entry and pack-relative folder starts here.
  PackPath pack() const { return f.model.packFolder(); }

  // Puts an entry of the way into `folder` (relative to the pack): "Café"
  // style (the Windows-1252 `stem`), a link to the sandbox's "outside<ext>",
  // or ".hidden<ext>", each after `prefix`. Returns the pack text that names it.
  PackText place(const std::string& folder, const std::string& stem, const std::string& ext,
                 const std::string& bytes, const std::string& prefix = "") {
    // An empty folder string gives the pack folder itself, which is how the root-level ".fed",
    // ".titles" and ".recap" entries are placed.
    const PackPath dir = folderOf(folder);
    fs::create_directories(dir.disk());
    switch (way) {
      case Way::Accented: {
        // The stem's Windows-1252 byte stays in the PackText; the path's disk() form is the UTF-8
        // name the file is written under.
        const PackText name(prefix + stem + ext);
        writeBytes((dir / name).disk(), bytes);
        return name;
      }
      case Way::Link: {
        // The stem and bytes are ignored here: for ext ".jpg" with prefix "cover_" this makes
        // "cover_link.jpg" pointing at the sandbox's "outside.jpg".
        const PackText name(prefix + "link" + ext);
        fs::create_symlink(sandbox / ("outside" + ext), (dir / name).disk());
        return name;
      }
      case Way::Hidden: {
        // The dot goes before the prefix, so prefix "cover_" with ext ".jpg" gives
        // ".cover_hidden.jpg", hidden as a whole name.
        const PackText name("." + prefix + "hidden" + ext);
        writeBytes((dir / name).disk(), bytes);
        return name;
      }
    }
    // Reached by none of the three enumerators; it gives the function a return on every path.
    return PackText("");
  }
  // The way's folder in the folder's place: for a link, the sandbox's "Folder".
  void placeFolder(const std::string& folder) {
    // For the accented and hidden ways the folder is left as it is; only the link way replaces it.
    const PackPath dir = folderOf(folder);
    if (way == Way::Link) {
      // The real folder is removed with its contents first, because a directory link cannot be
      // created where a folder already stands.
      fs::remove_all(dir.disk());
      // The parent is kept or made, so for "Images/Recap" the "Images" folder stays real and only
      // "Recap" becomes the link.
      fs::create_directories(dir.parent().disk());
      fs::create_directory_symlink(sandbox / "Folder", dir.disk());
    }
  }
  PackPath folderOf(const std::string& folder) const {
    PackPath dir = pack();
    // Iterating a std::filesystem::path yields its parts, so "Images/Screens" becomes two PackText
    // steps, and an empty string yields none.
    for (const auto& part : fs::path(folder)) dir = dir / PackText(part.string());
    return dir;
  }
  static void writeBytes(const fs::path& p, const std::string& bytes) {
    // Binary mode writes the given bytes unchanged, so content such as "t\r\n" lands as written.
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // Whether the placed entry counts as part of the pack.
  bool counts() const { return way == Way::Accented; }

  Way way;
  // The fixture is declared before sandbox, so it is constructed first; sandbox's initialiser
  // reads f.dir and would use an unbuilt fixture if the two were reordered.
  PromotionFixture f;
  fs::path sandbox = f.dir.path() / "sandbox";
  // Filled by the constructor and compared after each case; the linked-folder test refreshes it
  // after adding its own files to the sandbox.
  std::map<std::string, std::string> sentinels;
};

// One row of the table: a label shown in failure traces and an action run against a freshly built
// Edge.
struct Case {
  const char* operation;
  std::function<void(Edge&)> run;
};

// Three lines in the order a RecapScreen takes them: picture name, "top", text.
const Lines kRecapBody{"x.jpg", "top", "A line"};

const std::vector<Case>& cases() {
  // A function-local static, built once on first call and shared by all three runAll tests.
  static const std::vector<Case> table{
      {"visuals: each picture listed and stored by Confirm",
       [](Edge& e) {
         // Each of the three kinds has its own folder, patterns, line and none value, looked up
         // through pictureKindInfo.
         for (PictureKind kind : {PictureKind::Cover, PictureKind::Background1, PictureKind::Heading}) {
           const PictureKindInfo& info = pictureKindInfo(kind);
           const std::string folder = info.inScreens ? "Images/Screens" : "Images";
           // Each kind gets its own name prefix; Background1 gets "bg_".
           const std::string prefix = kind == PictureKind::Cover        ? "cover_"
                                      : kind == PictureKind::Heading    ? "header_"
                                                                        : "bg_";
           // For the link way this is "cover_link.jpg" and the like; for the hidden way
           // ".cover_hidden.jpg"; the accented way uses the Windows-1252 stem.
           const PackText name = e.place(folder, "Caf\xE9", ".jpg", "jpg", prefix);
           const auto listed = File1(pictureFolder(e.pack(), kind), info.patterns);
           // Exactly one listing for an accented name, none for a link or hidden name.
           EXPECT_EQ(std::count(listed.begin(), listed.end(), name.bytes()), e.counts() ? 1 : 0);
           // Each kind's pass starts from fresh main data, so one kind's stored choice cannot
           // carry into the next.
           Lines maindata = mainDataLines(447);
           VisualsChoice choice = openVisuals(maindata, e.pack());
           choice[kind] = name.bytes();
           const Lines stored = storeVisuals(maindata, e.pack(), choice);
           // Storing keeps the chosen name only when the file counts; otherwise the kind's none
           // value is what ends up on its line.
           EXPECT_EQ(stored[idx(info.line)], e.counts() ? name.bytes() : std::string(info.noneValue))
               << info.title;
         }
       }},
      {"people picture: found for the wrestler's edit box, listed for the import",
       [](Edge& e) {
         // The literal is split because a \x escape takes every following hex digit: written as
         // one literal, the "a" after the escape would be read into it.
         const PackText name = e.place("Images/People", "\xD1" "and\xFA", ".jpg", "jpg");
         EXPECT_EQ(findPeoplePicture(e.pack(), name.bytes()).has_value(), e.counts());
         // Beyond being found, the found path must read as the placed "jpg" bytes; for a link the
         // && keeps the expectation false.
         EXPECT_EQ(findPeoplePicture(e.pack(), name.bytes()).has_value() &&
                       bytesOf(findPeoplePicture(e.pack(), name.bytes())->disk()) == "jpg",
                   e.counts());
         const auto listed = importablePictures(e.pack());
         EXPECT_EQ(std::count(listed.begin(), listed.end(), name.bytes()), e.counts() ? 1 : 0);
       }},
      {"recap picture: found, counted and deleted",
       [](Edge& e) {
         // Split for the same reason as above: "f" is a hex digit and would join the escape.
         const PackText name = e.place("Images/Recap", "D\xE9" "fi", ".jpg", "jpg");
         EXPECT_EQ(recapPictureExists(e.pack(), name.bytes()), e.counts());
         EXPECT_EQ(countRecapPictures(e.pack()), e.counts() ? 1u : 0u);
         // Deletion reports ok for every way, including when nothing was deleted because the entry
         // did not count.
         EXPECT_TRUE(deleteRecapPicture(e.pack(), name.bytes()).ok());
         // Only the accented entry must be gone; for the other ways the expression is false either
         // way, and runAll's sandbox check shows the link target survived.
         EXPECT_FALSE(fs::exists(fs::symlink_status((e.folderOf("Images/Recap") / name).disk())) &&
                      e.counts());
       }},
      {"recap: save with the picture, use count, delete",
       [](Edge& e) {
         const PackText pic = e.place("Images/Recap", "D\xE9" "fi", ".jpg", "jpg");
         RecapEdit recap;
         recap.CurrentRecapFile = "abc.recap";
         recap.add(pic.bytes(), "A line");
         // The save succeeds only when the named picture counts as a pack file.
         const RecapSaveResult saved = saveRecap(recap, e.pack());
         EXPECT_EQ(saved.saved, e.counts());
         EXPECT_EQ(recapImageUseCount(e.pack(), pic.bytes()), e.counts() ? 1u : 0u);
         // The recap file is deleted whether or not the save wrote it, and must be absent
         // afterwards in every way.
         EXPECT_TRUE(deleteRecapFile(e.pack(), "abc.recap").ok());
         EXPECT_FALSE(fs::exists(e.pack().disk() / "abc.recap"));
       }},
      {"recap file of the promotion: listed, counted, deleted",
       [](Edge& e) {
         // The recap file sits in the pack root; for the link way it is "link.recap", pointing at
         // the sandbox's "outside.recap".
         const PackText recap = e.place("", "Caf\xE9", ".recap", joinLines(kRecapBody));
         // Drops the six characters of ".recap": "link.recap" gives "link", so the table row names
         // "link.fed".
         const std::string base = recap.bytes().substr(0, recap.bytes().size() - 6);
         const FedTable table{{base + ".fed", "CAF", "CAF", "4", "USA"}};
         const RecapLists lists = RecapListsRefresh(table, e.pack());
         // A promotion whose recap file counts goes on the edit list; otherwise it goes on the
         // create list.
         EXPECT_EQ(lists.EditList.size(), e.counts() ? 1u : 0u);
         EXPECT_EQ(lists.CreateList.size(), e.counts() ? 0u : 1u);
         EXPECT_EQ(recapFileExists(e.pack(), recap.bytes()), e.counts());
         // The picture named by the recap body is made to exist, so the use count depends only on
         // whether the recap file itself counts.
         e.writeBytes(e.pack().disk() / "x.jpg", "x");
         EXPECT_EQ(recapImageUseCount(e.pack(), "x.jpg"), e.counts() ? 1u : 0u);
         EXPECT_TRUE(deleteRecapFile(e.pack(), recap.bytes()).ok());
         const bool stays = fs::exists(fs::symlink_status((e.pack() / recap).disk()));
         // A counted recap file must be deleted, and one that does not count must be left in
         // place.
         EXPECT_EQ(stays, !e.counts());  // a link or hidden file is no recap: left alone
       }},
      {"start-date move: championships and promotion files",
       [](Edge& e) {
         const PackText titles =
             e.place("", "Caf\xE9", ".titles",
                     joinLines(linesFromRecords(std::vector<TitleRecord>{sampleTitle("CAF", "Caf")})));
         // A fake random source keeps the move's outcome repeatable.
         FakeRandom random;
         const StartDateMoveResult r =
             StartDateMove(e.f.model, {"Monday", "8", "May", "2022"}, random);
         EXPECT_TRUE(r.status.ok()) << r.status.error();
         bool moved = false;
         // The titles file moved only if it appears among the files the move wrote.
         for (const FileWrite& w : r.files) moved = moved || w.name == titles.bytes();
         EXPECT_EQ(moved, e.counts());
       }},
      {"promotion import: listed, copied and opened",
       [](Edge& e) {
         // A second pack in the same game folder acts as the import source.
         PackBuilder other(e.f.model.gameFolder, "Other");
         const PackPath otherPack = PackPath::fromDisk(other.folder());
         // The entry lies in the other pack: place it there through a second edge view.
         const PackPath saved = e.pack();
         // place() works relative to the edge's own pack, so the entry is placed directly in the
         // other pack here, one way per branch.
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
         // ASSERT stops the case early on a count mismatch; for links and hidden names the case
         // ends right after checking nothing was listed.
         ASSERT_EQ(sources.size(), e.counts() ? 1u : 0u);
         if (!e.counts()) return;
         EXPECT_EQ(sources[0].fileName, name.bytes());
         const PromotionImport r = importPromotion(e.f.model, otherPack, sources[0]);
         EXPECT_TRUE(r.failure.empty()) << r.failure;
         // The imported file lands in the editing pack under the UTF-8 disk form of its name.
         EXPECT_TRUE(fs::is_regular_file(saved.disk() / "caf\xC3\xA9.fed"));
         // Reading it back by its Windows-1252 pack text finds the same file.
         EXPECT_TRUE(readPromotionFile(saved, name.bytes()).has_value());
       }},
      {"wrestler import: the other pack's files in the entries' places",
       [](Edge& e) {
         PackBuilder other(e.f.model.gameFolder, "Other");
         // The builder writes a real wrestlers file; the link and hidden ways then replace or
         // rename it.
         other.mainData(447).wrestlers({sampleWrestler("Guest")});
         const PackPath otherPack = PackPath::fromDisk(other.folder());
         if (e.way == Way::Link) {
           fs::remove(otherPack.disk() / "wrestlers.qz1");
           fs::create_symlink(e.sandbox / "outside.fed", otherPack.disk() / "wrestlers.qz1");
         } else if (e.way == Way::Hidden) {
           fs::rename(otherPack.disk() / "wrestlers.qz1", otherPack.disk() / ".wrestlers.qz1");
         }
         const ImportLoad load = loadImportedWrestlers(otherPack);
         // Only the untouched wrestlers file, in the accented way, may be loaded.
         EXPECT_EQ(load.found, e.way == Way::Accented);
       }},
      {"promotion delete: its files in the entries' places",
       [](Edge& e) {
         const PackText fed = e.place("", "Caf\xE9", ".fed", joinLines(samplePromotionLines("CAF")));
         e.place("", "Caf\xE9", ".titles", "t\r\n");
         // The table row ties "CAF" to the placed fed file so deletion can find it by promotion
         // name.
         e.f.model.fedTable.push_back({fed.bytes(), "CAF", "CAF", "4", "USA"});
         const PromotionDeletion d =
             deletePromotion(e.f.model, std::string("CAF"), PromotionDeleteFrom::List, [] { return false; });
         EXPECT_TRUE(d.complete) << d.message;
         // For an accented name the fed file must be gone; for the other ways only runAll's
         // sandbox check applies.
         EXPECT_FALSE(fs::exists(fs::symlink_status((e.pack() / fed).disk())) && e.counts());
       }},
      {"pack delete: removes the pack, never what its links point to",
       [](Edge& e) {
         e.place("", "Caf\xE9", ".fed", "x");
         // With the link way, the pack's people folder becomes a link into the sandbox before the
         // whole pack is deleted.
         e.placeFolder("Images/People");
         // A second pack whose name carries a Windows-1252 byte, to be deleted by that name.
         PackBuilder(e.f.model.gameFolder, "Caf\xE9");
         const PackDeletion d = deletePack(e.f.model.gameFolder, "Caf\xE9");
         EXPECT_EQ(d.outcome, PackDeletion::Outcome::Complete) << d.message;
         // The pack's disk folder is named in UTF-8, and that folder must no longer exist.
         EXPECT_FALSE(fs::exists(e.f.model.gameFolder / "Data Packs" / "Caf\xC3\xA9"));
         // A hidden file is the pack's too, as on the game's platform: it goes with it.
         const PackDeletion own = deletePack(e.f.model.gameFolder, "Test Pack");
         // The editing pack, holding the placed entry and any folder link, must delete completely;
         // the sandbox comparison in runAll then shows nothing behind the links was removed.
         EXPECT_EQ(own.outcome, PackDeletion::Outcome::Complete) << own.message;
       }},
      {"open: the promotion files listed and loaded",
       [](Edge& e) {
         // The pack gets the main data and scenario it needs to open.
         PackBuilder(e.f.model.gameFolder, "Test Pack").mainData(kMainDataLines).scenario("A pack.", "Someone");
         const PackText fed = e.place("", "Caf\xE9", ".fed", joinLines(validFedFile("CAF")));
         Session session;
         // A fresh session only knows the game folder, so the promotion list comes entirely from
         // what the open reads on disk.
         session.model.gameFolder = e.f.model.gameFolder;
         const OpenResult r = OpenPack(session, "Test Pack");
         ASSERT_TRUE(r.opened);
         bool listed = false;
         for (const FedTableRow& row : session.model.fedTable) listed = listed || row.ListOfFedFiles == fed.bytes();
         EXPECT_EQ(listed, e.counts());
         // The fixture's two promotions plus the placed one when it counts; only the two
         // otherwise.
         EXPECT_EQ(session.model.fedTable.size(), e.counts() ? 3u : 2u);
       }},
      {"general details: the promotion and brand logos",
       [](Edge& e) {
         const PackText logo = e.place("Images", "Caf\xE9", ".jpg", "jpg");
         const PackPath images = generalDetailsImagesDir(e.f.model);
         EXPECT_EQ(logoFile(images, logo.bytes()).has_value(), e.counts());
         // A logo that does not count is stored as "-".
         EXPECT_EQ(brandLogoValue(images, logo.bytes()), e.counts() ? logo.bytes() : "-");
       }},
      {"weekly shows: a show logo accepted by the slot's check",
       [](Edge& e) {
         const PackText logo = e.place("Images", "Caf\xE9", ".jpg", "jpg");
         const Lines fed = validFedFile("ABC");
         const std::vector<WrestlerRecord> roster = validFedRoster();
         // Each call starts from a fresh working copy and counts the report lines the slot check
         // produced.
         const auto errorsWith = [&](const std::string& showLogo) {
           WeeklyShowsWorkingCopy work = readWeeklyShowsWorkingCopy(fed);
           work.shows[0].showlogo = showLogo;
           std::string FedErrors;
           CheckWeeklyShowSlot(0, work, "National", {fed, roster, "ABC", e.pack() / "Images"}, FedErrors);
           return reportLines(FedErrors).size();
         };
         // The baseline "NA" fixes the errors that do not depend on the logo; a logo that does not
         // count must add exactly one line.
         EXPECT_EQ(errorsWith(logo.bytes()), errorsWith("NA") + (e.counts() ? 0u : 1u));
       }},
      {"big shows: a month's logo stored by Confirm",
       [](Edge& e) {
         const PackText logo = e.place("Images", "Caf\xE9", ".jpg", "jpg");
         Lines fed = validFedFile("ABC");
         BigShowMonths months = readBigShowMonths(fed);
         months[3] = {"April Ambush", "All", logo.bytes()};
         const BigShowsFields fields{true, "100000", "5000", "", 0, {}, ""};
         DateRegisters regs;
         std::string FedErrors;
         const auto r = confirmBigShows(months, fields, fed, {"Monday", "1", "January", "2024"},
                                        e.pack() / "Images", regs, FedErrors);
         // The Confirm succeeds only with a counted logo; FedErrors is printed on failure.
         EXPECT_EQ(r.ok, e.counts()) << FedErrors;
         if (e.counts()) {
           // On success the logo's pack text is stored on the month's big-show line.
           EXPECT_EQ(fed[fedIdx(fed_line::bigShowLine(3, 2))], logo.bytes());
         } else {
           EXPECT_THAT(reportLines(FedErrors),
                       ::testing::ElementsAre("April's Big Show image file cannot be found in the Images folder."));
         }
       }},
      {"championships: a title's picture accepted by the leaving check",
       [](Edge& e) {
         const PackText picture = e.place("Images/Championships", "Caf\xE9", ".jpg", "jpg");
         // Each call builds one valid title with the given image and returns the leaving check's
         // messages.
         const auto messagesWith = [&](const std::string& image) {
           std::vector<TitleRecord> titles{validSinglesTitle("ABC", "ABC World", "Max Power")};
           titles[0].TitleImage = image;
           const PackTitles none;
           return titles::ChampionshipsLeavingCheck(
                      titles, {"ABC", "No", &e.f.model.roster, storedStartDate(e.f.model.identity),
                               e.pack() / "Images" / "Championships", &none})
               .messages;
         };
         // The messages for "-" form the baseline; a picture that does not count must add exactly
         // one message.
         std::vector<std::string> expected = messagesWith("-");
         if (!e.counts())
           expected.push_back("The image file for the title 'ABC World' cannot be found in the Championships folder.");
         // Compared unordered, so only which messages appear matters, not their order.
         EXPECT_THAT(messagesWith(picture.bytes()), ::testing::UnorderedElementsAreArray(expected));
       }},
      {"saves: each file of a promotion and of the pack, in the entry's place",
       [](Edge& e) {
         if (e.way == Way::Hidden) return;  // nothing is found by a hidden name, nothing to save over
         const PackPath pack = e.pack();
         // The base name each per-promotion file is saved under.
         const std::string base = e.way == Way::Accented ? "Caf\xE9" : "link";
         if (e.way == Way::Link)
           for (const char* name : {"wrestlers.qz1", "promrel.qz1", "alteregos.qz1", "maindata.qz1",
                                    kScenarioFileName, kVenuesFileName, "link.fed", "link.titles", "link-feuds.qz1", "link.recap"}) {
             fs::remove((pack / name).disk());
             fs::create_symlink(e.sandbox / "outside.fed", (pack / name).disk());
           }
         // All nine saves run before any result is checked.
         const SaveResult saves[] = {
             WrestlersFileWrite(pack, validFedRoster()),
             writePromRelFile(pack, {validPromRel("ABC", "XYZ")}),
             writeAlterEgosFile(pack, {"A", "B"}),
             writeMainData(pack, mainDataLines(447)),
             writeScenarioFile(pack, {"Test Pack", "A pack.", "Someone"}),
             writePromotionFile(pack, base + ".fed", validFedFile("CAF")),
             writeChampionshipsFile(pack, base, {sampleTitle("CAF", "Caf")}),
             writePreGameFeudsFile(pack, base, {sampleFeud("Max Power", "Cal Reed")}),
             writeRecapFile(pack, base, {RecapScreen{"x.jpg", "top", "A line"}}),
         };
         // A link in a file's place is no pack file: the save stops there, naming it.
         for (const SaveResult& s : saves) EXPECT_EQ(s.clean(), e.counts()) << s.error();
         // The venue save's result is not checked; for the link way, the checks below show its
         // file is still a link.
         saveVenues(pack, {sampleVenue("Hall")});
         if (e.way == Way::Accented) {
           // The fed save went to the UTF-8 disk name with exactly the expected bytes.
           EXPECT_EQ(bytesOf(pack.disk() / "Caf\xC3\xA9.fed"), joinLines(validFedFile("CAF")));
         } else {
           for (const char* name : {"wrestlers.qz1", "promrel.qz1", kVenuesFileName, "link.fed", "link.recap"})
             EXPECT_TRUE(isLink((pack / name).disk())) << name;
         }
       }},
      {"pictures folder in a link's place: nothing outside listed or found",
       [](Edge& e) {
         e.placeFolder("Images/Recap");
         e.placeFolder("Images/People");
         // Only the link way replaces the folders, so the other ways have nothing to check here.
         if (e.way != Way::Link) return;
         EXPECT_EQ(countRecapPictures(e.pack()), 0u);
         EXPECT_FALSE(recapPictureExists(e.pack(), "inner.jpg"));
         EXPECT_FALSE(findPeoplePicture(e.pack(), "inner.jpg").has_value());
         EXPECT_THAT(importablePictures(e.pack()), IsEmpty());
         // Fails only if deletion reports ok and the sandbox picture is gone; runAll's snapshot
         // also catches the removal.
         EXPECT_FALSE(deleteRecapPicture(e.pack(), "inner.jpg").ok() &&
                      !fs::exists(e.sandbox / "Folder" / "inner.jpg"));
       }},
  };
  return table;
}

void runAll(Way way) {
  for (const Case& c : cases()) {
    // Labels any failure inside the case with its operation.
    SCOPED_TRACE(c.operation);
    // A fresh Edge per case keeps one case's placed entries and fixture state out of the next.
    Edge e(way);
    c.run(e);
    // The check common to every case and way: the sandbox holds exactly the sentinels it started
    // with.
    EXPECT_EQ(snapshot(e.sandbox), e.sentinels);
  }
}

// The key details Confirm that moves the pack's start date on by a week.
KeyDetailsResult moveStartDateAWeek(PackModel& model, OverviewStatus& overview) {
  FakeRandom random;
  KeyDetailsPrompts prompts;
  // Every yes/no prompt is answered yes.
  prompts.yes = [](const std::string&) { return true; };
  // Confirms new key details with a start date of Monday 8 January 2024 and the pack's shown date
  // as the old one.
  return ConfirmKeyDetails(model, overview,
                           {"Ann Author", "A small pack", {"Monday", "8", "January", "2024"},
                            shownStartDate(model.identity)},
                           random, prompts);
}

TEST(PackEdgeTest, accentedNames_countAsPackFiles) { runAll(Way::Accented); }
TEST(PackEdgeTest, linksOutOfThePack_neverFollowed) { runAll(Way::Link); }
TEST(PackEdgeTest, hiddenNames_neitherListedNorFound) { runAll(Way::Hidden); }

// ---- Accented names, end to end --------------------------------------------------

TEST(PackEdgeTest, visualsCover_storesItsWindows1252Bytes) {
  PromotionFixture f;
  const PackPath pack = f.model.packFolder();
  // Written straight under the UTF-8 disk name, independently of the editor's own write path.
  std::ofstream(pack.disk() / "Images" / "Caf\xC3\xA9.jpg", std::ios::binary) << "jpg";
  Lines maindata = mainDataLines(447);
  VisualsChoice choice = openVisuals(maindata, pack);
  // Chosen by its Windows-1252 pack text, as the visuals screen would hold it.
  choice[PictureKind::Cover] = "Caf\xE9.jpg";
  ASSERT_TRUE(writeMainData(pack, storeVisuals(maindata, pack, choice)).clean());
  // The main data file stores the Windows-1252 bytes on the cover line.
  EXPECT_EQ(readLines(pack.disk() / kMainDataFileName).value().at(idx(maindata_line::CoverPicFile)),
            "Caf\xE9.jpg");
  // Opened again, the stored cover is still there.
  Lines reread = readLines(pack.disk() / kMainDataFileName).value();
  // Reopening finds the UTF-8 file for the stored Windows-1252 text and keeps the choice.
  EXPECT_EQ(openVisuals(reread, pack)[PictureKind::Cover], "Caf\xE9.jpg");
}

TEST(PackEdgeTest, recapWithAccentedPicture_savesAndDeletes) {
  PromotionFixture f;
  const PackPath pack = f.model.packFolder();
  // The picture's disk name is in UTF-8; the recap refers to it by its Windows-1252 text.
  const fs::path picture = pack.disk() / "Images" / "Recap" / "D\xC3\xA9" "fi.jpg";
  std::ofstream(picture, std::ios::binary) << "jpg";
  RecapEdit recap;
  recap.CurrentRecapFile = "abc.recap";
  recap.add("D\xE9" "fi.jpg", "The night");
  const RecapSaveResult saved = saveRecap(recap, pack);
  ASSERT_TRUE(saved.saved);
  // The saved recap holds the picture's Windows-1252 name, then "bottom", then the text, each line
  // ending "\r\n".
  EXPECT_EQ(bytesOf(pack.disk() / "abc.recap"), "D\xE9" "fi.jpg\r\nbottom\r\nThe night\r\n");

  ASSERT_TRUE(deleteRecapFile(pack, "abc.recap").ok());
  EXPECT_FALSE(fs::exists(pack.disk() / "abc.recap"));
  // Deleting the recap's pictures must return an empty result and remove the UTF-8 named file.
  EXPECT_THAT(deleteRecapPictures(recap.screens, pack), IsEmpty());
  EXPECT_FALSE(fs::exists(picture));
}

TEST(PackEdgeTest, startDateMove_movesAnAccentedChampionshipsFile) {
  TempDir dir;
  KeyDetailsPack pack(dir.path());
  PackModel model;
  OverviewStatus overview;
  pack.load(model, overview);
  // The championships file is renamed to a UTF-8 name so the move must read and write it by that
  // name.
  fs::rename(pack.file("GPW.titles"), pack.folder / "Caf\xC3\xA9.titles");
  const KeyDetailsResult r = moveStartDateAWeek(model, overview);
  ASSERT_TRUE(r.done) << (r.messages.empty() ? "" : r.messages[0].text);
  EXPECT_EQ(readLines(pack.folder / "Caf\xC3\xA9.titles").value().at(10), "38");  // the reign, a week longer
  // No second file appears under the single-byte Windows-1252 name, so the move wrote back to the
  // UTF-8 file.
  EXPECT_FALSE(fs::exists(pack.folder / "Caf\xE9.titles"));
}

TEST(PackEdgeTest, importedAccentedPromotion_opensAndOpensAgainAfterReopening) {
  TempDir dir;
  const fs::path game = makeGameFolder(dir.path());
  PackBuilder own(game, "Test Pack");
  own.mainData(kMainDataLines).scenario("A pack.", "Someone").wrestlers(validFedRoster());
  PackBuilder other(game, "Other");
  // The source promotion is stored under a UTF-8 disk name and must be listed by its Windows-1252
  // text.
  other.promotion("caf\xC3\xA9.fed", validFedFile("CAF"));

  Session session;
  session.model.gameFolder = game;
  ASSERT_TRUE(OpenPack(session, "Test Pack").opened);
  const PackPath source = PackPath::fromDisk(other.folder());
  const auto sources = importablePromotions(source);
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0].fileName, "caf\xE9.fed");
  const PromotionImport imported = importPromotion(session.model, source, sources[0]);
  ASSERT_TRUE(imported.failure.empty()) << imported.failure;
  EXPECT_TRUE(fs::is_regular_file(own.folder() / "caf\xC3\xA9.fed"));
  // Only the UTF-8 file exists in the editing pack after the import.
  EXPECT_FALSE(fs::exists(own.folder() / "caf\xE9.fed"));

  // The same checks run on the session the import updated and on a pack freshly reopened from
  // disk.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "after the import" : "after reopening the pack");
    if (pass == 1) {
      // A fresh session drops everything held in memory, so the second pass sees only what the
      // import wrote.
      session = Session{};
      session.model.gameFolder = game;
      ASSERT_TRUE(OpenPack(session, "Test Pack").opened);
    }
    // The editing pack had no promotions of its own, so the import is the only row.
    ASSERT_EQ(session.model.fedTable.size(), 1u);
    EXPECT_EQ(session.model.fedTable[0].ListOfFedFiles, "caf\xE9.fed");
    const PromotionOpenResult r =
        openPromotionFromList(session.model, session.checks, session.promotionOverview, "CAF");
    EXPECT_EQ(r.outcome, PromotionOpenResult::Outcome::Opened) << r.warning;
    EXPECT_EQ(session.model.openPromotion.fedfile, validFedFile("CAF"));
  }
}

TEST(PackEdgeTest, importPackLists_holdTheAccentedPackName) {
  PromotionFixture f;
  PackBuilder(f.model.gameFolder, "Caf\xE9");
  // Both import pack lists must show the Windows-1252 pack name.
  EXPECT_THAT(importablePacks(f.model), Contains(Field(&PackChoice::name, "Caf\xE9")));
  EXPECT_THAT(importPackList(f.model.gameFolder, "Test Pack"), Contains(Field(&PackChoice::name, "Caf\xE9")));
  // The pack folder on disk is named in UTF-8.
  EXPECT_TRUE(fs::is_directory(f.model.gameFolder / "Data Packs" / "Caf\xC3\xA9"));
}

// ---- Read-only files --------------------------------------------------------------

// The owner's write bit, not access(): the refusal holds for the superuser too.
void makeReadOnly(const fs::path& file) { ASSERT_EQ(::chmod(file.c_str(), 0444), 0); }

// The exact message both read-only tests expect.
const char* const kTitlesReadOnly = "The file \"abc.titles\" is read-only, so it was not changed.";

// The check's write-back stages both files before it replaces either: the
// Save stops there and the error log names the read-only one.
TEST(PackEdgeTest, readOnlyChampionshipsFile_saveStopsNamingIt) {
  PromotionFixture f;
  PromotionOverviewState state;
  // The promotion must open before it can be changed and saved.
  ASSERT_EQ(openPromotionFromList(f.model, f.checks, state, "ABC").outcome,
            PromotionOpenResult::Outcome::Opened);
  // Both the promotion's fed file and its titles change, so the save has two files to write.
  f.line(fed_line::FedDescription) = "Changed";
  f.title(0).TitleName = "Renamed";
  makeReadOnly(f.pack() / "abc.titles");
  // Taken after the chmod, so the permission change is part of the baseline.
  const auto before = snapshot(f.pack());
  const PromotionSaveResult r = savePromotion(f.model, f.checks, state, [] { return true; });
  EXPECT_EQ(r.outcome, PromotionSaveResult::Outcome::CheckErrors);
  // The error log holds exactly one entry, naming the titles file.
  EXPECT_EQ(f.checks.FedErrors, std::string("\r\n- ") + kTitlesReadOnly);
  // Neither the fed file nor the titles file changed, so nothing was replaced before the refusal.
  EXPECT_TRUE(snapshot(f.pack()) == before);
  // The read-only mode itself is left in place.
  EXPECT_EQ(fs::status(f.pack() / "abc.titles").permissions() & fs::perms::owner_write,
            fs::perms::none);
}

// Every file of the move is staged before any is replaced, so the wrestlers
// file, written first, stays as it was too.
TEST(PackEdgeTest, readOnlyChampionshipsFile_startDateMoveStopsNamingIt) {
  TempDir dir;
  KeyDetailsPack pack(dir.path());
  PackModel model;
  OverviewStatus overview;
  pack.load(model, overview);
  // Renamed so the refusal names "abc.titles", matching the shared message.
  fs::rename(pack.file("GPW.titles"), pack.file("abc.titles"));
  makeReadOnly(pack.file("abc.titles"));
  const auto before = pack.snapshot();
  const KeyDetailsResult r = moveStartDateAWeek(model, overview);
  // The move does not finish and reports a single message naming the read-only file.
  EXPECT_FALSE(r.done);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_THAT(r.messages[0].text, ::testing::HasSubstr(kTitlesReadOnly));
  EXPECT_TRUE(pack.snapshot() == before);
}

// ---- A link or a hidden name above the entry ----------------------------------------

const char* const kPackFolders[] = {"Images", "Images/People", "Images/Screens",
                                    "Images/Championships", "Images/Recap"};

// A folder of the pack at each depth made a link into the sandbox, whose
// folder holds pictures of every name looked for: nothing through it is
// listed, found, copied, made or written, and the sandbox stays byte for byte.
TEST(PackEdgeTest, linkedFolderAtEachDepth_nothingThroughItCounts) {
  // Each pack folder is tried both outside and inside one action scope.
  for (const char* folder : kPackFolders)
  for (const bool withinOneAction : {false, true}) {
    SCOPED_TRACE(std::string(folder) + (withinOneAction ? ", within one action" : ""));
    Edge e(Way::Link);
    const fs::path outside = e.sandbox / "Folder";
    // The sandbox folder gets "p.jpg" and "q.jpg" at its top and in each sub-folder the pack uses,
    // so any lookup through the link has a match to find.
    for (const char* sub : {"", "People", "Screens", "Championships", "Recap"}) {
      fs::create_directories(outside / sub);
      for (const char* name : {"p.jpg", "q.jpg"}) Edge::writeBytes(outside / sub / name, "outside");
    }
    // The baseline is retaken to include the files just added.
    e.sentinels = snapshot(e.sandbox);
    // Linking "Images" takes its whole tree through the link; deeper folders leave their parents
    // real.
    e.placeFolder(folder);
    const PackPath pack = e.pack();
    std::optional<GateActionScope> action;  // the user acts once the pack stands
    // In the second pass every step below runs while this one scope is alive.
    if (withinOneAction) action.emplace();

    // The pack itself holds no "p.jpg": whatever is found came through the link.
    EXPECT_FALSE(findPeoplePicture(pack, "p.jpg").has_value());
    EXPECT_THAT(importablePictures(pack), Not(Contains("p.jpg")));
    EXPECT_FALSE(recapPictureExists(pack, "p.jpg"));
    // The result is not checked; the final sandbox snapshot shows nothing was deleted.
    deleteRecapPicture(pack, "p.jpg");
    for (PictureKind kind : {PictureKind::Cover, PictureKind::Background1, PictureKind::Heading})
      EXPECT_THAT(File1(pictureFolder(pack, kind), pictureKindInfo(kind).patterns), Not(Contains("p.jpg")));
    // The logo lookup uses the model's general details images folder, which the link may cover.
    EXPECT_FALSE(logoFile(generalDetailsImagesDir(e.f.model), "p.jpg").has_value());

    // Writes into the folder are refused, naming the file.
    const SaveResult written = saveLines(e.folderOf(folder) / "new.jpg", {"x"});
    EXPECT_FALSE(written);
    EXPECT_THAT(written.error(), ::testing::HasSubstr("new.jpg"));

    // Pictures of another pack copied in: the wrestler import and the promotion import.
    PackBuilder other(e.f.model.gameFolder, "Other");
    const PackPath otherPack = PackPath::fromDisk(other.folder());
    // The other pack gets a real "r.jpg" in each of three picture folders.
    for (const char* sub : {"Images", "Images/People", "Images/Screens"}) {
      fs::create_directories(other.folder() / sub);
      Edge::writeBytes(other.folder() / sub / "r.jpg", "theirs");
    }
    // Copying into a folder that is a link must leave the sandbox as it was.
    copyImportedPictures(otherPack, pack, {"r.jpg"});
    Lines fed = samplePromotionLines("CAF");
    // The imported promotion names "r.jpg" as logo and screen images, so the import has pictures
    // to copy.
    fed[fedIdx(fed_line::FedLogo)] = "r.jpg";
    fed[fedIdx(fed_line::FedScreenImages)] = "r.jpg";
    Edge::writeBytes(other.folder() / "caf.fed", joinLines(fed));
    const auto sources = importablePromotions(otherPack);
    ASSERT_EQ(sources.size(), 1u);
    // The import's result is not checked; the snapshot below is the check.
    importPromotion(e.f.model, otherPack, sources[0]);

    // Nothing was written, copied or removed in the sandbox.
    EXPECT_EQ(snapshot(e.sandbox), e.sentinels);
  }
}

// A hidden name at any depth hides everything below it, to every lookup and
// every write; so does a hidden name of the entry itself.
TEST(PackEdgeTest, hiddenNameAtEachDepth_nothingBelowCounts) {
  for (const char* folder : kPackFolders)
  for (const bool withinOneAction : {false, true}) {
    SCOPED_TRACE(std::string(folder) + (withinOneAction ? ", within one action" : ""));
    PromotionFixture f;
    const PackPath pack = f.model.packFolder();
    // Both paths follow the same parts; only the last part of the hidden one gets a dot, so
    // "Images/People" gives "Images/.People".
    PackPath visible = pack, hidden = pack;
    const fs::path parts(folder);
    for (auto it = parts.begin(); it != parts.end(); ++it) {
      const std::string part = it->string();
      // True at the folder's last part, which alone is hidden.
      const bool last = std::next(it) == parts.end();
      visible = visible / PackText(part);
      hidden = hidden / PackText(last ? "." + part : part);
    }
    fs::create_directories(hidden.disk());
    // A real file below the hidden folder, which must still go unseen.
    Edge::writeBytes((hidden / "p.jpg").disk(), "jpg");
    std::optional<GateActionScope> action;
    if (withinOneAction) action.emplace();
    // Both the hidden folder and the file inside it must read as absent and not writable.
    for (const PackPath& p : {hidden, hidden / "p.jpg"}) {
      EXPECT_EQ(entryKind(p), EntryKind::Absent) << p.disk();
      EXPECT_FALSE(gateWritable(p)) << p.disk();
    }
    // Listing the hidden folder yields nothing, though it holds "p.jpg".
    EXPECT_THAT(gateList(hidden), IsEmpty());
    // A save into the hidden folder is refused and creates no file.
    EXPECT_FALSE(saveLines(hidden / "new.jpg", {"x"}));
    EXPECT_FALSE(fs::exists(hidden.disk() / "new.jpg"));
    // A hidden name on the entry itself is not a pack file either.
    EXPECT_FALSE(isPackFile(hidden / ".p.jpg"));
    // A no-case search in the parent does not find the hidden folder's name.
    EXPECT_FALSE(findNoCase(visible.parent(), PackText("." + visible.disk().filename().string())));
  }
}

// ---- Read-only folders and the open's loose files ---------------------------------

// The folder's own mode bits decide, so the save stops for the superuser too.
TEST(PackEdgeTest, readOnlyPackFolder_eachSaveStopsNamingTheFolder) {
  PromotionFixture f;
  const PackPath pack = f.model.packFolder();
  const auto before = snapshot(pack.disk());
  // Mode 0555 leaves the pack folder without write permission for its owner.
  ASSERT_EQ(::chmod(pack.disk().c_str(), 0555), 0);
  // Seven operations, each returning a status to check after the mode is restored.
  const Status saves[] = {
      WrestlersFileWrite(pack, validFedRoster()).status(),
      writePromRelFile(pack, {validPromRel("ABC", "XYZ")}).status(),
      writeAlterEgosFile(pack, {"A", "B"}).status(),
      writeMainData(pack, mainDataLines(447)).status(),
      writePromotionFile(pack, "abc.fed", validFedFile("XYZ")).status(),
      writeChampionshipsFile(pack, "abc", {sampleTitle("ABC", "Other")}).status(),
      removePackFile(pack / "xyz.titles", DeleteWhy::WholeRemoved),
  };
  ::chmod(pack.disk().c_str(), 0755);
  for (const Status& s : saves) {
    EXPECT_FALSE(s);
    // Every refusal names the pack folder itself, not just the file.
    EXPECT_THAT(s.error(), ::testing::HasSubstr("The folder \"Test Pack\" is read-only"));
  }
  // No file in the pack changed.
  EXPECT_EQ(snapshot(pack.disk()), before);
}

// Read-only and hidden files lying loose in the pack stay where and as they are.
TEST(PackEdgeTest, openWithReadOnlyAndHiddenLooseFiles_leavesThemAsTheyWere) {
  PromotionFixture f;
  PackBuilder(f.model.gameFolder, "Test Pack").mainData(kMainDataLines).scenario("A pack.", "Someone");
  const fs::path pack = f.model.packFolder().disk();
  Edge::writeBytes(pack / "loose.jpg", "loose");
  // A recap file with a loose name in the pack root, made read-only below along with the picture.
  Edge::writeBytes(pack / "1_NXF.recap", "x.jpg\r\ntop\r\nA line\r\n");
  // A hidden picture in the pack root.
  Edge::writeBytes(pack / ".dot.jpg", "dot");
  makeReadOnly(pack / "loose.jpg");
  makeReadOnly(pack / "1_NXF.recap");
  const auto before = snapshot(pack);
  Session session;
  session.model.gameFolder = f.model.gameFolder;
  const OpenResult r = OpenPack(session, "Test Pack");
  ASSERT_TRUE(r.opened);
  const auto after = snapshot(pack);
  for (const char* name : {"loose.jpg", "1_NXF.recap", ".dot.jpg"}) {
    // Each loose file is still where it was, with its bytes and link state unchanged.
    ASSERT_TRUE(after.count(name)) << name;
    EXPECT_EQ(after.at(name), before.at(name)) << name;
  }
  // None of the loose files turned up moved into Images, renamed or re-named without its dot.
  for (const char* moved : {"Images/loose.jpg", "Images/.dot.jpg", "Images/dot.jpg", "NXF.recap"})
    EXPECT_FALSE(after.count(moved)) << moved;
  // The read-only modes survive the open.
  EXPECT_EQ(fs::status(pack / "loose.jpg").permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_EQ(fs::status(pack / "1_NXF.recap").permissions() & fs::perms::owner_write, fs::perms::none);
}

// A journal handed over with the pack, naming a file through a linked folder,
// a read-only file and a hidden one: the open touches none of them, says which
// it refused, and opens the pack as it stands.
TEST(PackEdgeTest, openWithPlantedJournal_refusesItsEntriesAndOpens) {
  Edge e(Way::Link);
  PackBuilder(e.f.model.gameFolder, "Test Pack").mainData(kMainDataLines).scenario("A pack.", "Someone");
  // The recap pictures folder becomes a link to the sandbox folder holding "inner.jpg".
  e.placeFolder("Images/Recap");
  const fs::path pack = e.pack().disk();
  Edge::writeBytes(pack / ".keepme", "hidden");
  makeReadOnly(pack / "abc.titles");
  const std::string bytes = "new\r\n";
  // A staged replacement for the titles file, matching the journal entry below.
  Edge::writeBytes(pack / ".abc.titles.zvtmp.AbC123", bytes);
  // Three entries: a file through the linked folder, the read-only titles file with its staged
  // copy, size and checksum, and a hidden file.
  const std::vector<JournalEntry> entries{
      {pack / "Images" / "Recap" / "inner.jpg", {}, 0, 0},
      {pack / "abc.titles", pack / ".abc.titles.zvtmp.AbC123", bytes.size(), journalChecksum(bytes)},
      {pack / ".keepme", {}, 0, 0},
  };
  // The journal is written into the pack where the open will find it.
  Edge::writeBytes(pack / kChangeJournalName, changeJournalText(entries, pack));
  auto before = snapshot(pack);
  // The journal and the staged copy are not part of the baseline, since the open may remove them.
  before.erase(kChangeJournalName);
  before.erase(".abc.titles.zvtmp.AbC123");

  Session session;
  session.model.gameFolder = e.f.model.gameFolder;
  const OpenResult r = OpenPack(session, "Test Pack");
  ASSERT_TRUE(r.opened);
  ASSERT_FALSE(r.messages.empty());
  // The message lists the three refused entries in journal order, with backslash separators.
  EXPECT_THAT(r.messages[0].text,
              ::testing::HasSubstr("Refused (a link, a hidden name or a read-only file or folder): "
                                   "Images\\Recap\\inner.jpg, abc.titles, .keepme."));
  const auto after = snapshot(pack);
  // The titles file and the hidden file keep their bytes.
  for (const char* name : {"abc.titles", ".keepme"}) EXPECT_EQ(after.at(name), before.at(name)) << name;
  // The linked recap folder is still a link.
  EXPECT_TRUE(isLink(pack / "Images" / "Recap"));
  EXPECT_EQ(fs::status(pack / "abc.titles").permissions() & fs::perms::owner_write, fs::perms::none);
  // The journal itself is gone after the open.
  EXPECT_FALSE(fs::exists(pack / kChangeJournalName));
  // Nothing behind the linked folder was touched.
  EXPECT_EQ(snapshot(e.sandbox), e.sentinels);
}

}  // namespace
}  // namespace editor

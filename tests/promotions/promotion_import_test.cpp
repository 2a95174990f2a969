/*
 * Tests importing a promotion from another data pack into the open one: listing the other packs
 * and their promotions, refusing sources whose file name or initials clash, and copying the
 * promotion file, its titles file and the pictures it names. Files in the older line counts are
 * upgraded on the way. ImportPacks builds the shared setup: the fixture's open pack plus a second
 * pack "Other" holding a current file with pictures and an old-form file. The calls run in a fixed
 * order: importablePromotions lists, importSourceFor picks by initials, importRefused checks, and
 * importPromotion copies. The failure tests check that a failed import writes nothing and adds no
 * table row.
 */
#include "promotions/promotion_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "pack/main_data.h"
#include "pack/promotion_file.h"
#include "support/pack_builder.h"
#include "support/promotion_fixture.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
namespace L = fed_line;
using ::testing::ElementsAre;

// A missing file reads as a visible text in failure messages instead of an empty optional.
std::string bytesOf(const fs::path& path) { return readBytes(path).value_or("<missing>"); }

// The open pack of the promotion fixture (ABC, XYZ) and a second pack "Other".
struct ImportPacks {
  // The CUR file names several pictures. missing.jpg exists in neither pack. existing.jpg exists
  // in both with different contents. One screen image path starts with "..".
  ImportPacks() : other(f.model.gameFolder, "Other") {
    f.model.maindata = mainDataLines(447, "Test Pack");
    Lines cur = validFedFile("CUR");
    cur[fedIdx(L::FedLogo)] = "cur.jpg";
    cur[fedIdx(L::bigShowLine(0, L::BigShowLogo))] = "missing.jpg";
    cur[fedIdx(L::FedBrand1Logo)] = "existing.jpg";
    cur[fedIdx(L::FedScreenImages)] = "scr.jpg";
    cur[fedIdx(L::FedScreenImages + 1)] = "../cur.jpg";
    Lines old = samplePromotion271("OLD", {"Old World"});
    old[258] = "belt.jpg";  // the first singles championship's picture
    other.promotion("cur.fed", cur)
        .titles("cur", {sampleTitle("CUR", "Cur Title")})
        .promotion("OLD.FED", old)
        .file("Images/cur.jpg", {"cur"})
        .file("Images/existing.jpg", {"theirs"})
        .file("Images/Screens/scr.jpg", {"scr"})
        .file("Images/Championships/belt.jpg", {"belt"});
    // Gives the open pack its own existing.jpg with "ours" in it, so the import tests can tell
    // whether it was overwritten.
    PackBuilder(f.model.gameFolder, "Test Pack").file("Images/existing.jpg", {"ours"});
  }
  fs::path pack() const { return f.pack(); }
  // Re-reads the other pack's listing on each call, so files added after construction are found.
  // Returns a copy of the match, or an empty ImportSource after a failed expectation when no
  // promotion has these initials.
  ImportSource source(const std::string& initials) {
    sources = importablePromotions(PackPath::fromDisk(other.folder()));
    const ImportSource* s = importSourceFor(sources, initials);
    EXPECT_NE(s, nullptr) << initials;
    return s ? *s : ImportSource{};
  }
  // f must stay declared before other: members are initialised in declaration order, and other's
  // initialiser reads f.model.gameFolder.
  PromotionFixture f;
  PackBuilder other;
  std::vector<ImportSource> sources;
};

TEST(PromotionImportTest, listsOtherPacksAndTheirPromotions) {
  ImportPacks p;
  // An empty pack is still offered as a pack. The lines below show it lists no promotions.
  PackBuilder(p.f.model.gameFolder, "Empty");
  // The open pack is not among the choices, only the two others.
  EXPECT_THAT(importablePacks(p.f.model),
              ::testing::UnorderedElementsAre(::testing::Field(&PackChoice::name, "Other"),
                                              ::testing::Field(&PackChoice::name, "Empty")));
  const auto sources = importablePromotions(PackPath::fromDisk(p.other.folder()));
  // The other pack's two promotions, with OLD.FED first in the listing.
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0].fileName, "OLD.FED");
  EXPECT_EQ(sources[0].initials, "OLD");
  EXPECT_TRUE(importablePromotions(PackPath::fromDisk(p.f.model.gameFolder / "Data Packs" / "Empty")).empty());
  // Equal first lines: the last file of the listing is the one imported.
  p.other.file("two.fed", {"CUR"});
  EXPECT_EQ(p.source("CUR").fileName, "two.fed");
  // Initials as the open takes them: spaces around them are no part of them.
  p.other.file("pad.fed", {" PAD "});
  EXPECT_EQ(p.source("PAD").fileName, "pad.fed");
}

TEST(PromotionImportTest, currentFile_copiedByteIdenticalWithItsPictures) {
  ImportPacks p;
  const ImportSource s = p.source("CUR");
  // CUR clashes with neither a file nor the initials of the open pack.
  ASSERT_FALSE(importRefused(p.f.model, s));
  const PromotionImport r = importPromotion(p.f.model, PackPath::fromDisk(p.other.folder()), s);
  EXPECT_TRUE(r.rowAdded);
  EXPECT_TRUE(r.failure.empty());
  EXPECT_TRUE(r.problems.empty());
  EXPECT_EQ(bytesOf(p.pack() / "cur.fed"), bytesOf(p.other.folder() / "cur.fed"));
  EXPECT_EQ(bytesOf(p.pack() / "cur.titles"), bytesOf(p.other.folder() / "cur.titles"));
  // The fixture's two rows plus the imported one, appended last.
  ASSERT_EQ(p.f.model.fedTable.size(), 3u);
  const FedTableRow& row = p.f.model.fedTable.back();
  EXPECT_EQ(row.ListOfFedFiles, "cur.fed");
  EXPECT_EQ(row.ListOfFedInitials, "CUR");
  EXPECT_EQ(row.OGinitials, "CUR");
  EXPECT_EQ(row.ListOfFedLevels, "4");
  EXPECT_EQ(row.ListOfFedCountries, "USA");
  // PackBuilder writes each line with CR LF, hence the "\r\n" after each picture's text.
  EXPECT_EQ(bytesOf(p.pack() / "Images" / "cur.jpg"), "cur\r\n");
  EXPECT_EQ(bytesOf(p.pack() / "Images" / "Screens" / "scr.jpg"), "scr\r\n");
  EXPECT_EQ(bytesOf(p.pack() / "Images" / "existing.jpg"), "ours\r\n");  // never overwritten
  EXPECT_FALSE(fs::exists(p.pack() / "Images" / "missing.jpg"));
}

// The 271-line OLD file comes out at the current line count, with its championship turned into a
// titles record. The picture named at index 258 is copied into Championships.
TEST(PromotionImportTest, file271_upgradedWithChampionshipsAndTheirPicture) {
  ImportPacks p;
  const PromotionImport r = importPromotion(p.f.model, PackPath::fromDisk(p.other.folder()), p.source("OLD"));
  EXPECT_TRUE(r.problems.empty());
  const auto lines = readLines(p.pack() / "OLD.FED");
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), kPromotionFileLines);
  const auto titles = readChampionshipsFile(PackPath::fromDisk(p.pack()), "OLD");
  ASSERT_EQ(titles.records.size(), 1u);
  EXPECT_EQ(titles.records[0].TitleName, "Old World");
  EXPECT_EQ(bytesOf(p.pack() / "Images" / "Championships" / "belt.jpg"), "belt\r\n");
}

// The 238-line form is upgraded the same way. Its titles file takes the stem of mid.fed.
TEST(PromotionImportTest, file238_upgradedToTheCurrentForm) {
  ImportPacks p;
  p.other.promotion("mid.fed", samplePromotion238("MID", {"Mid Title"}));
  const PromotionImport r = importPromotion(p.f.model, PackPath::fromDisk(p.other.folder()), p.source("MID"));
  EXPECT_TRUE(r.problems.empty());
  EXPECT_EQ(readLines(p.pack() / "mid.fed")->size(), kPromotionFileLines);
  EXPECT_EQ(readChampionshipsFile(PackPath::fromDisk(p.pack()), "mid").records.size(), 1u);
}

// A "-" secondary attendance makes the show-length pass due. The pass writes "60" there and moves
// the slot 2 show's name to LegacySS1Name. The expectations show that the slot's logo late.jpg is
// then not copied.
TEST(PromotionImportTest, showLengthUpgrade_rewritesAndSkipsTheSecondaryLogos) {
  ImportPacks p;
  Lines f = validFedFile("SLU");
  f[fedIdx(L::FedSecondaryTVAttendancePercent)] = "-";
  f[fedIdx(L::weeklyShowLine(2, L::WeeklyShowName))] = "Late Show";
  f[fedIdx(L::weeklyShowLine(2, L::WeeklyShowLogo))] = "late.jpg";
  p.other.promotion("slu.fed", f).file("Images/late.jpg", {"late"});
  const PromotionImport r = importPromotion(p.f.model, PackPath::fromDisk(p.other.folder()), p.source("SLU"));
  EXPECT_TRUE(r.problems.empty());
  const Lines written = readLines(p.pack() / "slu.fed").value();
  EXPECT_EQ(written[fedIdx(L::FedSecondaryTVAttendancePercent)], "60");
  EXPECT_EQ(written[fedIdx(L::LegacySS1Name)], "Late Show");
  EXPECT_FALSE(fs::exists(p.pack() / "Images" / "late.jpg"));
}

// In a pack whose promotion files differ only in letter case, the imported
// promotion brings only the championships of its own exact name.
TEST(PromotionImportTest, sourceNameDifferingOnlyInCase_bringsNoneOfTheOthersChampionships) {
  // GPW.fed and gpw.fed hold different initials, and the titles file "GPW" sits beside GPW.fed.
  // Importing GPX from gpw.fed must bring neither spelling of a titles file.
  ImportPacks p;
  p.other.promotion("GPW.fed", validFedFile("GPW"))
      .promotion("gpw.fed", validFedFile("GPX"))
      .titles("GPW", {sampleTitle("GPW", "GPW Title")});
  const PromotionImport r = importPromotion(p.f.model, PackPath::fromDisk(p.other.folder()), p.source("GPX"));
  ASSERT_TRUE(r.rowAdded) << r.failure;
  EXPECT_EQ(bytesOf(p.pack() / "gpw.fed"), bytesOf(p.other.folder() / "gpw.fed"));
  for (const char* titles : {"gpw.titles", "GPW.titles"})
    EXPECT_FALSE(fs::exists(p.pack() / titles)) << titles;
}

TEST(PromotionImportTest, refusals) {
  struct Case {
    const char* name;
    ImportSource source;
    std::function<void(PackModel&)> arrange;
    bool refused;
  };
  // The fixture holds ABC and XYZ. A clash is found when a file name matches in another case, when
  // initials match an existing promotion's first line, or when a source hits an unsaved row's file
  // or initials. "NEW " with a trailing blank matches "NEW", but "abc" does not match ABC. A "1_"
  // name is judged by the name it is imported under: 1_ABC.fed clashes, 1_new.fed is free, and
  // 1_1_n.fed reaches the unsaved n.fed.
  const std::vector<Case> cases = {
      {"file name in another letter case", {"ABC.FED", "NEW"}, [](PackModel&) {}, true},
      {"first line of a file", {"new.fed", "XYZ"}, [](PackModel&) {}, true},
      {"initials compare case-sensitively", {"new.fed", "abc"}, [](PackModel&) {}, false},
      {"unsaved row's initials", {"new.fed", "NEW "}, [](PackModel& m) { m.fedTable.push_back({"n.fed", "NEW", "NEW", "1", "USA"}); }, true},
      {"unsaved row's file", {"N.Fed", "QQQ"}, [](PackModel& m) { m.fedTable.push_back({"n.fed", "NEW", "NEW", "1", "USA"}); }, true},
      // Named as the other pack's open would name it.
      {"prefixed file whose name is taken", {"1_ABC.fed", "NEW"}, [](PackModel&) {}, true},
      {"prefixed unsaved row's file", {"1_1_n.fed", "QQQ"}, [](PackModel& m) { m.fedTable.push_back({"n.fed", "NEW", "NEW", "1", "USA"}); }, true},
      {"prefixed file whose name is free", {"1_new.fed", "NEW"}, [](PackModel&) {}, false},
  };
  // A fresh fixture per case, so a row pushed by one arrange never reaches the next case.
  for (const Case& c : cases) {
    PromotionFixture f;
    c.arrange(f.model);
    EXPECT_EQ(importRefused(f.model, c.source), c.refused) << c.name;
  }
}

// A file the other pack's open would strip is imported under the name it
// would get there, with the championships that open would give it, so this
// pack's open never renames it over another promotion's files.
TEST(PromotionImportTest, prefixedFile_importedUnderTheNameTheOpenGivesIt) {
  ImportPacks p;
  // Both 1_gpw.titles and gpw.titles exist. The lines below expect the copy to take 1_gpw.titles'
  // bytes under the name gpw.titles.
  p.other.promotion("1_gpw.fed", samplePromotionLines("GPW"))
      .titles("1_gpw", {sampleTitle("GPW", "Prefixed Title")})
      .titles("gpw", {sampleTitle("GPW", "Older Title")});
  const ImportSource s = p.source("GPW");
  // The "1_" prefix is dropped from the stored name, so the file lands as gpw.fed and 1_gpw.*
  // never appears in this pack.
  EXPECT_EQ(importedFileName(s), "gpw.fed");
  ASSERT_FALSE(importRefused(p.f.model, s));
  const PromotionImport r = importPromotion(p.f.model, PackPath::fromDisk(p.other.folder()), s);
  ASSERT_TRUE(r.rowAdded) << r.failure;
  EXPECT_EQ(p.f.model.fedTable.back().ListOfFedFiles, "gpw.fed");
  EXPECT_EQ(bytesOf(p.pack() / "gpw.fed"), bytesOf(p.other.folder() / "1_gpw.fed"));
  EXPECT_EQ(bytesOf(p.pack() / "gpw.titles"), bytesOf(p.other.folder() / "1_gpw.titles"));
  EXPECT_FALSE(fs::exists(p.pack() / "1_gpw.fed"));
  EXPECT_FALSE(fs::exists(p.pack() / "1_gpw.titles"));
  // Imported again, its name is taken now.
  EXPECT_TRUE(importRefused(p.f.model, ImportSource{"1_gpw.fed", "OTHER"}));
}

// What a source file would bring in misread is never written into this pack.
TEST(PromotionImportTest, misreadSourceFile_isNamedAndNothingWritten) {
  // Strips every CR, leaving lines ended by LF alone.
  const auto lf = [](const fs::path& path) {
    std::string bytes = bytesOf(path);
    std::erase(bytes, '\r');
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  };
  // Replaces the file with a POSIX FIFO, so a path of that name exists but is no regular file.
  const auto pipe = [](const fs::path& path) {
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  };
  struct Case {
    const char* file;
    std::function<void(const fs::path&)> spoil;
    std::string reason;
  } cases[] = {
      {"cur.fed", lf, "'cur.fed' do not end in CR LF"},
      {"cur.fed", pipe, "'cur.fed' is no plain file"},
      {"cur.titles", lf, "'cur.titles' do not end in CR LF"},
      {"cur.titles", pipe, "'cur.titles' is no plain file"},
      {"cur.titles", [](const fs::path& path) { std::ofstream(path, std::ios::binary | std::ios::app) << "x\r\n"; },
       "'cur.titles' has 21 lines"},
  };
  for (const Case& c : cases) {
    ImportPacks p;
    c.spoil(p.other.folder() / c.file);
    // Every path under the open pack is recorded before the import and compared after it, so any
    // file or picture written by a failed import would show.
    std::set<fs::path> before;
    for (const auto& e : fs::recursive_directory_iterator(p.pack())) before.insert(e.path());
    // The source is built directly, so only importPromotion reads the spoiled files.
    const PromotionImport r =
        importPromotion(p.f.model, PackPath::fromDisk(p.other.folder()), ImportSource{"cur.fed", "CUR"});
    EXPECT_FALSE(r.rowAdded) << c.file;
    EXPECT_THAT(r.failure, ::testing::HasSubstr(c.reason));
    EXPECT_THAT(r.failure, ::testing::HasSubstr("The promotion was not imported."));
    std::set<fs::path> after;
    for (const auto& e : fs::recursive_directory_iterator(p.pack())) after.insert(e.path());
    EXPECT_EQ(after, before) << c.file;
    // Still only the fixture's two rows.
    EXPECT_EQ(p.f.model.fedTable.size(), 2u);
  }
}

TEST(PromotionImportTest, copyFailure_addsNoRow) {
  ImportPacks p;
  // A folder at the target path makes copying cur.fed fail.
  fs::create_directories(p.pack() / "cur.fed" / "inside");  // the copy cannot replace a folder
  const PromotionImport r = importPromotion(p.f.model, PackPath::fromDisk(p.other.folder()), p.source("CUR"));
  EXPECT_FALSE(r.rowAdded);
  EXPECT_THAT(r.failure, ::testing::HasSubstr("cur.fed"));
  EXPECT_EQ(p.f.model.fedTable.size(), 2u);
  // After the promotion file's copy fails, the titles file is not copied either.
  EXPECT_FALSE(fs::exists(p.pack() / "cur.titles"));
}

}  // namespace
}  // namespace editor

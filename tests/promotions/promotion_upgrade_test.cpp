/*
 * Tests upgrading promotion files when a pack is opened. The 238- and 271-line forms are rewritten
 * to the current line count, with their championships moved into a titles file. A show-length pass
 * tags weekly show lengths by level, initials, show names and year, and empties the secondary show
 * slots. A load pass repairs values by level and by house shows. UpgradePromotionFiles works over
 * a pack, and UpgradePromotionFile over one file, reporting through a flag whether it wrote. Each
 * pass returns false when it changes nothing. The tests age files with ageFile and compare
 * last-write times to show that a run with nothing to do writes nothing.
 */
#include "lifecycle/promotion_upgrade.h"

#include <gtest/gtest.h>

#include "pack/promotion_file.h"
#include "support/pack_builder.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
namespace L = fed_line;

// Eight title names in block order. The test below reads records[4] as the Tag A record and
// records[7] as "Tag D".
const std::vector<std::string> kEightTitles{"World", "TV", "Cruiser", "Women", "Tag A", "Tag B",
                                            "Tag C", "Tag D"};

// Both helpers index by line number through fedIdx. show reaches one field offset of a weekly show
// slot.
std::string& at(Lines& f, int line) { return f[fedIdx(line)]; }
std::string& show(Lines& f, int slot, int offset) { return at(f, L::weeklyShowLine(slot, offset)); }

// Pushes a file's time into the past, so that any later write shows.
fs::file_time_type ageFile(const fs::path& p) {
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(p, old);
  // Returns the time as read back, so later comparisons use the stored precision rather than the
  // requested value.
  return fs::last_write_time(p);
}

TEST(UpgradePromotionFiles, oldForms_becomeCurrentWithATitlesFile_secondRunWritesNothing) {
  for (const bool from238 : {true, false}) {
    SCOPED_TRACE(from238 ? "238 lines" : "271 lines");
    TempDir dir;
    PackBuilder pack(makeGameFolder(dir.path()), "Old Pack");
    pack.mainData(447)
        .promotion("old.fed", from238 ? samplePromotion238("OLD", kEightTitles)
                                      : samplePromotion271("OLD", kEightTitles))
        .titles("old", {sampleTitle("OLD", "Stale")});  // replaced by the upgrade
    Messages messages;
    UpgradePromotionFiles(PackPath::fromDisk(pack.folder()), messages);
    // No message means every file upgraded without a warning.
    EXPECT_TRUE(messages.empty());

    const Lines f = *readPromotionFile(PackPath::fromDisk(pack.folder()), "old.fed");
    ASSERT_EQ(f.size(), kPromotionFileLines);
    EXPECT_EQ(fedLine(f, L::FedReservedNumber), "7");
    EXPECT_EQ(fedLine(f, L::FedConvertedMarker), "Converted");
    EXPECT_EQ(fedLine(f, L::talkShowLine(0, 0)), "Talk 0");
    EXPECT_EQ(fedLine(f, L::authorityFigureLine(0, 0)), "Auth 0");
    EXPECT_EQ(fedLine(f, L::FedInterviewer2), "Auth 9");
    EXPECT_EQ(fedLine(f, L::FedCountry), "UK");
    // The 238-line form has no commentators, owner job title or second brand logo, so these stay
    // "-".
    EXPECT_EQ(fedLine(f, L::commentatorLine(0, 0)), from238 ? "-" : "Voice 0");
    EXPECT_EQ(fedLine(f, L::FedOwnerJobTitle), from238 ? "-" : "Owner");
    EXPECT_EQ(fedLine(f, L::FedBrand2Logo), from238 ? "-" : "logo2.jpg");
    EXPECT_EQ(fedLine(f, L::FedDivisionNames), "-");
    EXPECT_EQ(fedLine(f, L::FedSecondaryTVAttendancePercent), "60");
    EXPECT_EQ(fedLine(f, L::FedHouseProdValues), "6");  // level 4

    const auto titles = readChampionshipsFile(PackPath::fromDisk(pack.folder()), "old");
    ASSERT_TRUE(titles.complete);
    ASSERT_EQ(titles.records.size(), 8u);
    const TitleRecord& world = titles.records[0];
    // The whole 20-field record is compared line by line. Only the 271 form carries a belt
    // picture, so from238 gives "-" in the last field.
    const TitleRecord wantWorld{"OLD", "World", "World Champion", "70", "0", "All",
                                "Champ World", "", "", "", "30", "None", "0", "2",
                                "Monday 4th December 2023", "Champ World", "-",
                                "<TYP=SING><GEN=M><WEI=H><TITLE>", "U",
                                from238 ? "-" : "belt0.jpg"};
    EXPECT_EQ(linesFromRecords(std::vector{world}), linesFromRecords(std::vector{wantWorld}));
    const TitleRecord wantTag{"OLD", "Tag A", "Tag A Champions", "65", "0", "Brand 1",
                              "Team Tag A", "A Tag A", "B Tag A", "", "12", "None", "0", "1",
                              "Friday 22nd December 2023", "Team Tag A", "-",
                              "<TYP=TAG><GEN=F><WEI=L><HC><TITLE>", from238 ? "L" : "LM",
                              from238 ? "-" : "belt4.jpg"};
    EXPECT_EQ(linesFromRecords(std::vector{titles.records[4]}),
              linesFromRecords(std::vector{wantTag}));
    EXPECT_EQ(titles.records[2].TitleCardLevel, "M");
    EXPECT_EQ(titles.records[7].TitleName, "Tag D");

    // Up to date now: a second opening writes neither file.
    const auto fedTime = ageFile(pack.folder() / "old.fed");
    const auto titlesTime = ageFile(pack.folder() / "old.titles");
    UpgradePromotionFiles(PackPath::fromDisk(pack.folder()), messages);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fs::last_write_time(pack.folder() / "old.fed"), fedTime);
    EXPECT_EQ(fs::last_write_time(pack.folder() / "old.titles"), titlesTime);
  }
}

TEST(FedUpgrade271To164, blocksBecomeRecordsByTheirExactTexts) {
  // Blank names give no record, while "-" counts as a name. That leaves two records: the "-" block
  // and "Trio Belt".
  Lines f = samplePromotion271("ABC", {"", "-", "", "", "Trio Belt", "", "", ""});
  f[85 + 15 + 3] = "Female";  // the "-" singles block: female, heavy, hardcore
  f[85 + 15 + 5] = "Yes";
  // Per the test's name, texts count only as they stand. With "Trios" and the lower-case "male"
  // here, the second record's tags come out as SING, A and L.
  f[145 + 2] = "Trios";
  f[145 + 4] = "male";
  std::vector<TitleRecord> titles;
  ASSERT_TRUE(FedUpgrade271To164(f, titles));
  EXPECT_EQ(f.size(), kPromotionFileLines);
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[0].TitleName, "-");
  EXPECT_EQ(titles[0].TitleTags, "<TYP=SING><GEN=F><WEI=H><HC><TITLE>");
  EXPECT_EQ(titles[0].TitleCardLevel, "U");
  EXPECT_EQ(titles[1].TitleTags, "<TYP=SING><GEN=A><WEI=L><HC><TITLE>");

  // Any count other than 271 is refused: false is returned and the lines are left as they were.
  Lines other(270, "x");
  EXPECT_FALSE(FedUpgrade271To164(other, titles));
  EXPECT_EQ(other.size(), 270u);
}

// With no named titles, an empty titles file replaces the stale one, and the promotion file still
// reaches the current length.
TEST(UpgradePromotionFile, noNamedTitles_giveAnEmptyTitlesFileReplacingTheOldOne) {
  TempDir dir;
  PackBuilder pack(makeGameFolder(dir.path()), "P");
  pack.promotion("abc.fed", samplePromotion271("ABC", {})).titles("abc", {sampleTitle("ABC", "X")});
  bool rewritten = false;
  ASSERT_TRUE(UpgradePromotionFile(PackPath::fromDisk(pack.folder()), "abc.fed", "2024", &rewritten));
  EXPECT_TRUE(rewritten);
  EXPECT_EQ(*readBytes(pack.folder() / "abc.titles"), "");
  EXPECT_EQ(readPromotionFile(PackPath::fromDisk(pack.folder()), "abc.fed")->size(), kPromotionFileLines);
}

TEST(UpgradePromotionFile, titlesFileCannotBeWritten_promotionFileKeepsItsTitles) {
  TempDir dir;
  PackBuilder pack(makeGameFolder(dir.path()), "P");
  // A folder at abc.titles makes the titles file unwritable.
  pack.promotion("abc.fed", samplePromotion271("ABC", kEightTitles)).subfolder("abc.titles");
  const auto before = readBytes(pack.folder() / "abc.fed");
  Messages messages;
  // The overload with an explicit file list and year. Its single warning must name abc.fed, and
  // the promotion file must stay byte-identical.
  UpgradePromotionFiles(PackPath::fromDisk(pack.folder()), {"abc.fed"}, "2024", messages);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
  EXPECT_NE(messages[0].text.find("abc.fed"), std::string::npos);
  EXPECT_EQ(readBytes(pack.folder() / "abc.fed"), before);
}

struct ShowCase {
  const char* what;
  std::string level, initials, ps1, ps2, ss1, ss2, year;
  std::string codeLine;
};

TEST(FedUpgradeShowLengths, tagsByLevelInitialsNamesAndYear) {
  // RAW must match in exact case. WWE with a year from 2012 gives length 3, an earlier or missing
  // year 2. Initials with a blank lose the match. NWA "Power" and MLW "Fusion" give 1. A "-"
  // primary name gets no tag. Level "4.0" counts as national. Secondary shows get 1. A level 2
  // file whose only show is "-" keeps the plain "-".
  const ShowCase cases[] = {
      {"WWE Raw from 2012", "4", "WWE", "Raw Weekly", "", "", "", "2012", "-<PS1LEN=3>"},
      {"WWE Raw before 2012", "4", "WWE", "Raw Weekly", "", "", "", "2011", "-<PS1LEN=2>"},
      {"RAW in capitals", "6", "WWE", "Monday RAW", "", "", "", "2020", "-<PS1LEN=3>"},
      {"raw in lower case", "4", "WWE", "raw weekly", "", "", "", "2012", "-<PS1LEN=2>"},
      {"initials with a blank", "4", "WWE ", "Raw Weekly", "", "", "", "2012", "-<PS1LEN=2>"},
      {"no year", "4", "WWE", "Raw Weekly", "", "", "", "", "-<PS1LEN=2>"},
      {"NWA Power", "4", "NWA", "Power Hour", "", "", "", "2020", "-<PS1LEN=1>"},
      {"Power elsewhere", "4", "XYZ", "Power Hour", "", "", "", "2020", "-<PS1LEN=2>"},
      {"MLW Fusion", "5", "MLW", "Fusion", "Second", "", "", "2020", "-<PS1LEN=1><PS2LEN=2>"},
      {"level 3", "3", "WWE", "-", "Named", "", "", "2020", "-<PS2LEN=1>"},
      {"level 4.0 is national", "4.0", "ABC", "One", "Two", "", "", "2020", "-<PS1LEN=2><PS2LEN=2>"},
      {"secondary shows", "5", "ABC", "Weekly Action", "", "Extra", "More", "2020",
       "-<PS1LEN=2><SS1LEN=1><SS2LEN=1>"},
      {"secondary named -", "2", "ABC", "", "", "-", "", "2020", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Lines f = samplePromotionLines(c.initials, c.level);
    // "-" here is what makes the pass due. The pass writes "60", so a second call returns false.
    at(f, L::FedSecondaryTVAttendancePercent) = "-";
    show(f, 0, 0) = c.ps1;
    show(f, 1, 0) = c.ps2;
    show(f, 2, 0) = c.ss1;
    // The slot 2 logo is expected in LegacySS1Logo when slot 2's show has a real name.
    show(f, 2, 2) = "ss1.jpg";
    show(f, 3, 0) = c.ss2;
    for (int seat = 0; seat < 4; ++seat) at(f, L::commentatorLine(2, seat)) = "Caller";
    ASSERT_TRUE(FedUpgradeShowLengths(f, c.year));
    EXPECT_EQ(fedLine(f, L::FedCodeLine), c.codeLine);
    EXPECT_EQ(fedLine(f, L::FedSecondaryTVAttendancePercent), "60");
    EXPECT_EQ(fedLine(f, L::LegacySS1Name), c.ss1.empty() || c.ss1 == "-" ? "-" : c.ss1);
    EXPECT_EQ(fedLine(f, L::LegacySS1Logo), c.ss1.empty() || c.ss1 == "-" ? "-" : "ss1.jpg");
    EXPECT_EQ(fedLine(f, L::LegacySS2Name), c.ss2.empty() ? "-" : c.ss2);
    // Every field of weekly slots 2 and 3 is emptied, and slot 2's commentators become "-".
    for (int line = L::weeklyShowLine(2, 0); line <= L::weeklyShowLine(3, 6); ++line)
      EXPECT_EQ(fedLine(f, line), "") << line;
    EXPECT_EQ(fedLine(f, L::commentatorLine(2, 0)), "-");
    EXPECT_EQ(f.size(), kPromotionFileLines);
    EXPECT_FALSE(FedUpgradeShowLengths(f, c.year)) << "runs once in a file's life";
  }
}

TEST(FedUpgradeShowLengths, rampageBecomesTheFirstSecondaryShow) {
  // Rampage in the second primary slot moves with all seven fields into slot 2. Its commentators
  // move too, leaving slot 1's seats "-". Because it stays a weekly show, LegacySS1Name remains
  // "-", and PS2LEN=2 is still tagged.
  Lines f = samplePromotionLines("AEW", "4");
  at(f, L::FedSecondaryTVAttendancePercent) = "-";
  show(f, 0, 0) = "Dynamite";
  const Lines ps2{"Friday Rampage", "Friday", "r.jpg", "All", "TV", "50", "125.0000"};
  for (int o = 0; o < 7; ++o) show(f, 1, o) = ps2[static_cast<std::size_t>(o)];
  for (int seat = 0; seat < 4; ++seat) at(f, L::commentatorLine(1, seat)) = "Voice";
  ASSERT_TRUE(FedUpgradeShowLengths(f, "2022"));
  EXPECT_EQ(fedLine(f, L::FedCodeLine), "-<PS1LEN=2><PS2LEN=2>");
  for (int o = 0; o < 7; ++o) {
    EXPECT_EQ(show(f, 1, o), "");
    EXPECT_EQ(show(f, 2, o), ps2[static_cast<std::size_t>(o)]);
  }
  EXPECT_EQ(fedLine(f, L::commentatorLine(1, 0)), "-");
  EXPECT_EQ(fedLine(f, L::commentatorLine(2, 3)), "Voice");
  EXPECT_EQ(fedLine(f, L::LegacySS1Name), "-");
}

struct FixCase {
  const char* what;
  std::string level, camp, house, type, name;
  std::string wantCamp, wantHouse, wantType, wantName;
};

TEST(FedLoadFixups, repairsByLevelAndHouseShows) {
  // Level 1 resets the camp to 0. A PPV below national level becomes TV. " 3" counts as number 3
  // for the PPV rule but, as text, sets no house value. A house value of "-" becomes "6" at level
  // 4 and "10" at level 6, while level 7 keeps "-". A named House show in slot 3 loses its name,
  // type and day. An unnamed House slot is left alone.
  const FixCase cases[] = {
      {"level 1 camp", "1", "2", "1", "TV", "Show", "0", "1", "TV", "Show"},
      {"level 2 keeps its camp", "2", "2", "2", "TV", "Show", "2", "2", "TV", "Show"},
      {"PPV below national", "2", "1", "2", "PPV", "Show", "1", "2", "TV", "Show"},
      {"leading blank: number 3, text no level", " 3", "1", "-", "PPV", "Show", "1", "-", "TV", "Show"},
      {"national keeps PPV", "4", "1", "-", "PPV", "Show", "1", "6", "PPV", "Show"},
      {"level 6 house", "6", "1", "-", "TV", "Show", "1", "10", "TV", "Show"},
      {"level 7", "7", "1", "-", "TV", "Show", "1", "-", "TV", "Show"},
      {"named house show", "5", "1", "8", "House", "Show", "1", "8", "", ""},
      {"unnamed house slot", "5", "1", "8", "House", "", "1", "8", "House", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Lines f = samplePromotionLines("ABC", "4");
    at(f, L::FedLevel) = c.level;
    at(f, L::FedTrainingCampLevel) = c.camp;
    at(f, L::FedHouseProdValues) = c.house;
    show(f, 3, 0) = c.name;
    show(f, 3, 4) = c.type;
    show(f, 3, 1) = "Monday";
    FedLoadFixups(f);
    EXPECT_EQ(fedLine(f, L::FedTrainingCampLevel), c.wantCamp);
    EXPECT_EQ(fedLine(f, L::FedHouseProdValues), c.wantHouse);
    EXPECT_EQ(show(f, 3, 4), c.wantType);
    EXPECT_EQ(show(f, 3, 0), c.wantName);
    // The day is cleared only with a named house show.
    EXPECT_EQ(show(f, 3, 1), c.wantName.empty() && c.name == "Show" ? "" : "Monday");
    const Lines once = f;
    EXPECT_FALSE(FedLoadFixups(f)) << "a second run changes nothing";
    EXPECT_EQ(f, once);
  }
}

TEST(UpgradePromotionFile, writesOnlyWhenALineChanged) {
  struct Case {
    const char* what;
    Lines lines;
    bool rewritten;
  };
  Lines showLengthsDue = samplePromotionLines("ABC", "2");
  at(showLengthsDue, L::FedSecondaryTVAttendancePercent) = "-";
  Lines repairDue = samplePromotionLines("ABC", "2");
  show(repairDue, 0, 0) = "Weekly";
  show(repairDue, 0, 4) = "PPV";
  Lines shortFile = samplePromotionLines("ABC", "1");
  // A 150-line file carries repairs that would be due at full length: "-" attendance and a level 1
  // camp of "3". No pass touches it.
  shortFile.resize(150);
  at(shortFile, L::FedSecondaryTVAttendancePercent) = "-";
  at(shortFile, L::FedTrainingCampLevel) = "3";
  const Case cases[] = {
      {"up to date", samplePromotionLines("ABC", "3"), false},
      {"show lengths due", showLengthsDue, true},
      {"a load repair due", repairDue, true},
      {"short file: no pass runs", shortFile, false},
      {"other length", Lines(165, "-"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    PackBuilder pack(makeGameFolder(dir.path()), "P");
    pack.promotion("abc.fed", c.lines);
    const auto time = ageFile(pack.folder() / "abc.fed");
    // The flag starts opposite to the expected value, so the check sees the call set it either
    // way.
    bool rewritten = !c.rewritten;
    ASSERT_TRUE(UpgradePromotionFile(PackPath::fromDisk(pack.folder()), "abc.fed", "2024", &rewritten));
    EXPECT_EQ(rewritten, c.rewritten);
    EXPECT_EQ(fs::last_write_time(pack.folder() / "abc.fed") != time, c.rewritten);
    // No case here creates a titles file; only the old forms do.
    EXPECT_FALSE(fs::exists(pack.folder() / "abc.titles"));
  }
}

// Without the pack's main data no year is known, so Raw gets length 2. With it, the year gives
// length 3.
TEST(UpgradePromotionFiles, yearComesFromThePacksOwnMainDataFile) {
  for (const bool withMainData : {false, true}) {
    TempDir dir;
    PackBuilder pack(makeGameFolder(dir.path()), "P");
    Lines f = samplePromotionLines("WWE", "5");
    at(f, L::FedSecondaryTVAttendancePercent) = "-";
    show(f, 0, 0) = "Raw";
    pack.promotion("WWE.FED", f);  // listed without regard to case
    if (withMainData) pack.mainData(447);  // starts in 2024
    Messages messages;
    UpgradePromotionFiles(PackPath::fromDisk(pack.folder()), messages);
    EXPECT_EQ(fedLine(*readPromotionFile(PackPath::fromDisk(pack.folder()), "WWE.FED"), L::FedCodeLine),
              withMainData ? "-<PS1LEN=3>" : "-<PS1LEN=2>");
  }
}

}  // namespace
}  // namespace editor

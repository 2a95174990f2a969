/*
 * Checks the pack's record-file layer: the line positions of promotion file fields, the companion
 * file names built from a promotion's base name, and round trips through each record file's writer
 * and reader. It also checks how reads report a missing file, a cut last record, LF-only line
 * ends, and a folder in a file's place. One template, checkRecordFile, takes each record kind with
 * a writer and reader lambda pair, so every kind meets the same checks. A byte-level record reader
 * is compared against the line-level one over fixed samples. Each test works in its own TempDir,
 * so no disk state passes between tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "pack/alter_egos_file.h"
#include "pack/venues_file.h"
#include "pack/promotion_file.h"
#include "pack/promrel_file.h"
#include "support/pack_builder.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
namespace L = fed_line;

// Compile-time checks pin the line index of sample fields in the promotion file layout, so a
// change to any line helper or its constants fails the build here rather than at run time.
static_assert(L::weeklyShowLine(3, L::WeeklyShowViewership) == 40);
static_assert(L::bigShowLine(11, L::BigShowLogo) == 85);
static_assert(L::talkShowLine(1, L::TalkShowOnShow) == 91);
static_assert(L::authorityFigureLine(3, L::AuthorityFigureTitle) == 101);
static_assert(L::commentatorLine(3, 3) == 124);
static_assert(L::divisionLine(10) == 144);
// The whole promotion file is the reserved lines plus nine more, so kPromotionFileLines must agree
// with the line helpers above.
static_assert(L::FedReservedLines + 9 == static_cast<int>(kPromotionFileLines));

TEST(PromotionFile, companionNamesComeFromTheBaseName) {
  // A name with no extension is expected to give an empty base name, while each companion name
  // adds its own suffix to the bare base it is given.
  EXPECT_EQ(FedBaseName("1_wwe.fed"), "1_wwe");
  EXPECT_EQ(FedBaseName("abc"), "");
  EXPECT_EQ(championshipsFileName("xyz"), "xyz.titles");
  EXPECT_EQ(preGameFeudsFileName("xyz"), "xyz-feuds.qz1");
  EXPECT_EQ(preGameHistoryFileName("xyz"), "xyz.history");
  EXPECT_EQ(recapFileName("xyz"), "xyz.recap");
  EXPECT_EQ(promotionFileName("xyz"), "xyz.fed");
}

TEST(PromotionFile, roundTrip_andNamesThatAreNotBareAreRefused) {
  TempDir dir;
  const Lines f = samplePromotionLines("ABC");
  // The file is written under a lower-case name and read back under upper case, so the read is
  // expected to find it whatever the letter case asked for.
  ASSERT_TRUE(writePromotionFile(PackPath::fromDisk(dir.path()), "abc.fed", f));
  EXPECT_EQ(readPromotionFile(PackPath::fromDisk(dir.path()), "ABC.FED"), f);
  std::string error;
  // A name holding a parent step or a folder is refused for reads and writes alike, and the read
  // must fill in the error text.
  EXPECT_FALSE(readPromotionFile(PackPath::fromDisk(dir.path()), "../abc.fed", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(writePromotionFile(PackPath::fromDisk(dir.path()), "sub/abc.fed", f));
  // A refused write must not leave a subfolder behind.
  EXPECT_FALSE(fs::exists(dir.path() / "sub"));
}

// A companion is found in any letter case only while no other promotion's
// name equals this one's but for case; then only its exact name is its own.
TEST(PromotionFile, companionsOfNamesDifferingOnlyInCase_areFoundByTheirExactName) {
  TempDir dir;
  const PackPath pack = PackPath::fromDisk(dir.path());
  // On disk there are two titles files: one matching GPW exactly, and one for other in a different
  // letter case.
  for (const char* name : {"GPW.titles", "Other.TITLES"}) std::ofstream(dir.path() / name) << "x\r\n";
  // GPW.fed and gpw.fed differ only in case, so neither may claim a companion in another case,
  // while other.fed has no such twin.
  const std::vector<std::string> table{"GPW.fed", "gpw.fed", "other.fed"};
  const struct {
    const char* fed;
    const char* titles;
    const char* found;  // "" when none
    const char* written;
  } cases[] = {
      {"GPW.fed", "GPW.titles", "GPW.titles", "GPW.titles"},
      {"gpw.fed", "gpw.titles", "", "gpw.titles"},
      {"other.fed", "other.titles", "Other.TITLES", "Other.TITLES"},
  };
  // gpw.fed finds nothing, because GPW.titles belongs to GPW.fed exactly, yet it still writes to
  // its own exact name; other.fed finds Other.TITLES and writes over it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fed);
    const PromotionFiles files(pack, table, c.fed);
    const auto found = files.find(c.titles);
    // find gives an optional entry, and an empty string stands for none so all three cases share
    // one comparison.
    EXPECT_EQ(found ? found->disk().filename().string() : std::string(), c.found);
    // entry always yields a path to write to, whether or not one was found.
    EXPECT_EQ(files.entry(c.titles).disk().filename().string(), c.written);
  }
  // The case clashes are listed as they stand in the table.
  EXPECT_EQ(fedNamesDifferingOnlyInCase(table), (std::vector<std::string>{"GPW.fed", "gpw.fed"}));
}

// One table row per record file: how to write records, how to read them back.
template <class R>
void checkRecordFile(const char* what, const std::vector<R>& records,
                     SaveResult (*write)(const fs::path&, const std::vector<R>&),
                     RecordFile<R> (*read)(const fs::path&), const std::string& fileName) {
  SCOPED_TRACE(what);
  TempDir dir;
  // A read from an empty folder reports no file, but complete and with no records, so a missing
  // file is not an error.
  const auto missing = read(dir.path());
  EXPECT_FALSE(missing.exists);
  EXPECT_TRUE(missing.complete);
  EXPECT_TRUE(missing.records.empty());

  ASSERT_TRUE(write(dir.path(), records));
  const auto bytes = *readBytes(dir.path() / fileName);
  // The file must hold exactly recordLines<R>() lines per record, with no extra or trailing lines.
  EXPECT_EQ(splitLines(bytes).size(), records.size() * recordLines<R>());
  auto back = read(dir.path());
  ASSERT_TRUE(back.complete);
  // Writing back what was read must give the same bytes, so a read followed by a write loses
  // nothing.
  ASSERT_TRUE(write(dir.path(), back.records));
  EXPECT_EQ(*readBytes(dir.path() / fileName), bytes);

  // One line too many: kept as a partial last record, reported by name.
  ASSERT_TRUE(saveFile(dir.path() / fileName, [&](std::ostream& o) { o << bytes << "stray\r\n"; }));
  // The stray line makes lineCount one more than a whole multiple, and adds one extra record, so
  // the reader keeps the cut record instead of dropping it.
  back = read(dir.path());
  EXPECT_FALSE(back.complete);
  EXPECT_EQ(back.lineCount, records.size() * recordLines<R>() + 1);
  ASSERT_EQ(back.records.size(), records.size() + 1);
  Lines last;
  // The cut record begins with the stray line, and its later fields come back empty, as its last
  // line shows.
  appendRecordLines(back.records.back(), last);
  EXPECT_EQ(last.front(), "stray");
  EXPECT_EQ(last.back(), "");
  // The problem text must quote the file name in single quotes.
  EXPECT_NE(back.problem.find("'" + fileName + "'"), std::string::npos) << back.problem;

  // Something of that name that is no file: a failure naming it, not an empty list.
  fs::remove(dir.path() / fileName);
  // A folder under the file's name must give a failed status that names it, unlike the empty
  // success of a missing file.
  fs::create_directory(dir.path() / fileName);
  back = read(dir.path());
  EXPECT_FALSE(back.status.ok());
  EXPECT_NE(back.status.error().find(fileName), std::string::npos);
}

// Each lambda adapts a pack-path function to a plain folder path, and the last argument is the
// file name that writer is expected to produce.
TEST(RecordFiles, roundTripAndIncompleteLastRecord) {
  checkRecordFile<TitleRecord>(
      "titles", {sampleTitle("ABC", "One"), sampleTitle("ABC", "Two")},
      [](const fs::path& p, const std::vector<TitleRecord>& r) { return writeChampionshipsFile(PackPath::fromDisk(p), "abc", r); },
      [](const fs::path& p) { return readChampionshipsFile(PackPath::fromDisk(p), "abc"); }, "abc.titles");
  checkRecordFile<PreGameFeudRecord>(
      "feuds", {sampleFeud("A", "B")},
      [](const fs::path& p, const std::vector<PreGameFeudRecord>& r) { return writePreGameFeudsFile(PackPath::fromDisk(p), "abc", r); },
      [](const fs::path& p) { return readPreGameFeudsFile(PackPath::fromDisk(p), "abc"); }, "abc-feuds.qz1");
  // Relationships and venues take no promotion base name, because their file names are fixed.
  checkRecordFile<PromRelRecord>("relationships", {samplePromRel("A", "B"), samplePromRel("C", "A")},
                                 [](const fs::path& p, const std::vector<PromRelRecord>& r) { return writePromRelFile(PackPath::fromDisk(p), r); },
                                 [](const fs::path& p) { return readPromRelFile(PackPath::fromDisk(p)); }, "promrel.qz1");
  checkRecordFile<PreGameHistoryEntry>(
      "history", {{"World", "Monday 1st January 2024", "Ace"}},
      [](const fs::path& p, const std::vector<PreGameHistoryEntry>& r) { return writePreGameHistoryFile(PackPath::fromDisk(p), "abc", r); },
      [](const fs::path& p) { return readPreGameHistoryFile(PackPath::fromDisk(p), "abc"); }, "abc.history");
  checkRecordFile<RecapScreen>(
      "recap", {{"a.jpg", "Top", "Text"}, {"b.jpg", "Bottom", ""}},
      [](const fs::path& p, const std::vector<RecapScreen>& r) { return writeRecapFile(PackPath::fromDisk(p), "abc", r); },
      [](const fs::path& p) { return readRecapFile(PackPath::fromDisk(p), "abc"); }, "abc.recap");
  checkRecordFile<VenueRecord>("venues", {sampleVenue("Hall"), sampleVenue("Arena")},
                               [](const fs::path& p, const std::vector<VenueRecord>& r) { return writeVenuesFile(PackPath::fromDisk(p), r); },
                               [](const fs::path& p) { return readVenuesFile(PackPath::fromDisk(p)); }, "venues.txt");
}

// Each record file whose lines end in LF alone is named where it is read
// (whole multiple of its record size or not), and no writer replaces it.
// Records cut straight from the bytes are those the file's lines make, for
// every line end, a last line without one, a cut last record, and each kind.
TEST(RecordFiles, recordsFromBytes_areThoseOfTheLines) {
  // The samples cover empty input, a last line with no end, CR LF ends, mixed lone CR and lone LF,
  // only blank lines, and thirteen lines whose last ends in a lone CR.
  const std::string samples[] = {"",
                                 "a",
                                 "a\r\nb\r\nc\r\n",
                                 "a\rb\r\n\r\nc\nd",
                                 "\r\n\r\n\r\n\r\n\r\n\r\n\r\n",
                                 "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r"};
  // The lambda takes a value only for its type, so one generic body serves each record kind.
  const auto same = [](auto kind, const std::string& bytes, bool padLast) {
    using R = decltype(kind);
    const auto fromLines = recordsFromLines<R>(splitLines(bytes), padLast);
    // recordsFromBytes gets the line count up front from countLines, and must agree with splitting
    // into lines first: in completeness, in record count and in each record's lines.
    const auto fromBytes = recordsFromBytes<R>(bytes, countLines(bytes), padLast);
    EXPECT_EQ(fromBytes.complete, fromLines.complete);
    ASSERT_EQ(fromBytes.records.size(), fromLines.records.size());
    for (std::size_t k = 0; k < fromLines.records.size(); ++k) {
      Lines a, b;
      appendRecordLines(fromLines.records[k], a);
      appendRecordLines(fromBytes.records[k], b);
      EXPECT_EQ(b, a) << k;
    }
  };
  for (const std::string& bytes : samples) {
    SCOPED_TRACE(bytes);
    // padLast is tried both ways, so the two readers must agree whether or not a cut last record
    // is filled out.
    for (const bool padLast : {false, true}) {
      same(PromRelRecord{}, bytes, padLast);
      same(VenueRecord{}, bytes, padLast);
      same(RecapScreen{}, bytes, padLast);
      same(TitleRecord{}, bytes, padLast);
    }
  }
}

TEST(RecordFiles, lineFeedsAlone_namedWhereReadAndNeverSavedOver) {
  TempDir dir;
  const PackPath pack = PackPath::fromDisk(dir.path());
  struct Case {
    std::string file;
    std::function<std::string()> problem;
    std::function<SaveResult()> save;
  };
  // Six lines ended by LF alone, the same bytes for every file kind.
  const std::string lf = "A\nB\nC\nD\nE\nF\n";
  const Case cases[] = {
      {"venues.txt", [&] { return readVenuesFile(pack).problem; },
       [&] { return writeVenuesFile(pack, {sampleVenue("V")}); }},
      {"abc.titles", [&] { return readChampionshipsFile(pack, "abc").problem; },
       [&] { return writeChampionshipsFile(pack, "abc", {sampleTitle("ABC", "T")}); }},
      {"abc-feuds.qz1", [&] { return readPreGameFeudsFile(pack, "abc").problem; },
       [&] { return writePreGameFeudsFile(pack, "abc", {sampleFeud("A", "B")}); }},
      {"abc.recap", [&] { return readRecapFile(pack, "abc").problem; },
       [&] { return writeRecapFile(pack, "abc", {RecapScreen{}}); }},
      {"promrel.qz1", [&] { return readPromRelFile(pack).problem; },
       [&] { return writePromRelFile(pack, {}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Binary mode keeps the LF bytes exactly as given on any platform.
    std::ofstream(dir.path() / c.file, std::ios::binary) << lf;
    EXPECT_NE(c.problem().find(loneLineFeedMessage(c.file)), std::string::npos) << c.problem();
    const SaveResult saved = c.save();
    // The writer must refuse, naming the file and the CR LF rule, and leave the LF bytes on disk
    // untouched.
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.error().find("'" + c.file + "' do not end in CR LF"), std::string::npos) << saved.error();
    EXPECT_EQ(readBytes(dir.path() / c.file), lf);
  }
}

// The alter egos file keeps plain lines with no record size, so a count such as six, or any other,
// round trips unchanged, and its bytes equal joinLines of them.
TEST(AlterEgosFile, keepsEveryLineWhateverItsCount) {
  TempDir dir;
  EXPECT_FALSE(readAlterEgosFile(PackPath::fromDisk(dir.path())).exists);
  const Lines six{"Ace", "-", "Old Ace", "-", "Bo", "Bob"};
  ASSERT_TRUE(writeAlterEgosFile(PackPath::fromDisk(dir.path()), six));
  const auto file = readAlterEgosFile(PackPath::fromDisk(dir.path()));
  EXPECT_TRUE(file.exists);
  EXPECT_EQ(file.lines, six);
  EXPECT_EQ(*readBytes(dir.path() / kAlterEgosFileName), joinLines(six));
}

TEST(VenuesFileState, panelByLineCount) {
  // The orange label for no venues file, also shown when the file is empty; its line ends are part
  // of the text compared.
  const std::string none =
      "None\r\n\r\n(Optional - will use default venues file if none created)";
  const struct {
    bool exists;
    std::size_t lines;
    StatusLabel label;
  } cases[] = {
      {false, 0, {none, StatusColour::Orange}},
      {true, 0, {none, StatusColour::Orange}},
      {true, 6, {"01 Venues", StatusColour::Green}},
      {true, 12, {"02 Venues", StatusColour::Green}},
      {true, 7500, {"1,250 Venues", StatusColour::Green}},
      {true, 13, {"Problem with file\r\n\r\n(Click Edit for details)", StatusColour::Red}},
  };
  // The rows expect whole multiples of six lines to give a green count padded to two digits and
  // grouped by thousands, so 7500 lines become 1,250 Venues, while 13 lines give the red problem
  // label.
  for (const auto& c : cases)
    EXPECT_EQ(VenuesInfoLabel(venuesStateFromLineCount(c.exists, c.lines)), c.label) << c.lines;

  TempDir dir;
  EXPECT_EQ(venuesFileState(PackPath::fromDisk(dir.path())).kind, VenuesFileKind::None);
  // A file named Venues.TXT must still be found, and its 13 lines, which are no whole number of
  // records, mark it Damaged with the count kept.
  ASSERT_TRUE(saveLines(dir.path() / "Venues.TXT", Lines(13, "x")));
  const auto state = venuesFileState(PackPath::fromDisk(dir.path()));
  EXPECT_EQ(state.kind, VenuesFileKind::Damaged);
  EXPECT_EQ(state.lineCount, 13u);
}

}  // namespace
}  // namespace editor

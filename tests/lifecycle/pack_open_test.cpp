/*
 * Exercises OpenPack and the helpers it uses (StartDateCheck, OverviewHeadingText,
 * newPromotionFileName) by building packs on disk with PackBuilder inside a temporary game folder,
 * opening them through a Session, and then checking three things: the returned OpenResult, the
 * files left on disk, and the session's model and overview panels. The PackOpen fixture owns the
 * temporary folder, the game folder and the session, and every test shares them. Loops that
 * rebuild the same pack folder reset session.packLock before removing it. Several cases open a
 * second time to show that the first open's repairs leave nothing for the next. The memory-bound
 * cases run the open in a death-test child under an address-space limit.
 */
#include "lifecycle/pack_open.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/text.h"
#include "common/pack_change.h"
#include "pack/alter_egos_file.h"
#include "pack/main_data.h"
#include "pack/record_file.h"
#include "pack/promotion_file.h"
#include "pack/wrestlers_file.h"
#include "promotions/promotion_create.h"
#include "support/address_limit.h"
#include "support/pack_builder.h"
#include "support/read_only.h"
#include "support/temp_dir.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

// Two CR LF pairs: the blank line that expected messages and panel labels below put between their
// parts.
const std::string kCrLf2 = "\r\n\r\n";
// The last member is left value-initialised, so these compare equal, under Messages' ==, only to
// messages built the same way.
Message warning(std::string text) { return {MessageIcon::Warning, std::move(text), {}}; }
Message info(std::string text) { return {MessageIcon::Information, std::move(text), {}}; }

// A file that cannot be read yields empty Lines here but "<missing>" from bytesOf, so byte checks
// can tell a missing file from an empty one.
Lines linesOf(const fs::path& p) { return readLines(p).value_or(Lines{}); }
std::string bytesOf(const fs::path& p) { return readBytes(p).value_or("<missing>"); }

// Every regular file under a folder, relative path -> bytes.
std::map<std::string, std::string> filesUnder(const fs::path& dir) {
  // generic_string keys nested files with '/', which the strip test relies on when it keeps only
  // names without '/'.
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files[fs::relative(e.path(), dir).generic_string()] = bytesOf(e.path());
  return files;
}

// The date values are written over consecutive lines starting at GameStartDay, in the order day,
// number, month, year that DatePanelCase uses; count sets the main data length, so a case can also
// make the pack one that is refused.
Lines mainDataWithDate(const std::string& packName, const Lines& date, std::size_t count = 447) {
  Lines m = mainDataLines(count, packName);
  for (std::size_t i = 0; i < date.size(); ++i) m[idx(maindata_line::GameStartDay) + i] = date[i];
  return m;
}

class PackOpen : public ::testing::Test {
 protected:
  // Every open through this fixture reads packs from the temporary game folder; the tests that
  // reassign game must also reassign this.
  PackOpen() { session.model.gameFolder = game; }
  // A complete current pack: main data, description and author.
  PackBuilder completePack(const std::string& name = "Test Pack") {
    PackBuilder b(game, name);
    // kMainDataLines of main data plus a scenario with both description and author, so the pack
    // opens without messages unless a test damages it.
    b.mainData(kMainDataLines).scenario("A pack.", "Someone");
    return b;
  }
  // Reuses the fixture's session, so state from an earlier open stays unless a test resets it.
  OpenResult open(const std::string& name = "Test Pack") { return OpenPack(session, name); }

  TempDir tmp;
  // Initialised from tmp, so tmp must stay declared above game.
  fs::path game = makeGameFolder(tmp.path());
  Session session;
};

// lines is the main data length written; linesAfter is the length on disk after the open; messages
// are expected exactly and in order.
struct VersionCase {
  std::size_t lines;
  bool opened;
  std::size_t linesAfter;
  Messages messages;
};

TEST_F(PackOpen, openMainDataOfEachLength_upgradesOrRefuses) {
  // 252 and 417 lines both upgrade to 447, and only 252 also gets the 1.3 message; 446 and 448 are
  // refused. An empty file gives the start date warning before the not-a-pack warning.
  const VersionCase cases[] = {
      {252, true, 447, {info(kV13ScenarioMessage)}},
      {417, true, 447, {}},
      {447, true, 447, {}},
      {446, false, 446, {warning(kNotAPackMessage)}},
      {448, false, 448, {warning(kNotAPackMessage)}},
      {0, false, 0, {warning(kInvalidStartDateMessage), warning(kNotAPackMessage)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    const std::string name = "Pack " + std::to_string(c.lines);
    PackBuilder b(game, name);
    b.mainData(c.lines).scenario("d", "a");
    // Kept to show that a refused pack, or one already at 447 lines, is not rewritten.
    const std::string before = bytesOf(b.folder() / kMainDataFileName);

    const OpenResult r = open(name);
    EXPECT_EQ(r.opened, c.opened);
    EXPECT_EQ(r.messages, c.messages);
    const Lines after = linesOf(b.folder() / kMainDataFileName);
    EXPECT_EQ(after.size(), c.linesAfter);
    // The model holds the file as it stands on disk, even when the open refused the pack.
    EXPECT_EQ(session.model.maindata, after);
    EXPECT_EQ(session.model.is13Scenario, c.lines == 252);
    if (!c.opened || c.lines == 447) {
      EXPECT_EQ(bytesOf(b.folder() / kMainDataFileName), before);
    }
    if (c.lines == 417 || c.lines == 252) {
      for (std::size_t i = 417; i < 447; ++i) EXPECT_EQ(after[i], "-") << i;
    }
    // The 1.3 conversion also takes the pack name from the folder, the author from scenario.txt
    // ("a") and sets the colour scheme.
    if (c.lines == 252) {
      EXPECT_EQ(after[idx(maindata_line::MainDataPackName)], name);
      EXPECT_EQ(after[idx(maindata_line::MainDataAuthor)], "a");
      EXPECT_EQ(after[idx(maindata_line::ColourScheme)], "QZ Blue");
    }
    if (c.opened) {  // a second open changes nothing
      const std::string upgraded = bytesOf(b.folder() / kMainDataFileName);
      // No 1.3 message the second time, since the file is now 447 lines long.
      EXPECT_TRUE(open(name).messages.empty());
      EXPECT_EQ(bytesOf(b.folder() / kMainDataFileName), upgraded);
    }
  }
}

// A pack saved by a text editor that ends lines in LF alone: the game reads no
// line end there, so neither does the Editor, but it says so where it reads.
TEST_F(PackOpen, linesEndingInLineFeedAlone_areNamedWhereRead) {
  // Every CR is removed, leaving lines that end in LF alone; binary mode keeps the stream from
  // adding its own line ends.
  const auto lineFeedsOnly = [](const fs::path& file) {
    std::string bytes = bytesOf(file);
    std::erase(bytes, '\r');
    std::ofstream(file, std::ios::binary) << bytes;
  };
  PackBuilder b = completePack();
  b.alterEgos({"A", "B", "C", "D"});
  ASSERT_TRUE(open().opened);  // whatever a first open sets up is done
  // Only these two files are damaged, so any messages after this point come from them.
  for (const char* name : {kScenarioFileName, kAlterEgosFileName}) lineFeedsOnly(b.folder() / name);
  OpenResult r = open();
  ASSERT_TRUE(r.opened);
  // With no line ends read, the four alter ego names become one line, and alter egos come in
  // 4-line records, hence the incomplete-record warning (1 line, records of 4).
  EXPECT_EQ(r.messages, (Messages{warning(loneLineFeedMessage(kScenarioFileName)),
                                  warning(loneLineFeedMessage(kAlterEgosFileName)),
                                  warning(incompleteRecordFileMessage(kAlterEgosFileName, 1, 4))}));
  // The whole scenario file reads as a single line, so no description line is found.
  EXPECT_EQ(session.model.identity.DataPackDesc, "");

  // Main data read as one line is not a pack. The refusal and the lone-LF note come as one
  // warning, joined by kCrLf2, and the file is left as it was.
  lineFeedsOnly(b.folder() / kMainDataFileName);
  const std::string before = bytesOf(b.folder() / kMainDataFileName);
  r = open();
  EXPECT_FALSE(r.opened);
  ASSERT_FALSE(r.messages.empty());
  EXPECT_EQ(r.messages.back(), warning(std::string(kNotAPackMessage) + kCrLf2 +
                                       loneLineFeedMessage(kMainDataFileName)));
  EXPECT_EQ(bytesOf(b.folder() / kMainDataFileName), before);
}

TEST_F(PackOpen, v13Scenario_convertsAndRewritesWrestlers) {
  PackBuilder b(game, "Old Times");
  b.mainData(252);  // no scenario.txt: the author line stays empty
  // Two legacy records in one file; after conversion the file holds 64 lines and the roster holds
  // two wrestlers.
  Lines wrestlers = legacyWrestlerLines("Ace Star", "USA");
  const Lines second = legacyWrestlerLines("Bo Duke", "UK");
  wrestlers.insert(wrestlers.end(), second.begin(), second.end());
  b.file(kWrestlersFileName, wrestlers);

  const OpenResult r = open("Old Times");
  EXPECT_TRUE(r.opened);
  EXPECT_EQ(r.messages, Messages{info(kV13ScenarioMessage)});
  const Lines md = linesOf(b.folder() / kMainDataFileName);
  ASSERT_EQ(md.size(), 447u);
  EXPECT_EQ(md[idx(maindata_line::MainDataAuthor)], "");
  // The images folder is rewritten to this folder's path under Data Packs, with backslashes and a
  // trailing backslash.
  EXPECT_EQ(md[idx(maindata_line::ImagesFolder)], "Data Packs\\Old Times\\Images\\");
  const Lines w = linesOf(b.folder() / kWrestlersFileName);
  ASSERT_EQ(w.size(), 64u);
  EXPECT_EQ(w[2], "None");
  EXPECT_EQ(w[31], "Ace Star");
  EXPECT_EQ(session.model.roster.size(), 2u);
}

TEST_F(PackOpen, v13ScenarioWithDamagedWrestlers_isNotConverted) {
  // what only labels the trace; unreadable puts a folder where the wrestlers file must be.
  struct Case {
    const char* what;
    bool unreadable;
    std::vector<std::string> expected;  // parts of the messages after the 1.3 one, in order
  };
  const Case cases[] = {
      {"a stray line", false,
       {"Incorrect number of lines", "near the wrestler Ace Star.", "has not been converted"}},
      {"unreadable", true,
       {"'wrestlers.qz1' is a folder"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path gameFolder = makeGameFolder(dir.path());
    PackBuilder b(gameFolder, "Old Times");
    b.mainData(252).scenario("d", "a");
    if (c.unreadable) {
      fs::create_directory(b.folder() / kWrestlersFileName);  // there, but no file to read
    } else {
      Lines wrestlers = legacyWrestlerLines("Ace Star", "USA");
      // One extra line leaves the file without whole records, which stops the conversion.
      wrestlers.push_back("Stray line");
      b.file(kWrestlersFileName, wrestlers);
    }
    // Both files are captured to show that an abandoned conversion writes neither.
    const std::string mainBefore = bytesOf(b.folder() / kMainDataFileName);
    const std::string wrestlersBefore = bytesOf(b.folder() / kWrestlersFileName);

    // A fresh session and game folder per case, so neither the fixture's state nor an earlier
    // case's leaks in.
    Session s;
    s.model.gameFolder = gameFolder;
    const OpenResult r = OpenPack(s, "Old Times");
    EXPECT_FALSE(r.opened);
    // The 1.3 info message first, then one message for each expected part, matched by substring in
    // order.
    ASSERT_EQ(r.messages.size(), c.expected.size() + 1);
    EXPECT_EQ(r.messages[0], info(kV13ScenarioMessage));
    for (std::size_t k = 0; k < c.expected.size(); ++k)
      EXPECT_NE(r.messages[k + 1].text.find(c.expected[k]), std::string::npos) << k;
    EXPECT_EQ(r.messages.back().icon, MessageIcon::Warning);
    EXPECT_NE(r.messages.back().text.find("has not been converted"), std::string::npos);
    // The line count is named only when a file was actually read.
    EXPECT_EQ(r.messages.back().text.find("31 lines") != std::string::npos, !c.unreadable);
    EXPECT_EQ(bytesOf(b.folder() / kMainDataFileName), mainBefore);
    EXPECT_EQ(bytesOf(b.folder() / kWrestlersFileName), wrestlersBefore);
    // The flag stays set even though the pack was neither converted nor opened.
    EXPECT_TRUE(s.model.is13Scenario);
  }
}

struct DateCase {
  std::string day, number, month, year;
  bool valid;
};

TEST(StartDateCheck, acceptsOnlyCalendarDatesWithTheirWeekday) {
  // Cases cover the 2024 leap day, the non-leap years 2022 and 2100, the range 1950 to 2100
  // inclusive (1949 and 2101 fail), a day number with a leading zero, a weekday that does not
  // match, letter case in day and month names, and day numbers that are empty, fractional or out
  // of range.
  const DateCase cases[] = {
      {"Thursday", "29", "February", "2024", true},
      {"Tuesday", "29", "February", "2022", false},
      {"Monday", "29", "February", "2100", false},
      {"Friday", "29", "February", "2100", false},
      {"Saturday", "31", "April", "2022", false},
      {"Monday", "30", "February", "2024", false},
      {"Saturday", "1", "January", "1949", false},
      {"Saturday", "1", "January", "2101", false},
      {"Sunday", "01", "May", "2022", true},
      {"Monday", "1", "May", "2022", false},
      {"Saturday", "31", "December", "2022", true},
      {"Sunday", "1", "May", "2022", true},
      {"Sunday", "1.5", "May", "2022", false},
      {"Sunday", "", "May", "2022", false},
      {"Sunday", "32", "May", "2022", false},
      {"Sunday", "1", "may", "2022", false},
      {"sunday", "1", "May", "2022", false},
      {"Sunday", "1", "May", "", false},
      {"Sunday", "1", "May", "20x2", false},
      {"Friday", "1", "January", "2100", true},
      {"Sunday", "1", "January", "1950", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StartDateCheck(c.day, c.number, c.month, c.year), c.valid)
        << c.day << " " << c.number << " " << c.month << " " << c.year;
}

// keyDetails and heading are checked only when opened is true; date holds the four values given to
// mainDataWithDate.
struct DatePanelCase {
  Lines date;
  std::string description, author;
  std::size_t lines;
  bool opened;
  StatusLabel keyDetails;
  std::string heading;
  Messages messages;
};

TEST_F(PackOpen, startDate_setsKeyDetailsHeadingAndMessage) {
  const Message dateError = warning(kInvalidStartDateMessage);
  // Complete/green needs a valid date plus both description and author; an invalid date alone
  // gives Date Error; a missing description or author gives Incomplete, even when the date is also
  // invalid. Either way the heading shows "Invalid Date" for an invalid date.
  const DatePanelCase cases[] = {
      {{"Wednesday", "29", "September", "2021"}, "d", "a", 447, true,
       {"Complete", StatusColour::Green},
       "Data Pack: Summer Tour / Start: Wednesday, 29th September 2021", {}},
      {{"Tuesday", "29", "February", "2022"}, "d", "a", 447, true,
       {"Date Error", StatusColour::Red}, "Data Pack: Summer Tour / Start: Invalid Date",
       {dateError}},
      {{"Tuesday", "29", "February", "2022"}, "d", "", 447, true,
       {"Incomplete", StatusColour::Red}, "Data Pack: Summer Tour / Start: Invalid Date",
       {dateError}},
      {{"Wednesday", "29", "September", "2021"}, "", "a", 447, true,
       {"Incomplete", StatusColour::Red},
       "Data Pack: Summer Tour / Start: Wednesday, 29th September 2021", {}},
      {{"Tuesday", "29", "February", "2022"}, "d", "a", 300, false, {}, "",
       {dateError, warning(kNotAPackMessage)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date[0] + " " + c.description + "/" + c.author);
    // Reset per case, because each case reopens the same folder name with different contents.
    session = Session{};
    session.model.gameFolder = game;
    PackBuilder b(game, "Summer Tour");
    b.mainData(mainDataWithDate("Summer Tour", c.date, c.lines)).scenario(c.description, c.author);
    const OpenResult r = open("Summer Tour");
    EXPECT_EQ(r.opened, c.opened);
    EXPECT_EQ(r.messages, c.messages);
    // The start number is taken from main data even for the 300-line pack that is refused.
    EXPECT_EQ(session.model.identity.DataPackStartNumber, c.date[1]);
    if (!c.opened) continue;
    EXPECT_EQ(session.overview.KeyDetailsInfo, c.keyDetails);
    EXPECT_EQ(session.overview.OverviewHeading, c.heading);
  }
}

TEST(OverviewHeadingText, dayTakesItsOrdinalSuffix) {
  // 11 to 13 take "th" despite their last digits. "01" keeps its zero and takes "th", so the
  // suffix is not picked from the numeric value 1.
  const std::pair<std::string, std::string> cases[] = {
      {"1", "1st"},  {"2", "2nd"},  {"3", "3rd"},  {"4", "4th"},  {"11", "11th"}, {"12", "12th"},
      {"13", "13th"}, {"21", "21st"}, {"22", "22nd"}, {"23", "23rd"}, {"31", "31st"}, {"01", "01th"},
  };
  for (const auto& [day, shown] : cases) {
    PackIdentity id;
    id.DataPackName = "P";
    id.DataPackStartDay = "Monday";
    id.DataPackStartNumber = day;
    id.DataPackStartMonth = "May";
    id.DataPackStartYear = "2023";
    EXPECT_EQ(OverviewHeadingText(id, true), "Data Pack: P / Start: Monday, " + shown + " May 2023");
  }
}

struct RenameCase {
  // folder is both the pack's folder name and the name it is opened by; repaired says whether the
  // open rewrites main data.
  std::string folder;
  std::string imagesFolder;
  bool repaired;
  std::string imagesFolderAfter;
};

TEST_F(PackOpen, imagesFolderOfAnotherFolder_isRepairedAndBothFilesWritten) {
  // Any images path that does not name this folder exactly is repaired, including one that differs
  // only in letter case ("third"); every occurrence of the old name is replaced ("Twice");
  // truncated paths are rebuilt in full; "-" is left alone.
  const RenameCase cases[] = {
      {"New Name", "Data Packs\\Old Name\\Images\\", true, "Data Packs\\New Name\\Images\\"},
      {"Old Name", "Data Packs\\Old Name\\Images\\", false, "Data Packs\\Old Name\\Images\\"},
      {"Third", "Data Packs\\third\\Images\\", true, "Data Packs\\Third\\Images\\"},
      {"Twice", "Data Packs\\X\\Images\\X\\", true, "Data Packs\\Twice\\Images\\Twice\\"},
      {"Dash", "-", false, "-"},
      {"Short", "Data Packs\\Other", true, "Data Packs\\Short\\Images\\"},
      {"Empty", "Data Packs\\", true, "Data Packs\\Empty\\Images\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder + " <- " + c.imagesFolder);
    PackBuilder b(game, c.folder);
    Lines md = mainDataLines(kMainDataLines, "Old Name");
    md[idx(maindata_line::ImagesFolder)] = c.imagesFolder;
    b.mainData(md);  // no scenario.txt: only the repair writes one
    const std::string before = bytesOf(b.folder() / kMainDataFileName);

    ASSERT_TRUE(open(c.folder).opened);
    const Lines after = linesOf(b.folder() / kMainDataFileName);
    EXPECT_EQ(after[idx(maindata_line::ImagesFolder)], c.imagesFolderAfter);
    // A repair also sets the pack name line to the folder name, though the main data was written
    // naming "Old Name".
    EXPECT_EQ(after[idx(maindata_line::MainDataPackName)], c.repaired ? c.folder : "Old Name");
    EXPECT_EQ(fs::exists(b.folder() / kScenarioFileName), c.repaired);
    if (c.repaired) {
      // The scenario file a repair writes holds the folder name and two empty lines.
      EXPECT_EQ(linesOf(b.folder() / kScenarioFileName), (Lines{c.folder, "", ""}));
    } else {
      EXPECT_EQ(bytesOf(b.folder() / kMainDataFileName), before);
    }
  }
}

TEST_F(PackOpen, packWithoutMainData_usesTheDefaultAndWritesOnlyWhenRepaired) {
  // The default main data names the folder "Default".
  PackBuilder other(game, "Elsewhere");
  // With no main data the open uses the default, whose images folder names another folder, so it
  // is repaired: main data and scenario.txt are both written.
  ASSERT_TRUE(open("Elsewhere").opened);
  EXPECT_EQ(linesOf(other.folder() / kMainDataFileName)[idx(maindata_line::ImagesFolder)],
            "Data Packs\\Elsewhere\\Images\\");
  EXPECT_TRUE(fs::exists(other.folder() / kScenarioFileName));

  // Here the default already names this folder, so nothing is written, yet the model still holds
  // all 447 default lines.
  PackBuilder same(game, "Default");
  ASSERT_TRUE(open("Default").opened);
  EXPECT_FALSE(fs::exists(same.folder() / kMainDataFileName));
  EXPECT_FALSE(fs::exists(same.folder() / kScenarioFileName));
  EXPECT_EQ(session.model.maindata.size(), 447u);
}

struct StripCase {
  std::map<std::string, std::string> before, after;
};

TEST_F(PackOpen, prefixOneUnderscore_isStrippedOnceReplacingTheShortName) {
  // "1_" is stripped from .recap, .history, -feuds.qz1 and .titles names, and the stripped file
  // replaces one already there. Only one prefix goes per open ("1_1_x"), only at the start of the
  // name ("a1_b"), and .txt files are left alone. The upper-case name still replaces abc.titles,
  // which ends up holding the new bytes.
  const StripCase cases[] = {
      {{{"1_abc.recap", "new"}, {"abc.recap", "old"}}, {{"abc.recap", "new"}}},
      {{{"1_abc.history", "new"}, {"abc.history", "old"}}, {{"abc.history", "new"}}},
      {{{"1_abc-feuds.qz1", "new"}, {"abc-feuds.qz1", "old"}}, {{"abc-feuds.qz1", "new"}}},
      {{{"1_abc.titles", "new"}, {"abc.titles", "old"}}, {{"abc.titles", "new"}}},
      {{{"1_1_x.titles", "t"}}, {{"1_x.titles", "t"}}},
      {{{"a1_b.titles", "t"}, {"1_notes.txt", "n"}}, {{"a1_b.titles", "t"}, {"1_notes.txt", "n"}}},
      {{{"1_ABC.TITLES", "new"}, {"abc.titles", "old"}}, {{"abc.titles", "new"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before.begin()->first);
    session.packLock = PackLock();  // left before its folder is made again outside
    // Each case needs a folder holding only its own files, since leftover files would change what
    // is stripped.
    fs::remove_all(game / "Data Packs" / "Strip");
    PackBuilder b(game, "Strip");
    b.mainData(kMainDataLines).imagesTree();
    for (const auto& [name, bytes] : c.before) b.rawFile(name, bytes);
    const OpenResult r = open("Strip");
    // Stripping, including replacing a file, produces no message.
    EXPECT_TRUE(r.messages.empty());
    std::map<std::string, std::string> after;
    for (const auto& [name, bytes] : filesUnder(b.folder()))
      if (name != kMainDataFileName && name.find('/') == std::string::npos) after[name] = bytes;
    EXPECT_EQ(after, c.after);
  }
}

TEST_F(PackOpen, prefixedPromotionFile_replacesTheOldOneAndIsLoaded) {
  PackBuilder b = completePack();
  // The prefixed and plain promotion files differ only in their initials, so the row left shows
  // which file's content was loaded.
  b.promotion("1_abc.fed", samplePromotionLines("NEW")).promotion("abc.fed", samplePromotionLines("OLD"));
  ASSERT_TRUE(open().opened);
  EXPECT_FALSE(fs::exists(b.folder() / "1_abc.fed"));
  ASSERT_EQ(session.model.fedTable.size(), 1u);
  EXPECT_EQ(session.model.fedTable[0].ListOfFedFiles, "abc.fed");
  // The row names the plain file but holds the prefixed file's initials.
  EXPECT_EQ(session.model.fedTable[0].ListOfFedInitials, "NEW");
}

// A new promotion whose initials begin with the prefix the open strips is
// named so that the next open leaves every file where it is.
TEST_F(PackOpen, newPromotionWithInitials1_GPW_keepsGPWAtTheNextOpen) {
  PackBuilder b = completePack();
  b.promotion("GPW.fed", samplePromotionLines("GPW")).titles("GPW", {sampleTitle("GPW", "GPW Title")});
  const FedTable table = {{"GPW.fed", "GPW", "GPW", "4", "USA"}};
  // The initials start with the stripped prefix, so the file name is lower-cased and given a
  // leading underscore; it then no longer starts with "1_".
  const std::string fileName = newPromotionFileName(PackPath::fromDisk(b.folder()), table, "1_GPW");
  EXPECT_EQ(fileName, "_1_gpw.fed");
  b.promotion(fileName, samplePromotionLines("1_GPW"))
      .titles(FedBaseName(fileName), {sampleTitle("1_GPW", "New Title")});
  // Snapshot of every file, so the two opens can be shown to have renamed and rewritten nothing.
  const auto before = filesUnder(b.folder());

  ASSERT_TRUE(open().opened);
  ASSERT_TRUE(open().opened);  // and again
  for (const char* name : {"GPW.fed", "GPW.titles", "_1_gpw.fed", "_1_gpw.titles"})
    EXPECT_EQ(bytesOf(b.folder() / name), before.at(name)) << name;
  ASSERT_EQ(session.model.fedTable.size(), 2u);
  std::set<std::pair<std::string, std::string>> rows;
  // A set, so the check does not depend on row order.
  for (const FedTableRow& row : session.model.fedTable) rows.insert({row.ListOfFedFiles, row.ListOfFedInitials});
  EXPECT_EQ(rows, (std::set<std::pair<std::string, std::string>>{{"GPW.fed", "GPW"}, {"_1_gpw.fed", "1_GPW"}}));
}

// A journal that names a folder ("D Images", or a write over it) can never be
// carried out: the open drops it with a message, opens the pack, and the next
// open says nothing of it.
TEST_F(PackOpen, journalNamingAFolder_isDroppedAndThePackOpens) {
  PackBuilder b = completePack();
  b.imagesTree().file("Images/a.jpg", {"picture"});
  // A journal whose only entry targets the Images folder itself.
  std::ofstream(b.folder() / kChangeJournalName, std::ios::binary)
      << changeJournalText({JournalEntry{b.folder() / "Images", {}, 0, 0}}, b.folder());
  const OpenResult first = open();
  ASSERT_TRUE(first.opened);
  ASSERT_FALSE(first.messages.empty());
  // The damaged-record message comes first among the open's messages.
  EXPECT_NE(first.messages[0].text.find("the record of its changes is damaged"), std::string::npos)
      << first.messages[0].text;
  // The trailing CR LF is how b.file writes its one line; the open left the picture as it was.
  EXPECT_EQ(bytesOf(b.folder() / "Images" / "a.jpg"), "picture\r\n");
  // The dropped journal is deleted, which is why the second open says nothing of it.
  EXPECT_FALSE(fs::exists(b.folder() / kChangeJournalName));
  const OpenResult second = open();
  ASSERT_TRUE(second.opened);
  for (const Message& m : second.messages) EXPECT_EQ(m.text.find("interrupted save"), std::string::npos) << m.text;
}

struct FolderCase {
  std::vector<std::string> existing;
  // Sorted paths relative to the pack folder, using '/'.
  std::vector<std::string> expected;  // every folder under the pack afterwards
};

TEST_F(PackOpen, missingImageFolders_areMade) {
  const std::vector<std::string> all = {"Images", "Images/Championships", "Images/Graphics Packs",
                                        "Images/People", "Images/Recap", "Images/Screens"};
  const FolderCase cases[] = {
      {{}, all},
      {{"Images/Recap", "Images/Screens", "Images/Championships", "Images/Graphics Packs"}, all},
      {all, all},
      {{"images/people"},
       {"images", "images/Championships", "images/Graphics Packs", "images/Recap",
        "images/Screens", "images/people"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.existing.size());
    session.packLock = PackLock();  // left before its folder is made again outside
    fs::remove_all(game / "Data Packs" / "Folders");
    PackBuilder b = completePack("Folders");
    for (const auto& f : c.existing) b.subfolder(f);
    // Making folders produces no messages.
    EXPECT_TRUE(open("Folders").messages.empty());
    std::vector<std::string> folders;
    for (const auto& e : fs::recursive_directory_iterator(b.folder()))
      if (e.is_directory()) folders.push_back(fs::relative(e.path(), b.folder()).generic_string());
    // Directory iteration order is unspecified, so the list is sorted before comparing.
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, c.expected);
  }
}

TEST_F(PackOpen, picturesInThePackFolder_moveIntoImages) {
  PackBuilder b = completePack();
  // A .jpg at the top level replaces the one already in Images.
  b.imagesTree().rawFile("logo.jpg", "new logo").rawFile("Images/logo.jpg", "old logo");
  // Extensions match whatever their letter case (".GIF" moves), .png stays where it is, and
  // pictures already under Images stay in place.
  b.rawFile("Belt.GIF", "belt").rawFile("logo.png", "png").rawFile("Images/Recap/r.bmp", "r");
  ASSERT_TRUE(open().opened);
  const auto files = filesUnder(b.folder());
  EXPECT_EQ(files.count("logo.jpg"), 0u);
  EXPECT_EQ(files.count("Belt.GIF"), 0u);
  EXPECT_EQ(files.at("Images/logo.jpg"), "new logo");
  EXPECT_EQ(files.at("Images/Belt.GIF"), "belt");
  EXPECT_EQ(files.at("logo.png"), "png");
  EXPECT_EQ(files.at("Images/Recap/r.bmp"), "r");
}

TEST_F(PackOpen, fileSystemFailures_areReportedAndTheOpenGoesOn) {
  PackBuilder b = completePack();
  // A folder where a file must go makes the copy fail.
  b.rawFile("1_abc.titles", "new").subfolder("abc.titles");
  // A plain file named Images blocks both making the subfolders and moving logo.jpg.
  b.rawFile("Images", "not a folder").rawFile("logo.jpg", "pic");
  const OpenResult r = open();
  EXPECT_TRUE(r.opened);
  std::string all;
  for (const auto& m : r.messages) all += m.text + "\n";
  // The copy fails, yet both the prefixed source and the folder in its way are left.
  EXPECT_NE(all.find("The file '1_abc.titles' could not be copied to 'abc.titles'"), std::string::npos)
      << all;
  // Paths in messages use backslashes.
  EXPECT_NE(all.find("The folder 'Images\\People' could not be made"), std::string::npos) << all;
  EXPECT_NE(all.find("could not be moved into its 'Images' folder"), std::string::npos) << all;
  // Failed steps leave every source file as it was.
  EXPECT_EQ(bytesOf(b.folder() / "1_abc.titles"), "new");
  EXPECT_EQ(bytesOf(b.folder() / "logo.jpg"), "pic");
  // After the Images failures the visuals panel shows Unconfirmed in red.
  EXPECT_EQ(session.overview.VisualsInfo, (StatusLabel{"Unconfirmed", StatusColour::Red}));
}

// Whatever stands where a pack file must be (a file of 64 GB, sparse so it
// costs nothing on disk; a pipe) is named at the open, never read into memory
// or waited on, and never taken for a missing file.
TEST_F(PackOpen, hugeFileOrPipeWhereAPackFileMustBe_isNamed) {
  struct Case {
    const char* file;
    bool pipe;
    bool opened;
    std::string message;
  } cases[] = {
      {"wrestlers.qz1", false, true, "The file 'wrestlers.qz1' is too large to read"},
      {"wrestlers.qz1", true, true, "'wrestlers.qz1' is no plain file"},
      {"maindata.qz1", true, false, "'maindata.qz1' is no plain file"},
      {"big.fed", false, true, "The file 'big.fed' is too large to read"},
      {"odd.fed", true, true, "'odd.fed' is no plain file"},
      // A pipe in another letter case holds the file's place all the same.
      {"Wrestlers.qz1", true, true, "'Wrestlers.qz1' is no plain file"},
      {"MainData.qz1", true, false, "'MainData.qz1' is no plain file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir here;
    // A fresh game folder per case, since the last case left a pipe or a 64 GB file behind; the
    // session must be pointed at it again.
    game = makeGameFolder(here.path());
    session.model.gameFolder = game;
    PackBuilder b = completePack();
    const fs::path path = b.folder() / c.file;
    // completePack may have written the lower-case name, so both spellings are removed and only
    // the pipe or large file holds the place.
    fs::remove(b.folder() / toLower(c.file));
    fs::remove(path);
    if (c.pipe) {
      // mkfifo returns 0 on success; 0600 gives read and write to the owner only.
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else {
      std::ofstream(path).close();
      // 64 shifted by 30 is 64 GB; growing an empty file this way writes no data.
      fs::resize_file(path, std::uintmax_t{64} << 30);
    }
    const OpenResult r = open();
    EXPECT_EQ(r.opened, c.opened);
    std::string all;
    for (const auto& m : r.messages) all += m.text + "\n";
    EXPECT_NE(all.find(c.message), std::string::npos) << all;
    if (!c.pipe) {
      // The size is unchanged, so the open neither truncated nor rewrote the file.
      EXPECT_EQ(fs::file_size(path), std::uintmax_t{64} << 30);
    }
  }
}

// Two promotion files whose names differ only in letter case cannot both be
// held where the game runs: the open names them.
TEST_F(PackOpen, promotionFilesDifferingOnlyInCase_areNamed) {
  // Each file gets one line; only the GPW pair differs just in letter case.
  completePack().file("GPW.fed", {"GPW"}).file("gpw.fed", {"GPX"}).file("other.fed", {"OTH"});
  const OpenResult r = open();
  std::size_t named = 0;
  for (const Message& m : r.messages)
    if (m.text.find("The promotion files GPW.fed, gpw.fed have names that differ only in letter case") == 0)
      ++named;
  // The pair is named once, and other.fed is not named.
  EXPECT_EQ(named, 1u);
}

// An interrupted save finished by the open whose record cannot be removed (an
// immutable journal, which binds the superuser too) is told once, naming the
// record, however many reads run before and after it.
TEST_F(PackOpen, recoveryWhoseJournalCannotGo_isToldOnce) {
  PackBuilder b = completePack();
  const fs::path pack = b.folder();
  {
    // The failing step hook makes commit fail after changes were made, which leaves the journal on
    // disk for the open to finish.
    PackChange change(pack);
    b.scenario("Changed.", "Someone Else");
    ASSERT_TRUE(saveLines(pack / "notes.txt", {"new"}));
    StepHook failSecondRename([](int step) { return step == 4; });
    ASSERT_FALSE(change.commit());
    ASSERT_TRUE(change.made());
  }
  ASSERT_TRUE(fs::exists(pack / kChangeJournalName));
  // Drops any notes already queued, so the count below sees only this recovery's.
  takeRecoveryNotes();
  // The journal cannot be removed, so each finishing attempt fails with EPERM, whose text the
  // message must quote.
  UnreplaceablePaths immutable(named(kChangeJournalName));
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    // A read before the open (as the pack list's) finishes it first.
    if (opening == 0) {
      EXPECT_TRUE(readLines(pack / "notes.txt"));
    }
    const OpenResult r = open();
    EXPECT_TRUE(r.opened);
    for (int read = 0; read < 3; ++read) EXPECT_TRUE(readLines(pack / "notes.txt"));
    Messages all = r.messages;
    // Notes from reads outside the open are merged with the open's messages, so the count covers
    // both ways of being told.
    for (Message& m : takeRecoveryNotes()) all.push_back(std::move(m));
    std::size_t told = 0;
    for (const Message& m : all)
      if (m.text.find("An interrupted save was completed") != std::string::npos) {
        ++told;
        EXPECT_NE(m.text.find("'.save.zvtmp.JOURNL' in the Data Pack's folder could not be deleted (" +
                              std::string(std::strerror(EPERM)) + ")"),
                  std::string::npos)
            << m.text;
      }
    EXPECT_EQ(told, 1u);  // once per open
  }
  // The finished save's scenario change is what the model loaded.
  EXPECT_EQ(session.model.identity.DataPackAuthor, "Someone Else");
}

// A file under the byte bound whose lines are all empty would cost many times
// its bytes as separate lines: with the address space held to what the process
// holds plus 5 times the file (its bytes and 4 times them), and never above
// 3 GB, the open of a 128 MB one either loads it or names it, and never aborts.
TEST_F(PackOpen, fileOfEmptyLines_opensOrIsNamedWithinMemory) {
  if (underAddressSanitizer())
    GTEST_SKIP() << "the address sanitizer's shadow memory needs more address space than the limit";
  PackBuilder b = completePack();
  // 128 MB of "\r\n" pairs is 64 Mi empty lines, the AlterEgos size that counts as loaded below.
  std::string empty(std::size_t{128} << 20, '\n');
  for (std::size_t i = 0; i < empty.size(); i += 2) empty[i] = '\r';
  b.rawFile("alteregos.qz1", empty);
  // Releases the test's copy of the bytes before the child sets its limit.
  empty = std::string();
  // Exits 0 when the open went through with the file loaded or named.
  const auto openWithinLimit = [&] {
    limitAddressSpace(5 * (std::uint64_t{128} << 20), std::uint64_t{3} << 30);
    const OpenResult r = open();
    std::string all;
    for (const auto& m : r.messages) all += m.text + "\n";
    const bool named = all.find("'alteregos.qz1'") != std::string::npos;
    const bool loaded = session.model.AlterEgos.size() == (std::size_t{64} << 20);
    // _Exit ends the child at once with this code, skipping destructors and test teardown; the
    // code is 0 only when the pack opened and the file was either named or fully loaded.
    std::_Exit(r.opened && (named || loaded) ? 0 : 1);
  };
  EXPECT_EXIT(openWithinLimit(),
      ::testing::ExitedWithCode(0), "");
}

// A record file of short lines goes straight into its records: its bytes and
// records take 5 times the file (8-byte lines, one string each), so with the
// address space held to what the process holds plus 5.5 times the file (room
// for the allocator and the rest of the open), the open of a 128 MB
// promrel.qz1 of 8-byte lines loads it or names it.
TEST_F(PackOpen, recordFileOfShortLines_opensOrIsNamedWithinMemory) {
  if (underAddressSanitizer())
    GTEST_SKIP() << "the address sanitizer's shadow memory needs more address space than the limit";
  constexpr std::size_t kBytes = std::size_t{128} << 20;
  PackBuilder b = completePack();
  {
    std::string lines;
    lines.reserve(kBytes);
    // A record is twelve 8-byte lines, 96 bytes; whole records are added while another fits, so
    // 134,217,728 / 96 gives 1,398,101 records.
    while (lines.size() + 96 <= kBytes)  // whole records of twelve lines
      for (int k = 0; k < 12; ++k) lines += "ABCDEF\r\n";
    b.rawFile("promrel.qz1", lines);
  }
  const auto openWithinLimit = [&] {
    // The extra is 5.5 times the file: 5 for its bytes and records, half for the rest of the open.
    limitAddressSpace(5 * std::uint64_t{kBytes} + kBytes / 2, std::uint64_t{3} << 30);
    const OpenResult r = open();
    std::string all;
    for (const auto& m : r.messages) all += m.text + "\n";
    const bool named = all.find("'promrel.qz1'") != std::string::npos;
    // Loaded means every record arrived and the last one's first line is read as PromRelInitialsA.
    const bool loaded = session.model.PromRelList.size() == kBytes / 96 &&
                        session.model.PromRelList.back().PromRelInitialsA == "ABCDEF";
    std::_Exit(r.opened && (named || loaded) ? 0 : 1);
  };
  EXPECT_EXIT(openWithinLimit(), ::testing::ExitedWithCode(0), "");
}

TEST_F(PackOpen, recapCounts_setTheRecapPanel) {
  struct Case {
    int recaps, images;
    StatusLabel label;
  };
  // No recap files and no images is optional (orange); any count above zero is green, with "File"
  // and "Image" singular for 1.
  const Case cases[] = {
      {0, 0, {"None" + kCrLf2 + "(Optional)", StatusColour::Orange}},
      {2, 0, {"2 Recap Files" + kCrLf2 + "0 Recap Images", StatusColour::Green}},
      {0, 1, {"0 Recap Files" + kCrLf2 + "1 Recap Image", StatusColour::Green}},
      {1, 3, {"1 Recap File" + kCrLf2 + "3 Recap Images", StatusColour::Green}},
  };
  for (const auto& c : cases) {
    session.packLock = PackLock();  // left before its folder is made again outside
    fs::remove_all(game / "Data Packs" / "Recaps");
    PackBuilder b = completePack("Recaps");
    // A .txt in Images/Recap is not counted as a recap image.
    b.imagesTree().rawFile("Images/Recap/notes.txt", "x");
    for (int k = 0; k < c.recaps; ++k) b.file("p" + std::to_string(k) + ".recap", {"a", "b", "c"});
    // The first image is .gif and the rest .JPG, so both extensions count whatever their letter
    // case.
    for (int k = 0; k < c.images; ++k) b.rawFile("Images/Recap/s" + std::to_string(k) + (k ? ".JPG" : ".gif"), "i");
    ASSERT_TRUE(open("Recaps").opened);
    EXPECT_EQ(session.overview.RecapInfo, c.label) << c.recaps << "/" << c.images;
  }
}

TEST_F(PackOpen, optionalFileCounts_setVenuesAndAlterEgosPanels) {
  const StatusLabel noVenues{"None" + kCrLf2 + "(Optional - will use default venues file if none created)",
                             StatusColour::Orange};
  const StatusLabel problem{"Problem with file" + kCrLf2 + "(Click Edit for details)", StatusColour::Red};
  const StatusLabel noAlterEgos{"None" + kCrLf2 + "(Optional)", StatusColour::Orange};
  struct Case {
    std::optional<std::size_t> lines;
    StatusLabel venues, alterEgos;
    std::size_t messages;
  };
  // Venues come in 6-line records and alter egos in 4-line ones: 12 lines give 2 venues and 3
  // wrestlers. Counts are padded to two digits and grouped by thousands, an empty file counts as
  // none, and a line count that is not whole records shows "Problem with file". Only the alter
  // egos problem adds a message.
  const Case cases[] = {
      {std::nullopt, noVenues, noAlterEgos, 0},
      {0, noVenues, noAlterEgos, 0},
      {6, {"01 Venues", StatusColour::Green}, problem, 1},
      {8, problem, {"02 Wrestlers", StatusColour::Green}, 0},
      {12, {"02 Venues", StatusColour::Green}, {"03 Wrestlers", StatusColour::Green}, 0},
      {13, problem, problem, 1},
      {4000, problem, {"1,000 Wrestlers", StatusColour::Green}, 0},
      {6000, {"1,000 Venues", StatusColour::Green}, {"1,500 Wrestlers", StatusColour::Green}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines ? std::to_string(*c.lines) : "no files");
    session.packLock = PackLock();  // left before its folder is made again outside
    fs::remove_all(game / "Data Packs" / "Optional");
    PackBuilder b = completePack("Optional");
    if (c.lines) {
      // Every line is "Name"; only the line count matters here.
      const Lines lines(*c.lines, "Name");
      b.file("venues.txt", lines).file("alteregos.qz1", lines);
    }
    const OpenResult r = open("Optional");
    ASSERT_TRUE(r.opened);
    EXPECT_EQ(session.overview.VenuesInfo, c.venues);
    EXPECT_EQ(session.overview.AlterEgosInfo, c.alterEgos);
    EXPECT_EQ(r.messages.size(), c.messages);
    // Alter egos load line by line even when they are not in whole records.
    EXPECT_EQ(session.model.AlterEgos.size(), c.lines.value_or(0));
  }
}

TEST_F(PackOpen, promotionFiles_fillTheTableAndPromotionsPanel) {
  // Fewer than 2 promotions turns the label red.
  const std::string minimum = kCrLf2 + "Minimum: 2";
  struct Case {
    std::size_t count;
    StatusLabel label;
  };
  const Case cases[] = {
      {0, {"None" + minimum, StatusColour::Red}},
      {1, {"1 Promotion" + minimum, StatusColour::Red}},
      {2, {"2 Promotions" + minimum, StatusColour::Green}},
      {12, {"12 Promotions" + minimum, StatusColour::Green}},
  };
  for (const auto& c : cases) {
    session.packLock = PackLock();  // left before its folder is made again outside
    fs::remove_all(game / "Data Packs" / "Feds");
    PackBuilder b = completePack("Feds");
    for (std::size_t k = 0; k < c.count; ++k) {
      Lines fed = samplePromotionLines("P" + std::to_string(k));
      // Numbering from 100 keeps the names the same length, so name order matches k.
      b.promotion("p" + std::to_string(100 + k) + ".fed", fed);
    }
    // Set to something other than the expected result to show that the open resets this panel.
    session.overview.PromotionsInfo2 = {"Checked\r\nNo Errors Found", StatusColour::Green};
    ASSERT_TRUE(open("Feds").opened);
    EXPECT_EQ(session.overview.PromotionsInfo, c.label);
    EXPECT_EQ(session.overview.PromotionsInfo2, (StatusLabel{"Unchecked", StatusColour::Red}));
    ASSERT_EQ(session.model.fedTable.size(), c.count);
    // Rows follow file-name order.
    for (std::size_t k = 0; k < c.count; ++k)
      EXPECT_EQ(session.model.fedTable[k].ListOfFedFiles, "p" + std::to_string(100 + k) + ".fed");
  }
}

TEST_F(PackOpen, tableRow_keepsTrimmedInitialsAndLevelAndCountryAsRead) {
  PackBuilder b = completePack();
  Lines fed = samplePromotionLines("ABC");
  fed[0] = "  ABC ";
  fed[3] = " 4";
  fed[103] = "UK ";
  b.promotion("zz.fed", fed).promotion("aa.fed", samplePromotionLines("DEF", "2"));
  // A two-line promotion file still gets a row, with an empty country.
  b.promotion("short.fed", {"XYZ", "Short"});
  ASSERT_TRUE(open().opened);
  const FedTable& t = session.model.fedTable;
  ASSERT_EQ(t.size(), 3u);
  // Rows are sorted by file name: aa, short, zz.
  EXPECT_EQ(t[0].ListOfFedFiles, "aa.fed");
  EXPECT_EQ(t[0].ListOfFedLevels, "2");
  EXPECT_EQ(t[2].ListOfFedFiles, "zz.fed");
  // Initials are trimmed both in the row and in OGinitials; level and country keep their spaces.
  EXPECT_EQ(t[2].ListOfFedInitials, "ABC");
  EXPECT_EQ(t[2].OGinitials, "ABC");
  EXPECT_EQ(t[2].ListOfFedLevels, " 4");
  EXPECT_EQ(t[2].ListOfFedCountries, "UK ");
  EXPECT_EQ(t[1].ListOfFedInitials, "XYZ");
  EXPECT_EQ(t[1].ListOfFedCountries, "");
  // Trimming touches only the table; the file itself is not rewritten.
  EXPECT_EQ(linesOf(b.folder() / "zz.fed")[0], "  ABC ");
}

TEST_F(PackOpen, relationshipsNotInWholeRecords_areLoadedAndReported) {
  PackBuilder b = completePack();
  Lines rel;
  appendRecordLines(samplePromRel("ABC", "DEF"), rel);
  // One line past a whole 12-line record.
  rel.push_back("GHI");
  b.file("promrel.qz1", rel);
  const OpenResult r = open();
  ASSERT_TRUE(r.opened);
  // The arguments are the lines read (13) and the record size (12).
  EXPECT_EQ(r.messages, Messages{warning(incompleteRecordFileMessage("promrel.qz1", 13, 12))});
  EXPECT_FALSE(session.model.PromRelWhole);
  ASSERT_EQ(session.model.PromRelList.size(), 2u);
  // The partial record is still loaded, with the stray line as its first field.
  EXPECT_EQ(session.model.PromRelList[1].PromRelInitialsA, "GHI");
}

TEST_F(PackOpen, secondPack_replacesEverythingOfTheFirst) {
  PackBuilder first = completePack("First");
  first.wrestlers(sampleRoster(25)).promotion("a.fed", samplePromotionLines("A"));
  first.file("alteregos.qz1", {"a", "b", "c", "d"});
  ASSERT_TRUE(open("First").opened);
  // Set green so the next open can be shown to reset them.
  session.overview.ParametersInfo = {"Confirmed", StatusColour::Green};
  session.overview.VisualsInfo = {"Confirmed", StatusColour::Green};

  completePack("Second");
  ASSERT_TRUE(open("Second").opened);
  EXPECT_EQ(session.model.identity.DataPackName, "Second");
  // Nothing of the first pack's roster, promotions or alter egos stays after the second open.
  EXPECT_TRUE(session.model.roster.empty());
  EXPECT_TRUE(session.model.fedTable.empty());
  EXPECT_TRUE(session.model.AlterEgos.empty());
  EXPECT_EQ(session.overview.ParametersInfo, (StatusLabel{"Unconfirmed", StatusColour::Red}));
  EXPECT_EQ(session.overview.VisualsInfo, (StatusLabel{"Unconfirmed", StatusColour::Red}));
}

TEST_F(PackOpen, nameThatIsNoPackFolder_isRefused) {
  // A missing folder, a path out of Data Packs, a nested path and an empty name are each refused
  // with a single warning.
  for (const std::string name : {"Missing", "../Data", "a/b", ""}) {
    const OpenResult r = open(name);
    EXPECT_FALSE(r.opened) << name;
    ASSERT_EQ(r.messages.size(), 1u) << name;
    EXPECT_EQ(r.messages[0].icon, MessageIcon::Warning);
  }
  // The refusals left the game's own Data folder untouched.
  EXPECT_TRUE(fs::exists(game / "Data" / "maindata.qz1"));
}

}  // namespace
}  // namespace editor

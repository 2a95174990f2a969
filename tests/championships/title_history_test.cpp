/*
 * Unit tests for title histories: the three-line-per-entry history file, pasted dates, pasted
 * table rows and list article names. A list of entries is written last-first with CR LF endings
 * and read back in list order. The reader stops at an empty title or a cut entry, and damage is
 * reported by file name. Pasted rows from a table are turned into entries with long dates, and any
 * row of unknown shape refuses the whole paste. The last cases build article names from a
 * promotion's initials and a title's holder name.
 */
#include "championships/title_history.h"

#include <gtest/gtest.h>

#include <fstream>

#include "pack/pack_model.h"
#include "pack/record_file.h"
#include "common/text_file.h"
#include "support/temp_dir.h"

namespace editor {
namespace {

// Builds an entry from title, date and champion, in that field order.
PreGameHistoryEntry entry(std::string title, std::string date, std::string champion) {
  return {std::move(title), std::move(date), std::move(champion)};
}

// Flattens the entries to "date; champion" lines so a whole conversion can be compared with one
// string.
std::string champions(const PasteConversion& c) {
  std::string out;
  for (const auto& e : c.entries) out += e.HistoryChangeDate + "; " + e.HistoryChampionText + "\n";
  return out;
}

// The dagger and em dash marks in UTF-8; pasted tables use them to start unnumbered and vacancy
// rows.
const std::string kDagger = "\xE2\x80\xA0";
const std::string kDash = "\xE2\x80\x94";

// ---- The file ------------------------------------------------------------------

TEST(TitleHistoryFile, FileOrderIsTheReverseOfListOrderBothWays) {
  const std::vector<PreGameHistoryEntry> list = {
      entry("A", "a1", "x"), entry("A", "a2", "x"), entry("A", "a3", "x"),
      entry("B", "b1", "y"), entry("B", "b2", "y")};
  // Each entry gives three lines (title, date, champion), so five entries make 15 lines. The last
  // entry in the list comes first, which puts "b2" at index 1 and "a3" at index 7.
  const auto lines = titleHistoryLines(list);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[1], "b2");
  EXPECT_EQ(lines[4], "b1");
  EXPECT_EQ(lines[7], "a3");
  EXPECT_EQ(lines[14], "x");
  // Reading reverses the order back, so the dates come out in the same order as the list.
  const auto read = readTitleHistory(joinLines(lines));
  ASSERT_EQ(read.entries.size(), 5u);
  for (std::size_t i = 0; i < list.size(); ++i)
    EXPECT_EQ(read.entries[i].HistoryChangeDate, list[i].HistoryChangeDate);
  EXPECT_EQ(titlesIncluded(read.entries), (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(read.linesAfterEmptyTitle);
}

TEST(TitleHistoryFile, SavedAgainUnchangedGivesTheSameBytes) {
  TempDir dir;
  // Includes the single byte \xE9 and an empty date line, both of which must survive a write after
  // a read.
  const std::vector<PreGameHistoryEntry> list = {entry("Iron Belt", "Monday 3rd January 2000", "Caf\xE9 Kid"),
                                                 entry("Iron Belt", "", "Title Vacated")};
  ASSERT_TRUE(writeTitleHistoryFile(PackPath::fromDisk(dir.path()), "KVX.history", list).clean());
  const auto first = readBytes(dir.path() / "KVX.history");
  std::string error;
  const auto read = readTitleHistoryFile(PackPath::fromDisk(dir.path()), "KVX.history", &error);
  ASSERT_TRUE(read);
  ASSERT_TRUE(writeTitleHistoryFile(PackPath::fromDisk(dir.path()), "KVX.history", read->entries).clean());
  EXPECT_EQ(readBytes(dir.path() / "KVX.history"), first);
  // first is an optional byte string; the file must use CR LF line ends.
  EXPECT_NE(first->find("\r\n"), std::string::npos);
  // A missing file gives no result and leaves the error empty.
  EXPECT_FALSE(readTitleHistoryFile(PackPath::fromDisk(dir.path()), "none.history", &error));
  EXPECT_TRUE(error.empty());
}

TEST(TitleHistoryFile, ReaderStopsAtTheEndOrAnEmptyTitle) {
  struct Case {
    std::string bytes;
    std::size_t entries;
    std::string lastChampion;  // of the first entry in list order
    bool linesAfter;
    bool complete;
  } cases[] = {
      {"", 0, "", false, true},
      {"\r\nA\r\nd\r\nc\r\n", 0, "", true, true},
      {"A\r\nd\r\nc\r\n\r\n", 1, "c", false, true},
      {"A\r\nd\r\nc\r\n\r\n\r\n", 1, "c", false, true},
      {"B\r\nd2\r\nc2\r\nA\r\nd", 2, "", false, false},  // cut short after the date
      {"B\r\nd2\r\nc2\r\nA", 2, "", false, false},       // cut short after the title
      {"A\rd\rc", 1, "c", false, true},                 // CR alone ends a line
      {"A\r\nd\r\nc\r\nB\r\nc2\r\n", 2, "", false, false},  // a line missing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const auto read = readTitleHistory(c.bytes);
    ASSERT_EQ(read.entries.size(), c.entries);
    if (c.entries) {
      EXPECT_EQ(read.entries[0].HistoryChampionText, c.lastChampion);
    }
    EXPECT_EQ(read.linesAfterEmptyTitle, c.linesAfter);
    EXPECT_EQ(read.complete, c.complete);
  }
}

TEST(TitleHistoryFile, FileOfPartialEntriesIsReportedByName) {
  TempDir dir;
  ASSERT_TRUE(saveLines(dir.path() / "KVX.history", {"A", "d1", "c1", "A", "c2"}).clean());
  std::string error;
  const auto read = readTitleHistoryFile(PackPath::fromDisk(dir.path()), "KVX.history", &error);
  ASSERT_TRUE(read);
  // The message names the file, its 5 lines and the 3 lines each record needs.
  EXPECT_EQ(read->problem, incompleteRecordFileMessage("KVX.history", 5, 3));
  // A cut file is never replaced by the writer: the fixture puts the mended one in place.
  std::filesystem::remove(dir.path() / "KVX.history");
  ASSERT_TRUE(saveLines(dir.path() / "KVX.history", {"A", "d1", "c1"}).clean());
  EXPECT_EQ(readTitleHistoryFile(PackPath::fromDisk(dir.path()), "KVX.history", &error)->problem, "");
}

// Two entries whose lines end in LF alone: named where read, and the save
// refuses rather than write back the one garbage entry it read.
TEST(TitleHistoryFile, LineFeedsAloneAreNamedAndNeverSavedOver) {
  TempDir dir;
  const std::string lf = "A\nd1\nc1\nA\nd2\nc2\n";
  std::ofstream(dir.path() / "KVX.history", std::ios::binary) << lf;
  std::string error;
  const auto read = readTitleHistoryFile(PackPath::fromDisk(dir.path()), "KVX.history", &error);
  ASSERT_TRUE(read);
  // The lone-LF message is found inside the reported problem.
  EXPECT_NE(read->problem.find(loneLineFeedMessage("KVX.history")), std::string::npos);
  const SaveResult saved = writeTitleHistoryFile(PackPath::fromDisk(dir.path()), "KVX.history", read->entries);
  EXPECT_FALSE(saved);
  // The save fails with an error naming the file, and the bytes on disk are left as they were.
  EXPECT_NE(saved.error().find("'KVX.history' do not end in CR LF"), std::string::npos);
  EXPECT_EQ(readBytes(dir.path() / "KVX.history"), lf);
}

TEST(TitleHistoryFile, NameComesFromTheOpenPromotionsOwnRow) {
  PackModel model;
  // Two rows share the initials KVX, so the name must come from the open row's file name and not
  // from the initials.
  model.fedTable = {{"same.fed", "KVX", "", "", ""}, {"other.fed", "KVX", "", "", ""},
                    {"../up.fed", "BAD", "", "", ""}, {".fed", "NON", "", "", ""}};
  std::string error;
  EXPECT_FALSE(NameOfHistoryFile(model, &error));  // no row
  EXPECT_FALSE(error.empty());
  model.openPromotion.row = 0;
  // The ".fed" extension is replaced with ".history".
  EXPECT_EQ(NameOfHistoryFile(model), "same.history");
  // Row 2 holds a path that leaves the folder, row 3 has an empty base name, and row 9 is past the
  // end of the table; all give no name.
  for (std::size_t row : {2u, 3u, 9u}) {
    model.openPromotion.row = row;
    EXPECT_FALSE(NameOfHistoryFile(model)) << row;
  }
}

// ---- Dates ---------------------------------------------------------------------

TEST(PastedDate, LongDatesFromTableCells) {
  const std::pair<std::string, std::string> good[] = {
      {"March 4, 1998", "Wednesday 4th March 1998"},
      {"Between November 1999 and November 20, 1999", "Saturday 20th November 1999"},
      {"October 12 or 13, 1998[5]", "Monday 12th October 1998"},
      {"July 1, 1998", "Wednesday 1st July 1998"},
      {"February 29, 2000", "Tuesday 29th February 2000"},
      {"January 21, 2001", "Sunday 21st January 2001"},
      {"August 31, 2001", "Friday 31st August 2001"},
      {"May 2, 2001", "Wednesday 2nd May 2001"},
      {"May 22, 2001", "Tuesday 22nd May 2001"},
      {"May 3, 2001", "Thursday 3rd May 2001"},
      {"May 23, 2001", "Wednesday 23rd May 2001"},
      {"May 11, 2001", "Friday 11th May 2001"},
      {"May 12, 2001", "Saturday 12th May 2001"},
      {"May 13, 2001", "Sunday 13th May 2001"},
      {"May 01, 2001", "Tuesday 01th May 2001"},
      {"December  5 , 1999", "Sunday 5th December 1999"},
  };
  for (const auto& [text, expected] : good) EXPECT_EQ(PastedDateToLongDate(text), expected) << text;
  // Refused: lower-case months, an impossible day, 29 February 1900, an unclosed footnote, any
  // prefix other than "Between", and a comma without a blank after it.
  const char* bad[] = {"",  "October 2001", "February 30, 1999", "february 3, 1999",
                       "March, 1998", "Marchy 4, 1998", "March 4, 1998[12", "Between 1999",
                       "February 29, 1900", "March x, 1998", "Circa March 4, 1998", "March 4,1998"};
  for (const char* text : bad) EXPECT_FALSE(PastedDateToLongDate(text)) << text;
}

// ---- Conversion ----------------------------------------------------------------

TEST(PastedRows, TheWorkedExample) {
  const std::string text =
      "No.\tChampion\tDate\tEvent\tLocation\tReign\tDays\tNotes\n"
      "1\tRex Halloran\tMarch 4, 1998\tFrost Fight\tDayton, Ohio\t1\t119\tWon the final.\t[3]\n" +
      kDash + "\tVacated\tJuly 1, 1998\t" + kDash + "\t" + kDash + "\tVacated through injury.\t[4]\n"
      "2\tDorian Pike\tOctober 12 or 13, 1998[5]\tFall Fury\tErie, Pennsylvania\t1\t231\t\t[6]\n"
      "3\tThe Iron Vultures\n"
      "(Cal Brenner and Moss Tate)\tJune 2, 1999\tSpring Siege\tAkron, Ohio\t1\t172\t\t[7]\n" +
      kDagger + "\tLou Varga\tBetween November 1999 and November 20, 1999\tNight Raid\t" + kDash +
      "\t1\tRecognised later.\t[8]\n"
      "4\tThe Gravel Saints\n"
      "\n"
      "(Moss Tate and Rex Halloran)[a]\tJanuary 3, 2000\tCold Front\tCanton, Ohio\t1\t42\t\t[9]\n"
      "7\tDorian Pike\tFebruary 14, 2000\tValentine Voltage\tToledo, Ohio\t2\t300\t\t[10]\n";
  // Every entry takes the title name given here, whatever the pasted rows say.
  const auto c = convertPastedRows(text, "Iron Belt");
  EXPECT_EQ(c.problem, "");
  EXPECT_EQ(champions(c),
            "Wednesday 4th March 1998; Rex Halloran\n"
            "Wednesday 1st July 1998; Title Vacated\n"
            "Monday 12th October 1998; Dorian Pike\n"
            "Wednesday 2nd June 1999; The Iron Vultures\n"
            "Saturday 20th November 1999; Lou Varga\n"
            "Monday 3rd January 2000; The Gravel Saints\n"
            "Monday 14th February 2000; Dorian Pike\n");
  for (const auto& e : c.entries) EXPECT_EQ(e.HistoryTitleName, "Iron Belt");
}

TEST(PastedRows, RowShapesAndTheRowCounter) {
  const std::string lead = "1\tA\tMay 1, 2001\tx\n2\tB\tMay 2, 2001\tx\n3\tC\tMay 3, 2001\tx\n"
                           "4\tD\tMay 4, 2001\tx\n5\tE\tMay 5, 2001\tx\n";  // counter at 6 after
  const std::string five = "Tuesday 1st May 2001; A\nWednesday 2nd May 2001; B\n"
                           "Thursday 3rd May 2001; C\nFriday 4th May 2001; D\nSaturday 5th May 2001; E\n";
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  } cases[] = {
      {"L3 begins with a month", lead + "6\tMoss Tate\n\nFebruary 29, 2000\tLeap Night\tx\n",
       five + "Tuesday 29th February 2000; Moss Tate\n"},
      {"L2 is a footnote mark", lead + "6\tCal Brenner\n[b]\tSeptember 23, 2002\tHarvest Hell\tx\n",
       five + "Monday 23rd September 2002; Cal Brenner\n"},
      {"one-character mark after )",
       lead + "6\tThe Iron Vultures\n(Cal Brenner and Moss Tate)[c]\tOctober 5, 2001\tx\n",
       five + "Friday 5th October 2001; The Iron Vultures\n"},
      {"a line ending in a one-character mark: the date on the next",
       lead + "6\tThe Iron Vultures\n(Cal Brenner and Moss Tate)[c]\n[7]\tOctober 5, 2001\tx\n",
       five + "Friday 5th October 2001; The Iron Vultures\n"},
      {"date on a third line after ) and TAB",
       lead + "6\tThe Iron Vultures\n(Cal Brenner and Moss Tate)\t\n[1]\tOctober 5, 2001\tx\n",
       five + "Friday 5th October 2001; The Iron Vultures\n"},
      {"footnote marks stay in the champion", "1\tRex Halloran[b]\tMay 1, 2001\tx\n",
       "Tuesday 1st May 2001; Rex Halloran[b]\n"},
      {"start above 5 finds no numbered row", "12\tA\tMay 1, 2001\tx\n", ""},
      {"numbers n+1 to n+6 follow, n+7 is skipped",
       "1\tA\tMay 1, 2001\tx\n7\tB\tMay 2, 2001\tx\n14\tC\tMay 3, 2001\tx\n",
       "Tuesday 1st May 2001; A\nWednesday 2nd May 2001; B\n"},
      {"dagger and vacancy rows keep the expected number",
       "1\tA\tMay 1, 2001\tx\n" + kDagger + "\tB\tMay 2, 2001\tx\n" + kDash +
           "\tVacated\tMay 3, 2001\tx\n2\tC\tMay 4, 2001\tx\n",
       "Tuesday 1st May 2001; A\nWednesday 2nd May 2001; B\nThursday 3rd May 2001; Title Vacated\n"
       "Friday 4th May 2001; C\n"},
      {"a dash row of another kind is skipped",
       "1\tA\tMay 1, 2001\tx\n" + kDash + "\tDeactivated\tMay 3, 2001\tx\n",
       "Tuesday 1st May 2001; A\n"},
      {"CR LF and CR end lines too", "1\tA\r\n\r\nMay 1, 2001\tx\r2\tB\tMay 2, 2001\tx",
       "Tuesday 1st May 2001; A\nWednesday 2nd May 2001; B\n"},
  };
  for (const Case& c : cases) {
    const auto result = convertPastedRows(c.text, "T");
    // An empty expectation means the paste was refused with kPasteProblem.
    if (c.expected.empty()) {
      EXPECT_EQ(result.problem, kPasteProblem) << c.name;
    } else {
      EXPECT_EQ(result.problem, "") << c.name;
    }
    EXPECT_EQ(champions(result), c.expected) << c.name;
  }
}

TEST(PastedRows, UndefinedRowsRefuseTheWholePaste) {
  const std::string ok = "1\tA\tMay 1, 2001\tx\n";
  const std::string cases[] = {
      "",
      "\n\n",
      ok + "2\tB\tOctober 2001\tx\n",                     // no day
      ok + "2\tB\tFebruary 30, 1999\tx\n",                // no real day
      ok + "2\tB\tMay 2, 2001\n",                         // date cell ends the line
      ok + "2\tB\n(X and Y)[12]\tMay 2, 2001\tx\n",       // long footnote mark
      ok + "2\tB\n[b May 2, 2001\tx\n",                   // "[" without "]" and TAB
      ok + "2\tB\n(X and Y May 2, 2001\tx\n",             // no ")" and TAB
      ok + "2\tB\n",                                      // ends inside the row
      ok + "2\tB\n\n",                                    // ... after the empty line
      ok + "2\t B \n\nMay 2, 2001\tx\n",                  // spaces around the champion
      ok + kDash + "\tVacated\tMay 2, 2001",              // vacancy date ends the line
      ok + kDash + "\tVacated",                           // vacancy with nothing after
  };
  for (const std::string& text : cases) {
    const auto result = convertPastedRows(text, "T");
    EXPECT_EQ(result.problem, kPasteProblem) << text;
    EXPECT_TRUE(result.entries.empty()) << text;
  }
}

TEST(PastedRows, UnicodeNamesAreStoredInTheCodePageOrRefusedByLine) {
  const auto held = convertPastedRows("1\tJos\xC3\xA9 \xE2\x80\x9C" "El Rayo\xE2\x80\x9D\tMay 1, 2001\tx\n", "T");
  ASSERT_EQ(held.entries.size(), 1u);
  // The UTF-8 accented letter and curly quotes are stored as single code-page bytes.
  EXPECT_EQ(held.entries[0].HistoryChampionText, "Jos\xE9 \x93" "El Rayo\x94");
  const auto lacked = convertPastedRows(
      "1\tA\tMay 1, 2001\tx\n2\t\xE5\xA4\xA7\xE5\xB1\xB1\tMay 2, 2001\tx\n", "T");
  EXPECT_TRUE(lacked.entries.empty());
  EXPECT_NE(lacked.problem.find("Line 2 "), std::string::npos) << lacked.problem;
}

// ---- List article --------------------------------------------------------------

TEST(ListArticle, NamesFromHolderNames) {
  struct Case {
    const char* initials;
    const char* holder;
    const char* expected;
  } cases[] = {
      {"KVX", "KVX Heavyweight Champion", "KVX_Heavyweight_Champions"},
      {"KVX", "Television Champion", "KVX_Television_Champions"},
      {"KVX", "World Heavyweight Champions", "KVX_World_Heavyweight_Champions"},
      {"KVX", "Hardcore CHAMPION", "KVX_Hardcore_CHAMPIONs"},
      {"WWE", "RAW Tag Team Champion", "WWE_Raw_Tag_Team_Champions"},
      {"WWE", "SD! Women's Champion", "WWE_SmackDown_Women%27s_Champions"},
      {"WWE", "WWE SD Tag Team Champion", "WWE_SmackDown_Tag_Team_Champions"},
      {"NJPW", "Junior Heavyweight Champion", "Junior_Heavyweight_Champions"},
      {"KVX", "IMPACT! Cruiser-weight Champion", "Impact_Cruiser_weight_Champions"},
      {"KVX", "FTW Champion", "FTW_Champions"},
      {"KVX", "RAW RAW_ Belt", "KVX_Raw_Raw__Belt"},
  };
  for (const Case& c : cases) {
    std::vector<TitleRecord> titles(3);
    titles[0].TitleOwnerInitials = c.initials;
    titles[0].TitleName = "Belt";
    titles[0].TitleHolderName = "Wrong";
    titles[1].TitleOwnerInitials = "OTHER";
    titles[1].TitleName = "Belt";
    titles[1].TitleHolderName = "Wrong too";
    titles[2].TitleOwnerInitials = c.initials;
    titles[2].TitleName = "Belt";
    titles[2].TitleHolderName = c.holder;  // the last match counts
    EXPECT_EQ(ListArticleName(titles, c.initials, "Belt"), c.expected) << c.holder;
  }
  // With no matching title the name is just the initials and an underscore.
  EXPECT_EQ(ListArticleName({}, "KVX", "Belt"), "KVX_");
}

}  // namespace
}  // namespace editor

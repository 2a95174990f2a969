/*
 * Tests ConfirmKeyDetails, which checks the key details entered for a pack and asks its questions
 * through KeyDetailsPrompts. It then either rewrites only scenario.txt or, when the start date
 * moves, updates the pack's files, model and overview together. The fixture loads a small test
 * pack into a PackModel and an OverviewStatus, and confirm feeds queued yes/no answers while
 * recording each question asked. Tests compare whole-pack byte snapshots before and after, so any
 * file touched outside the expected lines fails. Refusals, No answers, unreadable files and failed
 * writes must each leave every file, the model and the overview as they were.
 */
#include "pack_settings/key_details.h"

#include <gtest/gtest.h>

#include <deque>

#include "pack/main_data.h"
#include "common/text_file.h"
#include "pack/promotion_file.h"
#include "support/fake_random.h"
#include "support/key_details_pack.h"
#include "support/read_only.h"
#include "support/temp_dir.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

// kStored is the pack's own start date, so confirming it needs no move; kWeekLater lies 7 days
// after it, and kWeekEarlier 7 days before it, across the year boundary.
const DateRegister kStored{"Monday", "1", "January", "2024"};
const DateRegister kWeekLater{"Monday", "8", "January", "2024"};
const DateRegister kWeekEarlier{"Monday", "25", "December", "2023"};

class KeyDetailsConfirmTest : public ::testing::Test {
 protected:
  KeyDetailsConfirmTest() { pack.load(model, overview); }

  // The entry carries the start date shown for the model's stored identity alongside the picker
  // date.
  KeyDetailsEntry entry(const DateRegister& picker, std::string author = "Ann Author",
                        std::string description = "A small pack") {
    return {std::move(author), std::move(description), picker, shownStartDate(model.identity)};
  }
  // Answers the questions from the queue and records them.
  KeyDetailsResult confirm(const KeyDetailsEntry& e, std::deque<bool> answers = {}) {
    KeyDetailsPrompts prompts;
    prompts.yes = [&](const std::string& question) {
      asked.push_back(question);
      EXPECT_FALSE(answers.empty()) << "unexpected question: " << question;
      if (answers.empty()) return false;
      const bool yes = answers.front();
      answers.pop_front();
      return yes;
    };
    // read stays empty unless a test sets it, as the unreadable-file test does.
    prompts.read = read;
    auto result = ConfirmKeyDetails(model, overview, e, random, prompts);
    EXPECT_TRUE(answers.empty());
    return result;
  }
  Lines fileLines(const std::string& name) { return splitLines(pack.bytes(name)); }

  TempDir dir;
  KeyDetailsPack pack{dir.path()};
  PackModel model;
  OverviewStatus overview;
  FakeRandom random;
  std::vector<std::string> asked;
  // Hook handed to the prompts for reading pack files; a test sets it to make one file unreadable.
  std::function<std::optional<Lines>(const fs::path&)> read;
};

// Blank here means empty, since " " is accepted in the short-path test. Each blank field gives its
// own warning, author before description, and a date with no month gives the whole-date warning.
// None of these asks a question or writes anything.
TEST_F(KeyDetailsConfirmTest, refusals_warnAndChangeNothing) {
  const auto before = pack.snapshot();
  const PackModel modelBefore = model;
  const Message author{MessageIcon::Warning, kAuthorBlankWarning, ""};
  const Message description{MessageIcon::Warning, kDescriptionBlankWarning, ""};
  const Message wholeDate{MessageIcon::Warning, kWholeDateWarning, ""};
  DateRegister noMonth = kWeekLater;
  noMonth.month.clear();
  const std::pair<KeyDetailsEntry, Messages> cases[] = {
      {entry(kWeekLater, "", ""), {author, description}},
      {entry(kWeekLater, "", "x"), {author}},
      {entry(kWeekLater, "x", ""), {description}},
      {entry(noMonth), {wholeDate}},
  };
  for (const auto& [e, messages] : cases) {
    const KeyDetailsResult r = confirm(e);
    EXPECT_EQ(r.messages, messages);
    EXPECT_FALSE(r.done);
  }
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(pack.snapshot(), before);
  EXPECT_EQ(model.identity.DataPackAuthor, modelBefore.identity.DataPackAuthor);
}

// The first call answers No to the save question. The second says Yes to it and No to the move
// question that a date in 2013 raises, and both end with the same no-changes message.
TEST_F(KeyDetailsConfirmTest, eitherNo_noChangesMade) {
  const auto before = pack.snapshot();
  const Lines maindata = model.maindata;
  const Messages noChanges = {{MessageIcon::Information, kNoChangesMessage, ""}};

  EXPECT_EQ(confirm(entry(kWeekLater, "New"), {false}).messages, noChanges);
  // A move into 2013 would switch the expected viewerships: not when refused.
  EXPECT_EQ(confirm(entry({"Tuesday", "1", "January", "2013"}, "New"), {true, false}).messages,
            noChanges);
  EXPECT_EQ(asked, (std::vector<std::string>{kSaveDetailsQuestion, kSaveDetailsQuestion,
                                             startDateMoveQuestion()}));
  EXPECT_EQ(pack.snapshot(), before);
  EXPECT_EQ(model.maindata, maindata);
  EXPECT_EQ(model.identity.DataPackAuthor, "Ann Author");
}

// The question uses CRLF line ends, 12 newlines in all; its last 37 characters are two CRLFs (4)
// plus the 33-character confirm question.
TEST(KeyDetailsTest, moveQuestion_linesAsShown) {
  const std::string q = startDateMoveQuestion();
  EXPECT_EQ(q.rfind("IMPORTANT!\r\n\r\nTHIS WILL CHANGE THE START DATE OF THIS DATA PACK.\r\n\r\n", 0),
            0u);
  EXPECT_NE(q.find("will be deleted.\r\nPre-Game Feuds - If"), std::string::npos);
  EXPECT_EQ(q.substr(q.size() - 37), "\r\n\r\nConfirm the change of start date?");
  EXPECT_EQ(std::count(q.begin(), q.end(), '\n'), 12);
}

// With the stored date and one Yes, only scenario.txt changes, holding the pack name, description
// and author on CRLF lines; the overview status turns Complete and green while the heading stays.
TEST_F(KeyDetailsConfirmTest, shortPath_writesOnlyTheScenario) {
  overview.KeyDetailsInfo = {"Incomplete", StatusColour::Red};
  auto before = pack.snapshot();
  const std::string heading = overview.OverviewHeading;

  // A single-space author passes the blank check and is written as it is.
  const KeyDetailsResult r = confirm(entry(kStored, " ", "New words"), {true});

  EXPECT_TRUE(r.messages.empty());
  EXPECT_FALSE(r.summary);
  EXPECT_TRUE(r.done);
  before["scenario.txt"] = "Test Pack\r\nNew words\r\n \r\n";
  EXPECT_EQ(pack.snapshot(), before);
  EXPECT_EQ(model.identity.DataPackAuthor, " ");
  EXPECT_EQ(model.identity.DataPackDesc, "New words");
  EXPECT_EQ(overview.KeyDetailsInfo, (StatusLabel{"Complete", StatusColour::Green}));
  EXPECT_EQ(overview.OverviewHeading, heading);
}

TEST_F(KeyDetailsConfirmTest, shortPath_correctsAStoredDateError) {
  const std::pair<DateRegister, DateRegister> cases[] = {
      {{"Tuesday", "1", "January", "2024"}, kStored},
      {{"Monday", "31", "April", "2024"}, {"Tuesday", "30", "April", "2024"}},
  };
  for (const auto& [stored, corrected] : cases) {
    // Reloads the pack for each case, so the first case's write does not shape the second.
    pack.load(model, overview);
    model.identity.DataPackStartDay = stored.day;
    model.identity.DataPackStartNumber = stored.num;
    model.identity.DataPackStartMonth = stored.month;
    model.identity.DataPackStartYear = stored.year;
    overview.KeyDetailsInfo = {"Date Error", StatusColour::Red};
    const KeyDetailsEntry e = entry(shownStartDate(model.identity));
    EXPECT_EQ(e.picker, corrected);

    const KeyDetailsResult r = confirm(e, {true});

    EXPECT_TRUE(r.done);
    EXPECT_FALSE(r.summary);
    const Lines maindata = fileLines("maindata.qz1");
    EXPECT_EQ(Lines(maindata.begin() + 2, maindata.begin() + 6),
              (Lines{corrected.day, corrected.num, corrected.month, corrected.year}));
    EXPECT_EQ(model.maindata, maindata);
    EXPECT_EQ(model.identity.DataPackStartDay, corrected.day);
    EXPECT_EQ(model.identity.DataPackStartNumber, corrected.num);
    EXPECT_EQ(overview.OverviewHeading, "Data Pack: Test Pack / Start: " + HeadingDate(corrected));
    EXPECT_EQ(overview.KeyDetailsInfo, (StatusLabel{"Complete", StatusColour::Green}));
  }
}

// Builds its prompts directly, so no questions are recorded and read is unset; both Yes answers
// are used up and moveStarts must be called.
TEST_F(KeyDetailsConfirmTest, move_changesOnlyTheMovedLines) {
  auto before = pack.snapshot();
  const Lines wrestlers = fileLines("wrestlers.qz1");
  const Lines titles = fileLines("GPW.titles");
  const Lines feuds = fileLines("GPW-feuds.qz1");
  const Lines maindata = fileLines("maindata.qz1");
  bool started = false;
  KeyDetailsPrompts prompts;
  std::deque<bool> answers{true, true};
  prompts.yes = [&](const std::string&) {
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  };
  prompts.moveStarts = [&] { started = true; };

  const KeyDetailsResult r = ConfirmKeyDetails(model, overview, entry(kWeekLater), random, prompts);

  EXPECT_TRUE(started);
  EXPECT_TRUE(r.done);
  EXPECT_EQ(r.MovedForwards, true);
  EXPECT_EQ(r.messages, (Messages{{MessageIcon::Information,
                                   "All wrestlers remain in the Age range 15 - 100.", ""}}));
  ASSERT_TRUE(r.summary);
  EXPECT_EQ(r.summary->text,
            "All information in the Data Pack checked and updated.\r\n\r\nStart Date moved "
            "forwards 7 day(s).\r\n\r\nInjuries Updated: 1\r\nContract Expiry Dates Changed: "
            "0\r\nTitles Vacated: 0\r\nTitle Reigns Changed: 1\r\nNext Big Shows Cleared: "
            "0\r\nFeuds Deleted: 0");

  // The expected files are the old ones with only these lines replaced, so any other difference
  // fails the snapshot comparison; the title line becomes 38 here and 24 in the backwards test, 14
  // apart, twice the 7-day move.
  Lines w = wrestlers;
  w[20] = "0";   // InjuryDays
  w[21] = "";    // StatusDetails
  w[22] = "80";  // ConditionValue
  before["wrestlers.qz1"] = joinLines(w);
  Lines t = titles;
  t[10] = "38";
  before["GPW.titles"] = joinLines(t);
  Lines f = feuds;
  f[1] = "38";
  before["GPW-feuds.qz1"] = joinLines(f);
  Lines m = maindata;
  // maindata index 3 is the start day number, moving from "1" to "8".
  m[3] = "8";
  before["maindata.qz1"] = joinLines(m);
  EXPECT_EQ(pack.snapshot(), before);  // the promotion file and the feuds' tail as they were

  EXPECT_EQ(model.roster[0].InjuryDays, "0");
  EXPECT_EQ(model.maindata, m);
  EXPECT_EQ(model.identity.DataPackStartNumber, "8");
  EXPECT_EQ(overview.OverviewHeading, "Data Pack: Test Pack / Start: Monday, 8th January 2024");
}

// Moving back 7 days changes no wrestler, so wrestlers.qz1 keeps its bytes exactly.
TEST_F(KeyDetailsConfirmTest, move_withoutWrestlerChanges_leavesTheWrestlersFile) {
  const std::string wrestlers = pack.bytes("wrestlers.qz1");
  const KeyDetailsResult r = confirm(entry(kWeekEarlier), {true, true});
  ASSERT_TRUE(r.done);
  EXPECT_EQ(r.MovedForwards, false);
  EXPECT_EQ(pack.bytes("wrestlers.qz1"), wrestlers);
  EXPECT_EQ(fileLines("GPW.titles")[10], "24");
  EXPECT_NE(r.summary->text.find("moved backwards 7 day(s)."), std::string::npos);
}

// The read hook returns no lines for the feuds file only. The move stops with one warning before
// anything is written, and the model's injury days, start number and overview stay as they were.
TEST_F(KeyDetailsConfirmTest, unreadableFile_stopsBeforeAnyWrite) {
  const auto before = pack.snapshot();
  const PackModel modelBefore = model;
  const OverviewStatus overviewBefore = overview;
  read = [](const fs::path& path) -> std::optional<Lines> {
    if (path.filename() == "GPW-feuds.qz1") return std::nullopt;
    return readLines(path);
  };

  const KeyDetailsResult r = confirm(entry(kWeekLater), {true, true});

  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].icon, MessageIcon::Warning);
  EXPECT_NE(r.messages[0].text.find("'GPW-feuds.qz1' could not be read"), std::string::npos);
  EXPECT_FALSE(r.summary);
  EXPECT_FALSE(r.done);
  EXPECT_EQ(pack.snapshot(), before);
  EXPECT_EQ(model.roster[0].InjuryDays, modelBefore.roster[0].InjuryDays);
  EXPECT_EQ(model.identity.DataPackStartNumber, "1");
  EXPECT_EQ(overview, overviewBefore);
}

// A write that fails at any position of the move leaves every file as it was,
// later ones included, and says so; the model and overview stay as they were.
TEST_F(KeyDetailsConfirmTest, writeFailureAtEachPosition_changesNoFile) {
  const auto before = pack.snapshot();
  const PackModel modelBefore = model;
  const OverviewStatus overviewBefore = overview;
  // FailingPaths lives for one iteration, so each pass fails exactly one of the six named files
  // the move touches. Every pass must match the same untouched snapshot, whichever file fails.
  for (const char* name : {"wrestlers.qz1", "GPW.titles", "GPW.fed", "GPW-feuds.qz1",
                           "maindata.qz1", "scenario.txt"}) {
    SCOPED_TRACE(name);
    FailingPaths failing(named(name));
    const KeyDetailsResult r = confirm(entry(kWeekLater, "New"), {true, true});
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "The file '" + std::string(name) +
                                      "' could not be written.\r\n\r\nNo file has been changed.");
    EXPECT_FALSE(r.summary);
    EXPECT_FALSE(r.done);
    EXPECT_EQ(pack.snapshot(), before);
    EXPECT_EQ(model.roster[0].InjuryDays, modelBefore.roster[0].InjuryDays);
    EXPECT_EQ(model.maindata, modelBefore.maindata);
    EXPECT_EQ(model.identity.DataPackAuthor, "Ann Author");
    EXPECT_EQ(overview, overviewBefore);
  }
}

// A folder where a file of the move must be: one it reads is reported as not
// read, one it writes as not written; the model and every file stay.
TEST_F(KeyDetailsConfirmTest, folderInPlaceOfAFile_failsBeforeAnyRename) {
  // maindata.qz1 as a folder is reported as not written, and GPW.titles as a folder; the shared
  // check on "o file has been changed." matches the message whatever the case of its first letter.
  const struct {
    const char* file;
    const char* told;
  } cases[] = {{"maindata.qz1", "'maindata.qz1' could not be written"},
               {"GPW.titles", "'GPW.titles' is a folder"}};
  const PackModel modelBefore = model;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string bytes = pack.bytes(c.file);
    fs::remove(pack.file(c.file));
    fs::create_directory(pack.file(c.file));
    // The snapshot is taken after the folder is made, so it compares the pack as the move finds
    // it.
    const auto before = pack.snapshot();
    const KeyDetailsResult r = confirm(entry(kWeekLater, "New"), {true, true});
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].text.find(c.told), std::string::npos) << r.messages[0].text;
    EXPECT_NE(r.messages[0].text.find("o file has been changed."), std::string::npos);
    EXPECT_FALSE(r.done);
    EXPECT_EQ(pack.snapshot(), before);
    EXPECT_EQ(model.maindata, modelBefore.maindata);
    // Removes the folder and writes the saved bytes back so the next case starts from the whole
    // pack.
    fs::remove(pack.file(c.file));
    ASSERT_TRUE(saveFile(pack.file(c.file), [&](std::ostream& out) { out << bytes; }));
  }
}

}  // namespace
}  // namespace editor

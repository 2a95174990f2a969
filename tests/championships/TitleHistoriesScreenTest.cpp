/*
 * Drives the pre-game title histories screen through its widgets, with fake services standing in
 * for dialogs, clipboard and web. It checks the on-screen state, the dialogs raised and the bytes
 * written to the promotion's history file in the pack folder. Each test gets a fresh fixture: the
 * promotion model is assigned to the session, the main window holds a bare overview page, and the
 * screen's return callback is counted. Dialog answers are queued before the click that asks for
 * them. fakes.dialogs.take() drains what was shown, so each expectation sees only the dialogs
 * raised since the last take. The last test checks the free link helpers on their own, without a
 * screen.
 */
#include "championships/TitleHistoriesScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <fstream>

#include "championships/TitleReferenceLinks.h"
#include "championships/title_history.h"
#include "common/text_file.h"
#include "ui/session.h"
#include "support/FakeServices.h"
#include "support/promotion_fixture.h"
#include "support/read_only.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"

namespace editor {
namespace {

using ::testing::ElementsAre;

// Sends a left-button press and release to the widget, which is how every label button is
// triggered in these tests.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Linear search over the chain; with readingOrder it tells whether a control can still be reached
// by Tab.
bool contains(const std::vector<QWidget*>& chain, const QWidget* w) {
  return std::find(chain.begin(), chain.end(), w) != chain.end();
}

// Collects item texts in row order so the list can be compared with ElementsAre.
QStringList items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// These must match the screen's strings exactly, including the \r\n pairs inside the back
// question.
const QString kNoFile = QStringLiteral("There is no Pre-Game Title Histories file for this promotion yet.");
const QString kIncluded =
    QStringLiteral("Championships currently in the Pre-Game Title History file 'abc.history':");
const QString kSaveQuestion =
    QStringLiteral("Save these changes to the Pre-Game Title Histories file for this promotion?");
const QString kDeleteQuestion =
    QStringLiteral("Are you sure you want to delete all Pre-Game Title Histories for ABC in this Data Pack?");
const QString kBackQuestion = QStringLiteral("Unsaved changes will be lost.\r\n\r\nLeave screen?");
// Two tab-separated rows, as if copied from a table: number, champion, date, event and one more
// column. Converting reformats the date, so July 1, 1998 becomes Wednesday 1st July 1998.
const QString kPaste = QStringLiteral(
    "1\tRex Halloran\tMarch 4, 1998\tFrost Fight\tx\n2\tDorian Pike\tJuly 1, 1998\tFall Fury\tx\n");

// The screen over promotion ABC of the promotion fixture ("ABC World" and
// "ABC Tag Team"); a bare page stands in for the promotion overview.
struct TitleHistoriesScreenTest : ::testing::Test {
  // Members are built in declaration order, so fakes exists before the window that takes
  // fakes.programEnd.
  PromotionFixture f;
  Session session;
  FakeServices fakes;
  MainWindow window{fakes.programEnd};
  // The page the screen returns to; it is added to the window before the screen is built.
  QWidget* overview = new QWidget;
  TitleHistoriesScreen* screen;
  // Incremented by the return callback, so the back test can tell whether the screen left.
  int returned = 0;

  TitleHistoriesScreenTest() {
    // Assigned before the screen is constructed, so the screen sees the fixture's promotion from
    // the start.
    session.model = f.model;
    window.addScreen(overview);
    screen = new TitleHistoriesScreen(session, fakes.services, window);
    // Overrides the screen's return hook so that leaving bumps the counter and switches the window
    // to the bare overview.
    screen->returnToPromotionOverview = [this](QWidget* caller) {
      ++returned;
      window.SwitchScreen(caller, overview);
    };
  }
  std::filesystem::path file() const { return session.model.packFolder() / "abc.history"; }
  // Binary mode keeps the \r\n pairs byte for byte on every platform.
  void writeFile(const std::string& bytes) { std::ofstream(file(), std::ios::binary) << bytes; }
  void open() { screen->openFrom(overview); }
  void select(const QString& title) { screen->TitlesCombo->setCurrentText(title); }
  // Puts text on the fake clipboard and clicks the convert label; the conversion applies to
  // whatever title the combo shows.
  void convert(const QString& title, const QString& text) {
    select(title);
    fakes.clipboard.content = text;
    click(screen->Label34);
  }
  // No file, file as on disk, entries added, saved in this visit.
  void expectState(bool listShown, bool save, bool del, const char* status) {
    // The clicks in the tests show that Label17 is save and Label11 is delete.
    EXPECT_EQ(!screen->TitlesIncludedList->isHidden(), listShown);
    EXPECT_EQ(screen->Label17->isEnabled(), save);
    EXPECT_EQ(screen->Label11->isEnabled(), del);
    EXPECT_EQ(screen->FileStatusLabel->text(), QString::fromLatin1(status));
  }
};

// Starts with no file: the combo holds the placeholder plus both titles, nothing is listed, and
// save and delete are both off.
TEST_F(TitleHistoriesScreenTest, OpensWithoutAFileAndAddsConversions) {
  open();
  EXPECT_TRUE(fakes.dialogs.take().empty());
  EXPECT_EQ(screen->TitlesCombo->count(), 3);
  EXPECT_EQ(screen->TitlesCombo->itemText(0), QStringLiteral("- No Championship Selected -"));
  EXPECT_EQ(screen->TitlesCombo->itemText(2), QStringLiteral("ABC Tag Team"));
  EXPECT_EQ(screen->TitlesIncludedLabel->text(), kNoFile);
  expectState(false, false, false, "File Status: Unsaved");

  // A successful conversion adds two entries in memory, lists the title and enables save. Delete
  // stays off because nothing is on disk yet, and no file is written before save.
  convert(QStringLiteral("ABC World"), kPaste);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(informationBox(QStringLiteral("Title History added successfully."))));
  EXPECT_EQ(screen->TitlesIncludedLabel->text(), kIncluded);
  EXPECT_THAT(items(screen->TitlesIncludedList), ElementsAre(QStringLiteral("ABC World")));
  expectState(true, true, false, "File Status: Unsaved");
  ASSERT_EQ(screen->entries().size(), 2u);
  EXPECT_EQ(screen->entries()[1].HistoryChangeDate, "Wednesday 1st July 1998");
  EXPECT_FALSE(std::filesystem::exists(file()));

  // Refusals change nothing.
  convert(QStringLiteral("ABC World"), kPaste);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(warningBox(QStringLiteral(
                                        "There is already Title History for this Championship in this file, so cannot add more."))));
  convert(QStringLiteral("- No Championship Selected -"), kPaste);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(warningBox(QStringLiteral("No Championship has been selected."))));
  // A row with fewer columns draws the paste-problem warning. It leaves the two earlier entries
  // alone and no temporary file in the working directory.
  convert(QStringLiteral("ABC Tag Team"), QStringLiteral("1\tX\tOctober 2001\tx\n"));
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(warningBox(QString::fromLatin1(kPasteProblem))));
  EXPECT_EQ(screen->entries().size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "TempPGTitleHistory.txt"));

  // Saved: the file holds the list reversed.
  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label17);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(questionBox(kSaveQuestion),
                                                informationBox(QStringLiteral("File saved successfully."))));
  expectState(true, true, true, "File Status: Saved");
  // Each entry is three CRLF lines: title, date, champion. The last entry comes first, so Dorian
  // Pike's July line precedes Rex Halloran's March line.
  EXPECT_EQ(readBytes(file()),
            "ABC World\r\nWednesday 1st July 1998\r\nDorian Pike\r\n"
            "ABC World\r\nWednesday 4th March 1998\r\nRex Halloran\r\n");
}

// The file stores entries last-to-first, so reading reverses them: a1 comes first, b2 last, and
// the included list reads A, then B.
TEST_F(TitleHistoriesScreenTest, OpensAFileInListOrderAndDeletesIt) {
  writeFile("B\r\nb2\r\ny\r\nB\r\nb1\r\ny\r\nA\r\na1\r\nx\r\n");
  open();
  EXPECT_EQ(screen->TitlesIncludedLabel->text(), kIncluded);
  EXPECT_THAT(items(screen->TitlesIncludedList), ElementsAre(QStringLiteral("A"), QStringLiteral("B")));
  // An existing file enables delete and shows Saved; save stays off until something changes.
  expectState(true, false, true, "File Status: Saved");
  ASSERT_EQ(screen->entries().size(), 3u);
  EXPECT_EQ(screen->entries()[0].HistoryChangeDate, "a1");
  EXPECT_EQ(screen->entries()[2].HistoryChangeDate, "b2");

  // Answering No cancels with an information box and keeps the file.
  fakes.dialogs.answer(Answer::No);
  click(screen->Label11);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(questionBox(kDeleteQuestion),
                                                informationBox(QStringLiteral("Deletion cancelled."))));
  EXPECT_TRUE(std::filesystem::exists(file()));

  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label11);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(questionBox(kDeleteQuestion), informationBox(QStringLiteral("File deleted."))));
  EXPECT_FALSE(std::filesystem::exists(file()));
  // A successful delete returns the screen to the no-file state and drops the entries that were
  // read from the file.
  expectState(false, false, false, "File Status: Unsaved");
  EXPECT_EQ(screen->TitlesIncludedLabel->text(), kNoFile);
  EXPECT_TRUE(screen->entries().empty());

  // Only what is added after the deletion is saved.
  convert(QStringLiteral("ABC World"), kPaste);
  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label17);
  fakes.dialogs.take();
  // Only the two converted entries are saved; the three deleted ones do not come back.
  EXPECT_EQ(readTitleHistory(*readBytes(file())).entries.size(), 2u);
}

TEST_F(TitleHistoriesScreenTest, SaveAndDeleteRefusalsLeaveTheStateAlone) {
  // An empty file still counts as present: the list is shown and delete is enabled.
  writeFile("");
  open();
  expectState(true, false, true, "File Status: Saved");
  // Forced on so the click reaches the screen's own empty-entries refusal.
  screen->Label17->setEnabled(true);
  click(screen->Label17);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(warningBox(QStringLiteral("There are no Title Histories to save."))));

  convert(QStringLiteral("ABC World"), kPaste);
  fakes.dialogs.take();
  // Declining the save question leaves the empty file untouched.
  fakes.dialogs.answer(Answer::No);
  click(screen->Label17);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(questionBox(kSaveQuestion)));
  EXPECT_EQ(readBytes(file()), "");

  // Removing the file behind the screen makes delete fail with a not-found warning. The state
  // stays Unsaved and the entries are kept.
  std::filesystem::remove(file());
  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label11);
  EXPECT_THAT(fakes.dialogs.take(),
              ElementsAre(questionBox(kDeleteQuestion),
                          warningBox(QStringLiteral("The Pre-Game Title Histories file for this promotion could not be found in the Data Pack."))));
  expectState(true, true, true, "File Status: Unsaved");
}

TEST_F(TitleHistoriesScreenTest, FailedSaveAndDeleteAreReportedAndChangeNothing) {
  writeFile("A\r\na1\r\nx\r\n");
  open();
  convert(QStringLiteral("ABC World"), kPaste);
  fakes.dialogs.take();
  {
    // Within this scope the save must end in a warning naming the file, while the old bytes remain
    // on disk.
    FailingPaths failing(named("abc.history"));
    fakes.dialogs.answer(Answer::Yes);
    click(screen->Label17);
    const auto shown = fakes.dialogs.take();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].icon, DialogIcon::Warning);
    EXPECT_TRUE(shown[1].text.contains(QStringLiteral("abc.history"))) << shown[1].text.toStdString();
  }
  EXPECT_EQ(readBytes(file()), "A\r\na1\r\nx\r\n");
  expectState(true, true, true, "File Status: Unsaved");

  // A folder in the file's place cannot be removed as a file, for any user.
  std::filesystem::remove(file());
  // Deleting a non-empty directory under the file's name must fail, be reported as a warning
  // naming the file, and keep all three entries: one read from the file plus two converted.
  std::filesystem::create_directory(file());
  std::ofstream(file() / "inside") << "x";
  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label11);
  const auto shown = fakes.dialogs.take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].icon, DialogIcon::Warning);
  EXPECT_TRUE(shown[1].text.contains(QStringLiteral("abc.history")));
  expectState(true, true, true, "File Status: Unsaved");
  EXPECT_EQ(screen->entries().size(), 3u);
}

TEST_F(TitleHistoriesScreenTest, ReadOnlyPackFolderKeepsTheFile) {
  writeFile("A\r\na1\r\nx\r\n");
  open();
  convert(QStringLiteral("ABC World"), kPaste);
  fakes.dialogs.take();
  ReadOnlyFolder lock(session.model.packFolder());
  // Skips rather than fails where the folder cannot be locked.
  if (!lock.active()) GTEST_SKIP() << "cannot make a read-only folder here";
  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label17);
  // Save and delete each end in a warning, and the file keeps its original bytes.
  EXPECT_EQ(fakes.dialogs.take().back().icon, DialogIcon::Warning);
  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label11);
  EXPECT_EQ(fakes.dialogs.take().back().icon, DialogIcon::Warning);
  EXPECT_EQ(readBytes(file()), "A\r\na1\r\nx\r\n");
  expectState(true, true, true, "File Status: Unsaved");
}

TEST_F(TitleHistoriesScreenTest, SaveAsksBeforeDroppingLinesAfterAnEmptyTitle) {
  // The blank line gives the B entry an empty title. Saving then asks a second question naming the
  // file before it drops those lines.
  const std::string bytes = "A\r\na1\r\nx\r\n\r\nB\r\nb1\r\ny\r\n";
  writeFile(bytes);
  open();
  convert(QStringLiteral("ABC World"), kPaste);
  fakes.dialogs.take();
  // Yes to save and No to dropping, so the save stops and the file keeps its bytes.
  fakes.dialogs.answer(Answer::Yes);
  fakes.dialogs.answer(Answer::No);
  click(screen->Label17);
  const auto shown = fakes.dialogs.take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[1].question);
  EXPECT_TRUE(shown[1].text.contains(QStringLiteral("'abc.history'")));
  EXPECT_EQ(readBytes(file()), bytes);
  // With both answered Yes, three dialogs appear (save question, drop question, success). The file
  // then holds A's entry plus the two converted ones, without B.
  fakes.dialogs.answer(Answer::Yes);
  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label17);
  EXPECT_EQ(fakes.dialogs.take().size(), 3u);
  EXPECT_EQ(readTitleHistory(*readBytes(file())).entries.size(), 3u);
}

TEST_F(TitleHistoriesScreenTest, ShowMeAndXRestoreWhatWasEnabled) {
  // Both passes run on the same fixture; open() at the start of each pass resets the screen.
  for (bool withEntries : {false, true}) {
    SCOPED_TRACE(withEntries);
    open();
    if (withEntries) {
      convert(QStringLiteral("ABC World"), kPaste);
      fakes.dialogs.take();
    }
    // Label7 is Show Me. It shows the example picture and its X, hides the combo and list, and
    // disables save, delete and Label12, the back control.
    click(screen->Label7);
    EXPECT_FALSE(screen->Image1->isHidden());
    EXPECT_FALSE(screen->HowToX->isHidden());
    EXPECT_TRUE(screen->TitlesCombo->isHidden());
    EXPECT_TRUE(screen->TitlesIncludedList->isHidden());
    EXPECT_FALSE(screen->Label17->isEnabled());
    EXPECT_FALSE(screen->Label11->isEnabled());
    EXPECT_FALSE(screen->Label12->isEnabled());
    EXPECT_FALSE(screen->Image1->pixmap().isNull());
    click(screen->HowToX);
    EXPECT_TRUE(screen->Image1->isHidden());
    EXPECT_FALSE(screen->TitlesCombo->isHidden());
    EXPECT_TRUE(screen->Label12->isEnabled());
    // Closing the picture restores the state from before. Delete stays off because no file exists;
    // the list and save follow whether entries were added.
    expectState(withEntries, withEntries, false, "File Status: Unsaved");
  }
}

// The example picture takes what it covers out of the Tab order: Tab walks
// only its "X"; Escape closes it, and the focus goes back to "Show Me".
TEST_F(TitleHistoriesScreenTest, ShowMeByKeys_coveredControlsOutOfReachEscapeCloses) {
  // The window must be shown and active, or key clicks would not move focus.
  window.show();
  QApplication::setActiveWindow(&window);
  open();
  const auto focus = [] { return QApplication::focusWidget(); };
  screen->Label7->setFocus();
  QTest::keyClick(screen->Label7, Qt::Key_Return);
  ASSERT_FALSE(screen->Image1->isHidden());
  EXPECT_EQ(focus(), screen->HowToX);
  for (QWidget* covered : std::initializer_list<QWidget*>{screen->Label5, screen->Label7, screen->Label34})
    EXPECT_FALSE(contains(readingOrder(screen), covered)) << covered->objectName().toStdString();
  // Tab keeps landing on the X, because it is the only control left in the order.
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(focus(), Qt::Key_Tab);
    EXPECT_EQ(focus(), screen->HowToX);
  }
  QTest::keyClick(focus(), Qt::Key_Escape);
  EXPECT_TRUE(screen->Image1->isHidden());
  EXPECT_TRUE(screen->HowToX->isHidden());
  EXPECT_EQ(focus(), screen->Label7);
  // Once the picture closes, the covered controls are back in the Tab order.
  EXPECT_TRUE(contains(readingOrder(screen), screen->Label34));
  EXPECT_TRUE(fakes.dialogs.take().empty());
}

TEST_F(TitleHistoriesScreenTest, BackAsksAndLeavesTheFileAlone) {
  open();
  convert(QStringLiteral("ABC World"), kPaste);
  fakes.dialogs.take();
  // No keeps the screen open and does not call the return hook.
  fakes.dialogs.answer(Answer::No);
  click(screen->Label12);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(questionBox(kBackQuestion)));
  EXPECT_EQ(returned, 0);
  // Yes returns exactly once and writes nothing. Reopening starts fresh, with no entries carried
  // over.
  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label12);
  fakes.dialogs.take();
  EXPECT_EQ(returned, 1);
  EXPECT_FALSE(std::filesystem::exists(file()));
  open();
  expectState(false, false, false, "File Status: Unsaved");
  EXPECT_TRUE(screen->entries().empty());
}

TEST_F(TitleHistoriesScreenTest, AnUnusableFileNameIsNeitherReadNorWritten) {
  // The federation's file name points outside the pack folder. Opening then raises one dialog, and
  // saving ends in a warning.
  session.model.fedTable[0].ListOfFedFiles = "../abc.fed";
  open();
  EXPECT_EQ(fakes.dialogs.take().size(), 1u);
  convert(QStringLiteral("ABC World"), kPaste);
  fakes.dialogs.take();
  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label17);
  EXPECT_EQ(fakes.dialogs.take().back().icon, DialogIcon::Warning);
  // Nothing may be written to the parent Data Packs folder through the relative path.
  EXPECT_FALSE(std::filesystem::exists(session.model.gameFolder / "Data Packs" / "abc.history"));
}

TEST_F(TitleHistoriesScreenTest, ListArticleLink) {
  open();
  click(screen->Label5);
  // With no title selected the link warns and opens nothing.
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(warningBox(QStringLiteral("No Championship has been selected."))));
  EXPECT_TRUE(fakes.web.opened.empty());
  // The holder name contains an apostrophe, ampersand, hash and question mark. The article becomes
  // List_of_ plus ABC and the holder name, with spaces turned into underscores and those
  // characters percent-encoded.
  session.model.openPromotion.TitlesFile[0].TitleHolderName = "World Champion's & #1?";
  select(QStringLiteral("ABC World"));
  click(screen->Label5);
  ASSERT_EQ(fakes.web.opened.size(), 1u);
  EXPECT_EQ(fakes.web.opened[0].toString(QUrl::FullyEncoded),
            QStringLiteral("https://en.wikipedia.org/wiki/List_of_ABC_World_Champion%27s_%26_%231%3F"));
}

// The championships screen's two links.
TEST(TitleReferenceLinks, AddressesAndWarnings) {
  FakeServices fakes;
  LabelButton label;
  // An empty title, an empty champion and "- Vacant -" each warn and open nothing; the label keeps
  // its pointing-hand cursor.
  openTitleArticle(fakes.services, &label, QString());
  openChampionSearch(fakes.services, &label, QString());
  openChampionSearch(fakes.services, &label, QStringLiteral("- Vacant -"));
  EXPECT_THAT(fakes.dialogs.take(),
              ElementsAre(warningBox(QString::fromLatin1(kNoTitleNameWarning)),
                          warningBox(QString::fromLatin1(kNoChampionWarning)),
                          warningBox(QString::fromLatin1(kNoChampionWarning))));
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(fakes.web.opened.empty());

  openTitleArticle(fakes.services, &label, QStringLiteral("Iron Belt Title"));
  openTitleArticle(fakes.services, &label, QStringLiteral("Rock'n & Roll?#x"));
  openChampionSearch(fakes.services, &label, QStringLiteral("Rex Halloran"));
  openChampionSearch(fakes.services, &label, QStringLiteral("A&B=C #1"));
  ASSERT_EQ(fakes.web.opened.size(), 4u);
  QStringList urls;
  for (const QUrl& url : fakes.web.opened) urls << url.toString(QUrl::FullyEncoded);
  // In article addresses, spaces become underscores and reserved characters such as ' & ? # are
  // percent-encoded. In search queries, spaces become + and & = # are percent-encoded so they stay
  // inside the search value.
  EXPECT_THAT(urls, ElementsAre(QStringLiteral("https://en.wikipedia.org/wiki/Iron_Belt_Title"),
                                QStringLiteral("https://en.wikipedia.org/wiki/Rock%27n_%26_Roll%3F%23x"),
                                QStringLiteral("https://www.ringside-archive.example/?id=666&search=Rex+Halloran"),
                                QStringLiteral("https://www.ringside-archive.example/?id=666&search=A%26B%3DC+%231")));
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(championSearchCaption(), QStringLiteral("Count Them on Ringside Archive"));
}

}  // namespace
}  // namespace editor

/*
 * Tests the title screen's states and its Edit list against real folders made in a temporary
 * directory. startUp checks the game folder and can end the program, which the fake programEnd
 * counts. Edit (Command2) swaps the start state's two buttons for a prompt and a list rebuilt from
 * the Data Packs folder on each click. Picking a row hands the folder name to the openPack hook.
 * The fixture's helpers read the list, click rows by text, and check the start state.
 */
#include "lifecycle/TitleScreen.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <fstream>
#include <utility>

#include "common/paths.h"
#include "ui/session.h"
#include "lifecycle/pack_deletion.h"
#include "lifecycle/startup.h"
#include "support/FakeServices.h"
#include "support/game_folder.h"
#include "support/read_only.h"
#include "support/temp_dir.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/TextConvert.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
using ::testing::ElementsAre;

class TitleScreenTest : public ::testing::Test {
 protected:
  // Every control but the footer, hidden in the start state.
  std::vector<QWidget*> promptArea() const {
    return {title->Label2,       title->Text1,        title->ComboDay,         title->ComboNumber,
            title->ComboMonth,   title->ComboYear,    title->List1,            title->LabelButton1,
            title->LabelButton2, title->LabelButtonGreen, title->LabelButtonRed};
  }

  // Replaces the model's game folder with one built under temp/game from the given parts. Tests
  // call this before Edit, because the list is read from that folder.
  void useGame(const GameFolderParts& parts) {
    session.model.gameFolder = makeGameFolder(temp.path() / "game", parts);
  }

  // Reads rows top to bottom, so comparisons check the list's shown order, with "- Cancel" first.
  QStringList packList() const {
    QStringList texts;
    for (int i = 0; i < title->List1->count(); ++i) texts << title->List1->item(i)->text();
    return texts;
  }

  // Clicks a row by its exact text without pressing Edit first. The ASSERT leaves only this helper
  // when the text is missing or appears twice.
  void clickEntry(const QString& text) {
    const auto found = title->List1->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    const QRect place = title->List1->visualItemRect(found.front());
    QTest::mouseClick(title->List1->viewport(), Qt::LeftButton, {}, place.center());
  }

  // In the start state only the two command buttons and the footer labels show. Every prompt
  // control must be hidden, and a failure names the control.
  void expectStartState() {
    EXPECT_TRUE(title->Command1->isVisible());
    EXPECT_TRUE(title->Command2->isVisible());
    for (QWidget* control : promptArea()) EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
    EXPECT_TRUE(title->Label3->isVisible());
    EXPECT_TRUE(title->Label4->isVisible());
  }

  TempDir temp;
  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  TitleScreen* title = new TitleScreen(session, fakes.services, window);
};

// Both cases show exactly one warning and end the program once. With both folders missing, only
// the misplaced-editor message is shown, not the main-data one as well.
TEST_F(TitleScreenTest, startUp_missingFolders_showOnlyTheFirstMessageAndEnd) {
  struct Case {
    bool dataPacks, mainData;
    const char* message;
  };
  const Case cases[] = {
      {false, false, kMisplacedEditorMessage},
      {true, false, kNoDefaultMainDataMessage},
  };
  for (const Case& c : cases) {
    TempDir game;
    session.model.gameFolder = makeGameFolder(game.path() / "game", {c.dataPacks, c.mainData, {}});
    // The fake is shared by both runs, so its end count is reset before each startUp.
    fakes.programEnd.ends = 0;
    EXPECT_FALSE(title->startUp());
    EXPECT_THAT(fakes.dialogs.take(), ElementsAre(warningBox(fromCp1252Lines(c.message))));
    EXPECT_EQ(fakes.programEnd.ends, 1);
  }
  // Pins the Windows-1252 conversion of the message to exact text, with its blank-line paragraph
  // break.
  EXPECT_EQ(fromCp1252Lines(kMisplacedEditorMessage),
            QStringLiteral("The Editor must be placed in your main Quazmire - Tollvane Edition "
                           "folder.\n\nPlease move the Editor into that folder, then reopen the "
                           "Editor."));
}

// A game folder under a path part named "Program Files" only warns. startUp still returns true and
// nothing ends. This message is read as Latin-1, not through fromCp1252Lines.
TEST_F(TitleScreenTest, startUp_underProgramFiles_warnsThenGoesOn) {
  session.model.gameFolder = makeGameFolder(temp.path() / "Program Files" / "Game");
  EXPECT_TRUE(title->startUp());
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(warningBox(QString::fromLatin1(kProgramFilesMessage))));
  EXPECT_EQ(fakes.programEnd.ends, 0);
}

// After startUp the pickers are filled. The day-number picker holds "1" to "31" (31 entries), and
// the year picker has 151 entries ending at "2100". The day picker starts disabled, and the list
// has a fixed place on the screen.
TEST_F(TitleScreenTest, startUp_showsTheStartStateWithItsPickers) {
  useGame({});
  ASSERT_TRUE(title->startUp());
  title->ShowTitleScreen(nullptr);
  window.show();
  expectStartState();
  EXPECT_EQ(window.currentScreen(), title);
  ASSERT_EQ(title->ComboNumber->count(), 31);
  EXPECT_EQ(title->ComboNumber->itemText(0), QStringLiteral("1"));
  EXPECT_EQ(title->ComboNumber->itemText(30), QStringLiteral("31"));
  EXPECT_EQ(title->ComboYear->count(), 151);
  EXPECT_EQ(title->ComboYear->itemText(150), QStringLiteral("2100"));
  EXPECT_FALSE(title->ComboDay->isEnabled());
  EXPECT_EQ(title->List1->geometry(), QRect(504, 328, 473, 186));
  EXPECT_EQ(title->Label3->text(), QStringLiteral("Exit"));
}

// The background, kept as raw pixels, fills the screen with the picture's own
// colours (its corners and the rule below the name).
TEST_F(TitleScreenTest, background_showsThePictureAtTheScreensSize) {
  // The background label is found by object name, and its pixmap must be exactly 1000 by 721
  // pixels.
  const auto* background = title->findChild<QLabel*>(QStringLiteral("Background"));
  ASSERT_NE(background, nullptr);
  const QImage picture = background->pixmap().toImage();
  ASSERT_EQ(picture.size(), QSize(1000, 721));
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(0x0a, 0x1a, 0x66));
  EXPECT_EQ(picture.pixelColor(999, 720), QColor(0x00, 0x00, 0x18));
  EXPECT_EQ(picture.pixelColor(500, 211), QColor(0x45, 0x4d, 0x7b));
}

// "New" and "Edit" show their pictures whole, as an image read that finds
// the format itself decodes them.
TEST_F(TitleScreenTest, pictureButtons_showTheirPictures) {
  // Each button's icon is compared with its resource as decoded by QImage's own format detection.
  // The icon must offer exactly that one size and give back the same pixels.
  const std::pair<QPushButton*, const char*> buttons[] = {
      {title->Command1, ":/images/button_new.png"}, {title->Command2, ":/images/button_edit.png"}};
  for (const auto& [button, resource] : buttons) {
    const QImage decoded(QString::fromLatin1(resource));
    ASSERT_FALSE(decoded.isNull()) << resource;
    const QIcon icon = button->icon();
    ASSERT_EQ(icon.availableSizes(), QList<QSize>{decoded.size()}) << resource;
    EXPECT_EQ(icon.pixmap(decoded.size()).toImage(), QPixmap::fromImage(decoded).toImage()) << resource;
  }
}

// The list starts with "- Cancel", then names ignoring case, digits before letters: "10 Years",
// "Alpha", "beta", "zeta". "Gamma", made after the first listing, shows up on the next Edit, so
// the list is rebuilt on every click.
TEST_F(TitleScreenTest, edit_listsPacksSortedAfterCancelAndRebuildsEachTime) {
  useGame({true, true, {"zeta", "Alpha", "beta", "10 Years"}});
  window.show();
  title->Command2->click();
  EXPECT_EQ(title->Label2->text(), QStringLiteral("Which Data Pack would you like to edit?"));
  EXPECT_THAT(packList(), ElementsAre("- Cancel", "10 Years", "Alpha", "beta", "zeta"));
  EXPECT_TRUE(title->List1->isVisible());
  EXPECT_TRUE(title->Label2->isVisible());
  EXPECT_FALSE(title->Command1->isVisible());
  EXPECT_FALSE(title->Command2->isVisible());
  EXPECT_FALSE(title->LabelButton1->isVisible());

  // Cancel hides the list and prompt and brings back the start state.
  clickEntry(QStringLiteral("- Cancel"));
  expectStartState();

  fs::create_directories(packDir(session.model.gameFolder, "Gamma"));
  title->Command2->click();
  EXPECT_THAT(packList(), ElementsAre("- Cancel", "10 Years", "Alpha", "beta", "Gamma", "zeta"));
}

// A pack whose delete was stopped is listed as damaged, and still opens by its name.
TEST_F(TitleScreenTest, edit_packOfAStoppedDelete_isListedAsDamaged) {
  // FailingPaths keeps GPW.fed from being deleted while GPW.titles goes, which gives
  // Outcome::Partial. Its scope ends before the listing, so only the listing sees what was left.
  useGame({true, true, {"Half", "Whole"}});
  const fs::path half = packDir(session.model.gameFolder, "Half");
  std::ofstream(half / "GPW.fed") << "x";
  std::ofstream(half / "GPW.titles") << "x";  // goes: part of the pack was deleted
  {
    const FailingPaths stuck(named("GPW.fed"));
    ASSERT_EQ(deletePack(session.model.gameFolder, "Half").outcome, PackDeletion::Outcome::Partial);
  }
  window.show();
  title->Command2->click();
  // The "(damaged)" mark is only shown. The hook gets the bare folder name "Half".
  EXPECT_THAT(packList(), ElementsAre("- Cancel", "Half (damaged)", "Whole"));
  std::vector<std::string> opened;
  title->openPack = [&](const std::string& name) { opened.push_back(name); };
  clickEntry(QStringLiteral("Half (damaged)"));
  EXPECT_THAT(opened, ElementsAre("Half"));
}

// Even with no pack folders, the list still offers "- Cancel" as a way back.
TEST_F(TitleScreenTest, edit_emptyDataPacks_listsCancelAlone) {
  useGame({});
  window.show();
  title->Command2->click();
  EXPECT_THAT(packList(), ElementsAre("- Cancel"));
}

// The first click comes while openPack is unset and must be harmless. After it is set, the same
// row passes the exact name.
TEST_F(TitleScreenTest, packName_isHandedToTheOpen) {
  useGame({true, true, {"My Pack"}});
  window.show();
  title->Command2->click();
  clickEntry(QStringLiteral("My Pack"));  // no open set: nothing happens
  std::vector<std::string> opened;
  title->openPack = [&](const std::string& name) { opened.push_back(name); };
  clickEntry(QStringLiteral("My Pack"));
  EXPECT_THAT(opened, ElementsAre("My Pack"));
}

// Listing rules are shown together here. ".git" is skipped but left on disk. The symlink "Up" is
// skipped and reported. The leftover ".zvtmp.DELETE" folder, which has contents, is removed. A
// name the code page cannot hold is still listed. Non-ASCII names sort among the plain ones rather
// than after "Zed".
TEST_F(TitleScreenTest, edit_listsNamesAsTextsAndSkipsLinksAndHiddenFolders) {
  useGame({true, true, {"beta", "M\xE9x Pack", "\xE0lpha", "alpha", "Zed"}});
  const fs::path packs = dataPacksDir(session.model.gameFolder);
  fs::create_directory(packs / ".git");
  fs::create_directory_symlink("..", packs / "Up");
  fs::create_directory(packs / "Pack \xE4\xB8\xAD");  // a name the code page cannot hold
  // What a killed pack delete left: finished off when the list is built.
  fs::create_directories(packs / ".Old.zvtmp.DELETE" / "Images");
  std::ofstream(packs / ".Old.zvtmp.DELETE" / "maindata.qz1") << "x";
  window.show();
  title->Command2->click();
  // The link is left out of the list, and the user is told so.
  const auto linked = fakes.dialogs.take();
  ASSERT_EQ(linked.size(), 1u);
  EXPECT_EQ(linked[0].text,
            QStringLiteral("This folder of your Data Packs folder is a link to another place, so it is not "
                           "listed: 'Up'. Only real folders inside your Data Packs folder can be opened."));
  EXPECT_FALSE(fs::exists(packs / ".Old.zvtmp.DELETE"));
  EXPECT_TRUE(fs::exists(packs / ".git"));
  EXPECT_THAT(packList(), ElementsAre("- Cancel", "alpha", QString::fromUtf8("\xC3\xA0lpha"), "beta",
                                      QString::fromUtf8("M\xC3\xA9x Pack"),
                                      QString::fromUtf8("Pack \xE4\xB8\xAD"), "Zed"));

  std::vector<std::string> opened;
  title->openPack = [&](const std::string& name) { opened.push_back(name); };
  clickEntry(QString::fromUtf8("M\xC3\xA9x Pack"));
  EXPECT_THAT(opened, ElementsAre("M\xE9x Pack"));  // the pack's Windows-1252 text

  // Never opened: refused with a message that names the folder as it is shown.
  clickEntry(QString::fromUtf8("Pack \xE4\xB8\xAD"));
  // The unconvertible name never reaches openPack, so opened stays at one entry. A single dialog
  // quotes the name as it is shown.
  EXPECT_EQ(opened.size(), 1u);
  const auto boxes = fakes.dialogs.take();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.contains(QString::fromUtf8("'Pack \xE4\xB8\xAD'"))) << boxes[0].text.toStdString();
}

// Return on row 1 opens "My Pack". Enter on row 0 is "- Cancel" and goes back to the start state,
// so both keys act like a click on the current row.
TEST_F(TitleScreenTest, edit_enterActsAsAClick) {
  useGame({true, true, {"My Pack"}});
  window.show();
  std::vector<std::string> opened;
  title->openPack = [&](const std::string& name) { opened.push_back(name); };
  title->Command2->click();
  title->List1->setCurrentRow(1);
  QTest::keyClick(title->List1, Qt::Key_Return);
  EXPECT_THAT(opened, ElementsAre("My Pack"));
  title->List1->setCurrentRow(0);
  QTest::keyClick(title->List1, Qt::Key_Enter);
  expectStartState();
}

TEST_F(TitleScreenTest, edit_arrowsOnlyMoveAndEnterOpensTheChosenPack) {
  useGame({true, true, {"Alpha", "Beta"}});
  window.show();
  std::vector<std::string> opened;
  title->openPack = [&](const std::string& name) { opened.push_back(name); };
  // The window is made active so that keyboard focus, and the hasFocus check after Edit, work
  // under QTest.
  QApplication::setActiveWindow(&window);
  title->Command2->click();
  ASSERT_TRUE(title->List1->hasFocus());
  // The focus highlights "- Cancel"; Down moves to "Alpha" and acts on nothing.
  QTest::keyClick(title->List1, Qt::Key_Down);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(title->List1->isHidden());
  QTest::keyClick(title->List1, Qt::Key_Down);
  EXPECT_TRUE(opened.empty());
  QTest::keyClick(title->List1, Qt::Key_Return);
  EXPECT_THAT(opened, ElementsAre("Beta"));

  title->Command2->click();  // built afresh: nothing current, End reaches the last
  // With rows "- Cancel", "Alpha", "Beta": End goes to "Beta", Up to "Alpha", and typing B jumps
  // back to "Beta" through the list's keyboard search. None of these opens a pack; Enter then
  // opens "Beta" a second time.
  QTest::keyClick(title->List1, Qt::Key_End);
  QTest::keyClick(title->List1, Qt::Key_Up);
  QTest::keyClick(title->List1, Qt::Key_B);
  EXPECT_THAT(opened, ElementsAre("Beta"));
  QTest::keyClick(title->List1, Qt::Key_Enter);
  EXPECT_THAT(opened, ElementsAre("Beta", "Beta"));

  // "- Cancel" gives the focus back to Edit, which opened the list.
  title->Command2->click();
  // Home reaches "- Cancel", and Return on it hands focus back to Edit.
  QTest::keyClick(title->List1, Qt::Key_Home);
  QTest::keyClick(title->List1, Qt::Key_Return);
  expectStartState();
  EXPECT_TRUE(title->Command2->hasFocus());
}

TEST_F(TitleScreenTest, exit_noKeepsTheStateAndYesEnds) {
  useGame({true, true, {"Pack"}});
  window.show();
  title->Command2->click();

  // The fake answers the next question box with the queued answer. No leaves the list showing with
  // its two rows, "- Cancel" and "Pack".
  fakes.dialogs.answer(Answer::No);
  QTest::mouseClick(title->Label3, Qt::LeftButton);
  EXPECT_THAT(fakes.dialogs.take(),
              ElementsAre(questionBox(QStringLiteral("Are you sure you want to leave?"))));
  EXPECT_EQ(fakes.programEnd.ends, 0);
  EXPECT_TRUE(title->List1->isVisible());
  EXPECT_EQ(title->List1->count(), 2);

  fakes.dialogs.answer(Answer::Yes);
  QTest::mouseClick(title->Label3, Qt::LeftButton);
  EXPECT_EQ(fakes.dialogs.take().size(), 1u);
  EXPECT_EQ(fakes.programEnd.ends, 1);
}

// Label2 is changed and another screen is brought forward first. The return must come back to the
// title and hide the prompt, but it does not reset Label2's text.
TEST_F(TitleScreenTest, showTitleScreen_returnsToTheStartStateOverTheCaller) {
  useGame({true, true, {"Pack"}});
  auto* other = new QWidget;
  window.addScreen(other);
  window.show();
  title->Command2->click();
  title->Label2->setText(QStringLiteral("kept"));
  window.SwitchScreen(title, other);

  title->ShowTitleScreen(other);
  EXPECT_EQ(window.currentScreen(), title);
  expectStartState();
  EXPECT_EQ(title->Label2->text(), QStringLiteral("kept"));
}

// Closing the main window counts as an end of the program, exactly once.
TEST_F(TitleScreenTest, closeBox_endsTheProgram) {
  window.show();
  window.close();
  EXPECT_EQ(fakes.programEnd.ends, 1);
}

}  // namespace
}  // namespace editor

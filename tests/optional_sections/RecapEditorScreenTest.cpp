#include <sys/stat.h>

#include <gmock/gmock.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "common/text_file.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/pack_open.h"
#include "ui/session.h"
#include "optional_sections/RecapEditorScreen.h"
#include "optional_sections/RecapEditorWiring.h"
#include "support/ScreenProbe.h"
#include "support/FakeServices.h"
#include "support/read_only.h"
#include "support/temp_dir.h"
#include "ui/Colours.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// A click on the row of a list that shows this text.
void clickRow(QListWidget* list, const QString& text) {
  const auto items = list->findItems(text, Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << text.toStdString();
  list->scrollToItem(items[0]);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
}

QStringList rows(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

struct RecapEditorScreenTest : ::testing::Test {
  TempDir dir;
  Session session;
  FakeServices fakes;
  MainWindow window{fakes.programEnd};
  OverviewScreen* overview;
  RecapEditorScreen* screen;
  fs::path pack, pictures;

  RecapEditorScreenTest() {
    session.model.gameFolder = copyDemoGame(dir.path());
    pack = session.model.gameFolder / "Data Packs" / "Tollvane Demo";
    pictures = pack / "Images" / "Recap";
    for (const char* name : {"a.bmp", "b.bmp"}) {
      QImage image(32, 18, QImage::Format_RGB32);
      image.fill(Qt::darkCyan);
      EXPECT_TRUE(image.save(QString::fromStdString((pictures / name).string()), "BMP"));
    }
  }
  void start() {
    OpenPack(session, "Tollvane Demo");
    overview = new OverviewScreen(session, fakes.services, window);
    screen = new RecapEditorScreen(session, fakes.services, window);
    connectRecapEditor(*screen, *overview);
    overview->showFrom(nullptr);
    window.show();
    click(overview->RecapEdit);
  }
  void writeRecap(const char* name, const char* bytes) {
    std::ofstream(pack / name, std::ios::binary) << bytes;
  }
  std::string fileBytes(const char* name) { return readBytes(pack / name).value_or("<none>"); }
  void answer(Answer a) { fakes.dialogs.answer(a); }
};

TEST_F(RecapEditorScreenTest, theControlsBearTheirNames) {
  start();
  EXPECT_EQ(notNamedOnce(screen, {"label1", "CreateList", "EditList", "BackButton", "Image1",
                                  "RecapTextLabel", "PosTopButton", "PosBottomButton",
                                  "SlidesList", "AddNewButton", "DelScreenButton", "OrderUpButton",
                                  "OrderDownButton", "BackButton2", "DelRecapButton", "SaveButton",
                                  "WhatIsRecapHeading", "WhatIsRecapLabel", "EditHeader",
                                  "CreateHeader", "Shape2", "BoxHeader", "BoxList1", "BoxImage",
                                  "BoxButton", "BoxInfo", "BoxText", "BoxCancel", "BoxConfirm"}),
            QStringList());
  EXPECT_EQ(screen->DelScreenButton->text(), "Delete Screen");
  EXPECT_EQ(screen->BackButton2->text(), "Back");
}

TEST_F(RecapEditorScreenTest, choiceView_listsPromotionsWithAndWithoutARecap) {
  writeRecap("tcw.RECAP", "");
  start();
  ASSERT_EQ(window.currentScreen(), screen);
  EXPECT_EQ(rows(screen->CreateList), (QStringList{"GPW", "NXF"}));
  EXPECT_EQ(rows(screen->EditList), (QStringList{"TCW"}));
  EXPECT_EQ(screen->focusWidget(), screen->CreateList);
  EXPECT_TRUE(screen->CreateList->selectedItems().isEmpty());
  EXPECT_FALSE(screen->SlidesList->isVisibleTo(screen));

  // An empty recap file opens with no screens: only "Add New" and "Back" act.
  clickRow(screen->EditList, "TCW");
  EXPECT_EQ(screen->label1->text(), QStringLiteral("Recap Editing (TCW)"));
  EXPECT_FALSE(screen->SaveButton->isEnabled());
  EXPECT_FALSE(screen->DelRecapButton->isEnabled());
  EXPECT_TRUE(screen->AddNewButton->isEnabled());
  answer(Answer::Yes);
  click(screen->BackButton2);
  click(screen->BackButton);
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(overview->RecapInfo->text(), QStringLiteral("1 Recap File\n\n2 Recap Images"));
  EXPECT_EQ(foreColour(overview->RecapInfo), toQColor(StatusGreen));
  fakes.dialogs.take();
}

// The lists were built before a recap file went or came: the user hears of it
// and chooses again from lists that show the folder as it is.
TEST_F(RecapEditorScreenTest, choiceView_aRecapFileGoneOrComeRefreshesTheLists) {
  writeRecap("tcw.RECAP", "");
  start();
  fs::remove(pack / "tcw.RECAP");
  clickRow(screen->EditList, "TCW");
  EXPECT_EQ(fakes.dialogs.take(),
            std::vector<ShownBox>{warningBox("The recap file 'TCW.recap' is no longer in this Data "
                                             "Pack, so the lists have been refreshed.")});
  EXPECT_FALSE(screen->SlidesList->isVisibleTo(screen));
  EXPECT_EQ(rows(screen->CreateList), (QStringList{"GPW", "NXF", "TCW"}));
  EXPECT_TRUE(rows(screen->EditList).isEmpty());

  writeRecap("gpw.recap", "a.bmp\r\ntop\r\nKept\r\n");
  clickRow(screen->CreateList, "GPW");
  EXPECT_EQ(fakes.dialogs.take(),
            std::vector<ShownBox>{warningBox("The recap file 'GPW.recap' is now in this Data Pack, "
                                             "so the lists have been refreshed.")});
  EXPECT_EQ(rows(screen->EditList), QStringList{"GPW"});
  EXPECT_EQ(fileBytes("gpw.recap"), "a.bmp\r\ntop\r\nKept\r\n");
}

// A folder or pipe where a recap file would go is named when the lists are
// shown (and when one appears before a click), never offered as a new recap.
TEST_F(RecapEditorScreenTest, choiceView_aFolderOrPipeInARecapsPlaceIsNamedNotOffered) {
  fs::create_directory(pack / "GPW.Recap");
  start();
  EXPECT_EQ(fakes.dialogs.take(),
            std::vector<ShownBox>{warningBox("'GPW.Recap' is a folder where a file of that name should be.")});
  EXPECT_EQ(rows(screen->CreateList), (QStringList{"NXF", "TCW"}));
  EXPECT_TRUE(rows(screen->EditList).isEmpty());

  ASSERT_EQ(::mkfifo((pack / "nxf.RECAP").c_str(), 0600), 0);
  clickRow(screen->CreateList, "NXF");
  const auto boxes = fakes.dialogs.take();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.contains("'GPW.Recap' is a folder")) << boxes[0].text.toStdString();
  EXPECT_TRUE(boxes[0].text.contains("'nxf.RECAP' is no plain file")) << boxes[0].text.toStdString();
  EXPECT_FALSE(screen->SlidesList->isVisibleTo(screen));
  EXPECT_EQ(rows(screen->CreateList), QStringList{"TCW"});
  EXPECT_EQ(fileBytes("nxf.recap"), "<none>");
  EXPECT_EQ(fileBytes("NXF.recap"), "<none>");

  // Back at the lists without a change: not named again.
  clickRow(screen->CreateList, "TCW");
  answer(Answer::Yes);
  click(screen->BackButton2);
  EXPECT_EQ(fakes.dialogs.take().size(), 1u);  // the leave question only
  EXPECT_EQ(rows(screen->CreateList), QStringList{"TCW"});
}

TEST_F(RecapEditorScreenTest, newRecap_pictureThenTextThenPositionAndSave) {
  start();
  clickRow(screen->CreateList, "GPW");
  click(screen->AddNewButton);
  PickerBox* box = screen->picker;
  ASSERT_TRUE(box->isOpen());
  EXPECT_EQ(box->BoxHeader->text(), QStringLiteral("Select an Image File"));
  EXPECT_EQ(rows(box->BoxList1), (QStringList{"-- No Image --", "a.bmp", "b.bmp"}));
  EXPECT_FALSE(screen->SaveButton->isVisibleTo(screen));
  click(box->BoxConfirm);
  EXPECT_EQ(fakes.dialogs.take(),
            std::vector<ShownBox>{warningBox(QStringLiteral("An image file must be selected!"))});
  box->BoxList1->setCurrentRow(2);
  click(box->BoxConfirm);

  EXPECT_EQ(box->BoxHeader->text(), QStringLiteral("Enter the Text to Display (if any)"));
  EXPECT_TRUE(screen->BoxText->isVisibleTo(screen));
  EXPECT_FALSE(box->BoxList1->isVisibleTo(screen));
  EXPECT_EQ(box->BoxInfo->text(), QStringLiteral("Characters used: 0 / 175"));
  QTest::keyClicks(screen->BoxText, QString(200, QLatin1Char('w')));
  EXPECT_EQ(screen->BoxText->text().size(), 175);
  EXPECT_EQ(box->BoxInfo->text(), QStringLiteral("Characters used: 175 / 175"));
  screen->BoxText->setText(QStringLiteral("The story so far"));
  click(box->BoxConfirm);
  EXPECT_FALSE(screen->BoxText->isVisibleTo(screen));
  EXPECT_EQ(rows(screen->SlidesList), (QStringList{"The story so far"}));
  EXPECT_EQ(backColour(screen->PosBottomButton), toQColor(DarkYellow));
  EXPECT_TRUE(screen->SaveButton->isEnabled());

  // A second screen without text, moved up and set to the top.
  click(screen->AddNewButton);
  box->BoxList1->setCurrentRow(1);
  click(box->BoxConfirm);
  click(box->BoxConfirm);
  EXPECT_EQ(rows(screen->SlidesList), (QStringList{"The story so far", "-"}));
  EXPECT_EQ(screen->RecapTextLabel->text(), QStringLiteral("Click here to enter text (optional)"));
  click(screen->OrderUpButton);
  EXPECT_EQ(screen->current(), 0);
  EXPECT_FALSE(screen->OrderUpButton->isEnabled());
  click(screen->PosTopButton);
  EXPECT_EQ(backColour(screen->PosTopButton), toQColor(DarkYellow));

  click(screen->SaveButton);
  EXPECT_EQ(fakes.dialogs.take(),
            std::vector<ShownBox>{informationBox(QStringLiteral("Recap saved successfully."))});
  EXPECT_EQ(fileBytes("GPW.recap"), "a.bmp\r\ntop\r\n-\r\nb.bmp\r\nbottom\r\nThe story so far\r\n");
  EXPECT_EQ(rows(screen->EditList), (QStringList{"GPW"}));
  EXPECT_EQ(screen->label1->text(), QStringLiteral("Recap Editing"));
}

TEST_F(RecapEditorScreenTest, existingRecap_missingPicturesBadPositionAndRefresh) {
  writeRecap("NXF.recap", "gone.jpg\r\nTop\r\nOne\r\na.bmp\r\nbottom\r\n-\r\n");
  start();
  clickRow(screen->EditList, "NXF");
  auto shown = fakes.dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_THAT(shown[0].text.toStdString(), ::testing::HasSubstr("could not be found in "));
  EXPECT_THAT(shown[0].text.toStdString(), ::testing::EndsWith("\n\ngone.jpg"));
  EXPECT_TRUE(screen->Image1->pixmap().isNull());
  EXPECT_EQ(backColour(screen->PosBottomButton), toQColor(DarkYellow));  // "Top" is no position
  EXPECT_FALSE(screen->OrderUpButton->isEnabled());
  EXPECT_TRUE(screen->OrderDownButton->isEnabled());

  // The picture box: a file added meanwhile shows after "Refresh List" and the tick.
  click(screen->Image1);
  PickerBox* box = screen->picker;
  EXPECT_EQ(box->BoxList1->currentRow(), 0);
  std::ofstream(pictures / "c.gif") << "not really";
  click(box->BoxButton);
  EXPECT_FALSE(box->BoxList1->isVisibleTo(screen));
  EXPECT_EQ(rows(box->BoxList1), (QStringList{"-- No Image --", "a.bmp", "b.bmp", "c.gif"}));
  box->Timer1_Timer();
  EXPECT_TRUE(box->BoxList1->isVisibleTo(screen));
  box->BoxList1->setCurrentRow(2);
  click(box->BoxConfirm);
  EXPECT_FALSE(screen->Image1->pixmap().isNull());

  click(screen->SaveButton);
  EXPECT_EQ(fakes.dialogs.take(),
            std::vector<ShownBox>{warningBox(QStringLiteral(
                "Please check through your Recap screens to make sure you have selected the text "
                "position (Top/Bottom) for every screen."))});
  EXPECT_EQ(fileBytes("NXF.recap"), "gone.jpg\r\nTop\r\nOne\r\na.bmp\r\nbottom\r\n-\r\n");
  click(screen->PosTopButton);
  click(screen->SaveButton);
  fakes.dialogs.take();
  EXPECT_EQ(fileBytes("NXF.recap"), "b.bmp\r\ntop\r\nOne\r\na.bmp\r\nbottom\r\n-\r\n");
}

// A recap whose lines end in LF alone is named when it is opened, and saving
// it leaves its bytes as they were.
TEST_F(RecapEditorScreenTest, lineFeedsAlone_namedAndNeverSavedOver) {
  const char* lf = "a.bmp\ntop\nOne\nb.bmp\nbottom\nTwo\n";
  writeRecap("NXF.recap", lf);
  start();
  clickRow(screen->EditList, "NXF");
  std::string all;
  for (const ShownBox& box : fakes.dialogs.take()) all += box.text.toStdString() + "|";
  EXPECT_THAT(all, ::testing::HasSubstr("'NXF.recap' do not end in CR LF"));
  click(screen->PosTopButton);
  click(screen->SaveButton);
  fakes.dialogs.take();
  EXPECT_EQ(fileBytes("NXF.recap"), lf);
}

TEST_F(RecapEditorScreenTest, deleteScreenMarksThePictureAndDeleteRecapAsks) {
  writeRecap("GPW.recap", "a.bmp\r\nbottom\r\n-\r\nb.bmp\r\ntop\r\nTwo\r\n");
  writeRecap("TCW.recap", "b.bmp\r\nbottom\r\n-\r\n");
  start();
  clickRow(screen->EditList, "GPW");
  screen->SlidesList->setCurrentRow(1);
  answer(Answer::Yes);
  answer(Answer::Yes);
  click(screen->DelScreenButton);
  auto shown = fakes.dialogs.take();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1].text, QStringLiteral("Also delete the image file b.bmp from the Data Pack?\n\n"
                                          "This image file is referenced 2 times by Recaps in this Data Pack."));
  EXPECT_EQ(screen->current(), 0);
  EXPECT_TRUE(fs::exists(pictures / "b.bmp"));  // only at "Save"
  click(screen->SaveButton);
  fakes.dialogs.take();
  EXPECT_FALSE(fs::exists(pictures / "b.bmp"));
  EXPECT_EQ(fileBytes("GPW.recap"), "a.bmp\r\nbottom\r\n-\r\n");

  // "Delete Recap": No keeps everything; Yes then No keeps the pictures.
  clickRow(screen->EditList, "GPW");
  answer(Answer::No);
  click(screen->DelRecapButton);
  EXPECT_EQ(fileBytes("GPW.recap"), "a.bmp\r\nbottom\r\n-\r\n");
  answer(Answer::Yes);
  answer(Answer::No);
  click(screen->DelRecapButton);
  EXPECT_FALSE(fs::exists(pack / "GPW.recap"));
  EXPECT_TRUE(fs::exists(pictures / "a.bmp"));
  shown = fakes.dialogs.take();
  ASSERT_EQ(shown.size(), 5u);  // the first question answered No, then two questions
  EXPECT_EQ(shown[3], informationBox(QStringLiteral("The image files have not been deleted.")));
  EXPECT_EQ(shown[4], informationBox(QStringLiteral("Recap deleted successfully.")));
  EXPECT_EQ(rows(screen->CreateList), (QStringList{"GPW", "NXF"}));

  // And with Yes, the recap's own pictures go, nothing else.
  clickRow(screen->EditList, "TCW");
  answer(Answer::Yes);
  answer(Answer::Yes);
  click(screen->DelRecapButton);
  fakes.dialogs.take();
  EXPECT_TRUE(fs::exists(pictures / "a.bmp"));
  EXPECT_FALSE(fs::exists(pack / "TCW.recap"));
}

// A Save whose picture delete fails after the new recap is in place reports it
// and leaves the delete pending. The picture box then offers the picture only
// while it really stands, and no later Save writes a recap naming it once it
// is gone, nor calls itself a success.
TEST_F(RecapEditorScreenTest, save_pictureDeleteFailingMidway_neverOfferedOrSavedOnceGone) {
  writeRecap("GPW.recap", "a.bmp\r\nbottom\r\n-\r\nb.bmp\r\ntop\r\nTwo\r\n");
  start();
  clickRow(screen->EditList, "GPW");
  const std::string bottom = "a.bmp\r\nbottom\r\n-\r\n", top = "a.bmp\r\ntop\r\n-\r\n";
  const auto said = [&] {
    std::string all;
    for (const ShownBox& box : fakes.dialogs.take()) all += box.text.toStdString() + "|";
    return all;
  };
  // The recap's bytes read past the gate, which would finish the change the
  // step hook is asked about.
  const auto inPlace = [&](const std::string& bytes) {
    std::ifstream in(pack / "GPW.recap", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {}) == bytes;
  };
  // Marks b.bmp with the second screen, then saves with every step failing
  // once the new recap (`saved`) is in place while b.bmp still stands.
  const auto saveFailingMidway = [&](const std::string& saved) {
    screen->SlidesList->setCurrentRow(1);
    answer(Answer::Yes);
    answer(Answer::Yes);
    click(screen->DelScreenButton);
    fakes.dialogs.take();
    StepHook failing([&](int) { return inPlace(saved) && fs::exists(pictures / "b.bmp"); });
    click(screen->SaveButton);
    const std::string report = said();
    EXPECT_THAT(report, ::testing::HasSubstr("b.bmp"));
    EXPECT_THAT(report, ::testing::Not(::testing::HasSubstr("Recap saved successfully.")));
    EXPECT_TRUE(inPlace(saved));
    EXPECT_TRUE(fs::exists(pictures / "b.bmp"));  // its delete is pending
  };
  PickerBox* box = screen->picker;

  saveFailingMidway(bottom);
  click(screen->Image1);  // the pending delete is finished first
  EXPECT_FALSE(fs::exists(pictures / "b.bmp"));
  EXPECT_EQ(rows(box->BoxList1), (QStringList{"-- No Image --", "a.bmp"}));
  click(box->BoxCancel);

  // Once more, with the picture box opened while the delete still cannot be
  // finished: it says so and offers the picture, which still stands.
  QImage image(32, 18, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  ASSERT_TRUE(image.save(QString::fromStdString((pictures / "b.bmp").string()), "BMP"));
  click(screen->AddNewButton);
  box->BoxList1->setCurrentRow(2);
  click(box->BoxConfirm);
  click(box->BoxConfirm);
  ASSERT_EQ(screen->recap.screens.size(), 2u);
  screen->SlidesList->setCurrentRow(0);
  click(screen->PosTopButton);  // so that the recap changes again
  saveFailingMidway(top);
  {
    StepHook stillFailing([&](int) { return inPlace(top) && fs::exists(pictures / "b.bmp"); });
    click(screen->Image1);
    EXPECT_THAT(said(), ::testing::HasSubstr("b.bmp"));
    EXPECT_EQ(rows(box->BoxList1), (QStringList{"-- No Image --", "a.bmp", "b.bmp"}));
    box->BoxList1->setCurrentRow(2);
    click(box->BoxConfirm);
    ASSERT_EQ(screen->recap.screens[0].RecapImage, "b.bmp");
  }
  // The next Save finishes the delete first: the recap naming b.bmp is refused.
  click(screen->SaveButton);
  const std::string refused = said();
  EXPECT_FALSE(fs::exists(pictures / "b.bmp"));
  EXPECT_THAT(refused, ::testing::HasSubstr("could not be found"));
  EXPECT_THAT(refused, ::testing::Not(::testing::HasSubstr("Recap saved successfully.")));
  EXPECT_EQ(fileBytes("GPW.recap"), top);

  click(screen->Image1);
  EXPECT_EQ(rows(box->BoxList1), (QStringList{"-- No Image --", "a.bmp"}));
  box->BoxList1->setCurrentRow(1);
  click(box->BoxConfirm);
  click(screen->SaveButton);
  EXPECT_EQ(said(), "Recap saved successfully.|");
  EXPECT_EQ(fileBytes("GPW.recap"), top);
}

TEST_F(RecapEditorScreenTest, deleteScreen_unmarkedOrMissingPictureStays) {
  writeRecap("GPW.recap", "a.bmp\r\nbottom\r\n-\r\ngone.jpg\r\ntop\r\nTwo\r\nb.bmp\r\ntop\r\n-\r\n");
  start();
  clickRow(screen->EditList, "GPW");
  fakes.dialogs.take();  // the missing picture
  answer(Answer::Yes);
  answer(Answer::No);  // keep the picture
  click(screen->DelScreenButton);
  EXPECT_EQ(fakes.dialogs.take().size(), 2u);
  EXPECT_EQ(rows(screen->SlidesList), (QStringList{"Two", "-"}));
  EXPECT_EQ(screen->current(), 0);
  answer(Answer::Yes);  // a missing picture: no second question
  click(screen->DelScreenButton);
  EXPECT_EQ(fakes.dialogs.take(),
            std::vector<ShownBox>{questionBox(
                QStringLiteral("Are you sure you want to delete this screen of the Recap?"))});
  EXPECT_EQ(rows(screen->SlidesList), (QStringList{"-"}));
  answer(Answer::Yes);
  answer(Answer::No);
  click(screen->DelScreenButton);
  fakes.dialogs.take();
  EXPECT_EQ(screen->SlidesList->count(), 0);
  EXPECT_FALSE(screen->SaveButton->isEnabled());
  EXPECT_FALSE(screen->Image1->isEnabled());
  EXPECT_EQ(backColour(screen->PosTopButton), toQColor(Navy));
  answer(Answer::Yes);
  click(screen->BackButton2);
  fakes.dialogs.take();
  EXPECT_TRUE(fs::exists(pictures / "a.bmp"));
  EXPECT_TRUE(fs::exists(pictures / "b.bmp"));
  EXPECT_EQ(fileBytes("GPW.recap"),
            "a.bmp\r\nbottom\r\n-\r\ngone.jpg\r\ntop\r\nTwo\r\nb.bmp\r\ntop\r\n-\r\n");
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

// Escape in the picture box, from its list, closes it and gives the focus
// back to the control that opened it, never to a Back.
TEST_F(RecapEditorScreenTest, escapeFromThePictureList_focusBackOnTheOpener) {
  writeRecap("gpw.recap", "a.bmp\r\ntop\r\nKept\r\n");
  start();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  clickRow(screen->EditList, "GPW");
  for (LabelButton* opener : {screen->Image1, screen->AddNewButton}) {
    SCOPED_TRACE(opener->objectName().toStdString());
    opener->setFocus(Qt::TabFocusReason);
    QTest::keyClick(opener, Qt::Key_Return);
    PickerBox* box = screen->picker;
    ASSERT_TRUE(box->isOpen());
    box->BoxList1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box->BoxList1, Qt::Key_Down);
    QTest::keyClick(box->BoxList1, Qt::Key_Escape);
    EXPECT_FALSE(box->isOpen());
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), opener)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
  }
}

}  // namespace
}  // namespace editor

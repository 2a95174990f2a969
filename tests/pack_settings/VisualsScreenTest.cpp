/*
 * Drives the visuals settings screen through its Qt widgets as a user would, against a copy of the
 * demo game in a temporary folder. The fixture empties the pack's picture folders, writes its own
 * small pictures and sets the cover and colour-scheme lines in maindata before the pack is opened.
 * It then builds the settings screens, wires them to the overview and shows it. Each test opens
 * the visuals screen with the overview's VisualsEdit button and checks what the screen, its
 * PickerBox and the maindata file hold after clicks, list selections and dialog answers. The
 * session's model and the file on disk are compared separately, so a test can tell what was only
 * held from what was written.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "pack/main_data.h"
#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/pack_open.h"
#include "ui/session.h"
#include "pack_settings/PPVFinancialScreen.h"
#include "pack_settings/PackSettingsWiring.h"
#include "pack_settings/TVParametersScreen.h"
#include "pack_settings/VisualsScreen.h"
#include "support/FakeServices.h"
#include "support/temp_dir.h"
#include "ui/Colours.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/ControlActions.h"
#include "ui/PickerBox.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
namespace ml = maindata_line;

// Sends a real left-button press and release, so the widget's click handlers run as they would for
// a user.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Saves a 40 by 20 picture in a single colour; a failing ASSERT_TRUE ends only this helper, though
// the test is still marked failed.
void writePicture(const fs::path& file, Qt::GlobalColor colour) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(colour);
  // Read by content, so BMP bytes serve under every picture extension.
  ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP")) << file;
}

// Collects the list's item texts in row order, so a whole picker list can be compared in one
// expectation.
QStringList rows(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// The demo pack open on the overview, with pictures in its own folders.
struct VisualsScreenTest : ::testing::Test {
  // Holds the copied game; everything the tests write goes below it.
  TempDir dir;
  Session session;
  // Stands in for the program's services; its dialogs give queued answers and record what was
  // asked.
  FakeServices fakes;
  MainWindow window{fakes.programEnd};
  OverviewScreen* overview;
  ErrorLogWindow* errorLog;
  TVParametersScreen* tv;
  PPVFinancialScreen* ppv;
  VisualsScreen* visuals;
  fs::path images, screens;

  // The pictures and maindata lines are written before OpenPack, so the opened model and screens
  // see them; the screens are built after it and wired before the overview is shown.
  VisualsScreenTest() {
    session.model.gameFolder = copyDemoGame(dir.path());
    const fs::path pack = session.model.gameFolder / "Data Packs" / "Tollvane Demo";
    images = pack / "Images";
    screens = images / "Screens";
    // The test's own pictures only, whatever the demo pack brings.
    for (const fs::path& folder : {images, screens})
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) fs::remove(entry.path());
    // Cover pictures lie in Images, background and heading pictures in Images/Screens; the picker
    // test shows each kind lists only its own folder and name pattern, so bg_outside.jpg appears
    // under the cover and never under the backgrounds.
    writePicture(images / "cover.bmp", Qt::red);
    writePicture(images / "Another.gif", Qt::green);
    writePicture(screens / "bg_demo1.jpg", Qt::blue);
    writePicture(screens / "BG_DEMO2.jpg", Qt::yellow);  // the file is found in any case
    writePicture(screens / "header_demo.jpg", Qt::white);
    writePicture(screens / "header_b.bmp", Qt::black);
    writePicture(images / "bg_outside.jpg", Qt::gray);
    // Text bytes under a picture name: the file is listed by its name but loads as no picture.
    std::ofstream(screens / "bg_broken.jpg") << "no picture";
    Lines md = *readLines(pack / "maindata.qz1");
    // The ml constants are 1-based line numbers and idx turns them into vector indices, as the
    // confirm test's i + 1 shows.
    md[idx(ml::CoverPicFile)] = "cover.bmp";
    md[idx(ml::ColourScheme)] = "Death Valley";
    EXPECT_TRUE(writeMainData(PackPath::fromDisk(pack), md).clean());

    OpenPack(session, "Tollvane Demo");
    overview = new OverviewScreen(session, fakes.services, window);
    errorLog = new ErrorLogWindow(session, fakes.programEnd, &window);
    tv = new TVParametersScreen(session, fakes.services, window);
    ppv = new PPVFinancialScreen(session, fakes.services, window);
    visuals = new VisualsScreen(session, fakes.services, window);
    connectPackSettingsScreens(*tv, *ppv, *visuals, *overview, *errorLog);
    overview->showFrom(nullptr);
    window.show();
  }

  // Returns a reference into the session's model, so a test changes what the screen opens with
  // without touching the file.
  std::string& line(int n) { return session.model.maindata[idx(n)]; }
  // Reads the file as it is on disk, to tell written lines from lines held only in the model.
  Lines fileLines() {
    return *readLines(session.model.packFolder() / "maindata.qz1");
  }
  // A label counts as showing a picture only when its pixmap is not null.
  bool shows(QLabel* picture) { return !picture->pixmap().isNull(); }
  PickerBox* picker() { return visuals->picker; }
};

// The stored lowercase Background 2 name is found on disk in upper case, yet the choice keeps the
// stored spelling.
TEST_F(VisualsScreenTest, opening_showsSchemeAndExistingPictures) {
  click(overview->VisualsEdit);
  ASSERT_EQ(window.currentScreen(), visuals);
  EXPECT_EQ(visuals->ColSchemeCombo->currentText(), QStringLiteral("Death Valley"));
  EXPECT_EQ(backColour(visuals->PreviewPanel), toQColor(0x808080));
  EXPECT_EQ(foreColour(visuals->PreviewHeading), toQColor(0x800080));
  EXPECT_TRUE(shows(visuals->CoverImage));
  EXPECT_TRUE(shows(visuals->BGPic1));
  EXPECT_TRUE(shows(visuals->BGPic2));  // stored "bg_demo2.jpg", on disk "BG_DEMO2.jpg"
  EXPECT_TRUE(shows(visuals->HeaderImage));
  EXPECT_EQ(visuals->choice[PictureKind::Background2], "bg_demo2.jpg");
  EXPECT_EQ(visuals->ColSchemeCombo->count(), 12);
}

// Scheme names must match case exactly, so "death valley" falls back to "QZ Blue" and the model
// line is corrected at once. A missing cover becomes "-", a name climbing out with "..\\" is
// dropped to "", and a file that exists but holds no picture keeps its name without showing. The
// changed ImagesFolder line does not stop BGPic2 from showing from the pack's own folder.
TEST_F(VisualsScreenTest, opening_schemeOutsideTheListAndMissingPictures) {
  line(ml::ColourScheme) = "death valley";
  line(ml::CoverPicFile) = "gone.jpg";
  line(ml::BGPic1File) = "..\\bg_demo1.jpg";
  line(ml::HeadingPicFile) = "bg_broken.jpg";  // exists, but no picture
  line(ml::ImagesFolder) = "Data Packs\\Elsewhere\\Images\\";
  click(overview->VisualsEdit);
  EXPECT_EQ(visuals->ColSchemeCombo->currentText(), QStringLiteral("QZ Blue"));
  EXPECT_EQ(line(ml::ColourScheme), "QZ Blue");
  EXPECT_EQ(backColour(visuals->HighlightButton), toQColor(0x800000));
  EXPECT_FALSE(shows(visuals->CoverImage));
  EXPECT_EQ(visuals->choice[PictureKind::Cover], "-");
  EXPECT_FALSE(shows(visuals->BGPic1));
  EXPECT_EQ(visuals->choice[PictureKind::Background1], "");
  EXPECT_TRUE(shows(visuals->BGPic2));
  EXPECT_FALSE(shows(visuals->HeaderImage));
  EXPECT_EQ(visuals->choice[PictureKind::Heading], "bg_broken.jpg");

  // "Cancel" keeps the corrected scheme in the model but writes nothing.
  fakes.dialogs.answer(Answer::No);
  // Answered No, the cancel question keeps the screen open; answered Yes, it returns to the
  // overview. Both questions are counted below.
  click(visuals->CancelButton);
  EXPECT_EQ(window.currentScreen(), visuals);
  fakes.dialogs.answer(Answer::Yes);
  click(visuals->CancelButton);
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(line(ml::ColourScheme), "QZ Blue");
  EXPECT_EQ(fileLines()[idx(ml::ColourScheme)], "Death Valley");
  EXPECT_EQ(fakes.dialogs.take().size(), 2u);
  EXPECT_EQ(session.overview.VisualsInfo.caption, "Unconfirmed");
}

// The highlight button toggles a filled background on the preview text. Choosing a scheme repaints
// the preview and turns the fill off, and two more clicks bring it back to off.
TEST_F(VisualsScreenTest, highlightTest_togglesAndASchemeChoiceTurnsItOff) {
  click(overview->VisualsEdit);
  EXPECT_FALSE(visuals->PreviewText->autoFillBackground());
  click(visuals->HighlightButton);
  EXPECT_TRUE(visuals->PreviewText->autoFillBackground());
  EXPECT_EQ(backColour(visuals->PreviewText), toQColor(0x008080));
  setChoiceText(visuals->ColSchemeCombo, QStringLiteral("Tazmania"));
  EXPECT_FALSE(visuals->PreviewText->autoFillBackground());
  EXPECT_EQ(backColour(visuals->PreviewPanel), toQColor(0x404080));
  EXPECT_EQ(visuals->PreviewTextBox->palette().color(QPalette::Text), toQColor(0x0080FF));
  click(visuals->HighlightButton);
  click(visuals->HighlightButton);
  EXPECT_FALSE(visuals->PreviewText->autoFillBackground());
}

// Lists are sorted regardless of case with the no-image row first, so "Another.gif" comes before
// "bg_outside.jpg" and "bg_demo1.jpg" before "BG_DEMO2.jpg". bg_broken.jpg is listed though it
// holds no picture, because listing goes by name.
TEST_F(VisualsScreenTest, pickerKinds_listTheirOwnFolderAndPattern) {
  click(overview->VisualsEdit);
  const struct {
    LabelButton* picture;
    QString title;
    QStringList list;
    QString highlighted;
    const char* infoStart;
  } kinds[] = {
      {visuals->CoverImage, "Data Pack Cover Image",
       {"-- No Image --", "Another.gif", "bg_outside.jpg", "cover.bmp"}, "cover.bmp",
       "Data Pack Cover Images are located in: "},
      {visuals->BGPic1, "Background Image 1",
       {"-- No Image --", "bg_broken.jpg", "bg_demo1.jpg", "BG_DEMO2.jpg"}, "bg_demo1.jpg",
       "Background Images are located in: "},
      // The highlight is exact: "bg_demo2.jpg" is not "BG_DEMO2.jpg".
      {visuals->BGPic2, "Background Image 2",
       {"-- No Image --", "bg_broken.jpg", "bg_demo1.jpg", "BG_DEMO2.jpg"}, "-- No Image --",
       "Background Images are located in: "},
      {visuals->HeaderImage, "Heading Image", {"-- No Image --", "header_b.bmp", "header_demo.jpg"},
       "header_demo.jpg", "Heading Images are located in: "},
  };
  // While a picker is open the screen hides its Confirm button and picture buttons; Cancel closes
  // it and shows them again.
  for (const auto& k : kinds) {
    click(k.picture);
    ASSERT_TRUE(picker()->isOpen()) << k.title.toStdString();
    EXPECT_EQ(picker()->BoxHeader->text(), k.title);
    EXPECT_EQ(rows(picker()->BoxList1), k.list) << k.title.toStdString();
    EXPECT_EQ(picker()->BoxList1->currentItem()->text(), k.highlighted);
    EXPECT_TRUE(picker()->BoxInfo->text().startsWith(QString::fromLatin1(k.infoStart)));
    // Only a highlighted file row has a preview; the no-image row has none.
    EXPECT_EQ(!picker()->preview().isNull(), k.highlighted != "-- No Image --");
    EXPECT_FALSE(visuals->ConfirmButton->isVisibleTo(visuals));
    EXPECT_FALSE(visuals->CoverImage->isVisibleTo(visuals));
    EXPECT_TRUE(picker()->BoxList1->isVisibleTo(visuals));
    click(picker()->BoxCancel);
    EXPECT_FALSE(picker()->isOpen());
    EXPECT_TRUE(visuals->ConfirmButton->isVisibleTo(visuals));
  }
  EXPECT_EQ(visuals->choice[PictureKind::Background2], "bg_demo2.jpg");  // Cancel changed nothing
  // The no-image row is highlighted for Background 2, so its pending choice is "" and confirming
  // clears the stored name and the shown picture.
  click(visuals->BGPic2);
  EXPECT_EQ(picker()->pendingChoice(), "");
  click(picker()->BoxConfirm);
  EXPECT_EQ(visuals->choice[PictureKind::Background2], "");
  EXPECT_FALSE(shows(visuals->BGPic2));
}

// A picture of 64 GB (sparse: nothing on disk) is named in the preview, never
// read into memory; the picker goes on.
TEST_F(VisualsScreenTest, hugePictureInThePicker_isNamedNotRead) {
  const fs::path huge = images / "Another.gif";
  fs::resize_file(huge, std::uintmax_t{64} << 30);
  click(overview->VisualsEdit);
  click(visuals->CoverImage);
  ASSERT_TRUE(picker()->isOpen());
  // Row 1 of the cover list is "Another.gif", as listed in the picker test.
  picker()->BoxList1->setCurrentRow(1);  // "Another.gif", by the user
  EXPECT_TRUE(picker()->preview().isNull());
  EXPECT_TRUE(picker()->BoxImage->text().contains("'Another.gif' is too large to read"))
      << picker()->BoxImage->text().toStdString();
  picker()->BoxList1->setCurrentRow(3);  // "cover.bmp" shows again
  EXPECT_FALSE(picker()->preview().isNull());
  EXPECT_FALSE(picker()->BoxImage->pixmap().isNull());
  click(picker()->BoxCancel);
}

// The refresh button hides the list, rebuilds it at once and starts a 200 ms single-shot timer
// whose tick shows the list again. The test calls Timer1_Timer itself instead of waiting for the
// timer.
TEST_F(VisualsScreenTest, refreshList_rebuildsHiddenAndTheTickShowsIt) {
  click(overview->VisualsEdit);
  click(visuals->CoverImage);
  picker()->BoxList1->setCurrentRow(1);  // "Another.gif", by the user
  EXPECT_EQ(picker()->pendingChoice(), "Another.gif");
  writePicture(images / "aaa.bmp", Qt::cyan);
  fs::remove(images / "Another.gif");

  click(picker()->BoxButton);
  EXPECT_FALSE(picker()->BoxList1->isVisibleTo(visuals));
  EXPECT_TRUE(picker()->Timer1->isActive());
  EXPECT_EQ(picker()->Timer1->interval(), 200);
  EXPECT_TRUE(picker()->Timer1->isSingleShot());
  EXPECT_EQ(rows(picker()->BoxList1),
            (QStringList{"-- No Image --", "aaa.bmp", "bg_outside.jpg", "cover.bmp"}));
  // After the rebuild, row 0 is current while the pending choice stays "Another.gif", which is
  // gone from disk.
  EXPECT_EQ(picker()->BoxList1->currentRow(), 0);
  EXPECT_EQ(picker()->pendingChoice(), "Another.gif");  // kept, as the preview
  EXPECT_FALSE(picker()->preview().isNull());
  picker()->Timer1_Timer();
  EXPECT_TRUE(picker()->BoxList1->isVisibleTo(visuals));

  // Closing the box stops a pending refresh; a late tick shows nothing.
  click(picker()->BoxButton);
  click(picker()->BoxCancel);
  EXPECT_FALSE(picker()->Timer1->isActive());
  picker()->Timer1_Timer();
  EXPECT_FALSE(picker()->BoxList1->isVisibleTo(visuals));

  // The removed file was handed over; the screen's Confirm stores none for it.
  click(visuals->CoverImage);
  picker()->BoxList1->setCurrentRow(1);
  EXPECT_EQ(picker()->pendingChoice(), "aaa.bmp");
  click(picker()->BoxConfirm);
  EXPECT_EQ(visuals->choice[PictureKind::Cover], "aaa.bmp");
  EXPECT_TRUE(shows(visuals->CoverImage));
  // Reopened, the box starts from the stored picture, not the new choice.
  click(visuals->CoverImage);
  EXPECT_EQ(picker()->BoxList1->currentItem()->text(), QStringLiteral("cover.bmp"));
  click(picker()->BoxCancel);
}

// Only the three changed lines differ in the file, collected in line order, so ElementsAre also
// requires ColourScheme to come before HeadingPicFile and HeadingPicFile before BGPic1File.
// Removing bg_demo1.jpg before Confirm changes nothing, since Background 1 already holds "".
TEST_F(VisualsScreenTest, confirm_writesTheExactLinesAndTurnsThePanelGreen) {
  const Lines original = fileLines();
  click(overview->VisualsEdit);
  click(visuals->HeaderImage);
  picker()->BoxList1->setCurrentRow(1);  // header_b.bmp
  click(picker()->BoxConfirm);
  click(visuals->BGPic1);
  picker()->BoxList1->setCurrentRow(0);  // "-- No Image --"
  click(picker()->BoxConfirm);
  EXPECT_FALSE(shows(visuals->BGPic1));
  setChoiceText(visuals->ColSchemeCombo, QStringLiteral("QZ Green"));
  fs::remove(screens / "bg_demo1.jpg");
  click(visuals->ConfirmButton);

  const Lines now = fileLines();
  // The file keeps its 447 lines; the loop compares them one by one and records the 1-based
  // numbers of those that differ.
  ASSERT_EQ(now.size(), 447u);
  std::vector<int> changed;
  for (std::size_t i = 0; i < now.size(); ++i)
    if (now[i] != original[i]) changed.push_back(static_cast<int>(i) + 1);
  EXPECT_THAT(changed, ::testing::ElementsAre(ml::ColourScheme, ml::HeadingPicFile, ml::BGPic1File));
  EXPECT_EQ(now[idx(ml::ColourScheme)], "QZ Green");
  EXPECT_EQ(now[idx(ml::HeadingPicFile)], "header_b.bmp");
  EXPECT_EQ(now[idx(ml::BGPic1File)], "");
  EXPECT_EQ(now[idx(ml::BGPic2File)], "bg_demo2.jpg");
  EXPECT_EQ(now[idx(ml::CoverPicFile)], "cover.bmp");
  EXPECT_EQ(now[idx(ml::ImagesFolder)], original[idx(ml::ImagesFolder)]);
  // After Confirm the model and the file match line for line, and no dialog was raised.
  EXPECT_EQ(session.model.maindata, now);
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(overview->VisualsInfo->text(), QStringLiteral("Confirmed"));
  EXPECT_EQ(foreColour(overview->VisualsInfo), toQColor(StatusGreen));
  EXPECT_TRUE(fakes.dialogs.take().empty());
}

}  // namespace
}  // namespace editor

/*
 * Checks that screens and controls built with the shared look helpers come out alike. Each section
 * screen's heading is matched against one made by makeScreenHeading. The wrestler edit box's lists
 * and buttons are matched against a PickerBox. Disabled text and disabled text boxes must be drawn
 * in a readable grey, and a scroll bar on a navy screen must keep its own colours. Property checks
 * compare geometry, font and colours; the drawing tests show their screen, render a widget with
 * drawn and count matching pixels with pixelsOf.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "championships/ChampionshipsScreen.h"
#include "championships/TitleHistoriesScreen.h"
#include "optional_sections/AlterEgosScreen.h"
#include "optional_sections/RecapEditorScreen.h"
#include "optional_sections/VenuesScreen.h"
#include "pack_settings/KeyDetailsScreen.h"
#include "pack_settings/PPVFinancialScreen.h"
#include "pack_settings/TVParametersScreen.h"
#include "pack_settings/VisualsScreen.h"
#include "promotion_details/AuthorityFiguresScreen.h"
#include "promotion_details/DivisionsScreen.h"
#include "promotion_details/GeneralDetailsScreen.h"
#include "promotions/PromotionListScreen.h"
#include "promotions/PromotionOverviewScreen.h"
#include "relationships_feuds/PreGameFeudsScreen.h"
#include "relationships_feuds/RelationshipsScreen.h"
#include "roster/RosterScreen.h"
#include "shows/BigShowsScreen.h"
#include "shows/WeeklyShowsScreen.h"
#include "wrestler_editor/WrestlerEditBox.h"
#include "support/FakeServices.h"
#include "ui/Colours.h"
#include "ui/ControlLook.h"
#include "ui/ErrorLogWindow.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"
#include "ui/ScreenParts.h"
#include "ui/session.h"

namespace editor {
namespace {

// Converting to RGB32 makes every pixel opaque, so it compares equal to a plain QColor with the
// same red, green and blue.
QImage drawn(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Counts exact matches with no tolerance, so the tests only ask whether the count is above 0 and
// never rely on its size, which depends on fonts and styles.
int pixelsOf(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

// Every section screen's heading in one look and place: a screen that builds
// its own drifts from the others unseen.
TEST(ScreenLookTest, everySectionHeading_sharesOneLookAndPlace) {
  Session session;
  FakeServices fakes;
  Services& s = fakes.services;
  MainWindow window{fakes.programEnd};
  // The error log goes only to the screens whose constructors take one.
  ErrorLogWindow errorLog(session, fakes.programEnd, &window);
  // Each screen is paired with the object name of its heading label, since the names differ from
  // screen to screen (label1, TitleLabel, Heading, Label1).
  const std::vector<std::pair<QWidget*, const char*>> screens = {
      {new RosterScreen(session, s, window), "label1"},
      {new KeyDetailsScreen(session, s, &window), "label1"},
      {new TVParametersScreen(session, s, window), "label1"},
      {new PPVFinancialScreen(session, s, window), "label1"},
      {new VisualsScreen(session, s, window), "TitleLabel"},
      {new PromotionListScreen(session, s, window, errorLog), "Heading"},
      {new PromotionOverviewScreen(session, s, window, errorLog), "label1"},
      {new GeneralDetailsScreen(session, s, window, errorLog), "label1"},
      {new RelationshipsScreen(session, s, window, errorLog), "label1"},
      {new PreGameFeudsScreen(session, s, window, errorLog), "label1"},
      {new BigShowsScreen(session, s, window, errorLog), "label1"},
      {new AuthorityFiguresScreen(session, s, window, errorLog), "label1"},
      {new DivisionsScreen(session, s, window), "label1"},
      {new TitleHistoriesScreen(session, s, window), "label1"},
      {new ChampionshipsScreen(session, s, window, errorLog), "label1"},
      {new WeeklyShowsScreen(session, s, window, errorLog), "label1"},
      {new RecapEditorScreen(session, s, window), "label1"},
      {new VenuesScreen(session, s, &window), "Label1"},
      {new AlterEgosScreen(session, s, &window), "label1"},
  };
  QWidget bare;
  // The reference heading comes from the shared helper on a bare widget, so every screen is
  // measured against the helper and not against another screen.
  const QLabel* model = makeScreenHeading(&bare, "label1", QStringLiteral("Heading"));
  for (const auto& [screen, name] : screens) {
    // The class name tags each failure, so a mismatch names the screen that drifted.
    const std::string where = screen->metaObject()->className();
    // Only direct children count, so a label of the same name nested inside a panel is not taken
    // for the heading.
    const auto* heading = screen->findChild<QLabel*>(QString::fromLatin1(name),
                                                     Qt::FindDirectChildrenOnly);
    // ASSERT ends the test at the first screen without the heading, because the comparisons below
    // would dereference null.
    ASSERT_NE(heading, nullptr) << where;
    EXPECT_EQ(heading->geometry(), model->geometry()) << where;
    EXPECT_EQ(heading->font(), model->font()) << where;
    EXPECT_EQ(heading->alignment(), model->alignment()) << where;
    EXPECT_EQ(backColour(heading), backColour(model)) << where;
    EXPECT_EQ(foreColour(heading), foreColour(model)) << where;
    // A Qt widget fills its palette background only with autoFillBackground set, so matching
    // colours alone would not prove the heading looks the same.
    EXPECT_TRUE(heading->autoFillBackground()) << where;
  }
}

// The wrestler's edit box lists and buttons look like every other picker's.
TEST(ScreenLookTest, wrestlerEditBox_looksLikeThePickerBox) {
  Session session;
  FakeServices fakes;
  QWidget screen;
  // The picker and the box share one parent, so neither gets a font or palette the other lacks.
  PickerBox picker(&screen);
  WrestlerEditBox box(&screen, session.model, fakes.services, "db");
  // All three lists are held to the picker's first list as the reference look.
  for (QListWidget* list : {box.BoxList1, box.BoxList2, box.BoxList3}) {
    const std::string name = list->objectName().toStdString();
    EXPECT_EQ(backColour(list), backColour(picker.BoxList1)) << name;
    EXPECT_EQ(foreColour(list), foreColour(picker.BoxList1)) << name;
    EXPECT_EQ(list->font(), picker.BoxList1->font()) << name;
  }
  EXPECT_EQ(box.BoxConfirm->font(), picker.BoxConfirm->font());
  EXPECT_EQ(box.BoxCancel->font(), picker.BoxCancel->font());
}

// Disabled text is grey yet readable whatever the control's background: the
// green and cyan buttons too, where a fixed grey vanished.
TEST(ScreenLookTest, disabledText_standsOutFromEveryBackground) {
  // This colour has no named constant, so it is given as a VbColour literal.
  const VbColour cyan = 0x00C0C000;
  // The backgrounds run from White to Black, so the grey must go lighter on some and darker on
  // others to keep its contrast.
  for (VbColour back : {StatusGreen, StatusRed, StatusOrange, cyan, Navy, DarkBlue, DarkYellow,
                        ModeGrey, NotChosenGrey, White, Black}) {
    const QColor background = toQColor(back), grey = disabledTextColour(background);
    const std::string where = background.name().toStdString();
    // The ratio may fall up to 0.1 short of kDisabledContrast and still pass.
    EXPECT_GE(contrastRatio(grey, background), kDisabledContrast - 0.1) << where;
    EXPECT_EQ(grey.red(), grey.green()) << where;  // a grey
    EXPECT_EQ(grey.green(), grey.blue()) << where;
    EXPECT_NE(grey, QColor(Qt::white)) << where;  // unlike the enabled text
    EXPECT_NE(grey, QColor(Qt::black)) << where;
  }
  // These two checks fix contrastRatio's scale: black on white gives the top of 21, and a colour
  // against itself gives 1.
  EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
  EXPECT_NEAR(contrastRatio(toQColor(Navy), toQColor(Navy)), 1.0, 0.01);

  // Drawn: a disabled green button shows its caption in that grey.
  QWidget screen;
  LabelButton* button = makeNavyButton(&screen, "ConfirmChangesLabel", "Confirm Changes", 12);
  setBackColour(button, StatusGreen);
  button->setGeometry(0, 0, 240, 30);
  // The button is disabled before the screen is shown, so its first paint is already the disabled
  // one.
  button->setEnabled(false);
  screen.show();
  EXPECT_GT(pixelsOf(drawn(button), disabledTextColour(toQColor(StatusGreen))), 0);
}

// A disabled text box shows a greyed field, so an empty one does not pass for
// one the user can type into; an enabled one keeps its own colour.
TEST(ScreenLookTest, disabledTextBox_showsAGreyedField) {
  QWidget screen;
  // The dark blue parent differs from both boxes, so a box that paints nothing of its own would
  // fail the first pixel check.
  setBackColour(&screen, DarkBlue);
  screen.resize(300, 100);
  QLineEdit* white = makeTextBox(&screen, "AlterEgo1Txt", 20, 12);
  white->setGeometry(10, 10, 200, 30);
  QLineEdit* navy = makeTextBox(&screen, "Brand1Txt", 20, 12);
  // The navy box sets its own back and fore colours, to check a coloured box as well as the
  // default one.
  setBackColour(navy, Navy);
  setForeColour(navy, White);
  navy->setGeometry(10, 50, 200, 30);
  screen.show();
  for (QLineEdit* box : {white, navy}) {
    const QColor own = backColour(box);
    // The middle pixel lies inside the field, and while the box is empty no text covers it.
    const QPoint middle(box->width() / 2, box->height() / 2);
    EXPECT_EQ(drawn(box).pixelColor(middle), own);
    box->setEnabled(false);
    const QColor field = drawn(box).pixelColor(middle);
    EXPECT_NE(field, own) << box->objectName().toStdString();
    // The text goes in only after the empty field's colour has been read; the expected grey is
    // then derived from that greyed field, not from the box's own colour.
    box->setText(QStringLiteral("Raw"));
    EXPECT_GT(pixelsOf(drawn(box), disabledTextColour(field)), 0) << box->objectName().toStdString();
  }
}

// Scroll bars keep their own light look with black arrows on a navy screen.
TEST(ScreenLookTest, scrollBar_showsItsArrowsOnANavyScreen) {
  QWidget screen;
  setBackColour(&screen, Navy);
  // Back and fore are both navy, so any navy pixel in the bar shows the bar took the screen's
  // colours.
  setForeColour(&screen, Navy);
  screen.resize(200, 200);
  auto* bar = new QScrollBar(Qt::Vertical, &screen);
  // A range wider than zero gives the bar a handle and working arrows to draw.
  bar->setRange(0, 100);
  bar->setGeometry(10, 10, 20, 150);
  screen.show();
  const QImage image = drawn(bar);
  EXPECT_EQ(pixelsOf(image, toQColor(Navy)), 0);
  int dark = 0;
  // A pixel with lightness under 128 counts as dark; at least one must show in these top rows.
  for (int y = 0; y < 20; ++y)  // the upper arrow's button
    for (int x = 0; x < image.width(); ++x) dark += image.pixelColor(x, y).lightness() < 128;
  EXPECT_GT(dark, 0);
}

}  // namespace
}  // namespace editor

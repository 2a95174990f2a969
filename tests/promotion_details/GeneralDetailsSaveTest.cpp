/*
 * Drives the general details editor through the real promotion screens and checks what a confirm
 * and a later Save leave in the pack folder. Wired builds the hub, list, overview and editor, then
 * opens the promotion list with no promotion open. Each test then clicks through list, overview
 * and editor as a user would. Both tests compare sorted folder listings, which shows that a
 * confirm alone writes nothing and that a Save writes only the file expected.
 */
#include <gmock/gmock.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>

#include "common/text_file.h"
#include "lifecycle/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/session.h"
#include "promotion_details/GeneralDetailsScreen.h"
#include "promotions/PromotionListScreen.h"
#include "promotions/PromotionOverviewScreen.h"
#include "promotions/PromotionsWiring.h"
#include "promotions/promotion_create.h"
#include "support/FakeServices.h"
#include "support/promotion_fixture.h"
#include "ui/Colours.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
namespace L = fed_line;

// The pack overview, the promotion list and overview, and the general details
// editor wired as the program wires them.
struct Wired {
  // Members are built in declaration order, so the fixture, fakes and window exist before hub,
  // errorLog and promotions, which take them; the session is filled from the fixture only in the
  // constructor body.
  PromotionFixture fixture;
  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  OverviewScreen* hub = new OverviewScreen(session, fakes.services, window);
  ErrorLogWindow errorLog{session, fakes.programEnd, &window};
  PromotionScreens promotions = connectPromotions(*hub, window, session, fakes.services, errorLog);
  PromotionOverviewScreen& overview = *promotions.overview;
  GeneralDetailsScreen* details = new GeneralDetailsScreen(session, fakes.services, window, errorLog);

  Wired() {
    session.model = fixture.model;
    session.model.openPromotion.clear();
    wireSectionEditor(overview, Section::LblGenDetails, *details);
    window.show();
    window.SwitchScreen(nullptr, hub);
    click(hub->PromotionsEdit);
  }
  ~Wired() { errorLog.hide(); }
  void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Clicks the centre of the row whose text equals initials inside the list's viewport, since rows
  // are not widgets of their own; hiding the error log afterwards lets a later visibility check
  // see only what the test caused.
  void open(const char* initials) {
    const auto items = promotions.list->List1->findItems(initials, Qt::MatchExactly);
    QTest::mouseClick(promotions.list->List1->viewport(), Qt::LeftButton, {},
                      promotions.list->List1->visualItemRect(items.front()).center());
    errorLog.hide();
  }
  fs::path pack() const { return session.model.packFolder(); }
  std::vector<fs::path> packFiles() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(pack()))
      if (e.is_regular_file()) files.push_back(e.path().filename());
    // Sorted so that two listings compare equal whatever order the directory iteration returns.
    std::sort(files.begin(), files.end());
    return files;
  }
};

TEST(GeneralDetailsSaveTest, aConfirmedNewPromotionIsTheTemplateWithTheConfirmedLines) {
  Wired s;
  const std::vector<fs::path> before = s.packFiles();
  s.click(s.promotions.list->Label4);
  s.click(s.overview.LblGenDetails);
  ASSERT_EQ(s.window.currentScreen(), s.details);
  s.details->LongNameTxt->setText("New One");
  s.details->PromDesc = "Fresh";
  // Initials that would leave the pack folder are refused and create nothing.
  for (const char* bad : {"../up", "a/b", "..", "-NEW-"}) {
    s.details->InitialsTxt->setText(bad);
    s.click(s.details->Label34);
    EXPECT_TRUE(s.errorLog.isVisible()) << bad;
    s.errorLog.hide();
    EXPECT_EQ(s.window.currentScreen(), s.details);
  }
  // Still two entries, so none of the refused attempts added a promotion to the table.
  EXPECT_EQ(s.session.model.fedTable.size(), 2u);
  s.details->InitialsTxt->setText("NEW");
  s.click(s.details->Label34);
  ASSERT_EQ(s.window.currentScreen(), &s.overview) << s.session.checks.FedErrors;
  EXPECT_EQ(backColour(s.overview.LblGenDetails), toQColor(StatusGreen));
  EXPECT_TRUE(s.overview.LblAuthFigs->isEnabled());
  EXPECT_EQ(s.packFiles(), before);  // nothing on disk before Save

  // Label10 is Save; dialogs.take() empties the recorded dialogs so they do not reach later
  // checks.
  s.click(s.overview.Label10);
  s.fakes.dialogs.take();
  const auto bytes = readBytes(s.pack() / "new.fed");
  ASSERT_TRUE(bytes);
  Lines expected = NewPromotionTemplate();
  // The owner line holds NA, while the editor's owner combo shows N/A as its first entry. The file
  // is new.fed, which is the confirmed initials in lower case.
  for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
           {L::FedInitials, "NEW"}, {L::FedLongName, "New One"}, {L::FedLogo, "default.jpg"},
           {L::FedDescription, "Fresh"}, {L::FedOwner, "NA"}, {L::FedTrainingCampName, ""},
           {L::FedTrainingCampLevel, "0"}, {L::FedHouseProdValues, "1"}})
    expected[fedIdx(n)] = text;
  ASSERT_EQ(expected.size(), 164u);
  EXPECT_EQ(splitLines(*bytes), expected);
  EXPECT_EQ(*bytes, joinLines(expected));  // CR LF after every line
}

TEST(GeneralDetailsSaveTest, aRenameKeepsEveryFileName) {
  Wired s;
  s.open("ABC");
  const std::vector<fs::path> before = s.packFiles();
  s.click(s.overview.LblGenDetails);
  s.details->InitialsTxt->setText("QRS");
  s.click(s.details->Label34);
  ASSERT_EQ(s.window.currentScreen(), &s.overview) << s.session.checks.FedErrors;
  EXPECT_EQ(s.overview.label1->text(), "Promotion Overview (QRS)");
  s.click(s.overview.Label10);
  s.fakes.dialogs.take();
  EXPECT_EQ(s.packFiles(), before);
  // The file keeps its old name abc.fed, while the initials line inside it now reads QRS.
  EXPECT_EQ((*readLines(s.pack() / "abc.fed"))[fedIdx(L::FedInitials)], "QRS");
}

}  // namespace
}  // namespace editor

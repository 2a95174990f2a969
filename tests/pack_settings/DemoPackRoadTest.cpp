#include <gmock/gmock.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/TitleScreen.h"
#include "lifecycle/pack_open.h"
#include "ui/session.h"
#include "pack_settings/PPVFinancialScreen.h"
#include "pack_settings/PackSettingsWiring.h"
#include "pack_settings/TVParametersScreen.h"
#include "pack_settings/VisualsScreen.h"
#include "support/FakeServices.h"
#include "support/temp_dir.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "validation/ConfirmationScreen.h"
#include "validation/ConfirmationWiring.h"
#include "validation/PromotionsCheckNowAction.h"
#include "validation/WrestlersCheckNowAction.h"

namespace editor {
namespace {

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// The whole road of the running program on the demo pack: parameters and
// visuals confirmed, both checks run, and the pack confirmed for distribution.
TEST(DemoPackRoadTest, parametersVisualsChecksThenVerified) {
  TempDir dir;
  Session session;
  FakeServices fakes;
  MainWindow window{fakes.programEnd};
  session.model.gameFolder = copyDemoGame(dir.path());
  auto* title = new TitleScreen(session, fakes.services, window);
  auto* overview = new OverviewScreen(session, fakes.services, window);
  ErrorLogWindow errorLog(session, fakes.programEnd, &window);
  auto* confirmation = new ConfirmationScreen(session, fakes.services);
  window.addScreen(confirmation);
  connectConfirmationScreen(*confirmation, window, *overview, *title, errorLog);
  connectPromotionsCheckNow(*overview, session, fakes.services, errorLog);
  connectWrestlersCheckNow(*overview, session, fakes.services, errorLog);
  auto* tv = new TVParametersScreen(session, fakes.services, window);
  auto* ppv = new PPVFinancialScreen(session, fakes.services, window);
  auto* visuals = new VisualsScreen(session, fakes.services, window);
  connectPackSettingsScreens(*tv, *ppv, *visuals, *overview, errorLog);
  OpenPack(session, "Tollvane Demo");
  overview->showFrom(title);
  window.show();
  EXPECT_EQ(session.overview.ParametersInfo.caption, "Unconfirmed");

  click(overview->ParametersEdit);
  for (QWidget* confirm : {static_cast<QWidget*>(tv->ConfirmButton),
                           static_cast<QWidget*>(ppv->ConfirmButton),
                           static_cast<QWidget*>(ppv->ConfirmButton)}) {
    fakes.dialogs.answer(Answer::Yes);
    click(confirm);
  }
  ASSERT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(overview->ParametersInfo->text(), QStringLiteral("Confirmed"));
  click(overview->VisualsEdit);
  click(visuals->ConfirmButton);
  EXPECT_EQ(overview->VisualsInfo->text(), QStringLiteral("Confirmed"));

  click(overview->WrestlersCheckNow);
  if (errorLog.isVisible()) click(errorLog.ErrorLogButton);
  fakes.dialogs.answer(Answer::Yes);
  click(overview->PromotionsCheckNow);
  for (int i = 0; i < 20 && errorLog.isVisible(); ++i) click(errorLog.ErrorLogButton);
  EXPECT_EQ(session.overview.WrestlersInfo2.colour, StatusColour::Green);
  EXPECT_EQ(session.overview.PromotionsInfo2.colour, StatusColour::Green);
  fakes.dialogs.take();

  fakes.dialogs.answer(Answer::Yes);
  click(overview->Label1);
  ASSERT_EQ(window.currentScreen(), confirmation);
  for (int i = 0; i < 200 && (confirmation->Timer1->isActive() || errorLog.isVisible()); ++i) {
    if (confirmation->Timer1->isActive())
      confirmation->Timer1Tick();
    else
      click(errorLog.ErrorLogButton);  // warnings pause the run
  }
  EXPECT_EQ(confirmation->CheckStatusLabel->text(),
            QStringLiteral("Data Pack 'Tollvane Demo' by Tollvane Team has been verified as ready "
                           "for distribution!"));
  fakes.dialogs.take();
}

}  // namespace
}  // namespace editor

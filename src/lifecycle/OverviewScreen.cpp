/*
 * Builds the open pack's hub screen from fixed twip positions. It has a heading, eight framed
 * panels in two rows with status labels and Edit or Check Now buttons, and three buttons along the
 * bottom. refresh copies Session::overview into the labels, and showFrom refreshes before
 * switching, so the screen never appears with stale text. Most buttons run std::function hooks the
 * program sets. Back and Delete are handled here and can drop the pack lock before returning
 * through showTitleScreen.
 */
#include "lifecycle/OverviewScreen.h"

#include <QFrame>
#include <QLabel>

#include "lifecycle/pack_deletion.h"
#include "ui/session.h"
#include "ui/Colours.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"

namespace editor {

namespace {

constexpr double kHeadingPoints = 15.75;
constexpr double kTitlePoints = 14.25;
constexpr double kStatusPoints = 12;
constexpr double kButtonPoints = 12;

// Panels stand in two rows of four, all of one size.
constexpr int kMargin = 240;
// Column c starts at kMargin + c * (kPanelWidth + kMargin): column 3 at 240 + 3 * 3690 = 11310,
// ending at 14760.
constexpr int kPanelWidth = 3450;
constexpr int kPanelHeight = 4215;
// The bottom row ends at 5400 + 4215 = 9615, above the bottom buttons at 9960.
constexpr int kPanelTops[] = {960, 5400};
// Status labels end by 3240, above the buttons: 840 + 2400 in single-label panels, and 2280 + 960
// for the second label of two.
constexpr int kButtonTop = 3480;  // inside a panel
constexpr int kButtonHeight = 495;

QLabel* makeStatus(QWidget* panel, const char* name, int top, int height) {
  QLabel* label = makeLabel(panel, QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  setEditorFont(label, kStatusPoints);
  // Inset 120 twips on each side of the panel.
  placeTwips(label, 120, top, kPanelWidth - 240, height);
  return label;
}

// One "Edit" across the panel, or "Check Now" and "Edit" side by side.
LabelButton* makeEdit(QWidget* panel, const char* name, bool besideCheckNow) {
  LabelButton* edit = makeNavyButton(panel, name, "Edit", kButtonPoints);
  // Check Now spans 90 to 1695 and Edit 1755 to 3360, both inside the 3450-wide panel.
  if (besideCheckNow)
    placeTwips(edit, 1755, kButtonTop, 1605, kButtonHeight);
  else
    placeTwips(edit, 240, kButtonTop, kPanelWidth - 480, kButtonHeight);
  return edit;
}

LabelButton* makeCheckNow(QWidget* panel, const char* name) {
  LabelButton* check = makeNavyButton(panel, name, "Check Now", kButtonPoints);
  placeTwips(check, 90, kButtonTop, 1605, kButtonHeight);
  return check;
}

void showStatus(QLabel* label, const StatusLabel& status) {
  // The caption goes through fromCp1252Lines, and the status's colour value through statusColour.
  label->setText(fromCp1252Lines(status.caption));
  setForeColour(label, statusColour(status.colour));
}

}  // namespace

OverviewScreen::OverviewScreen(Session& session, Services& services, MainWindow& window,
                               QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window) {
  // Controls exist before refresh fills them, and only then is the screen registered with the
  // window.
  buildControls();
  refresh();
  window_.addScreen(this);
}

QFrame* OverviewScreen::makePanel(const char* name, const char* title, int column, int row) {
  auto* panel = new QFrame(this);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel->setLineWidth(2);
  setForeColour(panel, White);  // the frame's colour
  placeTwips(panel, kMargin + column * (kPanelWidth + kMargin), kPanelTops[row], kPanelWidth,
             kPanelHeight);
  // The caption is a child of the panel, named after it with "Title" appended, e.g.
  // "KeyDetailsPanelTitle".
  QLabel* caption =
      makeLabel(panel, QString::fromLatin1(name) + QStringLiteral("Title"), QString::fromLatin1(title));
  caption->setAlignment(Qt::AlignCenter);
  setForeColour(caption, DarkYellow);
  setEditorFont(caption, kTitlePoints);
  placeTwips(caption, 60, 120, kPanelWidth - 120, 495);
  return panel;
}

void OverviewScreen::buildControls() {
  setObjectName(QStringLiteral("OverviewScreen"));
  setBackColour(this, DarkBlue);
  setForeColour(this, White);

  OverviewHeading = makeLabel(this, QStringLiteral("OverviewHeading"));
  OverviewHeading->setAlignment(Qt::AlignCenter);
  setBackColour(OverviewHeading, Black);
  setForeColour(OverviewHeading, White);
  setEditorFont(OverviewHeading, kHeadingPoints);
  // The heading spans the full screen width in a black band.
  placeTwips(OverviewHeading, 0, 0, kScreenWidthTwips, 735);

  // Top row.
  QFrame* keyDetails = makePanel("KeyDetailsPanel", "Key Details", 0, 0);
  KeyDetailsInfo = makeStatus(keyDetails, "KeyDetailsInfo", 840, 2400);
  KeyDetailsEdit = makeEdit(keyDetails, "KeyDetailsEdit", false);

  QFrame* parameters = makePanel("ParametersPanel", "Parameters", 1, 0);
  ParametersInfo = makeStatus(parameters, "ParametersInfo", 840, 2400);
  ParametersEdit = makeEdit(parameters, "ParametersEdit", false);

  QFrame* promotions = makePanel("PromotionsPanel", "Promotions", 2, 0);
  PromotionsInfo = makeStatus(promotions, "PromotionsInfo", 720, 1440);
  PromotionsInfo2 = makeStatus(promotions, "PromotionsInfo2", 2280, 960);
  PromotionsCheckNow = makeCheckNow(promotions, "PromotionsCheckNow");
  PromotionsEdit = makeEdit(promotions, "PromotionsEdit", true);

  QFrame* wrestlers = makePanel("WrestlersPanel", "Wrestlers", 3, 0);
  WrestlersInfo = makeStatus(wrestlers, "WrestlersInfo", 720, 1440);
  WrestlersInfo2 = makeStatus(wrestlers, "WrestlersInfo2", 2280, 960);
  WrestlersCheckNow = makeCheckNow(wrestlers, "WrestlersCheckNow");
  WrestlersEdit = makeEdit(wrestlers, "WrestlersEdit", true);

  // Bottom row.
  QFrame* visuals = makePanel("VisualsPanel", "Visuals", 0, 1);
  VisualsInfo = makeStatus(visuals, "VisualsInfo", 840, 2400);
  VisualsEdit = makeEdit(visuals, "VisualsEdit", false);

  QFrame* alterEgos = makePanel("AlterEgosPanel", "Alter Egos", 1, 1);
  AlterEgosInfo = makeStatus(alterEgos, "AlterEgosInfo", 840, 2400);
  AlterEgosEdit = makeEdit(alterEgos, "AlterEgosEdit", false);

  QFrame* recap = makePanel("RecapPanel", "Recap", 2, 1);
  RecapInfo = makeStatus(recap, "RecapInfo", 840, 2400);
  RecapEdit = makeEdit(recap, "RecapEdit", false);

  QFrame* venues = makePanel("VenuesPanel", "Venues", 3, 1);
  VenuesInfo = makeStatus(venues, "VenuesInfo", 840, 2400);
  VenuesEdit = makeEdit(venues, "VenuesEdit", false);

  // Along the bottom edge: left, centre, right.
  constexpr int kWide = 4215;
  constexpr int kBottomTop = 9960;
  BackToTitleButton = makeNavyButton(this, "BackToTitleButton", "Back To Title Screen", kTitlePoints);
  placeTwips(BackToTitleButton, kMargin, kBottomTop, kWide, 555);
  Label1 = makeNavyButton(this, "Label1", "Confirm Data Pack", kTitlePoints);
  // Centred: (kScreenWidthTwips - 4215) / 2 leaves equal room on both sides. The right button ends
  // kMargin short of the edge, as the left one starts kMargin in.
  placeTwips(Label1, (kScreenWidthTwips - kWide) / 2, kBottomTop, kWide, 555);
  DeleteButton = makeNavyButton(this, "DeleteButton", "Delete Data Pack", kTitlePoints);
  placeTwips(DeleteButton, kScreenWidthTwips - kMargin - kWide, kBottomTop, kWide, 555);

  connect(BackToTitleButton, &LabelButton::clicked, this, &OverviewScreen::BackToTitleButton_Click);
  connect(DeleteButton, &LabelButton::clicked, this, &OverviewScreen::DeleteButton_Click);
  // Each remaining button runs one of the public hooks.
  connectHook(Label1, confirmDataPack);
  connectHook(WrestlersCheckNow, wrestlersCheckNow);
  connectHook(PromotionsCheckNow, promotionsCheckNow);
  connectHook(KeyDetailsEdit, editKeyDetails);
  connectHook(ParametersEdit, editParameters);
  connectHook(PromotionsEdit, editPromotions);
  connectHook(WrestlersEdit, editWrestlers);
  connectHook(VisualsEdit, editVisuals);
  connectHook(AlterEgosEdit, editAlterEgos);
  connectHook(RecapEdit, editRecap);
  connectHook(VenuesEdit, editVenues);
}

void OverviewScreen::refresh() {
  const OverviewStatus& s = session_.overview;
  // The heading uses fromCp1252, while the status captions use fromCp1252Lines.
  OverviewHeading->setText(fromCp1252(s.OverviewHeading));
  showStatus(KeyDetailsInfo, s.KeyDetailsInfo);
  showStatus(ParametersInfo, s.ParametersInfo);
  showStatus(PromotionsInfo, s.PromotionsInfo);
  showStatus(PromotionsInfo2, s.PromotionsInfo2);
  showStatus(WrestlersInfo, s.WrestlersInfo);
  showStatus(WrestlersInfo2, s.WrestlersInfo2);
  showStatus(VisualsInfo, s.VisualsInfo);
  showStatus(AlterEgosInfo, s.AlterEgosInfo);
  showStatus(RecapInfo, s.RecapInfo);
  showStatus(VenuesInfo, s.VenuesInfo);
}

void OverviewScreen::showFrom(QWidget* caller) {
  // Refreshing first means the labels already show the current status when the screen is switched
  // in.
  refresh();
  window_.SwitchScreen(caller, this);
}

void OverviewScreen::BackToTitleButton_Click() {
  // Asks nothing and saves nothing: the pack stays in memory until the next
  // one, but another copy of the editor may open it from now on.
  session_.packLock = PackLock();
  // showTitleScreen may be unset; then the click only drops the lock.
  if (showTitleScreen) showTitleScreen(this);
}

void OverviewScreen::DeleteButton_Click() {
  // Any answer other than Yes leaves the pack untouched.
  if (services_.dialogs.askYesNo(QuestionKind::Destructive, QString::fromLatin1(kDeletePackQuestion)) != Answer::Yes)
    return;
  // Deletion is asked for by the game folder and the pack's DataPackName.
  const PackDeletion result =
      deletePack(session_.model.gameFolder, session_.model.identity.DataPackName);
  // The core's texts are Windows-1252, the names of folders and files in it too.
  const QString message = fromCp1252Lines(result.message);
  switch (result.outcome) {
    // Refused keeps the pack open, its lock held and this screen shown.
    case PackDeletion::Outcome::Refused:
      services_.dialogs.warning(message);
      return;
    case PackDeletion::Outcome::Partial:
    // For the other outcomes the lock is dropped and the title screen shown before the message, so
    // the user reads it with the title screen already back. Partial and Unsynced warn; Complete
    // informs.
    case PackDeletion::Outcome::Unsynced:
      session_.packLock = PackLock();
      if (showTitleScreen) showTitleScreen(this);
      services_.dialogs.warning(message);
      return;
    case PackDeletion::Outcome::Complete:
      session_.packLock = PackLock();
      if (showTitleScreen) showTitleScreen(this);
      services_.dialogs.information(message);
      return;
  }
}

}  // namespace editor

/*
 * Edits the open promotion's ten division names, one numbered text box each. openFrom fills the
 * boxes from the fed file through openDivisions every time the screen opens, so earlier
 * unconfirmed typing is dropped. "Confirm Changes" asks first, then runs divisionProblems over the
 * boxes; each problem is shown as its own warning and nothing is written. With no problems,
 * writeDivisions updates the promotion in memory, the returned label goes to sectionConfirmed and
 * the screen returns to the overview; Back returns without writing.
 */
#include "promotion_details/DivisionsScreen.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/session.h"
#include "ui/Colours.h"
#include "ui/Dialogs.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"

namespace editor {

namespace {

constexpr double kInfoPoints = 12;
constexpr double kBoxPoints = 14.25;
constexpr double kButtonPoints = 18;
// The most characters makeTextBox lets each name box take.
constexpr int kNameLimit = 50;

}  // namespace

DivisionsScreen::DivisionsScreen(Session& session, Services& services, MainWindow& window, QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window) {
  buildControls();
  window_.addScreen(this);
}

void DivisionsScreen::buildControls() {
  setUpScreen(this, "DivisionsScreen");
  label1 = makeScreenHeading(this, "label1", QStringLiteral("Divisions"));
  InfoLabel = makeLabel(this, QStringLiteral("InfoLabel"),
                        QStringLiteral("Here you can edit the names of the Divisions used by this promotion. "
                                       "When editing wrestlers who are contracted to this promotion, you can "
                                       "assign them to one of these Divisions."));
  InfoLabel->setWordWrap(true);
  InfoLabel->setAlignment(Qt::AlignCenter);
  setForeColour(InfoLabel, White);
  setEditorFont(InfoLabel, kInfoPoints);
  placeTwips(InfoLabel, 765, 900, 13455, 900);

  for (int k = 0; k < kDivisionSlots; ++k) {
    // Twips; the tenth row sits at 1980 + 9 × 780 = 9000, clear of the buttons at 10200.
    const int top = 1980 + k * 780;
    QLabel* number = makeLabel(this, QStringLiteral("DivLabel%1").arg(k + 1), QString::number(k + 1));
    number->setAlignment(Qt::AlignCenter);
    setBackColour(number, Navy);
    setForeColour(number, White);
    setEditorFont(number, kBoxPoints);
    placeTwips(number, 2400, top, 800, 540);
    numberLabels[k] = number;
    // Held as a named local so constData stays valid for the makeTextBox call.
    const QByteArray name = QStringLiteral("Div%1Txt").arg(k + 1).toLatin1();
    DivTxt[k] = makeTextBox(this, name.constData(), kNameLimit, kBoxPoints);
    placeTwips(DivTxt[k], 3300, top, 9000, 540);
  }

  BackButton = makeNavyButton(this, "BackButton", "Back", kButtonPoints);
  placeTwips(BackButton, 765, 10200, 5655, 495);
  SaveButton = makeNavyButton(this, "SaveButton", "Confirm Changes", kButtonPoints);
  placeTwips(SaveButton, 8565, 10200, 5655, 495);
  connect(BackButton, &LabelButton::clicked, this, &DivisionsScreen::BackButton_Click);
  connect(SaveButton, &LabelButton::clicked, this, &DivisionsScreen::SaveButton_Click);
}

DivisionNames DivisionsScreen::boxes() const {
  DivisionNames names;
  // Each box is converted to Windows-1252, the form the checks and the fed file use.
  for (int k = 0; k < kDivisionSlots; ++k) names[k] = toCp1252(DivTxt[k]->text());
  return names;
}

void DivisionsScreen::openFrom(QWidget* caller) {
  const DivisionNames stored = openDivisions(session_.model.openPromotion.fedfile);
  for (int k = 0; k < kDivisionSlots; ++k) DivTxt[k]->setText(fromCp1252(stored[k]));
  window_.SwitchScreen(caller, this);
  DivTxt[0]->setFocus();
}

void DivisionsScreen::SaveButton_Click() {
  // Any answer but Yes keeps the screen and its boxes as typed.
  if (services_.dialogs.askYesNo(QuestionKind::Safe, QStringLiteral("Confirm changes?")) != Answer::Yes) return;
  const DivisionNames names = boxes();
  const std::vector<std::string> problems = divisionProblems(names);
  // Every problem gets its own warning before the return below, so the user sees them all at once.
  for (const std::string& problem : problems) services_.dialogs.warning(fromCp1252(problem));
  if (!problems.empty()) return;
  // Writes into the in-memory fed file; the label names the confirmed section.
  const FedSectionLabel label = writeDivisions(names, session_.model.openPromotion.fedfile);
  if (sectionConfirmed) sectionConfirmed(label);
  if (returnToPromotionOverview) returnToPromotionOverview(this);
}

void DivisionsScreen::BackButton_Click() {
  // No question and no write; what was typed is replaced the next time openFrom runs.
  if (returnToPromotionOverview) returnToPromotionOverview(this);
}

}  // namespace editor

/*
 * Builds the promotion hub screen: nine section buttons in a column, a hint line with its info
 * mark, and four action buttons along the bottom, all placed in twips. The screen keeps no state
 * of its own: refresh copies the heading, captions, colours and enabled flags out of the session's
 * promotionOverview, so construction, showFrom, applySectionLabel and Save each call refresh after
 * the state may have changed. Section clicks go through editSection to handlers the program
 * assigns later. Save, Delete and Back return control to the list through showPromotionList and
 * refreshPromotionList, each called only when set.
 */
#include "promotions/PromotionOverviewScreen.h"

#include <QLabel>

#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "common/text.h"
#include "promotions/initials_change.h"
#include "promotions/promotion_delete.h"
#include "pack/promotion_file.h"
#include "promotions/promotion_save.h"
#include "ui/Colours.h"
#include "ui/EditorFont.h"
#include "ui/InfoMark.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "ui/WebAddresses.h"
#include "ui/WebOpener.h"
#include "ui/ScreenParts.h"
#include "validation/checked_wrestlers_write.h"

namespace editor {

namespace {

constexpr double kSectionPoints = 20.25;
constexpr double kActionPoints = 18;
// Twips: kLeft 765 and kWidth 13455 are shared by the section buttons and the hint line, so they
// line up.
constexpr int kLeft = 765;
constexpr int kWidth = 13455;
// Section i's top is 1265 + i × 815, so the ninth (i = 8) starts at 7785 and, being 615 tall, ends
// at 8400, above the hint line at 9640.
constexpr int kFirstSectionTop = 1265;
constexpr int kSectionStep = 815;
constexpr int kSectionHeight = 615;
constexpr int kActionTop = 10200;
constexpr int kActionHeight = 495;

// Object names indexed by Section, in the order the buttons are built and the Lbl members are
// assigned.
constexpr const char* kSectionNames[kSectionCount] = {
    "LblGenDetails", "LblWeeklyShows",  "LblBigShows",     "LblChampionships", "LblPGTitleHistories",
    "LblAuthFigs",   "LblPromRels",     "LblPreGameFeuds", "LblDivisions"};

constexpr const char* kBackQuestion = "No changes will be saved.\r\n\r\nContinue?";
constexpr const char* kBlankLongName =
    "The Ringside Archive cannot be searched while this promotion's Long Name is blank.";

// Only Red paints red; every other status is shown green.
VbColour sectionColour(FedSectionStatus status) {
  return status == FedSectionStatus::Red ? StatusRed : StatusGreen;
}

}  // namespace

PromotionOverviewScreen::PromotionOverviewScreen(Session& session, Services& services,
                                                 MainWindow& window, ErrorLogWindow& errorLog,
                                                 QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window), errorLog_(errorLog) {
  // buildControls must come first because refresh writes into the controls it creates; addScreen
  // then registers the finished screen with the main window.
  buildControls();
  refresh();
  window_.addScreen(this);
}

void PromotionOverviewScreen::buildControls() {
  setObjectName(QStringLiteral("PromotionOverviewScreen"));
  setBackColour(this, DarkBlue);
  setForeColour(this, White);

  label1 = makeScreenHeading(this, "label1", QString());

  for (std::size_t i = 0; i < kSectionCount; ++i) {
    auto* button = new LabelButton(QString(), this);
    button->setObjectName(QString::fromLatin1(kSectionNames[i]));
    button->setAlignment(Qt::AlignCenter);
    setForeColour(button, White);
    setEditorFont(button, kSectionPoints);
    button->setCursor(Qt::PointingHandCursor);
    placeTwips(button, kLeft, kFirstSectionTop + static_cast<int>(i) * kSectionStep, kWidth,
               kSectionHeight);
    // The lambda captures the Section rather than a handler and looks the handler up on every
    // click, so one assigned after construction is still found; an empty handler makes the click
    // do nothing.
    const Section section = static_cast<Section>(i);
    connect(button, &LabelButton::clicked, this, [this, section] {
      if (auto& handler = editSection(section)) handler(this);
    });
    sectionButtons[i] = button;
  }
  // Named aliases for the same widgets, so sectionButtons[i] and its Lbl member always point at
  // one button.
  LblGenDetails = sectionButtons[0];
  LblWeeklyShows = sectionButtons[1];
  LblBigShows = sectionButtons[2];
  LblChampionships = sectionButtons[3];
  LblPGTitleHistories = sectionButtons[4];
  LblAuthFigs = sectionButtons[5];
  LblPromRels = sectionButtons[6];
  LblPreGameFeuds = sectionButtons[7];
  LblDivisions = sectionButtons[8];

  Label38 = makeLabel(this, QStringLiteral("Label38"),
                      QStringLiteral("Click on a section to edit. Any that are red require attention "
                                     "before you can Confirm."));
  Label38->setAlignment(Qt::AlignCenter);
  setEditorFont(Label38, 12);
  placeTwips(Label38, kLeft, 9640, kWidth, 330);
  const InfoMark hint = makeInfoMark(this, "HintInfo", "HintInfoCircle", kLeft + 240, 9620, 375, 12);
  hint.circle->lower();  // under the hint's text, whose own width it shares
  hint.mark->stackUnder(Label38);
  // It marks the hint beside it, which is always shown: nothing to press.
  hint.mark->setFocusPolicy(Qt::NoFocus);

  // The database's name is longer than the other captions: a smaller size keeps it whole.
  Label32 = makeNavyButton(this, "Label32", web::kWrestlingDatabaseButton, 14.25);
  // The four actions share top 10200 and height 495; each leaves a 105-twip gap before the next
  // (360 + 4815 = 5175, 5280 + 2535 = 7815, 7920 + 3015 = 10935).
  placeTwips(Label32, 360, kActionTop, 4815, kActionHeight);
  Label11 = makeNavyButton(this, "Label11", "Delete", kActionPoints);
  placeTwips(Label11, 5280, kActionTop, 2535, kActionHeight);
  Label9 = makeNavyButton(this, "Label9", "Back", kActionPoints);
  placeTwips(Label9, 7920, kActionTop, 3015, kActionHeight);
  Label10 = makeNavyButton(this, "Label10", "Save", kActionPoints);
  placeTwips(Label10, 11040, kActionTop, 3615, kActionHeight);
  for (LabelButton* action : {Label32, Label11, Label9, Label10}) action->setCursor(Qt::PointingHandCursor);

  connect(Label10, &LabelButton::clicked, this, &PromotionOverviewScreen::Label10_Click);
  connect(Label11, &LabelButton::clicked, this, &PromotionOverviewScreen::Label11_Click);
  connect(Label9, &LabelButton::clicked, this, &PromotionOverviewScreen::Label9_Click);
  connect(Label32, &LabelButton::clicked, this, &PromotionOverviewScreen::Label32_Click);
}

// Returns the handler member by reference, so callers can both assign through it and call it.
// LblDivisions breaks out of the switch to the final return, which also catches any value outside
// the listed enumerators.
std::function<void(QWidget*)>& PromotionOverviewScreen::editSection(Section section) {
  switch (section) {
    case Section::LblGenDetails: return editGenDetails;
    case Section::LblWeeklyShows: return editWeeklyShows;
    case Section::LblBigShows: return editBigShows;
    case Section::LblChampionships: return editChampionships;
    case Section::LblPGTitleHistories: return editPGTitleHistories;
    case Section::LblAuthFigs: return editAuthFigs;
    case Section::LblPromRels: return editPromRels;
    case Section::LblPreGameFeuds: return editPreGameFeuds;
    case Section::LblDivisions: break;
  }
  return editDivisions;
}

PromotionOverviewState& PromotionOverviewScreen::state() { return session_.promotionOverview; }

// Heading and captions are held as CP1252 bytes and converted here; each section's enabled flag,
// Delete and the database search follow the state's flags.
void PromotionOverviewScreen::refresh() {
  const PromotionOverviewState& s = session_.promotionOverview;
  label1->setText(fromCp1252(s.heading));
  for (std::size_t i = 0; i < kSectionCount; ++i) {
    LabelButton* button = sectionButtons[i];
    button->setText(fromCp1252(s.sections[i].caption));
    setBackColour(button, sectionColour(s.sections[i].status));
    button->setEnabled(s.sections[i].enabled);
  }
  Label11->setEnabled(s.deleteEnabled);
  Label32->setEnabled(s.searchEnabled);
}

void PromotionOverviewScreen::showFrom(QWidget* caller) {
  refresh();
  window_.SwitchScreen(caller, this);
}

void PromotionOverviewScreen::applySectionLabel(Section section, const FedSectionLabel& label) {
  editor::applySectionLabel(session_.promotionOverview, section, label);
  refresh();
}

// A wait cursor covers savePromotion, which gets a callback asking whether to replace refused
// wrestlers, the roster size going into the question. refresh runs before any outcome is handled,
// so the buttons show whatever state the save left.
void PromotionOverviewScreen::Label10_Click() {
  Label10->setCursor(Qt::WaitCursor);
  const PromotionSaveResult saved =
      savePromotion(session_.model, session_.checks, session_.promotionOverview, [this] {
        return services_.dialogs.askYesNo(
                   QuestionKind::Safe,
                   fromCp1252Lines(replaceRefusedWrestlersQuestion(session_.model.roster.size())),
                   DialogIcon::Warning) == Answer::Yes;
      });
  Label10->setCursor(Qt::PointingHandCursor);
  refresh();
  using Outcome = PromotionSaveResult::Outcome;
  switch (saved.outcome) {
    case Outcome::SectionRed:
      services_.dialogs.warning(QString::fromLatin1(kSectionNeedsAttention));
      return;
    case Outcome::Cancelled:
      return;
    case Outcome::CheckErrors:
      // Check errors leave the user on this screen with the log over it; nothing is saved.
      errorLog_.showRequest(saved.check.errorLog, this);
      return;
    case Outcome::Failed:
      errorLog_.showRequest(saved.check.errorLog, this);
      services_.dialogs.show({MessageIcon::Warning, saved.failure, {}});
      return;
    case Outcome::Saved:
      // On success the list is rebuilt and shown first, so currentScreen is the list and the log
      // and any notice open over it rather than this screen.
      if (refreshPromotionList) refreshPromotionList();
      if (showPromotionList) showPromotionList(this);
      // Warnings stay open over the list.
      errorLog_.showRequest(saved.check.errorLog, window_.currentScreen());
      if (!saved.notice.empty()) services_.dialogs.show({MessageIcon::Warning, saved.notice, {}});
      return;
  }
}

// A No to the first question only reports the cancellation. Otherwise deletePromotion works on the
// open promotion's row, asking about recap pictures through the callback; its message is always
// shown, plain when complete and as a warning otherwise.
void PromotionOverviewScreen::Label11_Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Destructive, QString::fromLatin1(kDeleteFromOverviewQuestion)) !=
      Answer::Yes) {
    services_.dialogs.information(QString::fromLatin1(kDeletionCancelled));
    return;
  }
  // The row the promotion was opened from: another row may carry the same initials.
  const PromotionDeletion deleted =
      deletePromotion(session_.model, session_.model.openPromotion.row, PromotionDeleteFrom::Overview, [this] {
        return services_.dialogs.askYesNo(QuestionKind::Destructive,
                                          QString::fromLatin1(kDeleteRecapPicturesQuestion)) == Answer::Yes;
      });
  // With its row gone the promotion cannot stay open; otherwise the user stays here.
  if (deleted.rowRemoved) {
    if (refreshPromotionList) refreshPromotionList();
    if (showPromotionList) showPromotionList(this);
  }
  services_.dialogs.show({deleted.complete ? MessageIcon::None : MessageIcon::Warning, deleted.message, {}});
}

// After a Yes, undoInitialsChanges rolls back renames, level and country, and relationships before
// the list is shown; a No leaves everything as it is.
void PromotionOverviewScreen::Label9_Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Destructive, fromCp1252Lines(kBackQuestion)) != Answer::Yes) return;
  undoInitialsChanges(session_.model);
  if (showPromotionList) showPromotionList(this);
}

void PromotionOverviewScreen::Label32_Click() {
  const std::string& longName = fedLine(session_.model.openPromotion.fedfile, fed_line::FedLongName);
  // An empty or all-space Long Name stops with a warning before any search address is built.
  if (trim(longName).empty()) {
    services_.dialogs.warning(QString::fromLatin1(kBlankLongName));
    return;
  }
  Label32->setCursor(Qt::WaitCursor);
  // The long name is converted from CP1252 before it goes into the search address.
  OpenWebAddress(services_.web, services_.dialogs, web::wrestlingDatabaseSearch(fromCp1252(longName)));
  Label32->setCursor(Qt::PointingHandCursor);
}

}  // namespace editor

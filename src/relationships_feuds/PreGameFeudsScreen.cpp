/*
 * Runs the pre-game feuds screen of the open promotion as a wizard whose stage is kept in
 * PGFstage: START lists the existing feuds, TYPE and GENDER reuse the same list for choices,
 * PEOPLE shows the wrestler choosers, and FINAL shows the date pickers and the heat bar. A new
 * feud goes through every stage, while an existing one opens straight at FINAL with Delete shown.
 * draft_ carries the feud through the stages, and PGFRecordIndex tells an edit of a stored record
 * from a new one. openFrom snapshots the feuds so that Cancel can restore them. Confirm runs the
 * section check and then hands control back through the sectionConfirmed and
 * returnToPromotionOverview callbacks.
 */
#include "relationships_feuds/PreGameFeudsScreen.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringListModel>

#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/ControlLook.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/LaterPicture.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/Services.h"
#include "ui/SortedList.h"
#include "ui/TextConvert.h"
#include "ui/ScreenParts.h"

namespace editor {

namespace {

// InfoLabel shows these texts at each stage, and the dialogs show the rest; in kCancelQuestion the
// doubled CRLF leaves a blank line between its two sentences.
constexpr const char* kStartInfo = "Select a Pre-Game Feud to edit, or create a new one";
constexpr const char* kTypeInfo = "What type of feud would you like to create?";
constexpr const char* kGenderInfo = "Select a gender for this feud";
constexpr const char* kPeopleInfo = "Choose the participants of this feud";
constexpr const char* kDateQuestion = "On what date did this feud begin?";
constexpr const char* kConfirmFeudQuestion = "Confirm Feud?";
constexpr const char* kFeudAdded = "Feud added successfully!";
constexpr const char* kDeleteQuestion = "Are you sure you want to delete this Pre-Game Feud?";
constexpr const char* kFeudDeleted = "Pre-Game Feud deleted successfully.";
constexpr const char* kCancelQuestion = "No changes will be made.\r\n\r\nContinue?";

// Both list layouts in setListGeometry share this top and height; only the left edge and the width
// change.
constexpr int kListTop = 2760, kListHeight = 4815;
// Shape1 and FeudBarImage are both placed at this left, top and height, and HScroll1 shares the
// top and height beside them.
constexpr int kBarLeft = 3185, kBarTop = 5280, kBarHeight = 615;
// This is the image width at heat 100; barWidthTwips scales linearly from it, so heat 50 gives 50
// * 8000 / 100 = 4000 twips.
constexpr int kFullBarTwips = 8000;

// The pickers are not editable, so a user can only choose a listed item.
QComboBox* makeCombo(QWidget* parent, const char* name, double points) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(false);
  setBackColour(box, Navy);
  setForeColour(box, White);
  setEditorFont(box, points);
  return box;
}

QLabel* makeCaption(QWidget* parent, const char* name, double points, const char* text = "") {
  QLabel* label = makeLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text));
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  setForeColour(label, White);
  setEditorFont(label, points);
  return label;
}

// The model keeps its strings in Cp1252, so each picker's text is converted on the way out and
// converted back by fromCp1252 on the way in.
std::string comboText(const QComboBox* box) { return toCp1252(box->currentText()); }

// Shows the text when the picker holds it, else nothing.
void showText(QComboBox* box, const std::string& text) {
  // findText gives -1 when no item matches exactly and with the same case, and index -1 clears the
  // shown text instead of leaving a stale one.
  box->setCurrentIndex(box->findText(fromCp1252(text), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

}  // namespace

// The controls are built before the screen is registered with the main window.
PreGameFeudsScreen::PreGameFeudsScreen(Session& session, Services& services, MainWindow& window,
                                       ErrorLogWindow& errorLog, QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window), errorLog_(errorLog) {
  buildControls();
  window_.addScreen(this);
}

// The screen is left in the START stage with the heat at 50 and both later stages hidden.
void PreGameFeudsScreen::buildControls() {
  setObjectName(QStringLiteral("PreGameFeudsScreen"));
  setBackColour(this, DarkBlue);
  setForeColour(this, White);

  label1 = makeScreenHeading(this, "label1", QStringLiteral("Pre-Game Feuds"));

  InfoLabel = makeCaption(this, "InfoLabel", 14.25);
  placeTwips(InfoLabel, 765, 1680, 13455, 1335);

  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  setBackColour(List1, Navy);
  setForeColour(List1, White);
  // Each user choice in the list drives the wizard through List1_Click.
  onUserChoice(List1, ListRole::FeudWizard, [this] { List1_Click(); });

  // W1 and W2 sit above VersusLabel (top 4200), and W3 and W4 sit below it.
  const int chooserTops[] = {2760, 3480, 4920, 5640};
  const char* chooserNames[] = {"W1Combo", "W2Combo", "W3Combo", "W4Combo"};
  QComboBox** boxes[] = {&W1Combo, &W2Combo, &W3Combo, &W4Combo};
  // One model feeds all four choosers, and enterPeople fills it once per entry to PEOPLE.
  offered_ = new QStringListModel(this);
  for (int i = 0; i < 4; ++i) {
    *boxes[i] = makeCombo(this, chooserNames[i], 15.75);
    placeTwips(*boxes[i], 3525, chooserTops[i], 7935, 495);
  }
  VersusLabel = makeCaption(this, "VersusLabel", 20.25, "VS");
  placeTwips(VersusLabel, 3525, 4200, 7935, 495);

  DayCombo = makeCombo(this, "DayCombo", 14.25);
  // DayCombo is disabled, so its weekday is only ever set by setPickers.
  for (const char* day : kWeekdayNames) DayCombo->addItem(QString::fromLatin1(day));
  DayCombo->setEnabled(false);
  placeTwips(DayCombo, 2126, 3360, 3735, 465);
  NumCombo = makeCombo(this, "NumCombo", 14.25);
  placeTwips(NumCombo, 5966, 3360, 1335, 465);
  MonthCombo = makeCombo(this, "MonthCombo", 14.25);
  for (const char* month : kMonthNames) MonthCombo->addItem(QString::fromLatin1(month));
  placeTwips(MonthCombo, 7406, 3360, 3015, 465);
  YearCombo = makeCombo(this, "YearCombo", 14.25);
  placeTwips(YearCombo, 10526, 3360, 2055, 465);
  // DayCombo is not connected here, so only the number, month and year can start a clamp.
  for (QComboBox* picker : {NumCombo, MonthCombo, YearCombo})
    onUserChoice(picker, [this] { DatePicker_Click(); });

  infolabel2 = makeCaption(this, "infolabel2", 14.25);
  placeTwips(infolabel2, 765, 4440, 13455, 855);

  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
  setBackColour(Shape1, Black);
  setForeColour(Shape1, White);
  placeTwips(Shape1, kBarLeft, kBarTop, 7995, kBarHeight);
  FeudBarImage = makeLabel(this, QStringLiteral("FeudBarImage"));
  FeudBarImage->setScaledContents(true);
  setPictureWhenShown(FeudBarImage, QStringLiteral(":/images/feud_warm.png"));

  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  HScroll1->setRange(0, 100);
  HScroll1->setSingleStep(1);
  HScroll1->setPageStep(1);  // a click beside the thumb moves it as an arrow does
  placeTwips(HScroll1, 11213, kBarTop, 615, kBarHeight);
  wheelOnlyWithFocus(HScroll1);
  wheelUpRaises(HScroll1);
  // setHeat blocks this signal and calls HScroll1_Change itself, so a programmatic change redraws
  // the bar only once.
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int) { HScroll1_Change(); });

  BackLabel = makeNavyButton(this, "BackLabel", "Back", 18);
  placeTwips(BackLabel, 3525, 6960, 3917, 495);
  AcceptLabel = makeNavyButton(this, "AcceptLabel", "Accept", 18);
  placeTwips(AcceptLabel, 7542, 6960, 3915, 495);
  DeleteLabel = makeNavyButton(this, "DeleteLabel", "Delete Feud", 18);
  setBackColour(DeleteLabel, StatusRed);
  placeTwips(DeleteLabel, 3525, 7560, 7935, 495);
  Label17 = makeNavyButton(this, "Label17", "Cancel", 18);
  placeTwips(Label17, 765, 10200, 5655, 495);
  Label34 = makeNavyButton(this, "Label34", "Confirm", 18);
  placeTwips(Label34, 6620, 10200, 7605, 495);

  connect(BackLabel, &LabelButton::clicked, this, &PreGameFeudsScreen::BackLabel_Click);
  // Escape acts as the Back of the current stage; see stepBack.
  closeOnEscape(this, [this] { stepBack(); });
  connect(AcceptLabel, &LabelButton::clicked, this, &PreGameFeudsScreen::AcceptLabel_Click);
  connect(DeleteLabel, &LabelButton::clicked, this, &PreGameFeudsScreen::DeleteLabel_Click);
  connect(Label17, &LabelButton::clicked, this, &PreGameFeudsScreen::Label17_Click);
  connect(Label34, &LabelButton::clicked, this, &PreGameFeudsScreen::Label34_Click);

  setHeat(50);
  hidePeople();
  hideFinal();
  showStart();
}

// ---- Opening and the stages -------------------------------------------------

void PreGameFeudsScreen::openFrom(QWidget* caller) {
  // The snapshot is retaken on every open, so Cancel restores the feuds as they stood when this
  // visit began.
  openedWith_ = snapshotFeuds(session_.model.openPromotion);
  NumCombo->clear();
  // The day-number and year items are rebuilt on every open, because the years depend on the
  // DataPackStartYear of the pack that is open now.
  for (const std::string& n : dayNumberItems()) NumCombo->addItem(fromCp1252(n));
  YearCombo->clear();
  for (const std::string& y : yearItems(session_.model.identity.DataPackStartYear))
    YearCombo->addItem(fromCp1252(y));
  hidePeople();
  hideFinal();
  showStart();
  window_.SwitchScreen(caller, this);
}

// The START list is wide with a 12-point font, and the TYPE and GENDER lists are narrower with an
// 18-point font.
void PreGameFeudsScreen::setListGeometry(bool firstStage) {
  if (firstStage) {
    placeTwips(List1, 765, kListTop, 13455, kListHeight);
    setEditorFont(List1, 12);
  } else {
    placeTwips(List1, 4305, kListTop, 6375, kListHeight);
    setEditorFont(List1, 18);
  }
}

// Cancel and Confirm work only at START; creating or opening a feud disables them, and showStart
// enables them again.
void PreGameFeudsScreen::setLeaveEnabled(bool enabled) {
  Label17->setEnabled(enabled);
  Label34->setEnabled(enabled);
}

void PreGameFeudsScreen::showStart() {
  // Row 0 is the kCreateNewFeudItem marker and the feuds follow it sorted, which List1_Click
  // relies on.
  fillSortedAfterMarker(List1, kCreateNewFeudItem, feudItems(session_.model.openPromotion.PGFeudsList));
  InfoLabel->setText(QString::fromLatin1(kStartInfo));
  setListGeometry(true);
  showList();
  PGFstage = FeudStage::START;
  setLeaveEnabled(true);
}

void PreGameFeudsScreen::showList() {
  List1->show();
  // Each step of the wizard starts on its list; a screen still to be shown
  // gets its focus as it opens.
  if (isVisible()) List1->setFocus(Qt::OtherFocusReason);
}

void PreGameFeudsScreen::showTypeList() {
  setListGeometry(false);
  // Row 0 here is kBackItem, which List1_Click treats as going back a stage.
  fillSortedAfterMarker(List1, kBackItem, {kSinglesFeudItem, kTagTeamFeudItem});
  InfoLabel->setText(QString::fromLatin1(kTypeInfo));
  showList();
  PGFstage = FeudStage::TYPE;
}

void PreGameFeudsScreen::showGenderList() {
  setListGeometry(false);
  fillSortedAfterMarker(List1, kBackItem, {"Male", "Female"});
  InfoLabel->setText(QString::fromLatin1(kGenderInfo));
  showList();
  PGFstage = FeudStage::GENDER;
}

// Every way into the participants stage fills the choosers afresh, so they
// never show another feud's or another promotion's wrestlers.
void PreGameFeudsScreen::enterPeople() {
  PGFstage = FeudStage::PEOPLE;
  const OpenPromotion& open = session_.model.openPromotion;
  // Which wrestlers are offered depends on the roster, the promotion, the draft's gender, the
  // existing feuds and the record being edited, if any.
  const std::vector<std::string> offer =
      participantOffer(session_.model.roster, open.PromEditing, draft_.gender, open.PGFeudsList, PGFRecordIndex);
  // The choosers show the draft's wrestlers only when the draft names one or a stored record is
  // being edited; otherwise each one sits on row 0, the kSelectWrestlerItem marker. A name that is
  // no longer offered gives -1, which falls back to 0.
  const bool preselect = !draft_.wrestlers[0].empty() || PGFRecordIndex.has_value();
  const auto boxes = choosers();
  offered_->setStringList(sortedItemsAfterMarker(kSelectWrestlerItem, offer));
  for (std::size_t k = 0; k < 4; ++k) {
    showShared(boxes[k], offered_);
    const int at = preselect && !draft_.wrestlers[k].empty()
                       ? boxes[k]->findText(fromCp1252(draft_.wrestlers[k]), Qt::MatchExactly | Qt::MatchCaseSensitive)
                       : 0;
    boxes[k]->setCurrentIndex(at < 0 ? 0 : at);
  }
  InfoLabel->setText(QString::fromLatin1(kPeopleInfo));
  List1->hide();
  // A Singles feud shows only W1 and W4, one chooser above VS and one below it.
  const bool pairs = draft_.type != "Singles";
  W1Combo->show();
  W4Combo->show();
  W2Combo->setVisible(pairs);
  W3Combo->setVisible(pairs);
  VersusLabel->show();
  BackLabel->show();
  AcceptLabel->show();
  W1Combo->setFocus(Qt::OtherFocusReason);  // the list that had it is hidden
}

void PreGameFeudsScreen::hidePeople() {
  for (QComboBox* box : choosers()) box->hide();
  VersusLabel->hide();
  BackLabel->hide();
  AcceptLabel->hide();
}

void PreGameFeudsScreen::showFinal(bool withDelete) {
  infolabel2->setText(fromCp1252(heatQuestion(session_.model.identity)));
  const std::optional<std::string> matchup = feudMatchup(draft_);
  // The matchup text is used when feudMatchup gives one; otherwise InfoLabel keeps its current
  // text. The date question is added after it in both cases.
  const QString lead = matchup ? fromCp1252(*matchup) : InfoLabel->text();
  InfoLabel->setText(lead + QStringLiteral("\n\n") + QString::fromLatin1(kDateQuestion));
  List1->hide();
  for (QComboBox* box : choosers()) box->hide();
  VersusLabel->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{infolabel2, DayCombo, NumCombo, MonthCombo, YearCombo,
                                                    Shape1, FeudBarImage, HScroll1, BackLabel, AcceptLabel})
    w->show();
  // The image shares its place with the Shape1 frame, so it is raised to be drawn on top.
  FeudBarImage->raise();
  // Delete appears only for a stored feud: openFeud passes true and acceptParticipants passes
  // false.
  DeleteLabel->setVisible(withDelete);
  PGFstage = FeudStage::FINAL;
}

void PreGameFeudsScreen::hideFinal() {
  for (QWidget* w : std::initializer_list<QWidget*>{infolabel2, DayCombo, NumCombo, MonthCombo, YearCombo,
                                                    Shape1, FeudBarImage, HScroll1, BackLabel, AcceptLabel,
                                                    DeleteLabel})
    w->hide();
}

// ---- The list -----------------------------------------------------------------

void PreGameFeudsScreen::List1_Click() {
  QListWidgetItem* item = List1->currentItem();
  // The list is hidden in PEOPLE and FINAL, so a click that arrives there is ignored.
  if (item == nullptr || List1->isHidden()) return;
  const std::string text = toCp1252(item->text());
  switch (PGFstage) {
    case FeudStage::START:
      if (List1->currentRow() == 0)
        createNew();
      else
        openFeud(text);
      break;
    case FeudStage::TYPE:
      if (List1->currentRow() == 0) {
        showStart();
      } else {
        // Any item other than the tag-team item makes the feud Singles.
        draft_.type = text == kTagTeamFeudItem ? "Tag Team" : "Singles";
        showGenderList();
      }
      break;
    case FeudStage::GENDER:
      if (List1->currentRow() == 0) {
        showTypeList();
      } else {
        draft_.gender = text;
        enterPeople();
      }
      break;
    case FeudStage::PEOPLE:
    case FeudStage::FINAL:
      break;
  }
}

void PreGameFeudsScreen::createNew() {
  // Only the wrestlers, date and heat are taken from the fresh feud; the TYPE and GENDER stages
  // then set the draft's type and gender.
  const FeudDraft fresh = newFeud(session_.model.identity);
  draft_.wrestlers = fresh.wrestlers;
  setPickers(fresh.date);
  setHeat(fresh.heat);
  setLeaveEnabled(false);
  // Without an index, Accept stores a new record and DeleteLabel_Click does nothing.
  PGFRecordIndex.reset();
  showTypeList();
}

void PreGameFeudsScreen::openFeud(const std::string& item) {
  const OpenPromotion& open = session_.model.openPromotion;
  const std::optional<std::size_t> k = findFeudByItem(open.PGFeudsList, item);
  if (!k) return;  // the list is built from the records, so every item has one
  setLeaveEnabled(false);
  PGFRecordIndex = k;
  // An opened feud goes straight to FINAL, and Back from there enters PEOPLE with its wrestlers
  // preselected because PGFRecordIndex is set.
  draft_ = loadFeud(open.PGFeudsList[*k], session_.model.roster, session_.model.identity);
  setPickers(draft_.date);
  setHeat(draft_.heat);
  showFinal(true);
  DayCombo->setFocus(Qt::OtherFocusReason);  // the list that had it is hidden
}

// ---- Buttons ----------------------------------------------------------------------

void PreGameFeudsScreen::stepBack() {
  // Escape at TYPE or GENDER chooses row 0, the "- Back -" marker, as a click on it would.
  switch (PGFstage) {
    case FeudStage::TYPE:
    case FeudStage::GENDER:
      setChoice(List1, 0);  // "- Back -"
      break;
    case FeudStage::PEOPLE:
    case FeudStage::FINAL:
      if (BackLabel->isVisible()) BackLabel_Click();
      break;
    case FeudStage::START:
      // The list of feuds is left as its Cancel leaves it, question first.
      if (Label17->isVisible() && Label17->isEnabled()) Label17_Click();
      break;
  }
}

// Back from PEOPLE returns to the gender list, and Back from FINAL rebuilds PEOPLE through
// enterPeople, so the choosers are refilled.
void PreGameFeudsScreen::BackLabel_Click() {
  if (PGFstage == FeudStage::PEOPLE) {
    hidePeople();
    showGenderList();
  } else if (PGFstage == FeudStage::FINAL) {
    hideFinal();
    enterPeople();
  }
}

// One Accept button serves both PEOPLE and FINAL.
void PreGameFeudsScreen::AcceptLabel_Click() {
  if (PGFstage == FeudStage::PEOPLE)
    acceptParticipants();
  else
    acceptFeud();
}

void PreGameFeudsScreen::acceptParticipants() {
  std::array<std::string, 4> chosen;
  const auto boxes = choosers();
  // All four choosers are read even when W2 and W3 are hidden for Singles, and
  // checkChosenParticipants is given the type.
  for (std::size_t k = 0; k < 4; ++k) chosen[k] = comboText(boxes[k]);
  const std::vector<std::string> problems = checkChosenParticipants(draft_.type, chosen);
  for (const std::string& p : problems) services_.dialogs.warning(fromCp1252(p));
  // Every problem is shown before the return, and the draft keeps its earlier wrestlers.
  if (!problems.empty()) return;
  draft_.wrestlers = chosen;
  showFinal(false);
}

void PreGameFeudsScreen::acceptFeud() {
  PackModel& model = session_.model;
  const std::string feudsFile = openFeudsFileName(model);
  // A feud in a damaged file is refused before the confirmation is asked.
  if (isPartialFeud(model.openPromotion, PGFRecordIndex)) {
    services_.dialogs.warning(fromCp1252(damagedFeudMessage(feudsFile)));
    return;
  }
  if (services_.dialogs.askYesNo(QuestionKind::Safe, QString::fromLatin1(kConfirmFeudQuestion)) != Answer::Yes) return;
  // The date and heat are read from the pickers and the bar into a copy, so draft_ keeps its
  // values if the feud is not stored.
  FeudDraft draft = draft_;
  draft.date = pickers();
  draft.heat = HScroll1->value();
  // The qualification reaches the free function, because the member acceptFeud would otherwise
  // hide it.
  const FeudAcceptance result = editor::acceptFeud(model, draft, PGFRecordIndex, feudsFile);
  for (const std::string& w : result.warnings) services_.dialogs.warning(fromCp1252(w));
  // Warnings are shown even when the feud is stored; a feud that is not stored leaves the screen
  // at FINAL.
  if (!result.stored) return;
  services_.dialogs.information(QString::fromLatin1(kFeudAdded));
  hideFinal();
  showStart();
}

void PreGameFeudsScreen::DeleteLabel_Click() {
  if (!PGFRecordIndex) return;
  if (services_.dialogs.askYesNo(QuestionKind::Destructive, QString::fromLatin1(kDeleteQuestion)) != Answer::Yes)
    return;
  // The index no longer names a record after the delete, so it is reset at once.
  deleteFeud(session_.model.openPromotion, *PGFRecordIndex);
  PGFRecordIndex.reset();
  services_.dialogs.information(QString::fromLatin1(kFeudDeleted));
  hideFinal();
  showStart();
}

void PreGameFeudsScreen::Label34_Click() {
  // A failed check leaves the screen at START with the error log over it, and neither callback is
  // called.
  const FeudsConfirmation result = confirmPreGameFeuds(session_.model, session_.checks);
  if (!result.ok) {
    // The repaired lengths and side names stay; the list shows them.
    showStart();
    errorLog_.setReport(result.report);
    errorLog_.setAction(QString::fromLatin1(ErrorLogAction::Next));
    errorLog_.showOver(this);
    return;
  }
  // Either callback may be unset, and each is called only when set.
  if (sectionConfirmed) sectionConfirmed(result.label);
  if (returnToPromotionOverview) returnToPromotionOverview(this);
}

void PreGameFeudsScreen::Label17_Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Destructive, QString::fromLatin1(kCancelQuestion)) != Answer::Yes)
    return;
  // The feuds go back to the snapshot taken in openFrom before control returns to the overview.
  restoreFeuds(session_.model.openPromotion, openedWith_);
  if (returnToPromotionOverview) returnToPromotionOverview(this);
}

// ---- Heat bar and date pickers ----------------------------------------------------

int PreGameFeudsScreen::barWidthTwips() const { return HScroll1->value() * kFullBarTwips / 100; }

// Setting an unchanged value emits no valueChanged, so the signal is blocked and the redraw is
// called directly; the bar is then drawn on every call.
void PreGameFeudsScreen::setHeat(int heat) {
  {
    const QSignalBlocker quiet(HScroll1);
    HScroll1->setValue(heat);
  }
  HScroll1_Change();
}

void PreGameFeudsScreen::HScroll1_Change() {
  // Only the full value of 100 shows the hot picture.
  const bool hot = HScroll1->value() == 100;
  FeudBarImage->setPixmap(QPixmap(hot ? QStringLiteral(":/images/feud_hot.png")
                                      : QStringLiteral(":/images/feud_warm.png")));
  FeudBarImage->setProperty("fill", hot ? QStringLiteral("hot") : QStringLiteral("warm"));
  // The width follows the value, so a value of 25 gives 25 * 8000 / 100 = 2000 twips.
  placeTwips(FeudBarImage, kBarLeft, kBarTop, barWidthTwips(), kBarHeight);
}

// A part of the date that is not among a picker's items leaves that picker blank.
void PreGameFeudsScreen::setPickers(const DateRegister& date) {
  showText(DayCombo, date.day);
  showText(NumCombo, date.num);
  showText(MonthCombo, date.month);
  showText(YearCombo, date.year);
}

DateRegister PreGameFeudsScreen::pickers() const {
  return {comboText(DayCombo), comboText(NumCombo), comboText(MonthCombo), comboText(YearCombo)};
}

// The clamped date is written back to all four pickers, so DayCombo's weekday is updated as well.
void PreGameFeudsScreen::DatePicker_Click() { setPickers(DateComboClamp(pickers())); }

}  // namespace editor

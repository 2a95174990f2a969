/*
 * Runs one panel of controls laid over the wrestler editor screen, reused for every kind of edit.
 * open() copies the wrestler into e_, hides whatever the previous kind left, resets the shared
 * controls, and lays out, fills and preselects only the controls that kind needs. The click
 * handlers then act on kind_ and are ignored while open_ is false. Confirm gathers every control's
 * state through entry() and passes it to ConfirmEditBox. If that returns no messages, the box
 * reports e_ through confirmed, hides, calls closed, and hands the focus back through keys_.
 * Cancel takes the same closing steps without confirmed.
 */
#include "wrestler_editor/WrestlerEditBox.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

#include "common/date_service.h"
#include "common/paths.h"
#include "roster/wrestler_handover.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/EditorFont.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/PickerBox.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/SortedList.h"
#include "ui/TextConvert.h"
#include "ui/TypingLimiter.h"
#include "wrestler_editor/edit_box_dates.h"
#include "wrestler_editor/edit_box_lists.h"

namespace editor {

namespace {

// Colour of the header and both headings.
constexpr VbColour kYellow = 0x0000FFFF;
// Placeholder that the preview shows when a chosen picture cannot be found or decoded.
constexpr const char* kNoPic = ":/images/nopic.png";
// File patterns passed to File1 to list the pictures in the people pictures folder.
constexpr const char* kPicturePatterns = "*.jpg;*.gif;*.bmp";

// Every pack string reaches the controls through this Cp1252 conversion, and toCp1252 takes it
// back the other way.
QString q(const std::string& text) { return fromCp1252(text); }

// A null item yields an empty string, so callers such as switchEntry and entry() treat "no current
// row" as empty text.
std::string textOf(const QListWidgetItem* item) {
  return item ? toCp1252(item->text()) : std::string();
}

// Returns the texts in row order, converted back to Cp1252, so entry() hands Confirm the SELECTED
// list as it is shown.
std::vector<std::string> itemsOf(const QListWidget* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(toCp1252(list->item(i)->text()));
  return items;
}

QListWidget* makeList(QWidget* screen, const char* name) {
  auto* list = new QListWidget(screen);
  list->setObjectName(QString::fromLatin1(name));
  // Navy with white text at the size of every other picker's list.
  setBackColour(list, Navy);
  setForeColour(list, White);
  setEditorFont(list, 12);
  // Rows of one height: a list of thousands of names lays out at once.
  list->setUniformItemSizes(true);
  return list;
}

QComboBox* makeCombo(QWidget* screen, const char* name) {
  auto* combo = new QComboBox(screen);
  combo->setObjectName(QString::fromLatin1(name));
  setEditorFont(combo, 11);
  return combo;
}

// Toggles start without a caption; each kind that uses them sets its own captions when it opens.
LabelButton* makeToggle(QWidget* screen, const char* name) {
  return makeNavyButton(screen, name, "", 11);
}

}  // namespace

// The box starts closed: every control is built as a child of the screen and then hidden, and
// open_ stays false until open().
WrestlerEditBox::WrestlerEditBox(QWidget* screen, const PackModel& model, Services& services,
                                 const std::string& databaseName)
    : QObject(screen), model_(model), services_(services), databaseName_(databaseName) {
  buildControls(screen);
  hideBox();
}

void WrestlerEditBox::buildControls(QWidget* screen) {
  Shape2 = makeBoxPanel(screen, "Shape2");

  BoxHeader = makeLabel(screen, QStringLiteral("BoxHeader"));
  BoxHeader->setAlignment(Qt::AlignCenter);
  setForeColour(BoxHeader, kYellow);
  setEditorFont(BoxHeader, 18);

  BoxText = new QLineEdit(screen);
  BoxText->setObjectName(QStringLiteral("BoxText"));
  setBackColour(BoxText, White);
  setForeColour(BoxText, Black);
  setEditorFont(BoxText, 11);
  // 200 is the default limit; open() restores it each time because some kinds lower it or pass -1.
  setTypingLimit(BoxText, 200);
  connect(BoxText, &QLineEdit::textChanged, this, [this] { BoxTextChange(); });
  // Enter in the box's text confirms the box.
  connect(BoxText, &QLineEdit::returnPressed, this, [this] {
    // Enter confirms only while the text line is showing.
    if (!BoxText->isHidden()) BoxConfirmClick();
  });

  BoxList1 = makeList(screen, "BoxList1");
  BoxList2 = makeList(screen, "BoxList2");
  BoxList3 = makeList(screen, "BoxList3");
  // BoxList1 starts in the one-list role; openTwoLists switches it, and open() switches it back
  // for every other kind.
  onUserChoice(BoxList1, ListRole::EditBoxOneList, [this] { BoxList1Click(); });
  onUserChoice(BoxList2, ListRole::EditBoxTwoLists, [this] { BoxList2Click(); });
  onUserChoice(BoxList3, ListRole::EditBoxOneList, [this] { BoxList3Click(); });

  BoxImage = makeLabel(screen, QStringLiteral("BoxImage"));
  BoxImage->setScaledContents(true);
  BoxImage->setFrameStyle(QFrame::Box | QFrame::Plain);

  BoxInfo = makeLabel(screen, QStringLiteral("BoxInfo"));
  BoxInfo->setWordWrap(true);
  BoxInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setForeColour(BoxInfo, White);
  setEditorFont(BoxInfo, 10);

  BoxButton = makeNavyButton(screen, "BoxButton", "", 11);
  connect(BoxButton, &LabelButton::clicked, this, [this] { BoxButtonClick(); });

  BoxHeading1 = makeLabel(screen, QStringLiteral("BoxHeading1"));
  BoxHeading2 = makeLabel(screen, QStringLiteral("BoxHeading2"));
  for (QLabel* heading : {BoxHeading1, BoxHeading2}) {
    heading->setAlignment(Qt::AlignCenter);
    setForeColour(heading, kYellow);
    setEditorFont(heading, 9);
  }

  GreyGold1 = makeToggle(screen, "GreyGold1");
  GreyGold2 = makeToggle(screen, "GreyGold2");
  GreyGold3 = makeToggle(screen, "GreyGold3");
  connect(GreyGold1, &LabelButton::clicked, this, [this] { GreyGoldClick(1); });
  connect(GreyGold2, &LabelButton::clicked, this, [this] { GreyGoldClick(2); });
  connect(GreyGold3, &LabelButton::clicked, this, [this] { GreyGoldClick(3); });

  ComboNumber = makeCombo(screen, "ComboNumber");
  ComboMonth = makeCombo(screen, "ComboMonth");
  ComboYear = makeCombo(screen, "ComboYear");
  fillCombo(ComboMonth, MonthEntries());
  for (QComboBox* combo : {ComboNumber, ComboMonth, ComboYear})
    onUserChoice(combo, [this] { ComboClick(); });

  DescriptionText = new QPlainTextEdit(screen);
  DescriptionText->setObjectName(QStringLiteral("DescriptionText"));
  DescriptionText->setReadOnly(true);
  DescriptionText->setCursorWidth(0);  // a read-only text shows no caret
  DescriptionText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setEditorFont(DescriptionText, 10);

  BoxCancel = makeNavyButton(screen, "BoxCancel", "Cancel", 18);
  BoxConfirm = makeNavyButton(screen, "BoxConfirm", "Confirm", 18);
  connect(BoxCancel, &LabelButton::clicked, this, [this] { BoxCancelClick(); });
  connect(BoxConfirm, &LabelButton::clicked, this, [this] { BoxConfirmClick(); });
  // Built only after every control exists, because it takes the full control list; Cancel is the
  // control that Escape acts on.
  keys_ = new BoxFocus(this, boxControls(), BoxCancel);

  // Single shot: BoxButtonClick starts it after a picture refresh, and Timer1_Timer shows the list
  // again kRefreshInterval (200 ms) later.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(kRefreshInterval);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

// hideBox hides in this order and open raises in this order. Shape2 comes first, so every other
// control is raised above the panel.
std::vector<QWidget*> WrestlerEditBox::boxControls() const {
  return {Shape2,      BoxHeader,   BoxList1,    BoxList2,   BoxList3,   BoxImage,
          BoxConfirm,  BoxCancel,   BoxInfo,     DescriptionText, BoxText, GreyGold1,
          GreyGold2,   GreyGold3,   BoxButton,   ComboNumber, ComboMonth, ComboYear,
          BoxHeading1, BoxHeading2};
}

// Stopping the timer keeps a pending refresh from showing the list after close. GreyGold2 is
// re-enabled because the manager and group kinds can disable it for a free agent. Clearing open_
// makes every handler ignore late signals.
void WrestlerEditBox::hideBox() {
  Timer1->stop();
  GreyGold2->setEnabled(true);
  for (QWidget* w : boxControls()) w->hide();
  open_ = false;
}

// Positions are in twips; Cancel and Confirm sit side by side along the panel's bottom edge.
void WrestlerEditBox::showButtons() {
  placeTwips(BoxCancel, 2380, 8540, 5077, 495);
  placeTwips(BoxConfirm, 7557, 8540, 5078, 495);
  BoxCancel->show();
  BoxConfirm->show();
}

// Any value other than 1 to 3 leaves all three unchosen. The choice is held only as the toggles'
// look, which chosenToggle reads back.
void WrestlerEditBox::chooseToggle(int which) {
  showMode(GreyGold1, which == 1);
  showMode(GreyGold2, which == 2);
  showMode(GreyGold3, which == 3);
}

// Checked from 1 to 3, so the lowest toggle shown in DarkYellow wins, and 0 means none is.
// Example: after chooseToggle(2), only GreyGold2 matches and 2 is returned.
int WrestlerEditBox::chosenToggle() const {
  const QColor chosen = toQColor(DarkYellow);
  if (backColour(GreyGold1) == chosen) return 1;
  if (backColour(GreyGold2) == chosen) return 2;
  if (backColour(GreyGold3) == chosen) return 3;
  return 0;
}

// A null pointer means "all promotions" to ManagerList, GroupList and MembersLine. The pointer
// points into e_, so it is valid only while e_ is not replaced.
const std::string* WrestlerEditBox::thisPromotion() const {
  return chosenToggle() == 2 ? &e_.PromotionComboChoice : nullptr;
}

void WrestlerEditBox::selectText(QListWidget* list, const std::string& text) {
  // The last equal entry stays selected, as repeated selections leave it.
  const QString wanted = q(text);
  int row = -1;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == wanted) row = i;
  if (row >= 0) setChoice(list, row);
}

void WrestlerEditBox::fillCombo(QComboBox* combo, const std::vector<std::string>& items) {
  // The combo is emptied first, so it holds exactly the items given.
  combo->clear();
  for (const std::string& item : items) combo->addItem(q(item));
}

void WrestlerEditBox::pickDate(const std::string& day, const std::string& month,
                               const std::string& year) {
  // All three first, then one clamp: a stored 29 February opens as stored.
  ComboNumber->setCurrentIndex(ComboNumber->findText(q(day)));
  ComboMonth->setCurrentIndex(ComboMonth->findText(q(month)));
  ComboYear->setCurrentIndex(ComboYear->findText(q(year)));
  ComboClick();
}

// Lets the screen record its focused control before it hides its own controls under the box.
void WrestlerEditBox::rememberFocus() { keys_->aboutToOpen(); }

// Only the promotions-they-work-in kind can refuse. It does so when WorkInLineProblem finds
// something wrong with the stored line, after showing that message as a warning.
bool WrestlerEditBox::mayOpen(EditBoxKind kind, const EditedWrestler& e) {
  if (kind != EditBoxKind::PromotionsTheyWorkIn) return true;
  const auto problem = WorkInLineProblem(e.multiproms);
  if (problem) services_.dialogs.warning(q(*problem));
  return !problem;
}

void WrestlerEditBox::open(EditBoxKind kind, const EditedWrestler& e) {
  // The box works on its own copy, so Cancel leaves the screen's wrestler as it was.
  e_ = e;
  kind_ = kind;
  // hideBox runs first so no control of the previous kind stays visible, and it clears open_,
  // which is set again below.
  hideBox();
  keys_->aboutToOpen();
  // Undoes the two-list role that an earlier promotions or attributes box may have set.
  setListRole(BoxList1, ListRole::EditBoxOneList);
  // The kinds share these: what an earlier box left there is no entry of this one.
  BoxText->clear();
  BoxInfo->clear();
  DescriptionText->clear();
  // Set before the kinds are filled, so handlers reached while filling, such as ComboClick from
  // pickDate, already act.
  open_ = true;
  setTypingLimit(BoxText, 200);
  placeTwips(Shape2, 2280, 840, 10455, 8295);
  placeTwips(BoxHeader, 2290, 1040, 10410, 495);
  BoxHeader->setText(QString::fromLatin1(editBoxCaption(kind)));
  Shape2->show();
  BoxHeader->show();
  // Raising Shape2 and then every control puts the whole box above the screen's own widgets, with
  // the panel beneath its controls.
  Shape2->raise();
  for (QWidget* w : boxControls()) w->raise();

  switch (kind) {
    case EditBoxKind::ProfilePicture:
      openPicture();
      break;
    case EditBoxKind::Description:
      showButtons();
      placeTwips(BoxText, 2480, 1875, 10055, 390);
      // Only the description passes -1 in place of a count.
      setTypingLimit(BoxText, -1);
      BoxText->setText(q(e_.WrestlerDesc));
      // Editing the line updates the preview below through BoxTextChange.
      BoxText->setCursorPosition(0);  // read from its start, not scrolled to its end
      BoxText->show();
      placeTwips(BoxInfo, 2820, 2865, 10055, 400);
      BoxInfo->setText(QStringLiteral(
          "How the description will appear in game (next to a profile picture):"));
      BoxInfo->show();
      placeTwips(DescriptionText, 2820, 3465, 9375, 1995);
      // The preview shows the stored text with its line breaks converted, in the same way it will
      // appear in the game.
      DescriptionText->setPlainText(fromCp1252Lines(e_.WrestlerDesc));
      DescriptionText->show();
      break;
    case EditBoxKind::RingStyle:
      placeTwips(BoxList1, 3588, 1875, 7840, 3500);
      fillSorted(BoxList1, RingStyleNames());
      placeTwips(BoxInfo, 3588, 5575, 7840, 1000);
      // RingStyleChoice maps the stored ring style value to the name as it appears in the list.
      selectText(BoxList1, RingStyleChoice(e_.RingStyle));
      BoxList1->show();
      BoxInfo->show();
      showButtons();
      break;
    case EditBoxKind::Manager:
      openManager();
      break;
    case EditBoxKind::TagTeam:
    case EditBoxKind::Stable:
      openGroup();
      break;
    case EditBoxKind::Finisher: {
      placeTwips(BoxText, 3588, 1875, 7840, 390);
      setTypingLimit(BoxText, 50);
      BoxText->setText(q(e_.FinisherName));
      BoxText->show();
      BoxText->selectAll();
      const char* captions[] = {"Pin", "Submission", "Top Rope"};
      // Each left edge is the previous left plus its width: 3588+2613=6201, 6201+2613=8814, and
      // 8814+2614=11428, the same right edge as the other controls (3588+7840).
      const int lefts[] = {3588, 6201, 8814};
      const int widths[] = {2613, 2613, 2614};
      LabelButton* toggles[] = {GreyGold1, GreyGold2, GreyGold3};
      for (int i = 0; i < 3; ++i) {
        toggles[i]->setText(QString::fromLatin1(captions[i]));
        placeTwips(toggles[i], lefts[i], 2475, widths[i], 495);
        toggles[i]->show();
      }
      chooseToggle(FinisherToggleOf(e_.finishertype));
      showButtons();
      break;
    }
    case EditBoxKind::ContractExpires: {
      // ContractOpeningOf supplies the year rows and the month and year to preselect, working from
      // the stored expiry date and the pack's start year.
      const ContractOpening o = ContractOpeningOf(e_.ContractExpiryDate, model_.identity.DataPackStartYear);
      placeTwips(ComboMonth, 4032, 1875, 3375, 465);
      placeTwips(ComboYear, 7607, 1875, 3375, 465);
      // The years are filled before the month is chosen, so the chosen year exists when ComboClick
      // runs.
      fillCombo(ComboYear, o.years);
      ComboYear->setCurrentIndex(ComboYear->findText(q(o.year)));
      ComboMonth->setCurrentIndex(ComboMonth->findText(q(o.month)));
      ComboClick();
      ComboMonth->show();
      ComboYear->show();
      placeTwips(BoxButton, 4032, 2475, 6950, 495);
      BoxButton->setText(QStringLiteral("Generate Random Date"));
      BoxButton->show();
      placeTwips(BoxInfo, 4032, 3300, 6950, 1000);
      BoxInfo->setText(q("Data Pack Start Date: " + e_.StartDateOfPack));
      BoxInfo->show();
      showButtons();
      break;
    }
    case EditBoxKind::Retire: {
      BoxList3->clear();
      for (const std::string& row : RetireEntries()) BoxList3->addItem(q(row));
      // RetireOpeningOf may normalise the stored value; e_ keeps the normalised form.
      const RetireOpening o = RetireOpeningOf(e_.RetireStat);
      e_.RetireStat = o.RetireStat;
      // Row 0 is the row that BoxList3Click gives the year-retired layout. Any other stored row
      // gets the taller list with the year field hidden before it is chosen.
      if (o.position == 0) {
        setChoice(BoxList3, 0);
      } else {
        retireLayout(false);
        setChoice(BoxList3, o.position);
      }
      BoxList3->show();
      placeTwips(BoxInfo, 3588, 7525, 7840, 700);
      BoxInfo->setText(QStringLiteral(
          "The number of years is the length of time until the wrestler considers retiring."));
      BoxInfo->show();
      showButtons();
      break;
    }
    case EditBoxKind::PromotionsTheyWorkIn: {
      const WorkInLists lists =
          WorkInListsOf(e_.multiproms, model_.fedTable, e_.PromotionComboChoice);
      openTwoLists(lists.available, lists.selected);
      BoxInfo->setText(q(WorkInInfo(e_.PromotionComboChoice)));
      break;
    }
    case EditBoxKind::Attributes: {
      // The celebrity entry is the only one, placed in SELECTED when the stored attributes contain
      // the CELEB tag and in AVAILABLE otherwise.
      const bool celebrity = e_.AttributesStat.find("<CELEB>") != std::string::npos;
      const std::vector<std::string> one{kCelebrity};
      openTwoLists(celebrity ? std::vector<std::string>{} : one,
                   celebrity ? one : std::vector<std::string>{});
      BoxInfo->setText(QString::fromLatin1(kAttributesInfo));
      break;
    }
    case EditBoxKind::Status:
      openStatus();
      break;
    case EditBoxKind::CustomPromotionInitials:
      placeTwips(BoxInfo, 2580, 1875, 10410, 495);
      BoxInfo->setText(QStringLiteral(
          "Enter the initials of the promotion this wrestler is under contract to:"));
      BoxInfo->show();
      placeTwips(BoxText, 4372, 2575, 6270, 390);
      // Initials are limited to 10 characters, and the line always opens empty rather than
      // prefilled.
      setTypingLimit(BoxText, 10);
      BoxText->clear();
      BoxText->show();
      BoxText->setFocus();
      showButtons();
      break;
    case EditBoxKind::DateOfBirth:
      openBirthDate();
      break;
    case EditBoxKind::Height:
    case EditBoxKind::Weight:
      openMeasure(kind == EditBoxKind::Height);
      break;
    case EditBoxKind::YearOfInRingDebut:
      placeTwips(BoxText, 3588, 1875, 7840, 390);
      setTypingLimit(BoxText, 50);
      // A stored "Unknown" opens as an empty line, which the info text below says means no in-ring
      // career.
      BoxText->setText(e_.DebutLabel == "Unknown" ? QString() : q(e_.DebutLabel));
      BoxText->show();
      BoxText->selectAll();
      placeTwips(BoxInfo, 3588, 2800, 7840, 5500);
      BoxInfo->setText(q("Enter the full year, e.g. 2023.\r\n\r\nCannot be later than the year "
                         "this Data Pack begins, " +
                         model_.identity.DataPackStartYear +
                         ".\r\n\r\nIf this person has not had an in-ring career at all, leave "
                         "the box blank."));
      BoxInfo->show();
      showButtons();
      break;
    case EditBoxKind::Division:
      placeTwips(BoxList1, 3588, 1875, 7840, 3500);
      fillSorted(BoxList1, BoxDivisionNames(model_, e_.PromotionComboChoice));
      // Row 0 is the fallback; selectText moves the choice to the stored division only when the
      // list holds it. An empty list gets no selection.
      if (BoxList1->count() > 0) setChoice(BoxList1, 0);
      selectText(BoxList1, e_.DivName);
      BoxList1->show();
      placeTwips(BoxInfo, 3588, 5575, 7840, 1500);
      BoxInfo->setText(QStringLiteral(
          "Select the Division you want to put this person into.\n\nYou can create and edit "
          "Divisions from the Promotion Overview screen of the Editor."));
      BoxInfo->show();
      showButtons();
      break;
  }
  // Called once every control of the kind is shown, so keys_ can place the focus among them.
  keys_->opened();
}

// ---- Profile Picture ----

void WrestlerEditBox::openPicture() {
  // fillPictureList selects this name, so it must be set before the list is filled.
  ChosenPicFilename = e_.ProfilePicFilename;
  showButtons();
  placeTwips(BoxList1, 2480, 1875, 7855, 4215);
  fillPictureList();
  const std::string chosen = textOf(BoxList1->currentItem());
  // Row 0 is the no-image marker. Only a later row names a file, so row 0 or no row at all stores
  // "None".
  if (BoxList1->currentRow() > 0) {
    showPicture(chosen);
    ChosenPicFilename = chosen;
  } else {
    showPicture(std::string());
    ChosenPicFilename = "None";
  }
  const PackPath folder = peoplePicturesDir(model_.packFolder());
  placeTwips(BoxInfo, 2480, 6290, 10055, 2150);
  BoxInfo->setText(q("Wrestler images are located in: " + shownFolderPath(folder, true) +
                     "\r\n\r\nRecommended size: 200 x 200 pixels\r\n\r\nNote: If no image is "
                     "specified, the game will try to find one."));
  BoxInfo->show();
  placeTwips(BoxButton, 10535, 4975, 1995, 990);
  BoxButton->setText(QStringLiteral("Refresh List"));
  // Refreshing swaps this for a wait cursor, and Timer1_Timer restores it.
  BoxButton->setCursor(Qt::PointingHandCursor);
  BoxButton->show();
  BoxList1->show();
  placeTwips(BoxImage, 10535, 1875, 1995, 1995);
  BoxImage->show();
}

void WrestlerEditBox::fillPictureList() {
  // Filled and selected while hidden: the hidden list's click changes nothing.
  fillSortedAfterMarker(BoxList1, kNoImageEntry,
                        File1(peoplePicturesDir(model_.packFolder()), kPicturePatterns));
  // Row 0 is chosen first, so a stored name missing from the folder leaves the no-image marker
  // chosen.
  setChoice(BoxList1, 0);
  selectText(BoxList1, ChosenPicFilename);
}

void WrestlerEditBox::showPicture(const std::string& name) {
  // An empty name clears both the kept pixmap and the shown one.
  if (name.empty()) {
    preview_ = QPixmap();
    BoxImage->clear();
    return;
  }
  // The file is looked up ignoring case. A name with no matching file gets a null pixmap and so
  // shows the placeholder too.
  const std::optional<PackPath> file =
      findNoCase(peoplePicturesDir(model_.packFolder()), PackText(name));
  preview_ = file ? loadPicture(*file) : QPixmap();
  // A picture that cannot be decoded previews as the placeholder and stays the choice.
  BoxImage->setPixmap(preview_.isNull() ? QPixmap(QString::fromLatin1(kNoPic)) : preview_);
}

// ---- Manager, Tag Team, Stable ----

void WrestlerEditBox::openManager() {
  placeTwips(GreyGold1, 3588, 1875, 3920, 495);
  placeTwips(GreyGold2, 7508, 1875, 3920, 495);
  GreyGold1->setText(QStringLiteral("All Wrestlers"));
  GreyGold2->setText(QStringLiteral("This Promotion"));
  // The manager box always opens on All Wrestlers; This Promotion is disabled for a free agent.
  chooseToggle(1);
  GreyGold2->setEnabled(e_.PromotionComboChoice != kEditorFreeAgent);
  GreyGold1->show();
  GreyGold2->show();
  placeTwips(BoxList1, 3588, 2390, 7840, 5900);
  fillManagerList();
  BoxList1->show();
  showButtons();
}

void WrestlerEditBox::fillManagerList() {
  const std::vector<std::string> list =
      ManagerList(model_.roster, e_.WrestlerEditing, thisPromotion());
  fillSorted(BoxList1, list);
  // ManagerChoice decides which row stands for the stored valet.
  selectText(BoxList1, ManagerChoice(list, e_.Valet));
}

void WrestlerEditBox::openGroup() {
  const bool tagTeam = kind_ == EditBoxKind::TagTeam;
  placeTwips(GreyGold1, 3588, 1875, 3920, 495);
  placeTwips(GreyGold2, 7508, 1875, 3920, 495);
  GreyGold1->setText(tagTeam ? QStringLiteral("All Tag Teams") : QStringLiteral("All Stables"));
  GreyGold2->setText(QStringLiteral("This Promotion"));
  const bool freeAgent = e_.PromotionComboChoice == kEditorFreeAgent;
  // Unlike the manager box, the group box opens on This Promotion unless the wrestler is a free
  // agent, who can only have All.
  chooseToggle(freeAgent ? 1 : 2);
  GreyGold2->setEnabled(!freeAgent);
  GreyGold1->show();
  GreyGold2->show();
  placeTwips(BoxList1, 3588, 2390, 7840, 3900);
  placeTwips(BoxInfo, 3588, 6490, 7840, 2000);
  // BoxInfo and BoxText are placed but stay hidden until a list click chooses a group or the
  // add-new entry.
  placeTwips(BoxText, 3588, 6990, 7840, 390);
  setTypingLimit(BoxText, 50);
  fillGroupList();
  showButtons();
}

void WrestlerEditBox::fillGroupList() {
  const bool tagTeam = kind_ == EditBoxKind::TagTeam;
  const std::string& caption = tagTeam ? e_.TagTeam : e_.Stable;
  BoxList1->hide();
  fillSorted(BoxList1, GroupList(model_.roster, tagTeam ? GroupKind::TagTeam : GroupKind::Stable,
                                 thisPromotion(), caption));
  // GroupChoice maps the stored group name to the row that represents it.
  selectText(BoxList1, GroupChoice(caption));
  BoxList1->show();
}

// ---- Two lists ----

void WrestlerEditBox::openTwoLists(const std::vector<std::string>& available,
                                   const std::vector<std::string>& selected) {
  setListRole(BoxList1, ListRole::EditBoxTwoLists);
  placeTwips(BoxList1, 2380, 2375, 5078, 3500);
  placeTwips(BoxList2, 7558, 2375, 5077, 3500);
  fillSorted(BoxList1, available);
  fillSorted(BoxList2, selected);
  placeTwips(BoxHeading1, 2380, 1875, 5078, 255);
  placeTwips(BoxHeading2, 7558, 1875, 5078, 255);
  BoxHeading1->setText(QStringLiteral("AVAILABLE"));
  BoxHeading2->setText(QStringLiteral("SELECTED"));
  BoxHeading1->show();
  BoxHeading2->show();
  placeTwips(BoxInfo, 2380, 6025, 10055, 1500);
  BoxInfo->show();
  BoxList1->show();
  BoxList2->show();
  showButtons();
  // Switching between the two lists is enabled only once both are filled.
  ListSwitchEnabled = true;
}

// Moves the current entry of one list into the other in sorted order. Example: clicking an
// available promotion adds it to SELECTED, selects it there and removes its row from AVAILABLE.
void WrestlerEditBox::switchEntry(QListWidget* from, QListWidget* to) {
  if (!ListSwitchEnabled) return;
  const int row = from->currentRow();
  const std::string entry = textOf(from->currentItem());
  // No row, or a row with empty text, moves nothing.
  if (row < 0 || entry.empty()) return;
  if (kind_ == EditBoxKind::Attributes && entry == kCelebrity)
    BoxInfo->setText(fromCp1252Lines(CelebrityInfo()));
  addSorted(to, entry);
  // The selection in the other list runs its click, which must not move it back.
  ListSwitchEnabled = false;
  selectText(to, entry);
  ListSwitchEnabled = true;
  // takeItem detaches the row and delete frees it; the row number was read before the other list
  // changed.
  delete from->takeItem(row);
  to->setFocus();
}

// ---- Status and Date of Birth ----

void WrestlerEditBox::openStatus() {
  placeTwips(GreyGold1, 3588, 1875, 3920, 495);
  placeTwips(GreyGold2, 7508, 1875, 3920, 495);
  GreyGold1->setText(QStringLiteral("Available"));
  GreyGold2->setText(QStringLiteral("Unavailable"));
  placeTwips(BoxHeading1, 3305, 2675, 8405, 255);
  BoxHeading1->setText(QStringLiteral("RETURN DATE"));
  placeTwips(ComboNumber, 3305, 3030, 1455, 465);
  placeTwips(ComboMonth, 4860, 3030, 3375, 465);
  placeTwips(ComboYear, 8335, 3030, 3375, 465);
  // StatusOpeningOf decides, from the stored injury and the pack identity, whether the wrestler
  // opens as unavailable, which return date to preselect and which years to offer.
  const StatusOpening o = StatusOpeningOf(e_.injury, model_.identity);
  fillCombo(ComboNumber, DayEntries());
  fillCombo(ComboYear, o.years);
  pickDate(o.date.day, o.date.month, o.date.year);
  placeTwips(BoxHeading2, 3305, 3840, 8405, 255);
  BoxHeading2->setText(QStringLiteral("DETAILS"));
  placeTwips(BoxText, 3305, 4195, 8405, 390);
  setTypingLimit(BoxText, 50);
  BoxText->setText(q(e_.status));
  placeTwips(BoxInfo, 3305, 4895, 8405, 3000);
  // Built from the day and month as pickDate left them after clamping.
  BoxInfo->setText(fromCp1252Lines(StatusExample(toCp1252(ComboNumber->currentText()),
                                                 toCp1252(ComboMonth->currentText()),
                                                 e_.StartDateOfPack)));
  chooseToggle(o.unavailable ? 2 : 1);
  // An available wrestler opens with the return date, details and example hidden.
  showReturnDate(o.unavailable);
  if (o.unavailable) BoxText->setFocus();
  GreyGold1->show();
  GreyGold2->show();
  showButtons();
}

// Shows or hides everything that belongs to an unavailable status, the details line and example
// text included.
void WrestlerEditBox::showReturnDate(bool shown) {
  for (QWidget* w : std::vector<QWidget*>{BoxHeading1, BoxHeading2, ComboNumber, ComboMonth,
                                          ComboYear, BoxText, BoxInfo})
    w->setVisible(shown);
}

void WrestlerEditBox::openBirthDate() {
  placeTwips(ComboNumber, 3305, 3030, 1455, 465);
  placeTwips(ComboMonth, 4860, 3030, 3375, 465);
  placeTwips(ComboYear, 8335, 3030, 3375, 465);
  placeTwips(BoxInfo, 3305, 3895, 8405, 3000);
  const BirthOpening o = BirthOpeningOf(e_.DOBcode, model_.identity.DataPackStartYear);
  fillCombo(ComboNumber, DayEntries());
  fillCombo(ComboYear, o.years);
  // pickDate ends in ComboClick, which fills BoxInfo with the age for this kind, so no age text is
  // set here.
  pickDate(o.date.day, o.date.month, o.date.year);
  for (QWidget* w : std::vector<QWidget*>{ComboNumber, ComboMonth, ComboYear, BoxInfo}) w->show();
  showButtons();
}

void WrestlerEditBox::openMeasure(bool height) {
  placeTwips(BoxText, 3588, 1875, 7840, 390);
  setTypingLimit(BoxText, 50);
  BoxText->setText(q(height ? e_.HeightStat : e_.WeightStat));
  BoxText->show();
  BoxText->selectAll();
  // The height info box is 500 twips shorter than the weight info box.
  placeTwips(BoxInfo, 3588, 2800, 7840, height ? 5000 : 5500);
  BoxInfo->setText(fromCp1252Lines(
      MeasureInfo(height, e_.gender == GenderChoice::MaleLabel, databaseName_)));
  BoxInfo->show();
  showButtons();
}

// Retired moves the list down to 2375 and places the year-retired heading and line in the row at
// 1875. Otherwise the list starts at 1875 and the year field is hidden.
void WrestlerEditBox::retireLayout(bool retired) {
  if (retired) {
    placeTwips(BoxList3, 3588, 2375, 7840, 5000);
    placeTwips(BoxHeading1, 3388, 1875, 2415, 255);
    BoxHeading1->setText(QStringLiteral("YEAR RETIRED"));
    BoxHeading1->show();
    placeTwips(BoxText, 6088, 1875, 3000, 390);
    BoxText->setText(q(e_.RetireYear));
    BoxText->show();
    BoxText->setFocus();
  } else {
    placeTwips(BoxList3, 3588, 1875, 7840, 5500);
    BoxHeading1->hide();
    BoxText->hide();
  }
}

// ---- Handlers ----

void WrestlerEditBox::BoxList1Click() {
  if (!open_) return;
  const std::string selected = textOf(BoxList1->currentItem());
  switch (kind_) {
    case EditBoxKind::ProfilePicture:
      // While a refresh has the list hidden, its selection changes do not reach the preview.
      if (BoxList1->isHidden()) return;
      // Zero or less covers both the no-image marker row and having no row at all.
      if (BoxList1->currentRow() <= 0) {
        showPicture(std::string());
        ChosenPicFilename = "None";
      } else {
        showPicture(selected);
        ChosenPicFilename = selected;
      }
      return;
    case EditBoxKind::RingStyle:
      // A style without help text leaves the previous text in place.
      if (const std::string help = RingStyleHelp(selected); !help.empty())
        BoxInfo->setText(q(help));
      return;
    case EditBoxKind::TagTeam:
    case EditBoxKind::Stable: {
      const bool tagTeam = kind_ == EditBoxKind::TagTeam;
      if (selected == kAddNewEntry) {
        BoxInfo->setText(q(std::string("Enter the name of the ") + editBoxCaption(kind_) + ":"));
        BoxInfo->show();
        BoxText->clear();
        BoxText->show();
        // An arrow or a typed name only passes over it: the keys stay in the
        // list; Enter or a click goes on to the name.
        if (!movedByKey(BoxList1)) BoxText->setFocus();
      } else if (selected == kNoneEntry) {
        BoxInfo->hide();
        BoxText->hide();
      } else {
        // For an existing group, shows its members, worked out relative to the edited wrestler,
        // their stored group and the promotion filter.
        BoxInfo->setText(q(MembersLine(model_.roster, tagTeam ? GroupKind::TagTeam : GroupKind::Stable,
                                       selected, e_.WrestlerEditing, tagTeam ? e_.TagTeam : e_.Stable,
                                       thisPromotion())));
        BoxInfo->show();
        BoxText->hide();
      }
      return;
    }
    case EditBoxKind::PromotionsTheyWorkIn:
    case EditBoxKind::Attributes:
      // Clicking an available entry moves it into SELECTED; BoxList2Click moves entries the other
      // way.
      switchEntry(BoxList1, BoxList2);
      return;
    default:
      return;
  }
}

void WrestlerEditBox::BoxList2Click() {
  if (open_ && (kind_ == EditBoxKind::PromotionsTheyWorkIn || kind_ == EditBoxKind::Attributes))
    switchEntry(BoxList2, BoxList1);
}

void WrestlerEditBox::BoxList3Click() {
  if (!open_ || kind_ != EditBoxKind::Retire) return;
  if (BoxList3->currentRow() == 0)
    retireLayout(true);
  else if (BoxList3->y() != twipsToPixels(1875))
    retireLayout(false);
}

void WrestlerEditBox::GreyGoldClick(int which) {
  if (!open_) return;
  // The toggle is chosen first, because thisPromotion reads it when the lists are refilled.
  chooseToggle(which);
  switch (kind_) {
    case EditBoxKind::Manager:
      fillManagerList();
      return;
    case EditBoxKind::TagTeam:
    case EditBoxKind::Stable:
      fillGroupList();
      return;
    case EditBoxKind::Status:
      // Choosing Unavailable resets the return date to the first day and month rows and the second
      // year row, refreshes the example for 1 January, and clears the details.
      if (which == 2) {
        setChoice(ComboNumber, 0);
        setChoice(ComboMonth, 0);
        setChoice(ComboYear, 1);
        BoxInfo->setText(fromCp1252Lines(StatusExample("1", "January", e_.StartDateOfPack)));
        BoxText->clear();
      }
      showReturnDate(which == 2);
      return;
    default:
      return;
  }
}

void WrestlerEditBox::ComboClick() {
  const std::string day = toCp1252(ComboNumber->currentText());
  const std::string month = toCp1252(ComboMonth->currentText());
  const std::string year = toCp1252(ComboYear->currentText());
  // When BoxDateClamp returns a different day, that day is selected instead, found by its text
  // among the day rows.
  const std::string clamped = BoxDateClamp(day, month, year);
  if (clamped != day) ComboNumber->setCurrentIndex(ComboNumber->findText(q(clamped)));
  if (open_ && kind_ == EditBoxKind::DateOfBirth) {
    const PackIdentity& start = model_.identity;
    // The age is worked out against the data pack's start date and kept in WrestlerAge.
    WrestlerAge = CalcAndShowAge(clamped, month, year, start.DataPackStartNumber,
                                 start.DataPackStartMonth, start.DataPackStartYear);
    BoxInfo->setText(q(ageInfoText(WrestlerAge)));
  }
}

void WrestlerEditBox::BoxButtonClick() {
  if (!open_) return;
  if (kind_ == EditBoxKind::ContractExpires) {
    // The random month 1 to 12 maps to month rows 0 to 11 and the year 1 to 5 to year rows 0 to 4.
    // Example: month 3 and year 2 choose rows 2 and 1.
    const int month = services_.random.between(1, 12);
    const int year = services_.random.between(1, 5);
    setChoice(ComboMonth, std::clamp(month, 1, 12) - 1);
    setChoice(ComboYear, std::clamp(year, 1, 5) - 1);
  } else if (kind_ == EditBoxKind::ProfilePicture) {
    // The list is hidden while it is refilled, so the rows it passes through do not change the
    // preview; Timer1 shows it again.
    BoxButton->setCursor(Qt::WaitCursor);
    BoxList1->hide();
    fillPictureList();
    Timer1->start();
  }
}

void WrestlerEditBox::Timer1_Timer() {
  // If the box closed or changed kind before the timer fired, nothing is shown again.
  Timer1->stop();
  if (!open_ || kind_ != EditBoxKind::ProfilePicture) return;
  BoxList1->show();
  BoxButton->setCursor(Qt::PointingHandCursor);
}

void WrestlerEditBox::BoxTextChange() {
  // Keeps the preview in step with the typed description as it changes.
  if (open_ && kind_ == EditBoxKind::Description)
    DescriptionText->setPlainText(BoxText->text());
}

// Reads every control whatever the kind, including hidden ones; ConfirmEditBox uses what the kind
// needs. The retire position is -1 when no row is chosen.
EditBoxEntry WrestlerEditBox::entry() const {
  EditBoxEntry b;
  b.text = toCp1252(BoxText->text());
  b.textShown = !BoxText->isHidden();
  b.selected = textOf(BoxList1->currentItem());
  b.selectedList = itemsOf(BoxList2);
  b.retirePosition = BoxList3->currentRow();
  b.toggle = chosenToggle();
  b.date = {toCp1252(ComboNumber->currentText()), toCp1252(ComboMonth->currentText()),
            toCp1252(ComboYear->currentText())};
  b.pendingPicture = ChosenPicFilename;
  return b;
}

void WrestlerEditBox::BoxConfirmClick() {
  if (!open_) return;
  const std::vector<std::string> messages =
      ConfirmEditBox(kind_, entry(), e_, model_, services_.random);
  for (const std::string& message : messages) services_.dialogs.warning(q(message));
  if (!messages.empty()) return;
  // The kind is kept so both callbacks receive it after hideBox.
  const EditBoxKind kind = kind_;
  // Called while the box is still open, before it is hidden.
  if (confirmed) confirmed(kind, e_);
  hideBox();
  if (closed) closed(kind, true);
  keys_->closed();  // once the screen shows its controls again
}

// Nothing is reported as stored: the screen's wrestler was never touched, because the box worked
// on its own copy.
void WrestlerEditBox::BoxCancelClick() {
  if (!open_) return;
  const EditBoxKind kind = kind_;
  hideBox();
  if (closed) closed(kind, false);
  keys_->closed();
}

}  // namespace editor

/*
 * Lets the user pick a roster name or search every name in the Alter Egos data, then edit that
 * person's three other names in the pack model. Choosing a person stores the chosen name and
 * record index. Edit and Confirm depend on that choice, and Confirm hands the typed boxes to
 * confirmAlterEgos. While editing, the list, search, Back and Save are locked. Save runs
 * checkAlterEgosSave before writing the file, and Back re-reads the file, discarding unsaved edits
 * in the model.
 */
#include "optional_sections/AlterEgosScreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ui/session.h"
#include "optional_sections/alter_egos_editing.h"
#include "pack/alter_egos_file.h"
#include "ui/BusyPointer.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/Services.h"
#include "ui/SortedList.h"
#include "ui/TextConvert.h"

namespace editor {

namespace {

// Font sizes in points: the bottom buttons, the other buttons and search box, and the plain text.
constexpr double kBigButtonPoints = 18;
constexpr double kButtonPoints = 14.25;
constexpr double kTextPoints = 12;

// Positions are in twips. kLeft is the left margin, and the right-hand column starts at 6960 and
// is 7680 wide.
constexpr int kLeft = 360;
constexpr int kRightLeft = 6960, kRightWidth = 7680;

constexpr const char* kInstructions =
    "Choose a person from the list to view or edit their Alter Egos.\r\n\r\nAlternatively, you "
    "can search for any name in the Alter Egos file using the search bar.";

}  // namespace

// The list is filled here as well as in open(), so the screen is in its start state before its
// first opening.
AlterEgosScreen::AlterEgosScreen(Session& session, Services& services, QWidget* parent)
    : QWidget(parent), session_(session), services_(services) {
  buildControls();
  showAllNames();
}

void AlterEgosScreen::buildControls() {
  setUpScreen(this, "AlterEgosScreen");
  label1 = makeScreenHeading(this, "label1", QStringLiteral("Alter Egos Editing"));

  // The search row across the top.
  TotalsLabel = makeLabel(this, QStringLiteral("TotalsLabel"),
                          QStringLiteral("Search for an Alter Ego:"));
  TotalsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setEditorFont(TotalsLabel, kTextPoints);
  placeTwips(TotalsLabel, kLeft, 1020, 3960, 435);
  SearchText = makeTextBox(this, "SearchText", -1, kButtonPoints);
  placeTwips(SearchText, 4440, 960, 6600, 495);
  // Only emptying the box changes the list (see SearchTextEdit); typing alone never searches.
  onUserEdit(SearchText, [this] { SearchTextEdit(); });
  SearchButton = makeNavyButton(this, "SearchButton", "Search", kButtonPoints);
  placeTwips(SearchButton, 11280, 960, 3360, 495);
  connect(SearchButton, &LabelButton::clicked, this, &AlterEgosScreen::SearchClick);
  // Enter in the search box searches.
  connect(SearchText, &QLineEdit::returnPressed, this, &AlterEgosScreen::SearchClick);

  // The list on the left.
  Label5 = makeLabel(this, QStringLiteral("Label5"),
                     QStringLiteral("Or choose from the current names:"));
  setEditorFont(Label5, kTextPoints);
  placeTwips(Label5, kLeft, 1740, 6240, 375);
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setFrameStyle(QFrame::Box | QFrame::Plain);
  setBackColour(List1, Navy);
  setForeColour(List1, White);
  setEditorFont(List1, kTextPoints);
  // Rows of one height: a list of thousands of names lays out at once.
  List1->setUniformItemSizes(true);
  placeTwips(List1, kLeft, 2160, 6240, 7440);
  onUserChoice(List1, ListRole::AlterEgoPeople, [this] { ChoosePerson(); });

  // The three headed boxes and the buttons on the right.
  const char* headingNames[] = {"InfoHeading1", "InfoHeading2", "InfoHeading3"};
  const char* boxNames[] = {"AlterEgo1Txt", "AlterEgo2Txt", "AlterEgo3Txt"};
  const int limits[] = {static_cast<int>(kAlterEgo1Limit), static_cast<int>(kAlterEgo2Limit),
                        static_cast<int>(kAlterEgo3Limit)};
  QLineEdit** boxSlots[] = {&AlterEgo1Txt, &AlterEgo2Txt, &AlterEgo3Txt};
  // The three rows are 1140 twips apart, giving heading tops of 2160, 3300 and 4440, with each box
  // 420 below its heading.
  for (int i = 0; i < 3; ++i) {
    const int top = 2160 + i * 1140;
    InfoHeadings[static_cast<std::size_t>(i)] =
        makeLabel(this, QString::fromLatin1(headingNames[i]),
                  QStringLiteral("Alter Ego #%1").arg(i + 1));
    setEditorFont(InfoHeadings[static_cast<std::size_t>(i)], kTextPoints);
    placeTwips(InfoHeadings[static_cast<std::size_t>(i)], kRightLeft, top, kRightWidth, 375);
    // Limits typing only: a longer name from the file is shown and kept whole.
    *boxSlots[i] = makeTextBox(this, boxNames[i], limits[i], kTextPoints);
    placeTwips(*boxSlots[i], kRightLeft, top + 420, kRightWidth, 465);
  }

  EditButton = makeNavyButton(this, "EditButton", "Edit", kButtonPoints);
  placeTwips(EditButton, kRightLeft, 5700, kRightWidth, 555);
  CancelButton = makeNavyButton(this, "CancelButton", "Cancel", kButtonPoints);
  // Cancel and Confirm split Edit's row with a 240-twip gap, each (7680 - 240) / 2 = 3720 wide,
  // with Confirm starting at 6960 + 3960 = 10920. Edit sits in the same place, and setEditing
  // shows either Edit or this pair.
  placeTwips(CancelButton, kRightLeft, 5700, (kRightWidth - 240) / 2, 555);
  ConfirmButton = makeNavyButton(this, "ConfirmButton", "Confirm", kButtonPoints);
  placeTwips(ConfirmButton, kRightLeft + (kRightWidth + 240) / 2, 5700, (kRightWidth - 240) / 2,
             555);
  connect(EditButton, &LabelButton::clicked, this, &AlterEgosScreen::EditClick);
  connect(CancelButton, &LabelButton::clicked, this, &AlterEgosScreen::CancelClick);
  connect(ConfirmButton, &LabelButton::clicked, this, &AlterEgosScreen::ConfirmClick);

  Label2 = makeLabel(this, QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setEditorFont(Label2, kTextPoints);
  placeTwips(Label2, kRightLeft, 6600, kRightWidth, 2520);

  // Along the bottom.
  BackButton = makeNavyButton(this, "BackButton", "Back", kBigButtonPoints);
  placeTwips(BackButton, kLeft, 9960, 4500, 615);
  SaveButton = makeNavyButton(this, "SaveButton", "Save & Leave", kBigButtonPoints);
  // Mirrors Back against the right edge: the screen width minus the margin minus the button width.
  placeTwips(SaveButton, kScreenWidthTwips - kLeft - 4500, 9960, 4500, 615);
  connect(BackButton, &LabelButton::clicked, this, &AlterEgosScreen::BackClick);
  connect(SaveButton, &LabelButton::clicked, this, &AlterEgosScreen::SaveClick);
}

// Clears the search before refilling, so the list and the search box agree.
void AlterEgosScreen::open() {
  BusyPointer busy;
  SearchText->clear();
  showAllNames();
}

// The start state: every active name, no person chosen, viewing.
void AlterEgosScreen::showAllNames() {
  // Redrawing is paused while thousands of rows are added one at a time.
  List1->setUpdatesEnabled(false);
  List1->clear();
  for (const std::string& name : activeNamesForList(session_.model.roster))
    List1->addItem(fromCp1252(name));
  List1->setUpdatesEnabled(true);
  // With no chosen name, Edit and Confirm do nothing until a person is picked.
  chosenName_.reset();
  chosenRecord_.reset();
  for (QLineEdit* box : boxes()) box->clear();
  setEditing(false);
  Label5->show();
  Label2->setText(fromCp1252Lines(kInstructions));
}

// Locking the list, search, Back and Save while editing keeps the chosen person fixed. It also
// stops the user leaving with boxes that have not been confirmed.
void AlterEgosScreen::setEditing(bool editing) {
  for (QLineEdit* box : boxes()) box->setEnabled(editing);
  EditButton->setVisible(!editing);
  CancelButton->setVisible(editing);
  ConfirmButton->setVisible(editing);
  for (QWidget* w : {static_cast<QWidget*>(List1), static_cast<QWidget*>(BackButton),
                     static_cast<QWidget*>(SaveButton), static_cast<QWidget*>(SearchText),
                     static_cast<QWidget*>(SearchButton)})
    w->setEnabled(!editing);
}

// The name is converted back to CP1252, the file's encoding, and stored for Confirm, which passes
// it to confirmAlterEgos. The three boxes take chosen.boxes in order.
void AlterEgosScreen::ChoosePerson() {
  const QListWidgetItem* item = List1->currentItem();
  if (!item) return;
  const std::string name = toCp1252(item->text());
  const ChosenPerson chosen = choosePerson(session_.model.AlterEgos, name);
  chosenName_ = name;
  chosenRecord_ = chosen.record;
  const auto all = boxes();
  for (std::size_t i = 0; i < all.size(); ++i) all[i]->setText(fromCp1252(chosen.boxes[i]));
  Label2->setText(fromCp1252Lines(chosen.caption));
}

void AlterEgosScreen::SearchClick() {
  const std::string text = toCp1252(SearchText->text());
  // An empty search only warns; the current list and choice are kept.
  if (text.empty()) {
    services_.dialogs.warning(QStringLiteral("No search term has been entered!"));
    return;
  }
  // The list, boxes and choice are cleared before searching, so no earlier person stays chosen
  // beside the results.
  List1->clear();
  for (QLineEdit* box : boxes()) box->clear();
  Label5->hide();
  chosenName_.reset();
  chosenRecord_.reset();
  AlterEgoSearch search;
  {
    BusyPointer busy;
    // The busy pointer is scoped to the search alone, so it is gone before the list is filled and
    // the caption is set.
    search = searchAlterEgos(session_.model.AlterEgos, session_.model.roster, text);
  }
  fillSorted(List1, search.listed);
  Label2->setText(fromCp1252Lines(search.caption));
  // When there is at least one match, the first row is made the choice.
  if (List1->count() > 0) setChoice(List1, 0);
}

void AlterEgosScreen::SearchTextEdit() {
  if (SearchText->text().isEmpty()) showAllNames();
}

void AlterEgosScreen::EditClick() {
  // Confirm writes the chosen name as the record's first line: no name, no edit.
  if (!chosenName_) return;
  setEditing(true);
}

void AlterEgosScreen::CancelClick() { setEditing(false); }

// The boxes are rewritten from the result even when it fails, showing what confirmAlterEgos made
// of the typed text. Warnings are shown before the success test. On failure the screen stays in
// editing mode with the old record index.
void AlterEgosScreen::ConfirmClick() {
  if (!chosenName_) return;
  AlterEgoBoxes typed;
  const auto all = boxes();
  for (std::size_t i = 0; i < all.size(); ++i) typed[i] = toCp1252(all[i]->text());
  AlterEgoConfirm result;
  {
    BusyPointer busy;
    result = confirmAlterEgos(session_.model.AlterEgos, session_.model.roster, *chosenName_,
                              chosenRecord_, typed);
  }
  for (std::size_t i = 0; i < all.size(); ++i) all[i]->setText(fromCp1252(result.boxes[i]));
  services_.dialogs.showAll(result.warnings);
  if (!result.ok()) return;
  chosenRecord_ = result.record;
  Label2->setText(fromCp1252Lines(result.caption));
  setEditing(false);
}

// checkAlterEgosSave's messages are shown first, and its write flag alone decides whether the file
// is written. A write that succeeds but is not clean shows its warning and still goes on to update
// the overview panel and leave.
void AlterEgosScreen::SaveClick() {
  PackModel& model = session_.model;
  AlterEgosSaveCheck check;
  {
    BusyPointer busy;
    check = checkAlterEgosSave(model.AlterEgos, model.roster);
  }
  services_.dialogs.showAll(check.messages);
  if (!check.write) return;
  const SaveResult written = writeAlterEgosFile(model.packFolder(), model.AlterEgos);
  if (!written.clean()) services_.dialogs.warning(fromCp1252Lines(written.error()));
  if (!written) return;
  session_.overview.AlterEgosInfo = savedAlterEgosPanel(model.AlterEgos.size());
  if (backToOverview) backToOverview();
}

// After a yes, the file is read again and replaces model.AlterEgos. If the read fails, the user is
// warned and stays on the screen with the in-memory edits kept.
void AlterEgosScreen::BackClick() {
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("Unsaved changes will be lost.\n\nLeave screen?")) != Answer::Yes)
    return;
  PackModel& model = session_.model;
  AlterEgosFile file = readAlterEgosFile(model.packFolder());
  if (!file.status) {
    services_.dialogs.warning(fromCp1252Lines(file.status.error()));
    return;
  }
  model.AlterEgos = std::move(file.lines);
  if (backToOverview) backToOverview();
}

}  // namespace editor

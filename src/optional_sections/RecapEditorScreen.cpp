/*
 * Edits a promotion's Recap, the ordered list of picture-and-text screens stored in its recap
 * file. The choice view lists promotions that can get a new Recap and those whose Recap can be
 * edited. Picking one fills `recap` and switches to the edit view. A picker overlay edits a
 * screen's picture or text, and the header text shown in it decides which mode is active. Add New
 * chains the two modes, picture first and then text, before the screen is added. Save, Delete
 * Recap and Back all reset `recap` and return to a refreshed choice view.
 */
#include "optional_sections/RecapEditorScreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <initializer_list>

#include "common/cp1252.h"
#include "common/paths.h"
#include "pack/recap_pictures.h"
#include "lifecycle/pack_open.h"
#include "ui/session.h"
#include "pack/promotion_file.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/EditorFont.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"
#include "ui/Placement.h"
#include "ui/Services.h"
#include "ui/SortedList.h"
#include "ui/TextConvert.h"
#include "ui/TypingLimiter.h"
#include "common/pack_change.h"
#include "ui/ScreenParts.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

constexpr VbColour kYellow = 0x0000FFFF;
// The same value limits typing in BoxText and is shown as the counter's maximum.
constexpr int kTextLimit = 175;
// The picker header's text doubles as the mode flag: ShowBox and BoxConfirm_Click compare it with
// this string to choose between picture and text mode.
constexpr const char* kPictureMode = "Select an Image File";
constexpr const char* kTextMode = "Enter the Text to Display (if any)";
constexpr const char* kNoTextHint = "Click here to enter text (optional)";

// latin() is for the ASCII constants in this file, while cp() converts text read from pack files,
// which is CP1252.
QString latin(const char* text) { return QString::fromLatin1(text); }
QString cp(const std::string& text) { return fromCp1252(text); }

void place(QWidget* w, const QRect& r) { placeTwips(w, r.x(), r.y(), r.width(), r.height()); }

QLabel* makeText(QWidget* parent, const char* name, const char* caption, double points,
                 VbColour colour) {
  QLabel* label = makeLabel(parent, latin(name), latin(caption));
  setForeColour(label, colour);
  setEditorFont(label, points);
  return label;
}

QListWidget* makeList(QWidget* parent, const char* name, double points) {
  auto* list = new QListWidget(parent);
  list->setObjectName(latin(name));
  setBackColour(list, Navy);
  setForeColour(list, White);
  setEditorFont(list, points);
  return list;
}

// The button's height picks its size: 495 twips or more gives 18 points (the Back, Delete Recap
// and Save row), and 420 gives 14.25.
LabelButton* button(QWidget* parent, const char* name, const char* caption, int left, int top,
                    int width, int height) {
  // The sizes of the other screens' buttons: 18 points on a bottom button,
  // 14.25 on the lower ones beside the picture.
  LabelButton* b = makeNavyButton(parent, name, caption, height >= 495 ? 18 : 14.25);
  placeTwips(b, left, top, width, height);
  return b;
}

// These are the picker's twip rectangles in picture mode. Text mode reuses the frame, header,
// cancel and confirm rectangles and moves the info label under the text box.
PickerBox::Layout pictureLayout() {
  PickerBox::Layout at;
  at.frame = QRect(2280, 840, 10455, 8295);
  at.header = QRect(2290, 1040, 10410, 735);
  at.list = QRect(3056, 1575, 4855, 4215);
  at.preview = QRect(8133, 1575, 3825, 2070);
  at.refresh = QRect(8133, 5165, 3825, 500);
  at.info = QRect(2480, 5990, 10055, 2350);
  at.cancel = QRect(2380, 8540, 5077, 495);
  at.confirm = QRect(7557, 8540, 5078, 495);
  return at;
}

}  // namespace

// The constructor adds the screen to the window itself. It passes false so that building the
// choice view here never warns.
RecapEditorScreen::RecapEditorScreen(Session& session, Services& services, MainWindow& window,
                                     QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window) {
  buildControls();
  showChoiceView(false);  // nothing is named before the user comes here
  window_.addScreen(this);
}

void RecapEditorScreen::buildControls() {
  setObjectName(QStringLiteral("RecapEditorScreen"));
  setBackColour(this, DarkBlue);
  setForeColour(this, White);

  label1 = makeScreenHeading(this, "label1", QStringLiteral("Recap Editing"));

  WhatIsRecapHeading = makeText(this, "WhatIsRecapHeading", "What is a Recap?", 14.25, kYellow);
  placeTwips(WhatIsRecapHeading, 765, 1080, 13455, 495);
  WhatIsRecapLabel = makeText(
      this, "WhatIsRecapLabel",
      "A Recap is a series of images and text that will be shown to the player straight after "
      "they select which promotion to control.  In an Historical Data Pack, they can be used to "
      "set the scene and fill the player in on what was happening in that promotion just before "
      "the start of the game. But you're free to use them for whatever purpose you can think "
      "of! ",
      12, White);
  WhatIsRecapLabel->setWordWrap(true);
  WhatIsRecapLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placeTwips(WhatIsRecapLabel, 765, 1560, 13455, 1935);
  CreateHeader = makeText(this, "CreateHeader", "Create a Recap for:", 14.25, kYellow);
  placeTwips(CreateHeader, 765, 5280, 5700, 495);
  CreateList = makeList(this, "CreateList", 20.25);
  placeTwips(CreateList, 765, 6000, 5700, 3390);
  EditHeader = makeText(this, "EditHeader", "Edit the Recap for:", 14.25, kYellow);
  placeTwips(EditHeader, 8520, 5280, 5700, 495);
  EditList = makeList(this, "EditList", 20.25);
  placeTwips(EditList, 8520, 6000, 5700, 3390);
  BackButton = button(this, "BackButton", "Back", 765, 10200, 13455, 495);

  Image1 = new LabelButton(QString(), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setToolTip(QStringLiteral("Click to select an image file"));
  Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Image1->setScaledContents(true);
  setForeColour(Image1, White);
  placeTwips(Image1, 765, 1080, 7650, 4140);
  RecapTextLabel = new LabelButton(QString(), this);
  RecapTextLabel->setObjectName(QStringLiteral("RecapTextLabel"));
  RecapTextLabel->setToolTip(QStringLiteral("Click to edit the text"));
  RecapTextLabel->setWordWrap(true);
  RecapTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setForeColour(RecapTextLabel, White);
  setEditorFont(RecapTextLabel, 12);
  placeTwips(RecapTextLabel, 8565, 1080, 5655, 3015);
  PosTopButton = button(this, "PosTopButton", "Position at Top", 8520, 4320, 5655, 420);
  PosBottomButton =
      button(this, "PosBottomButton", "Position at Bottom", 8520, 4800, 5655, 420);
  SlidesList = makeList(this, "SlidesList", 12);
  placeTwips(SlidesList, 765, 5400, 13455, 1650);
  AddNewButton = button(this, "AddNewButton", "Add New", 765, 7200, 3285, 420);
  DelScreenButton = button(this, "DelScreenButton", "Delete Screen", 4156, 7200, 3285, 420);
  OrderUpButton = button(this, "OrderUpButton", "Order Up", 7544, 7200, 3285, 420);
  OrderDownButton = button(this, "OrderDownButton", "Order Down", 10932, 7200, 3285, 420);
  BackButton2 = button(this, "BackButton2", "Back", 765, 10200, 4420, 495);
  DelRecapButton = button(this, "DelRecapButton", "Delete Recap", 5285, 10200, 4420, 495);
  SaveButton = button(this, "SaveButton", "Save", 9800, 10200, 4420, 495);

  picker = new PickerBox(this);
  setEditorFont(picker->BoxHeader, 14.25);
  setEditorFont(picker->BoxInfo, 12);
  picker->confirmClicked = [this] { BoxConfirm_Click(); };
  picker->cancelClicked = [this] { HideBox(); };
  BoxText = new QLineEdit(this);
  BoxText->setObjectName(QStringLiteral("BoxText"));
  setBackColour(BoxText, Navy);
  setForeColour(BoxText, White);
  setEditorFont(BoxText, 12);
  placeTwips(BoxText, 2480, 1875, 10055, 390);
  setTypingLimit(BoxText, kTextLimit);
  BoxText->hide();
  // The counter follows every change, including the text that ShowBox sets, so it is right as soon
  // as the box opens.
  connect(BoxText, &QLineEdit::textChanged, this, [this] { updateCounter(); });
  // Enter in the screen's text box confirms it.
  connect(BoxText, &QLineEdit::returnPressed, this, [this] {
    // Enter counts only while the text box is visible, that is, in text mode.
    if (!BoxText->isHidden()) BoxConfirm_Click();
  });

  onUserChoice(CreateList, ListRole::RecapCreate, [this] { CreateList_Click(); });
  onUserChoice(EditList, ListRole::RecapEdit, [this] { EditList_Click(); });
  connect(BackButton, &LabelButton::clicked, this, [this] { ChoiceBack_Click(); });
  connect(Image1, &LabelButton::clicked, this, [this] { Image1_Click(); });
  connect(RecapTextLabel, &LabelButton::clicked, this, [this] { RecapTextLabel_Click(); });
  connect(PosTopButton, &LabelButton::clicked, this, [this] { Position_Click(true); });
  connect(PosBottomButton, &LabelButton::clicked, this, [this] { Position_Click(false); });
  onUserChoice(SlidesList, ListRole::RecapScreens, [this] { ShowCurrentScreen(); });
  // A press dragged to another row moves the highlight without a click.
  connect(SlidesList, &QListWidget::currentRowChanged, this, [this] { ShowCurrentScreen(); });
  connect(AddNewButton, &LabelButton::clicked, this, [this] { AddNew_Click(); });
  connect(DelScreenButton, &LabelButton::clicked, this, [this] { DeleteScreen_Click(); });
  connect(OrderUpButton, &LabelButton::clicked, this, [this] { Order_Click(true); });
  connect(OrderDownButton, &LabelButton::clicked, this, [this] { Order_Click(false); });
  connect(BackButton2, &LabelButton::clicked, this, [this] { EditBack_Click(); });
  connect(DelRecapButton, &LabelButton::clicked, this, [this] { DeleteRecap_Click(); });
  connect(SaveButton, &LabelButton::clicked, this, [this] { Save_Click(); });
}

// Returns -1 when no row of SlidesList is current.
int RecapEditorScreen::current() const { return SlidesList->currentRow(); }

// Closes any overlay and shows the choice controls, then rebuilds both lists from the promotion
// table and the files on disk. The warning about promotions listed in NoFile appears only when
// asked for, when the set is not empty and when it differs from the set last warned about.
// Repeated returns therefore don't repeat the same warning, and open() clears the stored set so
// each opening warns again.
void RecapEditorScreen::showChoiceView(bool nameNoFile) {
  picker->close();
  BoxText->hide();
  label1->setText(QStringLiteral("Recap Editing"));
  for (QWidget* w : std::initializer_list<QWidget*>{
           Image1, RecapTextLabel, PosTopButton, PosBottomButton, SlidesList,
           AddNewButton, DelScreenButton, OrderUpButton, OrderDownButton, BackButton2,
           DelRecapButton, SaveButton})
    w->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{WhatIsRecapHeading, WhatIsRecapLabel,
                                                     CreateHeader, CreateList, EditHeader,
                                                     EditList, BackButton})
    w->show();
  lists = RecapListsRefresh(session_.model.fedTable, session_.model.packFolder());
  if (nameNoFile && lists.NoFile != namedNoFile_ && !lists.NoFile.empty())
    services_.dialogs.warning(fromCp1252Lines(recapNoFileWarning(lists)));
  namedNoFile_ = lists.NoFile;
  fillSorted(CreateList, lists.CreateList);
  fillSorted(EditList, lists.EditList);
  // No row is left current or selected, so nothing counts as chosen until the user picks a row.
  CreateList->setCurrentRow(-1);
  EditList->setCurrentRow(-1);
  CreateList->clearSelection();
  EditList->clearSelection();
}

// With no promotions the user is warned and the screen is not shown. Focus goes to the create list
// when it has rows, and to the edit list otherwise.
void RecapEditorScreen::open(QWidget* caller) {
  if (session_.model.fedTable.empty()) {
    services_.dialogs.warning(QStringLiteral("You have no promotions in this Data Pack yet!"));
    return;
  }
  namedNoFile_.clear();
  showChoiceView();
  window_.SwitchScreen(caller, this);
  (CreateList->count() > 0 ? CreateList : EditList)->setFocus();
}

// Swaps the choice controls for the edit controls and names the promotion's initials in the
// heading.
void RecapEditorScreen::showEditView(const std::string& initials) {
  for (QWidget* w : std::initializer_list<QWidget*>{WhatIsRecapHeading, WhatIsRecapLabel,
                                                     CreateHeader, CreateList, EditHeader,
                                                     EditList, BackButton})
    w->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{
           Image1, RecapTextLabel, PosTopButton, PosBottomButton, SlidesList,
           AddNewButton, DelScreenButton, OrderUpButton, OrderDownButton, BackButton2,
           DelRecapButton, SaveButton})
    w->show();
  recap.ImageFilesToDelete.clear();
  label1->setText(QStringLiteral("Recap Editing (") + cp(initials) + QStringLiteral(")"));
}

// With no screens, the order buttons are disabled and the preview and text are blanked, leaving
// Add New and Back as the only edit buttons still enabled. With screens, this never enables the
// order buttons; ShowCurrentScreen sets them from the chosen row.
void RecapEditorScreen::setEditEnabled(bool withScreens) {
  for (QWidget* w : std::initializer_list<QWidget*>{Image1, RecapTextLabel, PosTopButton,
                                                     PosBottomButton, SlidesList,
                                                     DelScreenButton, DelRecapButton,
                                                     SaveButton})
    w->setEnabled(withScreens);
  if (!withScreens) {
    OrderUpButton->setEnabled(false);
    OrderDownButton->setEnabled(false);
    Image1->setPixmap(QPixmap());
    RecapTextLabel->clear();
    setBackColour(PosTopButton, Navy);
    setBackColour(PosBottomButton, Navy);
  }
}

// Signals are blocked, so the row set here does not fire ShowCurrentScreen; it is called directly
// afterwards unless `select` is -1. Each row shows its screen's text.
void RecapEditorScreen::fillSlides(int select) {
  const QSignalBlocker block(SlidesList);
  SlidesList->clear();
  for (const RecapScreen& s : recap.screens) SlidesList->addItem(cp(s.RecapText));
  SlidesList->setCurrentRow(select);
  setEditEnabled(!recap.screens.empty());
  if (select >= 0) ShowCurrentScreen();
}

// The picture is looked up without regard to case in the pack's Recap images folder, and a missing
// file shows an empty preview. With three screens, row 0 disables Order Up and row 2 disables
// Order Down; a single screen disables both.
void RecapEditorScreen::ShowCurrentScreen() {
  const int k = current();
  if (k < 0 || k >= static_cast<int>(recap.screens.size())) return;
  const RecapScreen& s = recap.screens[static_cast<std::size_t>(k)];
  const PackPath pack = session_.model.packFolder();
  const auto picture = findFileNoCase(recapImagesDir(pack), PackText(s.RecapImage));
  Image1->setPixmap(picture ? loadPicture(*picture) : QPixmap());
  RecapTextLabel->setText(s.RecapText == kNoRecapText ? latin(kNoTextHint) : cp(s.RecapText));
  const bool top = s.RecapTextPosition == kTopPosition;
  setBackColour(PosTopButton, top ? DarkYellow : Navy);
  setBackColour(PosBottomButton, top ? Navy : DarkYellow);
  OrderUpButton->setEnabled(k != 0);
  OrderDownButton->setEnabled(k != static_cast<int>(recap.screens.size()) - 1);
}

// If several promotions share the initials, the last matching row gives the file name.
void RecapEditorScreen::CreateList_Click() {
  QListWidgetItem* item = CreateList->currentItem();
  if (!item) return;
  const std::string initials = toCp1252(item->text());
  std::string file;
  for (const FedTableRow& row : session_.model.fedTable)
    if (row.ListOfFedInitials == initials) file = recapFileName(row.FedBaseName());
  // A folder or pipe that took the file's place since the lists were built is
  // named, never opened as a new recap.
  if (RecapListsRefresh(session_.model.fedTable, session_.model.packFolder()).NoFile != lists.NoFile) {
    showChoiceView();
    return;
  }
  // A file that appeared since the lists were built must not be written over.
  if (recapFileExists(session_.model.packFolder(), file)) {
    services_.dialogs.warning(fromCp1252Lines(recapFileCameMessage(file)));
    showChoiceView();
    return;
  }
  // A new Recap starts with no screens, so only Add New and Back are usable until the first screen
  // is added.
  recap = RecapEdit();
  recap.CurrentRecapFile = file;
  showEditView(initials);
  fillSlides(-1);
}

// A read error warns and stays on the choice view without refreshing it. A file that has gone
// since the lists were built warns and refreshes the lists.
void RecapEditorScreen::EditList_Click() {
  QListWidgetItem* item = EditList->currentItem();
  if (!item) return;
  const std::string initials = toCp1252(item->text());
  const FedTable& fed = session_.model.fedTable;
  std::string base;
  for (const FedTableRow& row : fed)
    if (row.ListOfFedInitials == initials) base = row.FedBaseName();
  const PackPath pack = session_.model.packFolder();
  RecordFile<RecapScreen> file = readRecapFile(PromotionFiles(pack, fed, base + kPromotionFileExtension));
  if (!file.status) {
    services_.dialogs.warning(fromCp1252Lines(file.status.error()));
    return;
  }
  if (!file.exists) {
    services_.dialogs.warning(fromCp1252Lines(recapFileGoneMessage(recapFileName(base))));
    showChoiceView();
    return;
  }
  // A file not read whole is named here; its Save is refused by the writer.
  if (file.misread != Misread::None) services_.dialogs.warning(fromCp1252Lines(file.problem));
  if (!file.warning.empty()) services_.dialogs.warning(fromCp1252Lines(file.warning));
  recap = RecapEdit();
  recap.CurrentRecapFile = base + ".recap";
  recap.screens = std::move(file.records);
  showEditView(initials);
  // Missing pictures are reported once here, after the edit view is shown. The first screen is
  // then selected when there is one.
  const std::vector<std::string> missing = missingRecapImages(recap.screens, pack);
  if (!missing.empty()) services_.dialogs.warning(fromCp1252Lines(MissingImagesWarning(missing, pack)));
  fillSlides(recap.screens.empty() ? -1 : 0);
}

// The overview's Recap panel is recounted from the pack's .recap files and pictures before
// returning to it.
void RecapEditorScreen::ChoiceBack_Click() {
  const PackPath pack = session_.model.packFolder();
  session_.overview.RecapInfo =
      RecapPanel(listFilesWithExtension(pack, ".recap").size(), countRecapPictures(pack));
  if (showOverview) showOverview(this);
}

// The edit controls are hidden while the overlay is up. In picture mode the picker opens with the
// current screen's picture preselected, or with none when adding or when no row is current. The
// pointer set to busy by the click handlers is turned back into the hand once the picker is open.
void RecapEditorScreen::ShowBox() {
  picker->keys().aboutToOpen();
  for (QWidget* w : std::initializer_list<QWidget*>{
           label1, Image1, RecapTextLabel, PosTopButton, PosBottomButton,
           SlidesList, AddNewButton, DelScreenButton, OrderUpButton, OrderDownButton,
           BackButton2, DelRecapButton, SaveButton})
    w->hide();
  const PackPath pack = session_.model.packFolder();
  const int k = current();
  if (picker->BoxHeader->text() == latin(kPictureMode)) {
    BoxText->hide();
    // A picture whose delete an interrupted save left pending is gone once the
    // change is finished, so it is not offered.
    if (Status finished = finishPendingChange(pack.disk()); !finished)
      services_.dialogs.warning(fromCp1252Lines(finished.error()));
    PickerBox::Kind kind;
    kind.title = latin(kPictureMode);
    kind.folder = recapImagesDir(pack);
    kind.patterns = kRecapPicturePatterns;
    kind.noneValue = "";
    kind.info = "Recap images are located in: " + shownFolderPath(kind.folder, true) +
                "\r\n\r\nRecommended size: 1274 x 691 pixels\r\n\r\nNote: Your image should include "
                "space for the right hand panel, where the game will add text and buttons.";
    kind.layout = pictureLayout();
    picker->open(kind, AddingScreen || k < 0 ? std::string()
                                             : recap.screens[static_cast<std::size_t>(k)].RecapImage);
    Image1->setCursor(Qt::PointingHandCursor);
    return;
  }
  // Text mode: the frame, the title, the text box and its counter.
  const PickerBox::Layout at = pictureLayout();
  place(picker->Shape2, at.frame);
  place(picker->BoxHeader, at.header);
  place(picker->BoxCancel, at.cancel);
  place(picker->BoxConfirm, at.confirm);
  placeTwips(picker->BoxInfo, 2820, 2865, 10055, 400);
  for (QWidget* w : std::initializer_list<QWidget*>{picker->Shape2, picker->BoxHeader,
                                                     picker->BoxCancel, picker->BoxConfirm,
                                                     picker->BoxInfo, BoxText}) {
    w->show();
    w->raise();
  }
  const std::string text =
      AddingScreen || k < 0 ? std::string() : recap.screens[static_cast<std::size_t>(k)].RecapText;
  // The stored no-text marker is shown as an empty box rather than as its own text.
  BoxText->setText(text == kNoRecapText ? QString() : cp(text));
  updateCounter();
  BoxText->setFocus(Qt::OtherFocusReason);
}

// Closes either overlay mode and brings back all the edit controls that ShowBox hid.
void RecapEditorScreen::HideBox() {
  picker->close();
  BoxText->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{
           label1, Image1, RecapTextLabel, PosTopButton, PosBottomButton,
           SlidesList, AddNewButton, DelScreenButton, OrderUpButton, OrderDownButton,
           BackButton2, DelRecapButton, SaveButton})
    w->show();
}

// The count is the box's length against the limit, for example "Characters used: 12 / 175".
void RecapEditorScreen::updateCounter() {
  picker->BoxInfo->setText(QStringLiteral("Characters used: %1 / %2")
                               .arg(BoxText->text().size())
                               .arg(kTextLimit));
}

// AddingScreen is false, so a confirmed picture replaces the current screen's picture.
void RecapEditorScreen::Image1_Click() {
  AddingScreen = false;
  picker->BoxHeader->setText(latin(kPictureMode));
  Image1->setCursor(Qt::WaitCursor);
  ShowBox();
}

void RecapEditorScreen::RecapTextLabel_Click() {
  AddingScreen = false;
  picker->BoxHeader->setText(latin(kTextMode));
  ShowBox();
}

// Clears the pending picture and text of any earlier, cancelled Add New.
void RecapEditorScreen::AddNew_Click() {
  AddingScreen = true;
  NewScreenImage.clear();
  NewScreenText.clear();
  picker->BoxHeader->setText(latin(kPictureMode));
  Image1->setCursor(Qt::WaitCursor);
  ShowBox();
}

// The box's current mode decides what is confirmed. In picture mode, no chosen file keeps the box
// open with a warning. When adding, the picture is kept and the box reopens in text mode, and the
// new screen is created only when that text is confirmed.
void RecapEditorScreen::BoxConfirm_Click() {
  const int k = current();
  if (picker->BoxHeader->text() == latin(kPictureMode)) {
    const std::string picked = picker->pendingChoice();
    if (picked.empty()) {
      services_.dialogs.warning(QStringLiteral("An image file must be selected!"));
      return;
    }
    if (AddingScreen) {
      NewScreenImage = picked;
      picker->close();
      picker->BoxHeader->setText(latin(kTextMode));
      ShowBox();
      BoxText->clear();
      return;
    }
    recap.screens[static_cast<std::size_t>(k)].RecapImage = picked;
    Image1->setPixmap(picker->preview());
    HideBox();
    return;
  }
  const std::string text = toCp1252(BoxText->text());
  if (AddingScreen) {
    NewScreenText = text;
    // add() returns the new screen's index, which fillSlides selects and shows.
    const int added = recap.add(NewScreenImage, NewScreenText);
    HideBox();
    fillSlides(added);
    return;
  }
  // The list row shows the text as `recap` stored it, while the label shows the hint when the
  // typed text is empty.
  recap.setText(k, text);
  SlidesList->item(k)->setText(cp(recap.screens[static_cast<std::size_t>(k)].RecapText));
  RecapTextLabel->setText(text.empty() ? latin(kNoTextHint) : cp(text));
  HideBox();
}

// The button colours follow the same rule as ShowCurrentScreen: the chosen position is dark yellow
// and the other navy.
void RecapEditorScreen::Position_Click(bool top) {
  const int k = current();
  if (k < 0) return;
  recap.screens[static_cast<std::size_t>(k)].RecapTextPosition = top ? kTopPosition : kBottomPosition;
  setBackColour(PosTopButton, top ? DarkYellow : Navy);
  setBackColour(PosBottomButton, top ? Navy : DarkYellow);
}

void RecapEditorScreen::Order_Click(bool up) {
  const int k = current();
  if (k < 0) return;
  // The order functions return the moved screen's new index, so it stays selected after the list
  // is rebuilt.
  fillSlides(up ? recap.orderUp(k) : recap.orderDown(k));
}

// The picture is only queued in ImageFilesToDelete; any deletion happens on Save. deleteScreen
// returns the row to select next.
void RecapEditorScreen::DeleteScreen_Click() {
  const int k = current();
  if (k < 0) return;
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("Are you sure you want to delete this screen of the Recap?")) !=
      Answer::Yes)
    return;
  const PackPath pack = session_.model.packFolder();
  const std::string img = recap.screens[static_cast<std::size_t>(k)].RecapImage;
  if (recapPictureExists(pack, img)) {
    const std::string question = "Also delete the image file " + img + " from the Data Pack?\r\n\r\n" +
                                 useCountSentence(recapImageUseCount(pack, img));
    if (services_.dialogs.askYesNo(QuestionKind::Destructive, fromCp1252Lines(question)) == Answer::Yes) {
      recap.ImageFilesToDelete.push_back(img);
      services_.dialogs.information(QStringLiteral(
          "The image file has been marked for deletion and will be deleted when you save this "
          "Recap, unless another screen of this Recap requires it."));
    }
  }
  fillSlides(recap.deleteScreen(k));
}

// After a yes, the edits are discarded and the choice lists are rebuilt from disk.
void RecapEditorScreen::EditBack_Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("Unsaved changes will be lost.\r\n\r\nLeave screen?")) != Answer::Yes)
    return;
  recap = RecapEdit();
  showChoiceView();
}

// The Recap file is removed first. If that fails the screen stays as it is, and no pictures are
// touched.
void RecapEditorScreen::DeleteRecap_Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("Are you sure you want to delete the Recap file for this promotion")) !=
      Answer::Yes)
    return;
  const PackPath pack = session_.model.packFolder();
  if (Status s = deleteRecapFile(pack, recap.CurrentRecapFile); !s) {
    services_.dialogs.warning(fromCp1252Lines(s.error()));
    return;
  }
  if (services_.dialogs.askYesNo(
          QuestionKind::Destructive,
          QStringLiteral("Also delete all image files this Recap referred to?\r\n\r\nNote: This is not "
                         "recommended if you use the same image file(s) in more than one promotion's Recap in "
                         "this Data Pack.")) == Answer::Yes) {
    services_.dialogs.showAll(deleteRecapPictures(recap.screens, pack));
  } else {
    services_.dialogs.information(QStringLiteral("The image files have not been deleted."));
  }
  recap = RecapEdit();
  showChoiceView();
  services_.dialogs.information(QStringLiteral("Recap deleted successfully."));
}

// A failed save rebuilds the slide list so that changed texts show, keeping the current row or
// falling back to row 0. The messages are shown either way. Only a successful save resets `recap`
// and returns to the choice view.
void RecapEditorScreen::Save_Click() {
  const RecapSaveResult result = saveRecap(recap, session_.model.packFolder(), session_.model.fedTable);
  if (!result.saved) {
    // Texts that became "-" show so in the list.
    const int k = current();
    if (!recap.screens.empty()) fillSlides(k < 0 ? 0 : k);
  }
  services_.dialogs.showAll(result.messages);
  if (!result.saved) return;
  recap = RecapEdit();
  showChoiceView();
}

}  // namespace editor

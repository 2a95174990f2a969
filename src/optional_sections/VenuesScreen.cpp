/*
 * Edits the pack's venue records in memory and writes them to disk only on Save. open reads the
 * venues file into venues_, then shows either the list side (filters, list, count, add button) or
 * a no-file message with start-new and import buttons. Choosing a list item shows that record in
 * the details panel in Viewing mode. Add and Edit turn the panel into a form of boxes and area
 * buttons and lock the list side until Confirm stores a checked draft or Cancel backs out. panel_,
 * shown_ and area_ carry this state between the handlers. Deleting a venue changes only venues_,
 * but Delete The File removes the file at once.
 */
#include "optional_sections/VenuesScreen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ui/session.h"
#include "pack/venues_file.h"
#include "ui/BusyPointer.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/EditorFont.h"
#include "ui/InfoMark.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"

namespace editor {

namespace {

constexpr double kBigButtonPoints = 18;
constexpr double kButtonPoints = 14.25;
constexpr double kTextPoints = 12;

// The list side on the left, the details panel on the right.
constexpr int kListLeft = 360, kListWidth = 5400;
// Positions and sizes are in twips, as placeTwips takes them; the details panel spans 6240 to
// 14640.
constexpr int kPanelLeft = 6240, kPanelWidth = 8400;
constexpr int kRowTop = 1800, kRowStep = 1080;
// The value column starts at 8880 and ends at the panel's right edge: 6240 + 8400 - 8880 gives a
// width of 5760.
constexpr int kValueLeft = 8880, kValueWidth = kPanelLeft + kPanelWidth - kValueLeft;
// Width of the info mark beside the last box; that box is narrowed by this plus a 120 gap.
constexpr int kInfoWidth = 495;

// Captions in row order; boxes() and the shown and typed arrays in showVenue use the same order.
const char* const kHeadingCaptions[] = {"Venue Name", "Town & State", "Town Only", "Capacity",
                                        "Exclusive To"};

// Text from the venues layer is in code page 1252 and may hold several lines.
QString lines(const std::string& text) { return fromCp1252Lines(text); }

void setShown(std::initializer_list<QWidget*> widgets, bool shown) {
  for (QWidget* w : widgets) w->setVisible(shown);
}

// Not editable, so a filter can only be one of the listed entries.
QComboBox* makeCombo(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(false);
  setEditorFont(box, kTextPoints);
  return box;
}

QLabel* makeValueLabel(QWidget* parent, const QString& name) {
  QLabel* label = makeLabel(parent, name);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setIndent(6);
  setBackColour(label, White);
  setForeColour(label, Black);
  setEditorFont(label, kTextPoints);
  return label;
}

// A venue box limits typing only: a longer stored value it shows stays whole.
QLineEdit* makeBox(QWidget* parent, const char* name, int limit) {
  return makeTextBox(parent, name, limit, kTextPoints);
}

}  // namespace

// Starts with the panel hidden and the no-file state; open fills venues_ and picks the real state.
VenuesScreen::VenuesScreen(Session& session, Services& services, QWidget* parent)
    : QWidget(parent), session_(session), services_(services) {
  buildControls();
  hidePanel();
  showNoFileState();
}

void VenuesScreen::buildControls() {
  setUpScreen(this, "VenuesScreen");
  Label1 = makeScreenHeading(this, "Label1", QStringLiteral("Venue Editing"));

  // The list side.
  AreaCombo = makeCombo(this, "AreaCombo");
  for (const char* entry : kAreaFilterEntries) AreaCombo->addItem(QString::fromLatin1(entry));
  placeTwips(AreaCombo, kListLeft, 960, kListWidth, 420);
  CapacityCombo = makeCombo(this, "CapacityCombo");
  for (const char* entry : kCapacityFilterEntries)
    CapacityCombo->addItem(QString::fromLatin1(entry));
  placeTwips(CapacityCombo, kListLeft, 1500, kListWidth, 420);
  // Changing either filter rebuilds the list from venues_.
  onUserChoice(AreaCombo, [this] { RebuildList(); });
  onUserChoice(CapacityCombo, [this] { RebuildList(); });

  VenueList = new QListWidget(this);
  VenueList->setObjectName(QStringLiteral("VenueList"));
  VenueList->setFrameStyle(QFrame::Box | QFrame::Plain);
  setBackColour(VenueList, Navy);
  setForeColour(VenueList, White);
  setEditorFont(VenueList, kTextPoints);
  placeTwips(VenueList, kListLeft, 2040, kListWidth, 6240);
  // Each item carries its record's index into venues_ (set in RebuildList), which ChooseVenue
  // reads back.
  onUserChoice(VenueList, ListRole::Venues, [this] { ChooseVenue(); });

  AddVenueLabel = makeNavyButton(this, "AddVenueLabel", "Add New Venue", kButtonPoints);
  placeTwips(AddVenueLabel, kListLeft, 8400, kListWidth, 495);
  // Tab walks down the list side before the venue's panel beside it.
  tabRightAfter(CapacityCombo, AreaCombo);
  tabRightAfter(VenueList, CapacityCombo);
  tabRightAfter(AddVenueLabel, VenueList);
  VenueCount = makeLabel(this, QStringLiteral("VenueCount"));
  VenueCount->setAlignment(Qt::AlignCenter);
  setEditorFont(VenueCount, kTextPoints);
  placeTwips(VenueCount, kListLeft, 9000, kListWidth, 375);

  // The no-file message, in the middle.
  NoFileLabel1 = makeLabel(this, QStringLiteral("NoFileLabel1"),
                          QStringLiteral("There is no Venues file in this Data Pack."));
  NoFileLabel1->setAlignment(Qt::AlignCenter);
  setEditorFont(NoFileLabel1, kButtonPoints);
  placeTwips(NoFileLabel1, 1500, 3600, 12000, 495);
  NoFileLabel2 =
      makeNavyButton(this, "NoFileLabel2", "Start Brand New File", kButtonPoints);
  placeTwips(NoFileLabel2, 2100, 4440, 5100, 555);
  NoFileLabel3 =
      makeNavyButton(this, "NoFileLabel3", "Import From The Default File", kButtonPoints);
  placeTwips(NoFileLabel3, 7800, 4440, 5100, 555);

  // The details panel.
  const char* areaNames[] = {"AreaUSA", "AreaUK", "AreaJapan", "AreaOther"};
  // The four area buttons and three 160-twip gaps fill the panel: (8400 - 480) / 4 gives 1980
  // each.
  constexpr int kAreaWidth = (kPanelWidth - 3 * 160) / 4;
  for (std::size_t i = 0; i < AreaButtons.size(); ++i) {
    AreaButtons[i] = makeNavyButton(this, areaNames[i], kVenueAreas[i], kButtonPoints);
    placeTwips(AreaButtons[i], kPanelLeft + static_cast<int>(i) * (kAreaWidth + 160), 960,
               kAreaWidth, 495);
    // i is captured by value, so each button reports its own area index.
    connect(AreaButtons[i], &LabelButton::clicked, this, [this, i] { AreaClick(i); });
  }
  for (std::size_t i = 0; i < Headings.size(); ++i) {
    // Row i starts at 1800 + 1080 * i; the fifth row, Exclusive To, starts at 6120.
    const int top = kRowTop + static_cast<int>(i) * kRowStep;
    Headings[i] = makeLabel(this, QStringLiteral("InfoHeading%1").arg(i + 1),
                            QString::fromLatin1(kHeadingCaptions[i]));
    setForeColour(Headings[i], White);
    setEditorFont(Headings[i], kTextPoints);
    // The heading sits 60 lower than its value label and stops 120 short of the value column: 8880
    // - 6240 - 120 gives 2520.
    placeTwips(Headings[i], kPanelLeft, top + 60, kValueLeft - kPanelLeft - 120, 375);
    Values[i] = makeValueLabel(this, QStringLiteral("InfoLabel%1").arg(i + 1));
    placeTwips(Values[i], kValueLeft, top, kValueWidth, 465);
  }
  // The boxes take the same rows as the value labels; the panel shows one set or the other.
  NameText = makeBox(this, "InfoText1", static_cast<int>(kVenueNameLimit));
  TownStateText = makeBox(this, "InfoText2", static_cast<int>(kTownStateLimit));
  TownText = makeBox(this, "InfoText3", static_cast<int>(kTownLimit));
  CapacityText = makeBox(this, "InfoText4", static_cast<int>(kCapacityLimit));
  ExclusiveText = makeBox(this, "InfoText5", -1);
  const auto all = boxes();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Only the last box, Exclusive To, is narrowed: 5760 - 495 - 120 gives 5145, which leaves room
    // for the info mark at 14145.
    const int width = i + 1 == all.size() ? kValueWidth - kInfoWidth - 120 : kValueWidth;
    placeTwips(all[i], kValueLeft, kRowTop + static_cast<int>(i) * kRowStep, width, 465);
  }
  // QLineEdit emits textChanged for text set in code too, so showVenue's fill of this box also
  // runs the town fill-in.
  connect(TownStateText, &QLineEdit::textChanged, this, [this] { TownStateChange(); });
  InfoIMark = makeInfoMark(this, "InfoI", "InfoICircle", kValueLeft + kValueWidth - kInfoWidth,
                           kRowTop + 4 * kRowStep, kInfoWidth - 30, 12);
  InfoI = InfoIMark.mark;
  connect(InfoI, &LabelButton::clicked, this, &VenuesScreen::InfoClick);

  ActionLabel1 = makeNavyButton(this, "ActionLabel1", "Delete Venue", kButtonPoints);
  placeTwips(ActionLabel1, kPanelLeft, 7560, (kPanelWidth - 240) / 2, 555);
  ActionLabel2 = makeNavyButton(this, "ActionLabel2", "Edit Venue", kButtonPoints);
  placeTwips(ActionLabel2, kPanelLeft + (kPanelWidth + 240) / 2, 7560,
             (kPanelWidth - 240) / 2, 555);
  // The two action buttons change meaning with the panel: in Viewing they delete and edit, in
  // Adding or Editing they cancel and confirm.
  connect(ActionLabel1, &LabelButton::clicked, this, [this] {
    if (panel_ == Panel::Viewing)
      DeleteVenueClick();
    else
      CancelClick();
  });
  // Escape leaves the form as its Cancel does.
  closeOnEscape(this, [this] {
    // Escape does nothing while the panel is hidden or only viewing.
    if (panel_ == Panel::Adding || panel_ == Panel::Editing) CancelClick();
  });
  connect(ActionLabel2, &LabelButton::clicked, this, [this] {
    if (panel_ == Panel::Viewing)
      EditVenueClick();
    else
      ConfirmClick();
  });

  // Along the bottom.
  constexpr int kBottomTop = 9960, kBottomWidth = 4500;
  BackButton = makeNavyButton(this, "BackButton", "Back", kBigButtonPoints);
  placeTwips(BackButton, kListLeft, kBottomTop, kBottomWidth, 615);
  Button2 = makeNavyButton(this, "Button2", "Delete The File", kBigButtonPoints);
  // Centred across the screen width; Confirm & Save below is placed to mirror Back's left margin
  // on the right.
  placeTwips(Button2, (kScreenWidthTwips - kBottomWidth) / 2, kBottomTop, kBottomWidth,
             615);
  Button1 = makeNavyButton(this, "Button1", "Confirm & Save", kBigButtonPoints);
  placeTwips(Button1, kScreenWidthTwips - kListLeft - kBottomWidth, kBottomTop, kBottomWidth,
             615);

  connect(AddVenueLabel, &LabelButton::clicked, this, &VenuesScreen::AddVenueClick);
  connect(NoFileLabel2, &LabelButton::clicked, this, &VenuesScreen::StartNewFileClick);
  connect(NoFileLabel3, &LabelButton::clicked, this, &VenuesScreen::ImportClick);
  connect(Button1, &LabelButton::clicked, this, &VenuesScreen::SaveClick);
  connect(Button2, &LabelButton::clicked, this, &VenuesScreen::DeleteFileClick);
  connect(BackButton, &LabelButton::clicked, this, &VenuesScreen::BackClick);
}

// Same order as the rows, the captions and the arrays in showVenue.
std::array<QLineEdit*, 5> VenuesScreen::boxes() const {
  return {NameText, TownStateText, TownText, CapacityText, ExclusiveText};
}

// Returns false only when reading fails; a damaged-file warning is shown first but does not stop
// the read.
bool VenuesScreen::open() {
  if (venuesPanelDamaged(session_.overview.VenuesInfo))
    services_.dialogs.warning(QStringLiteral(
        "The venues file in this Data Pack is damaged. It is recommended that you delete the "
        "file and create a new one."));
  BusyPointer busy;
  RecordFile<VenueRecord> file = readVenuesFile(session_.model.packFolder());
  if (!file.status) {
    services_.dialogs.warning(lines(file.status.error()));
    return false;
  }
  // Lone line feeds and the reader's other warning are each shown, but the records are still
  // taken.
  if (file.loneLineFeeds) services_.dialogs.warning(lines(file.problem));
  if (!file.warning.empty()) services_.dialogs.warning(lines(file.warning));
  venues_ = std::move(file.records);
  hidePanel();
  // Without a file, Save and Delete The File are disabled; showListState re-enables them through
  // lockListSide once a new file is started or one is imported.
  if (file.exists) {
    showListState();
  } else {
    showNoFileState();
    Button1->setEnabled(false);
    Button2->setEnabled(false);
  }
  // Back stays usable in both states.
  BackButton->setEnabled(true);
  return true;
}

void VenuesScreen::showListState() {
  setChoice(AreaCombo, 0);
  setChoice(CapacityCombo, 0);
  setShown({AreaCombo, CapacityCombo, VenueList, VenueCount, AddVenueLabel}, true);
  // Unlocking also re-enables the bottom buttons, which open disables when no file exists.
  lockListSide(false);
  // From the no-file buttons the user goes on in the list side, never onto Back
  // (the window's own focus: a box may hold the live one).
  const QWidget* kept = window()->focusWidget();
  if (kept == NoFileLabel2 || kept == NoFileLabel3) AreaCombo->setFocus(Qt::OtherFocusReason);
  setShown({NoFileLabel1, NoFileLabel2, NoFileLabel3}, false);
}

void VenuesScreen::showNoFileState() {
  // Clearing venues_ here means Start New and Import begin from an empty set.
  venues_.clear();
  VenueList->clear();
  setShown({AreaCombo, CapacityCombo, VenueList, VenueCount, AddVenueLabel}, false);
  setShown({NoFileLabel1, NoFileLabel2, NoFileLabel3}, true);
}

void VenuesScreen::hidePanel() {
  panel_ = Panel::Hidden;
  shown_.reset();
  for (QWidget* w : AreaButtons) w->hide();
  for (QWidget* w : Headings) w->hide();
  for (QWidget* w : Values) w->hide();
  for (QWidget* w : boxes()) w->hide();
  setShown({InfoI, InfoIMark.circle, ActionLabel1, ActionLabel2}, false);
}

void VenuesScreen::lockListSide(bool locked) {
  // The bottom buttons are locked with the list side, so an open form must be confirmed or
  // cancelled before saving, deleting the file or leaving.
  for (QWidget* w : {static_cast<QWidget*>(AreaCombo), static_cast<QWidget*>(CapacityCombo),
                     static_cast<QWidget*>(VenueList), static_cast<QWidget*>(AddVenueLabel),
                     static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2),
                     static_cast<QWidget*>(BackButton)})
    w->setEnabled(!locked);
}

void VenuesScreen::RebuildList() {
  BusyPointer busy;
  // A capacity combo with no current item gives -1, which is clamped to the first filter entry.
  const std::vector<ListedVenue> listed =
      listVenues(venues_, toCp1252(AreaCombo->currentText()),
                 static_cast<std::size_t>(std::max(0, CapacityCombo->currentIndex())));
  VenueList->setUpdatesEnabled(false);
  VenueList->clear();
  for (const ListedVenue& v : listed) {
    auto* item = new QListWidgetItem(fromCp1252(v.name));
    // The item keeps the record's index, not its row, so filtered lists still lead back to the
    // right record.
    item->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(v.index));
    VenueList->addItem(item);
  }
  VenueList->setUpdatesEnabled(true);
  VenueCount->setText(lines(venuesListedCaption(listed.size())));
}

void VenuesScreen::showArea(std::optional<std::size_t> area) {
  area_ = area;
  // At most one button is shown as chosen; nullopt shows none as chosen.
  for (std::size_t i = 0; i < AreaButtons.size(); ++i)
    showChosenOnNavy(AreaButtons[i], area && *area == i);
}

void VenuesScreen::showVenue(std::size_t index) {
  const VenueRecord& v = venues_[index];
  // A stored "None" shows as blank in both the label and the box, so confirming an unchanged
  // record sends an empty Exclusive To.
  const std::string exclusive = v.VenueExclusiveTo == "None" ? std::string() : v.VenueExclusiveTo;
  const std::string shown[] = {v.VenueName, v.VenueTownState, v.VenueTown,
                               capacityCaption(v.VenueCapacity), exclusive};
  for (std::size_t i = 0; i < Values.size(); ++i) Values[i]->setText(fromCp1252(shown[i]));
  const std::string typed[] = {v.VenueName, v.VenueTownState, v.VenueTown, v.VenueCapacity,
                               exclusive};
  const auto all = boxes();
  // The town box comes after town and state, so what it stores wins over the fill-in.
  for (std::size_t i = 0; i < all.size(); ++i) all[i]->setText(fromCp1252(typed[i]));
  std::optional<std::size_t> area;
  // The area is matched by exact text; a value matching no entry leaves area_ empty and no button
  // chosen.
  for (std::size_t i = 0; i < kVenueAreas.size(); ++i)
    if (v.VenueArea == kVenueAreas[i]) area = i;
  showArea(area);
}

void VenuesScreen::ChooseVenue() {
  const QListWidgetItem* item = VenueList->currentItem();
  if (!item) return;
  const std::size_t index = item->data(Qt::UserRole).toULongLong();
  // An index outside venues_ is ignored and leaves the panel as it was.
  if (index >= venues_.size()) return;
  panel_ = Panel::Viewing;
  shown_ = index;
  showVenue(index);
  ActionLabel1->setText(QStringLiteral("Delete Venue"));
  ActionLabel2->setText(QStringLiteral("Edit Venue"));
  for (QWidget* w : boxes()) w->hide();
  InfoIMark.setVisible(false);
  for (QWidget* w : AreaButtons) {
    w->show();
    // Arrow cursor, because AreaClick ignores clicks while only viewing.
    w->setCursor(Qt::ArrowCursor);
  }
  for (QWidget* w : Headings) w->show();
  for (QWidget* w : Values) w->show();
  setShown({ActionLabel1, ActionLabel2}, true);
}

void VenuesScreen::AddVenueClick() {
  panel_ = Panel::Adding;
  // With no shown venue, Confirm stores a new record and Cancel hides the whole panel.
  shown_.reset();
  lockListSide(true);
  showArea(std::nullopt);
  for (QLineEdit* box : boxes()) box->clear();
  for (QWidget* w : Values) w->hide();
  for (QWidget* w : AreaButtons) {
    w->show();
    w->setCursor(Qt::PointingHandCursor);
  }
  for (QWidget* w : Headings) w->show();
  for (QWidget* w : boxes()) w->show();
  InfoIMark.setVisible(true);
  ActionLabel1->setText(QStringLiteral("Cancel"));
  ActionLabel2->setText(QStringLiteral("Confirm"));
  setShown({ActionLabel1, ActionLabel2}, true);
  NameText->setFocus();
}

// shown_, area_ and the box texts are kept from showVenue, so the form starts with the stored
// values.
void VenuesScreen::EditVenueClick() {
  panel_ = Panel::Editing;
  lockListSide(true);
  for (QWidget* w : AreaButtons) w->setCursor(Qt::PointingHandCursor);
  for (QWidget* w : Values) w->hide();
  for (QWidget* w : boxes()) w->show();
  InfoIMark.setVisible(true);
  ActionLabel1->setText(QStringLiteral("Cancel"));
  ActionLabel2->setText(QStringLiteral("Confirm"));
  NameText->setFocus();
}

void VenuesScreen::AreaClick(std::size_t area) {
  // Area buttons are shown while viewing too, but only the form modes let a click change area_.
  if (panel_ != Panel::Adding && panel_ != Panel::Editing) return;
  showArea(area);
}

void VenuesScreen::TownStateChange() {
  // The town box changes only when townAutoFill returns a value for the current town and
  // town-and-state text.
  if (auto town = townAutoFill(toCp1252(TownText->text()), toCp1252(TownStateText->text())))
    TownText->setText(fromCp1252(*town));
}

void VenuesScreen::InfoClick() {
  services_.dialogs.information(QStringLiteral(
      "If this venue can be used by any promotion, leave the text box blank.\n\nIf the venue is "
      "exclusive to one or more promotions, enter the initials of the promotion(s). Separate "
      "multiple promotions with a comma, e.g. WWE,AEW,ROH"));
}

void VenuesScreen::ConfirmClick() {
  VenueDraft draft{toCp1252(NameText->text()),      toCp1252(TownStateText->text()),
                   toCp1252(TownText->text()),      toCp1252(CapacityText->text()),
                   toCp1252(ExclusiveText->text()), std::nullopt};
  // The draft's area stays empty until an area button has been chosen.
  if (area_) draft.area = kVenueAreas[*area_];
  // Only Editing passes the shown index, so checkVenue and storeVenue treat an Adding draft as a
  // new record.
  const std::optional<std::size_t> edited =
      panel_ == Panel::Editing ? shown_ : std::optional<std::size_t>();
  const VenueCheck check = checkVenue(venues_, draft, edited);
  // The capacity box is rewritten with the checked capacity even when the check fails.
  CapacityText->setText(fromCp1252(check.capacity));
  services_.dialogs.showAll(check.messages);
  if (!check.ok()) return;
  storeVenue(venues_, venueFromDraft(draft, check.capacity), edited);
  hidePanel();
  // The list side was locked during the form; resetting the area filter and unlocking return it to
  // use.
  setChoice(AreaCombo, 0);
  lockListSide(false);
}

void VenuesScreen::CancelClick() {
  lockListSide(false);
  for (QWidget* w : AreaButtons) w->setCursor(Qt::ArrowCursor);
  for (QWidget* w : boxes()) w->hide();
  InfoIMark.setVisible(false);
  // Adding, or editing with no shown venue, hides the panel; Editing goes back to Viewing instead.
  if (panel_ == Panel::Adding || !shown_) {
    hidePanel();
    return;
  }
  // The stored venue comes back into the labels, the boxes and the area buttons.
  panel_ = Panel::Viewing;
  // Rewriting the boxes and area from the stored record discards what was typed.
  showVenue(*shown_);
  for (QWidget* w : Values) w->show();
  ActionLabel1->setText(QStringLiteral("Delete Venue"));
  ActionLabel2->setText(QStringLiteral("Edit Venue"));
}

void VenuesScreen::DeleteVenueClick() {
  if (!shown_) return;
  if (services_.dialogs.askYesNo(
          QuestionKind::Destructive,
          QStringLiteral("Are you sure you want to delete this venue?\n\nNote: Even if you answer Yes here, if "
                         "you leave this screen without saving, there will be no changes to the file.")) !=
      Answer::Yes) {
    services_.dialogs.information(QStringLiteral("Deletion cancelled."));
    return;
  }
  // Erasing shifts the index of every later record in venues_, so older list items hold stale
  // indices.
  venues_.erase(venues_.begin() + static_cast<std::ptrdiff_t>(*shown_));
  hidePanel();
  setChoice(AreaCombo, AreaCombo->currentIndex());
  services_.dialogs.information(QStringLiteral("Venue deleted."));
}

// Writes the in-memory venues_, including every confirmed and deleted venue since the last save.
void VenuesScreen::SaveClick() {
  if (services_.dialogs.askYesNo(QuestionKind::Safe,
                                 QStringLiteral("Are you sure you want to save all changes to the Venues file?")) !=
      Answer::Yes) {
    services_.dialogs.information(QStringLiteral("Save aborted."));
    return;
  }
  VenuesSave save;
  {
    BusyPointer busy;
    save = saveVenues(session_.model.packFolder(), venues_);
  }
  // The overview's venues panel is updated only when the save returns one.
  if (save.panel) session_.overview.VenuesInfo = *save.panel;
  services_.dialogs.showAll(save.messages);
}

void VenuesScreen::DeleteFileClick() {
  const auto pack = session_.model.packFolder();
  // Checks the file on disk, not venues_, so a started but unsaved file cannot be deleted.
  if (!venuesFileExists(pack)) {
    services_.dialogs.warning(QStringLiteral("There is no venues file to delete!"));
    return;
  }
  if (services_.dialogs.askYesNo(
          QuestionKind::Destructive,
          QStringLiteral("Are you sure you want to delete the whole venues file in this Data Pack?")) != Answer::Yes) {
    services_.dialogs.information(QStringLiteral("Delete aborted."));
    return;
  }
  if (const Messages failed = deleteVenuesFile(pack); !failed.empty()) {
    services_.dialogs.showAll(failed);
    return;
  }
  // The overview's venues panel and the screen both go to the no-file state after a successful
  // delete.
  session_.overview.VenuesInfo = noVenuesPanel();
  hidePanel();
  showNoFileState();
}

void VenuesScreen::StartNewFileClick() {
  venues_.clear();
  showListState();
}

void VenuesScreen::ImportClick() {
  RecordFile<VenueRecord> file;
  {
    BusyPointer busy;
    // The default file is read from the game folder, not the pack folder.
    file = readDefaultVenuesFile(session_.model.gameFolder);
  }
  // A missing default file is reported before any read error.
  if (!file.exists) {
    services_.dialogs.warning(QStringLiteral("No default Venues file has been found!"));
    return;
  }
  if (!file.status) {
    services_.dialogs.warning(lines(file.status.error()));
    return;
  }
  // A byte-order mark or NUL bytes are named as the venues are taken.
  if (!file.warning.empty()) services_.dialogs.warning(lines(file.warning));
  // Imported records stay in memory only, until Save writes them into the pack.
  venues_ = std::move(file.records);
  showListState();
}

void VenuesScreen::BackClick() {
  // Back always asks before leaving, even with nothing changed, and does nothing if no return
  // handler is set.
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("Unsaved changes will be lost.\n\nLeave screen?")) != Answer::Yes)
    return;
  if (backToOverview) backToOverview();
}

}  // namespace editor

/*
 * Builds and runs the wrestlers screen. The search box and the promotion and filter choosers feed
 * ListWrestlers, which rebuilds the list from the session's roster and keeps listed_ mapping each
 * list row to its roster index. Two mode buttons decide whether a click on the list opens the
 * wrestler in the editor or deletes it, with an optional confirmation. An empty roster shows a
 * view that offers creating wrestlers or importing them from another pack through a second list.
 * Cancel drops the roster changes, Save checks and writes them, and both then return to the
 * overview.
 */
#include "roster/RosterScreen.h"

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QStringList>

#include "ui/ErrorLogWindow.h"
#include "lifecycle/open_wrestlers.h"
#include "ui/session.h"
#include "roster/roster_import.h"
#include "roster/roster_reload.h"
#include "roster/roster_save.h"
#include "rules/wrestler_rename.h"
#include "roster/wrestler_handover.h"
#include "common/paths.h"
#include "ui/BusyPointer.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/Dialogs.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "ui/TypingLimiter.h"
#include "ui/ScreenParts.h"
#include "validation/checked_wrestlers_write.h"

namespace editor {

namespace {

constexpr const char* kCheckOn = "Request confirmation before deleting (on)";
constexpr const char* kCheckOff = "Request confirmation before deleting (off)";
constexpr const char* kNoWrestlers = "There are no wrestlers in this Data Pack yet.";
constexpr const char* kDeleteQuestion =
    "**** WARNING! ****\r\n\r\n\r\nAre you sure you want to delete this wrestler?";

constexpr double kButtonPoints = 18;
constexpr double kListPoints = 12;

// Every combo and list shares this navy look with white text.
void navyControl(QWidget* control, double points) {
  setBackColour(control, Navy);
  setForeColour(control, White);
  setEditorFont(control, points);
}

QComboBox* makeCombo(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMaxVisibleItems(16);
  navyControl(box, kListPoints);
  return box;
}

QListWidget* makeList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setFrameStyle(QFrame::Box | QFrame::Plain);
  // Rows of one height let a list of thousands fill and scroll at once.
  list->setUniformItemSizes(true);
  list->setCursor(Qt::PointingHandCursor);
  navyControl(list, kListPoints);
  return list;
}

// Pack texts are CP-1252 bytes, and every model string passes through here before it reaches a
// control.
QString cp(const std::string& text) { return fromCp1252(text); }

}  // namespace

// The controls are built before the screen is registered with the window.
RosterScreen::RosterScreen(Session& session, Services& services, MainWindow& window,
                           QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window) {
  buildControls();
  window_.addScreen(this);
}

// Builds every control at fixed twip positions. List2 overlaps List1's area and stays hidden until
// an import pack list is shown. Signals are connected only after every control exists, and the
// screen starts in Select mode with the roster view shown.
void RosterScreen::buildControls() {
  setObjectName(QStringLiteral("RosterScreen"));
  setWindowTitle(QStringLiteral("Quazmire: Tollvane Edition - Zovudora Ziva Vozu Varede"));
  setBackColour(this, DarkBlue);
  setForeColour(this, White);

  label1 = makeScreenHeading(this, "label1", QStringLiteral("Wrestlers"));

  SearchLabel = makeLabel(this, QStringLiteral("SearchLabel"), QStringLiteral("Search:"));
  setForeColour(SearchLabel, White);
  setEditorFont(SearchLabel, 15.75);
  placeTwips(SearchLabel, 4320, 960, 6495, 495);
  SearchText = new QLineEdit(this);
  SearchText->setObjectName(QStringLiteral("SearchText"));
  setTypingLimit(SearchText, -1);
  setBackColour(SearchText, White);
  setForeColour(SearchText, Black);
  setEditorFont(SearchText, 14.25);
  placeTwips(SearchText, 5760, 960, 4935, 465);

  PromotionCombo = makeCombo(this, "PromotionCombo");
  placeTwips(PromotionCombo, 4320, 1560, 6375, 465);
  FilterCombo = makeCombo(this, "FilterCombo");
  // The filter items follow kRosterFilters order, because settings() passes the chosen index back
  // as a filter position.
  for (const RosterFilter& f : kRosterFilters) FilterCombo->addItem(QString::fromLatin1(f.caption));
  placeTwips(FilterCombo, 4320, 2160, 6375, 465);

  List1 = makeList(this, "List1");
  placeTwips(List1, 4320, 2760, 6375, 5160);
  List2 = makeList(this, "List2");
  placeTwips(List2, 4320, 3000, 6375, 4890);
  List2->hide();

  TotalsLabel = makeLabel(this, QStringLiteral("TotalsLabel"));
  TotalsLabel->setAlignment(Qt::AlignCenter);
  setForeColour(TotalsLabel, White);
  setEditorFont(TotalsLabel, kListPoints);
  placeTwips(TotalsLabel, 3480, 8280, 8055, 255);

  ModeLabel1 = makeNavyButton(this, "ModeLabel1", "Select Mode", kButtonPoints);
  placeTwips(ModeLabel1, 4305, 8880, 3187, 495);
  ModeLabel2 = makeNavyButton(this, "ModeLabel2", "Delete Mode", kButtonPoints);
  placeTwips(ModeLabel2, 7492, 8880, 3180, 495);

  Check1 = new QCheckBox(QString::fromLatin1(kCheckOn), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->setLayoutDirection(Qt::RightToLeft);  // the box at the right of its text
  Check1->setChecked(true);
  setBackColour(Check1, Black);
  setForeColour(Check1, White);
  setEditorFont(Check1, 9.75);
  {
    // The box itself white with a black tick, as a check box is drawn anywhere.
    QPalette box = Check1->palette();
    box.setColor(QPalette::Base, Qt::white);
    box.setColor(QPalette::Text, Qt::black);
    Check1->setPalette(box);
  }
  placeTwips(Check1, 4320, 9480, 6255, 240);

  Label3 = makeNavyButton(this, "Label3", "Cancel", kButtonPoints);
  placeTwips(Label3, 765, 10080, 4350, 495);
  Label4 = makeNavyButton(this, "Label4", "Create Wrestler", kButtonPoints);
  placeTwips(Label4, 5160, 10080, 5145, 495);
  Label2 = makeNavyButton(this, "Label2", "Save", kButtonPoints);
  placeTwips(Label2, 10350, 10080, 3870, 495);

  NoWrestlersLabel = makeLabel(this, QStringLiteral("NoWrestlersLabel"), QString::fromLatin1(kNoWrestlers));
  NoWrestlersLabel->setAlignment(Qt::AlignCenter);
  setForeColour(NoWrestlersLabel, White);
  setEditorFont(NoWrestlersLabel, 18);
  placeTwips(NoWrestlersLabel, 765, 2280, 13455, 735);
  NoWrestlersButton1 =
      makeNavyButton(this, "NoWrestlersButton1", "Start Creating Wrestlers", 21.75);
  placeTwips(NoWrestlersButton1, 2205, 3480, 10575, 615);
  NoWrestlersButton2 =
      makeNavyButton(this, "NoWrestlersButton2", "Import From Another Data Pack", 21.75);
  placeTwips(NoWrestlersButton2, 2205, 4440, 10575, 615);

  NoPic = makeLabel(this, QStringLiteral("NoPic"));
  NoPic->setPixmap(QPixmap(QStringLiteral(":/images/nopic.png")));
  NoPic->setScaledContents(true);
  placeTwips(NoPic, 480, 6000, 3000, 3000);
  NoPic->hide();

  onUserChoice(PromotionCombo, [this] { ListWrestlers(); });
  onUserChoice(FilterCombo, [this] { ListWrestlers(); });
  onUserEdit(SearchText, [this] { ListWrestlers(); });
  onUserChoice(Check1, [this] { Check1Click(); });
  // A click on a roster row goes to List1Click with that row's item.
  onUserChoice(List1, ListRole::RosterWrestlers, [this] { List1Click(List1->currentItem()); });
  connect(ModeLabel1, &LabelButton::clicked, this, [this] { chooseMode(true); });
  connect(ModeLabel2, &LabelButton::clicked, this, [this] { chooseMode(false); });
  connect(NoWrestlersButton1, &LabelButton::clicked, this, [this] { showRosterView(true); });
  connect(Label3, &LabelButton::clicked, this, &RosterScreen::Label3Click);
  connect(Label4, &LabelButton::clicked, this, &RosterScreen::Label4Click);
  connect(Label2, &LabelButton::clicked, this, &RosterScreen::Label2Click);
  connect(NoWrestlersButton2, &LabelButton::clicked, this, &RosterScreen::NoWrestlersButton2Click);
  onUserChoice(List2, ListRole::RosterImportPacks, [this] { List2Click(List2->currentItem()); });
  // Escape leaves the import's list as its "- Cancel" does.
  closeOnEscape(List2, [this] {
    for (int row = 0; row < List2->count(); ++row)
      if (List2->item(row)->data(Qt::UserRole).toByteArray().toStdString() == kImportCancel)
        List2Click(List2->item(row));
  });

  chooseMode(true);
  showRosterView(true);
}

std::vector<QWidget*> RosterScreen::rosterControls() const {
  return {SearchLabel, SearchText, PromotionCombo, FilterCombo, List1,  TotalsLabel,
          ModeLabel1,  ModeLabel2, Check1,         Label2,      Label3, Label4};
}

std::vector<QWidget*> RosterScreen::emptyRosterView() const {
  return {NoWrestlersLabel, NoWrestlersButton1, NoWrestlersButton2};
}

// The roster controls and the empty view are shown exclusively, and List2 is hidden every time.
void RosterScreen::showRosterView(bool roster) {
  for (QWidget* w : rosterControls()) w->setVisible(roster);
  // From the empty view or the import list the user goes on in the roster's
  // list (the window's own focus: a box may hold the live one).
  const QWidget* kept = window()->focusWidget();
  // Focus moves to List1 only when it was on a control that the roster view hides.
  if (roster && (kept == List2 || kept == NoWrestlersButton1 || kept == NoWrestlersButton2))
    List1->setFocus(Qt::OtherFocusReason);
  for (QWidget* w : emptyRosterView()) w->setVisible(!roster);
  List2->hide();
}

// The mode is kept only in the buttons' look. selectMode() is true when ModeLabel1's back colour
// is DarkYellow, so the colours that showMode sets carry the state.
void RosterScreen::chooseMode(bool select) {
  showMode(ModeLabel1, select);
  showMode(ModeLabel2, !select);
}

bool RosterScreen::selectMode() const {
  return backColour(ModeLabel1) == toQColor(DarkYellow);
}

bool RosterScreen::deleteConfirmation() const { return Check1->isChecked(); }

// The caption follows the box's state, so it must be called after any setChecked made in code.
void RosterScreen::Check1Click() {
  Check1->setText(QString::fromLatin1(Check1->isChecked() ? kCheckOn : kCheckOff));
}

// Texts go back to CP-1252 for the model. An unset filter index (-1) is read as 0.
ListSettings RosterScreen::settings() const {
  ListSettings s;
  s.promotion = toCp1252(PromotionCombo->currentText());
  s.search = toCp1252(SearchText->text());
  s.filter = static_cast<std::size_t>(std::max(0, FilterCombo->currentIndex()));
  return s;
}

std::vector<std::string> RosterScreen::selectorItems() const {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(PromotionCombo->count()));
  for (int i = 0; i < PromotionCombo->count(); ++i)
    items.push_back(toCp1252(PromotionCombo->itemText(i)));
  return items;
}

void RosterScreen::fillPromotionCombo(const std::vector<std::string>& items) {
  PromotionCombo->clear();
  for (const std::string& item : items) PromotionCombo->addItem(cp(item));
  // SortedPromList takes the items after the first two, and is empty when there are two items or
  // fewer.
  SortedPromList.assign(items.size() > 2 ? items.begin() + 2 : items.end(), items.end());
}

// Rebuilds the list with updates off and inserts every name in one call. listed_ takes the same
// indices in the same order, so row r is roster[listed_[r]]. The list then scrolls to its top and
// the totals are shown.
void RosterScreen::ListWrestlers() {
  BusyPointer busy;
  // Emptied first, while its items are still in the cache: freed after the
  // listing has walked the roster, each would be a miss.
  List1->setUpdatesEnabled(false);
  List1->clear();
  listed_.clear();
  const std::vector<WrestlerRecord>& roster = session_.model.roster;
  const RosterListing listing =
      editor::ListWrestlers(roster, settings(), FilterContext::of(session_.model.identity));
  QStringList names;
  names.reserve(static_cast<qsizetype>(listing.indices.size()));
  for (std::size_t i : listing.indices) names.append(cp(roster[i].NormalName));
  List1->addItems(names);  // one insertion: item by item is slow on long lists
  listed_ = listing.indices;
  List1->setUpdatesEnabled(true);
  List1->scrollToTop();
  TotalsLabel->setText(cp(listing.totals()));
}

// Sets the current filter again through setChoice rather than a quiet index change.
void RosterScreen::chooseFilterAgain() { setChoice(FilterCombo, FilterCombo->currentIndex()); }

// The contract promotions are trimmed before the selector items are built from the roster. The
// promotion shown before is chosen again when it is still an item; otherwise item 0 is chosen.
void RosterScreen::rebuildPromotionSelector(const std::optional<std::string>& extraInitials) {
  const QString shown = PromotionCombo->currentText();
  trimContractPromotions(session_.model.roster);
  fillPromotionCombo(
      promotionSelectorItems(session_.model.roster, session_.model.fedTable, extraInitials));
  if (!setChoiceText(PromotionCombo, shown)) setChoice(PromotionCombo, 0);
}

// The calling button shows a wait cursor while the screen is prepared and a pointing hand
// afterwards. The search text is cleared only for a non-empty roster. The empty view resets its
// label, in case the import prompt is still shown. The delete confirmation is set on again. The
// screen is switched in only after the busy pointer's scope ends.
void RosterScreen::open(QWidget* caller, QWidget* button) {
  {
    BusyPointer busy;
    if (button) button->setCursor(Qt::WaitCursor);
    PackModel& model = session_.model;
    // Emptied before the selector's items walk the roster (see ListWrestlers).
    List1->clear();
    fillPromotionCombo(openingSelectorItems(model.roster, model.fedTable));
    // The choices are set quietly and the list built once from all of them.
    PromotionCombo->setCurrentIndex(0);
    FilterCombo->setCurrentIndex(0);
    if (!model.roster.empty()) SearchText->clear();
    ListWrestlers();
    if (!model.roster.empty()) {
      showRosterView(true);
    } else {
      NoWrestlersLabel->setText(QString::fromLatin1(kNoWrestlers));
      showRosterView(false);
    }
    chooseMode(true);
    Check1->setChecked(true);
    Check1Click();
    if (button) button->setCursor(Qt::PointingHandCursor);
  }
  window_.SwitchScreen(caller, this);
}

void RosterScreen::returnFrom(QWidget* editor, bool focusPromotionCombo) {
  window_.SwitchScreen(editor, this);
  if (focusPromotionCombo) PromotionCombo->setFocus();
}

void RosterScreen::showHandOver(const EditedWrestler& edited) {
  for (const Message& m : edited.messages) services_.dialogs.show(m);
  openEditor(edited);
}

// Ignores an empty item, a row past listed_ and an index past the roster, which guards against a
// roster changed since the last listing.
void RosterScreen::List1Click(QListWidgetItem* item) {
  if (!item || item->text().isEmpty()) return;
  const int row = List1->row(item);
  if (row < 0 || static_cast<std::size_t>(row) >= listed_.size()) return;
  const std::size_t index = listed_[static_cast<std::size_t>(row)];
  PackModel& model = session_.model;
  if (index >= model.roster.size()) return;

  if (selectMode()) {
    // Select mode does nothing without an openEditor handler, and the load happens under the busy
    // pointer. A failed load, which returns no value, opens nothing.
    if (!openEditor) return;
    std::optional<EditedWrestler> edited;
    {
      BusyPointer busy;
      edited = LoadWrestlerIntoEditor(model, index, selectorItems());
    }
    if (edited) showHandOver(*edited);
    return;
  }

  // The question is asked only while the confirmation box is checked. After the delete the list is
  // rebuilt, so that listed_ matches the roster again.
  if (deleteConfirmation() &&
      services_.dialogs.askYesNo(QuestionKind::Destructive, QString::fromLatin1(kDeleteQuestion)) != Answer::Yes)
    return;
  DeleteListedWrestler(model.roster, index);
  ListWrestlers();
}

// Without an openEditor handler, Create Wrestler does nothing. The new wrestler's messages are
// shown before the editor opens.
void RosterScreen::Label4Click() {
  if (!openEditor) return;
  showHandOver(PrepareNewWrestler(selectorItems(), session_.model.identity));
}

// Nothing changes unless the user answers Yes. The drop's messages are shown after the return to
// the overview.
void RosterScreen::Label3Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Destructive, QString::fromLatin1(kRosterCancelQuestion)) != Answer::Yes)
    return;
  Messages report;
  {
    BusyPointer busy;
    report = dropRosterChanges(session_.model);
  }
  if (backToOverview) backToOverview();
  services_.dialogs.showAll(report);
}

namespace {
// Folder names are pack texts.
QString systemName(const std::string& name) { return fromCp1252(name); }
}  // namespace

// Swaps the empty view's buttons for List2, listing the packs of the game folder other than this
// one. Each item shows pack.shown() and stores pack.name under Qt::UserRole, which List2Click
// reads back.
void RosterScreen::NoWrestlersButton2Click() {
  NoWrestlersLabel->setText(QString::fromLatin1(kImportPrompt));
  NoWrestlersButton1->hide();
  NoWrestlersButton2->hide();
  List2->clear();
  for (const PackChoice& pack :
       importPackList(session_.model.gameFolder, session_.model.identity.DataPackName)) {
    auto* item = new QListWidgetItem(systemName(pack.shown()), List2);
    item->setData(Qt::UserRole, QByteArray::fromStdString(pack.name));
  }
  List2->show();
  List2->raise();
  List2->setFocus(Qt::OtherFocusReason);  // in place of the button that opened it
  if (const auto linked = linkedPackFoldersMessage(session_.model.gameFolder))
    services_.dialogs.information(fromCp1252Lines(*linked));
}

// The cancel item restores the empty view. Any other item starts an import from the pack it names.
void RosterScreen::List2Click(QListWidgetItem* item) {
  if (!item) return;
  const std::string name = item->data(Qt::UserRole).toByteArray().toStdString();
  if (name == kImportCancel) {
    NoWrestlersLabel->setText(QString::fromLatin1(kNoWrestlers));
    // The buttons first, so the focus goes back to the one that opened the list.
    NoWrestlersButton1->show();
    NoWrestlersButton2->show();
    List2->hide();
    return;
  }
  importFrom(name);
}

void RosterScreen::showImportedRoster() {
  fillPromotionCombo(promotionSelectorItems(session_.model.roster, session_.model.fedTable));
  setChoice(PromotionCombo, 0);
  setChoice(FilterCombo, 0);
  showRosterView(true);
}

// When the open refused this pack's wrestlers file, the user must agree before an import replaces
// it. The load's messages are shown even when the pack had nothing to import.
void RosterScreen::importFrom(const std::string& pack) {
  PackModel& model = session_.model;
  Dialogs& dialogs = services_.dialogs;
  // A file the open refused may hold the only copy of this pack's wrestlers.
  if (model.wrestlersFileRefused &&
      dialogs.askYesNo(QuestionKind::Safe, QString::fromLatin1(kReplaceRefusedWrestlersQuestion),
                       DialogIcon::Question) != Answer::Yes)
    return;
  const PackPath other = packDir(model.gameFolder, PackText(pack));
  ImportLoad imported;
  {
    BusyPointer busy;
    imported = loadImportedWrestlers(other);
  }
  dialogs.showAll(imported.messages);
  if (!imported.found) return;
  // Put back when no file takes the import, so memory stays as the files are.
  std::vector<WrestlerRecord> before = std::move(model.roster);
  const StatusLabel panelBefore = session_.overview.WrestlersInfo;
  model.roster = std::move(imported.load.roster);

  {
    BusyPointer busy;
    showImportedRoster();
  }
  session_.overview.WrestlersInfo = WrestlersInfoLabel(model.roster.size());
  std::vector<std::string> pictures = importablePictures(other);
  if (!pictures.empty()) {
    const QString question = QStringLiteral("Copy all of the image files from the People folder of the ") +
                             systemName(pack) + QStringLiteral(" Data Pack into the People folder of ") +
                             systemName(model.identity.DataPackName) + QStringLiteral("?");
    // Declining the copy empties the picture list and sets every imported wrestler's
    // ProfilePicture to "None", so no profile names a picture the folder lacks.
    if (dialogs.askYesNo(QuestionKind::Safe, question) != Answer::Yes) {
      pictures.clear();
      for (WrestlerRecord& w : model.roster) w.ProfilePicture = "None";
    }
  }
  bool made = true;
  dialogs.showAll(writeImport(model, other, pictures, imported.load.accepted, &made));
  // made false means no file took the import, so the old roster and label return and the pack list
  // opens again.
  if (made) return;
  model.roster = std::move(before);
  session_.overview.WrestlersInfo = panelBefore;
  // Back to the pack list, as after a pack that lacks a file.
  List1->clear();
  showRosterView(false);
  NoWrestlersButton2Click();
}

// Save first asks, then refuses on a rename conflict before announcing any check. saveRoster gets
// a callback that asks whether to replace a refused wrestlers file, naming the roster's size.
void RosterScreen::Label2Click() {
  Dialogs& dialogs = services_.dialogs;
  if (dialogs.askYesNo(QuestionKind::Safe, QString::fromLatin1(kRosterSaveQuestion)) != Answer::Yes) return;
  // Renames that cannot be carried are refused before any check is announced.
  if (const RenamePlan plan = planStoredRenames(session_.model.roster); plan.conflict) {
    dialogs.warning(fromCp1252Lines(renameConflictMessage(*plan.conflict)));
    return;
  }
  dialogs.information(QString::fromLatin1(kRosterSaveCheckNotice));
  RosterSaveResult result;
  {
    BusyPointer busy;
    result = saveRoster(session_.model, session_.checks, session_.overview, services_.random, [&] {
      const std::string question = replaceRefusedWrestlersQuestion(session_.model.roster.size());
      return dialogs.askYesNo(QuestionKind::Safe, QString::fromStdString(question), DialogIcon::Question) == Answer::Yes;
    });
  }
  using Outcome = RosterSaveResult::Outcome;
  switch (result.outcome) {
    case Outcome::Conflict:
      dialogs.warning(fromCp1252Lines(result.conflictMessage));
      return;
    case Outcome::Errors:
      // The error report opens with the Next action, if a showReport handler is set, before the
      // warning.
      if (showReport) showReport(result.report, ErrorLogAction::Next, true);
      dialogs.warning(QString::fromLatin1(kRosterSaveErrors));
      return;
    case Outcome::Declined:
      return;
    case Outcome::WriteFailed:
      dialogs.warning(fromCp1252Lines(result.failure));
      return;
    case Outcome::Saved:
      break;
  }
  dialogs.information(QString::fromLatin1(kRosterSaved));
  if (backToOverview) backToOverview();
  // After a save, any report is shown once the overview is back, with the CloseWindow action.
  if (!result.report.empty() && showReport) showReport(result.report, ErrorLogAction::CloseWindow, false);
}

}  // namespace editor

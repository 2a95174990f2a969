/*
 * A Qt screen that lists the pack's promotions by a chosen filter, with per-level counts, and
 * opens or deletes the clicked one depending on the mode buttons. Import runs in the same place:
 * List2 replaces List1, and importStage_ decides what a List2 click or Escape does. importStage_
 * moves between Off, pack choice, promotion choice and empty pack. ImportPackName and
 * importSources_ carry the chosen pack and its promotions from the promotion choice into
 * importChosen. The constructor builds every control before registering the screen with the main
 * window.
 */
#include "promotions/PromotionListScreen.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QFile>
#include <algorithm>

#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "common/pack_lock.h"
#include "common/paths.h"
#include "common/text.h"
#include "promotions/promotion_delete.h"
#include "promotions/promotion_list.h"
#include "promotions/promotion_open.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/Services.h"
#include "ui/SortedList.h"
#include "ui/TextConvert.h"
#include "ui/ScreenParts.h"

namespace editor {

namespace {

constexpr double kButtonPoints = 14.25;
constexpr double kListPoints = 12;
// Positions and sizes on this screen are in twips; this is the left edge of the combo, the lists
// and the totals label.
constexpr int kLeft = 765;
constexpr int kRight = 7800;  // the column of the counters and buttons
constexpr int kRightWidth = 6420;

}  // namespace

PromotionListScreen::PromotionListScreen(Session& session, Services& services, MainWindow& window,
                                         ErrorLogWindow& errorLog, QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window), errorLog_(errorLog) {
  // Controls are built before addScreen, so the window never receives a screen without its
  // controls.
  buildControls();
  window_.addScreen(this);
}

void PromotionListScreen::buildControls() {
  setObjectName(QStringLiteral("PromotionListScreen"));
  setBackColour(this, DarkBlue);
  setForeColour(this, White);

  Heading = makeScreenHeading(this, "Heading", QStringLiteral("Promotions"));

  FilterCombo = new QComboBox(this);
  FilterCombo->setObjectName(QStringLiteral("FilterCombo"));
  // Items keep kPromotionFilters' order, so the combo's index is the filter index passed to
  // rebuildPromotionList.
  for (const char* filter : kPromotionFilters) FilterCombo->addItem(QString::fromLatin1(filter));
  setEditorFont(FilterCombo, kListPoints);
  placeTwips(FilterCombo, kLeft, 1200, 6375, 420);
  onUserChoice(FilterCombo, [this] { FilterCombo_Click(); });

  // Both lists stand in one place: the import's list replaces the promotions while it runs.
  for (QListWidget** list : {&List1, &List2}) {
    *list = new QListWidget(this);
    (*list)->setObjectName(list == &List1 ? QStringLiteral("List1") : QStringLiteral("List2"));
    setBackColour(*list, Navy);
    setForeColour(*list, White);
    setEditorFont(*list, kListPoints);
    (*list)->setCursor(Qt::PointingHandCursor);
    placeTwips(*list, kLeft, 1800, 6375, 5160);
  }
  // The import list stays hidden until showImportControls(true).
  List2->hide();
  onUserChoice(List1, ListRole::PromotionList, [this] { List1_Click(); });
  onUserChoice(List2, ListRole::PromotionImport, [this] { List2_Click(); });
  // Escape steps back as the list's "- Cancel" or "- Back" does.
  closeOnEscape(List2, [this] {
    // At pack choice Escape leaves the import; in promotion choice or an empty pack it goes back
    // to pack choice; with import off it does nothing.
    if (importStage_ == ImportStage::PackChoice)
      leaveImport();
    else if (importStage_ != ImportStage::Off)
      showPackChoice();
  });

  TotalsLabel = makeLabel(this, QStringLiteral("TotalsLabel"));
  TotalsLabel->setAlignment(Qt::AlignCenter);
  setEditorFont(TotalsLabel, kListPoints);
  placeTwips(TotalsLabel, kLeft, 7080, 6375, 420);

  for (int level = 0; level < 6; ++level) {
    // Rows are 600 twips apart from 1800, so Level 3 (index 2) sits at 3000.
    const int top = 1800 + level * 600;
    QLabel* caption = makeLabel(this, QStringLiteral("LevelCaption%1").arg(level + 1),
                                QStringLiteral("Level %1").arg(level + 1));
    setForeColour(caption, DarkYellow);
    setEditorFont(caption, kButtonPoints);
    placeTwips(caption, kRight, top, 3000, 495);
    QLabel* count = makeLabel(this, QStringLiteral("Lv%1Count").arg(level + 1), QStringLiteral("0"));
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setEditorFont(count, kButtonPoints);
    placeTwips(count, kRight + 3000, top, 1500, 495);
    // The captions are kept as well as the counts so showImportControls can hide both.
    LevelCaptions[static_cast<std::size_t>(level)] = caption;
    LevelCounts[static_cast<std::size_t>(level)] = count;
  }

  ModeLabel1 = makeNavyButton(this, "ModeLabel1", "Select Mode", kButtonPoints);
  placeTwips(ModeLabel1, kRight, 5640, 3105, 495);
  ModeLabel2 = makeNavyButton(this, "ModeLabel2", "Delete Mode", kButtonPoints);
  placeTwips(ModeLabel2, kRight + 3315, 5640, 3105, 495);
  // The screen starts in select mode.
  showMode(ModeLabel1, true);
  showMode(ModeLabel2, false);
  Label4 = makeNavyButton(this, "Label4", "Create Promotion", kButtonPoints);
  placeTwips(Label4, kRight, 6465, kRightWidth, 495);
  Label2 = makeNavyButton(this, "Label2", "Import Promotion", kButtonPoints);
  placeTwips(Label2, kRight, 7080, kRightWidth, 495);
  Label3 = makeNavyButton(this, "Label3", "Back", kButtonPoints);
  placeTwips(Label3, (kScreenWidthTwips - 3015) / 2, 10200, 3015, 495);

  connect(ModeLabel1, &LabelButton::clicked, this, &PromotionListScreen::ModeLabel1_Click);
  connect(ModeLabel2, &LabelButton::clicked, this, &PromotionListScreen::ModeLabel2_Click);
  connect(Label3, &LabelButton::clicked, this, &PromotionListScreen::Label3_Click);
  connectHook(Label4, createPromotion);
  connect(Label2, &LabelButton::clicked, this, &PromotionListScreen::Label2_Click);
}

void PromotionListScreen::showFromHub(QWidget* caller) {
  // Coming from the hub resets the filter to its first item and the mode to select; showFrom keeps
  // both.
  setChoice(FilterCombo, 0);
  ModeLabel1_Click();
  window_.SwitchScreen(caller, this);
}

void PromotionListScreen::showFrom(QWidget* caller) { window_.SwitchScreen(caller, this); }

void PromotionListScreen::refilter() { setChoice(FilterCombo, FilterCombo->currentIndex()); }

bool PromotionListScreen::deleteMode() const {
  // The mode has no field of its own: it is read back from ModeLabel1's back colour, so whatever
  // colours showMode sets decide it.
  return backColour(ModeLabel1) == toQColor(ModeGrey);
}

void PromotionListScreen::FilterCombo_Click() {
  const int filter = FilterCombo->currentIndex();
  // An index of -1, when nothing is chosen, is treated as filter 0.
  const PromotionListView view =
      rebuildPromotionList(session_.model.fedTable, static_cast<std::size_t>(filter < 0 ? 0 : filter));
  fillSorted(List1, view.initials);
  for (std::size_t level = 0; level < 6; ++level)
    LevelCounts[level]->setText(QString::number(view.levelCounts[level]));
  TotalsLabel->setText(QString::fromStdString(view.totals));
}

void PromotionListScreen::ModeLabel1_Click() {
  showMode(ModeLabel1, true);
  showMode(ModeLabel2, false);
}

void PromotionListScreen::ModeLabel2_Click() {
  showMode(ModeLabel1, false);
  showMode(ModeLabel2, true);
}

void PromotionListScreen::List1_Click() {
  const QListWidgetItem* item = List1->currentItem();
  // The item's text is converted back to the pack's Windows-1252 form; no item or empty text does
  // nothing.
  const std::string text = item ? toCp1252(item->text()) : std::string();
  if (text.empty()) return;
  if (deleteMode())
    deletePromotion(text);
  else
    openPromotion(text);
}

void PromotionListScreen::openPromotion(const std::string& text) {
  List1->setCursor(Qt::WaitCursor);
  const PromotionOpenResult opened =
      openPromotionFromList(session_.model, session_.checks, session_.promotionOverview, text);
  List1->setCursor(Qt::PointingHandCursor);
  using Outcome = PromotionOpenResult::Outcome;
  // WrongLength shows the error log over this screen and then the warning. Opened first switches
  // to the overview, so its log appears over whichever screen is then current.
  switch (opened.outcome) {
    case Outcome::Nothing:
      return;
    case Outcome::NoEntry:
    case Outcome::Unreadable:
      services_.dialogs.show({MessageIcon::Warning, opened.warning, {}});
      return;
    case Outcome::WrongLength:
      errorLog_.showRequest(opened.check.errorLog, this);
      services_.dialogs.show({MessageIcon::Warning, opened.warning, {}});
      return;
    case Outcome::Opened:
      // The overview callback may be unset; the error log is shown either way.
      if (showPromotionOverview) showPromotionOverview(this);
      errorLog_.showRequest(opened.check.errorLog, window_.currentScreen());
      return;
  }
}

void PromotionListScreen::deletePromotion(const std::string& text) {
  // Refusing the first question only reports the cancellation; nothing is deleted.
  if (services_.dialogs.askYesNo(QuestionKind::Destructive, QString::fromLatin1(kDeleteFromListQuestion)) !=
      Answer::Yes) {
    services_.dialogs.information(QString::fromLatin1(kDeletionCancelled));
    return;
  }
  List1->setCursor(Qt::WaitCursor);
  // The recap pictures question is passed to deletePromotion as a callback, not asked here.
  const PromotionDeletion deleted = editor::deletePromotion(session_.model, text, PromotionDeleteFrom::List, [this] {
    return services_.dialogs.askYesNo(QuestionKind::Destructive, QString::fromLatin1(kDeleteRecapPicturesQuestion)) ==
           Answer::Yes;
  });
  // The list is refiltered before the result message, even when the deletion was incomplete.
  refilter();
  List1->setCursor(Qt::PointingHandCursor);
  // A complete deletion shows no icon; anything else shows a warning.
  services_.dialogs.show({deleted.complete ? MessageIcon::None : MessageIcon::Warning, deleted.message, {}});
}

void PromotionListScreen::Label3_Click() {
  // The hub's promotions panel is rebuilt from disk before the hub is shown.
  session_.overview.PromotionsInfo = promotionsPanelFromDisk(session_.model.packFolder());
  if (showHub) showHub(this);
}

// ---- Import ------------------------------------------------------------------

namespace {

// The fixed entries ("- Cancel", "- Back") are told by the item, never by its text.
constexpr int kFixedRole = Qt::UserRole;
// Holds a pack list item's folder name as bytes, while the item shows the pack's display text.
constexpr int kValueRole = Qt::UserRole + 1;

// The fixed entry goes in at index 0 after the list is filled, so it heads the list and is
// recognised by kFixedRole, not by its text.
void addFixedFirst(QListWidget* list, const char* text) {
  auto* item = new QListWidgetItem(QString::fromLatin1(text));
  item->setData(kFixedRole, true);
  list->insertItem(0, item);
}

}  // namespace

void PromotionListScreen::showImportControls(bool importing) {
  FilterCombo->setVisible(!importing);
  for (std::size_t level = 0; level < 6; ++level) {
    LevelCaptions[level]->setVisible(!importing);
    LevelCounts[level]->setVisible(!importing);
  }
  ModeLabel1->setVisible(!importing);
  ModeLabel2->setVisible(!importing);
  // The three buttons are disabled rather than hidden while importing.
  for (LabelButton* button : {Label3, Label4, Label2}) button->setEnabled(!importing);
  List1->setVisible(!importing);
  List2->setVisible(importing);
  // The list stands in for the buttons it locks; leaving it gives the focus
  // back to "Import Promotion".
  if (importing) List2->setFocus(Qt::OtherFocusReason);
}

void PromotionListScreen::Label2_Click() {
  showImportControls(true);
  showPackChoice();
}

// The pack list is rebuilt on every visit, sorted by folder name; the linked folders message is
// shown again each time there is one.
void PromotionListScreen::showPackChoice() {
  List2->clear();
  std::vector<PackChoice> packs = importablePacks(session_.model);
  std::stable_sort(packs.begin(), packs.end(),
                   [](const PackChoice& a, const PackChoice& b) { return listOrderLess(a.name, b.name); });
  for (const PackChoice& pack : packs) {
    // Folder names are listed as pack texts, as the roster's import shows them.
    auto* item = new QListWidgetItem(fromCp1252(pack.shown()));
    item->setData(kValueRole, QByteArray::fromStdString(pack.name));
    List2->addItem(item);
  }
  addFixedFirst(List2, kImportCancel);
  importStage_ = ImportStage::PackChoice;
  TotalsLabel->setText(QString::fromLatin1(importStageCaption(importStage_)));
  if (const auto linked = linkedPackFoldersMessage(session_.model.gameFolder))
    services_.dialogs.information(fromCp1252Lines(*linked));
}

void PromotionListScreen::showPromotionChoice(const std::string& packName) {
  const PackPath sourcePack = packDir(session_.model.gameFolder, PackText(packName));
  // A locked pack gives a warning and returns before ImportPackName or the stage changes.
  if (const auto refused = packLockRefusal(sourcePack)) {  // the pack list stays
    services_.dialogs.warning(QString::fromLatin1(refused->c_str()));
    return;
  }
  ImportPackName = packName;
  importSources_ = importablePromotions(sourcePack);
  std::vector<std::string> initials;
  for (const ImportSource& source : importSources_) initials.push_back(source.initials);
  fillSorted(List2, initials);
  addFixedFirst(List2, kImportBack);
  // A pack with no importable promotions leaves only "- Back", and the stage becomes EmptyPack.
  importStage_ = importSources_.empty() ? ImportStage::EmptyPack : ImportStage::PromotionChoice;
  TotalsLabel->setText(QString::fromLatin1(importStageCaption(importStage_)));
}

void PromotionListScreen::List2_Click() {
  const QListWidgetItem* item = List2->currentItem();
  if (!item) return;
  const bool fixed = item->data(kFixedRole).toBool();
  // At pack choice the fixed entry leaves import and any other item opens that pack. In later
  // stages the fixed entry returns to pack choice, and only PromotionChoice imports.
  if (importStage_ == ImportStage::PackChoice) {
    if (fixed)
      leaveImport();
    else
      showPromotionChoice(item->data(kValueRole).toByteArray().toStdString());
  } else if (fixed) {
    showPackChoice();
  } else if (importStage_ == ImportStage::PromotionChoice) {
    // The initials come from the item's text converted to Windows-1252.
    importChosen(toCp1252(item->text()));
  }
}

void PromotionListScreen::importChosen(const std::string& initials) {
  if (services_.dialogs.askYesNo(QuestionKind::Safe, fromCp1252(importQuestion(initials, ImportPackName))) !=
      Answer::Yes)
    return;
  // Initials with no matching source end the import silently, as a "No" to the question does.
  const ImportSource* source = importSourceFor(importSources_, initials);
  if (!source) return;
  // importRefused is checked before any copying starts.
  if (importRefused(session_.model, *source)) {
    services_.dialogs.warning(QString::fromLatin1(kImportRefused), QString::fromLatin1(kImportFailedTitle));
    return;
  }
  List2->setCursor(Qt::WaitCursor);
  const PromotionImport done =
      importPromotion(session_.model, packDir(session_.model.gameFolder, PackText(ImportPackName)), *source);
  List2->setCursor(Qt::PointingHandCursor);
  // Without an added row the screen stays on the promotion choice and shows the failure.
  if (!done.rowAdded) {
    services_.dialogs.show({MessageIcon::Warning, done.failure, {}});
    return;
  }
  // Once a row exists, the import is left before any message, so the list shown already includes
  // the new promotion.
  leaveImport();
  List1->setFocus(Qt::OtherFocusReason);  // on to the list that holds it now
  if (!done.failure.empty()) {  // the row stands: its files are written before the next save
    services_.dialogs.show({MessageIcon::Warning, done.failure, {}});
    return;
  }
  if (done.problems.empty()) {
    services_.dialogs.information(QString::fromLatin1(kPromotionImportDone));
    return;
  }
  std::string report = "The promotion was imported, but not everything could be copied:";
  // Each problem goes on its own CR LF line after the heading sentence.
  for (const std::string& problem : done.problems) report += "\r\n" + problem;
  services_.dialogs.show({MessageIcon::Warning, report, {}});
}

void PromotionListScreen::leaveImport() {
  // The stage is cleared before the controls are restored, so Escape and List2 clicks no longer
  // act on import, and refilter rebuilds List1.
  importStage_ = ImportStage::Off;
  showImportControls(false);
  refilter();
}

}  // namespace editor

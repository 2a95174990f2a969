/*
 * Edits the open promotion's championship records in place, inside the session model. The selector
 * lists a prompt, an add entry and every record by name; choosing one sets PosInTitlesList, and
 * ShowTitleRecord fills the form and the option-row state that setRows draws. Tags, brand,
 * champions, date, history, defences and picture go into the record as they are changed, while
 * name, holder, value, type and level wait for Confirm, which also applies a pending interim
 * change. Each edit calls MarkTitleChanged, locking the selector and the way back until Confirm.
 * Leaving checks every title and either opens the error log or hands back.
 */
#include "championships/ChampionshipsScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringListModel>
#include <algorithm>

#include "championships/TitleReferenceLinks.h"
#include "common/check_state.h"
#include "common/paths.h"
#include "common/text.h"
#include "rules/team_names.h"
#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "relationships_feuds/pregame_feuds_check.h"
#include "ui/BusyPointer.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/Dialogs.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "ui/TypingLimiter.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
using namespace titles;

// Fixed texts: the selector's first two entries, and the two rows that head every champion list.
constexpr const char* kPrompt = "- Select a Championship -";
constexpr const char* kAddNew = "Add new Championship";
constexpr const char* kNotFound = "- Champion Not Found! -";
constexpr const char* kVacant = "- Vacant -";
// Selector entries carry what they stand for: a record, the prompt or "add".
constexpr int kEntryRole = Qt::UserRole;
// Records carry their index in titleList, which is not negative, so these two values cannot clash
// with a record.
constexpr int kPromptEntry = -1, kAddEntry = -2;
// Rows 0 and 1 of championModel_ are always these two; wrestler names start at row 2, where the
// search for a stored champion begins.
constexpr int kNotFoundRow = 0, kVacantRow = 1;

// Each row's tags form a group: picking one removes the group's other tags from the record before
// the chosen tag is added.
const std::vector<std::string> kGenderTags{"<GEN=M>", "<GEN=F>", "<GEN=A>"};
const std::vector<std::string> kWeightTags{"<WEI=L>", "<WEI=H>", "<WEI=A>"};

QComboBox* navyCombo(QWidget* parent, const char* name, double points) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  setBackColour(box, Navy);
  setForeColour(box, White);
  setEditorFont(box, points);
  return box;
}

QLineEdit* navyBox(QWidget* parent, const char* name, int limit) {
  QLineEdit* edit = makeTextBox(parent, name, limit, 12);
  setBackColour(edit, Navy);
  setForeColour(edit, White);
  return edit;
}

// Only navy boxes get the navy back colour; Check1 passes false, so its back colour is left unset
// here.
QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption, bool navy) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  if (navy) setBackColour(box, Navy);
  setForeColour(box, White);
  setEditorFont(box, 9.75);
  return box;
}

// One choice in a row of option buttons, 390 twips high and first shown unchosen; setRows later
// marks which one is chosen.
LabelButton* option(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
  LabelButton* l = makeNavyButton(parent, name, caption, 12);
  placeTwips(l, left, top, width, 390);
  showChosen(l, false);
  return l;
}

// Right-aligned so the caption's text ends beside the control placed to its right.
QLabel* caption(QWidget* parent, const char* name, const char* text, int left, int top, int width) {
  QLabel* l = makeLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text));
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setForeColour(l, White);
  setEditorFont(l, 12);
  placeTwips(l, left, top, width, 390);
  return l;
}

}  // namespace

ChampionshipsScreen::ChampionshipsScreen(Session& session, Services& services, MainWindow& window,
                                         ErrorLogWindow& errorLog, QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window), errorLog_(errorLog) {
  buildControls();
  window_.addScreen(this);
}

void ChampionshipsScreen::buildControls() {
  setUpScreen(this, "ChampionshipsScreen");
  makeScreenHeading(this, "label1", QStringLiteral("Championships"));
  caption(this, "Label4", "Select a Title / Option:", 765, 960, 3400);
  TitlesCombo = navyCombo(this, "TitlesCombo", 11.25);
  placeTwips(TitlesCombo, 4320, 960, 9900, 390);
  onUserCommand(TitlesCombo, [this] { TitlesCombo_Click(); });

  TitlePicture = new LabelButton(QString(), this);
  TitlePicture->setObjectName(QStringLiteral("TitlePicture"));
  TitlePicture->setScaledContents(true);
  TitlePicture->setToolTip(QStringLiteral("Click to change title image"));
  placeTwips(TitlePicture, 765, 1680, 4350, 2910);
  connect(TitlePicture, &LabelButton::clicked, this, [this] { TitlePicture_Click(); });

  Check2 = checkBox(this, "Check2", "Is An Interim Title", true);
  placeTwips(Check2, 8400, 1560, 3000, 300);
  Check3 = checkBox(this, "Check3", "Has An Interim Title", true);
  placeTwips(Check3, 11520, 1560, 2655, 300);
  onUserChoice(Check3, [this] { Check3_Click(); });

  caption(this, "Label3", "Name of Title:", 5200, 1920, 3100);
  TitleNameTxt = navyBox(this, "TitleNameTxt", 50);
  placeTwips(TitleNameTxt, 8400, 1920, 5775, 390);
  caption(this, "Label2", "Holder Known As:", 5200, 2400, 3100);
  HolderNameTxt = navyBox(this, "HolderNameTxt", 50);
  placeTwips(HolderNameTxt, 8400, 2400, 5775, 390);
  // Name and holder only mark the title changed here; their text is read from the boxes when
  // Confirm is clicked.
  for (QLineEdit* e : {TitleNameTxt, HolderNameTxt}) onUserEdit(e, [this] { MarkTitleChanged(); });

  caption(this, "Label24", "Type Of Title:", 5200, 2880, 3100);
  SinglesLab = option(this, "SinglesLab", "Singles", 8400, 2880, 1900);
  TagTeamLab = option(this, "TagTeamLab", "Tag Team", 10340, 2880, 1900);
  TriosLab = option(this, "TriosLab", "Trios", 12280, 2880, 1900);
  connect(SinglesLab, &LabelButton::clicked, this, [this] { setType(TitleType::Singles); });
  connect(TagTeamLab, &LabelButton::clicked, this, [this] { setType(TitleType::Tag); });
  connect(TriosLab, &LabelButton::clicked, this, [this] { setType(TitleType::Trios); });

  caption(this, "Label31", "Card Level:", 5200, 3360, 3100);
  LabLevelL = option(this, "LabLevelL", "Lower", 8400, 3360, 1400);
  LabLevelLM = option(this, "LabLevelLM", "Low-Mid", 9840, 3360, 1400);
  LabLevelM = option(this, "LabLevelM", "Mid", 11280, 3360, 1400);
  LabLevelU = option(this, "LabLevelU", "Upper", 12720, 3360, 1455);
  const std::pair<LabelButton*, CardLevel> levels[] = {
      {LabLevelL, CardLevel::Lower}, {LabLevelLM, CardLevel::LowMid}, {LabLevelM, CardLevel::Mid}, {LabLevelU, CardLevel::Upper}};
  // A level click changes only level_ and the drawn row; the record is not touched here, and
  // level_ goes into the edit that Confirm writes.
  for (auto [label, level] : levels)
    connect(label, &LabelButton::clicked, this, [this, level = level] {
      MarkTitleChanged();
      level_ = level;
      setRows();
    });

  caption(this, "Label27", "For Brand:", 5200, 3840, 3100);
  Brand1 = option(this, "Brand1", "Brand 1", 8400, 3840, 1900);
  Brand2 = option(this, "Brand2", "Brand 2", 10340, 3840, 1900);
  AllBrands = option(this, "AllBrands", "All", 12280, 3840, 1900);
  connect(Brand1, &LabelButton::clicked, this, [this] { brandClicked(BrandChoice::Brand1); });
  connect(Brand2, &LabelButton::clicked, this, [this] { brandClicked(BrandChoice::Brand2); });
  connect(AllBrands, &LabelButton::clicked, this, [this] { brandClicked(BrandChoice::All); });

  caption(this, "Label12", "For Gender:", 5200, 4320, 3100);
  MaleLabel = option(this, "MaleLabel", "Male", 8400, 4320, 1900);
  FemaleLabel = option(this, "FemaleLabel", "Female", 10340, 4320, 1900);
  AllGenders = option(this, "AllGenders", "All", 12280, 4320, 1900);
  connect(MaleLabel, &LabelButton::clicked, this, [this] { genderClicked(GenderChoice::Male); });
  connect(FemaleLabel, &LabelButton::clicked, this, [this] { genderClicked(GenderChoice::Female); });
  connect(AllGenders, &LabelButton::clicked, this, [this] { genderClicked(GenderChoice::All); });

  caption(this, "Label16", "For Weight Class:", 5200, 4800, 3100);
  LightLabel = option(this, "LightLabel", "Light", 8400, 4800, 1900);
  HeavyLabel = option(this, "HeavyLabel", "Heavy", 10340, 4800, 1900);
  AllWeights = option(this, "AllWeights", "All", 12280, 4800, 1900);
  // weight_ counts 1 for Light, 2 for Heavy and 3 for All, the numbers setRows and ShowTitleRecord
  // use; 0 means none.
  connect(LightLabel, &LabelButton::clicked, this, [this] {
    weight_ = 1;
    tagRowClicked(kWeightTags, "<WEI=L>", false);
  });
  connect(HeavyLabel, &LabelButton::clicked, this, [this] {
    weight_ = 2;
    tagRowClicked(kWeightTags, "<WEI=H>", false);
  });
  connect(AllWeights, &LabelButton::clicked, this, [this] {
    weight_ = 3;
    tagRowClicked(kWeightTags, "<WEI=A>", true);
  });

  caption(this, "Label11", "Value Of Title:", 765, 4800, 2400);
  TitleValueTxt = navyBox(this, "TitleValueTxt", 3);
  placeTwips(TitleValueTxt, 3240, 4800, 1815, 390);
  Label35 = makeLabel(this, QStringLiteral("Label35"),
                      QStringLiteral("(1-100) The title value has no relation to promotion size - it "
                                     "reflects how well the title is booked."));
  Label35->setWordWrap(true);
  Label35->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setForeColour(Label35, White);
  setEditorFont(Label35, 8.25);
  {
    // Italic is set on a copy of the font setEditorFont just gave, so its size of 8.25 points
    // stays.
    QFont italic = Label35->font();
    italic.setItalic(true);
    Label35->setFont(italic);
  }
  placeTwips(Label35, 765, 5280, 4400, 900);
  onUserEdit(TitleValueTxt, [this] { MarkTitleChanged(); });

  caption(this, "Label21", "Hardcore Title:", 5200, 5280, 3100);
  HCYes = option(this, "HCYes", "Yes", 8400, 5280, 2870);
  HCNo = option(this, "HCNo", "No", 11310, 5280, 2870);
  // Yes appends <HC> to the tags; No passes <HC> as the group with an empty tag, so removeTag
  // strips it and nothing is added. E.g. tags <GEN=M><HC> become <GEN=M> on No.
  connect(HCYes, &LabelButton::clicked, this, [this] {
    hardcore_ = true;
    tagRowClicked({}, "<HC>", true);
  });
  connect(HCNo, &LabelButton::clicked, this, [this] {
    hardcore_ = false;
    tagRowClicked({"<HC>"}, "", true);
  });

  DeleteTitleLabel = makeNavyButton(this, "DeleteTitleLabel", "DELETE THIS TITLE", 12);
  setBackColour(DeleteTitleLabel, StatusRed);
  placeTwips(DeleteTitleLabel, 5640, 5760, 3975, 390);
  connect(DeleteTitleLabel, &LabelButton::clicked, this, [this] { DeleteTitle_Click(); });
  ConfirmChangesLabel = makeNavyButton(this, "ConfirmChangesLabel", "CONFIRM CHANGES", 12);
  setBackColour(ConfirmChangesLabel, StatusGreen);
  placeTwips(ConfirmChangesLabel, 9720, 5760, 4455, 390);
  connect(ConfirmChangesLabel, &LabelButton::clicked, this, [this] { ConfirmChanges_Click(); });

  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
  setForeColour(Shape1, White);
  placeTwips(Shape1, 765, 6260, 13455, 3835);
  // Lowered so the frame is drawn beneath the controls placed inside it.
  Shape1->lower();

  Check1 = checkBox(this, "Check1", "Show only this promotion's wrestlers", false);
  setEditorFont(Check1, 11.25);
  // Starts checked, so the champion lists are first filtered to this promotion; showNoRecord
  // checks it again each time the form is cleared.
  Check1->setChecked(true);
  placeTwips(Check1, 4440, 6360, 8000, 300);
  onUserChoice(Check1, [this] { ListChampionChoices(); });

  Label36 = caption(this, "Label36", "Current Champions:", 765, 6700, 3600);
  // One model serves all three champion lists, so each offers the same names and one setStringList
  // refills all three.
  championModel_ = new QStringListModel(this);
  Champion1Combo = navyCombo(this, "Champion1Combo", 12);
  Champion2Combo = navyCombo(this, "Champion2Combo", 12);
  Champion3Combo = navyCombo(this, "Champion3Combo", 12);
  placeTwips(Champion1Combo, 4440, 6700, 4575, 390);
  placeTwips(Champion2Combo, 4440, 7200, 4575, 390);
  placeTwips(Champion3Combo, 9120, 6700, 4575, 390);
  // k is captured by value, 1 to 3, and championChosen uses it to find which list changed.
  int k = 1;
  for (QComboBox* c : {Champion1Combo, Champion2Combo, Champion3Combo}) {
    c->setModel(championModel_);
    onUserChoice(c, [this, k] { championChosen(k); });
    ++k;
  }

  caption(this, "Label37", "Date of Title Change:", 765, 7780, 3600);
  DayCombo = navyCombo(this, "DayCombo", 12);
  NumCombo = navyCombo(this, "NumCombo", 12);
  MonthCombo = navyCombo(this, "MonthCombo", 12);
  YearCombo = navyCombo(this, "YearCombo", 12);
  placeTwips(DayCombo, 4440, 7780, 2200, 390);
  placeTwips(NumCombo, 6740, 7780, 1000, 390);
  placeTwips(MonthCombo, 7840, 7780, 2400, 390);
  placeTwips(YearCombo, 10340, 7780, 1400, 390);
  // The year list is filled in openFrom, from the data pack's start year; the other three date
  // lists are fixed here.
  for (const char* d : kWeekdayNames) DayCombo->addItem(QString::fromLatin1(d));
  for (const char* m : kMonthNames) MonthCombo->addItem(QString::fromLatin1(m));
  for (int n = 1; n <= 31; ++n) NumCombo->addItem(QString::number(n));
  // A weekday pick is taken as it is; number, month and year picks are clamped first, which can
  // move the number and the weekday.
  onUserChoice(DayCombo, [this] { dateChanged(false); });
  for (QComboBox* c : {NumCombo, MonthCombo, YearCombo}) onUserChoice(c, [this] { dateChanged(true); });

  WikiLabel = makeNavyButton(this, "WikiLabel", kTitleArticleCaption, 12);
  WikiLabel->setToolTip(QString::fromLatin1(kTitleArticleTooltip));
  setBackColour(WikiLabel, 0x00C0C000);
  placeTwips(WikiLabel, 4440, 8260, 9255, 390);
  // The hook reads the title name box when clicked, so the article follows unconfirmed edits to
  // the name.
  wikiLinkClicked = [this] { openTitleArticle(services_, WikiLabel, TitleNameTxt->text()); };
  connectHook(WikiLabel, wikiLinkClicked);
  caption(this, "Label38", "Text For Title History:", 765, 8860, 3600);
  TitleHistoryTxt = navyBox(this, "TitleHistoryTxt", 60);
  placeTwips(TitleHistoryTxt, 4440, 8860, 8415, 390);
  InfoShape = makeInfoMark(this, "infoi", "InfoShape", 12960, 8880, 345, 9.75);
  InfoShape.setToolTip(QStringLiteral(
      "This will usually just be the name of the current champion(s), but could for example be "
      "'Title Created', 'Title Vacated' etc"));
  InfoShape.showTipWhenPressed();
  // History and defences go straight into the record as typed, but not while the picker is open or
  // no record is shown.
  onUserEdit(TitleHistoryTxt, [this] {
    if (!shown() || picker->isOpen()) return;
    MarkTitleChanged();
    shown()->TitleHistoryText = toCp1252(TitleHistoryTxt->text());
  });
  caption(this, "Label39", "Number of Defences:", 765, 9460, 3600);
  DefencesTxt = navyBox(this, "DefencesTxt", 3);
  placeTwips(DefencesTxt, 4440, 9460, 3495, 390);
  onUserEdit(DefencesTxt, [this] {
    if (!shown() || picker->isOpen()) return;
    MarkTitleChanged();
    shown()->TitleDefences = toCp1252(DefencesTxt->text());
  });
  ChampionSearchLabel = makeNavyButton(this, "ChampionSearchLabel", "", 12);
  ChampionSearchLabel->setText(championSearchCaption());
  ChampionSearchLabel->setToolTip(championSearchTooltip());
  setBackColour(ChampionSearchLabel, 0x00C0C000);
  placeTwips(ChampionSearchLabel, 8040, 9460, 5655, 390);
  championSearchLinkClicked = [this] {
    openChampionSearch(services_, ChampionSearchLabel, Champion1Combo->currentText());
  };
  connectHook(ChampionSearchLabel, championSearchLinkClicked);

  Label34 = makeNavyButton(this, "Label34", "Return to Promotion Overview", 18);
  placeTwips(Label34, 765, 10200, 13455, 495);
  connect(Label34, &LabelButton::clicked, this, [this] { Return_Click(); });
  picker = new PickerBox(this);
  picker->confirmClicked = [this] { BoxConfirm_Click(); };
  // Cancel only closes the box and restores the controls; the record's image and PickedTitleImage
  // stay as they were.
  picker->cancelClicked = [this] {
    picker->close();
    setRecordControlsVisible(true);
  };
}

// Every index on this screen, PosInTitlesList and the selector's entry data included, refers to
// this list.
std::vector<TitleRecord>& ChampionshipsScreen::titleList() { return session_.model.openPromotion.TitlesFile; }

// Null for -1, which means no record, and for any position past the end. The pointer points into
// the vector, so it is fetched again once the list may have changed.
TitleRecord* ChampionshipsScreen::shown() {
  if (PosInTitlesList < 0 || static_cast<std::size_t>(PosInTitlesList) >= titleList().size()) return nullptr;
  return &titleList()[static_cast<std::size_t>(PosInTitlesList)];
}

// The data pack's start date split into its four parts; the form shows it when no record is shown.
DateRegister ChampionshipsScreen::startDate() const { return packStartDate(session_.model.identity); }

// Years are refilled each time from the pack's start year, and the selector is rebuilt with
// nothing picked, so the screen opens on the prompt with confirm off and the way back open.
void ChampionshipsScreen::openFrom(QWidget* caller) {
  ShowMessageBoxes = true;
  YearCombo->clear();
  for (const std::string& y : titleChangeYears(session_.model.identity.DataPackStartYear))
    YearCombo->addItem(QString::fromStdString(y));
  rebuildSelector(std::string());
  Label34->setEnabled(true);
  ConfirmChangesLabel->setEnabled(false);
  TitlesCombo->setEnabled(true);
  window_.SwitchScreen(caller, this);
}

// The prompt and add entries come first; records follow sorted case-insensitively by name, the
// stable sort keeping list order between equal names. E.g. records beta at 0 and Alpha at 1 give
// rows prompt, add, Alpha, beta, and select beta picks row 3. With no match, or an empty select,
// row 0, the prompt, is picked.
void ChampionshipsScreen::rebuildSelector(const std::string& select) {
  TitlesCombo->clear();
  TitlesCombo->addItem(QString::fromLatin1(kPrompt), kPromptEntry);
  TitlesCombo->addItem(QString::fromLatin1(kAddNew), kAddEntry);
  std::vector<std::pair<QString, int>> names;
  for (std::size_t i = 0; i < titleList().size(); ++i)
    names.emplace_back(fromCp1252(titleList()[i].TitleName), static_cast<int>(i));
  std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
    return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
  });
  int chosen = 0;
  for (const auto& [name, index] : names) {
    TitlesCombo->addItem(name, index);
    // With two records of one name the later row wins, which is the later record, matching
    // TitlesCombo_Click's choice.
    if (!select.empty() && titleList()[static_cast<std::size_t>(index)].TitleName == select)
      chosen = TitlesCombo->count() - 1;
  }
  setChoice(TitlesCombo, chosen);
}

// Any pick first turns confirm off and the way back on; while the picker is open nothing else
// happens.
void ChampionshipsScreen::TitlesCombo_Click() {
  // Read before anything else, since disabling the selector below takes the focus from it.
  const bool chosenByKeys = TitlesCombo->hasFocus();
  ConfirmChangesLabel->setEnabled(false);
  Label34->setEnabled(true);
  if (picker->isOpen()) return;
  const int entry = TitlesCombo->currentData(kEntryRole).toInt();
  if (entry == kPromptEntry) {
    PosInTitlesList = -1;
    ShowTitleRecord();
    ConfirmChangesLabel->setEnabled(false);
    Label34->setEnabled(true);
    return;
  }
  TitlesCombo->setEnabled(false);
  if (entry == kAddEntry) {
    // The old size is the new record's index once push_back adds it, so the new title exists in
    // the list before any confirm.
    PosInTitlesList = static_cast<long>(titleList().size());
    titleList().push_back(newTitleRecord(session_.model.openPromotion.PromEditing));
    ShowTitleRecord();
    // A new title cannot take an interim box until it has been confirmed.
    Check3->setEnabled(false);
  } else {
    // Two records of one name: the later one is shown.
    const BusyOver busy(TitlesCombo);
    const std::string name = titleList()[static_cast<std::size_t>(entry)].TitleName;
    for (std::size_t i = 0; i < titleList().size(); ++i)
      if (titleList()[i].TitleName == name) PosInTitlesList = static_cast<long>(i);
    ShowTitleRecord();
  }
  // A fresh pick drops any interim box change not yet confirmed, and MarkTitleChanged then locks
  // the selector on this title.
  InterimBoxChanged = false;
  MarkTitleChanged();
  // The selector is locked now: the focus goes on to the title it shows.
  if (chosenByKeys && TitleNameTxt->isVisible() && TitleNameTxt->isEnabled())
    TitleNameTxt->setFocus(Qt::OtherFocusReason);
}

// Confirm on, way back and selector off: after any edit the user must confirm before picking
// another title or leaving.
void ChampionshipsScreen::MarkTitleChanged() {
  ConfirmChangesLabel->setEnabled(true);
  Label34->setEnabled(false);
  TitlesCombo->setEnabled(false);
}

// Each row lights the button matching its state field; with no record both hardcore buttons stay
// unlit even though hardcore_ is false.
void ChampionshipsScreen::setRows() {
  showChosen(SinglesLab, type_ == TitleType::Singles);
  showChosen(TagTeamLab, type_ == TitleType::Tag);
  showChosen(TriosLab, type_ == TitleType::Trios);
  showChosen(LabLevelL, level_ == CardLevel::Lower);
  showChosen(LabLevelLM, level_ == CardLevel::LowMid);
  showChosen(LabLevelM, level_ == CardLevel::Mid);
  showChosen(LabLevelU, level_ == CardLevel::Upper);
  showChosen(Brand1, brand_ == BrandChoice::Brand1);
  showChosen(Brand2, brand_ == BrandChoice::Brand2);
  showChosen(AllBrands, brand_ == BrandChoice::All);
  showChosen(MaleLabel, gender_ == GenderChoice::Male);
  showChosen(FemaleLabel, gender_ == GenderChoice::Female);
  showChosen(AllGenders, gender_ == GenderChoice::All);
  showChosen(LightLabel, weight_ == 1);
  showChosen(HeavyLabel, weight_ == 2);
  showChosen(AllWeights, weight_ == 3);
  const bool record = shown() != nullptr;
  showChosen(HCYes, record && hardcore_);
  showChosen(HCNo, record && !hardcore_);
}

// Clears and locks every field, resets the row state to none, and cuts the champion lists to the
// two fixed rows, each set to Vacant. The date shows the pack start date without writing it; only
// the selector stays usable.
void ChampionshipsScreen::showNoRecord() {
  setChecked(Check2, false);
  setChecked(Check3, false);
  Check2->setEnabled(false);
  Check3->setEnabled(false);
  for (QLineEdit* e : {TitleNameTxt, HolderNameTxt, TitleValueTxt, TitleHistoryTxt, DefencesTxt}) {
    e->clear();
    e->setEnabled(false);
  }
  type_ = TitleType::None;
  level_ = CardLevel::None;
  brand_ = BrandChoice::None;
  gender_ = GenderChoice::None;
  weight_ = 0;
  hardcore_ = false;
  setRows();
  for (LabelButton* l : {SinglesLab, TagTeamLab, TriosLab, LabLevelL, LabLevelLM, LabLevelM, LabLevelU, Brand1, Brand2,
                         AllBrands, MaleLabel, FemaleLabel, AllGenders, LightLabel, HeavyLabel, AllWeights, HCYes, HCNo})
    l->setEnabled(false);
  DeleteTitleLabel->setEnabled(false);
  showPicture();
  TitlePicture->setEnabled(false);
  Check1->setChecked(true);
  Check1->setEnabled(false);
  championModel_->setStringList({QString::fromLatin1(kNotFound), QString::fromLatin1(kVacant)});
  for (QComboBox* c : {Champion1Combo, Champion2Combo, Champion3Combo}) {
    c->setCurrentIndex(kVacantRow);
    c->setEnabled(false);
    c->setVisible(true);
  }
  Label36->setText(QStringLiteral("Current Champions:"));
  showDate(startDate(), false, false);
  for (QComboBox* c : {DayCombo, NumCombo, MonthCombo, YearCombo}) c->setEnabled(false);
  WikiLabel->setEnabled(false);
  ChampionSearchLabel->setEnabled(false);
  TitlesCombo->setEnabled(true);
}

// A picture is loaded only for a bare file name, not empty and not the picker's none value '-',
// found case-insensitively in the pack's Images/Championships folder; anything else, or a file
// that fails to load, shows the built-in no-picture image.
void ChampionshipsScreen::showPicture() {
  const TitleRecord* t = shown();
  QPixmap pixmap;
  if (t && !t->TitleImage.empty() && t->TitleImage != "-") {
    const PackPath dir = entryNoCase(entryNoCase(session_.model.packFolder(), "Images"), "Championships");
    if (isBareName(t->TitleImage))
      if (const auto file = findNoCase(dir, PackText(t->TitleImage))) pixmap = loadPicture(*file);
  }
  if (pixmap.isNull()) pixmap = QPixmap(QStringLiteral(":/images/nopic.png"));
  TitlePicture->setPixmap(pixmap);
}

// The stored parts are shown only when each one is in its list; otherwise the form falls back to
// the first weekday, the 1st, January and the first listed year. Either way the date is clamped,
// and showingDate_ keeps dateChanged quiet while the lists are set.
void ChampionshipsScreen::showDate(const DateRegister& parts, bool write, bool stored) {
  auto listed = [](QComboBox* c, const std::string& text) { return c->findText(fromCp1252(text), Qt::MatchExactly) >= 0; };
  const bool showable = listed(DayCombo, parts.day) && listed(NumCombo, parts.num) && listed(MonthCombo, parts.month) &&
                        listed(YearCombo, parts.year);
  DateRegister d = showable ? parts
                            : DateRegister{DayCombo->itemText(0).toStdString(), "1", "January",
                                           toCp1252(YearCombo->itemText(0))};
  d = DateComboClamp(d);
  showingDate_ = true;
  for (auto [c, text] : {std::pair{DayCombo, d.day}, std::pair{NumCombo, d.num}, std::pair{MonthCombo, d.month},
                         std::pair{YearCombo, d.year}})
    c->setCurrentIndex(c->findText(fromCp1252(text), Qt::MatchExactly));
  showingDate_ = false;
  // Viewing never replaces a stored date the lists cannot show.
  if (write && (showable || !stored)) WriteTitleWonDate();
}

// Builds the long date from the four lists' current texts; with no record nothing is written.
void ChampionshipsScreen::WriteTitleWonDate() {
  TitleRecord* t = shown();
  if (!t) return;
  t->TitleWonDate = LongDate(DateRegister{toCp1252(DayCombo->currentText()), toCp1252(NumCombo->currentText()),
                                          toCp1252(MonthCombo->currentText()), toCp1252(YearCombo->currentText())});
}

// Ignored while showDate sets the lists, when no record is shown and while the picker is open.
// Number, month and year changes are clamped and the clamped number and weekday put back, the
// weekday only when the clamp gives one, before the date is written.
void ChampionshipsScreen::dateChanged(bool clamp) {
  if (showingDate_ || !shown() || picker->isOpen()) return;
  MarkTitleChanged();
  if (clamp) {
    const DateRegister d = DateComboClamp(DateRegister{toCp1252(DayCombo->currentText()), toCp1252(NumCombo->currentText()),
                                                       toCp1252(MonthCombo->currentText()), toCp1252(YearCombo->currentText())});
    showingDate_ = true;
    NumCombo->setCurrentIndex(NumCombo->findText(fromCp1252(d.num), Qt::MatchExactly));
    if (!d.day.empty()) DayCombo->setCurrentIndex(DayCombo->findText(fromCp1252(d.day), Qt::MatchExactly));
    showingDate_ = false;
  }
  WriteTitleWonDate();
}

void ChampionshipsScreen::ShowTitleRecord() {
  TitleRecord* t = shown();
  if (!t) {
    showNoRecord();
    return;
  }
  // Kept and restored at the end, so the record leaves this method with the history and defences
  // it came in with, whatever the steps between do.
  const std::string keptHistory = t->TitleHistoryText, keptDefences = t->TitleDefences;
  WikiLabel->setEnabled(true);
  ChampionSearchLabel->setEnabled(true);
  // The interim box shows only for an interim that is not also a parent; the user never sets it,
  // as it stays disabled on this screen.
  const bool interim = isInterim(*t), parent = hasInterim(*t);
  setChecked(Check2, interim && !parent);
  setChecked(Check3, parent);
  Check2->setEnabled(false);
  Check3->setEnabled(true);
  TitleNameTxt->setText(fromCp1252(t->TitleName));
  HolderNameTxt->setText(fromCp1252(t->TitleHolderName));
  TitleValueTxt->setText(fromCp1252(t->TitleValue));
  for (QLineEdit* e : {TitleNameTxt, HolderNameTxt, TitleValueTxt}) e->setEnabled(true);
  type_ = typeOf(t->TitleTags);
  // Team titles show neither interim box and cannot take one.
  if (type_ == TitleType::Tag || type_ == TitleType::Trios) {
    setChecked(Check2, false);
    setChecked(Check3, false);
    Check3->setEnabled(false);
  }
  level_ = cardLevelOf(t->TitleCardLevel);
  // fedfile entry 8, used here as split, is compared with 'No' and 'Yes'; when it is 'No' the
  // record's brand is forced to All, and only 'Yes' enables the brand buttons. A missing entry
  // reads as empty, so the buttons stay off and the stored brand is kept.
  const std::string& split = session_.model.openPromotion.fedfile.size() > 8 ? session_.model.openPromotion.fedfile[8]
                                                                              : std::string();
  if (split == "No") t->TitleBrand = "All";
  // Any brand text other than these three lights no brand button.
  brand_ = t->TitleBrand == "All"       ? BrandChoice::All
           : t->TitleBrand == "Brand 1" ? BrandChoice::Brand1
           : t->TitleBrand == "Brand 2" ? BrandChoice::Brand2
                                        : BrandChoice::None;
  // All wins over a single choice when the tags hold more than one, then Male, then Female; the
  // weight row likewise reads A before L and H.
  gender_ = contains(t->TitleTags, "<GEN=A>")   ? GenderChoice::All
            : contains(t->TitleTags, "<GEN=M>") ? GenderChoice::Male
            : contains(t->TitleTags, "<GEN=F>") ? GenderChoice::Female
                                                : GenderChoice::None;
  weight_ = contains(t->TitleTags, "<WEI=A>") ? 3 : contains(t->TitleTags, "<WEI=L>") ? 1 : contains(t->TitleTags, "<WEI=H>") ? 2 : 0;
  hardcore_ = contains(t->TitleTags, "<HC>");
  setRows();
  for (LabelButton* l : {SinglesLab, TagTeamLab, TriosLab, LabLevelL, LabLevelLM, LabLevelM, LabLevelU, MaleLabel,
                         FemaleLabel, AllGenders, LightLabel, HeavyLabel, AllWeights, HCYes, HCNo})
    l->setEnabled(true);
  for (LabelButton* l : {Brand1, Brand2, AllBrands}) l->setEnabled(split == "Yes");
  DeleteTitleLabel->setEnabled(true);
  showPicture();
  TitlePicture->setEnabled(true);
  // Refills the champion lists for the current filters and selects this record's champions in
  // them.
  ListChampionChoices();
  t = shown();
  Check1->setEnabled(true);
  Champion1Combo->setEnabled(true);
  layoutChampionLists();
  DateRegisters regs;
  // An empty stored date counts as not stored, so only then is a date the lists cannot show
  // written over.
  FullDateToParts(regs, t->TitleWonDate);
  showDate(regs.in, true, !t->TitleWonDate.empty());
  for (QComboBox* c : {DayCombo, NumCombo, MonthCombo, YearCombo}) c->setEnabled(true);
  t->TitleHistoryText = keptHistory;
  t->TitleDefences = keptDefences;
  TitleHistoryTxt->setText(fromCp1252(keptHistory));
  DefencesTxt->setText(fromCp1252(keptDefences));
  TitleHistoryTxt->setEnabled(true);
  DefencesTxt->setEnabled(true);
  // Only singles titles may take an interim box.
  if (type_ != TitleType::Singles) Check3->setEnabled(false);
  // An interim or its parent keeps its value and every option row fixed; an interim also loses its
  // interim box, and a parent its name and holder. The boxes explaining this show only while
  // ShowMessageBoxes is on, which Confirm turns off around its reselect.
  if (interim || parent) {
    TitleValueTxt->setEnabled(false);
    for (LabelButton* l : {SinglesLab, TagTeamLab, TriosLab, LabLevelL, LabLevelLM, LabLevelM, LabLevelU, Brand1, Brand2,
                           AllBrands, MaleLabel, FemaleLabel, AllGenders, LightLabel, HeavyLabel, AllWeights, HCYes, HCNo})
      l->setEnabled(false);
    if (interim) {
      if (ShowMessageBoxes) services_.dialogs.information(QStringLiteral("This is an Interim title, some details cannot be edited."));
      Check3->setEnabled(false);
    } else {
      if (ShowMessageBoxes)
        services_.dialogs.information(QStringLiteral(
            "This title has an Interim title, some details cannot be edited.\r\n\r\nTo remove the Interim title, "
            "uncheck the 'Has An Interim Title' box."));
      TitleNameTxt->setEnabled(false);
      HolderNameTxt->setEnabled(false);
    }
  }
  // Each briefcase of this promotion whose target is this title by name gets its own notice, shown
  // even when ShowMessageBoxes is off, as the link is kept by name only.
  if (isTitle(*t)) {
    const std::string name = t->TitleName;
    for (const TitleRecord& r : titleList())
      if (r.TitleOwnerInitials == session_.model.openPromotion.PromEditing && r.TitleBriefcaseTarget == name &&
          isBriefcase(r))
        services_.dialogs.information(fromCp1252(
            "The briefcase " + r.TitleName +
            " is for a shot at this title. If you change the name of this title, you should then edit the " +
            r.TitleName + " to re-select the title that it is for."));
  }
  // Showing a record locks the selector until Confirm, so picking a title already counts as an
  // edit.
  MarkTitleChanged();
}

// Singles shows one list, Tag two and Trios three; with no type only the first stays visible. Only
// Tag and Trios get the plural caption.
void ChampionshipsScreen::layoutChampionLists() {
  const bool team = type_ == TitleType::Tag || type_ == TitleType::Trios;
  Champion2Combo->setVisible(team);
  Champion2Combo->setEnabled(team);
  Champion3Combo->setVisible(type_ == TitleType::Trios);
  Champion3Combo->setEnabled(type_ == TitleType::Trios);
  Label36->setText(team ? QStringLiteral("Current Champions:") : QStringLiteral("Current Champion:"));
}

// Filters the roster by the promotion box, gender, brand and split, sorts the names
// case-insensitively and puts the two fixed rows on top. Then it selects the record's champions:
// Vacant for all three when the record says so, otherwise each wanted name's row, or Not Found
// when the name is empty or not in the filtered list.
void ChampionshipsScreen::ListChampionChoices() {
  const auto& roster = session_.model.roster;
  const auto& open = session_.model.openPromotion;
  ChampionFilter f;
  f.onlyThisPromotion = Check1->isChecked();
  f.prom = open.PromEditing;
  f.gender = gender_;
  f.brand = brand_;
  f.split = open.fedfile.size() > 8 ? open.fedfile[8] : std::string();
  QStringList names;
  for (std::size_t i : championChoices(roster, f)) names << fromCp1252(roster[i].NormalName);
  std::stable_sort(names.begin(), names.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  names.prepend(QString::fromLatin1(kVacant));
  names.prepend(QString::fromLatin1(kNotFound));
  championModel_->setStringList(names);
  QComboBox* lists[3] = {Champion1Combo, Champion2Combo, Champion3Combo};
  const TitleRecord* t = shown();
  if (!t) return;
  if (t->TitleChampionText == "Vacant") {
    for (QComboBox* c : lists) setChoice(c, kVacantRow);
    return;
  }
  const bool team = type_ == TitleType::Tag || type_ == TitleType::Trios;
  std::string wanted[3];
  if (type_ == TitleType::Singles) wanted[0] = t->TitleChampionText;
  if (team) {
    wanted[0] = t->TitleChampion1;
    wanted[1] = t->TitleChampion2;
    wanted[2] = t->TitleChampion3;
  }
  for (int k = 0; k < 3; ++k) {
    int row = kNotFoundRow;
    // List 1 is looked up for any set type, lists 2 and 3 only for team types; with no type all
    // three show Not Found.
    if (!wanted[k].empty() && (k == 0 ? type_ != TitleType::None : team)) {
      const QString name = fromCp1252(wanted[k]);
      for (int r = kVacantRow + 1; r < names.size(); ++r)
        if (names[r] == name) {
          row = r;
          break;
        }
    }
    setChoice(lists[k], row);
  }
}

// Not Found writes nothing. Choosing Vacant in any list sets every other visible list to Vacant.
// Singles uses only list 1, writing the name into the champion text and the history box. For
// teams, a name goes into that member's line, and only when every member list shows a distinct
// wrestler is the team's name built and written; e.g. a Tag pair showing the same wrestler twice
// stops there.
void ChampionshipsScreen::championChosen(int k) {
  QComboBox* lists[3] = {Champion1Combo, Champion2Combo, Champion3Combo};
  QComboBox* list = lists[k - 1];
  // Picks on a hidden list are ignored; layoutChampionLists hides the lists the type does not use.
  if (list->isHidden()) return;
  MarkTitleChanged();
  TitleRecord* t = shown();
  if (list->currentIndex() == kVacantRow)
    for (QComboBox* other : lists)
      if (other != list && !other->isHidden() && other->currentIndex() != kVacantRow) setChoice(other, kVacantRow);
  if (!t || list->currentIndex() == kNotFoundRow) return;
  const bool vacant = list->currentIndex() == kVacantRow;
  const std::string name = toCp1252(list->currentText());
  // Vacating puts 'Title Vacated' in an empty history box only, so typed history is kept, and
  // resets defences to 0.
  auto vacate = [&] {
    t->TitleChampionText = "Vacant";
    if (TitleHistoryTxt->text().isEmpty()) setEditText(TitleHistoryTxt, QStringLiteral("Title Vacated"));
    setEditText(DefencesTxt, QStringLiteral("0"));
  };
  if (type_ == TitleType::Singles) {
    if (k != 1) return;
    if (vacant) {
      vacate();
    } else {
      t->TitleChampionText = name;
      setEditText(TitleHistoryTxt, fromCp1252(name));
    }
    return;
  }
  // Members is 0 for a title with no type, so every pick then stops at the check below.
  const int members = type_ == TitleType::Tag ? 2 : type_ == TitleType::Trios ? 3 : 0;
  if (k > members) return;
  std::string* lines[3] = {&t->TitleChampion1, &t->TitleChampion2, &t->TitleChampion3};
  if (vacant) {
    // Trios clears the third champion too; a Tag vacate leaves TitleChampion3 as it was.
    t->TitleChampion1.clear();
    t->TitleChampion2.clear();
    if (members == 3) t->TitleChampion3.clear();
    vacate();
    return;
  }
  *lines[k - 1] = name;
  std::vector<std::string> shownNames;
  for (int m = 0; m < members; ++m) {
    // A member list on Not Found or Vacant, rows 0 and 1, leaves the team's text unchanged until
    // all are filled.
    if (lists[m]->currentIndex() <= kVacantRow) return;
    shownNames.push_back(toCp1252(lists[m]->currentText()));
  }
  for (int a = 0; a < members; ++a)
    for (int b = a + 1; b < members; ++b)
      if (shownNames[a] == shownNames[b]) return;
  // TeamNameRule builds the team's name from the roster, pair for Tag and trio for Trios.
  const TeamNameRule rule(session_.model.roster);
  const std::string text = members == 2 ? rule.pair(shownNames[0], shownNames[1])
                                        : rule.trio(shownNames[0], shownNames[1], shownNames[2]);
  // The history box keeps its first 60 characters; the champions' text is whole.
  setEditText(TitleHistoryTxt, fromCp1252(text.substr(0, 60)));
  t->TitleChampionText = text;
}

// A new type vacates the record's champions and sets all lists to Vacant, since members chosen for
// the old type no longer fit. The type itself goes to the record through the edit Confirm builds
// from type_.
void ChampionshipsScreen::setType(TitleType type) {
  MarkTitleChanged();
  type_ = type;
  setRows();
  layoutChampionLists();
  TitleRecord* t = shown();
  if (t) {
    t->TitleChampionText = "Vacant";
    t->TitleChampion1.clear();
    t->TitleChampion2.clear();
    t->TitleChampion3.clear();
  }
  for (QComboBox* c : {Champion1Combo, Champion2Combo, Champion3Combo}) setChoice(c, kVacantRow);
  // The history text follows the box, whatever the vacating put there.
  if ((t = shown())) t->TitleHistoryText = toCp1252(TitleHistoryTxt->text());
  // Only a singles record that is not an interim may take the interim box; with no record it stays
  // off.
  Check3->setEnabled(type == TitleType::Singles && t && !isInterim(*t));
}

// Redraws the rows even with no record. The group's other tags are removed first; the tag is then
// added when always is set or it is absent. E.g. tags <GEN=M><HC> with Female give <HC><GEN=F>.
void ChampionshipsScreen::tagRowClicked(const std::vector<std::string>& group, const std::string& tag, bool always) {
  MarkTitleChanged();
  setRows();
  TitleRecord* t = shown();
  if (!t) return;
  std::string tags = t->TitleTags;
  for (const std::string& g : group)
    if (g != tag) tags = removeTag(tags, g);
  if (!tag.empty() && (always || !contains(tags, tag))) tags += tag;
  t->TitleTags = tags;
}

// gender_ is set first so the champion list is refiltered by it; a champion the new filter leaves
// out shows as Not Found.
void ChampionshipsScreen::genderClicked(GenderChoice g) {
  gender_ = g;
  MarkTitleChanged();
  setRows();
  ListChampionChoices();
  const char* tag = g == GenderChoice::Male ? "<GEN=M>" : g == GenderChoice::Female ? "<GEN=F>" : "<GEN=A>";
  tagRowClicked(kGenderTags, tag, g == GenderChoice::All);
}

// brand_ is set before the refilter, and the record's brand is written at once as its text.
void ChampionshipsScreen::brandClicked(BrandChoice b) {
  brand_ = b;
  MarkTitleChanged();
  setRows();
  ListChampionChoices();
  if (TitleRecord* t = shown()) t->TitleBrand = b == BrandChoice::Brand1 ? "Brand 1" : b == BrandChoice::Brand2 ? "Brand 2" : "All";
}

// Only flags the change; Confirm applies the interim box's state to the list.
void ChampionshipsScreen::Check3_Click() {
  ConfirmChangesLabel->setEnabled(true);
  Label34->setEnabled(false);
  InterimBoxChanged = true;
}

// Builds the edit from the boxes and state, makes the holder name plural for the type and shows
// that back, and stops on any warning, writing nothing. After writing, a pending interim change is
// applied against the pack's saved titles file; it may move the shown record, so PosInTitlesList
// takes the new position. The selector is then rebuilt on the confirmed name with message boxes
// off.
void ChampionshipsScreen::ConfirmChanges_Click() {
  if (!shown()) return;
  TitleEdit edit{toCp1252(TitleNameTxt->text()), toCp1252(HolderNameTxt->text()), toCp1252(TitleValueTxt->text()),
                 toCp1252(TitleHistoryTxt->text()), toCp1252(DefencesTxt->text()), type_, level_};
  const std::string plural = pluralHolder(edit.holder, type_);
  if (plural != edit.holder) {
    setEditText(HolderNameTxt, fromCp1252(plural));
    edit.holder = plural;
  }
  const auto warnings = confirmWarnings(titleList(), static_cast<std::size_t>(PosInTitlesList), edit);
  for (const std::string& w : warnings) services_.dialogs.warning(fromCp1252(w));
  if (!warnings.empty()) return;
  writeConfirmed(*shown(), edit);
  std::string showName = edit.name;
  if (InterimBoxChanged) {
    std::size_t pos = static_cast<std::size_t>(PosInTitlesList);
    const PackTitles saved = readPackTitles(session_.model.packFolder(), ownTitlesFileName(session_.model));
    const InterimResult r = applyInterimChange(titleList(), pos, Check3->isChecked(),
                                               session_.model.openPromotion.PromEditing, startDate(), saved);
    PosInTitlesList = static_cast<long>(pos);
    InterimBoxChanged = false;
    if (r.outcome == InterimOutcome::Refused) services_.dialogs.warning(fromCp1252(interimMessage(r)));
    // A refused or empty interim change leaves the box unchecked.
    if (r.outcome == InterimOutcome::Refused || r.outcome == InterimOutcome::None) setChecked(Check3, false);
    // A new interim title is reselected before its box; a removal's box comes
    // straight away, before the one reselect that every confirm ends with.
    if (r.outcome == InterimOutcome::Created) {
      ShowMessageBoxes = false;
      rebuildSelector(showName);
      ShowMessageBoxes = true;
    }
    if (r.outcome == InterimOutcome::Created || r.outcome == InterimOutcome::Removed ||
        r.outcome == InterimOutcome::NotFound)
      services_.dialogs.information(fromCp1252(interimMessage(r)));
  }
  ShowMessageBoxes = false;
  rebuildSelector(showName);
  ShowMessageBoxes = true;
  // The buttons are set after the reselect, so they end unlocked whatever the reselect did.
  TitlesCombo->setEnabled(true);
  ConfirmChangesLabel->setEnabled(false);
  Label34->setEnabled(true);
  DeleteTitleLabel->setEnabled(true);
  // The interim box reopens only for a singles record that is not an interim.
  if (const TitleRecord* t = shown()) Check3->setEnabled(type_ == TitleType::Singles && !isInterim(*t));
}

// Nothing to delete without a shown record. deleteTitle also removes an attached interim and
// returns how many briefcases it took with it; each gets its own notice. The selector is then
// rebuilt with no record, on the prompt.
void ChampionshipsScreen::DeleteTitle_Click() {
  if (!shown()) {
    services_.dialogs.warning(QStringLiteral("This title hasn't been confirmed yet."));
    return;
  }
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("Are you sure you want to delete this title?\r\n\r\nAny Interim title "
                                                "attached to this title will also be deleted.")) != Answer::Yes)
    return;
  const int briefcases =
      deleteTitle(titleList(), static_cast<std::size_t>(PosInTitlesList), session_.model.openPromotion.PromEditing);
  for (int i = 0; i < briefcases; ++i)
    services_.dialogs.information(QStringLiteral("A briefcase for a shot at this title has also been deleted."));
  PosInTitlesList = -1;
  rebuildSelector(std::string());
  // The title is gone with its form: the user goes on from the selector.
  if (TitlesCombo->isEnabled()) TitlesCombo->setFocus(Qt::OtherFocusReason);
}

// The busy pointer covers the check. The leaving check reads the pack's saved titles and pictures
// folder; each message becomes a line of FedErrors, cleared first. Any error opens the log over
// this screen and keeps the user here; otherwise the section is reported as checked with the
// count, e.g. a count of 5 gives 'Championships (5)', and the overview takes over. Both hooks may
// be unset.
void ChampionshipsScreen::Return_Click() {
  const BusyOver busy(Label34);
  auto& model = session_.model;
  const PackTitles saved = readPackTitles(model.packFolder(), ownTitlesFileName(model));
  LeavingInput in;
  in.prom = model.openPromotion.PromEditing;
  in.split = model.openPromotion.fedfile.size() > 8 ? model.openPromotion.fedfile[8] : std::string();
  in.roster = &model.roster;
  in.start = startDate();
  in.picturesDir = entryNoCase(entryNoCase(model.packFolder(), "Images"), "Championships");
  in.saved = &saved;
  const LeavingResult r = ChampionshipsLeavingCheck(titleList(), in);
  std::string& errors = session_.checks.FedErrors;
  errors.clear();
  for (const std::string& m : r.messages) CheckMessageLine(errors, m);
  if (!errors.empty()) {
    errorLog_.setReport(std::string(kErrorsHeading) + "\r\n" + errors);
    errorLog_.setAction(QString::fromLatin1(ErrorLogAction::CloseWindow));
    errorLog_.showOver(this);
    return;
  }
  if (sectionConfirmed) sectionConfirmed(checkedSection("Championships (" + std::to_string(r.count) + ")", false));
  if (returnToPromotionOverview) returnToPromotionOverview(this);
}

// Hiding records which widgets underBox_ hid, so showAgain brings back the same set; the champion
// lists' visibility is then set from type_ again.
void ChampionshipsScreen::setRecordControlsVisible(bool visible) {
  if (!visible) {
    // Everything a user could reach beside the box; the rest lies under its frame.
    underBox_.hide({ConfirmChangesLabel, findChild<QWidget*>(QStringLiteral("label1")), Shape1, Check1, Check2, Check3, TitleNameTxt,
                    HolderNameTxt, Champion1Combo, Champion2Combo, Champion3Combo, DayCombo,
                    NumCombo, MonthCombo, YearCombo, TitleHistoryTxt, DefencesTxt, Label36,
                    findChild<QWidget*>(QStringLiteral("Label37")),
                    findChild<QWidget*>(QStringLiteral("Label38")),
                    findChild<QWidget*>(QStringLiteral("Label39")),
                    findChild<QWidget*>(QStringLiteral("Label11")), Label35, TitlePicture,
                    findChild<QWidget*>(QStringLiteral("Label4")), TitlesCombo, TagTeamLab,
                    TriosLab, LabLevelU, AllBrands, AllGenders, AllWeights, HCNo,
                    DeleteTitleLabel, WikiLabel, ChampionSearchLabel, InfoShape.mark,
                    InfoShape.circle, Label34, TitleValueTxt});
    return;
  }
  underBox_.showAgain();
  layoutChampionLists();
}

// Nothing opens without a record. The box lists the pack's title images, offers '-' as no image,
// which showPicture treats as none, and opens on the record's current image with the other
// controls hidden.
void ChampionshipsScreen::TitlePicture_Click() {
  const TitleRecord* t = shown();
  if (!t) return;
  PickerBox::Kind k;
  k.title = QStringLiteral("Championship Image");
  k.folder = entryNoCase(entryNoCase(session_.model.packFolder(), "Images"), "Championships");
  k.patterns = "*.jpg;*.gif;*.bmp";
  k.noneValue = "-";
  // A pick that "Refresh List" no longer lists goes back to "-".
  k.dropVanishedPick = true;
  k.info = "Recommended size: 387 x 258 pixels (or similar ratio)\r\n\r\nNote: If no image is specified, the game "
           "will show a default image.";
  k.layout.frame = QRect(2280, 1040, 10455, 8295);
  k.layout.header = QRect(2290, 1240, 10410, 735);
  k.layout.list = QRect(2480, 2075, 6595, 4215);
  k.layout.preview = QRect(9275, 2075, 3165, 2280);
  k.layout.refresh = QRect(9275, 5745, 3165, 420);
  k.layout.info = QRect(2480, 6490, 10055, 2150);
  k.layout.cancel = QRect(2380, 8740, 5077, 495);
  k.layout.confirm = QRect(7557, 8740, 5078, 495);
  setRecordControlsVisible(false);
  PickedTitleImage = t->TitleImage;
  picker->open(k, t->TitleImage);
}

void ChampionshipsScreen::BoxConfirm_Click() {
  // The picture goes straight into the record; the screen's state stays as it was.
  PickedTitleImage = picker->pendingChoice();
  if (TitleRecord* t = shown()) t->TitleImage = PickedTitleImage;
  picker->close();
  setRecordControlsVisible(true);
  // Reloads from the record, so a name that cannot be found shows the no-picture image.
  showPicture();
}

}  // namespace editor

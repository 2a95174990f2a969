/*
 * Edits the open promotion's weekly show slots together with its promotion-wide television
 * coverage, attendance, interviewer and talk-show fields. openFrom reads the promotion's lines
 * into the working copy work_ and fills every control; the slot handlers then write into whichever
 * slot WhichShowCombo names, while the promotion-wide values stay in their widgets until
 * controls() gathers them. Logo and commentary team are picked in one shared PickerBox, whose
 * header text alone records which slot and which mode it serves. Confirm hands work_ and
 * controls() to confirmWeeklyShows, which either writes the lines or yields an error report.
 * openFrom must run before any handler, since it fills work_, the people cache and both shared
 * people models.
 */
#include "shows/WeeklyShowsScreen.h"

#include <QCheckBox>
#include <QFrame>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringListModel>
#include <algorithm>
#include <tuple>

#include "common/paths.h"
#include "common/text.h"
#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "pack/promotion_file.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/Dialogs.h"
#include "ui/EditorFont.h"
#include "ui/HiddenWhileOpen.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"
#include "ui/Placement.h"
#include "ui/Services.h"
#include "ui/SortedList.h"
#include "ui/TextConvert.h"
#include "ui/TypingLimiter.h"
#include "ui/WebAddresses.h"
#include "ui/WebOpener.h"
#include "ui/ScreenParts.h"

namespace editor {

namespace {

namespace line = fed_line;

constexpr double kLabelPoints = 12;
constexpr double kCaptionPoints = 10;  // the long captions fit their column
// The type box's two items; comparing its current text with these decides whether a slot stores
// "PPV" or "TV" and whether its figure is scaled.
constexpr const char* kTypeTV = "TV Show";
constexpr const char* kTypePPV = "Weekly PPV";
// Shown by applyViewershipRule only when it hides the viewership controls and was asked for a
// message.
constexpr const char* kViewershipInfo =
    "For Info: Viewership is only entered when Television Coverage is set to National.";
// Appended to a slot caption to form the picker header; OpenPickerBox and BoxConfirm_Click tell
// logo mode from team mode by the header's ending.
constexpr const char* kLogoSuffix = " Logo";
constexpr const char* kTeamSuffix = " Commentary Team";
constexpr const char* kTeamInfo =
    "Click on a name in the list to select them for the highlighted slot. You don't have to fill "
    "every slot. Click Confirm when you're happy with your team.";
// Shown by BoxConfirm_Click while any seat is marked red; the box then stays open.
constexpr const char* kTeamRed =
    "This Commentary Team contains people not under contract to this promotion (marked red).";

// The box's twips in logo mode; the team mode moves the list and the information.
PickerBox::Layout logoLayout() {
  // The team layout starts from this one and overrides only its list and info, so a change here
  // also moves the team box's frame, header and buttons.
  PickerBox::Layout at;
  at.frame = QRect(2280, 1040, 10455, 8295);
  at.header = QRect(2290, 1240, 10410, 735);
  at.list = QRect(2480, 2075, 6595, 4215);
  at.preview = QRect(9275, 2075, 2520, 1815);
  at.refresh = QRect(9275, 5745, 2520, 420);
  at.info = QRect(2480, 6490, 10055, 2150);
  at.cancel = QRect(2380, 8740, 5077, 495);
  at.confirm = QRect(7557, 8740, 5078, 495);
  return at;
}

// The slot a box caption names: one of the four slot captions, then a space.
int slotOfCaption(const QString& caption) {
  // First match wins; the required space stops a caption that is a prefix of a longer one from
  // matching it. Any header not starting with a caption gives -1, which both box handlers treat as
  // "no slot".
  for (std::size_t s = 0; s < kWeeklyShowCaptions.size(); ++s)
    if (caption.startsWith(QString::fromLatin1(kWeeklyShowCaptions[s]) + QLatin1Char(' ')))
      return static_cast<int>(s);
  return -1;
}

// A right-aligned white label of fixed 330-twip height; it is returned so callers can keep it or
// change its alignment.
QLabel* caption(QWidget* parent, const char* name, const char* text, int left, int top, int width) {
  QLabel* label = makeLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setForeColour(label, White);
  setEditorFont(label, kCaptionPoints);
  placeTwips(label, left, top, width, 330);
  return label;
}

// Built through caption, then left-aligned and enlarged; the smaller caption font set there is
// overwritten.
QLabel* heading(QWidget* parent, const char* name, const char* text, int left, int top, int width) {
  QLabel* label = caption(parent, name, text, left, top, width);
  label->setAlignment(Qt::AlignLeft);
  setEditorFont(label, kLabelPoints);
  return label;
}

// The shared navy styling and fixed 360-twip height of every combo box and text box on the screen.
template <class Control>
Control* navyControl(QWidget* parent, const char* name, int left, int top, int width) {
  auto* control = new Control(parent);
  control->setObjectName(QString::fromLatin1(name));
  setBackColour(control, Navy);
  setForeColour(control, White);
  setEditorFont(control, kLabelPoints);
  placeTwips(control, left, top, width, 360);
  return control;
}

// Not editable, so currentText is always one of the items, or empty while no item is chosen; boxes
// created without items are filled later.
QComboBox* listBox(QWidget* parent, const char* name, int left, int top, int width,
                   std::initializer_list<const char*> items = {}) {
  auto* box = navyControl<QComboBox>(parent, name, left, top, width);
  box->setEditable(false);
  for (const char* item : items) box->addItem(QString::fromLatin1(item));
  return box;
}

// The limit, applied through setTypingLimit, caps how much can be typed, e.g. 3 for the quality
// box next to its "1 - 100" hint.
QLineEdit* textBox(QWidget* parent, const char* name, int left, int top, int width, int limit) {
  auto* edit = navyControl<QLineEdit>(parent, name, left, top, width);
  setTypingLimit(edit, limit);
  return edit;
}

// The stored lines are compared as Cp1252 strings, so every widget value is converted before it
// reaches work_ or controls().
std::string text(const QLineEdit* edit) { return toCp1252(edit->text()); }
std::string text(const QComboBox* box) { return toCp1252(box->currentText()); }

// A people list's items: "- None -" in its sorted place among the names,
// after any name equal to it.
QStringList peopleItems(const std::vector<std::string>& names, const QStringList& items) {
  // names must already be in listOrderLess order, and items must run parallel to it, so an index
  // into names is also an index into items. Example: names {"A", "Z"}, with none ordering between
  // them, gives the position 1 and the items {A, - None -, Z}.
  const auto after = std::upper_bound(
      names.begin(), names.end(), std::string_view(kPeopleNone),
      [](std::string_view none, const std::string& name) { return listOrderLess(none, name); });
  QStringList withNone = items;
  withNone.insert(after - names.begin(), QString::fromLatin1(kPeopleNone));
  return withNone;
}

// Shows a people list, with `stored` chosen when the list offers it, else "- None -".
void showPeople(QComboBox* box, QStringListModel* people, const std::string& stored) {
  // An empty stored value, or one the list does not offer, falls back to the "- None -" item that
  // peopleItems always inserts.
  showShared(box, people);
  const int at = stored.empty() ? -1 : box->findText(fromCp1252(stored), Qt::MatchExactly);
  box->setCurrentIndex(at >= 0 ? at : box->findText(QString::fromLatin1(kPeopleNone)));
}

}  // namespace

// The controls are built before the screen is registered with the main window.
WeeklyShowsScreen::WeeklyShowsScreen(Session& session, Services& services, MainWindow& window,
                                     ErrorLogWindow& errorLog, QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window), errorLog_(errorLog) {
  buildControls();
  window_.addScreen(this);
}

// Every child gets an object name because controlsHiddenByBox later looks the controls up by name;
// renaming a control means changing that list too.
void WeeklyShowsScreen::buildControls() {
  setObjectName(QStringLiteral("WeeklyShowsScreen"));
  setWindowTitle(QStringLiteral("Quazmire: Tollvane Edition - Zovudora Ziva Vozu Varede"));
  setBackColour(this, DarkBlue);
  setForeColour(this, White);

  label1 = makeScreenHeading(this, "label1", QStringLiteral("Weekly Shows"));

  // The frame of the slot's own fields, behind them.
  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
  setForeColour(Shape1, White);
  placeTwips(Shape1, 150, 1000, 14400, 4200);
  // Lowered so the frame is drawn behind the fields created after it.
  Shape1->lower();

  // The slot fields, left column.
  WhichShowCombo = listBox(this, "WhichShowCombo", 2400, 1100, 4200);
  for (const char* c : kWeeklyShowCaptions) WhichShowCombo->addItem(QString::fromLatin1(c));
  // No slot is chosen until openFrom picks the first one, so until then selectedSlot returns null
  // and the slot handlers do nothing.
  WhichShowCombo->setCurrentIndex(-1);
  caption(this, "Label2", "Name of Show:", 300, 1700, 2000);
  ShowNameTxt = textBox(this, "ShowNameTxt", 2400, 1700, 4200, 50);
  caption(this, "Label3", "Occurs Every:", 300, 2200, 2000);
  ShowDayCombo = listBox(this, "ShowDayCombo", 2400, 2200, 2200,
                         {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"});
  caption(this, "Label4", "Brand:", 300, 2700, 2000);
  BrandCombo = listBox(this, "BrandCombo", 2400, 2700, 2200, {"All", "Brand 1", "Brand 2"});
  caption(this, "Label5", "Type:", 300, 3200, 2000);
  // The type and hours boxes start empty; openFrom refills both on every open.
  ShowTypeCombo = listBox(this, "ShowTypeCombo", 2400, 3200, 2200);
  caption(this, "Label22", "Hours:", 4700, 3200, 900);
  HoursCombo = listBox(this, "HoursCombo", 5700, 3200, 900);
  caption(this, "Label7", "Current Quality:", 300, 3700, 2000);
  CurrQualityTxt = textBox(this, "CurrQualityTxt", 2400, 3700, 900, 3);
  caption(this, "Label8", "1 - 100", 3400, 3700, 900)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label6 = caption(this, "Label6", "Ave. Viewership", 300, 4200, 2000);
  ViewershipTxt = textBox(this, "ViewershipTxt", 2400, 4200, 2200, 9);
  ViewershipTxt->setToolTip(QStringLiteral("Minimum: 1000"));
  Command1 = makeNavyButton(this, "Command1", "?", kLabelPoints);
  placeTwips(Command1, 4700, 4200, 450, 360);
  Command1->setToolTip(QStringLiteral("Opens an outside site's list of recent TV viewerships"));
  IsShowUnlocked = new QCheckBox(QStringLiteral("This show is unlocked"), this);
  IsShowUnlocked->setObjectName(QStringLiteral("IsShowUnlocked"));
  setForeColour(IsShowUnlocked, White);
  setEditorFont(IsShowUnlocked, kLabelPoints);
  placeTwips(IsShowUnlocked, 2400, 4700, 4200, 360);

  // Logo and team, right of the fields.
  heading(this, "Label11", "Logo of Show:", 7000, 1100, 2000);
  ShowLogo = new LabelButton(QString(), this);
  ShowLogo->setObjectName(QStringLiteral("ShowLogo"));
  ShowLogo->setScaledContents(true);
  ShowLogo->setFrameShape(QFrame::Box);
  ShowLogo->setToolTip(QStringLiteral("Click to change the show logo image"));
  placeTwips(ShowLogo, 7000, 1500, 2800, 2000);
  Label9 = heading(this, "Label9", "Commentary Team:", 10100, 1100, 3000);
  CommTeam = new LabelButton(QString(), this);
  CommTeam->setObjectName(QStringLiteral("CommTeam"));
  CommTeam->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setForeColour(CommTeam, White);
  setEditorFont(CommTeam, kLabelPoints);
  CommTeam->setToolTip(QStringLiteral("Click to edit Commentary Team"));
  placeTwips(CommTeam, 10100, 1500, 4200, 2000);

  // The promotion-wide fields.
  caption(this, "Label12", "Best Television Coverage:", 300, 5500, 3200);
  int left = 3600;
  // Each tuple holds the address of the member to fill, so the loop stores every new button and
  // lays them out 1600 twips apart. The order None, Local, Regional, National has to match
  // kTVCoverageWords, because chosenCoverage and openFrom index both by it. The lambda captures
  // the button so coverageClicked knows which one was pressed.
  for (auto [button, name, word] : {std::tuple{&TVNone, "TVNone", "None"},
                                    std::tuple{&TVLocal, "TVLocal", "Local"},
                                    std::tuple{&TVRegional, "TVRegional", "Regional"},
                                    std::tuple{&TVNational, "TVNational", "National"}}) {
    *button = makeNavyButton(this, name, word, kLabelPoints);
    placeTwips(*button, left, 5500, 1500, 360);
    LabelButton* b = *button;
    connect(b, &LabelButton::clicked, this, [this, b] { coverageClicked(b); });
    left += 1600;
  }
  TVLocal->setToolTip(QStringLiteral("Or free streaming"));
  TVRegional->setToolTip(QStringLiteral("Or subscription streaming"));
  caption(this, "Label14", "Average House Show Attendance:", 0, 6000, 4500);
  HouseAttTxt = textBox(this, "HouseAttTxt", 4600, 6000, 1400, 6);
  caption(this, "Label15", "Average Primary TV Show Attendance:", 0, 6450, 4500);
  TVAttTxt = textBox(this, "TVAttTxt", 4600, 6450, 1400, 6);
  caption(this, "Label21", "Secondary TV Show Attendance %:", 0, 6900, 4500);
  PercentTxt = textBox(this, "PercentTxt", 4600, 6900, 700, 2);
  caption(this, "Label23", "TV Presentation Freshness:", 0, 7350, 4500);
  TVFreshTXT = textBox(this, "TVFreshTXT", 4600, 7350, 700, 3);
  caption(this, "Label16", "Interviewer 1:", 0, 7800, 4500);
  Interviewer1Combo = listBox(this, "Interviewer1Combo", 4600, 7800, 2800);
  caption(this, "Label19", "Interviewer 2:", 0, 8250, 4500);
  Interviewer2Combo = listBox(this, "Interviewer2Combo", 4600, 8250, 2800);

  // Talk-show segments, right column.
  Label10 = heading(this, "Label10", "Talk Show Segment", 7800, 6000, 6600);
  TalkShowNameTxt = textBox(this, "TalkShowNameTxt", 7800, 6400, 3300, 50);
  TalkShow1ShowCombo = listBox(this, "TalkShow1ShowCombo", 11200, 6400, 3200,
                               {kOnPrimaryShow1, kOnPrimaryShow2});
  caption(this, "Label13", "Host of Segment:", 7800, 6850, 2200);
  TalkShowHostCombo = listBox(this, "TalkShowHostCombo", 10100, 6850, 4300);
  Label20 = heading(this, "Label20", "Brand 2 Talk Show Segment", 7800, 7500, 6600);
  TalkShowNameTxt2 = textBox(this, "TalkShowNameTxt2", 7800, 7900, 3300, 50);
  TalkShow2ShowCombo = listBox(this, "TalkShow2ShowCombo", 11200, 7900, 3200,
                               {kOnPrimaryShow1, kOnPrimaryShow2});
  Label18 = caption(this, "Label18", "Host of Segment:", 7800, 8350, 2200);
  TalkShowHostCombo2 = listBox(this, "TalkShowHostCombo2", 10100, 8350, 4300);

  // One model per brand, filled by openFrom; the people boxes are bound to them through
  // showShared.
  brand1People_ = new QStringListModel(this);
  brand2People_ = new QStringListModel(this);

  // Tab walks each column down before the one beside it: the slot's fields,
  // then its logo and team; the promotion-wide fields, then the talk shows.
  QWidget* above = IsShowUnlocked;
  // Chains the logo and team after the tick box, so Tab finishes the slot column before moving
  // right.
  for (QWidget* w : std::initializer_list<QWidget*>{ShowLogo, CommTeam}) {
    tabRightAfter(w, above);
    above = w;
  }
  above = Interviewer2Combo;
  // Chains the talk-show controls after Interviewer 2, walking the left column down before the
  // right one.
  for (QWidget* w : std::initializer_list<QWidget*>{TalkShowNameTxt, TalkShow1ShowCombo, TalkShowHostCombo,
                                                    TalkShowNameTxt2, TalkShow2ShowCombo, TalkShowHostCombo2}) {
    tabRightAfter(w, above);
    above = w;
  }

  Label17 = makeNavyButton(this, "Label17", "Cancel", 18);
  placeTwips(Label17, 765, 10200, 5655, 495);
  Label34 = makeNavyButton(this, "Label34", "Confirm", 18);
  placeTwips(Label34, 6620, 10200, 7605, 495);

  // Field handlers: each writes the selected slot only.
  onUserChoice(WhichShowCombo, [this] { LoadShowSlot(); });
  // While no slot is chosen, this handler and the ones below change nothing.
  onUserEdit(ShowNameTxt, [this] {
    if (auto* s = selectedSlot()) s->showname = text(ShowNameTxt);
  });
  onUserChoice(ShowDayCombo, [this] {
    if (auto* s = selectedSlot()) s->showday = text(ShowDayCombo);
  });
  onUserChoice(BrandCombo, [this] {
    if (auto* s = selectedSlot()) s->showbrand = text(BrandCombo);
  });
  onUserChoice(HoursCombo, [this] {
    if (auto* s = selectedSlot()) s->hours = text(HoursCombo);
  });
  onUserEdit(CurrQualityTxt, [this] {
    if (auto* s = selectedSlot()) s->showquality = text(CurrQualityTxt);
  });
  // The figure is not stored as typed; ViewershipTxt_Change converts it according to the show
  // type.
  onUserEdit(ViewershipTxt, [this] { ViewershipTxt_Change(); });
  onUserChoice(ShowTypeCombo, [this] { ShowTypeCombo_Click(); });
  onUserChoice(IsShowUnlocked, [this] {
    if (auto* s = selectedSlot()) s->unlocked = IsShowUnlocked->isChecked();
  });
  connect(Command1, &LabelButton::clicked, this, [this] {
    OpenWebAddress(services_.web, services_.dialogs, web::tvViewershipReference());
  });
  // The header is set first because OpenPickerBox reads the slot and the mode from it; with no
  // slot chosen the header matches no caption and the box stays shut.
  connect(ShowLogo, &LabelButton::clicked, this, [this] {
    picker->BoxHeader->setText(WhichShowCombo->currentText() + QString::fromLatin1(kLogoSuffix));
    OpenPickerBox();
  });
  connect(CommTeam, &LabelButton::clicked, this, [this] {
    picker->BoxHeader->setText(WhichShowCombo->currentText() + QString::fromLatin1(kTeamSuffix));
    OpenPickerBox();
  });
  for (QLineEdit* edit : {ShowNameTxt, CurrQualityTxt, ViewershipTxt, HouseAttTxt, TVAttTxt,
                          PercentTxt, TalkShowNameTxt})
    selectToEndOnFocus(edit);
  connect(Label17, &LabelButton::clicked, this, &WeeklyShowsScreen::Label17_Click);
  connect(Label34, &LabelButton::clicked, this, &WeeklyShowsScreen::Label34_Click);

  // Created last so it is stacked above every sibling built before it.
  picker = new PickerBox(this);
  picker->confirmClicked = [this] { BoxConfirm_Click(); };
  picker->cancelClicked = [this] { ClosePickerBox(); };
}

// A cache keyed by brand, where nullopt stands for no brand filter: the first request fetches the
// contracted names, sorts them and converts them to items, and later requests return the kept
// entry. openFrom clears it, so each open sees the current roster.
const WeeklyShowsScreen::SortedPeople& WeeklyShowsScreen::sortedPeople(
    const std::optional<std::string>& brand) {
  const auto kept = sortedPeople_.find(brand);
  if (kept != sortedPeople_.end()) return kept->second;
  SortedPeople& people = sortedPeople_[brand];
  people.names = contractedNames(session_.model.roster, session_.model.openPromotion.PromEditing, brand);
  sortForList(people.names);
  people.items = itemsOf(people.names);
  return people;
}

// Maps the chosen caption to its index in kWeeklyShowCaptions and returns that slot of work_;
// returns null when no item is chosen or the text matches no caption.
WeeklyShowSlotCopy* WeeklyShowsScreen::selectedSlot() {
  const std::string which = text(WhichShowCombo);
  for (std::size_t s = 0; s < kWeeklyShowCaptions.size(); ++s)
    if (which == kWeeklyShowCaptions[s]) return &work_.shows[s];
  return nullptr;
}

// The images folder inside the pack folder, found without regard to case.
PackPath WeeklyShowsScreen::imagesDir() const {
  return entryNoCase(session_.model.packFolder(), kImagesFolder);
}

// The chosen coverage is known only by colour: the button painted Navy wins. The result is empty
// when none is, e.g. after openFrom greys a chosen button that it disabled.
std::string WeeklyShowsScreen::chosenCoverage() const {
  const LabelButton* buttons[] = {TVNone, TVLocal, TVRegional, TVNational};
  for (std::size_t k = 0; k < 4; ++k)
    if (backColour(buttons[k]) == toQColor(Navy)) return kTVCoverageWords[k];
  return {};
}

// Read straight from the widgets at Confirm time; unlike the slot fields, these values never pass
// through work_.
WeeklyShowsControls WeeklyShowsScreen::controls() const {
  WeeklyShowsControls c;
  c.coverage = chosenCoverage();
  c.houseAttendance = text(HouseAttTxt);
  c.tvAttendance = text(TVAttTxt);
  c.secondaryPercent = text(PercentTxt);
  c.freshness = text(TVFreshTXT);
  c.twoSegments = twoSegments_;
  c.segments[0] = {text(TalkShowNameTxt), text(TalkShowHostCombo), text(TalkShow1ShowCombo)};
  c.segments[1] = {text(TalkShowNameTxt2), text(TalkShowHostCombo2), text(TalkShow2ShowCombo)};
  c.interviewers = {text(Interviewer1Combo), text(Interviewer2Combo)};
  return c;
}

// Any open picker is closed first, so the hidden controls come back before the screen is refilled.
void WeeklyShowsScreen::openFrom(QWidget* caller) {
  ClosePickerBox();
  const Lines& fed = session_.model.openPromotion.fedfile;
  auto L = [&](int n) -> const std::string& { return fedLine(fed, n); };

  work_ = readWeeklyShowsWorkingCopy(fed);
  // A stored "-" counts as unset and shows as 70.
  TVFreshTXT->setText(L(line::FedTVFreshness) == "-" ? QStringLiteral("70")
                                                      : fromCp1252(L(line::FedTVFreshness)));
  HoursCombo->clear();
  HoursCombo->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
  // The refilled type box shows no item, so the first load changes it.
  ShowTypeCombo->clear();
  ShowTypeCombo->addItems({QString::fromLatin1(kTypeTV), QString::fromLatin1(kTypePPV)});
  ShowTypeCombo->setCurrentIndex(-1);
  // Reset together with the type box so that ShowTypeCombo_Click compares the next choice against
  // -1.
  shownType_ = -1;
  HouseAttTxt->setText(fromCp1252(L(line::FedHouseShowAttendance)));
  TVAttTxt->setText(fromCp1252(L(line::FedPrimaryTVAttendance)));
  PercentTxt->setText(fromCp1252(L(line::FedSecondaryTVAttendancePercent)));

  LabelButton* buttons[] = {TVNone, TVLocal, TVRegional, TVNational};
  for (std::size_t k = 0; k < 4; ++k) showChosen(buttons[k], L(line::FedTVCoverage) == kTVCoverageWords[k]);
  const std::string& level = L(line::FedLevel);
  int allowed = -1;  // how many of Local, Regional, National may be chosen
  // Example: level "2" gives 1, so only Local is enabled; "7" gives 3 and enables all three. Any
  // other text, such as "0", leaves allowed at -1 and keeps the enabled states from the previous
  // open. None is never disabled.
  if (level == "1") allowed = 0;
  if (level == "2") allowed = 1;
  if (level == "3") allowed = 2;
  if (valueOfText(level) >= 4) allowed = 3;
  if (allowed >= 0)
    for (int k = 1; k < 4; ++k) buttons[k]->setEnabled(k <= allowed);
  // A disabled button that was painted chosen is greyed, so chosenCoverage no longer finds it and
  // the coverage stays empty until the user picks an enabled one.
  for (int k = 1; k < 4; ++k)
    if (!buttons[k]->isEnabled() && backColour(buttons[k]) == toQColor(Navy))
      setBackColour(buttons[k], NotChosenGrey);

  const std::string& split = L(line::FedRosterSplit);
  // Only the exact text "Yes" gives the second talk-show segment.
  twoSegments_ = split == "Yes";
  // A stored "NA" shows as an empty name box.
  auto segmentName = [&](int seg) {
    const std::string& n = L(line::talkShowLine(seg, line::TalkShowName));
    return n == "NA" ? QString() : fromCp1252(n);
  };
  // Index 1 is chosen only when the segment's show line equals the name stored for weekly show 1;
  // any other value, empty included, chooses index 0.
  auto segmentShow = [&](QComboBox* box, int seg) {
    const bool second = L(line::talkShowLine(seg, line::TalkShowOnShow)) ==
                        L(line::weeklyShowLine(1, line::WeeklyShowName));
    box->setCurrentIndex(second ? 1 : 0);
  };
  // Each list is sorted and converted once, into the model its boxes share:
  // under a split the Brand 1 and Brand 2 people serve a host and an
  // interviewer each, without one a single list serves every box.
  sortedPeople_.clear();
  // Under a split, Brand 1's people fill the first model; without one, every contracted person
  // does.
  const SortedPeople& first = sortedPeople(twoSegments_ ? std::optional<std::string>("Brand 1") : std::nullopt);
  brand1People_->setStringList(peopleItems(first.names, first.items));
  if (twoSegments_) {
    const SortedPeople& brand2 = sortedPeople("Brand 2");
    brand2People_->setStringList(peopleItems(brand2.names, brand2.items));
  } else {
    // Without a split the second model is emptied, and no visible box uses it.
    brand2People_->setStringList(QStringList());
  }
  // The model for the second host and Interviewer 2: Brand 2 under a split, otherwise the same
  // list as the first.
  QStringListModel* const second = twoSegments_ ? brand2People_ : brand1People_;
  TalkShowNameTxt->setText(segmentName(0));
  showPeople(TalkShowHostCombo, brand1People_, L(line::talkShowLine(0, line::TalkShowHost)));
  if (twoSegments_) {
    TalkShowNameTxt2->setText(segmentName(1));
    // The second segment is refilled only under a split; otherwise its controls keep old values
    // but are hidden below.
    showPeople(TalkShowHostCombo2, second, L(line::talkShowLine(1, line::TalkShowHost)));
    segmentShow(TalkShow2ShowCombo, 1);
    Label10->setText(QStringLiteral("Brand 1 Talk Show Segment"));
  } else {
    Label10->setText(QStringLiteral("Talk Show Segment"));
  }
  segmentShow(TalkShow1ShowCombo, 0);
  for (QWidget* w : {static_cast<QWidget*>(Label20), static_cast<QWidget*>(Label18),
                     static_cast<QWidget*>(TalkShowNameTxt2), static_cast<QWidget*>(TalkShowHostCombo2),
                     static_cast<QWidget*>(TalkShow2ShowCombo)})
    w->setVisible(twoSegments_);
  showPeople(Interviewer1Combo, brand1People_, L(line::FedInterviewer1));
  showPeople(Interviewer2Combo, second, L(line::FedInterviewer2));
  // Disabled only when the line is exactly "No", so any other text, "Yes" included, enables the
  // brand box.
  BrandCombo->setEnabled(split != "No");

  // Chooses the first slot, then shows this screen in place of the caller.
  setChoice(WhichShowCombo, 0);
  window_.SwitchScreen(caller, this);
}

void WeeklyShowsScreen::LoadShowSlot() {
  WeeklyShowSlotCopy* slot = selectedSlot();
  if (slot == nullptr) return;
  // Copies: the handlers below write into the slot while it is read.
  const WeeklyShowSlotCopy stored = *slot;
  setEditTextIfChanged(ShowNameTxt, fromCp1252(stored.showname));
  // A slot with a name shows as unlocked even when its stored flag is off.
  setChecked(IsShowUnlocked, !stored.showname.empty() || stored.unlocked);
  // A day or brand that the box doesn't offer falls back to the first item, e.g. Monday.
  if (!setChoiceText(ShowDayCombo, fromCp1252(stored.showday))) setChoice(ShowDayCombo, 0);
  if (!setChoiceText(BrandCombo, fromCp1252(stored.showbrand))) setChoice(BrandCombo, 0);
  // Only the exact text "PPV" selects the second type; anything else shows as a TV show.
  setChoice(ShowTypeCombo, stored.showtype == "PPV" ? 1 : 0);
  Label6->setText(stored.showtype == "PPV" ? QStringLiteral("Ave. Buys")
                                           : QStringLiteral("Ave. Viewership"));
  // A PPV figure is shown as stored, while a TV figure passes through scaledViewershipShown;
  // ViewershipTxt_Change applies the reverse when storing.
  QString viewers = stored.showtype == "PPV" ? fromCp1252(stored.showviewership)
                                             : fromCp1252(scaledViewershipShown(stored.showviewership));
  // A slot without a name shows no figure.
  if (stored.showname.empty()) viewers.clear();
  setEditTextIfChanged(ViewershipTxt, viewers);
  Label9->setVisible(true);
  CommTeam->setVisible(true);
  // No message here, so loading a slot never raises the viewership notice.
  applyViewershipRule(false);
  setEditTextIfChanged(CurrQualityTxt, fromCp1252(stored.showquality));
  showLogoPicture(stored.showlogo);
  CommTeam->setText(fromCp1252(commentaryTeamCaption(stored.comm)));
  // Hours fall back to the first item when they are missing, when the slot has no name, or when
  // the value is not among the three offered.
  if (stored.hours.empty() || stored.showname.empty() ||
      !setChoiceText(HoursCombo, fromCp1252(stored.hours)))
    setChoice(HoursCombo, 0);
}

void WeeklyShowsScreen::applyViewershipRule(bool withMessage) {
  // The controls show unless the type is TV and the coverage is not National. Example: Weekly PPV
  // with Local shows them, TV Show with Regional hides them. An empty type text is not the TV
  // text, so the controls show too.
  const bool shown = text(ShowTypeCombo) != kTypeTV || chosenCoverage() == "National";
  for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(ViewershipTxt),
                     static_cast<QWidget*>(Command1)})
    w->setVisible(shown);
  if (!shown && withMessage) services_.dialogs.information(QString::fromLatin1(kViewershipInfo));
}

void WeeklyShowsScreen::ShowTypeCombo_Click() {
  // The notice comes only when the index really changed, not when the same type is chosen again.
  // shownType_ is updated before the null-slot return, so later comparisons stay correct.
  const bool changed = ShowTypeCombo->currentIndex() != shownType_;
  shownType_ = ShowTypeCombo->currentIndex();
  const bool ppv = text(ShowTypeCombo) == kTypePPV;
  Label6->setText(ppv ? QStringLiteral("Ave. Buys") : QStringLiteral("Ave. Viewership"));
  WeeklyShowSlotCopy* slot = selectedSlot();
  if (slot == nullptr) return;
  slot->showtype = ppv ? "PPV" : "TV";
  Label9->setVisible(true);
  CommTeam->setVisible(true);
  applyViewershipRule(changed);
  // The stored figure follows the type: buys are never stored scaled, nor the reverse.
  ViewershipTxt_Change();
}

void WeeklyShowsScreen::ViewershipTxt_Change() {
  WeeklyShowSlotCopy* slot = selectedSlot();
  if (slot == nullptr) return;
  const std::string typed = text(ViewershipTxt);
  // A TV figure goes through scaledViewershipStored; a PPV figure is stored as typed.
  slot->showviewership = text(ShowTypeCombo) == kTypePPV ? typed : scaledViewershipStored(typed);
}

void WeeklyShowsScreen::coverageClicked(LabelButton* button) {
  // Disabled buttons and clicks made while the picker is open are ignored.
  if (!button->isEnabled() || picker->isOpen()) return;
  for (LabelButton* b : {TVNone, TVLocal, TVRegional, TVNational}) showChosen(b, b == button);
  // This only reveals the viewership controls and never hides them; choosing a lower coverage
  // takes effect on the next slot load, type change or box close, each of which applies the rule
  // again.
  if (button == TVNational && text(ShowTypeCombo) == kTypeTV) {
    for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(ViewershipTxt),
                       static_cast<QWidget*>(Command1)})
      w->setVisible(true);
  }
}

void WeeklyShowsScreen::showLogoPicture(const std::string& logo) {
  QPixmap picture;
  // "NA", an empty name, a file missing from the images folder or one that fails to load all show
  // the placeholder image.
  if (logo != "NA" && !logo.empty()) {
    if (const auto file = findNoCase(imagesDir(), PackText(logo))) picture = loadPicture(*file);
  }
  ShowLogo->setPixmap(picture.isNull() ? QPixmap(QStringLiteral(":/images/nopic.png")) : picture);
}

std::vector<QWidget*> WeeklyShowsScreen::controlsHiddenByBox() {
  // The tick box lies under the frame but would still take the focus.
  static const char* const kNames[] = {
      "label1", "Label17", "Label34", "WhichShowCombo", "ShowNameTxt", "ShowDayCombo", "BrandCombo",
      "ShowTypeCombo", "Label22", "HoursCombo", "ViewershipTxt", "CurrQualityTxt", "HouseAttTxt",
      "Interviewer1Combo", "Interviewer2Combo", "Label3", "Label2", "Label4", "Label5", "Label6",
      "Label7", "Label19", "Label14", "Label11", "Label16", "TVAttTxt", "TVNational", "Shape1",
      "CommTeam", "Command1", "Label12", "Label21", "PercentTxt", "Label23", "TVFreshTXT", "Label10",
      "TalkShowNameTxt", "TalkShow1ShowCombo", "Label13", "TalkShowHostCombo", "Label20",
      "TalkShowNameTxt2", "TalkShow2ShowCombo", "Label18", "TalkShowHostCombo2", "IsShowUnlocked"};
  // Only direct children are searched, and a name with no matching child is skipped.
  std::vector<QWidget*> controls;
  for (const char* name : kNames)
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
      controls.push_back(w);
  return controls;
}

void WeeklyShowsScreen::OpenPickerBox() {
  const QString title = picker->BoxHeader->text();
  // The box opens only when the header names a slot and ends in one of the two suffixes.
  const int s = slotOfCaption(title);
  const bool logo = s >= 0 && title.endsWith(QString::fromLatin1(kLogoSuffix));
  const bool team = s >= 0 && title.endsWith(QString::fromLatin1(kTeamSuffix));
  if (!logo && !team) return;
  WeeklyShowSlotCopy& slot = work_.shows[static_cast<std::size_t>(s)];
  // Nothing outside the box can be reached until it closes, and nothing under
  // its frame shows.
  underBox_.hide(controlsHiddenByBox());
  if (team) {
    picker->emptyList();
    // Gives the starting seats, the red marks and the brand whose people are offered for this
    // slot's team.
    const CommentaryTeamStart start =
        commentaryTeamStart(s, slot.comm, session_.model.openPromotion.fedfile, session_.model.roster,
                            session_.model.openPromotion.PromEditing);
    const SortedPeople& people = sortedPeople(start.offerBrand);
    QStringList offered;
    offered.reserve(people.items.size());
    // names and items are parallel, so filtering by name keeps the matching display item.
    for (std::size_t i = 0; i < people.names.size(); ++i)
      if (offeredForTeam(start, people.names[i])) offered.append(people.items[static_cast<qsizetype>(i)]);
    PickerBox::TeamKind kind;
    kind.title = title;
    kind.info = kTeamInfo;
    PickerBox::TeamLayout& at = kind.layout;
    at.box = logoLayout();
    at.box.list = QRect(2480, 2075, 4000, 6365);
    at.box.info = QRect(6680, 2075, 5710, 1500);
    at.back = QRect(6580, 3675, 5915, 3380);
    // Seat k starts 920 twips below seat k-1; e.g. seat 2 has its top at 3775 + 1840 = 5615, and
    // its mark sits at 11930 across and 5640 down.
    for (std::size_t k = 0; k < at.seats.size(); ++k) {
      const int top = 3775 + 920 * static_cast<int>(k);
      at.seats[k] = QRect(6680, top, 5715, 420);
      at.marks[k] = QRect(6680 + 5250, top + 25, 435, 375);
    }
    picker->openTeam(kind, start.seats, start.red, offered);
    // Done after the box has opened, so that the parts it hides under exist.
    underBox_.hideUnder(picker->Shape2, picker->parts());
    return;
  }
  const PackPath dir = imagesDir();
  PickerBox::Kind kind;
  kind.title = title;
  kind.folder = dir;
  kind.patterns = "*.jpg;*.gif;*.bmp";
  // Picking none stores "NA", the same value showLogoPicture treats as no logo.
  kind.noneValue = "NA";
  kind.info = "Show logos are located in: " + shownFolderPath(dir, true) +
              "\r\n\r\nRecommended size: 280 x 200 pixels (or similar ratio)\r\n\r\n"
              "Note: If no image is specified, the game will not show a logo.";
  kind.layout = logoLayout();
  // What the box shows is what it stores: a pick the folder lost is none.
  kind.noImageAmongFiles = true;
  kind.dropVanishedPick = true;
  picker->open(kind, slot.showlogo);
  underBox_.hideUnder(picker->Shape2, picker->parts());
  // The box's starting choice can differ from slot.showlogo when a vanished file was dropped; the
  // slot itself changes only on confirm.
  PickedLogo_ = picker->pendingChoice();
}

// The viewership rule runs again after showAgain, so the viewership controls end up as the rule
// says, whatever showAgain restored.
void WeeklyShowsScreen::ClosePickerBox() {
  picker->close();
  underBox_.showAgain();
  applyViewershipRule(false);
}

void WeeklyShowsScreen::BoxConfirm_Click() {
  const QString title = picker->BoxHeader->text();
  const int s = slotOfCaption(title);
  // A header naming no slot just closes the box.
  if (s < 0) {
    ClosePickerBox();
    return;
  }
  WeeklyShowSlotCopy& slot = work_.shows[static_cast<std::size_t>(s)];
  if (title.endsWith(QString::fromLatin1(kTeamSuffix))) {
    // Any red seat blocks the confirm, and the box stays open for another change.
    if (picker->anyRedSeat()) {
      services_.dialogs.warning(QString::fromLatin1(kTeamRed));
      return;
    }
    // Answering No stores nothing, but the box is still closed below.
    if (services_.dialogs.askYesNo(QuestionKind::Safe, QStringLiteral("Confirm ") + title + QStringLiteral("?")) ==
        Answer::Yes) {
      slot.comm = commentaryTeamStored(picker->seats());
      CommTeam->setText(fromCp1252(commentaryTeamCaption(slot.comm)));
    }
  } else if (title.endsWith(QString::fromLatin1(kLogoSuffix))) {
    // A logo is taken without a question: the box's pending choice becomes the slot's logo and the
    // picture is shown.
    PickedLogo_ = picker->pendingChoice();
    slot.showlogo = PickedLogo_;
    showLogoPicture(PickedLogo_);
  }
  ClosePickerBox();
}

// Ignored while the picker is open. After a Yes the working copy is abandoned; the lines are
// untouched because only Confirm writes them.
void WeeklyShowsScreen::Label17_Click() {
  if (picker->isOpen()) return;
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("No changes will be made.\r\n\r\nContinue?")) != Answer::Yes)
    return;
  if (returnToPromotionOverview) returnToPromotionOverview(this);
}

// Ignored while the picker is open. confirmWeeklyShows checks the working copy and the control
// values, and writes them into the promotion's lines only on success.
void WeeklyShowsScreen::Label34_Click() {
  if (picker->isOpen()) return;
  Lines& fed = session_.model.openPromotion.fedfile;
  const WeeklyShowsCheckInputs in{fed, session_.model.roster,
                                  session_.model.openPromotion.PromEditing, imagesDir()};
  const WeeklyShowsConfirmResult result =
      confirmWeeklyShows(work_, controls(), in, fed, session_.checks.FedErrors);
  // On failure the report opens in the error log window over this screen, and the screen stays
  // open with its edits.
  if (!result.committed) {
    errorLog_.setReport(result.errorReport);
    errorLog_.setAction(QString::fromLatin1(ErrorLogAction::CloseWindow));
    errorLog_.showOver(this);
    return;
  }
  // On success the confirmed section's label goes to the listener first, then the screen returns
  // to the promotion overview.
  if (sectionConfirmed) sectionConfirmed(result.label);
  if (returnToPromotionOverview) returnToPromotionOverview(this);
}

}  // namespace editor

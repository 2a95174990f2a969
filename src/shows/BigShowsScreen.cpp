/*
 * Edits a promotion's Big Shows: one show per month (name, brand, logo), the pay-per-view answer
 * with buys and attendance, and the next Big Show with its date, level and days since it was
 * announced. openFrom copies the open promotion's fed file into months_ and the controls and then
 * switches to the screen. Edits change only months_ and the members brand_, payPerView_ and
 * level_, through current_, the month being edited. Confirm hands everything to confirmBigShows
 * and either shows its error report or reports a label and leaves. While the logo picker is open,
 * the screen's own clicks are ignored and the controls in hiddenByPicker_ are hidden.
 */
#include "shows/BigShowsScreen.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>

#include "common/paths.h"
#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "pack/promotion_file.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/Dialogs.h"
#include "ui/EditorFont.h"
#include "ui/InfoMark.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"

namespace editor {

namespace fs = std::filesystem;

namespace {

// Font size for most captions, options and boxes; Label10 uses 9.75, and the heading and
// Cancel/Confirm buttons pass their own sizes.
constexpr double kLabelPoints = 12;
// Month m's button is placed at left kMonthLeft[m] with width kMonthWidth[m], on a row at 1080
// with height 375; e.g. January spans 960 + 1088 = 2048, where February starts.
constexpr int kMonthLeft[12] = {960, 2048, 3143, 4200, 5315, 6409, 7498, 8587, 9676, 10765, 11854, 12943};
constexpr int kMonthWidth[12] = {1088, 1088, 1088, 1105, 1095, 1095, 1089, 1089, 1089, 1089, 1089, 1089};
// Object names of the month buttons, indexed 0 to 11 like the two position tables.
const char* const kMonthButtonNames[12] = {"JanLab", "FebLab", "MarLab", "AprLab", "MayLab", "JunLab",
                                           "JulLab", "AugLab", "SepLab", "OctLab", "NovLab", "DecLab"};

// A white caption in the editor font, vertically centred and right-aligned unless another
// alignment is passed, as Label4 and Label10 do.
QLabel* caption(QWidget* parent, const char* name, const char* text, Qt::Alignment align = Qt::AlignRight) {
  QLabel* label = makeLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text));
  label->setAlignment(align | Qt::AlignVCenter);
  setForeColour(label, White);
  setEditorFont(label, kLabelPoints);
  return label;
}

// A long caption keeps inside the frame round its rows: a smaller size where
// the row's size would run past the frame's edge.
void fitToWidth(QLabel* label) {
  // It measures label->width(), so it must run after the label is placed. It shrinks one pixel at
  // a time while the text is wider than the width less 4, never below 11.
  QFont font = label->font();
  while (font.pixelSize() > 11 &&
         QFontMetrics(font).horizontalAdvance(label->text()) > label->width() - 4)
    font.setPixelSize(font.pixelSize() - 1);
  label->setFont(font);
}

// Options start unchosen; showBrand, showPayPerView and showLevel mark the one chosen in each
// group.
LabelButton* option(QWidget* parent, const char* name, const char* text) {
  LabelButton* button = makeNavyButton(parent, name, text, kLabelPoints);
  showChosen(button, false);
  return button;
}

// Not editable, so only listed texts can be current; setPickers relies on findText, and a text
// that is not listed leaves the index at -1.
QComboBox* dateBox(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(false);
  setEditorFont(box, kLabelPoints);
  return box;
}

// Shown whenever a month has no logo, or the logo file is missing or will not load.
QPixmap noPic() { return QPixmap(QStringLiteral(":/images/nopic.png")); }

// Stored texts are cp1252 bytes; toCp1252 is used in the other direction when values go back into
// months_ or the fields.
QString cp(const std::string& s) { return fromCp1252(s); }

// A value the program puts in is read from its start and typing replaces it:
// the caret at the start, the whole text selected (so the focus rule, which
// selects from the caret, keeps it selected).
void selectFromStart(QLineEdit* edit) {
  // A negative length selects backwards, so the caret ends at 0. For an 11-character name,
  // setSelection(11, -11) selects all 11 characters with the caret at the start.
  const int length = static_cast<int>(edit->text().size());
  edit->setSelection(length, -length);
}

}  // namespace

// The session, services, window and error log are held by reference, so they must outlive the
// screen.
BigShowsScreen::BigShowsScreen(Session& session, Services& services, MainWindow& window,
                               ErrorLogWindow& errorLog, QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window), errorLog_(errorLog) {
  buildControls();
  window_.addScreen(this);
}

void BigShowsScreen::buildControls() {
  setUpScreen(this, "BigShowsScreen");
  label1 = makeScreenHeading(this, "label1", QStringLiteral("Big Shows"));

  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
  placeTwips(Shape1, 840, 960, 13320, 3960);
  Shape3 = new QFrame(this);
  Shape3->setObjectName(QStringLiteral("Shape3"));
  Shape3->setFrameStyle(QFrame::Box | QFrame::Plain);
  placeTwips(Shape3, 840, 5040, 13320, 4920);

  // Each lambda captures its own m, so a button reports its month index; captions stay empty until
  // StarMonths fills them in openFrom.
  for (int m = 0; m < 12; ++m) {
    LabelButton* button = makeNavyButton(this, kMonthButtonNames[m], "", 12);
    placeTwips(button, kMonthLeft[m], 1080, kMonthWidth[m], 375);
    connect(button, &LabelButton::clicked, this, [this, m] { monthClicked(m); });
    monthButtons[static_cast<std::size_t>(m)] = button;
  }
  Label4 = caption(this, "Label4",
                   "Click on a month to edit the usual Big Show this promotion has in that month. "
                   "Click on the image to set the Big Show logo.",
                   Qt::AlignHCenter);
  Label4->setWordWrap(true);
  placeTwips(Label4, 960, 1500, 13072, 600);

  Label2 = caption(this, "Label2", "Name of Show:");
  placeTwips(Label2, 960, 2280, 2400, 375);
  BigShowNameTxt = makeTextBox(this, "BigShowNameTxt", 50, kLabelPoints);
  placeTwips(BigShowNameTxt, 3480, 2240, 5400, 420);
  // textChanged also fires when the program sets the text; the handler ignores text that equals
  // shownName_.
  connect(BigShowNameTxt, &QLineEdit::textChanged, this, [this] { BigShowNameTxt_Change(); });
  selectToEndOnFocus(BigShowNameTxt);

  Label3 = caption(this, "Label3", "Brand of Show:");
  placeTwips(Label3, 960, 3000, 2400, 375);
  Brand1 = option(this, "Brand1", "Brand 1");
  placeTwips(Brand1, 3480, 3000, 1680, 375);
  Brand2 = option(this, "Brand2", "Brand 2");
  placeTwips(Brand2, 5280, 3000, 1680, 375);
  AllBrands = option(this, "AllBrands", "All");
  placeTwips(AllBrands, 7080, 3000, 1680, 375);
  // Brand numbers 1, 2 and 3 stand for "Brand 1", "Brand 2" and "All" in showBrand and
  // brandClicked; 0 marks none.
  connect(Brand1, &LabelButton::clicked, this, [this] { brandClicked(1); });
  connect(Brand2, &LabelButton::clicked, this, [this] { brandClicked(2); });
  connect(AllBrands, &LabelButton::clicked, this, [this] { brandClicked(3); });

  BigShowLogoPic = new LabelButton(QString(), this);
  BigShowLogoPic->setObjectName(QStringLiteral("BigShowLogoPic"));
  BigShowLogoPic->setScaledContents(true);
  BigShowLogoPic->setFrameStyle(QFrame::Box | QFrame::Plain);
  BigShowLogoPic->setToolTip(QStringLiteral("Click to change logo"));
  BigShowLogoPic->setCursor(Qt::PointingHandCursor);
  placeTwips(BigShowLogoPic, 9600, 2160, 3165, 2280);
  connect(BigShowLogoPic, &LabelButton::clicked, this, [this] { BigShowLogoPic_Click(); });

  Label5 = caption(this, "Label5", "Big Shows air on Pay-Per-View?");
  placeTwips(Label5, 960, 5280, 4920, 375);
  PPVYes = option(this, "PPVYes", "Yes");
  placeTwips(PPVYes, 6000, 5280, 1200, 375);
  PPVNo = option(this, "PPVNo", "No");
  placeTwips(PPVNo, 7320, 5280, 1200, 375);
  // The picker box is modal within the screen: what lies under it is inert.
  connect(PPVYes, &LabelButton::clicked, this, [this] {
    if (!picker->isOpen()) showPayPerView(true);
  });
  connect(PPVNo, &LabelButton::clicked, this, [this] {
    if (!picker->isOpen()) showPayPerView(false);
  });

  Label8 = caption(this, "Label8", "Average Pay-Per-View Buys:");
  placeTwips(Label8, 960, 5760, 4920, 375);
  PPVbuystxt = makeTextBox(this, "PPVbuystxt", 9, kLabelPoints);
  PPVbuystxt->setToolTip(QStringLiteral("Min: 1000  Max: 100000000"));
  placeTwips(PPVbuystxt, 6000, 5720, 1800, 420);
  selectToEndOnFocus(PPVbuystxt);
  Label9 = caption(this, "Label9", "Average Big Show Attendance:");
  placeTwips(Label9, 960, 6240, 4920, 375);
  BigShowAttTxt = makeTextBox(this, "BigShowAttTxt", 6, kLabelPoints);
  BigShowAttTxt->setToolTip(QStringLiteral("Min: 10   Max: 500000"));
  placeTwips(BigShowAttTxt, 6000, 6200, 1800, 420);
  selectToEndOnFocus(BigShowAttTxt);
  Label10 = caption(this, "Label10",
                    "Base the attendance and buys on this promotion's usual average, don't factor in "
                    "the few extra-special Big Shows which do much higher figures than the rest of "
                    "this promotion's Big Shows",
                    Qt::AlignLeft);
  Label10->setWordWrap(true);
  setEditorFont(Label10, 9.75);
  placeTwips(Label10, 8040, 5640, 6000, 1020);

  Label11 = caption(this, "Label11", "This promotion's next Big Show:");
  placeTwips(Label11, 960, 7080, 4920, 375);
  NextBStxt = makeTextBox(this, "NextBStxt", 50, kLabelPoints);
  placeTwips(NextBStxt, 6000, 7040, 5400, 420);
  connect(NextBStxt, &QLineEdit::textChanged, this, [this] { NextBStxt_Change(); });
  selectToEndOnFocus(NextBStxt);

  Label12 = caption(this, "Label12", "To be held on:");
  placeTwips(Label12, 960, 7560, 4920, 375);
  DayCombo = dateBox(this, "DayCombo");
  // The weekday is never picked by hand: setPickers shows whatever day the date helpers return for
  // the chosen number, month and year.
  for (const char* d : kWeekdayNames) DayCombo->addItem(QString::fromLatin1(d));
  DayCombo->setEnabled(false);
  placeTwips(DayCombo, 6000, 7520, 1800, 420);
  NumCombo = dateBox(this, "NumCombo");
  placeTwips(NumCombo, 7860, 7520, 900, 420);
  MonthCombo = dateBox(this, "MonthCombo");
  for (const char* m : kMonthNames) MonthCombo->addItem(QString::fromLatin1(m));
  placeTwips(MonthCombo, 8820, 7520, 2040, 420);
  YearCombo = dateBox(this, "YearCombo");
  placeTwips(YearCombo, 10920, 7520, 1200, 420);
  // DayCombo is left out because it is disabled; a choice in any of the other three re-clamps the
  // whole date.
  for (QComboBox* box : {NumCombo, MonthCombo, YearCombo})
    onUserChoice(box, [this] { DateCombo_Click(); });
  // Its tooltip is set in openFrom to the game's start date.
  InfoShape = makeInfoMark(this, "infoi", "InfoShape", 12240, 7560, 375, kLabelPoints);
  infoi = InfoShape.mark;
  InfoShape.showTipWhenPressed();

  Label14 = caption(this, "Label14", "Level of promotion it is being given:");
  placeTwips(Label14, 960, 8040, 4920, 375);
  // Called after placeTwips because it measures the placed width.
  fitToWidth(Label14);
  BasicLab = option(this, "BasicLab", "Basic");
  placeTwips(BasicLab, 6000, 8040, 1560, 375);
  RegularLab = option(this, "RegularLab", "Regular");
  placeTwips(RegularLab, 7680, 8040, 1560, 375);
  ExtensiveLab = option(this, "ExtensiveLab", "Extensive");
  placeTwips(ExtensiveLab, 9360, 8040, 1560, 375);
  connect(BasicLab, &LabelButton::clicked, this, [this] { showLevel(1); });
  connect(RegularLab, &LabelButton::clicked, this, [this] { showLevel(2); });
  connect(ExtensiveLab, &LabelButton::clicked, this, [this] { showLevel(3); });

  Label18 = caption(this, "Label18", "Number of days since it was announced:");
  // Two lines at its neighbours' size, centred on its box, where one line
  // would need a smaller font.
  Label18->setWordWrap(true);
  placeTwips(Label18, 960, 8360, 4920, 660);
  DaysAnnouncedTxt = makeTextBox(this, "DaysAnnouncedTxt", 3, kLabelPoints);
  placeTwips(DaysAnnouncedTxt, 6000, 8480, 900, 420);
  connect(DaysAnnouncedTxt, &QLineEdit::textChanged, this, [this] { DaysAnnouncedTxt_Change(); });

  Label17 = makeNavyButton(this, "Label17", "Cancel", 18);
  placeTwips(Label17, 765, 10200, 5655, 495);
  Label34 = makeNavyButton(this, "Label34", "Confirm", 18);
  placeTwips(Label34, 6620, 10200, 7605, 495);
  connect(Label17, &LabelButton::clicked, this, [this] { Label17_Click(); });
  connect(Label34, &LabelButton::clicked, this, [this] { Label34_Click(); });

  // The picker's confirm goes to BoxConfirm_Click; its cancel only closes it.
  picker = new PickerBox(this);
  picker->confirmClicked = [this] { BoxConfirm_Click(); };
  picker->cancelClicked = [this] { ClosePickerBox(); };

  // OpenPickerBox hides these controls through underBox_.hide, and ClosePickerBox restores them
  // with showAgain.
  hiddenByPicker_ = {Shape1, Shape3, monthButtons[0], monthButtons[1], monthButtons[10],
                     monthButtons[11], BigShowLogoPic, BigShowNameTxt, AllBrands, NextBStxt,
                     DaysAnnouncedTxt, DayCombo, NumCombo, MonthCombo, YearCombo, BigShowAttTxt,
                     PPVbuystxt, Label9, Label10, Label12, Label18, BasicLab, RegularLab,
                     ExtensiveLab, Label4, Label17, Label34, label1};
}

// The pack identity's start day, number, month and year, in DateRegister order.
DateRegister BigShowsScreen::startDate() const {
  const PackIdentity& id = session_.model.identity;
  return {id.DataPackStartDay, id.DataPackStartNumber, id.DataPackStartMonth, id.DataPackStartYear};
}

// The images folder is looked up in the pack folder without regard to letter case.
PackPath BigShowsScreen::imagesDir() const {
  return entryNoCase(session_.model.packFolder(), kImagesFolder);
}

// Anything other than exactly "No", including "no" or an empty line, counts as a split roster.
bool BigShowsScreen::split() const {
  return session_.model.openPromotion.fedfile[fedIdx(fed_line::FedRosterSplit)] != "No";
}

// A combo with no current item gives an empty text here.
DateRegister BigShowsScreen::pickerDate() const {
  return {toCp1252(DayCombo->currentText()), toCp1252(NumCombo->currentText()),
          toCp1252(MonthCombo->currentText()), toCp1252(YearCombo->currentText())};
}

// Callers mark the current month right after this.
void BigShowsScreen::BlueAllMonths() {
  for (LabelButton* button : monthButtons) showChosenOnNavy(button, false);
}

// Captions are rebuilt from months_ for all twelve months, so every name edit is reflected at
// once.
void BigShowsScreen::StarMonths() {
  for (int m = 0; m < 12; ++m)
    monthButtons[static_cast<std::size_t>(m)]->setText(cp(bigShowMonthCaption(m, months_)));
}

// A file is looked up only for a named month whose logo is neither "NA" nor empty; a missing or
// unloadable file falls back to noPic.
void BigShowsScreen::showLogo(const BigShowMonthSlot& slot) {
  QPixmap shown;
  if (!slot.name.empty() && slot.logo != "NA" && !slot.logo.empty()) {
    const auto file = findNoCase(imagesDir(), PackText(slot.logo));
    if (file) shown = loadPicture(*file);
  }
  BigShowLogoPic->setPixmap(shown.isNull() ? noPic() : shown);
}

void BigShowsScreen::showBrand(int chosen) {
  brand_ = chosen;
  showChosen(Brand1, chosen == 1);
  showChosen(Brand2, chosen == 2);
  showChosen(AllBrands, chosen == 3);
}

// An empty answer clears both marks and leaves the buys' visibility alone. Comparing with true or
// false is false for an empty optional. The buys box also stays hidden while the picker is open,
// because the picker has hidden it.
void BigShowsScreen::showPayPerView(std::optional<bool> answer) {
  payPerView_ = answer;
  showChosen(PPVYes, answer == true);
  showChosen(PPVNo, answer == false);
  if (answer) {
    Label8->setVisible(*answer);
    PPVbuystxt->setVisible(*answer && !picker->isOpen());
  }
}

void BigShowsScreen::showLevel(int level) {
  level_ = level;
  showChosen(BasicLab, level == 1);
  showChosen(RegularLab, level == 2);
  showChosen(ExtensiveLab, level == 3);
}

// The flag makes DateCombo_Click, which these index changes can trigger, return without clamping
// again.
void BigShowsScreen::setPickers(const DateRegister& date) {
  // The clamp is applied once by the caller; the pickers only show the result.
  fillingPickers_ = true;
  DayCombo->setCurrentIndex(DayCombo->findText(cp(date.day)));
  NumCombo->setCurrentIndex(NumCombo->findText(cp(date.num)));
  MonthCombo->setCurrentIndex(MonthCombo->findText(cp(date.month)));
  YearCombo->setCurrentIndex(YearCombo->findText(cp(date.year)));
  fillingPickers_ = false;
}

void BigShowsScreen::openFrom(QWidget* caller) {
  const Lines& fed = session_.model.openPromotion.fedfile;
  auto line = [&fed](int n) -> const std::string& { return fed[fedIdx(n)]; };
  // A picker left open from an earlier visit is closed before the screen is refilled.
  picker->close();
  // Month 0 is shown from `stored`, as read; months_ only gets defaultUnnamedBrands afterwards.
  const BigShowMonths stored = readBigShowMonths(fed);
  months_ = stored;
  current_ = 0;
  BlueAllMonths();
  showChosenOnNavy(monthButtons[0], true);
  shownName_ = cp(stored[0].name);
  BigShowNameTxt->setText(shownName_);
  if (!split()) {
    showBrand(3);
  } else {
    const std::string& brand = stored[0].brand;
    // With a split roster, an unnamed month shows no brand (0), "Brand 2" shows 2, and any other
    // text on a named month shows All (3).
    showBrand(stored[0].name.empty() ? 0 : brand == "Brand 1" ? 1 : brand == "Brand 2" ? 2 : 3);
  }
  // Brands can only be chosen for a split roster; otherwise every month reads as All.
  for (LabelButton* b : {Brand1, Brand2, AllBrands}) b->setEnabled(split());
  showLogo(stored[0]);
  defaultUnnamedBrands(months_);
  StarMonths();

  const std::string& ppv = line(fed_line::FedBigShowsOnPPV);
  // Only an exact "Yes" or "No" sets an answer; any other text leaves both unmarked and Label8 and
  // the buys as they were.
  payPerView_.reset();
  showChosen(PPVYes, false);
  showChosen(PPVNo, false);
  if (ppv == "Yes" || ppv == "No") showPayPerView(ppv == "Yes");
  BigShowAttTxt->setText(cp(line(fed_line::FedBigShowAttendance)));
  PPVbuystxt->setText(cp(shownBigShowBuys(line(fed_line::FedBigShowPPVBuys))));

  const DateRegister start = startDate();
  BSGameStartDate_ = bigShowStartText(start);
  InfoShape.setToolTip(cp("Game Starts: " + BSGameStartDate_));
  // Day numbers always run 1 to 31 for every month; a choice is passed through bigShowDateClamp in
  // DateCombo_Click.
  const std::vector<std::string> years = bigShowYearList(start);
  YearCombo->clear();
  for (const std::string& y : years) YearCombo->addItem(cp(y));
  NumCombo->clear();
  for (int n = 1; n <= 31; ++n) NumCombo->addItem(QString::number(n));
  // The level is reset before the next show is read, so "None", or an unknown level text, leaves
  // no level chosen.
  showLevel(0);

  const std::string& next = line(fed_line::NextBigShowName);
  // "None" is the stored text for no next Big Show; the name and days boxes are then emptied.
  if (next != "None") {
    shownNext_ = cp(next);
    NextBStxt->setText(shownNext_);
    const std::string& level = line(fed_line::NextBigShowLevel);
    showLevel(level == "1" ? 1 : level == "2" ? 2 : level == "3" ? 3 : 0);
    DaysAnnouncedTxt->setText(cp(line(fed_line::NextBigShowDaysAnnounced)));
    selectFromStart(DaysAnnouncedTxt);
  } else {
    shownNext_.clear();
    NextBStxt->clear();
    DaysAnnouncedTxt->clear();
  }
  // Must follow the filling of the year and number lists, or findText in setPickers would find
  // nothing.
  setPickers(bigShowPickerDate(next, line(fed_line::NextBigShowDate), start, years));

  window_.SwitchScreen(caller, this);
  selectFromStart(BigShowNameTxt);
  BigShowNameTxt->setFocus();
}

// Ignored while the picker is open. current_ is set before showMonth because setting the name box
// runs BigShowNameTxt_Change, which writes into months_[current_].
void BigShowsScreen::monthClicked(int month) {
  if (picker->isOpen()) return;
  BlueAllMonths();
  showChosenOnNavy(monthButtons[static_cast<std::size_t>(month)], true);
  current_ = month;
  showMonth(month);
  selectFromStart(BigShowNameTxt);
  BigShowNameTxt->setFocus();
}

void BigShowsScreen::showMonth(int month) {
  const BigShowMonthSlot& slot = months_[static_cast<std::size_t>(month)];
  BigShowNameTxt->setText(cp(slot.name));  // runs the change only when the text differs
  showLogo(slot);
  const std::string& brand = slot.brand;
  // A named month maps "Brand 1" to 1, "Brand 2" to 2 and anything else to All; an unnamed month
  // shows none when split and All otherwise.
  if (!slot.name.empty())
    showBrand(brand == "Brand 1" ? 1 : brand == "Brand 2" ? 2 : 3);
  else
    showBrand(split() ? 0 : 3);
}

// Stores the typed name, as cp1252, in the current month and refreshes the captions. Emptying the
// name resets that month to logo "NA" and brand "All", shows noPic and marks no brand.
void BigShowsScreen::BigShowNameTxt_Change() {
  const QString text = BigShowNameTxt->text();
  if (text == shownName_) return;
  shownName_ = text;
  BigShowMonthSlot& slot = months_[static_cast<std::size_t>(current_)];
  slot.name = toCp1252(text);
  StarMonths();
  if (!slot.name.empty()) return;
  BigShowLogoPic->setPixmap(noPic());
  showBrand(0);
  slot.logo = "NA";
  slot.brand = "All";
}

// Option 3 is stored as "All"; the buttons are enabled only for a split roster.
void BigShowsScreen::brandClicked(int chosen) {
  if (picker->isOpen()) return;
  showBrand(chosen);
  months_[static_cast<std::size_t>(current_)].brand =
      chosen == 1 ? "Brand 1" : chosen == 2 ? "Brand 2" : "All";
}

// Emptying the next show's name clears its level and days and resets the date pickers to
// bigShowClearedDate for the start date and year list.
void BigShowsScreen::NextBStxt_Change() {
  const QString text = NextBStxt->text();
  if (text == shownNext_) return;
  shownNext_ = text;
  if (!text.isEmpty()) return;
  showLevel(0);
  DaysAnnouncedTxt->clear();
  const DateRegister start = startDate();
  setPickers(bigShowClearedDate(start, bigShowYearList(start)));
}

// Skips changes made by setPickers and any state where a combo has no item; otherwise the clamped
// date is shown, weekday included.
void BigShowsScreen::DateCombo_Click() {
  if (fillingPickers_) return;
  const DateRegister shown = pickerDate();
  if (DayCombo->currentIndex() < 0 || NumCombo->currentIndex() < 0 ||
      MonthCombo->currentIndex() < 0 || YearCombo->currentIndex() < 0)
    return;
  setPickers(bigShowDateClamp(shown, startDate()));
}

// After each edit, the text from the caret to the end is selected, so the next key replaces it; in
// "12" with the caret after "1", the "2" is selected. A selection change does not change the text,
// so this does not call itself again.
void BigShowsScreen::DaysAnnouncedTxt_Change() {
  const int caret = DaysAnnouncedTxt->cursorPosition();
  DaysAnnouncedTxt->setSelection(caret, static_cast<int>(DaysAnnouncedTxt->text().size()));
}

// The header is set before OpenPickerBox, which tests it to decide whether to fill the logo
// picker.
void BigShowsScreen::BigShowLogoPic_Click() {
  if (picker->isOpen()) return;
  picker->BoxHeader->setText(QString::fromLatin1(kLogoMode));
  OpenPickerBox();
}

// Controls are hidden and the logo disabled before the header check, so ClosePickerBox can always
// undo them.
void BigShowsScreen::OpenPickerBox() {
  underBox_.hide(hiddenByPicker_);
  BigShowLogoPic->setEnabled(false);
  if (picker->BoxHeader->text() != QString::fromLatin1(kLogoMode)) return;
  PickerBox::Kind kind;
  kind.title = QString::fromLatin1(kLogoMode);
  kind.folder = imagesDir();
  kind.patterns = "*.jpg;*.gif;*.bmp";
  kind.noneValue = "NA";
  kind.info = "Big Show logos are located in: " + shownFolderPath(kind.folder, true) +
              "\r\n\r\nRecommended size: 280 x 200 pixels (or similar ratio)\r\n\r\n"
              "Note: If no image is specified, the game will not show a logo.";
  kind.layout.frame = QRect(2280, 1040, 10455, 8295);
  kind.layout.header = QRect(2290, 1240, 10410, 735);
  kind.layout.list = QRect(2480, 2075, 6595, 4215);
  kind.layout.preview = QRect(9275, 2075, 3165, 2280);
  kind.layout.refresh = QRect(9275, 5745, 3165, 420);
  kind.layout.info = QRect(2480, 6490, 10055, 2150);
  kind.layout.cancel = QRect(2380, 8740, 5077, 495);
  kind.layout.confirm = QRect(7557, 8740, 5078, 495);
  kind.noImageAmongFiles = true;
  kind.dropVanishedPick = true;
  // The picker opens on the current month's logo; "NA" is the value it uses for no image.
  picker->open(kind, months_[static_cast<std::size_t>(current_)].logo);
  underBox_.hideUnder(picker->Shape2, picker->parts());
}

void BigShowsScreen::ClosePickerBox() {
  picker->close();
  // The buys stay hidden when they were: "No" to pay-per-view hides them.
  underBox_.showAgain();
  BigShowLogoPic->setEnabled(true);
}

// Only in logo mode is the pending choice stored in the current month; the box shows noPic for
// "NA" or an empty preview.
void BigShowsScreen::BoxConfirm_Click() {
  if (picker->BoxHeader->text() == QString::fromLatin1(kLogoMode)) {
    const std::string picked = picker->pendingChoice();
    months_[static_cast<std::size_t>(current_)].logo = picked;
    const QPixmap preview = picker->preview();
    BigShowLogoPic->setPixmap(picked == "NA" || preview.isNull() ? noPic() : preview);
  }
  ClosePickerBox();
}

// Edits live only in months_ and the controls, which openFrom reloads from the fed file, so
// leaving here stores nothing.
void BigShowsScreen::Label17_Click() {
  if (picker->isOpen()) return;
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("No changes will be made.\r\n\r\nContinue?")) != Answer::Yes)
    return;
  leave();
}

// Ignored while the picker is open. The month slots and field texts go to confirmBigShows with the
// fed file, start date and images folder.
void BigShowsScreen::Label34_Click() {
  if (picker->isOpen()) return;
  BigShowsFields fields;
  fields.onPayPerView = payPerView_;
  fields.buys = toCp1252(PPVbuystxt->text());
  fields.attendance = toCp1252(BigShowAttTxt->text());
  fields.nextName = toCp1252(NextBStxt->text());
  fields.level = level_;
  fields.date = pickerDate();
  fields.days = toCp1252(DaysAnnouncedTxt->text());
  DateRegisters regs;
  const BigShowsConfirmation result =
      confirmBigShows(months_, fields, session_.model.openPromotion.fedfile, startDate(),
                      imagesDir(), regs, session_.checks.FedErrors);
  // On failure, the screen stays open under the error log, whose action is set to just close its
  // window.
  if (!result.ok) {
    errorLog_.setReport(result.errorReport);
    errorLog_.setAction(QString::fromLatin1(ErrorLogAction::CloseWindow));
    errorLog_.showOver(this);
    return;
  }
  if (sectionConfirmed) sectionConfirmed(result.label);
  leave();
}

// Both callbacks are optional; with neither set, Confirm and Cancel do not leave the screen.
void BigShowsScreen::leave() {
  if (returnToPromotionOverview) returnToPromotionOverview(this);
}

}  // namespace editor

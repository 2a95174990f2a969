/*
 * Builds and runs the screen where the pack's author, description and start date are edited, with
 * the pack name shown but not editable. open fills the boxes and the four date pickers from the
 * session's pack identity and keeps the date it showed in shown_. A user choice of day number,
 * month or year is passed through DateComboClamp and shown again in all four pickers. Confirm
 * gathers the typed texts, the pickers and shown_ into one entry and hands it, with prompts that
 * ask the user, to ConfirmKeyDetails. It then shows the result's messages and returns to the
 * overview when the result reports the details made.
 */
#include "pack_settings/KeyDetailsScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>

#include "lifecycle/OverviewScreen.h"
#include "ui/session.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "ui/TypingLimiter.h"
#include "ui/ScreenParts.h"

namespace editor {

namespace {

// Sizes in points for captions, text boxes and pickers, the two buttons, and the description
// counter.
constexpr double kTextPoints = 12;
constexpr double kBoxPoints = 14.25;
constexpr double kButtonPoints = 18;
constexpr double kCounterPoints = 12;
constexpr VbColour kYellow = 0x0000FFFF;
// The year picker lists every year from 1950 to 2100 inclusive, 151 items; a stored year outside
// this span leaves the picker without a choice, through showPart.
constexpr int kFirstYear = 1950, kLastYear = 2100;

// The caption is read as Latin-1, so only Latin-1 text belongs in it; the place is given in twips.
QLabel* makeText(QWidget* parent, const char* name, const char* caption, int left, int top,
                 int width, int height, double points = kTextPoints) {
  QLabel* label = makeLabel(parent, QString::fromLatin1(name), QString::fromLatin1(caption));
  setForeColour(label, White);
  setEditorFont(label, points);
  placeTwips(label, left, top, width, height);
  return label;
}

// The shared look of the two text boxes and the four pickers.
void styleNavy(QWidget* box) {
  setBackColour(box, Navy);
  setForeColour(box, White);
  setEditorFont(box, kBoxPoints);
}

// All four date pickers share one row at top 3960 twips, beside the start date caption; only left
// edge and width differ.
QComboBox* makePicker(QWidget* parent, const char* name, int left, int width) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  styleNavy(box);
  box->setCursor(Qt::PointingHandCursor);
  placeTwips(box, left, 3960, width, 465);
  return box;
}

// A picker with no choice reads as an empty text, so pickers() passes an empty part for it.
QString pickerText(const QComboBox* box) {
  return box->currentIndex() < 0 ? QString() : box->currentText();
}

// A part that is no item of its picker leaves the picker without a choice.
void showPart(QComboBox* box, const std::string& part) {
  // findText gives -1 when nothing matches exactly and case-sensitively, and index -1 clears the
  // choice.
  box->setCurrentIndex(box->findText(fromCp1252(part), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The hourglass while a move runs; restored once, early or at the end.
class BusyPointer {
 public:
  // Guarded by on_ because Qt's override cursors stack: each set needs its own restore, so a
  // second start must push nothing.
  void start() {
    if (on_) return;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    on_ = true;
  }
  // Undoes only the one cursor start pushed; a stop without a start does nothing.
  void stop() {
    if (!on_) return;
    QApplication::restoreOverrideCursor();
    on_ = false;
  }
  // Confirm_Click keeps this object on its stack, so the hourglass is removed even when that
  // method leaves early.
  ~BusyPointer() { stop(); }

 private:
  bool on_ = false;
};

}  // namespace

// The controls are made once here; their contents wait for open().
KeyDetailsScreen::KeyDetailsScreen(Session& session, Services& services, QWidget* parent)
    : QWidget(parent), session_(session), services_(services) {
  buildControls();
}

void KeyDetailsScreen::buildControls() {
  setObjectName(QStringLiteral("KeyDetailsScreen"));
  setBackColour(this, DarkBlue);
  setForeColour(this, White);

  // Only controls read or changed later are kept as members; the plain captions below are not.
  label1 = makeScreenHeading(this, "label1", QStringLiteral("Key Details"));
  InfoLabel = makeText(this, "InfoLabel",
                       "Here you can amend what the player sees when they click on your Data Pack "
                       "in the game. You can also change the start date of the Data Pack.",
                       765, 1080, 13455, 855);
  InfoLabel->setAlignment(Qt::AlignCenter);
  InfoLabel->setWordWrap(true);

  makeText(this, "NameCaption", "Data Pack Name:", 960, 2160, 3900, 375);
  DataPackNameLabel = makeText(this, "DataPackNameLabel", "", 4920, 2160, 9255, 375);
  makeText(this, "AuthorCaption", "Data Pack Author:", 960, 2760, 3900, 465);
  makeText(this, "DescriptionCaption", "Data Pack Description:", 960, 3360, 3900, 465);
  makeText(this, "StartDateCaption", "Data Pack Start Date:", 960, 3960, 3900, 465);

  DataPackAuthorTxt = new QLineEdit(this);
  DataPackAuthorTxt->setObjectName(QStringLiteral("DataPackAuthorTxt"));
  styleNavy(DataPackAuthorTxt);
  placeTwips(DataPackAuthorTxt, 4920, 2760, 7695, 465);
  setTypingLimit(DataPackAuthorTxt, kAuthorLimit);

  DataPackDescTxt = new QLineEdit(this);
  DataPackDescTxt->setObjectName(QStringLiteral("DataPackDescTxt"));
  styleNavy(DataPackDescTxt);
  placeTwips(DataPackDescTxt, 4920, 3360, 7695, 465);
  setTypingLimit(DataPackDescTxt, kDescriptionLimit);
  // The counter starts at "0 / 350" and is rewritten by DescriptionChanged.
  desclength = makeText(this, "desclength", "0 / 350", 12720, 3480, 1455, 375, kCounterPoints);

  DayCombo = makePicker(this, "DayCombo", 4950, 3375);
  for (const char* day : kWeekdayNames) DayCombo->addItem(QString::fromLatin1(day));
  // The weekday cannot be picked by the user; it changes only through showDate.
  DayCombo->setEnabled(false);
  // The day number picker stays empty here; open() fills it every time.
  NumCombo = makePicker(this, "NumCombo", 8400, 1095);
  MonthCombo = makePicker(this, "MonthCombo", 9600, 3015);
  for (const char* month : kMonthNames) MonthCombo->addItem(QString::fromLatin1(month));
  YearCombo = makePicker(this, "YearCombo", 12720, 1455);
  for (int year = kFirstYear; year <= kLastYear; ++year) YearCombo->addItem(QString::number(year));

  QLabel* notesCaption = makeText(this, "NotesCaption", "Changing a Data Pack's folder name",
                                  840, 7440, 13455, 495);
  setForeColour(notesCaption, kYellow);
  NotesLabel = makeText(this, "NotesLabel",
                        "If you rename a Data Pack by changing the folder name of the Data Pack, "
                        "load the Data Pack into this Editor for editing before you distribute it "
                        "and the Editor will instantly make the necessary changes to ensure that "
                        "your new Data Pack name is recognised and works correctly.",
                        840, 8040, 13455, 1575);
  NotesLabel->setWordWrap(true);

  CancelButton = makeNavyButton(this, "CancelButton", "Cancel", kButtonPoints);
  placeTwips(CancelButton, 765, 10200, 5655, 495);
  ConfirmButton = makeNavyButton(this, "ConfirmButton", "Confirm", kButtonPoints);
  placeTwips(ConfirmButton, 6620, 10200, 7605, 495);
  CancelButton->setCursor(Qt::PointingHandCursor);
  ConfirmButton->setCursor(Qt::PointingHandCursor);

  // A choice in day number, month or year is clamped and then all four pickers are set again.
  for (QComboBox* box : {NumCombo, MonthCombo, YearCombo})
    onUserChoice(box, [this] { DateComboClamp_(); });
  connect(DataPackDescTxt, &QLineEdit::textChanged, this, &KeyDetailsScreen::DescriptionChanged);
  connect(CancelButton, &LabelButton::clicked, this, &KeyDetailsScreen::Cancel_Click);
  connect(ConfirmButton, &LabelButton::clicked, this, &KeyDetailsScreen::Confirm_Click);
}

// The day list is cleared and refilled with 1 to 31 on every open, so the stored day can be
// matched whatever the list held before.
void KeyDetailsScreen::open() {
  NumCombo->clear();
  for (int day = 1; day <= 31; ++day) NumCombo->addItem(QString::number(day));
  const PackIdentity& id = session_.model.identity;
  DataPackNameLabel->setText(fromCp1252(id.DataPackName));
  setEditText(DataPackAuthorTxt, fromCp1252(id.DataPackAuthor));
  setEditText(DataPackDescTxt, fromCp1252(id.DataPackDesc));
  // A text longer than its box opens at its start, not scrolled to its end.
  for (QLineEdit* box : {DataPackAuthorTxt, DataPackDescTxt}) box->setCursorPosition(0);
  // Confirm passes shown_ beside the current pickers, so ConfirmKeyDetails gets both the date
  // shown at open and the date chosen now.
  shown_ = shownStartDate(id);
  showDate(shown_);
}

// Day name, day number, month, year: the same parts showDate reads; a picker with no choice gives
// an empty part.
DateRegister KeyDetailsScreen::pickers() const {
  return {toCp1252(pickerText(DayCombo)), toCp1252(pickerText(NumCombo)),
          toCp1252(pickerText(MonthCombo)), toCp1252(pickerText(YearCombo))};
}

void KeyDetailsScreen::showDate(const DateRegister& date) {
  showPart(DayCombo, date.day);
  showPart(NumCombo, date.num);
  showPart(MonthCombo, date.month);
  showPart(YearCombo, date.year);
}

// The clamped date is shown in all four pickers, the disabled weekday included.
void KeyDetailsScreen::DateComboClamp_() { showDate(DateComboClamp(pickers())); }

void KeyDetailsScreen::DescriptionChanged() {
  // The length is the box text's QString size, counted in UTF-16 units before any CP-1252
  // conversion.
  desclength->setText(QString::fromStdString(
      descriptionCounter(static_cast<std::size_t>(DataPackDescTxt->text().size()))));
}

// Any answer but Yes keeps the screen and its unconfirmed edits; Yes leaves without saving, if
// backToOverview is set.
void KeyDetailsScreen::Cancel_Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Destructive, QString::fromLatin1(kKeyDetailsCancelQuestion)) !=
      Answer::Yes)
    return;
  if (backToOverview) backToOverview();
}

void KeyDetailsScreen::Confirm_Click() {
  const KeyDetailsEntry entry{toCp1252(DataPackAuthorTxt->text()),
                              toCp1252(DataPackDescTxt->text()), pickers(), shown_};
  // Declared before the prompts so moveStarts can capture it by reference; the hourglass appears
  // only when ConfirmKeyDetails calls moveStarts, not while it asks questions.
  BusyPointer busy;
  KeyDetailsPrompts prompts;
  prompts.yes = [this](const std::string& question) {
    return services_.dialogs.askYesNo(QuestionKind::Safe, fromCp1252Lines(question)) == Answer::Yes;
  };
  prompts.moveStarts = [&busy] { busy.start(); };
  prompts.read = readFile;

  const KeyDetailsResult result =
      ConfirmKeyDetails(session_.model, session_.overview, entry, services_.random, prompts);
  // MovedForwards changes only when the result carries a value, so a Confirm without a move keeps
  // the last move's direction.
  if (result.MovedForwards) MovedForwards = *result.MovedForwards;
  services_.dialogs.showAll(result.messages);
  // Messages are shown under the hourglass; the summary comes after it is removed, with the normal
  // pointer.
  busy.stop();
  if (result.summary) services_.dialogs.show(*result.summary);
  // Returns only when the result says the details were made; otherwise the screen stays with the
  // user's entries.
  if (result.made && backToOverview) backToOverview();
}

void connectKeyDetails(KeyDetailsScreen& screen, OverviewScreen& overview, MainWindow& window) {
  window.addScreen(&screen);
  overview.editKeyDetails = [&screen, &overview, &window] {
    // open() runs under a wait cursor set and restored here directly, not through BusyPointer.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    screen.open();
    QApplication::restoreOverrideCursor();
    // The overview is passed as the screen being left.
    window.SwitchScreen(&overview, &screen);
  };
  screen.backToOverview = [&screen, &overview] { overview.showFrom(&screen); };
}

}  // namespace editor

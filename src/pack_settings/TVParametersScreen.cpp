/*
 * Runs the TV ratings parameter screen: a grid of clickable figures, each opening the shared value
 * box, and Back, Reset and Confirm along the bottom. `values` holds the working figures; `fill`
 * reloads them from `maindata`, and each accepted entry changes them and the clicked figure's
 * caption. `ValueBoxKey` carries the clicked figure's control name from `figureClicked` to
 * `BoxConfirm_Click`. While the box is up, `ShowValueBox` disables the figures and bottom buttons,
 * and `HideValueBox` closes the box and enables them again. Confirm checks `values`, writes them
 * into the main data through `commitMainData` and, on success, hands over to the pay-per-view
 * step.
 */
#include "pack_settings/TVParametersScreen.h"

#include <QLabel>
#include <QLineEdit>

#include "common/check_state.h"
#include "pack/main_data.h"
#include "common/value_entry.h"
#include "ui/session.h"
#include "pack_settings/ParameterScreenParts.h"
#include "ui/Colours.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "ui/FocusOrder.h"
#include "ui/ValueBox.h"

namespace editor {

namespace {

// A string literal matches the `const char*` overload exactly and is read as Latin-1; a
// `std::string` goes through the CP1252 conversion.
QString latin(const char* text) { return QString::fromLatin1(text); }
QString latin(const std::string& text) { return fromCp1252(text); }

// Left edges of the first and second text columns; the expected-viewership column starts at
// `kRightColumn`.
constexpr int kLeftText = 765;
constexpr int kRightColumn = 7740;

}  // namespace

TVParametersScreen::TVParametersScreen(Session& session, Services& services, MainWindow& window,
                                       QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window) {
  buildControls();
  window_.addScreen(this);
}

void TVParametersScreen::buildControls() {
  setObjectName(QStringLiteral("TVParametersScreen"));
  setBackColour(this, DarkBlue);
  setForeColour(this, White);
  label1 = makeScreenTitle(this, QStringLiteral("TV Ratings Parameters"));

  using F = TvFigure;
  // Each figure is stored at its enum value's index in `figures` and reports its own `f` when
  // clicked, so one handler serves all of them.
  auto figure = [this](F f, int left, int top, int width, Qt::Alignment align) {
    LabelButton* b = makeFigure(this, tvFigureInfo(f).control, left, top, width, align);
    figures[static_cast<std::size_t>(f)] = b;
    connect(b, &LabelButton::clicked, this, [this, f] { figureClicked(f); });
  };
  // Starting viewership: lead text, figure, level.
  const int startTops[] = {1320, 1920, 2520};
  makeRowText(this, QStringLiteral("StartLabel"), QStringLiteral("A new Primary Show starts with:"),
              kLeftText, startTops[0], 5400);
  // `static_cast<F>(i)` takes the enumerators 0 to 2 as the three start figures; i = 0 gives
  // "StartLevelLabel4" and "Level 4", up to Level 6 for i = 2.
  for (int i = 0; i < 3; ++i) {
    figure(static_cast<F>(i), 6180, startTops[i], 2895, Qt::AlignRight);
    makeRowText(this, QStringLiteral("StartLevelLabel%1").arg(4 + i),
                QStringLiteral("viewers for Level %1 promotions").arg(4 + i), 9240, startTops[i],
                5000);
  }
  // Progress.
  const int progressTops[] = {3720, 4320};
  for (int i = 0; i < 2; ++i) {
    // i = 0 reads "Progress from Level 4 to 5" beside `Progress4to5`; i = 1 reads "Level 5 to 6"
    // beside `Progress5to6`.
    makeRowText(this, QStringLiteral("ProgressLabel%1").arg(i + 1),
                QStringLiteral("Progress from Level %1 to %2 when Primary Show has").arg(4 + i).arg(5 + i),
                kLeftText, progressTops[i], 8400);
    figure(i == 0 ? F::Progress4to5 : F::Progress5to6, 9240, progressTops[i], 2895,
           Qt::AlignHCenter);
    makeRowText(this, QStringLiteral("ProgressViewersLabel%1").arg(i + 1), QStringLiteral("viewers"),
                12240, progressTops[i], 1980);
  }
  // Two columns: axed and expected.
  makeRowText(this, QStringLiteral("AxeHeading"), QStringLiteral("Viewership that gets shows axed:"),
              kLeftText, 5520, 6600);
  makeRowText(this, QStringLiteral("ExpectedHeading"), QStringLiteral("Expected viewership:"),
              kRightColumn, 5520, 6480);
  const int columnTops[] = {6120, 6720, 7320};
  const F axes[] = {F::L4PrimaryAxe, F::L5PrimaryAxe, F::L6PrimaryAxe};
  const F expected[] = {F::L4ExpPrimary, F::L5ExpPrimary, F::L6ExpPrimary};
  // Each row shows the same "Level N Primary Show" caption in both columns, with the axe figure on
  // the left and the expected figure on the right.
  for (int i = 0; i < 3; ++i) {
    const QString row = QStringLiteral("Level %1 Primary Show").arg(4 + i);
    makeRowText(this, QStringLiteral("AxeRowLabel%1").arg(4 + i), row, kLeftText, columnTops[i], 3600);
    figure(axes[i], 4380, columnTops[i], 2640, Qt::AlignRight);
    makeRowText(this, QStringLiteral("ExpectedRowLabel%1").arg(4 + i), row, kRightColumn,
                columnTops[i], 3600);
    figure(expected[i], 11400, columnTops[i], 2820, Qt::AlignRight);
  }
  // Tab walks down the axed column, then down the expected one.
  QWidget* above = figures[static_cast<std::size_t>(axes[0])];
  // `above` trails one step behind `next`, so each figure is chained after the one before it; the
  // start and progress figures are not in this chain.
  for (const F f : {axes[1], axes[2], expected[0], expected[1], expected[2]}) {
    QWidget* next = figures[static_cast<std::size_t>(f)];
    tabRightAfter(next, above);
    above = next;
  }
  makeHints(this);
  makeBottomButtons(this, &BackButton, &ResetButton, &ConfirmButton);
  connect(BackButton, &LabelButton::clicked, this, &TVParametersScreen::Back_Click);
  connect(ResetButton, &LabelButton::clicked, this, &TVParametersScreen::Reset_Click);
  connect(ConfirmButton, &LabelButton::clicked, this, &TVParametersScreen::Confirm_Click);

  // Made after every other control, so as the last child it is stacked above them; its buttons
  // report back to this screen.
  box = new ValueBox(this);
  box->confirmClicked = [this] { BoxConfirm_Click(); };
  box->cancelClicked = [this] { HideValueBox(); };
}

// Replaces the working `values` with what `maindata` holds, dropping unconfirmed edits; captions
// depend on the pre-2014 rating rule read from the same data.
void TVParametersScreen::fill() {
  const Lines& md = session_.model.maindata;
  values = loadTvParameters(md);
  const bool pre2014 = Pre2014RatingRule(md);
  for (const TvFigureInfo& f : tvFigures())
    figures[static_cast<std::size_t>(f.figure)]->setText(
        latin(tvFigureCaption(values, f.figure, pre2014)));
}

// The box is hidden first, so a screen left with the box open comes back with its controls
// enabled.
void TVParametersScreen::open(QWidget* caller) {
  HideValueBox();
  fill();
  window_.SwitchScreen(caller, this);
}

// Skips `fill`, so edits made before moving to pay-per-view are still shown.
void TVParametersScreen::showAgain(QWidget* caller) { window_.SwitchScreen(caller, this); }

// Only disables; `figureClicked` opens the box after calling this.
void TVParametersScreen::ShowValueBox() {
  for (LabelButton* f : figures) f->setEnabled(false);
  BackButton->setEnabled(false);
  ResetButton->setEnabled(false);
  ConfirmButton->setEnabled(false);
}

// Also called when no box is open (on open, Back and Confirm), where it just re-enables the
// controls.
void TVParametersScreen::HideValueBox() {
  box->close();
  for (LabelButton* f : figures) f->setEnabled(true);
  BackButton->setEnabled(true);
  ResetButton->setEnabled(true);
  ConfirmButton->setEnabled(true);
}

// The box gets the title, the figure's current caption, an explanation from `tvBoxText` and the
// allowed range.
void TVParametersScreen::figureClicked(TvFigure figure) {
  const TvFigureInfo& info = tvFigureInfo(figure);
  const bool pre2014 = Pre2014RatingRule(session_.model.maindata);
  ValueBoxKey = info.control;
  ShowValueBox();
  box->open(latin(info.title), figures[static_cast<std::size_t>(figure)]->text(),
            latin(tvBoxText(values, figure, pre2014)), latin(rangeInfoText(kTvMin, kTvMax)));
}

void TVParametersScreen::BoxConfirm_Click() {
  const std::string typed = toCp1252(box->BoxText->text());
  // A blank or out-of-range entry warns and returns with the box still open and the controls still
  // disabled, so the entry can be corrected.
  switch (judgeEntry(typed, kTvMin, kTvMax)) {
    case EntryVerdict::Blank:
      services_.dialogs.warning(latin(kBlankEntryMessage));
      return;
    case EntryVerdict::OutOfRange:
      services_.dialogs.warning(latin(rangeWarningText(kTvMin, kTvMax)));
      return;
    case EntryVerdict::Accepted:
      break;
  }
  const bool pre2014 = Pre2014RatingRule(session_.model.maindata);
  // Only the figure whose control name matches `ValueBoxKey` is updated; `acceptTvEntry` stores
  // the entry in `values` and returns the new caption.
  for (const TvFigureInfo& f : tvFigures()) {
    if (ValueBoxKey == f.control)
      figures[static_cast<std::size_t>(f.figure)]->setText(
          latin(acceptTvEntry(values, f.figure, typed, pre2014)));
  }
  HideValueBox();
}

// Answering No leaves the screen and box as they are; after Yes the edits stay in `values` until
// the next `open` refills them.
void TVParametersScreen::Back_Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("This will lose any unconfirmed changes. Continue?")) != Answer::Yes)
    return;
  HideValueBox();
  if (showOverview) showOverview(this);
}

// Reset stays enabled only while the box is hidden, so this reload never happens under an open
// box.
void TVParametersScreen::Reset_Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("Undo all unsaved changes to this screen?")) == Answer::Yes)
    fill();
}

// A failed check sends the errors, under their heading, to the error log and writes nothing;
// pay-per-view opens only after the main data file was written.
void TVParametersScreen::Confirm_Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Safe, QStringLiteral("Save these values to file?")) == Answer::Yes) {
    const Lines& md = session_.model.maindata;
    const std::string errors = CheckTvParameters(values, Pre2014RatingRule(md));
    if (!errors.empty()) {
      if (showErrorLog) showErrorLog(this, std::string(kErrorsHeading) + "\r\n" + errors);
    } else {
      if (commitMainData(session_, services_.dialogs, storeTvParameters(md, values)) &&
          openPayPerView)
        openPayPerView(this);
    }
  }
  // Runs whatever the answer, so every path leaves the controls enabled.
  HideValueBox();
}

}  // namespace editor

/*
 * Runs one screen for two parameter steps, switched by mode_: pay-per-view first, then financial,
 * whose row 7 appears only in that mode. open loads pay-per-view values from the session's main
 * data into values and shows them. Clicking a yellow figure remembers the row's key in ValueBoxKey
 * and opens the value box; the box's Confirm checks the text against the row's range before
 * acceptPpvEntry stores it in values. Confirm checks all values and writes them through
 * commitMainData; on success pay-per-view moves on to financial, and financial goes to the
 * overview.
 */
#include "pack_settings/PPVFinancialScreen.h"

#include <QLabel>
#include <QLineEdit>

#include "common/check_state.h"
#include "pack/main_data.h"
#include "common/value_entry.h"
#include "ui/session.h"
#include "pack_settings/ParameterScreenParts.h"
#include "ui/Colours.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "ui/ValueBox.h"

namespace editor {

namespace {
// Literal captions are read as Latin-1, model strings as CP-1252.
QString latin(const char* text) { return QString::fromLatin1(text); }
QString latin(const std::string& text) { return fromCp1252(text); }
// Tops in twips of rows 1 to 7; rows are 600 apart, except 1200 between rows 3 and 4 and between
// rows 6 and 7.
constexpr int kRowTops[] = {1320, 1920, 2520, 3720, 4320, 4920, 6120};
}  // namespace

// Registers itself with the window here, so open can later switch to it.
PPVFinancialScreen::PPVFinancialScreen(Session& session, Services& services, MainWindow& window,
                                       QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window) {
  buildControls();
  setMode(PpvMode::PayPerView);
  window_.addScreen(this);
}

void PPVFinancialScreen::buildControls() {
  setObjectName(QStringLiteral("PPVFinancialScreen"));
  setBackColour(this, DarkBlue);
  setForeColour(this, White);
  label1 = makeScreenTitle(this, latin(kPayPerViewTitle));
  // Rows 1 to 6 serve both modes, their captions set by setMode; each click passes its row index
  // captured by value.
  for (std::size_t row = 0; row < 6; ++row) {
    headers[row] = makeRowText(this, QStringLiteral("HeaderLabel%1").arg(row + 1), QString(), 765,
                               kRowTops[row], 9135);
    const std::string name = "ValueLabel" + std::to_string(row + 1);
    valueLabels[row] = makeFigure(this, name.c_str(), 11325, kRowTops[row], 2895, Qt::AlignRight);
    connect(valueLabels[row], &LabelButton::clicked, this, [this, row] { figureClicked(row); });
  }
  // Row 7's caption is always the financial one, since the row is shown only in that mode.
  NewIndieMoneyHeading =
      makeRowText(this, QStringLiteral("NewIndieMoneyHeading"),
                  latin(ppvRowInfo(PpvMode::Financial, kNewIndieRow).caption), 765, kRowTops[6], 9135);
  NewIndieMoneyLbl = makeFigure(this, "NewIndieMoneyLbl", 11325, kRowTops[6], 2895, Qt::AlignRight);
  // Besides hiding row 7, the mode test keeps a click from asking figureClicked for a row the
  // pay-per-view mode lacks.
  connect(NewIndieMoneyLbl, &LabelButton::clicked, this, [this] {
    if (mode_ == PpvMode::Financial) figureClicked(kNewIndieRow);
  });
  makeHints(this);
  makeBottomButtons(this, &BackButton, &ResetButton, &ConfirmButton);
  connect(BackButton, &LabelButton::clicked, this, &PPVFinancialScreen::Back_Click);
  connect(ResetButton, &LabelButton::clicked, this, &PPVFinancialScreen::Reset_Click);
  connect(ConfirmButton, &LabelButton::clicked, this, &PPVFinancialScreen::Confirm_Click);

  // One value box, reused; its Cancel only closes it and re-enables the screen.
  box = new ValueBox(this);
  box->confirmClicked = [this] { BoxConfirm_Click(); };
  box->cancelClicked = [this] { HideValueBox(); };
}

// kNewIndieRow maps to the separate row 7 label, any other row indexes valueLabels, so it must be
// below 6.
LabelButton* PPVFinancialScreen::figure(std::size_t row) const {
  return row == kNewIndieRow ? NewIndieMoneyLbl : valueLabels[row];
}

// Only captions and row 7's visibility change; figures keep their text until showFigures.
void PPVFinancialScreen::setMode(PpvMode mode) {
  mode_ = mode;
  label1->setText(latin(ppvModeTitle(mode)));
  for (std::size_t row = 0; row < 6; ++row) headers[row]->setText(latin(ppvRowInfo(mode, row).caption));
  const bool financial = mode == PpvMode::Financial;
  NewIndieMoneyHeading->setVisible(financial);
  NewIndieMoneyLbl->setVisible(financial);
}

void PPVFinancialScreen::showFigures() {
  for (std::size_t row = 0; row < ppvRowCount(mode_); ++row)
    figure(row)->setText(latin(ppvFigureCaption(values, mode_, row)));
}

// Each open restarts in pay-per-view mode with values reloaded from the stored main data.
void PPVFinancialScreen::open(QWidget* caller) {
  HideValueBox();
  setMode(PpvMode::PayPerView);
  loadPayPerView(values, session_.model.maindata);
  showFigures();
  window_.SwitchScreen(caller, this);
}

// Disables every figure and bottom button so nothing changes values or mode while the box is open;
// the box itself is opened by figureClicked.
void PPVFinancialScreen::ShowValueBox() {
  for (LabelButton* f : valueLabels) f->setEnabled(false);
  NewIndieMoneyLbl->setEnabled(false);
  BackButton->setEnabled(false);
  ResetButton->setEnabled(false);
  ConfirmButton->setEnabled(false);
}

void PPVFinancialScreen::HideValueBox() {
  box->close();
  for (LabelButton* f : valueLabels) f->setEnabled(true);
  NewIndieMoneyLbl->setEnabled(true);
  BackButton->setEnabled(true);
  ResetButton->setEnabled(true);
  ConfirmButton->setEnabled(true);
}

void PPVFinancialScreen::figureClicked(std::size_t row) {
  const PpvRowInfo& info = ppvRowInfo(mode_, row);
  const PpvRange range = ppvRange(mode_, row);
  // The box's Confirm later finds the row by this key, not by index.
  ValueBoxKey = info.key;
  ShowValueBox();
  box->open(latin(info.title), figure(row)->text(), latin(ppvBoxText(values, mode_, row)),
            latin(rangeInfoText(range.min, range.max)));
}

void PPVFinancialScreen::BoxConfirm_Click() {
  const std::string typed = toCp1252(box->BoxText->text());
  std::size_t row = 0;
  while (row < ppvRowCount(mode_) && ValueBoxKey != ppvRowInfo(mode_, row).key) ++row;
  if (row == ppvRowCount(mode_)) {  // a key of the other mode: nothing to store
    HideValueBox();
    return;
  }
  const PpvRange range = ppvRange(mode_, row);
  switch (judgeEntry(typed, range.min, range.max)) {
    // On a blank or out-of-range entry the box stays open, so the user can type again.
    case EntryVerdict::Blank:
      services_.dialogs.warning(latin(kBlankEntryMessage));
      return;
    case EntryVerdict::OutOfRange:
      services_.dialogs.warning(latin(rangeWarningText(range.min, range.max)));
      return;
    case EntryVerdict::Accepted:
      break;
  }
  // The value goes into values only; nothing reaches main data until Confirm.
  figure(row)->setText(latin(acceptPpvEntry(values, mode_, row, typed)));
  HideValueBox();
}

void PPVFinancialScreen::Back_Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("This will lose any unconfirmed changes. Continue?")) != Answer::Yes)
    return;
  HideValueBox();
  // In pay-per-view mode Back leaves for the TV step; in financial mode it returns to
  // pay-per-view, reloaded from main data, dropping unconfirmed entries.
  if (mode_ == PpvMode::PayPerView) {
    if (showTvParameters) showTvParameters(this);
    return;
  }
  setMode(PpvMode::PayPerView);
  loadPayPerView(values, session_.model.maindata);
  showFigures();
}

void PPVFinancialScreen::Reset_Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("Undo all unsaved changes to this screen?")) != Answer::Yes)
    return;
  // Only the current mode's values are reloaded; financial uses reloadFinancial, not the
  // loadFinancial used on entering that mode.
  if (mode_ == PpvMode::PayPerView)
    loadPayPerView(values, session_.model.maindata);
  else
    reloadFinancial(values, session_.model.maindata);
  showFigures();
}

void PPVFinancialScreen::Confirm_Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Safe, QStringLiteral("Save these values to file?")) == Answer::Yes) {
    Lines& md = session_.model.maindata;
    // The check comes before any write; a non-empty report goes to the error log, headed by
    // kErrorsHeading and CR LF, and nothing is stored.
    const std::string errors = CheckPpvFinancial(values, mode_);
    if (!errors.empty()) {
      if (showErrorLog) showErrorLog(this, std::string(kErrorsHeading) + "\r\n" + errors);
    } else {
      // commitMainData replaces the model's main data only when the write succeeds.
      if (commitMainData(session_, services_.dialogs, storePpvFinancial(md, values, mode_))) {
        if (mode_ == PpvMode::PayPerView) {
          setMode(PpvMode::Financial);
          // md refers to the model's main data, which the commit just replaced, so financial
          // figures come from the stored file.
          loadFinancial(values, md);
          showFigures();
          // A step of its own: it starts at its first figure, as a screen does.
          focusFirstControl(this);
        } else {
          // Only the financial step marks the parameters as confirmed on the overview.
          session_.overview.ParametersInfo = {"Confirmed", StatusColour::Green};
          if (showOverview) showOverview(this);
        }
      }
    }
  }
  // Runs on every answer and outcome, closing any open box and re-enabling the buttons.
  HideValueBox();
}

}  // namespace editor

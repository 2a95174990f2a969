/*
 * Builds and drives the one report window: a read-only navy text over a single button whose
 * caption decides what a click does. Openers set the report and caption, then show it where it
 * stands or centred over a caller. A click matches the caption against the ErrorLogAction names,
 * then either swaps in the session's warnings with a new caption, or hides the window and calls a
 * hook. Closing by the frame ends the program.
 */
#include "ui/ErrorLogWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "ui/session.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/EditorFont.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/ProgramEnd.h"
#include "ui/TextConvert.h"
#include "common/check_state.h"
#include "rules/promotion_check_result.h"

namespace editor {

ErrorLogWindow::ErrorLogWindow(Session& session, ProgramEnd& programEnd, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      session_(session),
      programEnd_(programEnd) {
  setObjectName(QStringLiteral("ErrorLogWindow"));
  setWindowTitle(QStringLiteral("Error Log"));
  fixSizeTwips(this, 8775, 5235);
  setBackColour(this, Navy);

  addBackdrop(this);

  ErrorLogText = new QPlainTextEdit(this);
  ErrorLogText->setObjectName(QStringLiteral("ErrorLogText"));
  ErrorLogText->setReadOnly(true);
  // Read-only yet selectable, so the user can still copy out the report by mouse or keyboard.
  ErrorLogText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  ErrorLogText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ErrorLogText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With the horizontal bar off, lines wrap at the text's width so no part of a long line lies
  // beyond the edge.
  ErrorLogText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setBackColour(ErrorLogText, Navy);
  setForeColour(ErrorLogText, White);
  setEditorFont(ErrorLogText, 9.75);
  placeTwips(ErrorLogText, 240, 240, 8295, 4215);

  ErrorLogButton = makeNavyButton(this, "ErrorLogButton", ErrorLogAction::CloseWindow, 18);
  placeTwips(ErrorLogButton, 240, 4560, 8295, 495);
  connect(ErrorLogButton, &LabelButton::clicked, this, &ErrorLogWindow::ErrorLogButton_Click);
  // The button is the window's only way on: Escape does what it says.
  closeOnEscape(this, [this] { ErrorLogButton_Click(); });
}

void ErrorLogWindow::takeFocus() {
  activateWindow();
  // On the button: Enter goes on at once; the text is still a Tab away.
  ErrorLogButton->setFocus(Qt::OtherFocusReason);
}

void ErrorLogWindow::setReport(const std::string& report) {
  ErrorLogText->setPlainText(fromCp1252Lines(report));
}

void ErrorLogWindow::setAction(const QString& caption) { ErrorLogButton->setText(caption); }

QString ErrorLogWindow::action() const { return ErrorLogButton->text(); }

void ErrorLogWindow::showWhereItStands(bool giveFocus) {
  // Only the first show centres it; later ones leave it wherever it stands, even if the user moved
  // it.
  const bool firstTime = !placed_;
  placed_ = true;
  show();
  // Centred once shown, when the size of its frame is known.
  if (firstTime && parentWidget() != nullptr) CentreOnCaller(this, parentWidget());
  raise();
  if (giveFocus) takeFocus();
}

void ErrorLogWindow::showOver(QWidget* caller, bool giveFocus) {
  // Marked placed so that a later showWhereItStands does not centre it over the parent again.
  placed_ = true;
  show();
  CentreOnCaller(this, caller);
  raise();
  if (giveFocus) takeFocus();
}

void ErrorLogWindow::showRequest(const ErrorLogRequest& request, QWidget* caller) {
  if (!request.show) return;
  setReport(request.text);
  setAction(QString::fromStdString(request.button));
  showOver(caller, request.focus);
}

void ErrorLogWindow::showWarnings() {
  const std::string& warnings = session_.checks.WarningsFound;
  // An empty list gets its own text rather than a heading over nothing; the heading is joined with
  // CR LF, as setReport expects.
  if (warnings.empty())
    setReport(kNoWarningsText);
  else
    setReport(std::string(kWarningsHeading) + "\r\n" + warnings);
}

void ErrorLogWindow::ErrorLogButton_Click() {
  const QString caption = action();
  // Each caption leads to the next step: Next and See Warnings swap in the warnings and a caption
  // that then closes or proceeds.
  if (caption == QLatin1String(ErrorLogAction::Next)) {
    showWarnings();
    setAction(QString::fromLatin1(ErrorLogAction::CloseWindow));
  } else if (caption == QLatin1String(ErrorLogAction::CloseWindow)) {
    // Cleared, so the next showWarnings finds only warnings found after this close.
    session_.checks.WarningsFound.clear();
    hide();
  } else if (caption == QLatin1String(ErrorLogAction::ContinueChecks)) {
    // Warnings never block: the wrestlers count as checked.
    session_.overview.WrestlersInfo2 = checkedStatus(false);
    hide();
    // The window is hidden before the hooks run; each hook is skipped when left empty.
    if (hooks.wrestlersStatusChanged) hooks.wrestlersStatusChanged();
    if (hooks.continueChecks) hooks.continueChecks();
  } else if (caption == QLatin1String(ErrorLogAction::NextPromotion)) {
    hide();
    if (hooks.nextPromotion) hooks.nextPromotion();
  } else if (caption == QLatin1String(ErrorLogAction::SeeWarnings)) {
    showWarnings();
    setAction(QString::fromLatin1(ErrorLogAction::Proceed));
  } else if (caption == QLatin1String(ErrorLogAction::Proceed)) {
    hide();
    if (hooks.proceed) hooks.proceed();
  }
}

// A close from the frame ends the whole program, while the button's Close Window only hides the
// window.
void ErrorLogWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  programEnd_.endProgram();
}

}  // namespace editor

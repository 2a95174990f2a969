/*
 * Walks the promotion table one row at a time for the overview's "Check Now". run() asks, refuses
 * an empty table, resets the walk's counters and checks the first row. Each turn passes
 * FedListNumber and AnyFedErrorsFound to the free IndividualFedCheck. The turn either ends the
 * walk or shows that row's report in the error log window. The window's "Proceed" then moves to
 * the next row.
 */
#include "validation/PromotionsCheckNowAction.h"

#include <QCursor>
#include <QWidget>
#include <memory>

#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "ui/session.h"
#include "ui/LabelButton.h"
#include "ui/Services.h"
#include "validation/promotion_walk.h"

namespace editor {

PromotionsCheckNowAction::PromotionsCheckNowAction(Session& session, Services& services,
                                                   ErrorLogWindow& errorLog, QWidget& overview,
                                                   QWidget& button)
    : session_(session), services_(services), errorLog_(errorLog), overview_(overview), button_(button) {}

void PromotionsCheckNowAction::setBusy(bool busy) {
  // The hourglass stays over the overview from the start of the walk to its end.
  if (busy) {
    overview_.setCursor(Qt::WaitCursor);
    button_.setCursor(Qt::WaitCursor);
  } else {
    overview_.unsetCursor();
    // The button gets the pointing hand back rather than an unset cursor, while the overview
    // returns to its default.
    button_.setCursor(Qt::PointingHandCursor);
  }
}

void PromotionsCheckNowAction::run() {
  if (services_.dialogs.askYesNo(QuestionKind::Safe, QString::fromLatin1(kQuestion)) != Answer::Yes) return;
  // An empty table shows a message and never sets the hourglass, so there is nothing to undo.
  if (session_.model.fedTable.empty()) {
    services_.dialogs.information(QString::fromLatin1(kNoPromotions));
    return;
  }
  setBusy(true);
  // Both counters are reset on every run, so a new walk starts at row 0 with no errors carried
  // over.
  AnyFedErrorsFound = false;
  FedListNumber = 0;
  IndividualFedCheck();
}

void PromotionsCheckNowAction::IndividualFedCheck() {
  const FedWalkStep step = editor::IndividualFedCheck(session_.model, session_.checks, session_.overview,
                                                      FedListNumber, AnyFedErrorsFound);
  // On the last turn the hourglass is removed before the message, and statusChanged lets the
  // overview redraw the panel's new colour.
  if (step.ended) {
    setBusy(false);
    services_.dialogs.information(QString::fromLatin1(kAllPromotionsChecked));
    if (statusChanged) statusChanged();
    return;
  }
  errorLog_.setReport(step.errorLog.text);
  errorLog_.setAction(QString::fromLatin1(step.errorLog.button.c_str()));
  // The walk pauses here with the hourglass still up, until proceed() is called.
  errorLog_.showWhereItStands(step.errorLog.focus);
}

void PromotionsCheckNowAction::proceed() {
  // Moves to the next row first. After row 0, for example, the check runs on row 1.
  ++FedListNumber;
  IndividualFedCheck();
}

void connectPromotionsCheckNow(OverviewScreen& overview, Session& session, Services& services,
                               ErrorLogWindow& errorLog) {
  // The shared_ptr is captured by both hooks, so the action lives as long as either of them is
  // set.
  auto action = std::make_shared<PromotionsCheckNowAction>(session, services, errorLog, overview,
                                                           *overview.PromotionsCheckNow);
  action->statusChanged = [&overview] { overview.refresh(); };
  overview.promotionsCheckNow = [action] { action->run(); };
  errorLog.hooks.proceed = [action] { action->proceed(); };
}

}  // namespace editor

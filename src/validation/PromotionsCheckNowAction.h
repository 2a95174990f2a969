#pragma once
#include <cstddef>
#include <functional>

class QWidget;

namespace editor {

class ErrorLogWindow;
class OverviewScreen;
struct Services;
struct Session;

// The Promotions panel's "Check Now" of the overview: checks the promotions one
// at a time, waiting in the error log window on "See Warnings" and "Proceed"
// after each, and colours PromotionsInfo2 at the end.
class PromotionsCheckNowAction {
 public:
  static constexpr const char* kQuestion = "Perform a check of every promotion file in this Data Pack for errors?";
  static constexpr const char* kNoPromotions = "No promotion files found!";

  // `overview` is the screen that shows the hourglass while the walk runs;
  // `button` is its "Check Now".
  PromotionsCheckNowAction(Session& session, Services& services, ErrorLogWindow& errorLog,
                           QWidget& overview, QWidget& button);

  // The click.
  void run();
  // One turn: checks FedTable row FedListNumber, or ends the walk.
  void IndividualFedCheck();
  // The error log window's "Proceed": the next promotion.
  void proceed();

  // PromotionsInfo2 of the session changed: the overview shows it again.
  std::function<void()> statusChanged;

  std::size_t FedListNumber = 0;
  bool AnyFedErrorsFound = false;

 private:
  void setBusy(bool busy);

  Session& session_;
  Services& services_;
  ErrorLogWindow& errorLog_;
  QWidget& overview_;
  QWidget& button_;
};

// Makes the overview's Promotions "Check Now" and the error log window's
// "Proceed" drive the walk.
void connectPromotionsCheckNow(OverviewScreen& overview, Session& session, Services& services,
                               ErrorLogWindow& errorLog);

}  // namespace editor

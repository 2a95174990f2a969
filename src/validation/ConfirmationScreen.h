#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>

#include "validation/confirmation_sequence.h"

class QLabel;
class QTimer;

namespace editor {

class LabelButton;
struct Services;

// "Confirm Data Pack": the timed check of the whole pack, then the page that
// explains how to share it. The caption of CheckStatusLabel is the state of
// the sequence; each tick of Timer1 runs the step it names.
class ConfirmationScreen : public QWidget {
  Q_OBJECT

 public:
  // Without steps the screen runs the program's real checks and writers.
  ConfirmationScreen(Session& session, Services& services,
                     std::optional<ConfirmationSteps> steps = std::nullopt,
                     QWidget* parent = nullptr);

  // Set by the program: the overview to go back to, the title screen, and the
  // error log window that shows the reports.
  std::function<void()> backToOverview;
  std::function<void()> returnToTitleScreen;
  std::function<void(const ErrorLogShow&)> showErrorLog;
  // Called whenever a step changed a status label of the overview.
  std::function<void()> overviewChanged;

  // The overview's "Confirm Data Pack": asks, refuses while a required panel is
  // red, otherwise puts this screen into its start state. True when it started;
  // the caller then shows this screen in place of the overview.
  bool ConfirmDataPack(const QPixmap& overviewBackground);
  // The start state of a run (the overview has already asked).
  void StartConfirmation(const QPixmap& overviewBackground);

  // Timer1's tick; tests call it instead of waiting.
  void Timer1Tick();
  // The error log window's "Continue Checks" and "Next Promotion".
  void ContinueChecks();
  void NextPromotion();

  ConfirmationSequence& sequence() { return sequence_; }

  QTimer* Timer1;
  QLabel* CheckStatusLabel;
  QLabel* ShadowLabel;
  LabelButton* ButtonLabel;
  QLabel* OKPic;
  QLabel* DistImage;
  QLabel* StepsLabel1;
  QLabel* StepsLabel2;
  QLabel* StepsLabel3;
  QLabel* StepsLabel4;
  QLabel* StepsLabel5;
  QLabel* DataPackNameLabel;
  LabelButton* LinkLabel1;
  LabelButton* LinkLabel2;
  LabelButton* LinkLabel3;

  // The picture behind everything, which changes with the phase.
  QPixmap background() const;

 private:
  void ButtonLabelClick();
  void LinkClick(LabelButton* link, const QUrl& address);
  void showInstructions(bool shown);
  void setBackground(const QPixmap& picture);
  void showState(const ConfirmationSequence::TickResult& result);

  Session& session_;
  Services& services_;
  ConfirmationSequence sequence_;
  QLabel* background_;
};

}  // namespace editor

#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "pack_settings/ppv_financial.h"

class QLabel;

namespace editor {

class LabelButton;
class MainWindow;
class ValueBox;
struct Services;
struct Session;

// The second and third parameters steps on one screen: the pay-per-view
// buys, then the financial balances. The title shows the mode.
class PPVFinancialScreen : public QWidget {
  Q_OBJECT

 public:
  PPVFinancialScreen(Session& session, Services& services, MainWindow& window,
                     QWidget* parent = nullptr);

  // The TV step's "Confirm": the pay-per-view mode, filled from `maindata`.
  void open(QWidget* caller);
  PpvMode mode() const { return mode_; }

  // Set by the program; this screen is the caller.
  std::function<void(QWidget* caller)> showTvParameters, showOverview;
  std::function<void(QWidget* caller, const std::string& report)> showErrorLog;

  void ShowValueBox();
  void HideValueBox();

  PpvFinancialValues values;  // outlive the visits

  QLabel* label1;
  std::array<QLabel*, 6> headers;  // HeaderLabel1 .. HeaderLabel6
  std::array<LabelButton*, 6> valueLabels;  // ValueLabel1 .. ValueLabel6
  QLabel* NewIndieMoneyHeading;
  LabelButton* NewIndieMoneyLbl;
  LabelButton* BackButton;
  LabelButton* ResetButton;
  LabelButton* ConfirmButton;
  ValueBox* box;

 private:
  void buildControls();
  void setMode(PpvMode mode);  // title, captions, row 7
  void showFigures();
  LabelButton* figure(std::size_t row) const;
  void figureClicked(std::size_t row);
  void BoxConfirm_Click();
  void Back_Click();
  void Reset_Click();
  void Confirm_Click();

  Session& session_;
  Services& services_;
  MainWindow& window_;
  PpvMode mode_ = PpvMode::PayPerView;
  std::string ValueBoxKey;
};

}  // namespace editor

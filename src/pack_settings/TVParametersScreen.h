#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "pack_settings/tv_parameters.h"

class QLabel;

namespace editor {

class LabelButton;
class MainWindow;
class ValueBox;
struct Services;
struct Session;

// The first parameters step: the eleven viewership figures of the national
// promotions, edited through the value box and written into the main data
// file by "Confirm".
class TVParametersScreen : public QWidget {
  Q_OBJECT

 public:
  TVParametersScreen(Session& session, Services& services, MainWindow& window,
                     QWidget* parent = nullptr);

  // The overview's "Edit": fills the figures from `maindata` and replaces the caller.
  void open(QWidget* caller);
  // The pay-per-view step's "Back": shows the screen as it was left.
  void showAgain(QWidget* caller);

  // Set by the program; this screen is the caller.
  std::function<void(QWidget* caller)> showOverview, openPayPerView;
  std::function<void(QWidget* caller, const std::string& report)> showErrorLog;

  void ShowValueBox();
  void HideValueBox();

  TvParameters values;  // the working values, outliving the visits

  QLabel* label1;
  std::array<LabelButton*, kTvFigureCount> figures;  // named after their controls
  LabelButton* BackButton;
  LabelButton* ResetButton;
  LabelButton* ConfirmButton;
  ValueBox* box;

 private:
  void buildControls();
  void fill();
  void figureClicked(TvFigure figure);
  void BoxConfirm_Click();
  void Back_Click();
  void Reset_Click();
  void Confirm_Click();

  Session& session_;
  Services& services_;
  MainWindow& window_;
  std::string ValueBoxKey;
};

}  // namespace editor

#pragma once
#include <QWidget>
#include <functional>
#include <optional>

#include "common/date_service.h"
#include "pack_settings/key_details.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace editor {

class LabelButton;
class MainWindow;
class OverviewScreen;
struct Services;
struct Session;

// The pack's author, description and start date. Its Confirm saves them and,
// for a new start date, moves the whole pack in time.
class KeyDetailsScreen : public QWidget {
  Q_OBJECT

 public:
  KeyDetailsScreen(Session& session, Services& services, QWidget* parent = nullptr);

  // The start state, filled afresh from the open pack.
  void open();

  // Set by the program: the overview takes over again.
  std::function<void()> backToOverview;
  // How Confirm reads the files a move changes; tests replace it.
  std::function<std::optional<Lines>(const std::filesystem::path&)> readFile;

  // True after the last move went forwards.
  bool MovedForwards = true;

  QLabel* label1;
  QLabel* InfoLabel;
  QLabel* DataPackNameLabel;
  QLineEdit* DataPackAuthorTxt;
  QLineEdit* DataPackDescTxt;
  QLabel* desclength;
  QComboBox* DayCombo;
  QComboBox* NumCombo;
  QComboBox* MonthCombo;
  QComboBox* YearCombo;
  QLabel* NotesLabel;
  LabelButton* CancelButton;
  LabelButton* ConfirmButton;

 private:
  void buildControls();
  void DateComboClamp_();
  void DescriptionChanged();
  void Cancel_Click();
  void Confirm_Click();
  DateRegister pickers() const;
  void showDate(const DateRegister& date);

  Session& session_;
  Services& services_;
  // The stored start date as the opening showed it.
  DateRegister shown_;
};

// Makes the overview's Key Details "Edit" open the screen, and the screen
// return to the overview.
void connectKeyDetails(KeyDetailsScreen& screen, OverviewScreen& overview, MainWindow& window);

}  // namespace editor

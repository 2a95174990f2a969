#pragma once
#include "common/paths.h"
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "common/date_service.h"
#include "shows/big_shows.h"
#include "ui/HiddenWhileOpen.h"
#include "ui/InfoMark.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace editor {

class ErrorLogWindow;
class LabelButton;
class MainWindow;
class PickerBox;
struct Services;
struct Session;

// The big shows section of the open promotion: the usual big show of each
// month, pay-per-view, attendance and the next big show. Edits stay in the
// screen until Confirm writes them into the open promotion's lines.
class BigShowsScreen : public QWidget {
  Q_OBJECT

 public:
  BigShowsScreen(Session& session, Services& services, MainWindow& window,
                 ErrorLogWindow& errorLog, QWidget* parent = nullptr);

  // The promotion overview's "Big Shows" button.
  void openFrom(QWidget* caller);

  std::function<void(const FedSectionLabel&)> sectionConfirmed;
  std::function<void(QWidget* caller)> returnToPromotionOverview;

  void BlueAllMonths();
  void StarMonths();

  const BigShowMonths& workingCopy() const { return months_; }
  int currentMonth() const { return current_; }
  const std::string& BSGameStartDate() const { return BSGameStartDate_; }
  // The four pickers' texts.
  DateRegister pickerDate() const;

  QLabel* label1;
  QFrame* Shape1;
  QFrame* Shape3;
  std::array<LabelButton*, 12> monthButtons;  // JanLab .. DecLab
  QLabel* Label4;
  QLabel* Label2;
  QLineEdit* BigShowNameTxt;
  QLabel* Label3;
  LabelButton* Brand1;
  LabelButton* Brand2;
  LabelButton* AllBrands;
  LabelButton* BigShowLogoPic;
  QLabel* Label5;
  LabelButton* PPVYes;
  LabelButton* PPVNo;
  QLabel* Label8;
  QLineEdit* PPVbuystxt;
  QLabel* Label9;
  QLineEdit* BigShowAttTxt;
  QLabel* Label10;
  QLabel* Label11;
  QLineEdit* NextBStxt;
  QLabel* Label12;
  QComboBox* DayCombo;
  QComboBox* NumCombo;
  QComboBox* MonthCombo;
  QComboBox* YearCombo;
  QLabel* infoi;
  InfoMark InfoShape;  // infoi on its circle
  QLabel* Label14;
  LabelButton* BasicLab;
  LabelButton* RegularLab;
  LabelButton* ExtensiveLab;
  QLabel* Label18;
  QLineEdit* DaysAnnouncedTxt;
  LabelButton* Label17;  // Cancel
  LabelButton* Label34;  // Confirm
  PickerBox* picker;

  static constexpr const char* kLogoMode = "Big Show Logo";

 private:
  void buildControls();
  DateRegister startDate() const;
  PackPath imagesDir() const;
  bool split() const;

  void showMonth(int month);
  void showLogo(const BigShowMonthSlot& slot);
  void showBrand(int chosen);  // 0 none, 1 Brand 1, 2 Brand 2, 3 All
  void showPayPerView(std::optional<bool> answer);
  void showLevel(int level);
  void setPickers(const DateRegister& date);

  void monthClicked(int month);
  void BigShowNameTxt_Change();
  void brandClicked(int chosen);
  void NextBStxt_Change();
  void DateCombo_Click();
  void DaysAnnouncedTxt_Change();
  void BigShowLogoPic_Click();
  void OpenPickerBox();
  void ClosePickerBox();
  void BoxConfirm_Click();
  void Label17_Click();
  void Label34_Click();
  void leave();

  Session& session_;
  Services& services_;
  MainWindow& window_;
  ErrorLogWindow& errorLog_;
  BigShowMonths months_;
  int current_ = 0;
  int brand_ = 0;
  std::optional<bool> payPerView_;
  int level_ = 0;
  std::string BSGameStartDate_;
  // The texts the boxes last held: a text set to itself is no change.
  QString shownName_, shownNext_;
  bool fillingPickers_ = false;
  std::vector<QWidget*> hiddenByPicker_;
  HiddenWhileOpen underBox_;
};

}  // namespace editor

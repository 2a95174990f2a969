#pragma once
#include "common/paths.h"
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shows/weekly_shows.h"
#include "ui/HiddenWhileOpen.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QStringListModel;

namespace editor {

class ErrorLogWindow;
class LabelButton;
class MainWindow;
class PickerBox;
struct Services;
struct Session;

// The open promotion's four weekly show slots, TV coverage, attendances,
// freshness, talk-show segments and interviewers. Field handlers write into
// the working copy of the selected slot; only the Confirm writes `fedfile`.
class WeeklyShowsScreen : public QWidget {
  Q_OBJECT

 public:
  WeeklyShowsScreen(Session& session, Services& services, MainWindow& window,
                    ErrorLogWindow& errorLog, QWidget* parent = nullptr);

  void openFrom(QWidget* caller);

  std::function<void(const FedSectionLabel&)> sectionConfirmed;
  std::function<void(QWidget* caller)> returnToPromotionOverview;

  const WeeklyShowsWorkingCopy& workingCopy() const { return work_; }
  // The lit coverage word, or "" when none is lit.
  std::string chosenCoverage() const;
  WeeklyShowsControls controls() const;
  const std::string& PickedLogo() const { return PickedLogo_; }

  QLabel* label1;
  QFrame* Shape1;  // frames the slot's own fields
  QComboBox* WhichShowCombo;
  QLineEdit* ShowNameTxt;
  QComboBox* ShowDayCombo;
  QComboBox* BrandCombo;
  QComboBox* ShowTypeCombo;
  QComboBox* HoursCombo;
  QLineEdit* CurrQualityTxt;
  QLabel* Label6;
  QLineEdit* ViewershipTxt;
  LabelButton* Command1;
  LabelButton* ShowLogo;
  QLabel* Label9;
  LabelButton* CommTeam;
  QCheckBox* IsShowUnlocked;
  LabelButton* TVNone;
  LabelButton* TVLocal;
  LabelButton* TVRegional;
  LabelButton* TVNational;
  QLineEdit* HouseAttTxt;
  QLineEdit* TVAttTxt;
  QLineEdit* PercentTxt;
  QLineEdit* TVFreshTXT;
  QLabel* Label10;
  QLineEdit* TalkShowNameTxt;
  QComboBox* TalkShowHostCombo;
  QComboBox* TalkShow1ShowCombo;
  QLabel* Label20;
  QLineEdit* TalkShowNameTxt2;
  QLabel* Label18;
  QComboBox* TalkShowHostCombo2;
  QComboBox* TalkShow2ShowCombo;
  QComboBox* Interviewer1Combo;
  QComboBox* Interviewer2Combo;
  LabelButton* Label17;  // Cancel
  LabelButton* Label34;  // Confirm
  PickerBox* picker;

 private:
  void buildControls();
  WeeklyShowSlotCopy* selectedSlot();
  void LoadShowSlot();
  void applyViewershipRule(bool withMessage);
  void ShowTypeCombo_Click();
  void ViewershipTxt_Change();
  void coverageClicked(LabelButton* button);
  void showLogoPicture(const std::string& logo);
  void OpenPickerBox();
  void ClosePickerBox();
  void BoxConfirm_Click();
  void Label17_Click();
  void Label34_Click();
  PackPath imagesDir() const;
  // A brand's contracted people (none: every brand), sorted and converted
  // once per open: the people lists and the commentary box take them from here.
  struct SortedPeople {
    std::vector<std::string> names;  // in list order, as the pack holds them
    QStringList items;               // the same, as shown
  };
  const SortedPeople& sortedPeople(const std::optional<std::string>& brand);
  std::vector<QWidget*> controlsHiddenByBox();

  Session& session_;
  Services& services_;
  MainWindow& window_;
  ErrorLogWindow& errorLog_;
  WeeklyShowsWorkingCopy work_;
  std::string PickedLogo_;
  int shownType_ = -1;  // the type box's item the last type choice saw
  bool twoSegments_ = false;
  std::map<std::optional<std::string>, SortedPeople> sortedPeople_;
  // The people lists' names, shared by their boxes: Brand 1 (or everyone) and Brand 2.
  QStringListModel* brand1People_;
  QStringListModel* brand2People_;
  HiddenWhileOpen underBox_;
};

}  // namespace editor

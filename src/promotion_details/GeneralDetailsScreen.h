#pragma once
#include <QWidget>
#include <initializer_list>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "promotion_details/general_details.h"
#include "ui/InfoMark.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace editor {

class ErrorLogWindow;
class LabelButton;
class MainWindow;
class PickerBox;
class StatsComparisonWindow;
struct Services;
struct Session;

// The open promotion's general details. Edits stay on the screen until Confirm
// writes them into the promotion's lines; nothing reaches disk before Save.
class GeneralDetailsScreen : public QWidget {
  Q_OBJECT

 public:
  GeneralDetailsScreen(Session& session, Services& services, MainWindow& window,
                       ErrorLogWindow& errorLog, QWidget* parent = nullptr);

  // The promotion overview's "General Details" button.
  void openFrom(QWidget* caller);

  std::function<void(const FedSectionLabel&)> sectionConfirmed;
  std::function<void(QWidget* caller)> returnToPromotionOverview;
  // The shared comparison window that "Compare" fills; none: Compare does nothing.
  StatsComparisonWindow* comparisonWindow = nullptr;

  // What the controls hold now, as Confirm reads it.
  GeneralDetailsFields readFields() const;
  bool popupOpen() const { return popupOpen_; }

  QLineEdit *LongNameTxt, *InitialsTxt, *MomentumTxt, *StartBalanceTxt, *JobTitleTxt,
      *WelcomeMsgTxt, *TrainingCampTxt, *Brand1Txt, *Brand2Txt;
  QLineEdit *PSprodvalTXT, *SSprodvalTXT, *BSprodvalTXT, *HProdValTXT;
  QPlainTextEdit* DescriptionText;
  QComboBox *OwnerCombo, *TrainingCampCombo;
  std::array<LabelButton*, 4> BaseToggles;    // USA, UK, Japan, Other
  std::array<LabelButton*, 6> LevelToggles;   // 1 .. 6
  std::array<LabelButton*, 3> GenderToggles;  // All, Male, Female
  LabelButton *SplitYes, *SplitNo;
  LabelButton *PromotionLogo, *Brand1Logo, *Brand2Logo;
  LabelButton *infoi, *Label9, *ProdValGuide, *CompareLabel;
  LabelButton *Label17, *Label34;  // Cancel, Confirm
  QLabel *JobTitleLabel, *WelcomeLabel, *Brand1Label, *Brand2Label, *BigShowLabel;
  PickerBox* picker;
  // The description kind's own controls; the frame, header, information,
  // Cancel and Confirm are the box's.
  QLineEdit* BoxText;
  QPlainTextEdit* DescriptionText2;
  // The production values guide's level list.
  QComboBox* LevelCombo;

  std::string PromotionLogoFilename, Brand1LogoFilename, Brand2LogoFilename, PromDesc;

  void openLogo(int which);  // 0 promotion, 1 and 2 the brands
  void openDescription();
  void openLevelsGuide();
  void openProductionValuesGuide();
  void showWelcomeMessageHelp();
  void CompareLabel_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void showFields(const GeneralDetailsFields& f);
  void showOwnerRows();
  void showLogo(LabelButton* picture, const std::string& name, const char* noneValue);
  void setSplit(bool yes, bool fromLines);
  void setPopupOpen(bool open);
  void openPopupFrame(const char* kind);
  void closePopupFrame();
  void LevelCombo_Click();
  void BoxConfirm_Click();
  void placeGuideClose();
  void showRaised(std::initializer_list<QWidget*> controls);
  void confirmLogo();
  void Label17_Click();
  void Label34_Click();

  Session& session_;
  Services& services_;
  MainWindow& window_;
  ErrorLogWindow& errorLog_;
  std::vector<QWidget*> coveredByPopup_;  // screen labels the pop-up hides
  bool popupOpen_ = false;
  InfoMark levelsInfo_{}, welcomeInfo_{};
  int logoKind_ = 0;
};

}  // namespace editor

#pragma once
#include <QWidget>
#include <functional>
#include <string>

#include "championships/championships_rules.h"
#include "ui/HiddenWhileOpen.h"
#include "ui/InfoMark.h"
#include "rules/promotion_check_result.h"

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

// The open promotion's championships, interim titles and briefcases, edited
// one record at a time straight in the model's title list.
class ChampionshipsScreen : public QWidget {
  Q_OBJECT

 public:
  ChampionshipsScreen(Session& session, Services& services, MainWindow& window, ErrorLogWindow& errorLog,
                      QWidget* parent = nullptr);

  // The promotion overview's championships label.
  void openFrom(QWidget* caller);
  std::function<void(const FedSectionLabel&)> sectionConfirmed;
  std::function<void(QWidget* caller)> returnToPromotionOverview;
  // The two outside links: the title's encyclopedia article and a database
  // search for its champion.
  std::function<void()> wikiLinkClicked;
  std::function<void()> championSearchLinkClicked;

  // The record shown, by its index in the title list; -1 for none.
  long PosInTitlesList = -1;
  bool ShowMessageBoxes = true;
  bool InterimBoxChanged = false;
  std::string PickedTitleImage;

  void ShowTitleRecord();
  void MarkTitleChanged();
  void WriteTitleWonDate();
  void ListChampionChoices();

  QComboBox* TitlesCombo;
  LabelButton* TitlePicture;
  QCheckBox* Check1;
  QCheckBox* Check2;
  QCheckBox* Check3;
  QLineEdit* TitleNameTxt;
  QLineEdit* HolderNameTxt;
  QLineEdit* TitleValueTxt;
  QLabel* Label35;  // the value's note
  LabelButton *SinglesLab, *TagTeamLab, *TriosLab;
  LabelButton *LabLevelL, *LabLevelLM, *LabLevelM, *LabLevelU;
  LabelButton *Brand1, *Brand2, *AllBrands;
  LabelButton *MaleLabel, *FemaleLabel, *AllGenders;
  LabelButton *LightLabel, *HeavyLabel, *AllWeights;
  LabelButton *HCYes, *HCNo;
  LabelButton* DeleteTitleLabel;
  LabelButton* ConfirmChangesLabel;
  QFrame* Shape1;  // frames the champion area
  QLabel* Label36;
  QComboBox *Champion1Combo, *Champion2Combo, *Champion3Combo;
  QComboBox *DayCombo, *NumCombo, *MonthCombo, *YearCombo;
  LabelButton* WikiLabel;
  LabelButton* ChampionSearchLabel;
  QLineEdit* TitleHistoryTxt;
  QLineEdit* DefencesTxt;
  InfoMark InfoShape;  // the history text's "i" (infoi) on its circle
  LabelButton* Label34;
  PickerBox* picker;

  titles::TitleType shownType() const { return type_; }

 private:
  void buildControls();
  std::vector<TitleRecord>& titleList();
  TitleRecord* shown();
  void rebuildSelector(const std::string& select);
  void TitlesCombo_Click();
  void showNoRecord();
  void showDate(const DateRegister& parts, bool write, bool stored);
  void dateChanged(bool clamp);
  void setRows();
  void setType(titles::TitleType type);
  void tagRowClicked(const std::vector<std::string>& group, const std::string& tag, bool always);
  void genderClicked(titles::GenderChoice g);
  void brandClicked(titles::BrandChoice b);
  void championChosen(int k);
  void layoutChampionLists();
  void Check3_Click();
  void ConfirmChanges_Click();
  void DeleteTitle_Click();
  void Return_Click();
  void TitlePicture_Click();
  void BoxConfirm_Click();
  void showPicture();
  void setRecordControlsVisible(bool visible);
  DateRegister startDate() const;

  Session& session_;
  Services& services_;
  MainWindow& window_;
  ErrorLogWindow& errorLog_;
  QStringListModel* championModel_;
  titles::TitleType type_ = titles::TitleType::None;
  titles::CardLevel level_ = titles::CardLevel::None;
  titles::BrandChoice brand_ = titles::BrandChoice::None;
  titles::GenderChoice gender_ = titles::GenderChoice::None;
  int weight_ = 0;  // 0 none, 1 light, 2 heavy, 3 all
  bool hardcore_ = false;
  bool showingDate_ = false;
  std::vector<QWidget*> recordControls_;
  HiddenWhileOpen underBox_;
};

}  // namespace editor

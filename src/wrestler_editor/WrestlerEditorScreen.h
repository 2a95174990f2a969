#pragma once
#include "common/paths.h"
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "roster/edited_wrestler.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace editor {

class ErrorLogWindow;
class LabelButton;
class MainWindow;
class RandomizerWindow;
class StatsComparisonWindow;
struct Services;
struct Session;

// The screen that edits one wrestler. Everything typed or chosen lives in the
// controls and in `publicStrings` until Confirm; Cancel drops it. Made once and
// reused: a hand-over sets what it hands over, the rest keeps its last state.
class WrestlerEditorScreen : public QWidget {
  Q_OBJECT

 public:
  WrestlerEditorScreen(Session& session, Services& services, MainWindow& window,
                       ErrorLogWindow& errorLog, QWidget* parent = nullptr);
  ~WrestlerEditorScreen() override;

  // The roster's hand-over: the wrestler's state, then this screen in place of `caller`.
  void open(const EditedWrestler& edited, QWidget* caller);

  // Puts a state into the controls and public Strings. Never runs the
  // contract action; unset hidden-group choices keep the screen's last ones.
  void showState(const EditedWrestler& edited);
  // The state the screen holds: its controls merged over `publicStrings`.
  EditedWrestler readState() const;

  // The public Strings and what no control holds (WrestlerEditing, the roster
  // index, the picture file). The fields that controls hold are stale here:
  // read them through readState().
  EditedWrestler publicStrings;

  // Whether the wrestler is not in the roster yet (known by index, not by name).
  bool isNew() const { return !publicStrings.modelIndex.has_value(); }

  // Shows a picture file in ProfilePic, or the NoPic placeholder.
  void showProfilePicture(const std::optional<PackPath>& file);

  // ---- Set by the program: the way back to the roster ----
  std::function<void()> listWrestlers;       // rebuild the roster list (Confirm)
  std::function<void()> chooseFilterAgain;   // the roster's filter chosen again (Delete)
  std::function<void(QWidget* editor, bool focusPromotionCombo)> returnToRoster;
  // The roster's promotion selector rebuilt with one more initials text.
  std::function<void(const std::optional<std::string>& extraInitials)> rebuildRosterSelector;

  // Opens the edit box in a kind ("Ring Style", "Division", ...); the screen
  // runs nothing for those clicks while it is unset.
  std::function<void(const QString& kind)> openEditBox;

  // ---- Controls, by their form names ----
  LabelButton* ProfilePic;
  QLabel* Label4;  // "NAMES"
  QLineEdit* LongNameTxt;
  QLineEdit* NormalNameTxt;
  QLineEdit* ShortNameTxt;
  QLineEdit* AKAText;
  QLabel* Label6;  // "Birthplace:"
  QLineEdit* BornText;
  LabelButton* infoi;
  LabelButton* infoi2;
  QLabel *Shape1, *Shape3;  // the circles behind infoi and infoi2
  QPlainTextEdit* DescText;

  QComboBox* PromotionCombo;
  LabelButton* FaceLabel;
  LabelButton* HeelLabel;
  LabelButton* MaleLabel;
  LabelButton* FemaleLabel;
  LabelButton* LightLabel;
  LabelButton* HeavyLabel;
  LabelButton* LowerLabel;
  LabelButton* MidLabel;
  LabelButton* UpperLabel;
  LabelButton* NWLabel;
  LabelButton* Brand1;
  LabelButton* Brand2;
  LabelButton* AllBrands;
  LabelButton* BaseUSA;
  LabelButton* BaseUK;
  LabelButton* BaseJapan;
  LabelButton* BaseOther;
  LabelButton* IndieYes;
  LabelButton* IndieNo;

  QLineEdit* DrawTxt;
  QLineEdit* AbilityTxt;
  QLineEdit* HardcoreTxt;
  QLineEdit* CharismaTxt;
  QLineEdit* MicSkillsTxt;
  QLineEdit* MoraleTxt;
  QLineEdit* ConditionTxt;
  LabelButton* CompareLabel;

  // Value labels: each shows one field and opens its edit box.
  LabelButton* DOBLabel;
  LabelButton* RingStyle;
  LabelButton* TagTeam;
  LabelButton* ContractExpires;
  LabelButton* Finisher;
  LabelButton* DivName;
  LabelButton* WeightLabel;
  LabelButton* HeightLabel;
  LabelButton* Valet;
  LabelButton* Stable;
  LabelButton* DebutLabel;
  LabelButton* Retire;
  LabelButton* OtherProms;
  LabelButton* InjuryStatus;

  LabelButton* RndButton;  // "Randomizer"
  LabelButton* Label32;    // the outside-database search
  LabelButton* Label8;     // "Attributes"
  LabelButton* Label29;    // "Delete"
  LabelButton* Label7;     // "Cancel"
  LabelButton* Label34;    // "Confirm"

  // The option groups in screen order.
  std::array<LabelButton*, 2> dispositionGroup() const { return {FaceLabel, HeelLabel}; }
  std::array<LabelButton*, 2> genderGroup() const { return {MaleLabel, FemaleLabel}; }
  std::array<LabelButton*, 2> weightClassGroup() const { return {LightLabel, HeavyLabel}; }
  std::array<LabelButton*, 4> cardRoleGroup() const {
    return {LowerLabel, MidLabel, UpperLabel, NWLabel};
  }
  std::array<LabelButton*, 3> brandGroup() const { return {Brand1, Brand2, AllBrands}; }
  std::array<LabelButton*, 4> baseGroup() const { return {BaseUSA, BaseUK, BaseJapan, BaseOther}; }
  std::array<LabelButton*, 2> indieGroup() const { return {IndieYes, IndieNo}; }

  // The contracted wrestler's controls: card role, indie and brand labels.
  std::vector<QWidget*> contractedControls() const;

  // Handlers, by the control and event they answer.
  void PromotionCombo_Click();
  void DivName_Click();
  void Label34_Click();  // Confirm
  void Label7_Click();   // Cancel
  void Label29_Click();  // Delete
  void Label32_Click();  // search
  void CompareLabel_Click();
  void RndButton_Click();

  // The comparison and randomizer windows, made on first use and kept. Neither
  // is a child of this page: the comparison leaves it usable, the randomizer
  // disables it while it is open.
  StatsComparisonWindow& comparisonWindow();
  RandomizerWindow& randomizerWindow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildValueLabels();
  void buildOptionGroups();
  void buildButtons();
  void editBoxRequested(const char* kind);
  void focusRule(QLineEdit* box);
  void showSilentChanges(const EditedWrestler& checked);

  Session& session_;
  Services& services_;
  MainWindow& window_;
  ErrorLogWindow& errorLog_;
  std::unique_ptr<StatsComparisonWindow> comparison_;
  std::unique_ptr<RandomizerWindow> randomizer_;
  // The contract the combo stood on before its last click ("Other..." is none).
  std::string contractPromotion_;
};

}  // namespace editor

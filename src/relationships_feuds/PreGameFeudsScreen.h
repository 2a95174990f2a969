#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "relationships_feuds/pregame_feuds_check.h"
#include "relationships_feuds/pregame_feuds_wizard.h"
#include "rules/promotion_check_result.h"

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QScrollBar;
class QStringListModel;

namespace editor {

class ErrorLogWindow;
class LabelButton;
class MainWindow;
struct Services;
struct Session;

// The wizard of the feuds already running when a game with the pack starts,
// for the open promotion: pick a feud or create one, its type, gender and
// participants, then its start date and heat. It changes the open
// promotion's feuds in memory only; the promotion overview's Save writes them.
class PreGameFeudsScreen : public QWidget {
  Q_OBJECT

 public:
  PreGameFeudsScreen(Session& session, Services& services, MainWindow& window,
                     ErrorLogWindow& errorLog, QWidget* parent = nullptr);

  // The promotion overview's "Pre-Game Feuds": lists the open promotion's
  // feuds and replaces `caller` with this screen.
  void openFrom(QWidget* caller);

  // Set by the program. A clean Confirm hands the section button's caption and
  // colour over; Confirm and Cancel then leave for the promotion overview.
  std::function<void(const FedSectionLabel&)> sectionConfirmed;
  std::function<void(QWidget* caller)> returnToPromotionOverview;

  FeudStage stage() const { return PGFstage; }
  const FeudDraft& draft() const { return draft_; }
  std::optional<std::size_t> recordIndex() const { return PGFRecordIndex; }
  int barWidthTwips() const;

  // Controls, by the names the rest of the program uses.
  QLabel* label1;
  QLabel* InfoLabel;
  QListWidget* List1;
  QComboBox* W1Combo;
  QComboBox* W2Combo;
  QComboBox* W3Combo;
  QComboBox* W4Combo;
  QLabel* VersusLabel;
  QComboBox* DayCombo;
  QComboBox* NumCombo;
  QComboBox* MonthCombo;
  QComboBox* YearCombo;
  QLabel* infolabel2;
  QFrame* Shape1;
  QLabel* FeudBarImage;
  QScrollBar* HScroll1;
  LabelButton* BackLabel;
  LabelButton* AcceptLabel;
  LabelButton* DeleteLabel;
  LabelButton* Label17;  // "Cancel"
  LabelButton* Label34;  // "Confirm"

 private:
  void showList();
  // Escape takes the wizard one step back.
  void stepBack();
  void buildControls();
  std::array<QComboBox*, 4> choosers() const { return {W1Combo, W2Combo, W3Combo, W4Combo}; }

  void List1_Click();
  void BackLabel_Click();
  void AcceptLabel_Click();
  void DeleteLabel_Click();
  void Label17_Click();
  void Label34_Click();
  void HScroll1_Change();
  void DatePicker_Click();

  // Stages.
  void showStart();
  void showTypeList();
  void showGenderList();
  void enterPeople();
  void showFinal(bool withDelete);
  void hideFinal();
  void hidePeople();
  void createNew();
  void openFeud(const std::string& item);
  void acceptParticipants();
  void acceptFeud();

  void setListGeometry(bool firstStage);
  void setPickers(const DateRegister& date);
  DateRegister pickers() const;
  void setHeat(int heat);
  void setLeaveEnabled(bool enabled);

  Session& session_;
  Services& services_;
  MainWindow& window_;
  ErrorLogWindow& errorLog_;

  FeudStage PGFstage = FeudStage::START;
  FeudDraft draft_;
  std::optional<std::size_t> PGFRecordIndex;
  FeudsSnapshot openedWith_;
  QStringListModel* offered_;  // the wrestlers every chooser offers, shared
};

}  // namespace editor

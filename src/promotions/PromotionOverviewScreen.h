#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "rules/promotion_overview_state.h"

class QLabel;

namespace editor {

class ErrorLogWindow;
class LabelButton;
class MainWindow;
struct Services;
struct Session;

// The hub of one promotion: nine section buttons coloured by the promotion
// check and the editors' Confirms, and Save, Delete, Back and the outside
// database search. It only shows `Session::promotionOverview`.
class PromotionOverviewScreen : public QWidget {
  Q_OBJECT

 public:
  PromotionOverviewScreen(Session& session, Services& services, MainWindow& window,
                          ErrorLogWindow& errorLog, QWidget* parent = nullptr);

  // Shows the heading and the buttons as the state holds them.
  void refresh();
  // Refreshes, then replaces `caller` with this screen (a section editor's return).
  void showFrom(QWidget* caller);
  // A section editor's Confirm: its caption and colour, then refresh.
  void applySectionLabel(Section section, const FedSectionLabel& label);
  PromotionOverviewState& state();

  // Each section button's click, set by the program once its editor exists;
  // until then the click does nothing. The overview is the caller.
  std::function<void(QWidget* caller)> editGenDetails, editWeeklyShows, editBigShows,
      editChampionships, editPGTitleHistories, editAuthFigs, editPromRels, editPreGameFeuds,
      editDivisions;
  std::function<void(QWidget* caller)>& editSection(Section section);

  // Set by the program: the promotion list, shown again and rebuilt.
  std::function<void(QWidget* caller)> showPromotionList;
  std::function<void()> refreshPromotionList;

  QLabel* label1;
  std::array<LabelButton*, kSectionCount> sectionButtons{};  // by Section
  LabelButton* LblGenDetails;
  LabelButton* LblWeeklyShows;
  LabelButton* LblBigShows;
  LabelButton* LblChampionships;
  LabelButton* LblPGTitleHistories;
  LabelButton* LblAuthFigs;
  LabelButton* LblPromRels;
  LabelButton* LblPreGameFeuds;
  LabelButton* LblDivisions;
  QLabel* Label38;
  LabelButton* Label32;  // outside database search
  LabelButton* Label11;  // "Delete"
  LabelButton* Label9;   // "Back"
  LabelButton* Label10;  // "Save"

 private:
  void buildControls();
  void Label10_Click();
  void Label11_Click();
  void Label9_Click();
  void Label32_Click();

  Session& session_;
  Services& services_;
  MainWindow& window_;
  ErrorLogWindow& errorLog_;
};

// Wires a section editor to the overview: the section button opens it, its
// Confirm recolours the button, and it returns to the overview.
template <class Editor>
void wireSectionEditor(PromotionOverviewScreen& overview, Section section, Editor& editor) {
  overview.editSection(section) = [&editor](QWidget* caller) { editor.openFrom(caller); };
  editor.sectionConfirmed = [&overview, section](const FedSectionLabel& label) {
    overview.applySectionLabel(section, label);
  };
  editor.returnToPromotionOverview = [&overview](QWidget* caller) { overview.showFrom(caller); };
}

}  // namespace editor

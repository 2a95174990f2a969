#pragma once
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "roster/roster_list.h"
#include "roster/edited_wrestler.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace editor {

class LabelButton;
class MainWindow;
struct Services;
struct Session;

// The pack's wrestlers: a sorted list under a promotion selector, a search and
// a filter, with Select and Delete Mode. The model index of each List1 row's
// wrestler is kept beside the list (filled in one step), so a click acts on
// that wrestler alone.
class RosterScreen : public QWidget {
  Q_OBJECT

 public:
  RosterScreen(Session& session, Services& services, MainWindow& window,
               QWidget* parent = nullptr);

  // The overview's Wrestlers "Edit": the start state, then this screen in
  // place of `caller`. `button` shows the hourglass meanwhile.
  void open(QWidget* caller, QWidget* button = nullptr);

  // Rebuilds List1 and TotalsLabel under the current list settings.
  void ListWrestlers();
  // Chooses the current FilterCombo item again, which rebuilds as a click does.
  void chooseFilterAgain();
  // Rebuilds PromotionCombo as the opening does (the model's promotions
  // trimmed), with one more initials text, and chooses the text it showed.
  void rebuildPromotionSelector(const std::optional<std::string>& extraInitials);
  // Back from the wrestler editor: this screen in its place, the focus on
  // PromotionCombo or on the screen. The list is not rebuilt here.
  void returnFrom(QWidget* editor, bool focusPromotionCombo);

  ListSettings settings() const;
  bool selectMode() const;
  bool deleteConfirmation() const;
  // PromotionCombo's items: "All Wrestlers", "Free Agents", the sorted initials.
  std::vector<std::string> selectorItems() const;

  // Set by the program. openEditor shows the wrestler editor with this value;
  // until it is set, "Create Wrestler" and a Select Mode click do nothing.
  std::function<void(const EditedWrestler&)> openEditor;
  std::function<void()> backToOverview;  // "Cancel" answered Yes, a finished "Save"
  // Shows a report in the error log window with its button's caption, centred
  // over this screen or where the window stands.
  std::function<void(const std::string& report, const char* caption, bool centred)> showReport;

  QLabel* label1;
  QLabel* SearchLabel;
  QLineEdit* SearchText;
  QComboBox* PromotionCombo;
  QComboBox* FilterCombo;
  QListWidget* List1;
  QListWidget* List2;  // the import's pack list
  QLabel* TotalsLabel;
  LabelButton* ModeLabel1;  // "Select Mode"
  LabelButton* ModeLabel2;  // "Delete Mode"
  QCheckBox* Check1;
  LabelButton* Label3;  // "Cancel"
  LabelButton* Label4;  // "Create Wrestler"
  LabelButton* Label2;  // "Save"
  QLabel* NoWrestlersLabel;
  LabelButton* NoWrestlersButton1;  // "Start Creating Wrestlers"
  LabelButton* NoWrestlersButton2;  // "Import From Another Data Pack"
  QLabel* NoPic;

  // The hidden lists of the form, as plain containers.
  std::vector<std::string> SortedPromList;
  Lines ManagersToChange1, ManagersToChange2, tempmaindata;

  void showRosterView(bool roster);  // RosterControls or EmptyRosterView
  // The roster view once an import has run: its selector, list and controls.
  void showImportedRoster();
  void chooseMode(bool select);

 private:
  void buildControls();
  std::vector<QWidget*> rosterControls() const;
  std::vector<QWidget*> emptyRosterView() const;
  void fillPromotionCombo(const std::vector<std::string>& items);

  void List1Click(QListWidgetItem* item);
  void Label3Click();
  void Label4Click();
  void Label2Click();
  void NoWrestlersButton2Click();
  void List2Click(QListWidgetItem* item);
  void importFrom(const std::string& pack);
  void Check1Click();
  void showHandOver(const EditedWrestler& edited);

  Session& session_;
  Services& services_;
  std::vector<std::size_t> listed_;  // List1's row -> index in the roster
  MainWindow& window_;
};

}  // namespace editor

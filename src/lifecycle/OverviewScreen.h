#pragma once
#include <QWidget>
#include <functional>

class QFrame;
class QLabel;

namespace editor {

class LabelButton;
class MainWindow;
struct Services;
struct Session;

// The hub of an open pack: its heading and eight panels with their status
// labels. It only shows `Session::overview`; the open, creation, the checks
// and the section editors write that.
class OverviewScreen : public QWidget {
  Q_OBJECT

 public:
  OverviewScreen(Session& session, Services& services, MainWindow& window,
                 QWidget* parent = nullptr);

  // Shows the heading and the status labels as `Session::overview` holds them.
  void refresh();
  // Refreshes, then replaces `caller` with this screen.
  void showFrom(QWidget* caller);

  // Set by the program. The overview is the caller.
  std::function<void(QWidget* caller)> showTitleScreen;
  // Actions built with their own screens; until then the buttons do nothing.
  std::function<void()> wrestlersCheckNow, promotionsCheckNow, confirmDataPack;
  std::function<void()> editKeyDetails, editParameters, editPromotions, editWrestlers,
      editVisuals, editAlterEgos, editRecap, editVenues;

  // Controls, by the names the rest of the program uses.
  QLabel* OverviewHeading;
  QLabel* KeyDetailsInfo;
  QLabel* ParametersInfo;
  QLabel* PromotionsInfo;
  QLabel* PromotionsInfo2;
  QLabel* WrestlersInfo;
  QLabel* WrestlersInfo2;
  QLabel* VisualsInfo;
  QLabel* AlterEgosInfo;
  QLabel* RecapInfo;
  QLabel* VenuesInfo;
  LabelButton* KeyDetailsEdit;
  LabelButton* ParametersEdit;
  LabelButton* PromotionsCheckNow;
  LabelButton* PromotionsEdit;
  LabelButton* WrestlersCheckNow;
  LabelButton* WrestlersEdit;
  LabelButton* VisualsEdit;
  LabelButton* AlterEgosEdit;
  LabelButton* RecapEdit;
  LabelButton* VenuesEdit;
  LabelButton* BackToTitleButton;  // "Back To Title Screen"
  LabelButton* Label1;      // "Confirm Data Pack"
  LabelButton* DeleteButton;       // "Delete Data Pack"

 private:
  void buildControls();
  QFrame* makePanel(const char* name, const char* title, int column, int row);

  void BackToTitleButton_Click();
  void DeleteButton_Click();

  Session& session_;
  Services& services_;
  MainWindow& window_;
};

}  // namespace editor

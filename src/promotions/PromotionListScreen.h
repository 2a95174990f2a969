#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "promotions/promotion_import.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace editor {

class ErrorLogWindow;
class LabelButton;
class MainWindow;
struct Services;
struct Session;

// The pack's promotions, filtered by base country or level and counted by
// level: a click opens one on the promotion overview (Select Mode) or deletes
// it (Delete Mode).
class PromotionListScreen : public QWidget {
  Q_OBJECT

 public:
  PromotionListScreen(Session& session, Services& services, MainWindow& window,
                      ErrorLogWindow& errorLog, QWidget* parent = nullptr);

  // The overview's Promotions "Edit": "Show All" (rebuilt even when shown
  // already), Select Mode, then this screen in the caller's place.
  void showFromHub(QWidget* caller);
  // Back from the promotion overview: filter and mode as they were.
  void showFrom(QWidget* caller);
  // Chooses the filter shown again, which rebuilds the list.
  void refilter();
  bool deleteMode() const;

  // Set by the program.
  std::function<void(QWidget* caller)> showHub;
  std::function<void(QWidget* caller)> showPromotionOverview;
  // "Create Promotion": set by the program.
  std::function<void()> createPromotion;
  ImportStage importStage() const { return importStage_; }

  QLabel* Heading;
  QComboBox* FilterCombo;
  QListWidget* List1;
  QListWidget* List2;  // the import dialogue's list, where List1 stands
  QLabel* TotalsLabel;
  std::array<QLabel*, 6> LevelCaptions{};
  std::array<QLabel*, 6> LevelCounts{};  // Lv1Count .. Lv6Count
  LabelButton* ModeLabel1;  // "Select Mode"
  LabelButton* ModeLabel2;  // "Delete Mode"
  LabelButton* Label3;      // "Back"
  LabelButton* Label4;      // "Create Promotion"
  LabelButton* Label2;      // "Import Promotion"

 private:
  void buildControls();
  void FilterCombo_Click();
  void ModeLabel1_Click();
  void ModeLabel2_Click();
  void List1_Click();
  void Label3_Click();
  void openPromotion(const std::string& text);
  void deletePromotion(const std::string& text);
  void Label2_Click();
  void List2_Click();
  void showPackChoice();
  void showPromotionChoice(const std::string& packName);
  void importChosen(const std::string& initials);
  void leaveImport();
  void showImportControls(bool importing);

  Session& session_;
  Services& services_;
  MainWindow& window_;
  ErrorLogWindow& errorLog_;
  ImportStage importStage_ = ImportStage::Off;
  std::string ImportPackName;
  std::vector<ImportSource> importSources_;
};

}  // namespace editor

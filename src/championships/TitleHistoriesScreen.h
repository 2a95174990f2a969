#pragma once
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "pack/records.h"
#include "ui/HiddenWhileOpen.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace editor {

class BoxFocus;
class LabelButton;
class MainWindow;
struct FedSectionLabel;
struct Services;
struct Session;

// The open promotion's history of title changes before the game starts:
// copied rows of an encyclopedia table become entries of the selected title,
// and the screen writes or deletes the history file itself.
class TitleHistoriesScreen : public QWidget {
  Q_OBJECT

 public:
  TitleHistoriesScreen(Session& session, Services& services, MainWindow& window,
                       QWidget* parent = nullptr);

  // Reads the history file afresh and replaces `caller` with this screen.
  void openFrom(QWidget* caller);

  // Set by the program. The section has no status of its own, so the first is
  // never called; "Back" uses the second.
  std::function<void(const FedSectionLabel&)> sectionConfirmed;
  std::function<void(QWidget* caller)> returnToPromotionOverview;

  // The list in list order (the file holds it reversed).
  const std::vector<PreGameHistoryEntry>& entries() const { return hist_; }
  const std::string& historyFileName() const { return NameOfHistoryFile_; }

  QLabel* label1;
  QComboBox* TitlesCombo;
  LabelButton* Label5;  // "Wikipedia Title History Page"
  LabelButton* Label7;  // "Show Me"
  LabelButton* Label34;  // "Convert & Add To File"
  QLabel* TitlesIncludedLabel;
  QListWidget* TitlesIncludedList;
  QLabel* FileStatusLabel;
  LabelButton* Label17;  // "Confirm & Save"
  LabelButton* Label11;  // "Delete The File"
  LabelButton* Label12;  // "Back"
  QLabel* Image1;
  LabelButton* HowToX;

 private:
  void buildControls();
  void showNoFile();
  void Label5_Click();
  void Label7_Click();
  void HowToX_Click();
  void Label34_Click();
  void Label17_Click();
  void Label11_Click();
  void Label12_Click();
  void warn(const std::string& text);
  void inform(const char* text);
  bool titleSelected() const;

  Session& session_;
  Services& services_;
  MainWindow& window_;

  std::vector<PreGameHistoryEntry> hist_;
  std::string NameOfHistoryFile_;  // empty when the promotion's name is not usable
  bool historyAnyCase_ = true;     // found in any letter case (see PromotionFiles)
  std::string nameProblem_;
  bool linesAfterEmptyTitle_ = false;
  // What "Show Me" hid, for "X" to restore.
  bool listWasShown_ = false, saveWasEnabled_ = false, deleteWasEnabled_ = false;
  UntabbedWhileCovered covered_;  // what the example picture lies over
  BoxFocus* pictureKeys_ = nullptr;  // Escape closes it as "X" does
};

}  // namespace editor

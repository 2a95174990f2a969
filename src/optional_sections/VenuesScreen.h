#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "optional_sections/venue_editing.h"
#include "ui/InfoMark.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace editor {

class LabelButton;
struct Services;
struct Session;

// The pack's own venues: a working copy of the file, a filtered list of names,
// a details panel for viewing, adding and editing one venue, and the buttons
// that write or delete the file.
class VenuesScreen : public QWidget {
  Q_OBJECT

 public:
  VenuesScreen(Session& session, Services& services, QWidget* parent = nullptr);

  // The overview's "Edit": reads the pack's file into the start state. False
  // (after saying why) when the file cannot be read; the overview then stays.
  bool open();

  // Set by the program: "Back" returns there.
  std::function<void()> backToOverview;

  const Venues& venues() const { return venues_; }

  QLabel* Label1;  // the heading
  QComboBox* AreaCombo;
  QComboBox* CapacityCombo;
  QListWidget* VenueList;
  QLabel* VenueCount;
  LabelButton* AddVenueLabel;
  QLabel* NoFileLabel1;
  LabelButton* NoFileLabel2;
  LabelButton* NoFileLabel3;
  LabelButton* Button1;        // "Confirm & Save"
  LabelButton* Button2;  // "Delete The File"
  LabelButton* BackButton;
  std::array<LabelButton*, 4> AreaButtons;  // "USA", "UK", "Japan", "Other"
  std::array<QLabel*, 5> Headings;
  std::array<QLabel*, 5> Values;  // the value labels
  QLineEdit* NameText;
  QLineEdit* TownStateText;
  QLineEdit* TownText;
  QLineEdit* CapacityText;
  QLineEdit* ExclusiveText;
  InfoMark InfoIMark;         // "i" on its circle
  LabelButton* InfoI;         // the "i"
  LabelButton* ActionLabel1;  // "Delete Venue" / "Cancel"
  LabelButton* ActionLabel2;    // "Edit Venue" / "Confirm"

 private:
  enum class Panel { Hidden, Viewing, Adding, Editing };

  void buildControls();
  void RebuildList();
  void ChooseVenue();
  void AddVenueClick();
  void EditVenueClick();
  void ConfirmClick();
  void CancelClick();
  void DeleteVenueClick();
  void AreaClick(std::size_t area);
  void TownStateChange();
  void InfoClick();
  void SaveClick();
  void DeleteFileClick();
  void StartNewFileClick();
  void ImportClick();
  void BackClick();

  // The list state with its filters set to their first entries.
  void showListState();
  void showNoFileState();
  void hidePanel();
  // The venue at `index` in the value labels, the boxes and the area buttons.
  void showVenue(std::size_t index);
  void showArea(std::optional<std::size_t> area);
  // Disables (editing) or enables the list side and the bottom buttons.
  void lockListSide(bool locked);
  std::array<QLineEdit*, 5> boxes() const;

  Session& session_;
  Services& services_;
  Venues venues_;
  Panel panel_ = Panel::Hidden;
  std::optional<std::size_t> shown_;  // the venue in the panel, by index
  std::optional<std::size_t> area_;   // the chosen area button
};

}  // namespace editor

#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "pack_settings/visuals.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace editor {

class LabelButton;
class MainWindow;
class PickerBox;
struct Services;
struct Session;

// The pack's colour scheme with its preview and its four pictures, chosen
// through the picture picker and written into the main data file by "Confirm".
class VisualsScreen : public QWidget {
  Q_OBJECT

 public:
  VisualsScreen(Session& session, Services& services, MainWindow& window,
                QWidget* parent = nullptr);

  // The overview's "Edit": the start state, then replaces the caller.
  void open(QWidget* caller);

  // Set by the program; this screen is the caller.
  std::function<void(QWidget* caller)> showOverview;

  // The picture names, by kind; the none value for none.
  VisualsChoice choice;

  QLabel* TitleLabel;
  QLabel* InfoLabel;
  LabelButton* HeaderImage;
  LabelButton* CoverImage;
  LabelButton* BGPic1;
  LabelButton* BGPic2;
  QLabel* SchemeLabel;
  QComboBox* ColSchemeCombo;
  QFrame* PreviewPanel;
  QLabel* PreviewHeading;
  QLabel* PreviewText;
  QLineEdit* PreviewTextBox;
  LabelButton* HighlightButton;
  LabelButton* CancelButton;
  LabelButton* ConfirmButton;
  PickerBox* picker;

  LabelButton* picture(PictureKind kind) const;
  bool highlightOn() const { return highlight_; }

 private:
  void buildControls();
  void ColSchemeCombo_Click();
  void HighlightButton_Click();
  void pictureClicked(PictureKind kind);
  void BoxConfirm_Click();
  void closePicker();
  void setOwnElementsVisible(bool visible);
  void showPicture(PictureKind kind, const std::string& name);
  void Cancel_Click();
  void Confirm_Click();

  Session& session_;
  Services& services_;
  MainWindow& window_;
  bool highlight_ = false;
};

}  // namespace editor

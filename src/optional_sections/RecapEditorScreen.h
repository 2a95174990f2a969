#pragma once
#include <QWidget>
#include <functional>
#include <string>

#include "optional_sections/recap_editing.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace editor {

class LabelButton;
class MainWindow;
class PickerBox;
struct Services;
struct Session;

// The recaps of the pack's promotions: the choice view lists the promotions
// with and without a recap; the edit view edits one recap's screens through
// the screen box (a picture, then a text) and saves or deletes it.
class RecapEditorScreen : public QWidget {
  Q_OBJECT

 public:
  RecapEditorScreen(Session& session, Services& services, MainWindow& window,
                    QWidget* parent = nullptr);

  // The overview's "Edit": refuses a pack without promotions, else the choice view.
  void open(QWidget* caller);
  // Set by the program; this screen is the caller.
  std::function<void(QWidget* caller)> showOverview;

  void ShowCurrentScreen();
  void ShowBox();
  void HideBox();

  RecapLists lists;
  RecapEdit recap;
  bool AddingScreen = false;
  std::string NewScreenImage, NewScreenText;
  int current() const;

  QLabel* label1;
  // Choice view.
  QLabel* WhatIsRecapHeading;
  QLabel* WhatIsRecapLabel;
  QLabel* CreateHeader;
  QListWidget* CreateList;
  QLabel* EditHeader;
  QListWidget* EditList;
  LabelButton* BackButton;
  // Edit view.
  LabelButton* Image1;
  LabelButton* RecapTextLabel;
  LabelButton* PosTopButton;
  LabelButton* PosBottomButton;
  QListWidget* SlidesList;
  LabelButton* AddNewButton;
  LabelButton* DelScreenButton;
  LabelButton* OrderUpButton;
  LabelButton* OrderDownButton;
  LabelButton* BackButton2;
  LabelButton* DelRecapButton;
  LabelButton* SaveButton;
  // The screen box: the picker in picture mode, this text box in text mode.
  PickerBox* picker;
  QLineEdit* BoxText;

 private:
  // The recap places last named as no file, so returning to the lists does not
  // name them again.
  std::vector<std::string> namedNoFile_;
  void buildControls();
  // The lists as the folder is now; a new place taken by no file is named
  // when `nameNoFile`.
  void showChoiceView(bool nameNoFile = true);
  void showEditView(const std::string& initials);
  void setEditEnabled(bool withScreens);
  void fillSlides(int select);
  void updateCounter();

  void CreateList_Click();
  void EditList_Click();
  void ChoiceBack_Click();
  void Image1_Click();
  void RecapTextLabel_Click();
  void Position_Click(bool top);
  void AddNew_Click();
  void DeleteScreen_Click();
  void Order_Click(bool up);
  void EditBack_Click();
  void DeleteRecap_Click();
  void Save_Click();
  void BoxConfirm_Click();

  Session& session_;
  Services& services_;
  MainWindow& window_;
};

}  // namespace editor

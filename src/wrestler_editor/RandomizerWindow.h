#pragma once
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "pack/pack_model.h"
#include "wrestler_editor/randomizer.h"

class QCheckBox;
class QLabel;
class QScrollBar;

namespace editor {

class Dialogs;
class LabelButton;
class ProgramEnd;
class Random;

// "Randomizer": ten tick boxes and seven pairs of bounds. Made once and only
// hidden, so the ticks and bounds stay as the user left them. While it is open
// the editor takes no input.
class RandomizerWindow : public QWidget {
 public:
  RandomizerWindow(Dialogs& dialogs, Random& random, ProgramEnd& programEnd,
                   QWidget* parent = nullptr);

  // Opens centred over the editor and disables it. `editorState` and `pack`
  // are what Confirm reads; the editor must not be this window's parent.
  void openOver(QWidget* editor, const RandomizerEditor& editorState, const PackIdentity& pack);
  // Confirm passed its checks: the values to write into the editor
  // (applyRandomizerResult does it for an EditedWrestler).
  std::function<void(const RandomizerResult&)> confirmed;

  // The ticks and bounds as the controls now hold them.
  RandomizerChoices choices() const;

  // Check1 .. Check10, by number.
  std::array<QCheckBox*, 10> Check{};
  // VScroll1 .. VScroll14 and their labels (DrawMin, DrawMax, ... CondMax).
  std::array<QScrollBar*, 14> VScroll{};
  std::array<QLabel*, 14> Bound{};
  LabelButton* Label2;   // "Select All"
  LabelButton* Label4;   // "Un-Select All"
  LabelButton* Label13;  // "Cancel"
  LabelButton* Label1;   // "Confirm"

 protected:
  // The close box ends the program at once, without saving.
  void closeEvent(QCloseEvent* event) override;

 private:
  void tickAll(bool ticked);
  void Cancel_Click();
  void Confirm_Click();
  void backToEditor();

  Dialogs& dialogs_;
  Random& random_;
  ProgramEnd& programEnd_;
  QWidget* editor_ = nullptr;
  QPointer<QWidget> opener_;  // the editor's control that had the focus
  RandomizerEditor editorState_;
  PackIdentity pack_;
};

}  // namespace editor

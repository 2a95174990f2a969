#pragma once
#include <QObject>
#include <string>
#include <vector>

#include "wrestler_editor/edit_box_kind.h"
#include "roster/edited_wrestler.h"

class QWidget;

namespace editor {

class WrestlerEditBox;
class WrestlerEditorScreen;
struct Services;
struct Session;

// Puts the edit box over the wrestler editor: OpenEditBox makes the screen
// under it inactive and opens the kind on the screen's state; CloseEditBox
// brings the screen back, and a passing confirm's values go onto it.
class WrestlerEditBoxHost : public QObject {
 public:
  WrestlerEditBoxHost(WrestlerEditorScreen& screen, Session& session, Services& services);

  void OpenEditBox(EditBoxKind kind);
  void CloseEditBox();

  WrestlerEditBox* box;

  // The screen's controls the frame disables, and those it hides.
  std::vector<QWidget*> disabledByFrame() const { return disabled_; }
  std::vector<QWidget*> hiddenByFrame() const { return hidden_; }

 private:
  void boxClosed(EditBoxKind kind, bool stored);

  WrestlerEditorScreen& screen_;
  Session& session_;
  std::vector<QWidget*> disabled_, hidden_;
  EditedWrestler confirmed_;
  // The contract choice before "Other...", put back when its box is cancelled.
  std::string lastContract_;
};

}  // namespace editor

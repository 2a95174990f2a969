#pragma once
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace editor {

// The screen's controls an in-screen box hides while it is open, so that
// nothing outside the box can be clicked or reached by the keys. Closing
// shows again exactly those that were shown before; one hidden for another
// reason (a champion box the title's type does not use) stays hidden.
class HiddenWhileOpen {
 public:
  void hide(const std::vector<QWidget*>& controls);
  // Hides too every other control of the screen that lies under the box's
  // frame, wholly or in part, so no caption shows beside the frame cut off.
  void hideUnder(const QWidget* frame, const std::vector<QWidget*>& boxParts);
  void showAgain();
  bool active() const { return !hidden_.empty(); }

 private:
  std::vector<QPointer<QWidget>> hidden_;
};

// The screen's controls a picture covers while it shows: out of the Tab
// order, so no key reaches what cannot be seen; back as they were after.
class UntabbedWhileCovered {
 public:
  void cover(const QWidget* picture, const std::vector<QWidget*>& pictureParts);
  void uncover();

 private:
  std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> taken_;
};

}  // namespace editor

/*
 * Hides a screen's controls while an in-screen box is open and shows them again afterwards.
 * Separately, it takes the controls that a picture covers out of the Tab order. Both classes
 * record only what they changed, in guarded pointers, so undoing restores exactly that and skips
 * any control deleted meanwhile. controlsUnder picks the frame's sibling controls that overlap it.
 */
#include "ui/HiddenWhileOpen.h"

#include <algorithm>

namespace editor {

void HiddenWhileOpen::hide(const std::vector<QWidget*>& controls) {
  for (QWidget* w : controls) {
    // A control that is already hidden is not recorded, so showAgain leaves it hidden.
    if (w == nullptr || w->isHidden()) continue;
    w->hide();
    hidden_.emplace_back(w);
  }
}

namespace {
// The screen's controls under `frame`, wholly or in part, beside the box's own.
std::vector<QWidget*> controlsUnder(const QWidget* frame, const std::vector<QWidget*>& boxParts) {
  std::vector<QWidget*> under;
  const QWidget* screen = frame->parentWidget();
  if (screen == nullptr) return under;
  // Only direct children of the frame's parent are tested, so each geometry() is in the same
  // coordinates as the frame's.
  for (QWidget* w : screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w == frame || w->isWindow() || std::find(boxParts.begin(), boxParts.end(), w) != boxParts.end())
      continue;
    if (w->geometry().intersects(frame->geometry())) under.push_back(w);
  }
  return under;
}
}  // namespace

void HiddenWhileOpen::hideUnder(const QWidget* frame, const std::vector<QWidget*>& boxParts) {
  hide(controlsUnder(frame, boxParts));
}

void HiddenWhileOpen::showAgain() {
  for (const QPointer<QWidget>& w : hidden_)
    if (w) w->show();
  hidden_.clear();
}

void UntabbedWhileCovered::cover(const QWidget* picture, const std::vector<QWidget*>& pictureParts) {
  for (QWidget* w : controlsUnder(picture, pictureParts)) {
    // A control Tab already skips is left alone, so uncover never gives a policy to a control that
    // lacked it.
    if ((w->focusPolicy() & Qt::TabFocus) == 0) continue;
    taken_.emplace_back(w, w->focusPolicy());
    w->setFocusPolicy(Qt::NoFocus);
  }
}

void UntabbedWhileCovered::uncover() {
  for (const auto& [w, policy] : taken_)
    if (w) w->setFocusPolicy(policy);
  taken_.clear();
}

}  // namespace editor

#include "ui/HiddenWhileOpen.h"

#include <algorithm>

namespace editor {

void HiddenWhileOpen::hide(const std::vector<QWidget*>& controls) {
  for (QWidget* w : controls) {
    if (w == nullptr || w->isHidden()) continue;
    w->hide();
    hidden_.emplace_back(w);
  }
}

void HiddenWhileOpen::hideUnder(const QWidget* frame, const std::vector<QWidget*>& boxParts) {
  const QWidget* screen = frame->parentWidget();
  if (screen == nullptr) return;
  std::vector<QWidget*> under;
  for (QWidget* w : screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w == frame || w->isWindow() || std::find(boxParts.begin(), boxParts.end(), w) != boxParts.end())
      continue;
    if (w->geometry().intersects(frame->geometry())) under.push_back(w);
  }
  hide(under);
}

void HiddenWhileOpen::showAgain() {
  for (const QPointer<QWidget>& w : hidden_)
    if (w) w->show();
  hidden_.clear();
}

}  // namespace editor

#include "ui/HiddenWhileOpen.h"

namespace editor {

void HiddenWhileOpen::hide(const std::vector<QWidget*>& controls) {
  for (QWidget* w : controls) {
    if (w == nullptr || w->isHidden()) continue;
    w->hide();
    hidden_.emplace_back(w);
  }
}

void HiddenWhileOpen::showAgain() {
  for (const QPointer<QWidget>& w : hidden_)
    if (w) w->show();
  hidden_.clear();
}

}  // namespace editor

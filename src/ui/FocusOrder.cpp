#include "ui/FocusOrder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/LabelButton.h"

namespace editor {

namespace {
// Controls whose tops differ by less than this stand on one line.
constexpr int kLineSlack = 8;
// On each part of a box: the box, so that Tab keeps to its parts.
constexpr const char* kBoxProperty = "editorBox";

QVariant boxOf(const QWidget* w) { return w == nullptr ? QVariant() : w->property(kBoxProperty); }

// Shown, or to be shown with its window (a screen is made current before
// the program's window first shows); a drop-down's list, a window of its
// own, is no part of it.
bool takesTab(const QWidget* w, const QWidget* window) {
  return w->window() == window && w->isVisibleTo(window) && w->isEnabled() &&
         (w->focusPolicy() & Qt::TabFocus) != 0;
}

// The control of the chain that holds `w`, if any.
QWidget* holderIn(const std::vector<QWidget*>& chain, QWidget* w, const QWidget* root) {
  for (; w != nullptr && w != root; w = w->parentWidget())
    if (std::find(chain.begin(), chain.end(), w) != chain.end()) return w;
  return nullptr;
}
}  // namespace

std::vector<QWidget*> readingOrder(QWidget* root) {
  std::vector<QWidget*> candidates;
  for (QWidget* w : root->findChildren<QWidget*>())
    if (takesTab(w, root->window())) candidates.push_back(w);
  std::vector<QWidget*> chain;
  for (QWidget* w : candidates) {
    bool inner = false;
    for (QWidget* up = w->parentWidget(); up != nullptr && up != root; up = up->parentWidget())
      if (std::find(candidates.begin(), candidates.end(), up) != candidates.end()) inner = true;
    if (!inner) chain.push_back(w);
  }
  const auto place = [root](const QWidget* w) {
    const QPoint at = w->mapTo(root, QPoint(0, 0));
    return std::pair(at.y() / kLineSlack, at.x());
  };
  std::stable_sort(chain.begin(), chain.end(),
                   [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
  return chain;
}

bool focusNextInReadingOrder(QWidget* root, bool forward) {
  std::vector<QWidget*> chain = readingOrder(root);
  QWidget* holder = holderIn(chain, QApplication::focusWidget(), root);
  // Within an open box, Tab keeps to its parts.
  if (const QVariant box = boxOf(holder); box.isValid())
    std::erase_if(chain, [&box](const QWidget* w) { return boxOf(w) != box; });
  if (chain.empty()) return false;
  const auto n = static_cast<std::ptrdiff_t>(chain.size());
  std::ptrdiff_t next = forward ? 0 : n - 1;
  if (holder != nullptr) {
    const auto at = std::find(chain.begin(), chain.end(), holder) - chain.begin();
    next = (at + (forward ? 1 : n - 1)) % n;
  }
  chain[static_cast<std::size_t>(next)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void focusFirstControl(QWidget* root) {
  const std::vector<QWidget*> chain = readingOrder(root);
  (chain.empty() ? root : chain.front())->setFocus(Qt::OtherFocusReason);
}

BoxFocus::BoxFocus(QObject* owner, std::vector<QWidget*> parts, LabelButton* cancel)
    : QObject(owner), cancel_(cancel) {
  addParts(parts);
}

void BoxFocus::addParts(const std::vector<QWidget*>& parts) {
  for (QWidget* part : parts) {
    parts_.push_back(part);
    part->installEventFilter(this);
    part->setProperty(kBoxProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
  }
}

bool BoxFocus::holds(const QWidget* w) const {
  for (; w != nullptr; w = w->parentWidget())
    if (std::find(parts_.begin(), parts_.end(), w) != parts_.end()) return true;
  return false;
}

void BoxFocus::aboutToOpen() {
  // Kept from a first call: the screen may have hidden it since, moving the focus.
  if (opener_ != nullptr) return;
  QWidget* focus = QApplication::focusWidget();
  if (!holds(focus)) opener_ = focus;
}

void BoxFocus::opened() {
  if (holds(QApplication::focusWidget()) || parts_.empty()) return;
  for (QWidget* w : readingOrder(parts_.front()->parentWidget())) {
    if (holds(w)) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void BoxFocus::closed() {
  QPointer<QWidget> back = opener_;
  opener_ = nullptr;
  if (back == nullptr) return;
  const auto giveBack = [back] {
    if (back != nullptr && back->isVisible() && back->isEnabled()) back->setFocus(Qt::ActiveWindowFocusReason);
  };
  if (back->isVisible() && back->isEnabled()) {
    giveBack();
    return;
  }
  // The screen shows again the controls the box hid only after it closed;
  // a focus the user moved meanwhile stays where it is.
  QPointer<QWidget> at = QApplication::focusWidget();
  QTimer::singleShot(0, back, [giveBack, at] {
    if (QApplication::focusWidget() == at) giveBack();
  });
}

bool BoxFocus::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape ||
      static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier)
    return QObject::eventFilter(watched, event);
  const auto usable = [](const LabelButton* b) { return b != nullptr && b->isVisible() && b->isEnabled(); };
  if (usable(cancel_)) {
    emit cancel_->clicked();
    return true;
  }
  if (usable(close_)) {
    emit close_->clicked();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace editor

#include "ui/FocusOrder.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QStackedWidget>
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
// On a control Tab reaches right after another: that other.
constexpr const char* kFollowsProperty = "editorFollows";

QVariant boxOf(const QWidget* w) { return w == nullptr ? QVariant() : w->property(kBoxProperty); }

QWidget* followsOf(const QWidget* w) {
  return qobject_cast<QWidget*>(w->property(kFollowsProperty).value<QObject*>());
}

// Shown, or to be shown with its window (a screen is made current before
// the program's window first shows); a drop-down's list, a window of its
// own, is no part of it.
bool takesTab(const QWidget* w, const QWidget* window) {
  return w->window() == window && w->isVisibleTo(window) && w->isEnabled() &&
         (w->focusPolicy() & Qt::TabFocus) != 0;
}

// Where a control stands in reading order on `root`.
std::pair<int, int> placeOn(const QWidget* w, const QWidget* root) {
  const QPoint at = w->mapTo(root, QPoint(0, 0));
  return std::pair(at.y() / kLineSlack, at.x());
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
  const auto place = [root](const QWidget* w) { return placeOn(w, root); };
  std::stable_sort(chain.begin(), chain.end(),
                   [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
  // A control that follows another comes right after it, wherever it stands.
  // Where that other is not reached now (hidden, disabled), it follows the one
  // that one follows: a column keeps its order past the rows that hide.
  const auto reached = [&chain](const QWidget* w) { return std::find(chain.begin(), chain.end(), w) != chain.end(); };
  const auto followed = [&reached](const QWidget* w) -> QWidget* {
    std::vector<const QWidget*> passed{w};
    for (QWidget* after = followsOf(w); after != nullptr; after = followsOf(after)) {
      if (std::find(passed.begin(), passed.end(), after) != passed.end()) return nullptr;  // a loop
      if (reached(after)) return after;
      passed.push_back(after);
    }
    return nullptr;
  };
  std::vector<std::pair<QWidget*, QWidget*>> follows;  // (control, the one it comes after)
  for (QWidget* w : chain)
    if (QWidget* after = followed(w)) follows.emplace_back(w, after);
  if (follows.empty()) return chain;
  std::vector<QWidget*> ordered;
  ordered.reserve(chain.size());
  // Each control, then those that follow it (in reading order), then theirs.
  const auto walk = [&](const auto& self, QWidget* w) -> void {
    if (std::find(ordered.begin(), ordered.end(), w) != ordered.end()) return;
    ordered.push_back(w);
    for (const auto& [next, after] : follows)
      if (after == w) self(self, next);
  };
  for (QWidget* w : chain)
    if (std::none_of(follows.begin(), follows.end(), [w](const auto& f) { return f.first == w; })) walk(walk, w);
  // Controls that follow one another round in a ring: where they stand.
  for (QWidget* w : chain) walk(walk, w);
  return ordered;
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

void tabRightAfter(QWidget* control, QWidget* after) {
  control->setProperty(kFollowsProperty, QVariant::fromValue(static_cast<QObject*>(after)));
}

QWidget* screenOf(QWidget* w) {
  for (; w != nullptr && !w->isWindow(); w = w->parentWidget())
    if (qobject_cast<QStackedWidget*>(w->parentWidget()) != nullptr) return w;
  return w;
}

namespace {

bool within(const QWidget* w, const QWidget* outer) {
  return w == outer || (outer != nullptr && outer->isAncestorOf(w));
}

bool usable(const QWidget* w) { return w != nullptr && w->isVisible() && w->isEnabled(); }

// A control the focus is never handed to by the program: one that leaves the
// screen or destroys (Cancel, Back, Delete, Exit), whose Enter would then
// undo what the user just did.
bool leavesOrDestroys(const QWidget* w) {
  const auto* label = qobject_cast<const LabelButton*>(w);
  if (label == nullptr) return false;
  QString caption = label->text().trimmed();
  while (caption.startsWith(QLatin1Char('-'))) caption = caption.mid(1).trimmed();
  const QString first = caption.section(QLatin1Char(' '), 0, 0).toLower();
  return first == QLatin1String("cancel") || first == QLatin1String("back") ||
         first == QLatin1String("delete") || first == QLatin1String("exit");
}

class FocusGuard : public QObject {
 public:
  explicit FocusGuard(QApplication& app) : QObject(&app) {
    app.installEventFilter(this);
    connect(&app, &QApplication::focusChanged, this, &FocusGuard::focusChanged);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::Show:
        noteOpener(w);
        break;
      case QEvent::Hide:
        hidden(w);
        break;
      case QEvent::EnabledChange:
        disabled(w);
        break;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
        // A key meant for a control that is no longer shown does nothing.
        if (onShownScreen(w) && !w->isVisible()) {
          if (w->hasFocus()) moveAway(w);
          return true;
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  struct Shown {
    QPointer<QWidget> control;
    QPointer<QWidget> opener;
  };

  static bool onShownScreen(QWidget* w) {
    QWidget* screen = screenOf(w);
    return screen != nullptr && screen != w && screen->isVisible();
  }

  // A control shown while the focus is elsewhere on its screen remembers
  // where the focus was, to give it back when it hides.
  void noteOpener(QWidget* w) {
    // Where the focus stands in for a control hidden or disabled on the way,
    // that control opened it.
    QWidget* opener = owner();
    if (w->isWindow() || opener == nullptr || within(opener, w) || !onShownScreen(w) ||
        screenOf(opener) != screenOf(w))
      return;
    openers_.insert(w, Shown{w, opener});
  }

  QWidget* openerOf(QWidget* w) const {
    const auto at = openers_.constFind(w);
    return at != openers_.cend() && at->control == w ? at->opener.data() : nullptr;
  }

  void hidden(QWidget* w) {
    if (w->isWindow()) return;
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && within(focus, w) && onShownScreen(w)) moveAway(w);
    else if (heldWhileAway(w, true)) moveAway(w);
    openers_.remove(w);
  }

  // While a box or another window has the live focus, the program's window
  // keeps the control it gives the focus back to; taken away meanwhile, the
  // toolkit would give it to the next one in the order of making. Which one
  // it keeps: for a hide, the window's own (the program may have moved it
  // since); for a disable, the one it had when it went away (the toolkit
  // has already passed it on).
  bool heldWhileAway(const QWidget* w, bool hidden) const {
    QWidget* window = w->window();
    QWidget* kept = hidden ? window->focusWidget() : kept_.value(window).data();
    return kept != nullptr && kept_.contains(window) && within(kept, w) && !window->isActiveWindow() &&
           onShownScreen(kept);
  }

  void focusChanged(QWidget* old, QWidget* now) {
    // The control the window gives the focus back to when it is active again.
    if (now != nullptr) kept_.remove(now->window());
    if (old != nullptr && (now == nullptr || now->window() != old->window())) kept_.insert(old->window(), old);
    if (moving_) return;
    if (now != nullptr && onShownScreen(now) && !usable(now)) {
      moveAway(now);
      return;
    }
    // The user or the screen chose where it goes; or the window passed it on
    // from a control it has just disabled (it disables it first), which the
    // control's EnabledChange, sent next, corrects.
    last_ = old != nullptr && !old->isEnabled() ? Change{old, now, standIn_, displaced_} : Change{};
    standIn_ = nullptr;
    displaced_ = nullptr;
  }

  // Disabling the control that had the focus sent it on in the order of
  // making, or dropped it: it goes on as the rule says instead.
  void disabled(QWidget* w) {
    if (!w->isEnabled() && heldWhileAway(w, false)) {
      moveAway(w);
      return;
    }
    if (w->isEnabled() || last_.old != w || QApplication::focusWidget() != last_.now || !onShownScreen(w)) return;
    standIn_ = last_.standIn;
    displaced_ = last_.displaced;
    last_ = {};
    moveAway(w);
  }

  void moveAway(QWidget* lost) {
    QWidget* screen = screenOf(lost);
    QWidget* to = openerOf(lost);
    if (!usable(to) || within(to, lost) || screenOf(to) != screen || (to->focusPolicy() & Qt::TabFocus) == 0 ||
        leavesOrDestroys(to)) {
      // The next control in reading order, round to the first; one that
      // leaves or destroys only when nothing else is left.
      to = nullptr;
      std::vector<QWidget*> chain = readingOrder(screen);
      std::erase_if(chain, [lost](const QWidget* w) { return within(w, lost); });
      const auto lostAt = placeOn(lost, screen);
      // Those after it first, then those before it, each in reading order.
      std::stable_partition(chain.begin(), chain.end(), [&](const QWidget* w) { return placeOn(w, screen) > lostAt; });
      const auto plain =
          std::find_if(chain.begin(), chain.end(), [](const QWidget* w) { return !leavesOrDestroys(w); });
      if (plain != chain.end()) to = *plain;
      else if (!chain.empty()) to = chain.front();
    }
    // A stand-in taken away in turn keeps the control first displaced.
    if (lost != standIn_ || displaced_ == nullptr) displaced_ = lost;
    standIn_ = to;
    if (to == nullptr) return;
    moving_ = true;
    to->setFocus(Qt::OtherFocusReason);
    moving_ = false;
    if (!to->window()->isActiveWindow()) kept_.insert(to->window(), to);  // given once it is active again
  }

 public:
  static inline FocusGuard* installed = nullptr;

  QWidget* owner() const {
    QWidget* focus = QApplication::focusWidget();
    const bool standingIn = focus == nullptr || focus == standIn_ || !usable(focus);
    return standingIn && displaced_ != nullptr ? displaced_.data() : focus;
  }

 private:
  struct Change {
    QPointer<QWidget> old, now, standIn, displaced;
  };

  QHash<QWidget*, Shown> openers_;
  Change last_;  // the last move of the focus not made here
  bool moving_ = false;
  QPointer<QWidget> standIn_;    // where the focus went last when its control was taken away
  QPointer<QWidget> displaced_;  // and that control
  QHash<const QWidget*, QPointer<QWidget>> kept_;  // each window's focus while another has it
};

}  // namespace

void installFocusGuard(QApplication& app) {
  static constexpr const char* kInstalled = "editorFocusGuard";
  if (app.property(kInstalled).toBool()) return;
  app.setProperty(kInstalled, true);
  FocusGuard::installed = new FocusGuard(app);
}

QWidget* focusOwner() {
  return FocusGuard::installed != nullptr ? FocusGuard::installed->owner() : QApplication::focusWidget();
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
  QWidget* focus = focusOwner();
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
  // The screen shows again, or enables, the controls the box hid only after
  // it closed; a focus the user moved meanwhile stays where it is.
  QPointer<QWidget> at = QApplication::focusWidget();
  waiting_ = back;
  back->installEventFilter(this);
  QTimer::singleShot(0, back, [this, back, giveBack, at] {
    if (waiting_ != back) return;
    waiting_ = nullptr;
    back->removeEventFilter(this);
    if (QApplication::focusWidget() == at) giveBack();
  });
}

bool BoxFocus::eventFilter(QObject* watched, QEvent* event) {
  if (watched == waiting_ && (event->type() == QEvent::EnabledChange || event->type() == QEvent::Show) &&
      waiting_->isVisible() && waiting_->isEnabled()) {
    QWidget* back = waiting_;
    waiting_ = nullptr;
    back->removeEventFilter(this);
    // Still within the closing (the timer below has not run): nothing the
    // user did has moved the focus since.
    back->setFocus(Qt::ActiveWindowFocusReason);
    return QObject::eventFilter(watched, event);
  }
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

#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "ui/HiddenWhileOpen.h"

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace editor {

class BoxFocus;
class LabelButton;

// The in-screen box that takes one number: a framed panel with a title, the
// current value, the entry, a range text, "Cancel" and "Confirm". Its controls
// are children of the screen, found there by name; the screen's ShowValueBox
// and HideValueBox open and close it and set the enabled state around it.
class ValueBox : public QObject {
  Q_OBJECT

 public:
  explicit ValueBox(QWidget* screen);

  // Fills and shows the box; the entry takes the focus with its whole text
  // selected. Escape acts as Cancel; closing gives the focus back.
  void open(const QString& header, const QString& currentValue, const QString& text,
            const QString& info);
  void close();
  bool isOpen() const { return open_; }

  // What the box's buttons do; the screen decides.
  std::function<void()> confirmClicked, cancelClicked;

  QFrame* Shape2;
  QLabel* BoxHeader;
  QLabel* BoxCurrentValue;
  QLabel* BoxTextHeader;
  QLineEdit* BoxText;
  QLabel* BoxInfo;
  LabelButton* BoxCancel;
  LabelButton* BoxConfirm;

 private:
  std::vector<QWidget*> parts() const;

  bool open_ = false;
  BoxFocus* keys_;
  HiddenWhileOpen under_;  // the screen's controls the frame would cut across
};

}  // namespace editor

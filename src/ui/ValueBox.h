#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace editor {

class LabelButton;

// The in-screen box that takes one number: a framed panel with a title, the
// current value, the entry, a range text, "Cancel" and "Confirm". Its controls
// are children of the screen, found there by name; the screen's ShowValueBox
// and HideValueBox open and close it and set the enabled state around it.
class ValueBox : public QObject {
  Q_OBJECT

 public:
  explicit ValueBox(QWidget* screen);

  // Fills and shows the box; the entry's whole text is selected, the focus is not moved.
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
  bool open_ = false;
};

}  // namespace editor

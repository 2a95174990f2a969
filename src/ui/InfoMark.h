#pragma once
#include <QString>

class QLabel;
class QWidget;

namespace editor {

class LabelButton;

// An information mark: a white bold "i" (`mark`) on a blue circle with a
// white border (`circle`), each its own control as the screens name them.
struct InfoMark {
  QLabel* circle;
  LabelButton* mark;
  void setToolTip(const QString& tip);
  void setVisible(bool visible);
  // For a mark whose text is all it has: Enter, Space or a click shows it,
  // as hovering does.
  void showTipWhenPressed();
};

// Places the mark in a square of `sizeTwips` at left, top (twips).
InfoMark makeInfoMark(QWidget* parent, const char* markName, const char* circleName, int left,
                      int top, int sizeTwips, double points);

}  // namespace editor

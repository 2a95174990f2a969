/*
 * Builds an information mark from two controls stacked in one square: a round label drawn by a
 * style sheet, with a transparent "i" button raised over it. The tooltip and visibility are always
 * set on both, so they act as one. showTipWhenPressed lets a click or a key show the tip.
 */
#include "ui/InfoMark.h"

#include <QLabel>
#include <QToolTip>

#include "ui/Colours.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/Placement.h"

namespace editor {

InfoMark makeInfoMark(QWidget* parent, const char* markName, const char* circleName, int left,
                      int top, int sizeTwips, double points) {
  InfoMark m;
  m.circle = new QLabel(parent);
  m.circle->setObjectName(QString::fromLatin1(circleName));
  placeTwips(m.circle, left, top, sizeTwips, sizeTwips);
  // A radius of half the height turns the square into a circle: a square 20 pixels high gets a
  // 10px radius.
  m.circle->setStyleSheet(QStringLiteral("QLabel { background-color: %1; border: 1px solid white; "
                                         "border-radius: %2px; }")
                              .arg(toQColor(0x00FF0000).name())
                              .arg(m.circle->height() / 2));
  m.mark = new LabelButton(QStringLiteral("i"), parent);
  m.mark->setObjectName(QString::fromLatin1(markName));
  m.mark->setAlignment(Qt::AlignCenter);
  // Transparent, so the circle beneath shows through.
  m.mark->setAttribute(Qt::WA_TranslucentBackground);
  setForeColour(m.mark, White);
  setEditorFont(m.mark, points);
  placeTwips(m.mark, left, top, sizeTwips, sizeTwips);
  // Raised so that the button, not the circle, takes clicks and hovering.
  m.mark->raise();
  return m;
}

void InfoMark::setToolTip(const QString& tip) {
  circle->setToolTip(tip);
  mark->setToolTip(tip);
}

void InfoMark::showTipWhenPressed() {
  LabelButton* shown = mark;
  // The tip is read at the moment of pressing, so a tip set after this call is the one shown. It
  // opens at the mark's bottom-left corner.
  QObject::connect(mark, &LabelButton::clicked, mark, [shown] {
    QToolTip::showText(shown->mapToGlobal(shown->rect().bottomLeft()), shown->toolTip(), shown);
  });
}

void InfoMark::setVisible(bool visible) {
  circle->setVisible(visible);
  mark->setVisible(visible);
}

}  // namespace editor

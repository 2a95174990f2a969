/*
 * Makes the editor's font, bold by default, and sets it on widgets, sized in pixels rather than
 * points.
 */
#include "ui/EditorFont.h"

#include <QWidget>
#include <cmath>

namespace editor {

QFont editorFont(double points, bool bold) {
  QFont font(QString::fromLatin1(kEditorFontFamily));
  // 9.75 points gives 9.75 × 96 / 72 = 13 pixels.
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

void setEditorFont(QWidget* widget, double points, bool bold) {
  widget->setFont(editorFont(points, bold));
}

}  // namespace editor

#pragma once
#include <QFont>

class QWidget;

namespace editor {

// The font of every control. Sizes are given in points as on the forms and
// drawn at 96 pixels an inch whatever the screen reports, so layouts hold.
inline constexpr const char* kEditorFontFamily = "DejaVu Sans";

QFont editorFont(double points, bool bold = true);
void setEditorFont(QWidget* widget, double points, bool bold = true);

}  // namespace editor

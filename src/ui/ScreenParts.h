#pragma once
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace editor {

// A full screen of the window: its name, the program's caption, the fixed
// size and white on dark blue.
void setUpScreen(QWidget* screen, const char* objectName);

// The small windows' backdrop: a dark blue gradient under every control,
// stretched over the whole window (call once its size is fixed).
QLabel* addBackdrop(QWidget* window);

// The heading of a section's screen, one look and place for all of them:
// white bold text centred on a black band (the heading picture), near the top.
inline constexpr double kScreenHeadingPoints = 20.25;
QLabel* makeScreenHeading(QWidget* screen, const char* name, const QString& caption);

// A text box, black on white, whose typing is limited to `typingLimit`
// characters (-1: none) of Windows-1252.
QLineEdit* makeTextBox(QWidget* parent, const char* name, int typingLimit, double points);

// The panel of an in-screen edit box: a yellow border round a black fill.
QFrame* makeBoxPanel(QWidget* screen, const char* objectName);

}  // namespace editor

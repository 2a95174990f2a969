/*
 * Builds the pieces that the editor's screens share: a screen's own setup, the small windows'
 * backdrop, a section heading, text boxes with a typing limit and the panel of an in-screen box.
 * Each helper gives the widget it creates or changes an object name, then sets its colours and
 * font through the program's colour and font helpers.
 */
#include "ui/ScreenParts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "ui/Colours.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/LaterPicture.h"
#include "ui/Placement.h"
#include "ui/TypingLimiter.h"

namespace editor {

void setUpScreen(QWidget* screen, const char* objectName) {
  screen->setObjectName(QString::fromLatin1(objectName));
  screen->setWindowTitle(QStringLiteral("Quazmire: Tollvane Edition - Zovudora Ziva Vozu Varede"));
  screen->setFixedSize(screenSize());
  setBackColour(screen, DarkBlue);
  setForeColour(screen, White);
}

QLabel* addBackdrop(QWidget* window) {
  QLabel* backdrop = makeLabel(window, QStringLiteral("Background"));
  setPictureWhenShown(backdrop, QStringLiteral(":/images/errorlog_background.png"));
  backdrop->setScaledContents(true);
  // The geometry is taken from the window's size now, so a later resize leaves the backdrop at its
  // old size.
  backdrop->setGeometry(window->rect());
  // Puts the backdrop beneath the controls already on the window, so it never covers them.
  backdrop->lower();
  return backdrop;
}

QLabel* makeScreenHeading(QWidget* screen, const char* name, const QString& caption) {
  QLabel* heading = makeLabel(screen, QString::fromLatin1(name), caption);
  heading->setAlignment(Qt::AlignCenter);
  setBackColour(heading, Black);
  setForeColour(heading, White);
  setEditorFont(heading, kScreenHeadingPoints);
  // At 15 twips a pixel this band stands 51 pixels from the left and 15 from the top, and is 897
  // by 42 pixels.
  placeTwips(heading, 765, 225, 13455, 630);
  return heading;
}

QLineEdit* makeTextBox(QWidget* parent, const char* name, int typingLimit, double points) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  // The box is new and has no validator yet, so this call installs a fresh limiter on it.
  setTypingLimit(box, typingLimit);
  setBackColour(box, White);
  setForeColour(box, Black);
  setEditorFont(box, points);
  return box;
}

QFrame* makeBoxPanel(QWidget* screen, const char* objectName) {
  auto* panel = new QFrame(screen);
  panel->setObjectName(QString::fromLatin1(objectName));
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel->setLineWidth(2);
  // Without auto fill the frame would not paint its black back colour behind its children.
  panel->setAutoFillBackground(true);
  setBackColour(panel, Black);
  setForeColour(panel, 0x0000FFFF);  // yellow
  return panel;
}

}  // namespace editor

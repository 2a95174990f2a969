/*
 * Sets up the application, builds the editor over the current game folder, and runs it unless the
 * start-up checks fail.
 */
#include <QApplication>

#include "app/editor_app.h"
#include "common/paths.h"
#include "ui/Services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  editor::setUpApplication(app);
  editor::QtServices real;
  editor::EditorApp program(real.services, editor::currentGameFolder());
  if (!program.startUp()) return 0;
  program.show();
  return QApplication::exec();
}

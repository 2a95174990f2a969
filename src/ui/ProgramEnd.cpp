#include "ui/ProgramEnd.h"

#include <QCoreApplication>

namespace editor {

void QtProgramEnd::endProgram() {
  // Leaves every event loop, nested ones too; main returns and the windows go
  // with it. Nothing is saved on the way.
  QCoreApplication::exit(0);
}

}  // namespace editor

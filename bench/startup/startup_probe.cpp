// Starts the editor, or a bare Qt window in its place, and ends the process
// once the first shown window has been painted and the event loop is idle
// again: bench/startup.sh times whole runs of both, as a start-up cannot be
// repeated in one process. Both end the same way, without tearing down.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/editor_app.h"
#include "common/paths.h"
#include "ui/Services.h"

namespace {

class PaintSeen : public QObject {
 public:
  bool seen = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) seen = true;
    return false;
  }
};

// Runs after whatever the show queued; ends once a paint has been seen.
void endOncePainted(PaintSeen& paint) {
  if (paint.seen) {
    std::fflush(nullptr);
    std::_Exit(0);
  }
  QTimer::singleShot(0, qApp, [&paint] { endOncePainted(paint); });
}

}  // namespace

int main(int argc, char** argv) {
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  QApplication app(argc, argv);
  PaintSeen paint;
  app.installEventFilter(&paint);
  if (bare) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    endOncePainted(paint);
    return QApplication::exec();
  }
  editor::setUpApplication(app);
  editor::QtServices real;
  editor::EditorApp program(real.services, editor::currentGameFolder());
  if (!program.startUp()) return 1;
  program.show();
  endOncePainted(paint);
  return QApplication::exec();
}

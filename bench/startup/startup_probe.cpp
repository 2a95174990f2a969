// Starts the editor, or a bare Qt window in its place, and ends the process
// once the window the user waits for (the title screen, or the bare window)
// has been painted and its pixels have reached the display server:
// bench/startup.sh times whole runs of both, as a start-up cannot be repeated
// in one process. Both end the same way, without tearing down.
#include <dlfcn.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/editor_app.h"
#include "common/paths.h"
#include "ui/Placement.h"
#include "ui/Services.h"

namespace {

// Sees the paint of the one widget the probe waits for.
class PaintSeen : public QObject {
 public:
  explicit PaintSeen(QString target) : target_(std::move(target)) {}
  bool seen = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->objectName() == target_) seen = true;
    return false;
  }

 private:
  QString target_;
};

// On X the painted image is only queued to the server when the paint ends: a
// round trip waits until the server has taken it. libxcb is already loaded by
// the platform plugin, so it is looked up rather than linked.
void waitForDisplayServer() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (xcb == nullptr) return;
  struct Cookie {
    unsigned int sequence;
  };
  using Ask = Cookie (*)(void*);
  using Reply = void* (*)(void*, Cookie, void**);
  auto ask = reinterpret_cast<Ask>(dlsym(xcb, "xcb_get_input_focus"));
  auto reply = reinterpret_cast<Reply>(dlsym(xcb, "xcb_get_input_focus_reply"));
  if (ask == nullptr || reply == nullptr) return;
  void* connection = x11->connection();
  std::free(reply(connection, ask(connection), nullptr));
}

// Runs after whatever the show queued; ends once the paint has been seen, at
// the first turn of the event loop after it (the paint's flush is done by then).
void endOncePainted(PaintSeen& paint) {
  if (paint.seen) {
    waitForDisplayServer();
    std::fflush(nullptr);
    std::_Exit(0);
  }
  QTimer::singleShot(0, qApp, [&paint] { endOncePainted(paint); });
}

}  // namespace

int main(int argc, char** argv) {
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  QApplication app(argc, argv);
  PaintSeen paint(bare ? QStringLiteral("BareWindow") : QStringLiteral("TitleScreen"));
  app.installEventFilter(&paint);
  if (bare) {
    QWidget window;
    window.setObjectName(QStringLiteral("BareWindow"));
    window.resize(editor::screenSize());  // as many pixels as the title screen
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

#pragma once
#include "common/random.h"
#include "ui/Clipboard.h"
#include "ui/Dialogs.h"
#include "ui/ProgramEnd.h"
#include "ui/WebOpener.h"

namespace editor {

// Everything outside the program that a screen reaches: set up once by the
// program, replaced by fakes in tests.
struct Services {
  Dialogs& dialogs;
  WebOpener& web;
  Clipboard& clipboard;
  Random& random;
  ProgramEnd& programEnd;
};

// The real services of the running program.
class QtServices {
 public:
  QtServices() : services{dialogs_, web_, clipboard_, random_, programEnd_} {}
  QtServices(const QtServices&) = delete;
  QtServices& operator=(const QtServices&) = delete;

 private:
  QtDialogs dialogs_;
  DesktopWebOpener web_;
  QtClipboard clipboard_;
  EngineRandom random_;
  QtProgramEnd programEnd_;

 public:
  Services services;
};

}  // namespace editor

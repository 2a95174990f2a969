// Screen tests run on Qt's offscreen platform unless told otherwise.
#include <gmock/gmock.h>

#include <QApplication>
#include <cstdlib>

#include "ui/ControlLook.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The program's look, as the program sets it.
  editor::installControlLook(app);
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}

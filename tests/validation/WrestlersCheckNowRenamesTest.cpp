#include <gtest/gtest.h>

#include <QWidget>

#include "support/FakeServices.h"
#include "support/temp_dir.h"
#include "support/trimmed_name_pack.h"
#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "validation/WrestlersCheckNowAction.h"

namespace editor {
namespace {

// The names the check stores trimmed reach every file that holds them before
// the check says all is clear.
TEST(WrestlersCheckNowRenames, trimmedNames_carriedIntoEveryFileBeforeAllClear) {
  TempDir dir;
  Session session;
  FakeServices fakes;
  QWidget overview;
  ErrorLogWindow errorLog{session, fakes.programEnd};
  WrestlersCheckNowAction checkNow{session, fakes.services, errorLog, overview};
  TrimmedNamePack pack;
  ASSERT_NO_FATAL_FAILURE(pack.open(dir.path() / "game", session));

  checkNow.run();

  EXPECT_EQ(pack.filesNotClean(), "");
  EXPECT_EQ(session.overview.WrestlersInfo2.colour, StatusColour::Green);
  const std::vector<ShownBox> shown = fakes.dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, QString("Check completed, no errors were found in any wrestlers."));
}

}  // namespace
}  // namespace editor

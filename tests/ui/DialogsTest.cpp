#include <gmock/gmock.h>

#include <filesystem>

#include "common/pack_change.h"
#include "common/text_file.h"
#include "support/FakeServices.h"
#include "support/read_only.h"
#include "support/temp_dir.h"
#include "ui/Dialogs.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
using ::testing::ElementsAre;

// A recovery a read carried out (its caller only reads on) is told before the
// program's next box, whichever kind it is, and only once.
TEST(DialogsTest, recoveryOfAReadIsToldBeforeTheNextBox) {
  takeRecoveryNotes();  // what other tests' reads left
  TempDir dir;
  const fs::path pack = dir.path() / "Data Packs" / "P";
  fs::create_directories(pack);
  ASSERT_TRUE(saveLines(pack / "a.qz1", {"old a"}));
  ASSERT_TRUE(saveLines(pack / "b.qz1", {"old b"}));
  {
    PackChange change(pack);
    ASSERT_TRUE(saveLines(pack / "a.qz1", {"new a"}));
    ASSERT_TRUE(saveLines(pack / "b.qz1", {"new b"}));
    StepHook failSecondRename([](int step) { return step == 4; });
    ASSERT_FALSE(change.commit());
    ASSERT_TRUE(change.made());
  }
  ASSERT_EQ(readLines(pack / "b.qz1"), Lines{"new b"});

  FakeDialogs dialogs;
  dialogs.answer(Answer::Yes);
  EXPECT_EQ(dialogs.askYesNo(QStringLiteral("Go on?")), Answer::Yes);
  dialogs.warning(QStringLiteral("Later"));
  EXPECT_THAT(dialogs.take(),
              ElementsAre(informationBox(QStringLiteral(
                              "An interrupted save was completed: a.qz1, b.qz1.")),
                          questionBox(QStringLiteral("Go on?")), warningBox(QStringLiteral("Later"))));
}

}  // namespace
}  // namespace editor

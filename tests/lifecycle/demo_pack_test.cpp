/*
 * Covers the bundled demo pack. One test regenerates it into the source tree, from the
 * synthetic-pack writer and the game's default main data, and is skipped unless an environment
 * variable asks for it. The other opens a copy with OpenPack and requires no messages, main data
 * bytes left unchanged, green statuses, and passing wrestler and per-row fed checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "pack/main_data.h"
#include "common/paths.h"
#include "lifecycle/pack_open.h"
#include "support/fake_random.h"
#include "support/temp_dir.h"
#include "synthetic_pack.h"
#include "validation/promotion_walk.h"
#include "validation/wrestlers_check.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

const char* const kDemoPack = "Tollvane Demo";

// The bundled demo pack is generated; EDITOR_WRITE_DEMO_PACK=1 writes it anew
// into the source tree (after a change of the generator or of the game's
// default main data, whose game lines it carries).
TEST(DemoPack, regenerate) {
  const char* write = std::getenv("EDITOR_WRITE_DEMO_PACK");
  // Any value other than exactly "1", or no variable at all, skips the rewrite.
  if (!write || std::string(write) != "1") GTEST_SKIP() << "set EDITOR_WRITE_DEMO_PACK=1 to rewrite";
  const fs::path game = demoGameSource();
  SyntheticPackOptions options;
  options.name = kDemoPack;
  options.description =
      "A small demo pack: three promotions with their championships and feuds, forty "
      "wrestlers, a few relationships between the promotions and some alter egos.";
  options.author = "Tollvane Team";
  options.baseMainData = *readLines(defaultMainDataPath(game));
  // The old pack folder is removed first, so no file from an earlier version survives in the new
  // one.
  fs::remove_all(packDir(game, kDemoPack));
  ASSERT_TRUE(writeSyntheticPack(game, options).ok());
}

TEST(DemoPack, opensCleanAndPassesTheChecks) {
  TempDir tmp;
  Session session;
  session.model.gameFolder = copyDemoGame(tmp.path());
  const fs::path pack = packDir(session.model.gameFolder, kDemoPack);
  // The bytes are kept so the open can be shown to leave the main data file untouched.
  const std::string before = *readBytes(pack / kMainDataFileName);

  const OpenResult r = OpenPack(session, kDemoPack);
  ASSERT_TRUE(r.opened);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(*readBytes(pack / kMainDataFileName), before);
  EXPECT_EQ(session.overview.KeyDetailsInfo.caption, "Complete");
  EXPECT_EQ(session.overview.WrestlersInfo.colour, StatusColour::Green);
  EXPECT_EQ(session.overview.PromotionsInfo.colour, StatusColour::Green);
  EXPECT_EQ(session.overview.AlterEgosInfo.colour, StatusColour::Green);

  FakeRandom noDraws;  // a valid pack renews no contract
  EXPECT_TRUE(CheckWrestlersFile(session.model, session.checks, noDraws))
      << session.checks.ErrorsFound;
  bool anyErrors = false;
  // Every fed table row is checked in turn with the same anyErrors flag, and each row's failure
  // prints the fed errors gathered so far.
  for (std::size_t row = 0; row < session.model.fedTable.size(); ++row)
    EXPECT_FALSE(
        IndividualFedCheck(session.model, session.checks, session.overview, row, anyErrors).failed)
        << session.checks.FedErrors;
}

}  // namespace
}  // namespace editor

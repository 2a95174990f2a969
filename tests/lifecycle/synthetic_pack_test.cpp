/*
 * Writes generated packs of several sizes, opens each with no message and checks that the loaded
 * tables match the requested counts and that the wrestlers file and every promotion pass their
 * checks with no errors or warnings. A second test builds a very large pack in memory only and
 * checks that no two wrestlers share a name and no two promotions share initials.
 */
#include "synthetic_pack.h"

#include <gtest/gtest.h>

#include <set>

#include "lifecycle/pack_open.h"
#include "support/fake_random.h"
#include "support/temp_dir.h"
#include "validation/promotion_walk.h"
#include "validation/wrestlers_check.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

// The generated pack must open without a message and pass every check, so that
// the benchmarks measure the clean path and the demo pack is a sound example.
TEST(SyntheticPack, opensCleanAndPassesTheChecks) {
  const SyntheticPackSize sizes[] = {
      {40, 3, 4, 2, 2, 5},         // the demo pack's shape
      {300, 12, 20, 10, 40, 100},  // every promotion level, titles and feuds in numbers
      {30, 0, 0, 0, 0, 0},         // free agents only
  };
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.wrestlers);
    TempDir tmp;
    Session session;
    session.model.gameFolder = tmp.path() / "game";
    SyntheticPackOptions options;
    options.name = "Generated";
    options.size = size;
    // Venues follow the alter-ego count, so the free-agents size writes no venues and its venues
    // status is expected orange rather than green.
    options.venues = size.alterEgos;
    ASSERT_TRUE(writeSyntheticPack(session.model.gameFolder, options).ok());

    const OpenResult r = OpenPack(session, "Generated");
    ASSERT_TRUE(r.opened);
    for (const auto& m : r.messages) ADD_FAILURE() << m.text;
    EXPECT_EQ(session.model.roster.size(), size.wrestlers);
    EXPECT_EQ(session.model.fedTable.size(), size.promotions);
    EXPECT_EQ(session.model.PromRelList.size(), size.relationships);
    // Each unit of the alterEgos size yields four entries in the loaded list.
    EXPECT_EQ(session.model.AlterEgos.size(), 4 * size.alterEgos);
    EXPECT_EQ(session.overview.VenuesInfo.colour,
              size.alterEgos ? StatusColour::Green : StatusColour::Orange);
    EXPECT_EQ(session.overview.KeyDetailsInfo.caption, "Complete");
    EXPECT_EQ(session.overview.OverviewHeading,
              "Data Pack: Generated / Start: Sunday, 1st May 2022");

    FakeRandom noDraws;  // a valid pack renews no contract
    EXPECT_TRUE(CheckWrestlersFile(session.model, session.checks, noDraws))
        << session.checks.ErrorsFound;
    EXPECT_EQ(session.checks.WarningsFound, "");
    bool anyErrors = false;
    // Rows are walked by index with one anyErrors and one checks object carried across steps, so
    // warnings are read after every step rather than once at the end.
    for (std::size_t row = 0; row < size.promotions; ++row) {
      const FedWalkStep step =
          IndividualFedCheck(session.model, session.checks, session.overview, row, anyErrors);
      EXPECT_FALSE(step.failed) << session.model.fedTable[row].ListOfFedFiles
                                << session.checks.FedErrors;
      EXPECT_EQ(session.checks.WarningsFound, "") << session.model.fedTable[row].ListOfFedFiles;
    }
  }
}

TEST(SyntheticPack, namesAreUniqueAtLargeSizes) {
  SyntheticPackOptions options;
  options.size = {15000, 150, 1, 0, 0, 0};
  const SyntheticPack pack = makeSyntheticPack(options);
  std::set<std::string> names, initials;
  for (const auto& w : pack.wrestlers) names.insert(w.NormalName);
  // The first line of a promotion file holds its initials, so this set counts distinct initials.
  for (const auto& p : pack.promotions) initials.insert(p.fedfile[0]);
  EXPECT_EQ(names.size(), 15000u);
  EXPECT_EQ(initials.size(), 150u);
}

}  // namespace
}  // namespace editor

#include <gtest/gtest.h>

#include "lifecycle/pack_open.h"
#include "support/fake_random.h"
#include "support/temp_dir.h"
#include "support/trimmed_name_pack.h"
#include "validation/checked_wrestlers_write.h"
#include "validation/confirmation_sequence.h"
#include "validation/promotion_walk.h"
#include "validation/wrestlers_check.h"

namespace editor {
namespace {

// The pack opens again without a message and every promotion passes its check,
// so no file names a wrestler the others no longer know.
void expectOpensAndChecksClean(Session& session, const std::string& name) {
  Session again;
  again.model.gameFolder = session.model.gameFolder;
  const OpenResult opened = OpenPack(again, name);
  ASSERT_TRUE(opened.opened);
  for (const auto& m : opened.messages) ADD_FAILURE() << m.text;
  bool anyErrors = false;
  for (std::size_t row = 0; row < again.model.fedTable.size(); ++row) {
    const FedWalkStep step = IndividualFedCheck(again.model, again.checks, again.overview, row, anyErrors);
    EXPECT_FALSE(step.failed) << again.checks.FedErrors;
  }
  EXPECT_FALSE(anyErrors);
}

// The checks store names trimmed: each one is carried into every file that
// holds it, as the roster's Save does.
TEST(TrimmedNames, theWrestlersCheckStoreCarriesThemEverywhere) {
  TempDir dir;
  Session session;
  TrimmedNamePack pack;
  ASSERT_NO_FATAL_FAILURE(pack.open(dir.path() / "game", session));
  ASSERT_NE(pack.filesNotClean(), "");

  FakeRandom random;
  const std::optional<RenameMap> renames = CheckWrestlersForStore(session.model, session.checks, random);
  ASSERT_TRUE(renames) << session.checks.ErrorsFound;
  EXPECT_EQ(renames->size(), pack.names);
  EXPECT_EQ(renames->at("Quinn Quarry "), "Quinn Quarry");
  const CheckedWrestlersStore stored = storeCheckedWrestlers(session.model, *renames);
  ASSERT_TRUE(stored.status) << stored.status.error();
  EXPECT_EQ(pack.filesNotClean(), "");
  for (const WrestlerRecord& w : session.model.roster) EXPECT_EQ(w.OriginalName, w.NormalName);
  ASSERT_NO_FATAL_FAILURE(expectOpensAndChecksClean(session, "Trimmed Names"));
}

TEST(TrimmedNames, confirmationCarriesThemAndIsVerified) {
  TempDir dir;
  Session session;
  TrimmedNamePack pack;
  ASSERT_NO_FATAL_FAILURE(pack.open(dir.path() / "game", session));

  FakeRandom random;
  ConfirmationSequence seq(session, realConfirmationSteps(random, [] { return true; }));
  seq.start();
  while (seq.timerEnabled()) {
    const auto r = seq.tick();
    ASSERT_FALSE(r.errorLog) << r.errorLog->text;
  }
  EXPECT_TRUE(seq.verified());
  EXPECT_EQ(pack.filesNotClean(), "");
  ASSERT_NO_FATAL_FAILURE(expectOpensAndChecksClean(session, "Trimmed Names"));
}

// Renames that cannot be carried apart are an error of the check: nothing is
// stored, so no file is left behind the others.
TEST(TrimmedNames, aPlanThatCannotBeCarriedIsAnError) {
  PackModel model;
  model.roster = {WrestlerRecord{}, WrestlerRecord{}};
  model.roster[0].OriginalName = "A";
  model.roster[0].NormalName = "B ";
  model.roster[1].OriginalName = "B";
  model.roster[1].NormalName = "C";
  CheckState checks;
  FakeRandom random;
  EXPECT_FALSE(CheckWrestlersForStore(model, checks, random));
  EXPECT_EQ(checks.ErrorsFound, "\r\n- " + renameConflictMessage(RenameConflict{"B", {}, {}}));
}

// A check that stops on another error stores nothing, so the roster keeps
// the names the pack's files hold: the promotions still find their wrestlers.
TEST(TrimmedNames, aCheckStoppedByErrors_leavesTheNamesAsOnDisk) {
  TempDir dir;
  Session session;
  TrimmedNamePack pack;
  ASSERT_NO_FATAL_FAILURE(pack.open(dir.path() / "game", session));
  const std::string files = pack.filesNotClean();
  session.model.roster.back().Gender = "Neither";
  // A manager named by a trimmed name keeps it, as his wrestler does.
  WrestlerRecord& managed =
      session.model.roster.front().NormalName == "Quinn Quarry " ? session.model.roster[1]
                                                                 : session.model.roster.front();
  managed.ManagerName = "Quinn Quarry ";
  std::vector<std::string> names;
  for (const WrestlerRecord& w : session.model.roster) names.push_back(w.NormalName);

  FakeRandom random;
  EXPECT_FALSE(CheckWrestlersForStore(session.model, session.checks, random));
  EXPECT_NE(session.checks.ErrorsFound.find("Gender for"), std::string::npos);
  std::vector<std::string> after;
  for (const WrestlerRecord& w : session.model.roster) after.push_back(w.NormalName);
  EXPECT_EQ(after, names);
  EXPECT_EQ(managed.ManagerName, "Quinn Quarry ");
  EXPECT_EQ(pack.filesNotClean(), files);
  bool anyErrors = false;
  for (std::size_t row = 0; row < session.model.fedTable.size(); ++row) {
    IndividualFedCheck(session.model, session.checks, session.overview, row, anyErrors);
    EXPECT_EQ(session.checks.FedErrors.find("do not exist"), std::string::npos)
        << session.checks.FedErrors;
  }
}

// Trims that would make two wrestlers one name are refused by the check,
// naming both, and nothing is written.
TEST(TrimmedNames, trimsThatCollide_refusedNamingBoth) {
  TempDir dir;
  Session session;
  TrimmedNamePack pack;
  ASSERT_NO_FATAL_FAILURE(pack.open(dir.path() / "game", session));
  const std::string files = pack.filesNotClean();
  WrestlerRecord twin = session.model.roster.front();
  for (const WrestlerRecord& w : session.model.roster)
    if (w.NormalName == "Quinn Quarry ") twin = w;
  ASSERT_EQ(twin.NormalName, "Quinn Quarry ");
  twin.NormalName = twin.OriginalName = " Quinn Quarry";
  session.model.roster.push_back(twin);

  FakeRandom random;
  EXPECT_FALSE(CheckWrestlersForStore(session.model, session.checks, random));
  EXPECT_NE(session.checks.ErrorsFound.find("The wrestlers 'Quinn Quarry ' and ' Quinn Quarry' "
                                            "would both be named 'Quinn Quarry'"),
            std::string::npos)
      << session.checks.ErrorsFound;
  EXPECT_EQ(pack.filesNotClean(), files);
}

}  // namespace
}  // namespace editor

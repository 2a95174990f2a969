/*
 * Drives a ConfirmationSequence with real steps, a FakeRandom and an always-yes callback,
 * collecting each error report's text.
 */
#include "support/confirm_run.h"

#include "support/fake_random.h"
#include "validation/confirmation_sequence.h"

namespace editor {

bool confirmToTheEnd(Session& session, std::string& shown) {
  FakeRandom random;
  ConfirmationSequence seq(session, realConfirmationSteps(random, [] { return true; }));
  seq.start();
  // The loop stops at 100 ticks even if the timer stays on. After each report it tries
  // continueChecks, and calls nextPromotion only when that returns false.
  for (int ticks = 0; seq.timerEnabled() && ticks < 100; ++ticks) {
    if (const auto r = seq.tick(); r.errorLog) {
      shown += r.errorLog->text + "|";
      seq.continueChecks() || seq.nextPromotion();
    }
  }
  return seq.verified();
}

}  // namespace editor

#include "validation/WrestlersCheckNowAction.h"

#include <memory>
#include <optional>

#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "ui/session.h"
#include "ui/BusyPointer.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "common/check_state.h"
#include "validation/checked_wrestlers_write.h"
#include "validation/wrestlers_check.h"

namespace editor {

WrestlersCheckNowAction::WrestlersCheckNowAction(Session& session, Services& services,
                                     ErrorLogWindow& errorLog, QWidget& overview)
    : session_(session), services_(services), errorLog_(errorLog), overview_(overview) {}

void WrestlersCheckNowAction::setChecked(bool errors) {
  session_.overview.WrestlersInfo2 = checkedStatus(errors);
  if (statusChanged) statusChanged();
}

bool WrestlersCheckNowAction::writeRoster(const RenameMap& renames) {
  PackModel& model = session_.model;
  const bool refused = model.wrestlersFileRefused;
  // A file the open could not read may still hold the only copy of the
  // wrestlers: it is replaced only when the user agrees, and kept aside.
  if (refused && services_.dialogs.askYesNo(
                     QuestionKind::Safe,
                     QString::fromStdString(replaceRefusedWrestlersQuestion(model.roster.size())),
                     DialogIcon::Question) != Answer::Yes)
    return false;
  const Status written = storeCheckedWrestlers(model, renames).status;
  if (!written) services_.dialogs.warning(fromCp1252Lines(written.error()));
  return written.ok();
}

void WrestlersCheckNowAction::run() {
  CheckState& checks = session_.checks;
  if (session_.model.roster.empty()) {
    services_.dialogs.information(QString::fromLatin1(kNoWrestlers));
    return;
  }

  // The names the check trims are carried into every file that holds them.
  std::optional<RenameMap> renames;
  {
    BusyPointer busy;
    checks.ErrorsFound.clear();
    checks.WarningsFound.clear();
    renames = CheckWrestlersForStore(session_.model, checks, services_.random);
  }

  if (!renames) {
    setChecked(true);
    // The repairs stay in the roster; nothing is written.
    errorLog_.setReport(std::string(kErrorsHeading) + "\r\n" + checks.ErrorsFound);
    errorLog_.setAction(QString::fromLatin1(ErrorLogAction::Next));
    errorLog_.showOver(&overview_);
    return;
  }

  // The panel turns green only once the file holds what was checked.
  if (!writeRoster(*renames)) return;
  setChecked(false);
  if (checks.WarningsFound.empty()) {
    services_.dialogs.information(QString::fromLatin1(kAllClear));
    return;
  }
  errorLog_.setReport(std::string(kWarningsHeading) + "\r\n" + checks.WarningsFound);
  errorLog_.setAction(QString::fromLatin1(ErrorLogAction::CloseWindow));
  errorLog_.showWhereItStands();
}

void connectWrestlersCheckNow(OverviewScreen& overview, Session& session, Services& services,
                              ErrorLogWindow& errorLog) {
  auto action = std::make_shared<WrestlersCheckNowAction>(session, services, errorLog, overview);
  action->statusChanged = [&overview] { overview.refresh(); };
  overview.wrestlersCheckNow = [action] { action->run(); };
}

}  // namespace editor

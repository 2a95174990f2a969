/*
 * Opens the pack picked on the title screen under a wait cursor and shows the open's messages. It
 * switches to the overview only when the open succeeded. connectOpenPack hooks this into the title
 * screen's openPack.
 */
#include "lifecycle/OpenPackAction.h"

#include <QApplication>
#include <QCursor>
#include <memory>

#include "lifecycle/OverviewScreen.h"
#include "lifecycle/TitleScreen.h"
#include "lifecycle/pack_open.h"
#include "ui/session.h"
#include "ui/Services.h"

namespace editor {

OpenPackAction::OpenPackAction(Session& session, Services& services, TitleScreen& title,
                               OverviewScreen& overview)
    : session_(session), services_(services), title_(title), overview_(overview) {}

bool OpenPackAction::run(const std::string& packName) {
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  const OpenResult result = OpenPack(session_, packName);
  services_.dialogs.showAll(result.messages);
  QApplication::restoreOverrideCursor();
  if (result.opened) overview_.showFrom(&title_);
  return result.opened;
}

void connectOpenPack(TitleScreen& title, OverviewScreen& overview, Session& session,
                     Services& services) {
  // The lambda holds the shared pointer, so the action lives as long as title.openPack keeps it.
  auto action = std::make_shared<OpenPackAction>(session, services, title, overview);
  title.openPack = [action](const std::string& packName) { action->run(packName); };
}

}  // namespace editor

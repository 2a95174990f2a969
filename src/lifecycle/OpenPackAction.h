#pragma once
#include <string>

namespace editor {

class OverviewScreen;
class TitleScreen;
struct Services;
struct Session;

// A click on a pack of the title screen's list: opens the pack, shows the open's
// messages in order, and when it opened shows the overview in place of the
// title screen. A refused pack leaves the title screen with its list.
class OpenPackAction {
 public:
  OpenPackAction(Session& session, Services& services, TitleScreen& title,
                 OverviewScreen& overview);

  // True when the overview is shown. The hourglass shows until the messages are read.
  bool run(const std::string& packName);

 private:
  Session& session_;
  Services& services_;
  TitleScreen& title_;
  OverviewScreen& overview_;
};

// Makes the title screen's pack list open packs through the action.
void connectOpenPack(TitleScreen& title, OverviewScreen& overview, Session& session,
                     Services& services);

}  // namespace editor

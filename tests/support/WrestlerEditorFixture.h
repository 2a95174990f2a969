#pragma once
#include <QString>
#include <filesystem>
#include <vector>

#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "ui/session.h"
#include "roster/RosterScreen.h"
#include "support/FakeServices.h"
#include "support/pack_builder.h"
#include "support/temp_dir.h"
#include "ui/MainWindow.h"
#include "wrestler_editor/WrestlerEditorScreen.h"

namespace editor {

// The roster and the wrestler editor over a pack starting 1 May 2022: ABC
// splits its roster and names the division "Cruisers" in slot 06; NOD neither
// splits nor has a division. The roster screen is open when the constructor
// returns, the screens wired as the program wires them.
struct WrestlerEditorFixture {
  TempDir dir;
  std::filesystem::path game;
  PackBuilder pack;
  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  OverviewScreen* overview;
  RosterScreen* roster;
  ErrorLogWindow errorLog;
  WrestlerEditorScreen* editor;

  explicit WrestlerEditorFixture(std::vector<WrestlerRecord> wrestlers);

  void click(QWidget* w);
  // Opens the listed wrestler of this name (the first of equal names).
  void openListed(const QString& name);
  std::vector<std::string> listed() const;
};

}  // namespace editor

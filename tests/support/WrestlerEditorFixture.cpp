/*
 * Sets up a temporary game folder holding a two-promotion pack, fills the session model to match
 * what was written, wires the overview, roster and wrestler editor screens, and clicks through to
 * the roster. Construction order matters, because the screens read the session and the pack on
 * disk. The helpers then drive the roster list: clicking, opening a named wrestler and reading the
 * names shown.
 */
#include "support/WrestlerEditorFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <utility>

#include "pack/promotion_file.h"
#include "ui/LabelButton.h"
#include "roster/RosterWiring.h"
#include "support/wrestler_builder.h"
#include "wrestler_editor/WrestlerEditorWiring.h"

namespace editor {

// Members are built in their header order, not in this list's order: dir comes before game, game
// before pack, fakes and session before the screens, and errorLog before editor, which takes it.
// Reordering the header's fields would let a member read one that is not built yet.
WrestlerEditorFixture::WrestlerEditorFixture(std::vector<WrestlerRecord> wrestlers)
    : game(makeGameFolder(dir.path())),
      pack(game, "Test Pack"),
      overview(new OverviewScreen(session, fakes.services, window)),
      roster(new RosterScreen(session, fakes.services, window)),
      errorLog(session, fakes.programEnd, &window),
      editor(new WrestlerEditorScreen(session, fakes.services, window, errorLog)) {
  Lines abc = samplePromotionLines("ABC");
  abc[fedIdx(fed_line::FedRosterSplit)] = "Yes";
  abc[fedIdx(fed_line::divisionLine(6))] = "Cruisers";
  pack.promotion("abc.fed", abc);
  pack.promotion("nod.fed", samplePromotionLines("NOD"));
  // The model points at the same game folder and pack name that the builder wrote, so anything the
  // screens read from disk finds abc.fed and nod.fed.
  session.model.gameFolder = game;
  session.model.identity.DataPackName = pack.name();
  setTestStartDate(session.model.identity);
  // The fed table gets one row per file, ABC first and NOD second, each pairing the file name with
  // its initials.
  for (auto [file, initials] : {std::pair{"abc.fed", "ABC"}, {"nod.fed", "NOD"}}) {
    FedTableRow row;
    row.ListOfFedFiles = file;
    row.ListOfFedInitials = initials;
    session.model.fedTable.push_back(row);
  }
  session.model.roster = std::move(wrestlers);
  // Every record starts with OriginalName equal to NormalName.
  for (auto& w : session.model.roster) w.OriginalName = w.NormalName;
  connectRosterScreen(*roster, *overview, errorLog);
  connectWrestlerEditor(*editor, *roster);
  window.show();
  // Focus moves only inside the active window.
  QApplication::setActiveWindow(&window);
  // A failed wait is recorded as a test failure, but construction still goes on.
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  // The overview is shown first, from no previous screen; its WrestlersEdit button is then clicked
  // to reach the roster.
  window.SwitchScreen(nullptr, overview);
  QTest::mouseClick(overview->WrestlersEdit, Qt::LeftButton);
}

void WrestlerEditorFixture::click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Asserts there is at least one exact match, and after the click asserts that the editor became
// the current screen. A failed assert returns from this function early.
void WrestlerEditorFixture::openListed(const QString& name) {
  QListWidget* list = roster->List1;
  const auto found = list->findItems(name, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << name.toStdString();
  // An item scrolled out of view has a visual rect outside the viewport, and the click would miss
  // it.
  list->scrollToItem(found[0]);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
  ASSERT_EQ(window.currentScreen(), editor);
}

// Returns the texts of List1 from top to bottom.
std::vector<std::string> WrestlerEditorFixture::listed() const {
  std::vector<std::string> names;
  for (int i = 0; i < roster->List1->count(); ++i)
    names.push_back(roster->List1->item(i)->text().toStdString());
  return names;
}

}  // namespace editor

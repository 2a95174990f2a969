#pragma once

namespace editor {

class MainWindow;
class OverviewScreen;
struct Services;
struct Session;

// Makes the overview's Venues and Alter Egos "Edit" open their screens (made
// here as pages of the window), and both screens return to the overview.
void connectVenuesAndAlterEgos(OverviewScreen& overview, MainWindow& window, Session& session,
                               Services& services);

}  // namespace editor

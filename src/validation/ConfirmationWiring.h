#pragma once

namespace editor {

class ConfirmationScreen;
class ErrorLogWindow;
class MainWindow;
class OverviewScreen;
class TitleScreen;

// Connects "Confirm Data Pack" to the screens around it: the overview that
// starts it and that "Back To Editing" returns to, the error log window that
// shows its reports and continues a paused run, and the title screen.
void connectConfirmationScreen(ConfirmationScreen& screen, MainWindow& window,
                               OverviewScreen& overview, TitleScreen& title,
                               ErrorLogWindow& errorLog);

}  // namespace editor

#pragma once

namespace editor {

class ErrorLogWindow;
class OverviewScreen;
class PPVFinancialScreen;
class TVParametersScreen;
class VisualsScreen;

// Connects the parameters road (TV, pay-per-view, financial, overview, and
// "Back" along it backwards) and the visuals to the overview's "Edit" buttons
// and to the error log window that shows a failed "Confirm".
void connectPackSettingsScreens(TVParametersScreen& tv, PPVFinancialScreen& ppv,
                                VisualsScreen& visuals, OverviewScreen& overview,
                                ErrorLogWindow& errorLog);

}  // namespace editor

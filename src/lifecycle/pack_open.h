#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "common/message.h"
#include "pack/pack_model.h"
#include "common/overview_status.h"
#include "ui/session.h"

namespace editor {

inline constexpr const char* kInvalidStartDateMessage =
    "The Editor has detected that the Start Date of this Data Pack is not a valid date. Please "
    "edit the Key Details to automatically correct the date.";
inline constexpr const char* kV13ScenarioMessage =
    "The Editor has detected that this is a Quazmire 1.3 scenario.\r\n\r\nThis will be "
    "automatically converted to a Quazmire: Tollvane Edition Data Pack.";
inline constexpr const char* kNotAPackMessage =
    "This Data Pack is neither a valid Quazmire: Tollvane Edition Data Pack nor a Quazmire 1.3 "
    "Scenario.";

// A pack folder that is a link is neither listed nor opened.
std::string packFolderIsLinkMessage(const std::string& folderName);
// A folder whose name Windows-1252 cannot hold; `shown` is its name for the message.
std::string unheldFolderMessage(const std::string& shown);
// A file in the pack whose name Windows-1252 cannot hold.
std::string unheldFileMessage(const std::string& shown);

struct OpenResult {
  bool opened = false;   // false: the title screen stays, with the pack list shown
  Messages messages;     // every message box of the open, in order
};

// Opens the pack in the folder "Data Packs/<folderName>" of the session's game
// folder: repairs and upgrades its files in place, fills the pack model, and
// sets the overview's heading and panels. The caller shows the messages in order
// and, when opened, the overview. "- Cancel" is the title screen's own business.
OpenResult OpenPack(Session& session, const std::string& folderName);

// The start-date test of an open: the first failing test makes the date invalid.
bool StartDateCheck(std::string_view day, std::string_view number, std::string_view month,
                    std::string_view year);

// "Data Pack: <name> / Start: Wednesday, 29th September 2021", or "... / Start: Invalid Date".
std::string OverviewHeadingText(const PackIdentity& identity, bool dateValid);

StatusLabel KeyDetailsPanel(const PackIdentity& identity, bool dateValid);
StatusLabel RecapPanel(std::size_t recapFiles, std::size_t recapImages);

}  // namespace editor

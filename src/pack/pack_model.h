#pragma once
#include "common/paths.h"
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pack/records.h"
#include "common/text_file.h"

namespace editor {

// The open pack's name (always its folder's name), description, author and start date.
struct PackIdentity {
  std::string DataPackName, DataPackDesc, DataPackAuthor;
  std::string DataPackStartDay, DataPackStartNumber, DataPackStartMonth, DataPackStartYear;
  void clear() { *this = PackIdentity{}; }
};

// One row per promotion of the pack, in pack-folder order at opening.
struct FedTableRow {
  std::string ListOfFedFiles;      // the promotion file's name, ending in ".fed"
  std::string ListOfFedInitials;   // current initials
  std::string OGinitials;          // initials as last saved
  std::string ListOfFedLevels;     // "1" .. "6"
  std::string ListOfFedCountries;  // "USA", "UK", "Japan", "Other"
  // The file's name without its last four characters: the companion files' base.
  std::string FedBaseName() const {
    return ListOfFedFiles.size() >= 4 ? ListOfFedFiles.substr(0, ListOfFedFiles.size() - 4)
                                      : std::string();
  }
};
using FedTable = std::vector<FedTableRow>;

// What one unsaved change of a promotion's initials rewrote, so that "Back"
// can put back exactly those values and nothing that already held the new ones.
struct InitialsChangeStep {
  std::string oldInitials, newInitials;
  std::vector<std::size_t> fedRows;    // FedTable rows whose ListOfFedInitials it changed
  std::vector<std::size_t> wrestlers;  // roster entries whose ContractPromotion it changed
  // Roster entries whose OtherPromotions it changed, with the text before and after.
  struct ListChange {
    std::size_t wrestler;
    std::string before, after;
  };
  std::vector<ListChange> otherPromotions;
};

// The pack's relationships as they stood at some moment, whole.
struct PromRelState {
  std::vector<PromRelRecord> list;
  bool whole = true;
  std::size_t partialLines = 0;
};

// The one promotion being edited. `row` is the FedTable row it was loaded from:
// it is written back there, never to whatever row matches its initials.
struct OpenPromotion {
  Lines fedfile;
  std::vector<TitleRecord> TitlesFile;
  std::vector<PreGameFeudRecord> PGFeudsList;
  std::string PromEditing;
  std::optional<std::size_t> row;
  // False when the feuds file's line count was not a whole multiple of 12: the
  // check reports it and examines no feud.
  bool PGFeudsWhole = true;
  // The changes of initials since the last Save, oldest first.
  std::vector<InitialsChangeStep> initialsChanges;
  // The level and base country of its FedTable row before General Details
  // first changed them since the open or the last Save, for "Back".
  std::optional<std::pair<std::string, std::string>> levelAndCountryBefore;
  // The relationships when the promotion was opened: "Back" saves nothing, so
  // it puts them back, whatever renames and relationship edits came since.
  std::optional<PromRelState> PromRelAtOpen;
  // Not empty when the championships file was not whole records: what is wrong
  // with it. The check reports it and writes nothing back, so no line is invented.
  std::string TitlesProblem;
  void clear() { *this = OpenPromotion{}; }
};

// The one in-memory copy of the open pack, from opening or creating it until
// leaving it.
struct PackModel {
  std::filesystem::path gameFolder;  // the editor's current folder
  PackIdentity identity;
  Lines maindata;
  std::vector<WrestlerRecord> roster;
  // The open found "wrestlers.qz1" damaged and left the roster empty: nothing may
  // overwrite that file without asking the user first.
  bool wrestlersFileRefused = false;
  // The pack was opened as a "Quazmire 1.3" scenario.
  bool is13Scenario = false;
  FedTable fedTable;
  OpenPromotion openPromotion;
  std::vector<PromRelRecord> PromRelList;
  // False when "promrel.qz1" did not hold whole records: the promotion check
  // reports it and examines no relationship.
  bool PromRelWhole = true;
  // When not whole: how many lines of the last, partial record the file holds.
  std::size_t PromRelPartialLines = 0;
  Lines AlterEgos;  // every line of "alteregos.qz1", whatever its count

  PackPath packFolder() const;
  void clear();
};

}  // namespace editor

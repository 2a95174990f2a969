#pragma once
#include "common/paths.h"
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/message.h"
#include "pack/records.h"
#include "common/status.h"
#include "common/text_file.h"

namespace editor {

// Promotion files of earlier versions (238 and 271 lines) are brought to the
// current 164-line form, and every file gets a few load repairs. Each pass runs
// only on a file of the length it expects and changes the lines in place.

// 238 lines: appends the 33 lines of the 271-line form. True when it ran.
bool FedUpgrade238To271(Lines& fedfile);

// 271 lines: the eight embedded championships become TitleRecords (named blocks
// only, singles first) and the rest moves to the 164-line layout. True when it ran.
bool FedUpgrade271To164(Lines& fedfile, std::vector<TitleRecord>& championships);

// 164 lines with "-" in FedSecondaryTVAttendancePercent: show-length tags, the
// secondary shows set aside. `startYear` is the pack's GameStartYear text.
bool FedUpgradeShowLengths(Lines& fedfile, std::string_view startYear);

// 164 lines: the small repairs of every opening. True when a line changed.
bool FedLoadFixups(Lines& fedfile);

struct FedUpgradeOutcome {
  bool upgraded = false;  // one of the three upgrade passes ran
  bool changed = false;   // the lines differ from what was read
  // Set when the 271-line pass ran: the promotion's new championships file.
  std::optional<std::vector<TitleRecord>> championships;
};

// The four passes in order on one file's lines, in memory.
FedUpgradeOutcome FedUpgradeSequence(Lines& fedfile, std::string_view startYear);

// One promotion file of the pack: read, upgraded, and written back only when its
// lines changed; the championships file (base + ".titles", replacing any) is
// written before the promotion file, which is not written if that fails. Used by
// the open and by the promotion import. `*rewritten` tells whether it was written.
// `*unchanged` gets the file's bytes when it was read and left as it was, so
// that the open reads each promotion file once. `fedFiles`: the pack's promotion
// files, so that the championships written are this promotion's own.
SaveResult UpgradePromotionFile(const PackPath& packFolder, const std::string& fedFileName,
                            std::string_view startYear, bool* rewritten = nullptr,
                            std::optional<std::string>* unchanged = nullptr,
                            const std::vector<std::string>& fedFiles = {});

// GameStartYear from the pack's own "maindata.qz1" on disk; "" without one.
std::string packStartYearOnDisk(const PackPath& packFolder);

// Every listed promotion file of the pack, in the list's order. A file that
// cannot be read or written is reported with a warning naming it; the others
// go on. An up-to-date pack is not written at all.
// `unchanged`, when given, gets one entry per listed file: its bytes when it
// was read and left as it was.
void UpgradePromotionFiles(const PackPath& packFolder,
                           const std::vector<std::string>& fedFiles, std::string_view startYear,
                           Messages& messages,
                           std::vector<std::optional<std::string>>* unchanged = nullptr);

// The open's form: lists "*.fed" once and takes the year from the pack's
// "maindata.qz1" on disk.
void UpgradePromotionFiles(const PackPath& packFolder, Messages& messages);

}  // namespace editor

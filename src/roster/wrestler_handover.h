#pragma once
#include "common/paths.h"
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/pack_model.h"
#include "roster/edited_wrestler.h"

namespace editor {

// The pack start date as the editor's boxes show it: "22nd May 2022".
std::string StartDateOfPack(const PackIdentity& identity);

// The editor's PromotionCombo items from the roster selector's items:
// "Free Agent", the items after "All Wrestlers" and "Free Agents", "Other...".
std::vector<std::string> editorPromotionItems(const std::vector<std::string>& rosterSelectorItems);

// "Create Wrestler": the editor as for a new wrestler.
EditedWrestler PrepareNewWrestler(const std::vector<std::string>& rosterSelectorItems,
                                  const PackIdentity& identity);

// A click on a listed wrestler in Select Mode: the editor as for roster entry
// `index`. Repairs that entry in the model on the way: a ProfilePicture that
// names no picture in the pack's People folder becomes "None", and a
// RetirementStatus other than "R", "D" or a number from 1 to 30 becomes "30".
// Reads the promotion files on disk for the roster split and the division.
// nullopt when the index is past the roster's end.
std::optional<EditedWrestler> LoadWrestlerIntoEditor(
    PackModel& model, std::size_t index, const std::vector<std::string>& rosterSelectorItems);

// The caption of the editor's Finisher: the name and the type's suffix.
std::string finisherCaption(const std::string& name, const std::string& type);
// The caption of Retire for a RetirementStatus that is "D" or a number.
std::string retireCaption(const std::string& retireStat);
// The most entries an OtherPromotions line is split or shown with: far more
// initials than any pack holds. A longer line is damage, kept as it is but never
// split or shown whole (each entry would be a string and a list item of its own).
inline constexpr std::size_t kWorkInEntriesMax = 10000;
// More entries than kWorkInEntriesMax, counted without making any.
bool workInLineTooLong(const std::string& multiproms);
// The caption of OtherProms for a stored OtherPromotions; a short one for a
// line too long to show.
std::string otherPromsCaption(const std::string& multiproms, bool contracted);

// The pack's People pictures folder, found in any letter case.
PackPath peoplePicturesDir(const PackPath& packFolder);
// The picture file a ProfilePicture names: a bare name of a regular file in
// the People folder, in any letter case. None otherwise.
std::optional<PackPath> findPeoplePicture(const PackPath& packFolder,
                                                       std::string_view name);

}  // namespace editor

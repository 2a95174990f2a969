#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "pack/pack_model.h"
#include "common/status.h"
#include "common/pack_lock.h"
#include "common/overview_status.h"

namespace editor {

inline constexpr const char* kPackNameBlankMessage = "The name of the Data Pack cannot be blank!";
inline constexpr const char* kPackNameReservedMessage =
    "This name cannot be used, please enter an alternative name.";
inline constexpr const char* kPackNameSymbolsMessage =
    "The name of the Data Pack cannot contain symbols!";
inline constexpr const char* kPackNameExistsMessage =
    "There is already a Data Pack in your Data Packs folder with that name!";
inline constexpr const char* kReservedPackName = "Use Default Data Pack";
inline constexpr const char* kDescriptionBlankMessage = "Description cannot be blank!";
inline constexpr const char* kAuthorBlankMessage = "Author name cannot be blank!";

inline constexpr const char* kPackCreatedMessage =
    "Your Data Pack has now been set up in your Data Packs folder.\r\n\r\n"
    "On the next screen you can add wrestlers and promotions, as well as some optional extras if "
    "you wish.\r\n\r\n"
    "When you've finished making your Data Pack, click on Confirm Data Pack to see if it's "
    "error-free and ready to be distributed.";

// The sub-folders of a new pack, in the order they are made.
inline constexpr const char* kPackImageFolders[] = {
    "Images",         "Images/People",        "Images/Recap",
    "Images/Screens", "Images/Championships", "Images/Graphics Packs"};

// A typed pack name as it is tested and stored: without leading and trailing
// blanks, so no folder name ends in a blank.
std::string cleanPackName(std::string_view typed);

// The message of the first name rule that `name` breaks (name already cleaned),
// or nullopt when it may be used. An existing entry of the same name in other
// letter case counts, as it would where the game runs.
std::optional<std::string> packNameProblem(std::string_view name,
                                           const std::filesystem::path& gameFolder);

// The main data of a new pack: the default lines with the start date, the
// pack's name and images folder set, and the expected viewers as ratings for a
// start year before 2014.
Lines newPackMainData(Lines defaults, const PackIdentity& identity);

// The heading and the ten status labels of a pack that has just been created.
OverviewStatus freshPackOverview(const PackIdentity& identity);

// Removes what a creation cut short by a kill left: hidden folders of the
// editor's own that never became a pack.
void removeUnfinishedPacks(const std::filesystem::path& gameFolder);

// Makes the pack on disk (folder tree, "scenario.txt", "maindata.qz1" from the
// game's default) and, only when all of it exists, makes it the open pack:
// `model` holds it and `overview` describes it. On failure nothing made is left
// behind, `model` and `overview` are untouched, and the error says what failed.
// The new pack's lock, held from its first folder on, goes to `hold`.
Status createPack(const std::filesystem::path& gameFolder, const PackIdentity& identity,
                  PackModel& model, OverviewStatus& overview, PackLock* hold = nullptr);

}  // namespace editor

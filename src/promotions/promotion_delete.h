#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "pack/pack_model.h"

namespace editor {

inline constexpr const char* kDeleteFromListQuestion =
    "Are you sure you want to delete this promotion, its titles, recap file and its pre-game feuds "
    "from the Data Pack?";
inline constexpr const char* kDeleteFromOverviewQuestion =
    "Are you sure you want to delete this promotion, its recap file, its pre-game feuds and its "
    "pre-game title histories from the Data Pack?";
inline constexpr const char* kDeleteRecapPicturesQuestion =
    "Delete all the image files from this Data Pack's Images\\Recap folder that this promotion's "
    "recap file uses?";
inline constexpr const char* kDeletionCancelled = "Deletion cancelled.";

// Which delete: the list's Delete Mode, or the overview's "Delete" (which also
// removes the title histories, and deletes in another order).
enum class PromotionDeleteFrom { List, Overview };

struct PromotionDeletion {
  bool complete = false;
  bool rowRemoved = false;  // the promotion file is gone: its FedTable row went too
  std::string message;      // the closing message, or what failed and what is left
};

// Deletes the promotion of FedTable row `row` and its files. `deleteRecapPictures`
// is asked only when the recap file exists. The first failure stops the delete.
PromotionDeletion deletePromotion(PackModel& model, std::optional<std::size_t> row,
                                  PromotionDeleteFrom from,
                                  const std::function<bool()>& deleteRecapPictures);
// The same for the last FedTable row whose initials equal `initials`, as the
// list's Delete Mode chooses a promotion by its initials.
PromotionDeletion deletePromotion(PackModel& model, const std::string& initials,
                                  PromotionDeleteFrom from,
                                  const std::function<bool()>& deleteRecapPictures);

}  // namespace editor

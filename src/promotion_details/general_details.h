#pragma once
#include "common/paths.h"
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pack/pack_model.h"
#include "rules/promotion_check_result.h"

namespace editor {

struct PromotionOverviewState;

inline constexpr const char* kNoPromotionLogo = "default.jpg";
inline constexpr const char* kNoBrandLogo = "-";
inline constexpr const char* kNoOwnerItem = "N/A";
inline constexpr const char* kInvalidInitialsMessage =
    "The Promotion Initials entered are not valid.";

inline constexpr std::array<const char*, 4> kCountryCaptions = {"USA", "UK", "Japan", "Other"};
inline constexpr std::array<const char*, 6> kLevelCaptions = {"1", "2", "3", "4", "5", "6"};
inline constexpr std::array<const char*, 3> kGenderCaptions = {"All", "Male", "Female"};
inline constexpr std::array<const char*, 2> kSplitCaptions = {"Yes", "No"};
inline constexpr std::array<const char*, 4> kTrainingCampItems = {"None", "Level 1", "Level 2",
                                                                  "Level 3"};

// How many characters each box holds.
namespace general_limits {
inline constexpr int Initials = 10, LongName = 100, StartBalance = 20, Description = 500,
                     BrandName = 20, ProductionValues = 2, Momentum = 3, JobTitle = 30,
                     WelcomeMessage = 500, TrainingCamp = 500;
}

// What the general details editor holds while open: the boxes' texts, each
// option group as its chosen caption (none when nothing is chosen), and the
// four screen variables. Texts are Windows-1252, as the pack holds them.
struct GeneralDetailsFields {
  std::string InitialsTxt, LongNameTxt, MomentumTxt, StartBalanceTxt, JobTitleTxt, WelcomeMsgTxt,
      PSprodvalTXT, SSprodvalTXT, BSprodvalTXT, HProdValTXT, Brand1Txt, Brand2Txt,
      TrainingCampTxt;
  std::optional<std::string> country, level, gender, split;
  std::string owner = kNoOwnerItem;  // the owner box's shown item
  int campLevel = 0;                 // TrainingCampCombo's index
  std::string PromotionLogoFilename = kNoPromotionLogo;
  std::string Brand1LogoFilename = kNoBrandLogo, Brand2LogoFilename = kNoBrandLogo;
  std::string PromDesc;

  bool hasSplit() const { return split && *split == "Yes"; }
  bool hasOwner() const { return owner != kNoOwnerItem; }
};

// The pack's own images folder, in any letter case.
PackPath generalDetailsImagesDir(const PackModel& model);
// The file of a stored logo name: a bare name found in the images folder in any
// letter case; nullopt for anything else, which then shows as no logo.
std::optional<PackPath> logoFile(const PackPath& imagesDir,
                                              const std::string& name);

// The owner box's items: "N/A", then every roster name in list order.
std::vector<std::string> ownerItems(const std::vector<WrestlerRecord>& roster);

// The house production values a level suggests; "" for a level outside 1 to 6.
std::string houseProductionDefault(const std::string& level);

// Fills the fields from the open promotion. A house production line "-" takes
// its level's default, written into `fedfile` at once. Without a roster split
// the brand logo variables keep what they held.
void openGeneralDetails(PackModel& model, GeneralDetailsFields& fields);

// The brand logo variable a stored brand logo line gives: the line when its
// file is there, else "-".
std::string brandLogoValue(const PackPath& imagesDir, const std::string& line);

// A box of digits only whose value lies from `low` to `high`; leading zeros pass.
bool digitsInRange(const std::string& text, int low, int high);

// The checks in order, each failure one "- " line of `FedErrors` (emptied
// first). A camp name typed with camp level None is emptied, whatever fails.
void checkGeneralDetails(const PackModel& model, GeneralDetailsFields& fields, bool inCreation,
                         std::string& FedErrors);

struct GeneralDetailsConfirmResult {
  bool committed = false;
  std::string errorReport;  // the heading, CR LF and FedErrors, when not committed
  FedSectionLabel label;
};

// Confirm: the checks; when clean, the change of initials or the registration
// of a promotion in creation, then the write-back into `fedfile`. Nothing is
// written to disk.
GeneralDetailsConfirmResult confirmGeneralDetails(PackModel& model, GeneralDetailsFields& fields,
                                                  bool inCreation, std::string& FedErrors,
                                                  PromotionOverviewState& overview);

}  // namespace editor

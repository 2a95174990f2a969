#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace editor {

// The kind of the wrestler editor's edit box; its caption is the box's title.
enum class EditBoxKind {
  ProfilePicture,
  Description,
  RingStyle,
  Manager,
  TagTeam,
  Stable,
  Finisher,
  ContractExpires,
  Retire,
  PromotionsTheyWorkIn,
  Status,
  CustomPromotionInitials,
  DateOfBirth,
  Height,
  Weight,
  YearOfInRingDebut,
  Division,
  Attributes,
};

inline constexpr std::array<EditBoxKind, 18> kEditBoxKinds = {
    EditBoxKind::ProfilePicture,       EditBoxKind::Description,
    EditBoxKind::RingStyle,            EditBoxKind::Manager,
    EditBoxKind::TagTeam,              EditBoxKind::Stable,
    EditBoxKind::Finisher,             EditBoxKind::ContractExpires,
    EditBoxKind::Retire,               EditBoxKind::PromotionsTheyWorkIn,
    EditBoxKind::Status,               EditBoxKind::CustomPromotionInitials,
    EditBoxKind::DateOfBirth,          EditBoxKind::Height,
    EditBoxKind::Weight,               EditBoxKind::YearOfInRingDebut,
    EditBoxKind::Division,             EditBoxKind::Attributes,
};

// "Profile Picture", "Custom Promotion Initials", ...
const char* editBoxCaption(EditBoxKind kind);
// The kind whose caption equals `caption` exactly.
std::optional<EditBoxKind> editBoxKindOf(std::string_view caption);

}  // namespace editor

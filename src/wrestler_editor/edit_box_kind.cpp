/*
 * Maps each edit box kind to the caption shown as the box's title, and maps a caption back to its
 * kind. The reverse lookup walks kEditBoxKinds and compares against the same captions, so a kind
 * left out of that array can never be found by its caption.
 */
#include "wrestler_editor/edit_box_kind.h"

namespace editor {

const char* editBoxCaption(EditBoxKind kind) {
  switch (kind) {
    case EditBoxKind::ProfilePicture: return "Profile Picture";
    case EditBoxKind::Description: return "Description";
    case EditBoxKind::RingStyle: return "Ring Style";
    case EditBoxKind::Manager: return "Manager";
    case EditBoxKind::TagTeam: return "Tag Team";
    case EditBoxKind::Stable: return "Stable";
    case EditBoxKind::Finisher: return "Finisher";
    case EditBoxKind::ContractExpires: return "Contract Expires";
    case EditBoxKind::Retire: return "Retire";
    case EditBoxKind::PromotionsTheyWorkIn: return "Promotions They Work In";
    case EditBoxKind::Status: return "Status";
    case EditBoxKind::CustomPromotionInitials: return "Custom Promotion Initials";
    case EditBoxKind::DateOfBirth: return "Date of Birth";
    case EditBoxKind::Height: return "Height";
    case EditBoxKind::Weight: return "Weight";
    case EditBoxKind::YearOfInRingDebut: return "Year of In-Ring Debut";
    case EditBoxKind::Division: return "Division";
    case EditBoxKind::Attributes: return "Attributes";
  }
  // Reached only for a value outside the listed enumerators. Since no caption is empty,
  // editBoxKindOf never maps anything back to such a value.
  return "";
}

// Linear scan over the 18 kinds where the first match wins. The comparison is case-sensitive, so
// "tag team" or an empty caption gives nothing.
std::optional<EditBoxKind> editBoxKindOf(std::string_view caption) {
  for (EditBoxKind kind : kEditBoxKinds)
    if (caption == editBoxCaption(kind)) return kind;
  return std::nullopt;
}

}  // namespace editor

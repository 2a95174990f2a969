/*
 * Holds the promotion overview's nine section buttons and applies check and editor results to
 * them. A FedSectionLabel changes the colour only when `coloured` is set and the caption only when
 * it holds one, so either can change alone. applySectionLabel alone enables buttons, on a green
 * General Details; applyCheckLabels only paints. anyColouredSectionRed then reads the seven
 * sections a check colours.
 */
#include "rules/promotion_overview_state.h"

#include "pack/promotion_file.h"

namespace editor {

// Listed in the Section enum's order, since operator[] indexes by the enum's value.
std::array<SectionButtonState, kSectionCount> PromotionOverviewState::designSections() {
  return {{{"General Details"},
           {"Weekly Shows"},
           {"Big Shows"},
           {"Championships"},
           {"Pre-Game Title Histories"},
           {"Authority Figures"},
           {"Promotion Relationships"},
           {"Pre-Game Feuds"},
           {"Divisions"}}};
}

std::string promotionOverviewHeading(const std::string& initials) {
  return "Promotion Overview (" + initials + ")";
}

// Division slots 1 to 10; "-" marks an empty one. Example: "Tag", "-", "" and seven more empty
// lines give "Divisions (1)".
std::string divisionsCaption(const Lines& fedfile) {
  int count = 0;
  for (int slot = 1; slot <= 10; ++slot) {
    const std::string& name = fedLine(fedfile, fed_line::divisionLine(slot));
    if (!name.empty() && name != "-") ++count;
  }
  return "Divisions (" + std::to_string(count) + ")";
}

namespace {

void showLabel(SectionButtonState& button, const FedSectionLabel& label) {
  if (label.coloured) button.status = label.status;
  if (label.caption) button.caption = *label.caption;
}

}  // namespace

void applySectionLabel(PromotionOverviewState& state, Section section, const FedSectionLabel& label) {
  showLabel(state[section], label);
  // Only a green General Details enables the other buttons; a red one, or a caption-only label,
  // leaves them. Template becomes Named, and Saved stays Saved.
  if (section == Section::LblGenDetails && label.coloured && label.status == FedSectionStatus::Green) {
    for (SectionButtonState& other : state.sections) other.enabled = true;
    if (state.creation == PromotionCreation::Template) state.creation = PromotionCreation::Named;
  }
}

void applyCheckLabels(PromotionOverviewState& state, const FedSectionLabels& labels) {
  // The check's result is not an editor's Confirm: it enables nothing.
  const auto apply = [&state](Section s, const FedSectionLabel& label) { showLabel(state[s], label); };
  apply(Section::LblGenDetails, labels.LblGenDetails);
  apply(Section::LblWeeklyShows, labels.LblWeeklyShows);
  apply(Section::LblBigShows, labels.LblBigShows);
  apply(Section::LblChampionships, labels.LblChampionships);
  apply(Section::LblAuthFigs, labels.LblAuthFigs);
  apply(Section::LblPromRels, labels.LblPromRels);
  apply(Section::LblPreGameFeuds, labels.LblPreGameFeuds);
}

// Pre-Game Title Histories and Divisions are not read, so their status never blocks Save.
bool anyColouredSectionRed(const PromotionOverviewState& state) {
  for (Section s : {Section::LblGenDetails, Section::LblWeeklyShows, Section::LblBigShows,
                    Section::LblChampionships, Section::LblAuthFigs, Section::LblPromRels,
                    Section::LblPreGameFeuds})
    if (state[s].status == FedSectionStatus::Red) return true;
  return false;
}

}  // namespace editor

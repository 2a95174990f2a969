#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "rules/promotion_check_result.h"

namespace editor {

// The nine section buttons of the promotion overview, top to bottom.
enum class Section {
  LblGenDetails,
  LblWeeklyShows,
  LblBigShows,
  LblChampionships,
  LblPGTitleHistories,
  LblAuthFigs,
  LblPromRels,
  LblPreGameFeuds,
  LblDivisions,
};
inline constexpr std::size_t kSectionCount = 9;

struct SectionButtonState {
  std::string caption;
  FedSectionStatus status = FedSectionStatus::Green;
  bool enabled = true;
  bool operator==(const SectionButtonState&) const = default;
};

// Where the open promotion stands: only in memory from "Create Promotion", with
// a FedTable row after its General Details, or on disk.
enum class PromotionCreation { Template, Named, Saved };

// What the promotion overview shows. The open, create, Save and the section
// editors' Confirms set it; the screen only shows it.
struct PromotionOverviewState {
  std::string heading = "Promotion Overview";
  std::array<SectionButtonState, kSectionCount> sections = designSections();
  bool deleteEnabled = true;
  bool searchEnabled = true;
  PromotionCreation creation = PromotionCreation::Saved;

  SectionButtonState& operator[](Section s) { return sections[static_cast<std::size_t>(s)]; }
  const SectionButtonState& operator[](Section s) const {
    return sections[static_cast<std::size_t>(s)];
  }
  bool operator==(const PromotionOverviewState&) const = default;

  static std::array<SectionButtonState, kSectionCount> designSections();
};

// "Promotion Overview (" initials ")".
std::string promotionOverviewHeading(const std::string& initials);
// "Divisions (" n ")", counting division lines that are neither empty nor "-".
std::string divisionsCaption(const Lines& fedfile);

// One check's or one editor's result for one section. A General Details
// Confirm also enables the eight other sections and names a promotion in creation.
void applySectionLabel(PromotionOverviewState& state, Section section, const FedSectionLabel& label);
// Everything the promotion check set.
void applyCheckLabels(PromotionOverviewState& state, const FedSectionLabels& labels);

// True while one of the seven coloured sections is red: Save refuses.
bool anyColouredSectionRed(const PromotionOverviewState& state);

}  // namespace editor

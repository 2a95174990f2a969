#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pack/pack_model.h"
#include "common/check_state.h"

namespace editor {

// The green or red of a promotion overview section button.
enum class FedSectionStatus { Green, Red };

// What one check did to one section button: `coloured` when it set the
// colour, `caption` when it set the caption.
struct FedSectionLabel {
  bool coloured = false;
  FedSectionStatus status = FedSectionStatus::Green;
  std::optional<std::string> caption;
  bool operator==(const FedSectionLabel&) const = default;
};

// A section button a check coloured and captioned: green, or red when it failed.
inline FedSectionLabel checkedSection(std::string caption, bool failed) {
  FedSectionLabel label;
  label.coloured = true;
  label.status = failed ? FedSectionStatus::Red : FedSectionStatus::Green;
  label.caption = std::move(caption);
  return label;
}

struct FedSectionLabels {
  FedSectionLabel LblGenDetails, LblWeeklyShows, LblBigShows, LblChampionships, LblAuthFigs,
      LblPromRels, LblPreGameFeuds;
};

// What the check asks of the error log window: when `show`, the window gets
// `text` and the button caption `button` and is shown where it stands.
struct ErrorLogRequest {
  bool show = false;
  std::string text;
  std::string button;
  bool focus = false;
};

struct FedCheckResult {
  FedSectionLabels labels;
  ErrorLogRequest errorLog;
  bool lineCountOk = false;     // the promotion file had its 164 lines
  bool wroteFedFile = false;    // the clean check wrote the promotion file
  bool wroteTitlesFile = false; // ... and the championships file
  // Silent repairs on disk that failed (each names its file); nothing was lost.
  std::vector<std::string> fileProblems;
};

}  // namespace editor

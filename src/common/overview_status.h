#pragma once
#include <string>

namespace editor {

// The colours a status label of the overview can take.
enum class StatusColour { Green, Red, Orange };

struct StatusLabel {
  std::string caption;  // lines separated by CR LF
  StatusColour colour = StatusColour::Red;
  bool operator==(const StatusLabel&) const = default;
};

// What the overview shows of the open pack: its heading and the ten status
// labels of its eight panels. The open, creation, the checks and the section
// editors set it; the overview screen only shows it.
struct OverviewStatus {
  std::string OverviewHeading;
  StatusLabel KeyDetailsInfo, ParametersInfo, PromotionsInfo, PromotionsInfo2, WrestlersInfo,
      WrestlersInfo2, VisualsInfo, AlterEgosInfo, RecapInfo, VenuesInfo;
  bool operator==(const OverviewStatus&) const = default;
};

}  // namespace editor

// Whoever sets a label needs its captions too.
#include "common/overview_captions.h"  // IWYU pragma: export

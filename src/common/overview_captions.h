#pragma once
#include <cstddef>
#include <string>

#include "common/overview_status.h"

namespace editor {

// Every caption and colour the overview's status labels can show is built
// here, so the open, creation, the checks and the section editors agree.

// "Unchecked" (red): the check of a panel has not run since the last change.
StatusLabel uncheckedStatus();
// "Unconfirmed" (red): the parameters and visuals until they are confirmed.
StatusLabel unconfirmedStatus();
// The caption and colour a panel's check leaves on its status label.
StatusLabel checkedStatus(bool errorsFound);

// "Complete" (green), "Incomplete" (red: no author or description) or
// "Date Error" (red).
StatusLabel keyDetailsStatus(bool authorAndDescriptionGiven, bool dateValid);

// "None", "1 Wrestler" or "#,#00 Wrestlers", then "Minimum: 20"; green from 20 up.
StatusLabel wrestlersCountStatus(std::size_t wrestlers);
// "None", "1 Promotion" or "<n> Promotions", then "Minimum: 2"; green from 2 up.
StatusLabel promotionsCountStatus(std::size_t promotions);

// What an optional section's file holds.
enum class SectionFile { None, Damaged, Whole };
// "None (Optional)" (orange), "Problem with file" (red) or "#,#00 Wrestlers" (green).
StatusLabel alterEgosStatus(SectionFile file, std::size_t alterEgos);
// As the alter egos, with the default venues named and "#,#00 Venues".
StatusLabel venuesStatus(SectionFile file, std::size_t venues);
// "None (Optional)" (orange), or the counts of recap files and images (green).
StatusLabel recapStatus(std::size_t recapFiles, std::size_t recapImages);

}  // namespace editor

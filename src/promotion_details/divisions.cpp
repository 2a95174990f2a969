/*
 * Carries the promotion's ten division names between the fed file's lines and the editor's boxes,
 * where a stored "-" means a free slot. openDivisions and writeDivisions convert between the two
 * forms, and divisionProblems only reports on the boxes.
 */
#include "promotion_details/divisions.h"

#include "pack/promotion_file.h"
#include "rules/promotion_overview_state.h"

namespace editor {

DivisionNames openDivisions(const Lines& fedfile) {
  DivisionNames boxes;
  for (int slot = 1; slot <= kDivisionSlots; ++slot) {
    const std::string& name = fedLine(fedfile, fed_line::divisionLine(slot));
    if (name != "-") boxes[slot - 1] = name;
  }
  return boxes;
}

std::vector<std::string> divisionProblems(const DivisionNames& boxes) {
  auto used = [](const std::string& name) { return !name.empty() && name != "-"; };
  bool duplicate = false;
  // Empty boxes are skipped, so several free slots never count as duplicates; the outer loop stops
  // at the first duplicate found.
  for (int k = 0; k < kDivisionSlots && !duplicate; ++k) {
    if (!used(boxes[k])) continue;
    for (int other = k + 1; other < kDivisionSlots; ++other)
      if (boxes[k] == boxes[other]) duplicate = true;
  }
  bool dash = false;
  for (const std::string& name : boxes) dash = dash || name == "-";
  std::vector<std::string> problems;
  if (duplicate) problems.emplace_back(kDuplicateDivisionsMessage);
  if (dash) problems.emplace_back(kDashDivisionMessage);
  return problems;
}

FedSectionLabel writeDivisions(const DivisionNames& boxes, Lines& fedfile) {
  for (int slot = 1; slot <= kDivisionSlots; ++slot) {
    const std::size_t at = fedIdx(fed_line::divisionLine(slot));
    // A short file is grown so the slot's line exists; any lines added before it are empty.
    if (fedfile.size() <= at) fedfile.resize(at + 1);
    fedfile[at] = boxes[slot - 1].empty() ? std::string("-") : boxes[slot - 1];
  }
  FedSectionLabel label;  // no colour of its own
  // The caption is taken after the writes, so it reflects the new names.
  label.caption = divisionsCaption(fedfile);
  return label;
}

}  // namespace editor

#include "promotions/initials_change.h"

namespace editor {

void changeOpenPromotionInitials(PackModel& model, const std::string& newInitials) {
  OpenPromotion& open = model.openPromotion;
  const std::string oldInitials = open.PromEditing;
  if (oldInitials == newInitials) return;
  InitialsChangeStep step{oldInitials, newInitials, {}, {}};
  for (std::size_t r = 0; r < model.fedTable.size(); ++r) {
    std::string& initials = model.fedTable[r].ListOfFedInitials;
    if (initials != oldInitials) continue;
    initials = newInitials;
    step.fedRows.push_back(r);
  }
  for (TitleRecord& title : open.TitlesFile)
    if (title.TitleOwnerInitials == oldInitials) title.TitleOwnerInitials = newInitials;
  for (std::size_t w = 0; w < model.roster.size(); ++w) {
    std::string& contract = model.roster[w].ContractPromotion;
    if (contract != oldInitials) continue;
    contract = newInitials;
    step.wrestlers.push_back(w);
  }
  for (PromRelRecord& rel : model.PromRelList) {
    if (rel.PromRelInitialsA == oldInitials) rel.PromRelInitialsA = newInitials;
    if (rel.PromRelInitialsB == oldInitials) rel.PromRelInitialsB = newInitials;
  }
  open.PromEditing = newInitials;
  open.initialsChanges.push_back(std::move(step));
}

namespace {

// Puts `to` back where the step left `from`, at the recorded places only.
void restore(std::string& value, const std::string& from, const std::string& to) {
  if (value == from) value = to;
}

}  // namespace

void undoInitialsChanges(PackModel& model) {
  auto& steps = model.openPromotion.initialsChanges;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    const InitialsChangeStep& step = *it;
    const std::string& now = step.newInitials;
    const std::string& was = step.oldInitials;
    for (std::size_t w : step.wrestlers)
      if (w < model.roster.size()) restore(model.roster[w].ContractPromotion, now, was);
    for (std::size_t r : step.fedRows)
      if (r < model.fedTable.size()) restore(model.fedTable[r].ListOfFedInitials, now, was);
  }
  steps.clear();
  // The relationships editor replaces the whole list, so no index noted at a
  // rename survives it: the list as it was opened is the one sure state.
  if (auto& opened = model.openPromotion.PromRelAtOpen) {
    model.PromRelList = opened->list;
    model.PromRelWhole = opened->whole;
    model.PromRelPartialLines = opened->partialLines;
  }
}

void rememberRelationshipsAtOpen(PackModel& model) {
  model.openPromotion.PromRelAtOpen =
      PromRelState{model.PromRelList, model.PromRelWhole, model.PromRelPartialLines};
}

void relationshipsSaved(PackModel& model) { rememberRelationshipsAtOpen(model); }

}  // namespace editor

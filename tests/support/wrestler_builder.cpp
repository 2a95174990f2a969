/*
 * Builds test wrestlers from fixed field values and sets a pack identity's start date to Sunday 1
 * May 2022 across its four text fields.
 */
#include "support/wrestler_builder.h"

namespace editor {

// The four name fields take the given name; every other field is the same on each call, so built
// wrestlers differ only in names.
WrestlerRecord validWrestler(const std::string& name) {
  WrestlerRecord w;
  w.NormalName = name;
  w.ShortName = name;
  w.ProfilePicture = "None";
  // "ABC" is the promotion the promotion fixture opens by default.
  w.ContractPromotion = "ABC";
  w.BrandAssignment = "All";
  w.Gender = "Male";
  w.DrawValue = "50";
  w.AbilityValue = "50";
  w.WrestlerDescription = "A wrestler.";
  w.ContractExpiry = "January 2024";
  w.Wages = "1000";
  w.IndieBookings = "Yes";
  w.WrestlerTags = "<BASE=USA>";
  w.OtherPromotions = "None";
  w.CardRole = "1";
  w.Disposition = "Face";
  w.FinishingMove = "Drop";
  w.FinishingMoveType = "p";
  // "no" in the team, stable and manager fields stands for none.
  w.TagTeamName = "no";
  w.StableName = "no";
  w.InjuryDays = "0";
  w.StatusDetails = "";
  w.ConditionValue = "100";
  w.ManagerName = "no";
  w.RingStyleName = "Technical";
  w.MoraleValue = "50";
  w.RetirementStatus = "10";
  w.MicSkillsValue = "50";
  w.HardcoreValue = "50";
  w.WeightClass = "Heavy";
  w.CharismaValue = "50";
  w.LongName = name;
  w.OriginalName = name;
  return w;
}

std::vector<WrestlerRecord> validRoster(const std::vector<std::string>& names) {
  std::vector<WrestlerRecord> roster;
  roster.reserve(names.size());
  for (const auto& n : names) roster.push_back(validWrestler(n));
  return roster;
}

// Only the start date fields change; the rest of the identity is left as it was.
void setTestStartDate(PackIdentity& identity) {
  identity.DataPackStartDay = "Sunday";
  identity.DataPackStartNumber = "1";
  identity.DataPackStartMonth = "May";
  identity.DataPackStartYear = "2022";
}

}  // namespace editor

#pragma once
#include <string>
#include <vector>

#include "pack/pack_model.h"
#include "pack/records.h"

namespace editor {

// A wrestler that passes the wrestlers check unchanged against a pack that
// starts on kTestStartDate: every field valid, no team, no stable, no manager.
WrestlerRecord validWrestler(const std::string& name);

// A roster of valid wrestlers with the given names.
std::vector<WrestlerRecord> validRoster(const std::vector<std::string>& names);

// Sunday 1 May 2022, the start date the builder's values are valid against.
void setTestStartDate(PackIdentity& identity);

}  // namespace editor

#pragma once
#include <array>
#include <cstddef>
#include <string>

namespace editor {

// What a promotion of each level is expected to give each kind of show.
struct ProductionValuesGuideRow {
  const char* entry;  // the guide's level list entry
  const char *primary, *secondary, *big, *house;
};
inline constexpr std::array<ProductionValuesGuideRow, 6> kProductionValuesGuide = {{
    {"Level 1 Promotions", "2", "1", "3", "1"},
    {"Level 2 Promotions", "3", "2", "5", "2"},
    {"Level 3 Promotions", "6", "4", "7", "3"},
    {"Level 4 Promotions", "10", "8", "12", "6"},
    {"Level 5 Promotions", "12", "10", "16", "8"},
    {"Level 6 Promotions", "14", "12", "17", "10"},
}};

// The six level meanings, CR LF between lines.
std::string levelsGuideText();
// The expected values of one level: eleven lines, CR LF between them.
std::string productionValuesGuideText(const ProductionValuesGuideRow& row);
// The owner's welcome message help, CR LF between lines, tabs after the codes.
std::string welcomeMessageHelpText();

}  // namespace editor

/*
 * Builds the caption and colour of each overview status label: fixed labels for unchecked,
 * unconfirmed and checked panels, count labels that turn green once a minimum is met, and labels
 * for optional sections that are orange when absent and red when damaged. Two-part captions join
 * their paragraphs with a blank line. Small private helpers are shared by the count and file
 * labels.
 */
#include "common/overview_captions.h"

#include "common/message.h"
#include "common/text.h"

namespace editor {
namespace {

// Two CR LF pairs leave one empty line between the paragraphs.
std::string twoParagraphs(const std::string& first, const std::string& second) {
  return first + kCrLf + kCrLf + second;
}

// Exactly one gives the singular with a bare "1"; any other n goes through formatCount with the
// plural noun.
std::string counted(std::size_t n, const char* one, const char* many) {
  return n == 1 ? std::string("1 ") + one
                : formatCount(static_cast<long long>(n)) + " " + many;
}

// Shared by the alter egos and venues labels, so a damaged file reads the same in both.
StatusLabel damagedFile() {
  return {twoParagraphs("Problem with file", "(Click Edit for details)"), StatusColour::Red};
}

}  // namespace

StatusLabel uncheckedStatus() { return {"Unchecked", StatusColour::Red}; }

StatusLabel unconfirmedStatus() { return {"Unconfirmed", StatusColour::Red}; }

StatusLabel checkedStatus(bool errorsFound) {
  return errorsFound ? StatusLabel{"Checked\r\nErrors Found", StatusColour::Red}
                     : StatusLabel{"Checked\r\nNo Errors Found", StatusColour::Green};
}

StatusLabel keyDetailsStatus(bool authorAndDescriptionGiven, bool dateValid) {
  if (!authorAndDescriptionGiven) return {"Incomplete", StatusColour::Red};
  if (!dateValid) return {"Date Error", StatusColour::Red};
  return {"Complete", StatusColour::Green};
}

StatusLabel wrestlersCountStatus(std::size_t n) {
  const std::string count = n == 0 ? std::string("None") : counted(n, "Wrestler", "Wrestlers");
  // The colour turns at 20: 19 wrestlers shows red, 20 shows green.
  return {twoParagraphs(count, "Minimum: 20"), n > 19 ? StatusColour::Green : StatusColour::Red};
}

StatusLabel promotionsCountStatus(std::size_t n) {
  // Unlike the wrestlers count, this uses plain std::to_string, so no digit grouping appears.
  const std::string count =
      n == 0 ? std::string("None")
             : (n == 1 ? std::string("1 Promotion") : std::to_string(n) + " Promotions");
  return {twoParagraphs(count, "Minimum: 2"), n > 1 ? StatusColour::Green : StatusColour::Red};
}

StatusLabel alterEgosStatus(SectionFile file, std::size_t alterEgos) {
  switch (file) {
    case SectionFile::None: return {twoParagraphs("None", "(Optional)"), StatusColour::Orange};
    case SectionFile::Damaged: return damagedFile();
    case SectionFile::Whole: break;
  }
  // Only a Whole file gets here; its count shows green even when it is zero.
  return {formatCount(static_cast<long long>(alterEgos)) + " Wrestlers", StatusColour::Green};
}

StatusLabel venuesStatus(SectionFile file, std::size_t venues) {
  switch (file) {
    case SectionFile::None:
      return {twoParagraphs("None", "(Optional - will use default venues file if none created)"),
              StatusColour::Orange};
    case SectionFile::Damaged: return damagedFile();
    case SectionFile::Whole: break;
  }
  return {formatCount(static_cast<long long>(venues)) + " Venues", StatusColour::Green};
}

StatusLabel recapStatus(std::size_t r, std::size_t i) {
  // Orange only when both counts are zero; one recap file and no images gives "1 Recap File", then
  // "0 Recap Images", in green.
  if (r == 0 && i == 0) return {twoParagraphs("None", "(Optional)"), StatusColour::Orange};
  return {twoParagraphs(std::to_string(r) + (r == 1 ? " Recap File" : " Recap Files"),
                        std::to_string(i) + (i == 1 ? " Recap Image" : " Recap Images")),
          StatusColour::Green};
}

}  // namespace editor

// The journal reader keeps no path outside the pack, and a whole journal is
// exactly the text its entries give back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/pack_change.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path pack = "/game/Data Packs/P";
  const editor::ChangeJournal journal = editor::readChangeJournal(bytes, pack);
  for (const editor::JournalEntry& e : journal.entries) {
    const std::filesystem::path rel = e.target.lexically_relative(pack);
    if (rel.empty() || *rel.begin() == "..") std::abort();
    if (!e.temporary.empty() && e.temporary.parent_path() != e.target.parent_path()) std::abort();
  }
  if (journal.whole && editor::changeJournalText(journal.entries, pack) != bytes) std::abort();
  const std::string again = editor::changeJournalText(journal.entries, pack);
  if (!editor::readChangeJournal(again, pack).whole) std::abort();
  return 0;
}

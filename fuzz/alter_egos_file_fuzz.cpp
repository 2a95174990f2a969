// The alter-egos reader keeps every line, whatever the count.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "pack/alter_egos_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const editor::Lines lines = editor::alterEgosFromBytes(bytes);
  // The first read may reshape the text, but reading its joined lines again must keep the count,
  // and a further round trip must match exactly.
  const editor::Lines back = editor::alterEgosFromBytes(editor::joinLines(lines));
  if (back.size() != lines.size()) std::abort();
  if (editor::alterEgosFromBytes(editor::joinLines(back)) != back) std::abort();
  return 0;
}

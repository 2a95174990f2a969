// The venues file reader takes any bytes.
#include "record_file_fuzz.h"
#include "pack/venues_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  editor::fuzz::checkRecordReader<editor::VenueRecord>(
      editor::fuzz::asBytes(data, size),
      [](std::string_view bytes) { return editor::venuesFromBytes(bytes, "venues.txt"); });
  return 0;
}

// The feuds file reader takes any bytes.
#include "record_file_fuzz.h"
#include "pack/promotion_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The shared record-reader check drives the feuds reader, under a fixed file name, with the raw
  // fuzz bytes.
  editor::fuzz::checkRecordReader<editor::PreGameFeudRecord>(
      editor::fuzz::asBytes(data, size),
      [](std::string_view bytes) { return editor::feudsFromBytes(bytes, "abc-feuds.qz1"); });
  return 0;
}

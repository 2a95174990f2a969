// The relationships file reader takes any bytes.
#include "record_file_fuzz.h"
#include "pack/promrel_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  editor::fuzz::checkRecordReader<editor::PromRelRecord>(
      editor::fuzz::asBytes(data, size),
      [](std::string_view bytes) { return editor::promRelFromBytes(bytes); });
  return 0;
}

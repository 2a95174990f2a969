#pragma once
#include "common/paths.h"
#include <filesystem>
#include <ostream>
#include <string_view>
#include <vector>

#include "pack/record_file.h"
#include "pack/records.h"
#include "common/status.h"

namespace editor {

inline constexpr const char* kPromRelFileName = "promrel.qz1";

// The relationships of the whole pack, 12 lines a record. A missing file is an
// empty list; a line count that is not a multiple of 12 is reported in
// `problem` and the partial last record is kept with its missing lines empty.
RecordFile<PromRelRecord> promRelFromBytes(std::string_view bytes);
RecordFile<PromRelRecord> readPromRelFile(const PackPath& packFolder);

void writePromRels(const std::vector<PromRelRecord>& records, std::ostream& out);
// The whole list, through the atomic writer; an empty list gives an empty file.
SaveResult writePromRelFile(const PackPath& packFolder,
                            const std::vector<PromRelRecord>& records);

}  // namespace editor

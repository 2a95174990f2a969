/*
 * Reads and writes the pack-wide promrel.qz1 list through the generic record-file helpers, fixing
 * the file name and the record type.
 */
#include "pack/promrel_file.h"

namespace editor {

RecordFile<PromRelRecord> promRelFromBytes(std::string_view bytes) {
  return recordFileFromBytes<PromRelRecord>(bytes, kPromRelFileName);
}

RecordFile<PromRelRecord> readPromRelFile(const PackPath& packFolder) {
  return readRecordFile<PromRelRecord>(packFolder, kPromRelFileName);
}

void writePromRels(const std::vector<PromRelRecord>& records, std::ostream& out) {
  writeRecords(records, out);
}

SaveResult writePromRelFile(const PackPath& packFolder,
                            const std::vector<PromRelRecord>& records) {
  // Passes no letter-case flag.
  return writeRecordFile(packFolder, kPromRelFileName, records);
}

}  // namespace editor

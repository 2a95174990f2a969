// Numbers and dates are read from whatever a pack file holds: any bytes must be
// read, stepped and formatted without a crash or an undefined operation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/date_service.h"
#include "common/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const double value = editor::readNumber(bytes);
  (void)editor::readWholeNumber(bytes);
  const std::string plain = editor::formatPlain(value);
  if (editor::readNumber(plain) != editor::readNumber(editor::formatPlain(editor::readNumber(plain))))
    std::abort();  // the plain form reads back stably
  (void)editor::formatFourDecimals(value);
  (void)editor::IsNumericCheck(bytes);

  // Four parts of the input, split on "|", serve as a date register.
  const auto parts = editor::split(bytes, '|');
  editor::DateRegisters regs;
  regs.in.day = parts[0];
  if (parts.size() > 1) regs.in.num = parts[1];
  if (parts.size() > 2) regs.in.month = parts[2];
  if (parts.size() > 3) regs.in.year = parts[3];
  editor::AddDayToDate(regs);
  (void)editor::DateComboClamp(regs.in);
  (void)editor::DayWalk(regs, regs.in, regs.out, 3);
  editor::FullDateToParts(regs, bytes);
  (void)editor::LongDate(regs.in);

  const auto dob = editor::ConvertDOB(bytes);
  if (!dob.ok && dob.text != "Unknown") std::abort();
  const int age = editor::CalcAndShowAge2(bytes, regs.in.num, regs.in.month, regs.in.year);
  if (age < -32768 || age > 32767) std::abort();
  (void)editor::CalcAndShowAge(regs.in.num, regs.in.month, bytes, "1", "May", regs.in.year);
  return 0;
}

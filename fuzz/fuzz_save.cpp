// The save loader's decoding and checks over arbitrary bytes: never a crash,
// and a record that passes must encode back to the same bytes.
#include <cstdint>
#include <cstring>

#include "core/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SaveRecord record;
  if (!DecodeSave(data, size, &record)) return 0;
  (void)SaveRecordInRange(record);
  unsigned char again[SAVE_FILE_SIZE];
  EncodeSave(record, again);
  if (std::memcmp(again, data, SAVE_FILE_SIZE) != 0) __builtin_trap();
  return 0;
}

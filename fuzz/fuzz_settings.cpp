// Any bytes as setting.txt: the parser must not crash and must keep its
// values in range.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Settings s = ParseSettings(std::string_view(reinterpret_cast<const char*>(data), size));
  if (s.soundVolume < 0 || s.soundVolume > 255 || s.bgmVolume < 0 || s.bgmVolume > 255) {
    __builtin_trap();
  }
  if (s.archiveKey.empty() || s.archiveKey.size() > 99) __builtin_trap();
  return 0;
}

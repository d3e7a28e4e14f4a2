// Shared between the kit's source files; not for game code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit {

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;

// Files (KitFiles.cpp)
std::string ResolvePath(const char* path);  // '\' -> '/', case-insensitive match
bool ReadWholeStream(const char* path, std::vector<std::uint8_t>* out);  // via the stream table
void ResetFiles();

}  // namespace kit

// Our writer of the resource-archive format: packs files into an archive the
// reader opens exactly like a shipped one. Used by the stand-in data maker
// and by the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ArchiveWriterEntry {
  std::string path;                  // inner path, '\' or '/' separated, e.g. "title.png", "sub\\a.wav"
  std::vector<std::uint8_t> data;
  bool compress = true;              // stored when compression does not pay
};

struct ArchiveWriterOptions {
  int version = 4;                   // 1, 2 or 4 (the versions the reader knows)
  int codePage = 932;                // written where the version has a code page
  std::string keyString;             // empty: the reader's configured key string
  std::uint64_t fileTime = 133485408000000000ull;  // creation and write time (2024-01-01, Windows file time)
  bool keepCompressed = false;       // keep compressed blocks even when they do not pay (tests)
};

// Builds the whole archive in memory.
std::vector<std::uint8_t> BuildArchive(const std::vector<ArchiveWriterEntry>& files,
                                       const ArchiveWriterOptions& options);
// The same; on a refusal (duplicate or empty names, version out of range, an
// archive past 4 GiB) returns an empty vector and says why.
std::vector<std::uint8_t> BuildArchive(const std::vector<ArchiveWriterEntry>& files,
                                       const ArchiveWriterOptions& options, std::string* error);

// Writes it to a temporary file beside outPath and renames it into place.
bool WriteArchive(const std::string& outPath, const std::vector<ArchiveWriterEntry>& files,
                  const ArchiveWriterOptions& options, std::string* error = nullptr);

// The compressor alone: the token format the reader's decompressor reads.
std::vector<std::uint8_t> ArchiveCompress(const std::uint8_t* data, std::size_t size);

// The stand-in game data: every picture of the image bank and every sound of
// the sound bank and the music, generated, deterministic, and written either
// as loose folders or packed into the two resource archives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct AssetFile {
  std::string name;  // file name inside its folder, e.g. "title.png"
  std::vector<std::uint8_t> data;
};

// Which files to make: empty means all of them.
using AssetFilter = std::vector<std::string>;

// The pictures of the folder Image, in table order.
std::vector<AssetFile> MakeImageFiles(const AssetFilter& only = {});
// The sounds of the folder Sound: the effects, the fanfare and bgm0..bgm15.
std::vector<AssetFile> MakeSoundFiles(const AssetFilter& only = {});

// Every file name either maker produces.
std::vector<std::string> ImageFileNames();
std::vector<std::string> SoundFileNames();

// The key string the program gives the archive reader at start-up.
inline constexpr const char* kGameArchiveKey = "quorvexbandilm";

// Writes files into dir (created when missing).
bool WriteLooseFolder(const std::string& dir, const std::vector<AssetFile>& files,
                      std::string* error);
// Packs files at the root of an archive (version 4, code page 932).
bool WritePackedArchive(const std::string& path, const std::vector<AssetFile>& files,
                        std::string* error);

// The command line: ruvak_assets [--loose] <outdir>. Returns the exit code.
int RunAssetMaker(int argc, char** argv);

// Runs work(i) for i in 0..count-1 on all cores.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

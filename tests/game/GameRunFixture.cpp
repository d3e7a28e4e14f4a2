/*
 * Harness for whole-program runs. It provides a striker enemy and a playtest room that report to
 * the global g_playtest link, a PNG reader, archives built once per process, and the GameRun
 * fixture around WinMain. SetUp links those archives into the fixture's temporary directory,
 * writes setting.txt, moves the working directory there, resets the headless kit, pad input and
 * camera, and only then points g_playtest at the fixture's link. TearDown clears the kit hooks and
 * input, restores overridden room builders newest first, and finally drops the link and the
 * directory change. On each step, PlaytestRoom::Event appends a SeenPlayer before calling onStep,
 * and StrikerEnemy::Think reads strikePower to choose its place.
 */
#include "tests/game/GameRunFixture.h"

#include <png.h>

#include <cstring>
#include <filesystem>

#include "core/ImageBank.h"
#include "core/PadInput.h"
#include "core/RoomManager.h"
#include "core/WinMain.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tools/AssetMaker.h"

// Null outside a GameRun test, and both the room and the striker check it before use.
PlaytestLink* g_playtest = nullptr;

StrikerEnemy::StrikerEnemy() {
  // One attack slot, the body box whose power Think sets.
  SetAttackPoolSize(1);
  hasBodyHit = 1;
  noGravity = 1;
}

void StrikerEnemy::Reset() {
  width = height = 50;
  SetStats(1000000, 0);
  Enemy::Reset();
}

void StrikerEnemy::Think(Player& player) {
  // A power above 0 puts the striker on the player so its body box overlaps; a power of 0 or no
  // link parks it at kParkX, kParkY.
  const int power = g_playtest != nullptr ? g_playtest->strikePower : 0;
  if (power > 0) {
    x = player.x;
    y = player.y;
    attacks[0].power = power;
  } else {
    x = kParkX;
    y = kParkY;
  }
}

PlaytestRoom::PlaytestRoom() { Setup(); }

void PlaytestRoom::Setup() {
  name = "playtest";
  bgm = 0;
  background = ImageBank[IMG_BACKGROUND];
  tiles.width = 2000;
  tiles.height = 600;
  // Columns 0 to 39 of the tile row containing kFloorTop are set to 1 as the floor.
  for (int c = 0; c < 40; ++c) tiles.SetCell(c, kFloorTop / TILE_SIZE, 1);
  AddPool(striker);
  SetEnemySlotCount(1);
  SpawnEnemy(striker, StrikerEnemy::kParkX, StrikerEnemy::kParkY, 0);
}

void PlaytestRoom::Event(Player& player) {
  if (g_playtest == nullptr) return;
  int slashes = 0;
  for (const AttackObject& a : player.attacks) slashes += a.type == ATTACK_SLASH;
  // The step is recorded before onStep runs, so the callback can read this step through
  // seen.back().
  g_playtest->seen.push_back({player.x, player.y, player.state, player.hp, player.invincible,
                              slashes, player.level, player.money, player.maxHp, player.mp});
  if (g_playtest->onStep) g_playtest->onStep(player);
}

Room* BuildPlaytestRoom() { return new PlaytestRoom(); }

PngPixels ReadPng(const std::string& path) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  // Any libpng failure returns an empty PngPixels with width and height 0.
  if (!png_image_begin_read_from_file(&img, path.c_str())) return {};
  img.format = PNG_FORMAT_BGRA;
  PngPixels out;
  out.width = static_cast<int>(img.width);
  out.height = static_cast<int>(img.height);
  out.rgb.resize(static_cast<std::size_t>(out.width) * out.height);
  if (!png_image_finish_read(&img, nullptr, out.rgb.data(), 0, nullptr)) return {};
  // Alpha is masked off so that pixels compare as 0x00RRGGBB.
  for (std::uint32_t& p : out.rgb) p &= 0x00FFFFFFu;
  return out;
}

namespace {

// The stand-in archives, made once per test program.
const std::string& StandInArchives() {
  static TempDir dir;
  // The lambda runs once per process. A failure becomes a failed assertion in the first test to
  // get here, but the path is returned anyway.
  static const bool made = [] {
    std::string error;
    const bool ok = WritePackedArchive(dir.File("Image.qel"), MakeImageFiles(), &error) &&
                    WritePackedArchive(dir.File("Sound.qel"), MakeSoundFiles(), &error);
    if (!ok) ADD_FAILURE() << "stand-in archives: " << error;
    return ok;
  }();
  (void)made;
  return dir.path();
}

}  // namespace

void GameRun::SetUp() {
  // An empty path means the fixture's temporary directory was not made.
  ASSERT_FALSE(dir_.path().empty());
  for (const char* name : {"Image.qel", "Sound.qel"}) {
    std::error_code ec;
    // Symlinks let every test reuse the archives built once, without copying them.
    std::filesystem::create_symlink(std::filesystem::path(StandInArchives()) / name,
                                    dir_.File(name), ec);
    ASSERT_FALSE(ec) << name << ": " << ec.message();
  }
  // Every step drawn, so the flips follow the steps one to one.
  dir_.Write("setting.txt", "FrameSkip:0\n");
  // Changing directory before the kit reset makes relative file names used during the run resolve
  // inside dir_.
  cwd_ = std::make_unique<ScopedCurrentDir>(dir_.path());
  KitTestSetHeadless(true);
  KitTestReset();
  KitTestSetFlipInterval(0);
  PadInput.Clear();
  PadInput.prevRaw = 0;
  CameraX = CameraY = 0;
  g_playtest = &link_;
}

void GameRun::TearDown() {
  KitTestOnFlip(nullptr);
  KitTestOnProcessMessages(nullptr);
  KitTestSetPad(0);
  KitTestSetKey(KIT_KEY_ESCAPE, false);
  KitEnd();
  KitTestReset();
  PadInput.Clear();
  // Restoring in reverse order means a room overridden twice ends up with the builder saved first.
  for (auto it = replaced_.rbegin(); it != replaced_.rend(); ++it)
    OverrideRoomBuilder(it->first, it->second);
  g_playtest = nullptr;
  cwd_.reset();
}

void GameRun::UsePlaytestRoom(int roomId) {
  // OverrideRoomBuilder returns the builder it displaces, which is kept for TearDown.
  replaced_.emplace_back(roomId, OverrideRoomBuilder(roomId, &BuildPlaytestRoom));
}

int GameRun::RunWinMain(std::function<void(int flip)> onFlip) {
  // A script that lost its way ends the program instead of running forever.
  static constexpr int kFlipLimit = 5000;
  // onFlip is moved into the hook and still runs for flip 5000, after which the hook records a
  // failure and asks the kit to quit.
  KitTestOnFlip([onFlip = std::move(onFlip)](int flip) {
    onFlip(flip);
    if (flip == kFlipLimit) {
      ADD_FAILURE() << "the run did not end within " << kFlipLimit << " flips";
      KitTestRequestQuit();
    }
  });
  return WinMain();
}

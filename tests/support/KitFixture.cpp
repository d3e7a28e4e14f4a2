/*
 * Headless kit helpers for tests: KitSession starts and stops the kit around one object's
 * lifetime, and KitTestBase keeps one session per test in a file-level pointer. The remaining
 * functions build test input: a temporary directory, in-memory PNG and WAV encodings, and a scoped
 * change of working directory.
 */
#include "tests/support/KitFixture.h"

#include "kit/kit.h"
#include "kit/kit_test.h"

#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

KitSession::KitSession() {
  KitTestSetHeadless(true);
  KitTestReset();
  std::string title = "kit-test";
  // When no test is running there is no test info, and the title stays "kit-test".
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
    title += std::string("-") + info->test_suite_name() + "." + info->name();
  KitSetWindowTitle(title.c_str());
  ok_ = KitInit() == 0;
}

KitSession::~KitSession() {
  KitEnd();
  KitTestReset();
}

bool StartDrawingKit() {
  KitTestSetHeadless(true);
  KitTestReset();
  if (KitInit() != 0) return false;
  KitSetDrawTarget(KIT_TARGET_BACK);
  KitTestSetFlipInterval(0);
  return true;
}

namespace {
KitSession* g_session = nullptr;
}

void KitTestBase::SetUp() {
  g_session = new KitSession();
  ASSERT_TRUE(g_session->ok());
}

void KitTestBase::TearDown() {
  delete g_session;
  g_session = nullptr;
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "ruvak-test-XXXXXX").string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  // mkdtemp rewrites the XXXXXX in place, so it needs a writable, null-terminated copy. If it
  // fails, path_ stays empty and the destructor removes nothing.
  if (::mkdtemp(buf.data())) path_ = buf.data();
}

TempDir::~TempDir() {
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& relative, const std::string& bytes) const {
  std::filesystem::path p = std::filesystem::path(path_) / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string EncodeTestPng(int width, int height, const std::vector<std::uint32_t>& argb) {
  png_image img;
  std::memset(&img, 0, sizeof(img));
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(width);
  img.height = static_cast<png_uint_32>(height);
  img.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  // With a null buffer, the first call only reports the needed size; the second call writes into a
  // buffer of that size. Rows are width pixels of four 8-bit components. On a little-endian
  // machine each 0xAARRGGBB word lies in memory as B, G, R, A. Either call failing returns an
  // empty string.
  if (!png_image_write_to_memory(&img, nullptr, &size, 0, argb.data(), width * 4, nullptr))
    return {};
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&img, out.data(), &size, 0, argb.data(), width * 4, nullptr))
    return {};
  out.resize(size);
  return out;
}

std::string EncodeTestWav(int samples, int rate) {
  std::string d;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) d += static_cast<char>((v >> (8 * i)) & 255);
  };
  auto u16 = [&](std::uint16_t v) {
    d += static_cast<char>(v & 255);
    d += static_cast<char>(v >> 8);
  };
  std::uint32_t bytes = static_cast<std::uint32_t>(samples) * 2;
  d += "RIFF";
  // The RIFF size counts everything after this field: 36 header bytes plus the data, so 100
  // samples give 200 data bytes and a size of 236.
  u32(36 + bytes);
  d += "WAVEfmt ";
  u32(16);
  // Format 1 (PCM), one channel, a byte rate of rate * 2, block align 2 and 16 bits per sample.
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  d += "data";
  u32(bytes);
  // The sign flips every 50 samples, a period of 100 samples. -2000 is written as its 16-bit
  // two's-complement value, low byte first.
  for (int i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 50) % 2 ? 2000 : -2000));
  return d;
}

ScopedCurrentDir::ScopedCurrentDir(const std::string& dir) {
  char buf[4096];
  // If getcwd fails, old_ stays empty and the destructor does not change back.
  if (::getcwd(buf, sizeof(buf))) old_ = buf;
  if (::chdir(dir.c_str()) != 0) ADD_FAILURE() << "cannot enter " << dir;
}

ScopedCurrentDir::~ScopedCurrentDir() {
  if (!old_.empty() && ::chdir(old_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << old_;
}

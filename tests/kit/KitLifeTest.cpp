// Life cycle, instance lock, headless clock and input, sound log, random.
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "tests/support/KitFixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <set>

namespace {

// After KitEnd, a second KitEnd still returns 0, KitProcessMessages returns -1, and drawing, sound
// and flip calls must not crash; pixel and pad reads return 0.
TEST(KitLife, EndIsIdempotentAndLaterCallsAreHarmless) {
  KitSession session;
  ASSERT_TRUE(session.ok());
  // Created while running, so the later draw and copy calls receive a handle that was valid before
  // the end.
  int img = KitCreateImage(4, 4);
  EXPECT_EQ(KitIsRunning(), 1);
  EXPECT_EQ(KitProcessMessages(), 0);
  EXPECT_EQ(KitEnd(), 0);
  EXPECT_EQ(KitEnd(), 0);
  EXPECT_EQ(KitIsRunning(), 0);
  EXPECT_EQ(KitProcessMessages(), -1);
  EXPECT_EQ(KitProcessMessages(), -1);
  KitClearScreen();
  KitDrawImage(0, 0, img, 1);
  KitDrawRect(0, 0, 640, 480, 0xFFFFFF, 1);
  KitDrawCircle(10, 10, 5, 0xFFFFFF, 1);
  KitDrawLine(0, 0, 10, 10, 0xFFFFFF);
  KitDrawTextFormat(0, 0, 0xFFFFFF, "%s", "after end");
  KitCopyScreenToImage(0, 0, 4, 4, img);
  KitPlaySound(1, 0, 1);
  KitPlayMusic("Sound\\bgm0.mp3", 3);
  KitStopMusic();
  KitFlip();
  EXPECT_EQ(KitTestPixel(0, 0), 0u);
  EXPECT_EQ(KitPadState(KIT_INPUT_KEY_PAD1), 0);
  // The kit can start again in the same process.
  EXPECT_EQ(KitInit(), 0);
  EXPECT_EQ(KitProcessMessages(), 0);
  EXPECT_EQ(KitEnd(), 0);
}

// Locks taken with flock on separate open descriptions conflict, so this test's own descriptor can
// stand in for a second running copy.
TEST(KitLife, SecondCopyIsRefusedWhileTheLockIsHeld) {
  KitTestSetHeadless(true);
  KitTestReset();
  KitSetWindowTitle("kit-lock-test");
  std::string path = KitTestInstanceLockPath();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  // LOCK_NB makes flock fail at once instead of blocking.
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(KitInit(), -1);
  EXPECT_EQ(KitIsRunning(), 0);
  ::flock(fd, LOCK_UN);
  EXPECT_EQ(KitInit(), 0);
  // Now the kit holds it.
  EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
  KitEnd();
  // KitEnd releases the kit's lock, so the test can take it again.
  EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ::close(fd);
  // Leaves a clean state for later tests.
  KitTestReset();
}

// The hook receives the call number starting at 1. It asks to quit during call 3, so calls 3 and 4
// both return -1. calls == 4 shows that the hook still runs after the request.
TEST(KitLife, QuitRequestStaysUntilTheKitEnds) {
  KitSession session;
  int calls = 0;
  KitTestOnProcessMessages([&](int call) {
    calls = call;
    if (call == 3) KitTestRequestQuit();
  });
  EXPECT_EQ(KitProcessMessages(), 0);
  EXPECT_EQ(KitProcessMessages(), 0);
  EXPECT_EQ(KitProcessMessages(), -1);
  EXPECT_EQ(KitProcessMessages(), -1);
  EXPECT_EQ(calls, 4);
}

// Trace: one flip adds 16667 µs, and a 5 ms wait brings the total to 21667. Zero and negative
// waits add nothing, and with a flip interval of 0 a flip adds nothing. After 1000000 more µs the
// total is 1021667, which KitMilliseconds truncates to 1021. Both flips are counted.
TEST(KitLife, VirtualClockMovesOnlyByFlipsAndWaits) {
  KitSession session;
  EXPECT_EQ(KitMicroseconds(0), 0);
  int flips = 0;
  KitTestOnFlip([&](int flip) { flips = flip; });
  KitFlip();
  EXPECT_EQ(KitMicroseconds(0), 16667);
  KitWaitMilliseconds(5);
  EXPECT_EQ(KitMicroseconds(0), 21667);
  KitWaitMilliseconds(0);
  KitWaitMilliseconds(-3);
  EXPECT_EQ(KitMicroseconds(0), 21667);
  KitTestSetFlipInterval(0);
  KitFlip();
  EXPECT_EQ(KitMicroseconds(0), 21667);
  KitTestAdvanceMicroseconds(1000000);
  EXPECT_EQ(KitMilliseconds(), 1021);
  EXPECT_EQ(flips, 2);
  EXPECT_EQ(KitTestFlipCount(), 2);
}

// The scripted pad mask comes back unchanged, and key state follows each KitTestSetKey at once.
TEST(KitLife, ScriptedInput) {
  KitSession session;
  KitTestSetPad(KIT_PAD_UP | KIT_PAD_1);
  EXPECT_EQ(KitPadState(KIT_INPUT_KEY_PAD1), KIT_PAD_UP | KIT_PAD_1);
  EXPECT_EQ(KitKeyDown(KIT_KEY_ESCAPE), 0);
  KitTestSetKey(KIT_KEY_ESCAPE, true);
  EXPECT_EQ(KitKeyDown(KIT_KEY_ESCAPE), 1);
  KitTestSetKey(KIT_KEY_ESCAPE, false);
  EXPECT_EQ(KitKeyDown(KIT_KEY_ESCAPE), 0);
}

// A WAIT play returns without moving the virtual clock. The log records each call's arguments as
// passed, even a handle of -1 and a volume of 300, and a WAIT play appears as mode 0 while a BACK
// play appears as 1.
TEST(KitLife, SoundCallsAreLoggedAndWaitingPlayReturnsAtOnce) {
  KitSession session;
  TempDir dir;
  dir.Write("Sound/fanfa.wav", EncodeTestWav(22050 * 3));
  ScopedCurrentDir cd(dir.path());
  int h = KitLoadSound("Sound\\fanfa.wav", 3, -1);
  ASSERT_GT(h, 0);
  EXPECT_EQ(KitLoadSound("Sound\\none.wav", 3, -1), -1);
  // Cleared after the loads, so the failed load of none.wav leaves no entry to compare.
  KitTestClearSoundLog();
  std::int64_t before = KitMicroseconds(0);
  EXPECT_EQ(KitPlaySound(h, KIT_PLAY_WAIT, 1), 0);
  EXPECT_EQ(KitMicroseconds(0), before);
  KitPlaySound(h, KIT_PLAY_BACK, 1);
  KitPlaySound(-1, KIT_PLAY_BACK, 1);
  KitSetSoundVolume(128, h);
  KitSetSoundVolume(300, 0);
  KitPlayMusic("Sound\\bgm3.mp3", 3);
  KitSetMusicVolume(200);
  KitStopMusic();
  const std::vector<std::string> want = {
      "sound " + std::to_string(h) + " 0", "sound " + std::to_string(h) + " 1", "sound -1 1",
      "soundvol " + std::to_string(h) + " 128", "soundvol 0 300", "music Sound\\bgm3.mp3 3",
      "musicvol 200", "stopmusic"};
  EXPECT_EQ(KitTestSoundLog(), want);
  EXPECT_EQ(KitIsMusicPlaying(), 0);
  KitTestClearSoundLog();
  EXPECT_TRUE(KitTestSoundLog().empty());
}

// KitRandom(n) returns values from 0 through n inclusive, and 0 for n <= 0. In 2000 draws of n = 3
// all four values appear. Reseeding with 42 repeats the sequence, and KitTestReset restores one
// fixed starting state.
TEST(KitLife, RandomRangeAndSeeding) {
  KitSession session;
  EXPECT_EQ(KitRandom(0), 0);
  EXPECT_EQ(KitRandom(-5), 0);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = KitRandom(3);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 4u);
  KitSeedRandom(42);
  std::vector<int> a, b;
  for (int i = 0; i < 20; ++i) a.push_back(KitRandom(1000));
  KitSeedRandom(42);
  for (int i = 0; i < 20; ++i) b.push_back(KitRandom(1000));
  EXPECT_EQ(a, b);
  // The reset gives every test the same sequence.
  KitTestReset();
  int first = KitRandom(1000000);
  KitTestReset();
  EXPECT_EQ(KitRandom(1000000), first);
}

// Ending the session frees its images, so a size query on the old handle returns -1.
TEST(KitLife, ResetFreesHandles) {
  int img;
  {
    KitSession session;
    img = KitCreateImage(2, 2);
    ASSERT_GT(img, 0);
  }
  int w, h;
  EXPECT_EQ(KitGetImageSize(img, &w, &h), -1);
}

}  // namespace

// The special-move cut-in: the frozen screen zooms in around the figure, a
// darkened band with the portrait and the move's name passes, and the view
// zooms back out. The game does not advance meanwhile.
#include "core/CutIn.h"

#include "core/Actor.h"
#include "core/DrawHelpers.h"
#include "core/ImageBank.h"
#include "core/Room.h"
#include "core/ScreenZoom.h"
#include "core/SoundBank.h"
#include "kit/kit.h"

// One row per cut-in index, matching CUT_IN_COUNT; each name must fit in 50 bytes with its
// terminator.
const char CutInNames[CUT_IN_COUNT][CUT_IN_NAME_SIZE] = {
    "「サンフレイム」",
    "「マナの木」",
    "「オーバードライブ」",
    "「スピードスター」",
    "「シャイニング・プラネット」",
    "「デスラッシュ」",
    "「ハンマーディストラクション」",
    "「アイアン・エグゼキューション」",
    "「エターナル・フォース・ブリザード」",
    "「エターナル・フェイス」",
    "「レインボー・バリア」",
    "「エターナル・ライト」",
    "「エターナル・ダーク」",
    "「属性無効化バリア」",
    "「悲しみウェイブ」",
    "「カオス」",
    "「ジャッジメント」",
    "「サイクロンエッジ」",
    "「アイスシールド」",
    "「フレイムバースト」",
    "「ライフフォール」",
    "「破壊剣ディア」",
    "「」",
    "「」",
    "「」",
};

namespace {

constexpr int kCutInSound = 58;        // e_cutin.wav
constexpr int kBandFrames = 69;        // D = 190, 184, ..., -218

int AtLeastZero(int v) { return v < 0 ? 0 : v; }

}  // namespace

void Actor::PlayCutIn(int index) {
  if (index < 0 || index >= CUT_IN_COUNT) return;
  const int capture = CaptureShownScreenImage();
  // Screen-space margins between the figure's box and each screen edge, clamped at 0. A figure at
  // screen x 600 with width 60 gives right = 640 - 60 - 600 = -20, so 0.
  const int left = AtLeastZero(x - CameraX);
  const int top = AtLeastZero(y - CameraY);
  const int right = AtLeastZero(640 - width - (x - CameraX));
  const int bottom = AtLeastZero(480 - height - (y - CameraY));

  // Zoom steps 0 to 4 go in, step 5 is held through the band, then steps 5 back to 1 go out.
  // Escape or a quit request only cuts the band short.
  for (int k = 0; k <= 4; ++k) {
    DrawZoomedCapture(capture, k, left, top, right, bottom);
    KitFlip();
  }
  SoundBank::PlayEffect(kCutInSound);

  for (int k = 0; k < kBandFrames; ++k) {
    if (KitProcessMessages() != 0 || KitKeyDown(KIT_KEY_ESCAPE)) break;
    const int d = 190 - 6 * k;
    DrawZoomedCapture(capture, 5, left, top, right, bottom);
    // Shade ramps from 0 to 72 over frames 0 to 9, holds at 80, then falls from 80 at frame 60 to
    // 16 at frame 68.
    const int shade = d > 130 ? 8 * k : (d > -170 ? 80 : 560 - 8 * k);
    DrawWindowBox(-1, -1, 641, 481, KitColor(0, 0, 0), shade);

    int px = 0;
    int alpha = 0;
    // The portrait enters for k below 20, holds for k below 60 and leaves after that. Facing 1
    // slides from x 0 to 114, holds at 120, then leaves from 120 to 224. Alpha rises from 0 to
    // 228, holds at 240, then fades from 240 to 144.
    if (d > 70) {
      px = facing == 1 ? 6 * k : d;
      alpha = 12 * k;
    } else if (d > -170) {
      px = facing == 1 ? 120 : 70;
      alpha = 240;
    } else {
      px = facing == 1 ? -660 + 13 * k : 850 - 13 * k;
      alpha = 960 - 12 * k;
    }
    DrawImageFacingAlpha(px, 100, facing, ImageBank[IMG_CUTIN + index], alpha);
    KitDrawTextFormat(px + 10, 250, KitColor(255, 255, 255), "%s", CutInNames[index]);
    KitFlip();
  }

  for (int k = 5; k >= 1; --k) {
    DrawZoomedCapture(capture, k, left, top, right, bottom);
    KitFlip();
  }
  if (CurrentRoom != nullptr) CurrentRoom->SetBusy();
  KitDeleteImage(capture);
}

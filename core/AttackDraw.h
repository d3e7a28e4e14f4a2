// How an attack record is drawn, worked out apart from the drawing itself so
// that the choice of form, alpha and corners can be checked on its own.
#pragma once

class AttackObject;

enum class AttackDrawKind {
  kNothing,
  kFacing,      // DrawImageFacingAlphaAtCamera at (x, y) with facing and alpha
  kOpaque,      // DrawImageAtCamera at (x, y), transparent
  kRotated,     // DrawRotatedAlphaAtCamera centred on (x, y)
  kQuad,        // DrawQuadAtCamera onto quad[], transparent
  kBlendQuad,   // kQuad with alpha blending at `alpha` around it
  kFlashBox,    // DrawWindowBox over (x, y)-(x2, y2) in room pixels
  kNumber,      // DrawNumberAlphaAtCamera of `value` with the digit set at digitSlot
  kCircles,     // three outline circles centred on (x, y), radii radius..radius + 2
};

struct AttackDrawPlan {
  AttackDrawKind kind = AttackDrawKind::kNothing;
  int x = 0;
  int y = 0;
  int x2 = 0;
  int y2 = 0;
  int facing = 1;
  int alpha = 255;
  double scale = 1;
  double angle = 0;
  int quad[8] = {};
  int image = 0;      // bank slot
  int digitSlot = 0;
  int value = 0;
  int radius = 0;
};

AttackDrawPlan PlanAttackDraw(const AttackObject& attack);


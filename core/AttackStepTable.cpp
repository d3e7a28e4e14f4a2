/*
 * Maps each attack type 0..99 to the function that advances it by one step, using a fixed
 * 100-entry array that only this file can see. AttackStepFor is the only way to read the array.
 * Types 0, 94 and 99 hold nullptr, and so does any type outside the array, so a caller must test
 * the result before calling through it. Types 95 and 98 share StepRisingNumber, so both run the
 * same code with the same kRisingNumber spec.
 */
#include "core/AttackObject.h"
#include "core/AttackSteps.h"

namespace {

// Indexed by type; 0, 94 and 99 have no step.
const AttackStepFunction kSteps[100] = {
    nullptr,             // 0 free slot
    StepSlash,           // 1
    StepFireSlash,       // 2
    StepEarthPellet,     // 3
    StepFireball,        // 4
    StepFireShot,        // 5
    StepFireBreath,      // 6
    StepWindThrust,      // 7
    StepEarthPelletSlow, // 8
    StepEarthPelletFast, // 9
    StepEarthRock,       // 10
    StepSlashUp,         // 11
    StepSlashDown,       // 12
    StepClod,            // 13
    StepEarthWave,       // 14
    StepWaterSlash,      // 15
    StepWaterBurst,      // 16
    StepWaterAura,       // 17
    StepWaterRise,       // 18
    StepTornado,         // 19
    StepWindShot,        // 20
    StepWindLaser,       // 21
    StepIcicle,          // 22
    StepLongSlash,       // 23
    StepWindSlash,       // 24
    StepFlamePillar,     // 25
    StepFirePellet,      // 26
    StepFireWave,        // 27
    StepWaterShot,       // 28
    StepWhirlwind,       // 29
    StepSwing,           // 30
    StepShuriken,        // 31
    StepRootSpike,       // 32
    StepAirBlast,        // 33
    StepStoneChip,       // 34
    StepWindBall,        // 35
    StepSunFlame,        // 36
    StepSpeedStar,       // 37
    StepGreatEarthWave,  // 38
    StepStoneShard,      // 39
    StepWaterBall,       // 40
    StepWaterRing,       // 41
    StepBomb,            // 42
    StepShurikenLong,    // 43
    StepLightShot,       // 44
    StepLightBeam,       // 45
    StepLightBurst,      // 46
    StepLightAura,       // 47
    StepLightOrb,        // 48
    StepWideSwing,       // 49
    StepHugeSwing,       // 50
    StepSwingWave,       // 51
    StepBallShot,        // 52
    StepPellet,          // 53
    StepHolyBall,        // 54
    StepGodShot,         // 55
    StepHolyFlare,       // 56
    StepWaterSpike,      // 57
    StepWaterPellet,     // 58
    StepGaleWall,        // 59
    StepLightNeedle,     // 60
    StepDarkNeedle,      // 61
    StepJuiceShot,       // 62
    StepEmber,           // 63
    StepClayDoll,        // 64
    StepEarthPellet2,    // 65
    StepEarthRock2,      // 66
    StepTargetMark,      // 67
    StepWaterDrop,       // 68
    StepTornado2,        // 69
    StepFlameWave,       // 70
    StepWindCutter,      // 71
    StepLightPellet,     // 72
    StepWideThrust,      // 73
    StepHomingShot,      // 74
    StepDrainShot,       // 75
    StepWaterOrb,        // 76
    StepGust,            // 77
    StepDarkBall,        // 78
    StepDarkWave,        // 79
    StepDarkOrb,         // 80
    StepDarkNeedle2,     // 81
    StepSpiritShot,      // 82
    StepDrip,            // 83
    StepWaterBind,       // 84
    StepQuake,           // 85
    StepLightBolt,       // 86
    StepWindBolt,        // 87
    StepEarthBolt,       // 88
    StepDiaRain,         // 89
    StepDiaBlast,        // 90
    StepHealBomb,        // 91
    StepNochiCall,       // 92
    StepBigNochiCall,    // 93
    nullptr,             // 94 unused
    StepRisingNumber,    // 95 magic-point number
    StepDeathSpark,      // 96
    StepLevelUpMark,     // 97
    StepRisingNumber,    // 98 heal number
    nullptr,             // 99 body box, placed by its owner
};

}  // namespace

// The range test comes before indexing, so a type such as 100 or -1 returns nullptr and kSteps is
// never read past its end. A type inside the range can still return nullptr, for example 94 or 99.
AttackStepFunction AttackStepFor(int type) {
  if (type < 0 || type > 99) return nullptr;
  return kSteps[type];
}

// The step function of every attack type and the table that dispatches to
// them by type. Only AttackObject::Step calls them.
#pragma once

// A forward declaration is enough here because every step takes the object by reference; only code
// that reads the object's fields needs the full definition.
class AttackObject;

using AttackStepFunction = void (*)(AttackObject&);

// The step of a type; nullptr for 0, 94, 99 and anything outside 1..99.
AttackStepFunction AttackStepFor(int type);

// The hero's style attacks.
void StepSlash(AttackObject& a);
// These are table types 11 and 12; StepSlash, declared just above, is type 1.
void StepSlashUp(AttackObject& a);
void StepSlashDown(AttackObject& a);
void StepLongSlash(AttackObject& a);
void StepFireSlash(AttackObject& a);
void StepFireBreath(AttackObject& a);
void StepFlamePillar(AttackObject& a);
void StepSunFlame(AttackObject& a);
void StepClod(AttackObject& a);
void StepEarthWave(AttackObject& a);
void StepRootSpike(AttackObject& a);
void StepStoneChip(AttackObject& a);
void StepGreatEarthWave(AttackObject& a);
void StepStoneShard(AttackObject& a);
void StepWaterSlash(AttackObject& a);
void StepWaterBurst(AttackObject& a);
void StepWaterAura(AttackObject& a);
void StepWaterRise(AttackObject& a);
void StepIcicle(AttackObject& a);
void StepWaterBall(AttackObject& a);
void StepWaterRing(AttackObject& a);
void StepWindThrust(AttackObject& a);
void StepWindSlash(AttackObject& a);
void StepWhirlwind(AttackObject& a);
void StepAirBlast(AttackObject& a);
void StepSpeedStar(AttackObject& a);
// Types 89 and 90, which are the last hero entries in the table.
void StepDiaRain(AttackObject& a);
void StepDiaBlast(AttackObject& a);

// Shots and projectiles.
void StepEarthPellet(AttackObject& a);
// Types 8 and 9. Like most plain shots, they differ from StepEarthPellet only in their PlainAttack
// data, which is passed to StepPlain.
void StepEarthPelletSlow(AttackObject& a);
void StepEarthPelletFast(AttackObject& a);
void StepEarthPellet2(AttackObject& a);
void StepEarthRock(AttackObject& a);
void StepEarthRock2(AttackObject& a);
void StepHomingShot(AttackObject& a);
void StepEarthBolt(AttackObject& a);
void StepFireball(AttackObject& a);
void StepFireShot(AttackObject& a);
void StepFirePellet(AttackObject& a);
void StepEmber(AttackObject& a);
// StepWaterShot and StepWaterDrop (types 28 and 68) run the same dropping arc and differ only in
// how long they last.
void StepWaterShot(AttackObject& a);
void StepWaterDrop(AttackObject& a);
void StepWaterPellet(AttackObject& a);
void StepDrainShot(AttackObject& a);
void StepWaterBind(AttackObject& a);
// StepTornado flies straight along its angle through StepPlain, while StepTornado2 (type 69) moves
// through StepCircle.
void StepTornado(AttackObject& a);
void StepTornado2(AttackObject& a);
void StepWindShot(AttackObject& a);
void StepWindLaser(AttackObject& a);
void StepWindBall(AttackObject& a);
void StepGaleWall(AttackObject& a);
void StepWindBolt(AttackObject& a);
void StepLightShot(AttackObject& a);
void StepLightPellet(AttackObject& a);
void StepHolyBall(AttackObject& a);
void StepHolyFlare(AttackObject& a);
void StepLightNeedle(AttackObject& a);
void StepLightBolt(AttackObject& a);
void StepDarkNeedle(AttackObject& a);
void StepDarkNeedle2(AttackObject& a);
void StepDarkBall(AttackObject& a);
void StepDarkOrb(AttackObject& a);
void StepBallShot(AttackObject& a);
void StepPellet(AttackObject& a);
void StepGodShot(AttackObject& a);
void StepJuiceShot(AttackObject& a);
void StepSpiritShot(AttackObject& a);
void StepDrip(AttackObject& a);

// Thrown, falling, walking and area attacks, and the visual marks.
void StepShuriken(AttackObject& a);
void StepShurikenLong(AttackObject& a);
// Types 42 and 91 share the same flight and fuse code, but only the type 42 burst sets live and
// element -1.
void StepBomb(AttackObject& a);
void StepHealBomb(AttackObject& a);
void StepClayDoll(AttackObject& a);
void StepFireWave(AttackObject& a);
void StepFlameWave(AttackObject& a);
void StepDarkWave(AttackObject& a);
// Types 92 and 93 walk the same way; the big one has a 200 x 200 box instead of 50 x 50.
void StepNochiCall(AttackObject& a);
void StepBigNochiCall(AttackObject& a);
void StepSwing(AttackObject& a);
void StepWideThrust(AttackObject& a);
void StepWideSwing(AttackObject& a);
void StepHugeSwing(AttackObject& a);
void StepSwingWave(AttackObject& a);
void StepLightBeam(AttackObject& a);
void StepLightBurst(AttackObject& a);
void StepLightAura(AttackObject& a);
void StepLightOrb(AttackObject& a);
void StepWaterSpike(AttackObject& a);
void StepWaterOrb(AttackObject& a);
void StepGust(AttackObject& a);
void StepWindCutter(AttackObject& a);
void StepQuake(AttackObject& a);
void StepTargetMark(AttackObject& a);
// Registered twice in the table, at 95 and 98, so both slots run StepRising with kRisingNumber and
// its SOUND_RECOVER cue.
void StepRisingNumber(AttackObject& a);
void StepLevelUpMark(AttackObject& a);
// Type 96. Its spec has a zero-sized box and NoImage, and it moves along its angle at speed 3.
void StepDeathSpark(AttackObject& a);

// The room ids of the world and the class each one builds.
//
// The table is checked when it compiles: every id of the world stands in it
// once, and a row is made from its class, so a room switch always builds
// the room it names.
#include <array>
#include <cstdint>
#include <iterator>

#include "core/RoomFactory.h"

#include "rooms/endgame/Arena.h"
#include "rooms/endgame/Castle.h"
#include "rooms/endgame/ChallengeBouts.h"
#include "rooms/endgame/ChoiceEndings.h"
#include "rooms/endgame/CreationGod.h"
#include "rooms/endgame/FinalBoss.h"
#include "rooms/endgame/LegendArena.h"
#include "rooms/endgame/MiniGames.h"
#include "rooms/endgame/SealedLand.h"
#include "rooms/endgame/Survival.h"
#include "rooms/endgame/WindTrial.h"
#include "rooms/late/GorozoBossRooms.h"
#include "rooms/late/GorozoGarden.h"
#include "rooms/late/HeavenCave.h"
#include "rooms/late/HeavenHub.h"
#include "rooms/late/HiddenVillage.h"
#include "rooms/late/MemoryRooms.h"
#include "rooms/late/PlazaStairs.h"
#include "rooms/late/Trials.h"
#include "rooms/middle/BackfireCastle.h"
#include "rooms/middle/DespairRoads.h"
#include "rooms/middle/DespairVillage.h"
#include "rooms/middle/HumanVillage.h"
#include "rooms/middle/OtherWorld.h"
#include "rooms/middle/Seasons.h"
#include "rooms/middle/UpepeHideout.h"
#include "rooms/regions/DreamEnding.h"
#include "rooms/regions/EarthValley.h"
#include "rooms/regions/ElementTowns.h"
#include "rooms/regions/FireValley.h"
#include "rooms/regions/RegionRoads.h"
#include "rooms/regions/TempleBossRooms.h"
#include "rooms/regions/WaterVillage.h"
#include "rooms/regions/WindMountain.h"
#include "rooms/regions/ZembaForest.h"

namespace {

constexpr RoomTableEntry kRooms[] = {
    // Start and the four element regions: 11..15, 21..76, 185, 186.
    {11, "ZembaForest1Room", RoomClass<ZembaForest1Room>{}},
    {12, "ZembaForest2Room", RoomClass<ZembaForest2Room>{}},
    {13, "ZembaForest3Room", RoomClass<ZembaForest3Room>{}},
    {14, "AtomicNochiHillRoom", RoomClass<AtomicNochiHillRoom>{}},
    {15, "BossNochiRoom", RoomClass<BossNochiRoom>{}},
    {21, "FireValley1Room", RoomClass<FireValley1Room>{}},
    {22, "FireValley2Room", RoomClass<FireValley2Room>{}},
    {23, "FireValley3Room", RoomClass<FireValley3Room>{}},
    {24, "FireValley4Room", RoomClass<FireValley4Room>{}},
    {25, "FireValley5Room", RoomClass<FireValley5Room>{}},
    {26, "FireValley6Room", RoomClass<FireValley6Room>{}},
    {27, "FireValley7Room", RoomClass<FireValley7Room>{}},
    {28, "FireValley8Room", RoomClass<FireValley8Room>{}},
    {29, "FireTemple1Room", RoomClass<FireTemple1Room>{}},
    {30, "FireTemple2Room", RoomClass<FireTemple2Room>{}},
    {31, "FireTemple3Room", RoomClass<FireTemple3Room>{}},
    {32, "FireTemple4Room", RoomClass<FireTemple4Room>{}},
    {33, "FireTemple5Room", RoomClass<FireTemple5Room>{}},
    {34, "EarthValley1Room", RoomClass<EarthValley1Room>{}},
    {35, "EarthValley2Room", RoomClass<EarthValley2Room>{}},
    {36, "EarthValley3Room", RoomClass<EarthValley3Room>{}},
    {37, "EarthValley4Room", RoomClass<EarthValley4Room>{}},
    {38, "EarthValley5Room", RoomClass<EarthValley5Room>{}},
    {39, "EarthValley6Room", RoomClass<EarthValley6Room>{}},
    {40, "EarthTemple1Room", RoomClass<EarthTemple1Room>{}},
    {41, "EarthTemple2Room", RoomClass<EarthTemple2Room>{}},
    {42, "EarthTemple3Room", RoomClass<EarthTemple3Room>{}},
    {43, "EarthTemple4Room", RoomClass<EarthTemple4Room>{}},
    {44, "EarthTemple5Room", RoomClass<EarthTemple5Room>{}},
    {45, "EarthTemple6Room", RoomClass<EarthTemple6Room>{}},
    {46, "KentryRoad1Room", RoomClass<KentryRoad1Room>{}},
    {47, "KentryRoad2Room", RoomClass<KentryRoad2Room>{}},
    {48, "KentryRoad3Room", RoomClass<KentryRoad3Room>{}},
    {49, "KentryRoad4Room", RoomClass<KentryRoad4Room>{}},
    {50, "WaterVillage1Room", RoomClass<WaterVillage1Room>{}},
    {51, "WaterVillage2Room", RoomClass<WaterVillage2Room>{}},
    {52, "WaterVillage3Room", RoomClass<WaterVillage3Room>{}},
    {53, "WaterVillage4Room", RoomClass<WaterVillage4Room>{}},
    {54, "WaterVillage5Room", RoomClass<WaterVillage5Room>{}},
    {55, "WaterVillage6Room", RoomClass<WaterVillage6Room>{}},
    {56, "WaterTemple1Room", RoomClass<WaterTemple1Room>{}},
    {57, "WaterTemple2Room", RoomClass<WaterTemple2Room>{}},
    {58, "WaterTemple3Room", RoomClass<WaterTemple3Room>{}},
    {59, "WaterTemple4Room", RoomClass<WaterTemple4Room>{}},
    {60, "WaterTemple5Room", RoomClass<WaterTemple5Room>{}},
    {61, "SweetPool1Room", RoomClass<SweetPool1Room>{}},
    {62, "SweetPool2Room", RoomClass<SweetPool2Room>{}},
    {63, "SweetPool3Room", RoomClass<SweetPool3Room>{}},
    {64, "IronGorge1Room", RoomClass<IronGorge1Room>{}},
    {65, "IronGorge2Room", RoomClass<IronGorge2Room>{}},
    {66, "WindMountain1Room", RoomClass<WindMountain1Room>{}},
    {67, "WindMountain2Room", RoomClass<WindMountain2Room>{}},
    {68, "WindMountain3Room", RoomClass<WindMountain3Room>{}},
    {69, "WindMountain4Room", RoomClass<WindMountain4Room>{}},
    {70, "WindTemple1Room", RoomClass<WindTemple1Room>{}},
    {71, "WindTemple2Room", RoomClass<WindTemple2Room>{}},
    {72, "WindTemple3Room", RoomClass<WindTemple3Room>{}},
    {73, "WindTemple4Room", RoomClass<WindTemple4Room>{}},
    {74, "WindTemple5Room", RoomClass<WindTemple5Room>{}},
    {75, "WindTemple6Room", RoomClass<WindTemple6Room>{}},
    {76, "WindTemple7Room", RoomClass<WindTemple7Room>{}},
    {185, "HiddenZembaForestRoom", RoomClass<HiddenZembaForestRoom>{}},
    {186, "EvilGodChaos1Room", RoomClass<EvilGodChaos1Room>{}},

    // Middle story and the other world: 77..124, 135, 136.
    {77, "TandooriRoad1Room", RoomClass<TandooriRoad1Room>{}},
    {78, "TandooriRoad2Room", RoomClass<TandooriRoad2Room>{}},
    {79, "TandooriRoad3Room", RoomClass<TandooriRoad3Room>{}},
    {80, "MithrilCliffRoom", RoomClass<MithrilCliffRoom>{}},
    {81, "DespairHighlands1Room", RoomClass<DespairHighlands1Room>{}},
    {82, "DespairHighlands2Room", RoomClass<DespairHighlands2Room>{}},
    {83, "DespairHighlands3Room", RoomClass<DespairHighlands3Room>{}},
    {84, "DespairVillageRoom", RoomClass<DespairVillageRoom>{}},
    {85, "UpepeHideoutEntranceRoom", RoomClass<UpepeHideoutEntranceRoom>{}},
    {86, "UpepeHideout1Room", RoomClass<UpepeHideout1Room>{}},
    {87, "UpepeHideout2Room", RoomClass<UpepeHideout2Room>{}},
    {88, "UpepeHideout3Room", RoomClass<UpepeHideout3Room>{}},
    {89, "UpepeHideout4Room", RoomClass<UpepeHideout4Room>{}},
    {90, "UpepeHideout5Room", RoomClass<UpepeHideout5Room>{}},
    {91, "UpepeHideout6Room", RoomClass<UpepeHideout6Room>{}},
    {92, "UpepePassage1Room", RoomClass<UpepePassage1Room>{}},
    {93, "UpepePassage2Room", RoomClass<UpepePassage2Room>{}},
    {94, "UpepeBattleRoom", RoomClass<UpepeBattleRoom>{}},
    {95, "BackRoadRoom", RoomClass<BackRoadRoom>{}},
    {96, "FlameSoulRoom", RoomClass<FlameSoulRoom>{}},
    {97, "HumanVillageRoom", RoomClass<HumanVillageRoom>{}},
    {98, "GorozoWorld1Room", RoomClass<GorozoWorld1Room>{}},
    {99, "DimensionWarpRoom", RoomClass<DimensionWarpRoom>{}},
    {100, "LineRoad1Room", RoomClass<LineRoad1Room>{}},
    {101, "LineRoad2Room", RoomClass<LineRoad2Room>{}},
    {102, "LineRoad3Room", RoomClass<LineRoad3Room>{}},
    {103, "CliffTownRoom", RoomClass<CliffTownRoom>{}},
    {104, "SunnyStreet1Room", RoomClass<SunnyStreet1Room>{}},
    {105, "SunnyStreet2Room", RoomClass<SunnyStreet2Room>{}},
    {106, "SunnyStreet3Room", RoomClass<SunnyStreet3Room>{}},
    {107, "WaterSoulRoom", RoomClass<WaterSoulRoom>{}},
    {108, "NewTownRoom", RoomClass<NewTownRoom>{}},
    {109, "BackfireCastleEntranceRoom", RoomClass<BackfireCastleEntranceRoom>{}},
    {110, "BackfireCastle1Room", RoomClass<BackfireCastle1Room>{}},
    {111, "BackfireCastle2Room", RoomClass<BackfireCastle2Room>{}},
    {112, "BackfireCastle3Room", RoomClass<BackfireCastle3Room>{}},
    {113, "BackfireCastle4Room", RoomClass<BackfireCastle4Room>{}},
    {114, "BackfireCastle5Room", RoomClass<BackfireCastle5Room>{}},
    {115, "BackfireHellRoom", RoomClass<BackfireHellRoom>{}},
    {116, "SpringRoom", RoomClass<SpringRoom>{}},
    {117, "MrWallRoom", RoomClass<MrWallRoom>{}},
    {118, "SummerRoom", RoomClass<SummerRoom>{}},
    {119, "EarthSoulRoom", RoomClass<EarthSoulRoom>{}},
    {120, "AutumnRoom", RoomClass<AutumnRoom>{}},
    {121, "HiddenDwellerRoom", RoomClass<HiddenDwellerRoom>{}},
    {122, "WinterRoom", RoomClass<WinterRoom>{}},
    {123, "DimensionGap1Room", RoomClass<DimensionGap1Room>{}},
    {124, "DimensionGap2Room", RoomClass<DimensionGap2Room>{}},
    {135, "WindSoulRoom", RoomClass<WindSoulRoom>{}},
    {136, "DeadEndRoom", RoomClass<DeadEndRoom>{}},

    // Late story, heaven hub, memories and trials: 125..134, 137..157, 211..220.
    {125, "GorozoGarden1Room", RoomClass<GorozoGarden1Room>{}},
    {126, "GorozoGarden2Room", RoomClass<GorozoGarden2Room>{}},
    {127, "GorozoGarden3Room", RoomClass<GorozoGarden3Room>{}},
    {128, "GorozoGarden4Room", RoomClass<GorozoGarden4Room>{}},
    {129, "GorozoGarden5Room", RoomClass<GorozoGarden5Room>{}},
    {130, "GorozoGarden6Room", RoomClass<GorozoGarden6Room>{}},
    {131, "PlazaRoom", RoomClass<PlazaRoom>{}},
    {132, "GorozoStairsRoom", RoomClass<GorozoStairsRoom>{}},
    {133, "GorozoWorld2Room", RoomClass<GorozoWorld2Room>{}},
    {134, "TrueGorozoWorldRoom", RoomClass<TrueGorozoWorldRoom>{}},
    {137, "HeavenCave1Room", RoomClass<HeavenCave1Room>{}},
    {138, "HeavenCave2Room", RoomClass<HeavenCave2Room>{}},
    {139, "HeavenCave3Room", RoomClass<HeavenCave3Room>{}},
    {140, "HeavenCave4Room", RoomClass<HeavenCave4Room>{}},
    {141, "HeavenCave5Room", RoomClass<HeavenCave5Room>{}},
    {142, "HeavenRoom", RoomClass<HeavenRoom>{}},
    {143, "FireTrial1Room", RoomClass<FireTrial1Room>{}},
    {144, "FireTrial2Room", RoomClass<FireTrial2Room>{}},
    {145, "FireTrial3Room", RoomClass<FireTrial3Room>{}},
    {146, "FireTrial4Room", RoomClass<FireTrial4Room>{}},
    {147, "FireTrial5Room", RoomClass<FireTrial5Room>{}},
    {148, "WaterTrial1Room", RoomClass<WaterTrial1Room>{}},
    {149, "WaterTrial2Room", RoomClass<WaterTrial2Room>{}},
    {150, "WaterTrial3Room", RoomClass<WaterTrial3Room>{}},
    {151, "WaterTrial4Room", RoomClass<WaterTrial4Room>{}},
    {152, "WaterTrial5Room", RoomClass<WaterTrial5Room>{}},
    {153, "EarthTrial1Room", RoomClass<EarthTrial1Room>{}},
    {154, "EarthTrial2Room", RoomClass<EarthTrial2Room>{}},
    {155, "EarthTrial3Room", RoomClass<EarthTrial3Room>{}},
    {156, "EarthTrial4Room", RoomClass<EarthTrial4Room>{}},
    {157, "EarthTrial5Room", RoomClass<EarthTrial5Room>{}},
    {211, "MemoryPoolRoom", RoomClass<MemoryPoolRoom>{}},
    {212, "MemoryKeeperRoom", RoomClass<MemoryKeeperRoom>{}},
    {213, "Memory1Room", RoomClass<Memory1Room>{}},
    {214, "Memory2Room", RoomClass<Memory2Room>{}},
    {215, "Memory3Room", RoomClass<Memory3Room>{}},
    {216, "UnknownRuvakLegendRoom", RoomClass<UnknownRuvakLegendRoom>{}},
    {217, "UpepeHiddenRoom", RoomClass<UpepeHiddenRoom>{}},
    {218, "NatureFourJuniorRoom", RoomClass<NatureFourJuniorRoom>{}},
    {219, "MasterUpepeRoom", RoomClass<MasterUpepeRoom>{}},
    {220, "FragileRoom", RoomClass<FragileRoom>{}},

    // Arena, endgame and extras: 158..184, 187..210.
    {158, "WindTrial1Room", RoomClass<WindTrial1Room>{}},
    {159, "WindTrial2Room", RoomClass<WindTrial2Room>{}},
    {160, "WindTrial3Room", RoomClass<WindTrial3Room>{}},
    {161, "WindTrial4Room", RoomClass<WindTrial4Room>{}},
    {162, "WindTrial5Room", RoomClass<WindTrial5Room>{}},
    {163, "ArenaTrellRoom", RoomClass<ArenaTrellRoom>{}},
    {164, "ArenaOrbundRoom", RoomClass<ArenaOrbundRoom>{}},
    {165, "ArenaVeskaRoom", RoomClass<ArenaVeskaRoom>{}},
    {166, "ArenaDandyRoom", RoomClass<ArenaDandyRoom>{}},
    {167, "ArenaDragonRoom", RoomClass<ArenaDragonRoom>{}},
    {168, "ArenaBomberRoom", RoomClass<ArenaBomberRoom>{}},
    {169, "RuvakLegend1Room", RoomClass<RuvakLegend1Room>{}},
    {170, "RuvakLegend2Room", RoomClass<RuvakLegend2Room>{}},
    {171, "SealedLand1Room", RoomClass<SealedLand1Room>{}},
    {172, "SealedLand2Room", RoomClass<SealedLand2Room>{}},
    {173, "SealedLand3Room", RoomClass<SealedLand3Room>{}},
    {174, "SealedLand4Room", RoomClass<SealedLand4Room>{}},
    {175, "SealedLand5Room", RoomClass<SealedLand5Room>{}},
    {176, "SealedLand6Room", RoomClass<SealedLand6Room>{}},
    {177, "SealedLand7Room", RoomClass<SealedLand7Room>{}},
    {178, "SealedLand8Room", RoomClass<SealedLand8Room>{}},
    {179, "ZembaLegend1Room", RoomClass<ZembaLegend1Room>{}},
    {180, "ZembaLegend2Room", RoomClass<ZembaLegend2Room>{}},
    {181, "ZembaLegend3Room", RoomClass<ZembaLegend3Room>{}},
    {182, "GodsChoiceRoom", RoomClass<GodsChoiceRoom>{}},
    {183, "EmperorEndRoom", RoomClass<EmperorEndRoom>{}},
    {184, "TruthRoom", RoomClass<TruthRoom>{}},
    {187, "NochiHuntRoom", RoomClass<NochiHuntRoom>{}},
    {188, "MoneyCollectionRoom", RoomClass<MoneyCollectionRoom>{}},
    {189, "HitAndAwayRoom", RoomClass<HitAndAwayRoom>{}},
    {190, "RuvakCastle1Room", RoomClass<RuvakCastle1Room>{}},
    {191, "RuvakCastleB1Room", RoomClass<RuvakCastleB1Room>{}},
    {192, "RuvakCastleB2Room", RoomClass<RuvakCastleB2Room>{}},
    {193, "RuvakCastleB3Room", RoomClass<RuvakCastleB3Room>{}},
    {194, "RuvakCastleB4Room", RoomClass<RuvakCastleB4Room>{}},
    {195, "RuvakCastleB5Room", RoomClass<RuvakCastleB5Room>{}},
    {196, "VersusNomiRoom", RoomClass<VersusNomiRoom>{}},
    {197, "RuvakCastle2Room", RoomClass<RuvakCastle2Room>{}},
    {198, "RuvakCastle3Room", RoomClass<RuvakCastle3Room>{}},
    {199, "RuvakCastle4Room", RoomClass<RuvakCastle4Room>{}},
    {200, "RuvakCastle5Room", RoomClass<RuvakCastle5Room>{}},
    {201, "SuicideSpotRoom", RoomClass<SuicideSpotRoom>{}},
    {202, "RuvakCastle6Room", RoomClass<RuvakCastle6Room>{}},
    {203, "RuvakCastle7Room", RoomClass<RuvakCastle7Room>{}},
    {204, "RuvakCastle8Room", RoomClass<RuvakCastle8Room>{}},
    {205, "RuvakCastle9Room", RoomClass<RuvakCastle9Room>{}},
    {206, "RuvakCastle10Room", RoomClass<RuvakCastle10Room>{}},
    {207, "DivineRuvakRoom", RoomClass<DivineRuvakRoom>{}},
    {208, "EvilGodChaos2Room", RoomClass<EvilGodChaos2Room>{}},
    {209, "LegendArenaRoom", RoomClass<LegendArenaRoom>{}},
    {210, "SurvivalRoom", RoomClass<SurvivalRoom>{}},
};

constexpr bool EveryIdOnce() {
  std::array<bool, LAST_ROOM_ID + 1> seen{};
  for (const RoomTableEntry& entry : kRooms) {
    if (!IsRoomIdInTable(entry.id) || seen[entry.id]) return false;
    seen[entry.id] = true;
  }
  return std::size(kRooms) == ROOM_ID_COUNT;
}
static_assert(EveryIdOnce(), "every room id of the world needs exactly one row");

// Row of each id, -1 where the id names no room.
constexpr std::array<std::int16_t, LAST_ROOM_ID + 1> MakeIndex() {
  std::array<std::int16_t, LAST_ROOM_ID + 1> index{};
  index.fill(-1);
  for (std::size_t row = 0; row < std::size(kRooms); ++row)
    index[kRooms[row].id] = static_cast<std::int16_t>(row);
  return index;
}
constexpr std::array<std::int16_t, LAST_ROOM_ID + 1> kIndex = MakeIndex();

}  // namespace

const RoomTableEntry* FindRoomEntry(int roomId) {
  if (roomId < 0 || roomId > LAST_ROOM_ID || kIndex[roomId] < 0) return nullptr;
  return &kRooms[kIndex[roomId]];
}

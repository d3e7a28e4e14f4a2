// The room ids of the world and the class each one builds.
//
// The table is checked when it compiles: every id of the world stands in it
// once, and every row has a builder, so a room switch always builds the
// room it names.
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
    {11, "ZembaForest1Room", BuildRoom<ZembaForest1Room>},
    {12, "ZembaForest2Room", BuildRoom<ZembaForest2Room>},
    {13, "ZembaForest3Room", BuildRoom<ZembaForest3Room>},
    {14, "AtomicNochiHillRoom", BuildRoom<AtomicNochiHillRoom>},
    {15, "BossNochiRoom", BuildRoom<BossNochiRoom>},
    {21, "FireValley1Room", BuildRoom<FireValley1Room>},
    {22, "FireValley2Room", BuildRoom<FireValley2Room>},
    {23, "FireValley3Room", BuildRoom<FireValley3Room>},
    {24, "FireValley4Room", BuildRoom<FireValley4Room>},
    {25, "FireValley5Room", BuildRoom<FireValley5Room>},
    {26, "FireValley6Room", BuildRoom<FireValley6Room>},
    {27, "FireValley7Room", BuildRoom<FireValley7Room>},
    {28, "FireValley8Room", BuildRoom<FireValley8Room>},
    {29, "FireTemple1Room", BuildRoom<FireTemple1Room>},
    {30, "FireTemple2Room", BuildRoom<FireTemple2Room>},
    {31, "FireTemple3Room", BuildRoom<FireTemple3Room>},
    {32, "FireTemple4Room", BuildRoom<FireTemple4Room>},
    {33, "FireTemple5Room", BuildRoom<FireTemple5Room>},
    {34, "EarthValley1Room", BuildRoom<EarthValley1Room>},
    {35, "EarthValley2Room", BuildRoom<EarthValley2Room>},
    {36, "EarthValley3Room", BuildRoom<EarthValley3Room>},
    {37, "EarthValley4Room", BuildRoom<EarthValley4Room>},
    {38, "EarthValley5Room", BuildRoom<EarthValley5Room>},
    {39, "EarthValley6Room", BuildRoom<EarthValley6Room>},
    {40, "EarthTemple1Room", BuildRoom<EarthTemple1Room>},
    {41, "EarthTemple2Room", BuildRoom<EarthTemple2Room>},
    {42, "EarthTemple3Room", BuildRoom<EarthTemple3Room>},
    {43, "EarthTemple4Room", BuildRoom<EarthTemple4Room>},
    {44, "EarthTemple5Room", BuildRoom<EarthTemple5Room>},
    {45, "EarthTemple6Room", BuildRoom<EarthTemple6Room>},
    {46, "KentryRoad1Room", BuildRoom<KentryRoad1Room>},
    {47, "KentryRoad2Room", BuildRoom<KentryRoad2Room>},
    {48, "KentryRoad3Room", BuildRoom<KentryRoad3Room>},
    {49, "KentryRoad4Room", BuildRoom<KentryRoad4Room>},
    {50, "WaterVillage1Room", BuildRoom<WaterVillage1Room>},
    {51, "WaterVillage2Room", BuildRoom<WaterVillage2Room>},
    {52, "WaterVillage3Room", BuildRoom<WaterVillage3Room>},
    {53, "WaterVillage4Room", BuildRoom<WaterVillage4Room>},
    {54, "WaterVillage5Room", BuildRoom<WaterVillage5Room>},
    {55, "WaterVillage6Room", BuildRoom<WaterVillage6Room>},
    {56, "WaterTemple1Room", BuildRoom<WaterTemple1Room>},
    {57, "WaterTemple2Room", BuildRoom<WaterTemple2Room>},
    {58, "WaterTemple3Room", BuildRoom<WaterTemple3Room>},
    {59, "WaterTemple4Room", BuildRoom<WaterTemple4Room>},
    {60, "WaterTemple5Room", BuildRoom<WaterTemple5Room>},
    {61, "SweetPool1Room", BuildRoom<SweetPool1Room>},
    {62, "SweetPool2Room", BuildRoom<SweetPool2Room>},
    {63, "SweetPool3Room", BuildRoom<SweetPool3Room>},
    {64, "IronGorge1Room", BuildRoom<IronGorge1Room>},
    {65, "IronGorge2Room", BuildRoom<IronGorge2Room>},
    {66, "WindMountain1Room", BuildRoom<WindMountain1Room>},
    {67, "WindMountain2Room", BuildRoom<WindMountain2Room>},
    {68, "WindMountain3Room", BuildRoom<WindMountain3Room>},
    {69, "WindMountain4Room", BuildRoom<WindMountain4Room>},
    {70, "WindTemple1Room", BuildRoom<WindTemple1Room>},
    {71, "WindTemple2Room", BuildRoom<WindTemple2Room>},
    {72, "WindTemple3Room", BuildRoom<WindTemple3Room>},
    {73, "WindTemple4Room", BuildRoom<WindTemple4Room>},
    {74, "WindTemple5Room", BuildRoom<WindTemple5Room>},
    {75, "WindTemple6Room", BuildRoom<WindTemple6Room>},
    {76, "WindTemple7Room", BuildRoom<WindTemple7Room>},
    {185, "HiddenZembaForestRoom", BuildRoom<HiddenZembaForestRoom>},
    {186, "EvilGodChaos1Room", BuildRoom<EvilGodChaos1Room>},

    // Middle story and the other world: 77..124, 135, 136.
    {77, "TandooriRoad1Room", BuildRoom<TandooriRoad1Room>},
    {78, "TandooriRoad2Room", BuildRoom<TandooriRoad2Room>},
    {79, "TandooriRoad3Room", BuildRoom<TandooriRoad3Room>},
    {80, "MithrilCliffRoom", BuildRoom<MithrilCliffRoom>},
    {81, "DespairHighlands1Room", BuildRoom<DespairHighlands1Room>},
    {82, "DespairHighlands2Room", BuildRoom<DespairHighlands2Room>},
    {83, "DespairHighlands3Room", BuildRoom<DespairHighlands3Room>},
    {84, "DespairVillageRoom", BuildRoom<DespairVillageRoom>},
    {85, "UpepeHideoutEntranceRoom", BuildRoom<UpepeHideoutEntranceRoom>},
    {86, "UpepeHideout1Room", BuildRoom<UpepeHideout1Room>},
    {87, "UpepeHideout2Room", BuildRoom<UpepeHideout2Room>},
    {88, "UpepeHideout3Room", BuildRoom<UpepeHideout3Room>},
    {89, "UpepeHideout4Room", BuildRoom<UpepeHideout4Room>},
    {90, "UpepeHideout5Room", BuildRoom<UpepeHideout5Room>},
    {91, "UpepeHideout6Room", BuildRoom<UpepeHideout6Room>},
    {92, "UpepePassage1Room", BuildRoom<UpepePassage1Room>},
    {93, "UpepePassage2Room", BuildRoom<UpepePassage2Room>},
    {94, "UpepeBattleRoom", BuildRoom<UpepeBattleRoom>},
    {95, "BackRoadRoom", BuildRoom<BackRoadRoom>},
    {96, "FlameSoulRoom", BuildRoom<FlameSoulRoom>},
    {97, "HumanVillageRoom", BuildRoom<HumanVillageRoom>},
    {98, "GorozoWorld1Room", BuildRoom<GorozoWorld1Room>},
    {99, "DimensionWarpRoom", BuildRoom<DimensionWarpRoom>},
    {100, "LineRoad1Room", BuildRoom<LineRoad1Room>},
    {101, "LineRoad2Room", BuildRoom<LineRoad2Room>},
    {102, "LineRoad3Room", BuildRoom<LineRoad3Room>},
    {103, "CliffTownRoom", BuildRoom<CliffTownRoom>},
    {104, "SunnyStreet1Room", BuildRoom<SunnyStreet1Room>},
    {105, "SunnyStreet2Room", BuildRoom<SunnyStreet2Room>},
    {106, "SunnyStreet3Room", BuildRoom<SunnyStreet3Room>},
    {107, "WaterSoulRoom", BuildRoom<WaterSoulRoom>},
    {108, "NewTownRoom", BuildRoom<NewTownRoom>},
    {109, "BackfireCastleEntranceRoom", BuildRoom<BackfireCastleEntranceRoom>},
    {110, "BackfireCastle1Room", BuildRoom<BackfireCastle1Room>},
    {111, "BackfireCastle2Room", BuildRoom<BackfireCastle2Room>},
    {112, "BackfireCastle3Room", BuildRoom<BackfireCastle3Room>},
    {113, "BackfireCastle4Room", BuildRoom<BackfireCastle4Room>},
    {114, "BackfireCastle5Room", BuildRoom<BackfireCastle5Room>},
    {115, "BackfireHellRoom", BuildRoom<BackfireHellRoom>},
    {116, "SpringRoom", BuildRoom<SpringRoom>},
    {117, "MrWallRoom", BuildRoom<MrWallRoom>},
    {118, "SummerRoom", BuildRoom<SummerRoom>},
    {119, "EarthSoulRoom", BuildRoom<EarthSoulRoom>},
    {120, "AutumnRoom", BuildRoom<AutumnRoom>},
    {121, "HiddenDwellerRoom", BuildRoom<HiddenDwellerRoom>},
    {122, "WinterRoom", BuildRoom<WinterRoom>},
    {123, "DimensionGap1Room", BuildRoom<DimensionGap1Room>},
    {124, "DimensionGap2Room", BuildRoom<DimensionGap2Room>},
    {135, "WindSoulRoom", BuildRoom<WindSoulRoom>},
    {136, "DeadEndRoom", BuildRoom<DeadEndRoom>},

    // Late story, heaven hub, memories and trials: 125..134, 137..157, 211..220.
    {125, "GorozoGarden1Room", BuildRoom<GorozoGarden1Room>},
    {126, "GorozoGarden2Room", BuildRoom<GorozoGarden2Room>},
    {127, "GorozoGarden3Room", BuildRoom<GorozoGarden3Room>},
    {128, "GorozoGarden4Room", BuildRoom<GorozoGarden4Room>},
    {129, "GorozoGarden5Room", BuildRoom<GorozoGarden5Room>},
    {130, "GorozoGarden6Room", BuildRoom<GorozoGarden6Room>},
    {131, "PlazaRoom", BuildRoom<PlazaRoom>},
    {132, "GorozoStairsRoom", BuildRoom<GorozoStairsRoom>},
    {133, "GorozoWorld2Room", BuildRoom<GorozoWorld2Room>},
    {134, "TrueGorozoWorldRoom", BuildRoom<TrueGorozoWorldRoom>},
    {137, "HeavenCave1Room", BuildRoom<HeavenCave1Room>},
    {138, "HeavenCave2Room", BuildRoom<HeavenCave2Room>},
    {139, "HeavenCave3Room", BuildRoom<HeavenCave3Room>},
    {140, "HeavenCave4Room", BuildRoom<HeavenCave4Room>},
    {141, "HeavenCave5Room", BuildRoom<HeavenCave5Room>},
    {142, "HeavenRoom", BuildRoom<HeavenRoom>},
    {143, "FireTrial1Room", BuildRoom<FireTrial1Room>},
    {144, "FireTrial2Room", BuildRoom<FireTrial2Room>},
    {145, "FireTrial3Room", BuildRoom<FireTrial3Room>},
    {146, "FireTrial4Room", BuildRoom<FireTrial4Room>},
    {147, "FireTrial5Room", BuildRoom<FireTrial5Room>},
    {148, "WaterTrial1Room", BuildRoom<WaterTrial1Room>},
    {149, "WaterTrial2Room", BuildRoom<WaterTrial2Room>},
    {150, "WaterTrial3Room", BuildRoom<WaterTrial3Room>},
    {151, "WaterTrial4Room", BuildRoom<WaterTrial4Room>},
    {152, "WaterTrial5Room", BuildRoom<WaterTrial5Room>},
    {153, "EarthTrial1Room", BuildRoom<EarthTrial1Room>},
    {154, "EarthTrial2Room", BuildRoom<EarthTrial2Room>},
    {155, "EarthTrial3Room", BuildRoom<EarthTrial3Room>},
    {156, "EarthTrial4Room", BuildRoom<EarthTrial4Room>},
    {157, "EarthTrial5Room", BuildRoom<EarthTrial5Room>},
    {211, "MemoryPoolRoom", BuildRoom<MemoryPoolRoom>},
    {212, "MemoryKeeperRoom", BuildRoom<MemoryKeeperRoom>},
    {213, "Memory1Room", BuildRoom<Memory1Room>},
    {214, "Memory2Room", BuildRoom<Memory2Room>},
    {215, "Memory3Room", BuildRoom<Memory3Room>},
    {216, "UnknownRuvakLegendRoom", BuildRoom<UnknownRuvakLegendRoom>},
    {217, "UpepeHiddenRoom", BuildRoom<UpepeHiddenRoom>},
    {218, "NatureFourJuniorRoom", BuildRoom<NatureFourJuniorRoom>},
    {219, "MasterUpepeRoom", BuildRoom<MasterUpepeRoom>},
    {220, "FragileRoom", BuildRoom<FragileRoom>},

    // Arena, endgame and extras: 158..184, 187..210.
    {158, "WindTrial1Room", BuildRoom<WindTrial1Room>},
    {159, "WindTrial2Room", BuildRoom<WindTrial2Room>},
    {160, "WindTrial3Room", BuildRoom<WindTrial3Room>},
    {161, "WindTrial4Room", BuildRoom<WindTrial4Room>},
    {162, "WindTrial5Room", BuildRoom<WindTrial5Room>},
    {163, "ArenaTrellRoom", BuildRoom<ArenaTrellRoom>},
    {164, "ArenaOrbundRoom", BuildRoom<ArenaOrbundRoom>},
    {165, "ArenaVeskaRoom", BuildRoom<ArenaVeskaRoom>},
    {166, "ArenaDandyRoom", BuildRoom<ArenaDandyRoom>},
    {167, "ArenaDragonRoom", BuildRoom<ArenaDragonRoom>},
    {168, "ArenaBomberRoom", BuildRoom<ArenaBomberRoom>},
    {169, "RuvakLegend1Room", BuildRoom<RuvakLegend1Room>},
    {170, "RuvakLegend2Room", BuildRoom<RuvakLegend2Room>},
    {171, "SealedLand1Room", BuildRoom<SealedLand1Room>},
    {172, "SealedLand2Room", BuildRoom<SealedLand2Room>},
    {173, "SealedLand3Room", BuildRoom<SealedLand3Room>},
    {174, "SealedLand4Room", BuildRoom<SealedLand4Room>},
    {175, "SealedLand5Room", BuildRoom<SealedLand5Room>},
    {176, "SealedLand6Room", BuildRoom<SealedLand6Room>},
    {177, "SealedLand7Room", BuildRoom<SealedLand7Room>},
    {178, "SealedLand8Room", BuildRoom<SealedLand8Room>},
    {179, "ZembaLegend1Room", BuildRoom<ZembaLegend1Room>},
    {180, "ZembaLegend2Room", BuildRoom<ZembaLegend2Room>},
    {181, "ZembaLegend3Room", BuildRoom<ZembaLegend3Room>},
    {182, "GodsChoiceRoom", BuildRoom<GodsChoiceRoom>},
    {183, "EmperorEndRoom", BuildRoom<EmperorEndRoom>},
    {184, "TruthRoom", BuildRoom<TruthRoom>},
    {187, "NochiHuntRoom", BuildRoom<NochiHuntRoom>},
    {188, "MoneyCollectionRoom", BuildRoom<MoneyCollectionRoom>},
    {189, "HitAndAwayRoom", BuildRoom<HitAndAwayRoom>},
    {190, "RuvakCastle1Room", BuildRoom<RuvakCastle1Room>},
    {191, "RuvakCastleB1Room", BuildRoom<RuvakCastleB1Room>},
    {192, "RuvakCastleB2Room", BuildRoom<RuvakCastleB2Room>},
    {193, "RuvakCastleB3Room", BuildRoom<RuvakCastleB3Room>},
    {194, "RuvakCastleB4Room", BuildRoom<RuvakCastleB4Room>},
    {195, "RuvakCastleB5Room", BuildRoom<RuvakCastleB5Room>},
    {196, "VersusNomiRoom", BuildRoom<VersusNomiRoom>},
    {197, "RuvakCastle2Room", BuildRoom<RuvakCastle2Room>},
    {198, "RuvakCastle3Room", BuildRoom<RuvakCastle3Room>},
    {199, "RuvakCastle4Room", BuildRoom<RuvakCastle4Room>},
    {200, "RuvakCastle5Room", BuildRoom<RuvakCastle5Room>},
    {201, "SuicideSpotRoom", BuildRoom<SuicideSpotRoom>},
    {202, "RuvakCastle6Room", BuildRoom<RuvakCastle6Room>},
    {203, "RuvakCastle7Room", BuildRoom<RuvakCastle7Room>},
    {204, "RuvakCastle8Room", BuildRoom<RuvakCastle8Room>},
    {205, "RuvakCastle9Room", BuildRoom<RuvakCastle9Room>},
    {206, "RuvakCastle10Room", BuildRoom<RuvakCastle10Room>},
    {207, "DivineRuvakRoom", BuildRoom<DivineRuvakRoom>},
    {208, "EvilGodChaos2Room", BuildRoom<EvilGodChaos2Room>},
    {209, "LegendArenaRoom", BuildRoom<LegendArenaRoom>},
    {210, "SurvivalRoom", BuildRoom<SurvivalRoom>},
};

constexpr bool EveryIdOnceWithABuilder() {
  std::array<bool, LAST_ROOM_ID + 1> seen{};
  for (const RoomTableEntry& entry : kRooms) {
    if (!IsRoomIdInTable(entry.id) || entry.build == nullptr || entry.className == nullptr)
      return false;
    if (seen[entry.id]) return false;
    seen[entry.id] = true;
  }
  return std::size(kRooms) == ROOM_ID_COUNT;
}
static_assert(EveryIdOnceWithABuilder(),
              "every room id of the world needs exactly one row, with a builder");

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

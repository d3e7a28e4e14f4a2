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

// A row names its class once: the class's name is taken from it.
#define ROOM_ROW(id, Class) RoomTableEntry(id, #Class, RoomClass<Class>{})

// Rows are grouped by part of the story, not sorted by id, so a row's position says nothing about
// its id: id 185 is row 61 and id 77 is row 63, and lookups go through kIndex. ROOM_ROW makes the
// name string and the RoomClass tag from the same class token, so they cannot disagree. Being
// constexpr, every row is built at compile time, which lets the checks below read the table. The
// 205 rows cover ids 11 to 15 and 21 to 220; ids 0 to 10 and 16 to 20 have no row.
constexpr RoomTableEntry kRooms[] = {
    // Start and the four element regions: 11..15, 21..76, 185, 186.
    ROOM_ROW(11, ZembaForest1Room),
    ROOM_ROW(12, ZembaForest2Room),
    ROOM_ROW(13, ZembaForest3Room),
    ROOM_ROW(14, AtomicNochiHillRoom),
    ROOM_ROW(15, BossNochiRoom),
    ROOM_ROW(21, FireValley1Room),
    ROOM_ROW(22, FireValley2Room),
    ROOM_ROW(23, FireValley3Room),
    ROOM_ROW(24, FireValley4Room),
    ROOM_ROW(25, FireValley5Room),
    ROOM_ROW(26, FireValley6Room),
    ROOM_ROW(27, FireValley7Room),
    ROOM_ROW(28, FireValley8Room),
    ROOM_ROW(29, FireTemple1Room),
    ROOM_ROW(30, FireTemple2Room),
    ROOM_ROW(31, FireTemple3Room),
    ROOM_ROW(32, FireTemple4Room),
    ROOM_ROW(33, FireTemple5Room),
    ROOM_ROW(34, EarthValley1Room),
    ROOM_ROW(35, EarthValley2Room),
    ROOM_ROW(36, EarthValley3Room),
    ROOM_ROW(37, EarthValley4Room),
    ROOM_ROW(38, EarthValley5Room),
    ROOM_ROW(39, EarthValley6Room),
    ROOM_ROW(40, EarthTemple1Room),
    ROOM_ROW(41, EarthTemple2Room),
    ROOM_ROW(42, EarthTemple3Room),
    ROOM_ROW(43, EarthTemple4Room),
    ROOM_ROW(44, EarthTemple5Room),
    ROOM_ROW(45, EarthTemple6Room),
    ROOM_ROW(46, KentryRoad1Room),
    ROOM_ROW(47, KentryRoad2Room),
    ROOM_ROW(48, KentryRoad3Room),
    ROOM_ROW(49, KentryRoad4Room),
    ROOM_ROW(50, WaterVillage1Room),
    ROOM_ROW(51, WaterVillage2Room),
    ROOM_ROW(52, WaterVillage3Room),
    ROOM_ROW(53, WaterVillage4Room),
    ROOM_ROW(54, WaterVillage5Room),
    ROOM_ROW(55, WaterVillage6Room),
    ROOM_ROW(56, WaterTemple1Room),
    ROOM_ROW(57, WaterTemple2Room),
    ROOM_ROW(58, WaterTemple3Room),
    ROOM_ROW(59, WaterTemple4Room),
    ROOM_ROW(60, WaterTemple5Room),
    ROOM_ROW(61, SweetPool1Room),
    ROOM_ROW(62, SweetPool2Room),
    ROOM_ROW(63, SweetPool3Room),
    ROOM_ROW(64, IronGorge1Room),
    ROOM_ROW(65, IronGorge2Room),
    ROOM_ROW(66, WindMountain1Room),
    ROOM_ROW(67, WindMountain2Room),
    ROOM_ROW(68, WindMountain3Room),
    ROOM_ROW(69, WindMountain4Room),
    ROOM_ROW(70, WindTemple1Room),
    ROOM_ROW(71, WindTemple2Room),
    ROOM_ROW(72, WindTemple3Room),
    ROOM_ROW(73, WindTemple4Room),
    ROOM_ROW(74, WindTemple5Room),
    ROOM_ROW(75, WindTemple6Room),
    ROOM_ROW(76, WindTemple7Room),
    ROOM_ROW(185, HiddenZembaForestRoom),
    ROOM_ROW(186, EvilGodChaos1Room),

    // Middle story and the other world: 77..124, 135, 136.
    ROOM_ROW(77, TandooriRoad1Room),
    ROOM_ROW(78, TandooriRoad2Room),
    ROOM_ROW(79, TandooriRoad3Room),
    ROOM_ROW(80, MithrilCliffRoom),
    ROOM_ROW(81, DespairHighlands1Room),
    ROOM_ROW(82, DespairHighlands2Room),
    ROOM_ROW(83, DespairHighlands3Room),
    ROOM_ROW(84, DespairVillageRoom),
    ROOM_ROW(85, UpepeHideoutEntranceRoom),
    ROOM_ROW(86, UpepeHideout1Room),
    ROOM_ROW(87, UpepeHideout2Room),
    ROOM_ROW(88, UpepeHideout3Room),
    ROOM_ROW(89, UpepeHideout4Room),
    ROOM_ROW(90, UpepeHideout5Room),
    ROOM_ROW(91, UpepeHideout6Room),
    ROOM_ROW(92, UpepePassage1Room),
    ROOM_ROW(93, UpepePassage2Room),
    ROOM_ROW(94, UpepeBattleRoom),
    ROOM_ROW(95, BackRoadRoom),
    ROOM_ROW(96, FlameSoulRoom),
    ROOM_ROW(97, HumanVillageRoom),
    ROOM_ROW(98, GorozoWorld1Room),
    ROOM_ROW(99, DimensionWarpRoom),
    ROOM_ROW(100, LineRoad1Room),
    ROOM_ROW(101, LineRoad2Room),
    ROOM_ROW(102, LineRoad3Room),
    ROOM_ROW(103, CliffTownRoom),
    ROOM_ROW(104, SunnyStreet1Room),
    ROOM_ROW(105, SunnyStreet2Room),
    ROOM_ROW(106, SunnyStreet3Room),
    ROOM_ROW(107, WaterSoulRoom),
    ROOM_ROW(108, NewTownRoom),
    ROOM_ROW(109, BackfireCastleEntranceRoom),
    ROOM_ROW(110, BackfireCastle1Room),
    ROOM_ROW(111, BackfireCastle2Room),
    ROOM_ROW(112, BackfireCastle3Room),
    ROOM_ROW(113, BackfireCastle4Room),
    ROOM_ROW(114, BackfireCastle5Room),
    ROOM_ROW(115, BackfireHellRoom),
    ROOM_ROW(116, SpringRoom),
    ROOM_ROW(117, MrWallRoom),
    ROOM_ROW(118, SummerRoom),
    ROOM_ROW(119, EarthSoulRoom),
    ROOM_ROW(120, AutumnRoom),
    ROOM_ROW(121, HiddenDwellerRoom),
    ROOM_ROW(122, WinterRoom),
    ROOM_ROW(123, DimensionGap1Room),
    ROOM_ROW(124, DimensionGap2Room),
    ROOM_ROW(135, WindSoulRoom),
    ROOM_ROW(136, DeadEndRoom),

    // Late story, heaven hub, memories and trials: 125..134, 137..157, 211..220.
    ROOM_ROW(125, GorozoGarden1Room),
    ROOM_ROW(126, GorozoGarden2Room),
    ROOM_ROW(127, GorozoGarden3Room),
    ROOM_ROW(128, GorozoGarden4Room),
    ROOM_ROW(129, GorozoGarden5Room),
    ROOM_ROW(130, GorozoGarden6Room),
    ROOM_ROW(131, PlazaRoom),
    ROOM_ROW(132, GorozoStairsRoom),
    ROOM_ROW(133, GorozoWorld2Room),
    ROOM_ROW(134, TrueGorozoWorldRoom),
    ROOM_ROW(137, HeavenCave1Room),
    ROOM_ROW(138, HeavenCave2Room),
    ROOM_ROW(139, HeavenCave3Room),
    ROOM_ROW(140, HeavenCave4Room),
    ROOM_ROW(141, HeavenCave5Room),
    ROOM_ROW(142, HeavenRoom),
    ROOM_ROW(143, FireTrial1Room),
    ROOM_ROW(144, FireTrial2Room),
    ROOM_ROW(145, FireTrial3Room),
    ROOM_ROW(146, FireTrial4Room),
    ROOM_ROW(147, FireTrial5Room),
    ROOM_ROW(148, WaterTrial1Room),
    ROOM_ROW(149, WaterTrial2Room),
    ROOM_ROW(150, WaterTrial3Room),
    ROOM_ROW(151, WaterTrial4Room),
    ROOM_ROW(152, WaterTrial5Room),
    ROOM_ROW(153, EarthTrial1Room),
    ROOM_ROW(154, EarthTrial2Room),
    ROOM_ROW(155, EarthTrial3Room),
    ROOM_ROW(156, EarthTrial4Room),
    ROOM_ROW(157, EarthTrial5Room),
    ROOM_ROW(211, MemoryPoolRoom),
    ROOM_ROW(212, MemoryKeeperRoom),
    ROOM_ROW(213, Memory1Room),
    ROOM_ROW(214, Memory2Room),
    ROOM_ROW(215, Memory3Room),
    ROOM_ROW(216, UnknownRuvakLegendRoom),
    ROOM_ROW(217, UpepeHiddenRoom),
    ROOM_ROW(218, NatureFourJuniorRoom),
    ROOM_ROW(219, MasterUpepeRoom),
    ROOM_ROW(220, FragileRoom),

    // Arena, endgame and extras: 158..184, 187..210.
    ROOM_ROW(158, WindTrial1Room),
    ROOM_ROW(159, WindTrial2Room),
    ROOM_ROW(160, WindTrial3Room),
    ROOM_ROW(161, WindTrial4Room),
    ROOM_ROW(162, WindTrial5Room),
    ROOM_ROW(163, ArenaTrellRoom),
    ROOM_ROW(164, ArenaOrbundRoom),
    ROOM_ROW(165, ArenaVeskaRoom),
    ROOM_ROW(166, ArenaDandyRoom),
    ROOM_ROW(167, ArenaDragonRoom),
    ROOM_ROW(168, ArenaBomberRoom),
    ROOM_ROW(169, RuvakLegend1Room),
    ROOM_ROW(170, RuvakLegend2Room),
    ROOM_ROW(171, SealedLand1Room),
    ROOM_ROW(172, SealedLand2Room),
    ROOM_ROW(173, SealedLand3Room),
    ROOM_ROW(174, SealedLand4Room),
    ROOM_ROW(175, SealedLand5Room),
    ROOM_ROW(176, SealedLand6Room),
    ROOM_ROW(177, SealedLand7Room),
    ROOM_ROW(178, SealedLand8Room),
    ROOM_ROW(179, ZembaLegend1Room),
    ROOM_ROW(180, ZembaLegend2Room),
    ROOM_ROW(181, ZembaLegend3Room),
    ROOM_ROW(182, GodsChoiceRoom),
    ROOM_ROW(183, EmperorEndRoom),
    ROOM_ROW(184, TruthRoom),
    ROOM_ROW(187, NochiHuntRoom),
    ROOM_ROW(188, MoneyCollectionRoom),
    ROOM_ROW(189, HitAndAwayRoom),
    ROOM_ROW(190, RuvakCastle1Room),
    ROOM_ROW(191, RuvakCastleB1Room),
    ROOM_ROW(192, RuvakCastleB2Room),
    ROOM_ROW(193, RuvakCastleB3Room),
    ROOM_ROW(194, RuvakCastleB4Room),
    ROOM_ROW(195, RuvakCastleB5Room),
    ROOM_ROW(196, VersusNomiRoom),
    ROOM_ROW(197, RuvakCastle2Room),
    ROOM_ROW(198, RuvakCastle3Room),
    ROOM_ROW(199, RuvakCastle4Room),
    ROOM_ROW(200, RuvakCastle5Room),
    ROOM_ROW(201, SuicideSpotRoom),
    ROOM_ROW(202, RuvakCastle6Room),
    ROOM_ROW(203, RuvakCastle7Room),
    ROOM_ROW(204, RuvakCastle8Room),
    ROOM_ROW(205, RuvakCastle9Room),
    ROOM_ROW(206, RuvakCastle10Room),
    ROOM_ROW(207, DivineRuvakRoom),
    ROOM_ROW(208, EvilGodChaos2Room),
    ROOM_ROW(209, LegendArenaRoom),
    ROOM_ROW(210, SurvivalRoom),
};

#undef ROOM_ROW

// Runs in the compiler: a row whose id IsRoomIdInTable rejects, or an id met twice, returns false
// at once. The last test compares the row count with ROOM_ID_COUNT, so a row left out, or one too
// many, also fails.
constexpr bool EveryIdOnce() {
  // Sized so that an id indexes it directly; the braces make every flag false at the start.
  std::array<bool, LAST_ROOM_ID + 1> seen{};
  for (const RoomTableEntry& entry : kRooms) {
    // The in-table test runs first, so seen is read only for an id that passed it; a second
    // ROOM_ROW(11, ...) would find seen[11] already true.
    if (!IsRoomIdInTable(entry.id) || seen[entry.id]) return false;
    seen[entry.id] = true;
  }
  return std::size(kRooms) == ROOM_ID_COUNT;
}
// A false result stops the build with this message, so a table with a missing or repeated id never
// reaches FindRoomEntry.
static_assert(EveryIdOnce(), "every room id of the world needs exactly one row");

// Row of each id, -1 where the id names no room.
constexpr std::array<std::int16_t, LAST_ROOM_ID + 1> MakeIndex() {
  // The braces fill it with 0, and 0 is a real row (id 11's), so without the -1 fill every id
  // absent from the table would look up row 0.
  std::array<std::int16_t, LAST_ROOM_ID + 1> index{};
  index.fill(-1);
  // Writes each id's row: id 11 gets 0, id 185 gets 61, id 77 gets 63. The 205 rows fit in
  // int16_t. A repeated id would keep the later row, but EveryIdOnce has already rejected that.
  for (std::size_t row = 0; row < std::size(kRooms); ++row)
    index[kRooms[row].id] = static_cast<std::int16_t>(row);
  return index;
}
// Built once at compile time; ids with no row keep -1. Because ids up to 220 index this array in a
// constant expression, LAST_ROOM_ID is at least 220.
constexpr std::array<std::int16_t, LAST_ROOM_ID + 1> kIndex = MakeIndex();

}  // namespace

// The row built for roomId, or nullptr when the id has none: negative ids, ids past LAST_ROOM_ID
// and holes such as 16 all give nullptr. The lookup is two array reads, with no search.
const RoomTableEntry* FindRoomEntry(int roomId) {
  // The range tests come before kIndex is read, so a negative or too large id never indexes
  // outside the array; the -1 test then catches ids inside the range with no row, like 0 to 10.
  if (roomId < 0 || roomId > LAST_ROOM_ID || kIndex[roomId] < 0) return nullptr;
  // Past the check, kIndex holds a row between 0 and 204, so the read stays inside kRooms.
  return &kRooms[kIndex[roomId]];
}

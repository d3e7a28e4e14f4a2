// The table of every picture the game draws, filled once at start-up.
// Sprites are addressed everywhere by fixed slot numbers of this table.
#pragma once

#include <cstddef>

constexpr int IMAGE_BANK_SLOTS = 1102;

// Named slot groups (first slot of each group).
constexpr int IMG_TITLE = 0;         // title picture
constexpr int IMG_NPC = 1;           // 1..18 villager and sign sprites
constexpr int IMG_DROP = 21;         // 21 money, 22 item
constexpr int IMG_BLANK = 23;        // 1x1 image that shows nothing
constexpr int IMG_DOOR = 24;
constexpr int IMG_STATUS = 25;       // 25 status-bar sheet, 26..37 its cut-outs
constexpr int IMG_CURSOR = 36;       // hand cursor of every menu
constexpr int IMG_EFFECT = 40;       // 40..234 attack and effect sheets
constexpr int IMG_WING = 235;
constexpr int IMG_CHANGE = 236;      // 236..243 style-change icons
constexpr int IMG_HIT = 244;         // 244..262 hit sparks
constexpr int IMG_DIGITS = 263;      // 263..322 six digit sets of ten
constexpr int IMG_ENEMY = 323;       // 323..748
constexpr int IMG_CUTIN = 749;       // 749..770, one slot per cut-in index
constexpr int IMG_HERO = 777;        // 777..897
constexpr int IMG_DARK_HERO = 898;   // 898..907
constexpr int IMG_TILES = 908;       // 908..1035; tile kind k uses 892 + 16k
constexpr int IMG_TREASURE = 1068;
constexpr int IMG_BACKGROUND = 1069; // backgrounds 1..10 in 1068 + n
constexpr int IMG_ENEMY2 = 1079;     // 1079..1101

// One picture file and the slots it fills. A single picture has count 0:
// it is loaded whole into its slot.
struct ImageSheet {
  int slot;
  const char* file;
  int count;
  int across, down;
  int cellWidth, cellHeight;
};

// A rectangle of the status-bar sheet that gets a slot of its own.
struct ImageCutOut {
  int slot;
  int x, y, width, height;
};

// The global table. Indexed directly by slot (ImageBank[IMG_DOOR]); the class
// name stays reachable as ImageBank::Load.
class ImageBank {
 public:
  // Loads every picture. Missing or broken files leave their slots empty.
  static void Load();

  int& operator[](int slot) { return handles[slot]; }
  const int& operator[](int slot) const { return handles[slot]; }

  // The file tables (also used by the stand-in data maker and the tests).
  static const ImageSheet* Sheets(std::size_t* count);
  static const ImageCutOut* CutOuts(std::size_t* count);
  // Portrait cell of cutin.png shown by each cut-in index 0..21.
  static const int* CutInPortraits(std::size_t* count);

  int handles[IMAGE_BANK_SLOTS] = {};
};

extern class ImageBank ImageBank;

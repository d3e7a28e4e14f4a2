/*
 * Fills the global slot table once at start-up. Each sheet entry either loads one whole picture
 * into its slot or cuts a picture into cells stored in consecutive slots from its slot onward.
 * Rectangles of the status-bar sheet then become slots of their own, and slot 23 gets a blank 1x1
 * image. Last, the cut-in slots are re-pointed so that 22 indices share ten portraits. Sheets,
 * CutOuts and CutInPortraits hand the same constant tables to other code together with their
 * lengths. Load must run before anything reads a slot, and the cut-out step relies on the first
 * loop having filled slot 25.
 */
#include "core/ImageBank.h"

#include <cstdio>
#include <cstring>

#include "kit/kit.h"

// The `class` keyword is needed because the object shares its class's name; after this definition
// a plain ImageBank names the object in ordinary lookup.
class ImageBank ImageBank;

namespace {

// Single pictures (count 0) and sheets cut into cells.
const ImageSheet kSheets[] = {
    {0, "title.png", 0, 0, 0, 0, 0},
    {24, "door.png", 0, 0, 0, 0, 0},
    {25, "stetus.png", 0, 0, 0, 0, 0},
    {372, "hari.png", 0, 0, 0, 0, 0},
    {373, "hari2.png", 0, 0, 0, 0, 0},
    {1068, "treasure.png", 0, 0, 0, 0, 0},
    {1069, "back1.png", 0, 0, 0, 0, 0},
    {1070, "back2.png", 0, 0, 0, 0, 0},
    {1071, "back3.png", 0, 0, 0, 0, 0},
    {1072, "back4.png", 0, 0, 0, 0, 0},
    {1073, "back5.png", 0, 0, 0, 0, 0},
    {1074, "back6.png", 0, 0, 0, 0, 0},
    {1075, "back7.png", 0, 0, 0, 0, 0},
    {1076, "back8.png", 0, 0, 0, 0, 0},
    {1077, "back9.png", 0, 0, 0, 0, 0},
    {1078, "back10.png", 0, 0, 0, 0, 0},

    {1, "messe.png", 18, 18, 1, 50, 50},
    {21, "object.png", 2, 2, 1, 20, 20},
    {40, "efect01.png", 3, 3, 1, 40, 70},
    {64, "efect11.png", 3, 3, 1, 40, 70},
    {67, "efect12.png", 3, 3, 1, 40, 70},
    {43, "efect02.png", 2, 2, 1, 30, 30},
    {58, "efect08.png", 2, 2, 1, 30, 30},
    {60, "efect09.png", 2, 2, 1, 30, 30},
    {76, "efect15.png", 2, 2, 1, 30, 30},
    {90, "efect21.png", 2, 2, 1, 30, 30},
    {97, "efect25.png", 2, 2, 1, 30, 30},
    {155, "efect42.png", 2, 2, 1, 30, 30},
    {184, "efect56.png", 2, 2, 1, 30, 30},
    {192, "efect59.png", 2, 2, 1, 30, 30},
    {196, "efect61.png", 2, 2, 1, 30, 30},
    {198, "efect62.png", 2, 2, 1, 30, 30},
    {45, "efect03.png", 3, 3, 1, 130, 80},
    {48, "efect04.png", 2, 2, 1, 96, 96},
    {202, "efect64.png", 2, 2, 1, 96, 96},
    {50, "efect05.png", 2, 2, 1, 25, 25},
    {52, "efect06.png", 2, 2, 1, 178, 123},
    {54, "efect07.png", 4, 4, 1, 60, 70},
    {62, "efect10.png", 2, 2, 1, 80, 80},
    {70, "efect13.png", 3, 3, 1, 50, 50},
    {149, "efect40.png", 3, 3, 1, 50, 50},
    {157, "efect43.png", 3, 3, 1, 50, 50},
    {172, "efect52.png", 3, 3, 1, 50, 50},
    {187, "efect57.png", 3, 3, 1, 50, 50},
    {227, "efect76.png", 3, 3, 1, 50, 50},
    {73, "efect14.png", 3, 3, 1, 60, 120},
    {78, "efect16.png", 3, 3, 1, 40, 50},
    {81, "efect17.png", 3, 3, 1, 100, 100},
    {84, "efect18.png", 2, 2, 1, 100, 100},
    {86, "efect19.png", 2, 2, 1, 100, 100},
    {88, "efect20.png", 2, 2, 1, 100, 100},
    {144, "efect39.png", 2, 2, 1, 100, 100},
    {225, "efect75.png", 2, 2, 1, 100, 100},
    {92, "efect22.png", 1, 1, 1, 300, 100},
    {93, "efect23.png", 1, 1, 1, 100, 100},
    {169, "efect50.png", 1, 1, 1, 100, 100},
    {94, "efect24.png", 3, 3, 1, 100, 200},
    {99, "efect26.png", 4, 4, 1, 60, 120},
    {103, "efect27.png", 3, 3, 1, 30, 30},
    {112, "efect30.png", 3, 3, 1, 30, 30},
    {152, "efect41.png", 3, 3, 1, 30, 30},
    {106, "efect28.png", 2, 2, 1, 40, 40},
    {170, "efect51.png", 2, 2, 1, 40, 40},
    {108, "efect29.png", 1, 1, 1, 200, 100},
    {115, "efect31.png", 4, 4, 1, 50, 200},
    {119, "efect32.png", 2, 1, 2, 200, 150},
    {122, "efect33.png", 1, 1, 1, 30, 30},
    {143, "efect38.png", 1, 1, 1, 30, 30},
    {168, "efect49.png", 1, 1, 1, 30, 30},
    {123, "efect34.png", 2, 2, 1, 50, 50},
    {175, "efect53.png", 2, 2, 1, 50, 50},
    {206, "efect66.png", 2, 2, 1, 50, 50},
    {220, "efect72.png", 2, 2, 1, 50, 50},
    {125, "efect35.png", 5, 5, 1, 112, 112},
    {230, "efect77.png", 5, 5, 1, 112, 112},
    {130, "efect36.png", 2, 2, 1, 200, 200},
    {215, "efect70.png", 2, 2, 1, 200, 200},
    {135, "efect37.png", 8, 4, 2, 200, 300},
    {160, "efect44.png", 2, 2, 1, 150, 150},
    {163, "efect45.png", 2, 2, 1, 50, 100},
    {165, "efect46.png", 1, 1, 1, 200, 200},
    {166, "efect47.png", 1, 1, 1, 200, 200},
    {178, "efect54.png", 1, 1, 1, 200, 200},
    {167, "efect48.png", 1, 1, 1, 40, 40},
    {181, "efect55.png", 2, 2, 1, 20, 20},
    {208, "efect67.png", 2, 2, 1, 20, 20},
    {210, "efect68.png", 2, 2, 1, 20, 20},
    {190, "efect58.png", 2, 2, 1, 60, 120},
    {204, "efect65.png", 2, 2, 1, 60, 120},
    {194, "efect60.png", 1, 1, 1, 100, 30},
    {200, "efect63.png", 2, 2, 1, 100, 50},
    {212, "efect69.png", 2, 2, 1, 15, 15},
    {218, "efect71.png", 2, 2, 1, 60, 60},
    {222, "efect73.png", 2, 2, 1, 10, 10},
    {224, "efect74.png", 1, 1, 1, 150, 400},
    {235, "wing.png", 1, 1, 1, 200, 100},
    {236, "change.png", 8, 8, 1, 80, 80},
    {244, "hit01.png", 3, 3, 1, 70, 70},
    {247, "hit02.png", 4, 4, 1, 50, 50},
    {251, "hit03.png", 2, 2, 1, 60, 70},
    {253, "hit04.png", 2, 2, 1, 60, 60},
    {255, "hit05.png", 2, 2, 1, 60, 60},
    {257, "hit06.png", 2, 2, 1, 60, 60},
    {259, "hit07.png", 2, 2, 1, 60, 60},
    {261, "hit08.png", 2, 2, 1, 60, 60},
    {263, "bnum.png", 10, 10, 1, 26, 30},
    {273, "gnum.png", 10, 10, 1, 26, 30},
    {283, "rnum.png", 10, 10, 1, 26, 30},
    {293, "num.png", 10, 10, 1, 26, 30},
    {303, "num2.png", 10, 10, 1, 20, 34},
    {313, "num3.png", 10, 10, 1, 10, 17},
    {323, "nochi01.png", 5, 3, 3, 50, 50},
    {328, "nochi02.png", 5, 3, 3, 50, 50},
    {341, "nochi05.png", 5, 3, 3, 50, 50},
    {346, "nochi06.png", 5, 3, 3, 50, 50},
    {355, "nochi08.png", 5, 3, 3, 50, 50},
    {365, "chaos.png", 5, 3, 3, 50, 50},
    {333, "nochi03.png", 4, 4, 1, 200, 200},
    {337, "nochi04.png", 4, 4, 1, 200, 200},
    {351, "nochi07.png", 4, 4, 1, 200, 200},
    {360, "nochi09.png", 4, 4, 1, 200, 200},
    {714, "nochi10.png", 4, 4, 1, 200, 200},
    {370, "target.png", 2, 2, 1, 30, 30},
    {374, "taro.png", 4, 4, 1, 100, 100},
    {378, "taro2.png", 4, 4, 1, 100, 100},
    {382, "jiro.png", 4, 4, 1, 100, 100},
    {386, "jiro2.png", 4, 4, 1, 100, 100},
    {390, "mentai01.png", 2, 2, 1, 100, 100},
    {392, "mentai02.png", 2, 2, 1, 100, 100},
    {445, "hono01.png", 2, 2, 1, 100, 100},
    {447, "hono02.png", 2, 2, 1, 100, 100},
    {545, "rmentai.png", 2, 2, 1, 100, 100},
    {394, "tintara01.png", 3, 3, 1, 50, 100},
    {397, "tintara02.png", 3, 3, 1, 50, 100},
    {400, "tintara03.png", 3, 3, 1, 50, 100},
    {403, "mimizu01.png", 8, 2, 4, 100, 50},
    {411, "mimizu02.png", 8, 2, 4, 100, 50},
    {419, "mimizu03.png", 8, 2, 4, 100, 50},
    {427, "mimizu04.png", 6, 2, 3, 50, 50},
    {433, "mekani01.png", 3, 3, 1, 50, 50},
    {439, "mekani02.png", 3, 3, 1, 50, 50},
    {449, "upepe01.png", 8, 8, 1, 50, 50},
    {457, "upepe02.png", 8, 8, 1, 50, 50},
    {465, "upepe03.png", 8, 8, 1, 50, 50},
    {482, "upepe05.png", 8, 8, 1, 50, 50},
    {473, "upepe04.png", 9, 9, 1, 50, 50},
    {490, "wiwi01.png", 3, 3, 1, 50, 50},
    {493, "wiwi02.png", 3, 3, 1, 50, 50},
    {746, "soul.png", 3, 3, 1, 50, 50},
    {496, "bmimizu.png", 6, 6, 1, 200, 300},
    {510, "bmimizu2.png", 6, 6, 1, 200, 300},
    {502, "feni.png", 3, 3, 1, 200, 200},
    {507, "wotama.png", 3, 3, 1, 200, 200},
    {516, "feni2.png", 3, 3, 1, 200, 200},
    {521, "wotama2.png", 3, 3, 1, 200, 200},
    {505, "porima.png", 2, 2, 1, 200, 200},
    {519, "porima2.png", 2, 2, 1, 200, 200},
    {524, "pongyo01.png", 3, 3, 1, 100, 50},
    {527, "pongyo02.png", 3, 3, 1, 100, 50},
    {530, "torisu01.png", 3, 3, 1, 50, 50},
    {533, "torisu02.png", 3, 3, 1, 50, 50},
    {536, "torisu03.png", 3, 3, 1, 50, 50},
    {539, "torisu04.png", 3, 3, 1, 50, 50},
    {542, "torisu05.png", 3, 3, 1, 50, 50},
    {547, "meka1.png", 3, 3, 1, 50, 100},
    {550, "flamesoul.png", 2, 1, 2, 300, 200},
    {552, "watersoul.png", 2, 1, 2, 300, 200},
    {554, "earthsoul.png", 2, 1, 2, 300, 200},
    {556, "windsoul.png", 2, 1, 2, 300, 200},
    {558, "gorozo01.png", 3, 3, 1, 100, 100},
    {561, "gorozo02.png", 3, 3, 1, 100, 100},
    {564, "gorozo03.png", 2, 2, 1, 600, 600},
    {570, "linekun1.png", 3, 3, 1, 50, 50},
    {1079, "linekun2.png", 3, 3, 1, 50, 50},
    {573, "blinekun1.png", 3, 3, 1, 200, 200},
    {576, "backf.png", 8, 3, 3, 600, 300},
    {584, "suguri.png", 4, 4, 1, 100, 100},
    {588, "bellavi1.png", 2, 2, 1, 100, 100},
    {590, "wallkun.png", 2, 2, 1, 50, 400},
    {592, "mari01.png", 12, 3, 4, 50, 50},
    {608, "mari02.png", 13, 3, 5, 50, 50},
    {640, "senpuu.png", 2, 2, 1, 150, 150},
    {642, "horigod.png", 10, 10, 1, 100, 200},
    {652, "horigod2.png", 2, 2, 1, 200, 200},
    {662, "horigod3.png", 7, 5, 2, 200, 200},
    {672, "trell.png", 8, 8, 1, 50, 50},
    {680, "orbund.png", 5, 3, 3, 50, 50},
    {685, "veska.png", 8, 2, 4, 100, 50},
    {693, "dandy.png", 3, 3, 1, 50, 100},
    {696, "dragon.png", 2, 1, 2, 400, 250},
    {698, "bommer.png", 6, 6, 1, 50, 50},
    {710, "memorykanri.png", 4, 4, 1, 100, 100},
    {718, "mad.png", 4, 4, 1, 200, 200},
    {722, "hirenger.png", 4, 4, 1, 50, 50},
    {726, "tsuchirenger.png", 4, 4, 1, 100, 100},
    {730, "mizurenger.png", 4, 4, 1, 100, 50},
    {734, "kazerenger.png", 4, 4, 1, 50, 100},
    {738, "king.png", 5, 3, 2, 100, 100},
    {743, "master.png", 3, 3, 1, 200, 200},
    {749, "cutin.png", 10, 1, 10, 450, 150},
    {777, "ruvak01.png", 4, 3, 3, 50, 50},
    {781, "ruvak02.png", 16, 4, 4, 70, 50},
    {797, "ruvak03.png", 9, 3, 3, 50, 50},
    {812, "ruvak12.png", 9, 3, 3, 50, 50},
    {827, "ruvak22.png", 9, 3, 3, 50, 50},
    {842, "ruvak32.png", 9, 3, 3, 50, 50},
    {857, "ruvak42.png", 9, 3, 3, 50, 50},
    {873, "ruvak52.png", 9, 3, 3, 50, 50},
    {889, "ruvak62.png", 9, 3, 3, 50, 50},
    {806, "ruvak11.png", 6, 3, 2, 50, 50},
    {821, "ruvak21.png", 6, 3, 2, 50, 50},
    {836, "ruvak31.png", 6, 3, 2, 50, 50},
    {851, "ruvak41.png", 6, 3, 2, 50, 50},
    {866, "ruvak51.png", 7, 3, 3, 50, 50},
    {882, "ruvak61.png", 7, 3, 3, 50, 50},
    {898, "druvak.png", 2, 2, 1, 200, 200},
    {902, "druvak_r.png", 2, 2, 1, 100, 100},
    {905, "druvak_l.png", 2, 2, 1, 100, 100},
    {908, "map00.png", 1, 1, 1, 50, 50},
    {956, "map03.png", 1, 1, 1, 50, 50},
    {1004, "map06.png", 1, 1, 1, 50, 50},
    {924, "map01.png", 16, 4, 4, 25, 25},
    {940, "map02.png", 16, 4, 4, 25, 25},
    {988, "map05.png", 16, 4, 4, 25, 25},
    {1020, "map07.png", 16, 4, 4, 25, 25},
    {972, "map04.png", 2, 2, 1, 50, 50},
    {1082, "majin1.png", 3, 3, 1, 150, 150},
    {1085, "majin2.png", 3, 3, 1, 150, 150},
    {1090, "majin3.png", 3, 3, 1, 100, 100},
    {1095, "nomi.png", 2, 2, 1, 2, 2},
    {1098, "death.png", 4, 4, 1, 200, 200},
};

// Rectangles of stetus.png (slot 25).
const ImageCutOut kCutOuts[] = {
    {26, 0, 0, 80, 54},    {27, 80, 0, 80, 54},  {28, 160, 0, 43, 34},  {29, 203, 0, 26, 16},
    {30, 203, 19, 26, 15}, {31, 233, 0, 37, 19}, {32, 160, 34, 112, 20}, {33, 233, 19, 13, 15},
    {34, 252, 20, 33, 14}, {35, 286, 0, 73, 34}, {36, 273, 34, 28, 19},  {37, 310, 36, 20, 17},
};

// Must match the slot of stetus.png in kSheets, which is loaded whole (count 0), so the cut-outs
// have a single picture to derive from.
constexpr int kStatusSheetSlot = 25;

// cutin.png has ten portraits; the 22 cut-in indices share them.
const int kCutInPortraits[22] = {0, 1, 2, 3, 4, 5, 5, 5, 6, 6, 6, 6, 6, 4, 7, 8, 9, 9, 9, 9, 9, 9};
// cutin.png is cut into ten cells, so before re-pointing, slots 749..758 hold portraits 0..9 in
// order.
constexpr int kCutInCells = 10;

}  // namespace

// The length is written through count with no null check, so callers must pass a valid pointer;
// the same holds for the two functions below.
const ImageSheet* ImageBank::Sheets(std::size_t* count) {
  *count = sizeof kSheets / sizeof kSheets[0];
  return kSheets;
}

const ImageCutOut* ImageBank::CutOuts(std::size_t* count) {
  *count = sizeof kCutOuts / sizeof kCutOuts[0];
  return kCutOuts;
}

const int* ImageBank::CutInPortraits(std::size_t* count) {
  *count = sizeof kCutInPortraits / sizeof kCutInPortraits[0];
  return kCutInPortraits;
}

// Static, so there is no object to use; it writes through the global instance instead.
void ImageBank::Load() {
  // Inside the class, a plain ImageBank would name the class itself, so the global object has to
  // be reached with the scope operator.
  int* slots = ::ImageBank.handles;
  // The longest file name, tsuchirenger.png, gives 22 characters with the folder prefix, well
  // inside 64; snprintf would cut a longer path short rather than overrun.
  char path[64];
  for (const ImageSheet& sheet : kSheets) {
    std::snprintf(path, sizeof path, "Image\\%s", sheet.file);
    // Every sheet is opened with flag 0; a count of 0 marks a single picture that takes exactly
    // one slot.
    if (sheet.count == 0) {
      slots[sheet.slot] = KitLoadImage(path, 0);
    } else {
      // The cells fill slots sheet.slot through sheet.slot + count - 1, so no two entries' ranges
      // may overlap, whatever order they are listed in. For example, hit02.png at 247 with four
      // cells fills 247..250, and hit03.png starts at 251. The count is given apart from the grid:
      // mari02.png lays out 3 by 5 cells but asks for 13, filling 608..620.
      KitLoadImageCells(path, sheet.count, sheet.across, sheet.down, sheet.cellWidth,
                        sheet.cellHeight, &slots[sheet.slot], 0);
    }
  }

  // Each cut-out derives from the status sheet's handle, so its x, y, width and height are in that
  // picture's pixels; for example, slot 27 is the 80 by 54 area starting 80 pixels from the left
  // edge.
  for (const ImageCutOut& cut : kCutOuts) {
    slots[cut.slot] = KitDeriveImage(cut.x, cut.y, cut.width, cut.height, slots[kStatusSheetSlot]);
  }

  // Slot 23 appears in neither table, so it is only filled here.
  slots[IMG_BLANK] = KitCreateImage(1, 1);

  // Re-point the cut-in slots from a copy: slots 755..758 hold portraits that
  // earlier slots still need when they are overwritten.
  int portraits[kCutInCells];
  // Copies ten handles (slots 749..758) before the loop starts writing over them.
  std::memcpy(portraits, &slots[IMG_CUTIN], sizeof portraits);
  // Without the copy, step 6 would put portrait 5 into slot 755, and steps 8..12, which read slot
  // 755 for portrait 6, would get portrait 5. The loop writes slots 749..770; slots 771..776 are
  // left alone.
  for (int i = 0; i < 22; ++i) slots[IMG_CUTIN + i] = portraits[kCutInPortraits[i]];
}

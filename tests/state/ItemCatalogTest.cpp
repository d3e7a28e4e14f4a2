#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/ItemCatalog.h"

namespace {

std::string Bytes(const char* s) { return std::string(s); }

struct Slots {
  char name[CATALOG_TEXT_SIZE];
  char description[CATALOG_TEXT_SIZE];
  char command[CATALOG_TEXT_SIZE];
  Slots() {
    std::memset(name, 'n', sizeof name);
    std::memset(description, 'd', sizeof description);
    std::memset(command, 'c', sizeof command);
    name[60] = description[60] = command[60] = '\0';
  }
};

TEST(ItemCatalog, TextsAreShiftJisBytesIncludingTrailBackslash) {
  Slots s;
  GetItemInfo(4, s.name, s.description);
  // 目カニミソ: ソ is 0x83 0x5C, whose trail byte is an ASCII backslash.
  EXPECT_EQ(Bytes(s.name), std::string("\x96\xDA\x83\x4A\x83\x6A\x83\x7E\x83\x5C"));
  GetItemInfo(39, s.name, s.description);
  EXPECT_EQ(Bytes(s.name), std::string("Ruvak\x82\xCC\x95\xF3\x90\xCE"));  // Ruvakの宝石
  // 十 (0x8F 0x5C) and the ideographic space (0x81 0x40) before 完.
  GetItemInfo(35, s.name, s.description);
  EXPECT_NE(Bytes(s.description).find("\x8F\x5C"), std::string::npos);
  EXPECT_EQ(Bytes(s.description).substr(Bytes(s.description).size() - 4), "\x81\x40\x8A\xAE");

  GetSkillInfo(106, s.name, s.description, s.command);  // 詠唱中移動可能になる: 能 is 0x94 0x5C
  EXPECT_NE(Bytes(s.description).find("\x94\x5C"), std::string::npos);
  EXPECT_EQ(Bytes(s.command), "-");
  GetSkillInfo(82, s.name, s.description, s.command);
  EXPECT_EQ(Bytes(s.name).substr(0, 3), "\x89\x8A" "R");  // 炎Ruvak:Ruvakファイア
  EXPECT_EQ(Bytes(s.command), "\x8D\x55");                // 攻
  GetSkillInfo(93, s.name, s.description, s.command);
  EXPECT_NE(Bytes(s.description).find("(\x81\xA9or\x81\xA8\x82\xC5\x90\xF9\x89\xF1)"),
            std::string::npos);  // (←or→で旋回)
}

TEST(ItemCatalog, LongestTextsFitTheirSlots) {
  // Measured over the tables: every text fits a 61-byte slot whole.
  size_t itemName = 0, itemDesc = 0, skillName = 0, skillDesc = 0, skillCmd = 0;
  for (int id = 0; id < ITEM_NAME_COUNT; ++id) {
    Slots s;
    GetItemInfo(id, s.name, s.description);
    EXPECT_GT(std::strlen(s.name), 0u) << id;
    itemName = std::max(itemName, std::strlen(s.name));
    itemDesc = std::max(itemDesc, std::strlen(s.description));
  }
  int known = 0;
  for (int id = 0; id < 300; ++id) {
    Slots s;
    GetSkillInfo(id, s.name, s.description, s.command);
    if (s.name[0] == 'n') continue;
    ++known;
    skillName = std::max(skillName, std::strlen(s.name));
    skillDesc = std::max(skillDesc, std::strlen(s.description));
    skillCmd = std::max(skillCmd, std::strlen(s.command));
  }
  EXPECT_EQ(known, 70);
  EXPECT_EQ(itemName, 16u);
  EXPECT_EQ(itemDesc, 53u);
  EXPECT_EQ(skillName, 26u);  // 水Ruvak秘:オーバードライブ
  EXPECT_EQ(skillDesc, 40u);
  EXPECT_EQ(skillCmd, 20u);
}

TEST(ItemCatalog, UnknownIdsLeaveBuffersAlone) {
  for (int id : {40, 49, -1, 1000}) {
    Slots s;
    GetItemInfo(id, s.name, s.description);
    EXPECT_EQ(s.name[0], '\0') << id;
    EXPECT_EQ(std::string(s.description), std::string(60, 'd')) << id;
  }
  for (int id : {-1, 0, 79, 98, 99, 114, 119, 154, 160, 189, 194, 300}) {
    Slots s;
    GetSkillInfo(id, s.name, s.description, s.command);
    EXPECT_EQ(std::string(s.name), std::string(60, 'n')) << id;
    EXPECT_EQ(std::string(s.description), std::string(60, 'd')) << id;
    EXPECT_EQ(std::string(s.command), std::string(60, 'c')) << id;
  }
  // The two stories' copies of the passives read alike.
  Slots a, b;
  GetSkillInfo(101, a.name, a.description, a.command);
  GetSkillInfo(191, b.name, b.description, b.command);
  EXPECT_STREQ(a.name, b.name);
  EXPECT_STREQ(a.description, b.description);
}

TEST(ItemCatalog, CopyIsBoundedWithoutSplittingCharacters) {
  // 61 bytes: "A" then thirty two-byte characters; only 29 of them fit after "A".
  std::string src = "A";
  for (int i = 0; i < 30; ++i) src += "\x83\x5C";
  char dst[CATALOG_TEXT_SIZE + 4];
  std::memset(dst, 'x', sizeof dst);
  CopyCatalogText(dst, src.c_str(), CATALOG_TEXT_SIZE);
  EXPECT_EQ(std::strlen(dst), 59u);
  EXPECT_EQ(dst[CATALOG_TEXT_SIZE], 'x');
  EXPECT_EQ(std::string(dst).substr(57), "\x83\x5C");

  CopyCatalogText(dst, std::string(100, 'z').c_str(), CATALOG_TEXT_SIZE);
  EXPECT_EQ(std::strlen(dst), 60u);
  // A lone lead byte at the end is copied as one byte, not paired with the terminator.
  CopyCatalogText(dst, "ab\x83", CATALOG_TEXT_SIZE);
  EXPECT_EQ(std::string(dst), "ab\x83");
}

}  // namespace

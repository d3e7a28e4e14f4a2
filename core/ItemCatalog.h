// Names and descriptions of the items and skills: fixed Shift-JIS texts
// copied into the caller's 61-byte slots.
#pragma once

constexpr int ITEM_NAME_COUNT = 40;   // ids 0..39 have texts
constexpr int CATALOG_TEXT_SIZE = 61; // every caller slot: 60 bytes + terminator

// Ids 0..39: name and description. Any other id: the name becomes empty and
// the description is left as it was.
void GetItemInfo(int id, char* name, char* description);
// Known skill ids: all three texts. Any other id leaves all three buffers
// untouched, so callers clear them first.
void GetSkillInfo(int id, char* name, char* description, char* command);

// Copies a zero-terminated Shift-JIS text into a slot of `size` bytes,
// never splitting a two-byte character. Always terminates (size > 0).
void CopyCatalogText(char* dst, const char* src, int size);

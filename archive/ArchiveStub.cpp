/*
 * Each of the three setters ignores its argument and returns 0, changing no state.
 */
#include "archive/ArchiveStub.h"
int SetUseArchive(int) { return 0; }
int SetArchiveExtension(const char*) { return 0; }
int SetArchiveKeyString(const char*) { return 0; }

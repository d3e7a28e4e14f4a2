// Names shown by the special-move cut-in, by cut-in index (Shift-JIS).
#pragma once

constexpr int CUT_IN_COUNT = 25;
constexpr int CUT_IN_NAME_SIZE = 50;

extern const char CutInNames[CUT_IN_COUNT][CUT_IN_NAME_SIZE];

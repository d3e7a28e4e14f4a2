/*
 * Declares three archive setters that take a flag or a C string and return an int.
 */
#pragma once
int SetUseArchive(int flag);
int SetArchiveExtension(const char* text);
int SetArchiveKeyString(const char* text);

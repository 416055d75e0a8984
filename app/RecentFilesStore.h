#pragma once
// The recent files in the settings key, under value names of their own: texts "RECENT1" (the
// newest) to "RECENT8". An empty or missing value is no entry. They are read and written apart
// from the settings record, each time the list changes, so that the list survives a program
// that does not end normally and two running programs see each other's files.

#include <string_view>

#include "app/SettingsStore.h"
#include "model/RecentFileList.h"

RecentFileList LoadRecentFiles(std::string_view keyPath = kSettingsKeyPath);
void SaveRecentFiles(const RecentFileList& list, std::string_view keyPath = kSettingsKeyPath);

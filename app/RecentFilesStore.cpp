/*
 * Turns the recent-file list into numbered text values of the settings key and back. Loading skips
 * missing values, so later entries move up, and saving writes every slot again.
 */
#include "app/RecentFilesStore.h"

#include <string>
#include <vector>

#include "app/SettingsFile.h"

namespace {

std::string ValueName(size_t index)
{
    return "RECENT" + std::to_string(index + 1);
}

// Whole paths: the store's usual cut of a text would turn a long path into another one.
constexpr size_t kPathRoom = 4096;

}  // namespace

RecentFileList LoadRecentFiles(std::string_view keyPath)
{
    RecentFileList list;
    SettingsFile key;
    if (!key.Open(keyPath))
        return list;
    std::vector<std::string> stored;
    for (size_t i = 0; i < RecentFileList::kCapacity; ++i) {
        std::string path;
        if (key.ReadText(ValueName(i), path, kPathRoom))
            stored.push_back(path);
    }
    list.Assign(stored);
    return list;
}

void SaveRecentFiles(const RecentFileList& list, std::string_view keyPath)
{
    SettingsFile key;
    if (!key.Open(keyPath) && !key.Create(keyPath))
        return;
    const std::vector<std::string>& paths = list.Paths();
    // Slots past the end get an empty text; otherwise a list cut from five paths to three would
    // leave the old RECENT4 and RECENT5 behind.
    for (size_t i = 0; i < RecentFileList::kCapacity; ++i)
        key.WriteText(ValueName(i), i < paths.size() ? paths[i] : std::string());
}

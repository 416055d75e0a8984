/*
 * Keeps a short list of distinct, non-empty paths, newest first, by editing one vector in place.
 */
#include "model/RecentFileList.h"

#include <algorithm>

void RecentFileList::Add(const std::string& path)
{
    if (path.empty())
        return;
    // Goes before the insert: in a full list that already holds path, seven entries remain, and no
    // other is dropped.
    Remove(path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > kCapacity)
        paths_.resize(kCapacity);
}

void RecentFileList::Remove(const std::string& path)
{
    paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
}

void RecentFileList::Assign(const std::vector<std::string>& paths)
{
    paths_.clear();
    for (const std::string& path : paths) {
        if (paths_.size() == kCapacity)
            break;
        if (!path.empty() && std::find(paths_.begin(), paths_.end(), path) == paths_.end())
            paths_.push_back(path);
    }
}

/*
 * Answers a picture's size from a table keyed by the path as given; failures are kept like sizes,
 * so a picture that failed is not tried again.
 */
#include "check/PictureSizeCache.h"

#include <filesystem>
#include <system_error>

#include "image/Picture.h"
#include "platform/TextCatalog.h"

std::optional<PictureSize> PictureSizeCache::SizeOf(const std::string& path, std::string& reason)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = entries_.find(path);
        if (found != entries_.end()) {
            reason = found->second.reason;
            return found->second.size;
        }
    }
    // Loaded without the lock: two threads may load one picture at the same time, and both
    // answers are the same.
    Entry entry;
    // With an error code the test does not throw; a path that cannot be examined counts as not
    // found.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        entry.reason = Translated("PictureSizeCache", "cannot be found");
    } else {
        Picture picture;
        const PictureStatus status = picture.Load(path, nullptr);
        if (const std::optional<Rect> bounds = picture.Bounds(); status && bounds)
            entry.size =
                PictureSize{bounds->right - int64_t{bounds->left}, bounds->bottom - int64_t{bounds->top}};
        else
            entry.reason = FillIn(Translated("PictureSizeCache", "cannot be loaded: %1"),
                                  {DescribePictureFailure(status)});
    }
    reason = entry.reason;
    std::lock_guard<std::mutex> lock(mutex_);
    // If another thread stored the path first, emplace keeps that entry and its size is returned.
    // reason was copied before entry is moved from.
    return entries_.emplace(path, std::move(entry)).first->second.size;
}

/*
 * Spreads the page files over threads that draw the next index from one atomic counter and write
 * to that index's result alone, so neither needs a lock.
 */
#include "check/PageFileCheck.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "check/PageChecker.h"
#include "check/PictureSizeCache.h"
#include "model/FileReading.h"
#include "platform/TextCatalog.h"

std::vector<PageFileResult> CheckPageFiles(const std::vector<std::string>& files)
{
    // Sized before the threads start, so no result moves while they write.
    std::vector<PageFileResult> results(files.size());
    PictureSizeCache pictures;
    std::atomic<size_t> next{0};
    const auto work = [&] {
        std::string bytes;  // one buffer a thread, reused from page to page
        for (size_t i = next++; i < files.size(); i = next++) {
            PageFileResult& result = results[i];
            if (!ReadWholeFile(files[i], bytes, result.error)) {
                if (result.error.empty())
                    result.error = Translated("PageFileCheck", "cannot be read");
                continue;
            }
            result.findings = CheckPageBytes(bytes, files[i], &pictures);
        }
    };
    const size_t cores = std::max<size_t>(std::thread::hardware_concurrency(), 1);
    // The calling thread works too: 3 files on 8 cores make 3 threads, 2 of them in the pool.
    const size_t threads = std::clamp<size_t>(files.size(), 1, cores);
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& thread : pool)
        thread.join();
    return results;
}

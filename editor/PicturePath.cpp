/*
 * Finds the path under which a map's picture should be opened, and derives from it the folder
 * where file dialogs start.
 */
#include "editor/PicturePath.h"

#include <filesystem>
#include <system_error>

#include "model/ImageMap.h"

std::string ResolvePicturePath(const ImageMap& map)
{
    return ResolvePicturePath(map.imageFile, map.htmlFile);
}

std::string ResolvePicturePath(const std::string& imageFile, const std::string& htmlFile)
{
    const std::filesystem::path picture(imageFile);
    if (picture.is_relative() && !htmlFile.empty()) {
        const std::filesystem::path besidePage = std::filesystem::path(htmlFile).parent_path() / picture;
        // The error_code overload returns false instead of throwing, so a failed lookup falls back
        // to the name as given.
        std::error_code error;
        if (std::filesystem::is_regular_file(besidePage, error))
            return besidePage.string();
    }
    return imageFile;
}

std::string FolderForDialogs(const ImageMap& map)
{
    // One branch yields a temporary, so the whole expression does; the reference keeps it alive
    // until the return.
    const std::string& file = map.imageFile.empty() ? map.htmlFile : ResolvePicturePath(map);
    return std::filesystem::path(file).parent_path().string();
}

#include "editor/PicturePath.h"

#include <filesystem>
#include <system_error>

#include "model/ImageMap.h"

std::string ResolvePicturePath(const ImageMap& map)
{
    const std::filesystem::path picture(map.imageFile);
    if (picture.is_relative() && !map.htmlFile.empty()) {
        const std::filesystem::path besidePage =
            std::filesystem::path(map.htmlFile).parent_path() / picture;
        std::error_code error;
        if (std::filesystem::is_regular_file(besidePage, error))
            return besidePage.string();
    }
    return map.imageFile;
}

// "detect FILE": the picture kind of a file as a map window tells it.
// "bmp [--full-colour | --256] PICTURE OUT.bmp": the picture loaded as a map window loads it,
// written back as an uncompressed BMP with its depth and colour table, so that what a load
// produced can be looked at. A JPEG follows the stored "Reduce JPEG pictures to 256 colours"
// preference unless an option chooses.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SettingsStore.h"
#include "editor/PictureSettings.h"
#include "image/BmpWriter.h"
#include "image/Picture.h"
#include "model/FileReading.h"
#include "model/StoredSettingsFile.h"
#include "tools/PageMaps.h"
#include "tools/ToolCommand.h"

namespace {

const char* KindName(ImageFileKind kind)
{
    switch (kind) {
    case ImageFileKind::Bmp: return "BMP";
    case ImageFileKind::Gif: return "GIF";
    case ImageFileKind::Jpeg: return "JPEG";
    case ImageFileKind::Png: return "PNG";
    case ImageFileKind::Webp: return "WEBP";
    case ImageFileKind::None: break;
    }
    return "none";
}

int RunDetect(const std::vector<std::string>& args, std::FILE* out, std::FILE*)
{
    if (args.size() != 1)
        return kExitUsage;
    const ImageFileKind kind = DetectImageFileKind(args[0]);
    std::fprintf(out, "%s\n", KindName(kind));
    return kind == ImageFileKind::None ? kExitUnreadable : kExitOk;
}

// The defaults with the JPEG preference as stored. The settings file is read here in plain C++:
// the settings store would load Qt, whose libraries alone weigh more than a small picture. Nothing
// is created when the file is missing.
AppSettings StoredSettings()
{
    AppSettings settings;
    SetDefaultSettings(settings);
    std::string text;
    std::string error;
    if (ReadWholeFile(StoredSettingsFilePath(kSettingsKeyPath), text, error)) {
        if (const std::optional<int32_t> reduce = StoredNumberIn(text, kReduceJpegColoursName))
            settings.reduceJpegColours = *reduce;
    }
    return settings;
}

int RunBmp(const std::vector<std::string>& given, std::FILE*, std::FILE* err)
{
    std::vector<std::string> args;
    std::optional<int32_t> reduce;
    for (const std::string& arg : given) {
        if (arg == "--full-colour")
            reduce = 0;
        else if (arg == "--256")
            reduce = 1;
        else
            args.push_back(arg);
    }
    if (args.size() != 2)
        return kExitUsage;
    AppSettings settings = StoredSettings();
    if (reduce)
        settings.reduceJpegColours = *reduce;
    Picture picture;
    const PictureStatus status = picture.Load(args[0], nullptr, PictureOptionsFor(settings));
    if (!status || picture.GetBitmap() == nullptr) {
        std::fprintf(err, "zonewright-tool: %s\n", PictureFailureMessage(args[0], status).c_str());
        return kExitUnreadable;
    }
    // Row by row from the bitmap: no second copy of the picture is made.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(args[1].c_str(), "wb"), &std::fclose);
    bool written = file && WriteBmpFile(*picture.GetBitmap(), file.get());
    if (file && std::fclose(file.release()) != 0)
        written = false;
    if (!written) {
        std::fprintf(err, "zonewright-tool: cannot write %s\n", args[1].c_str());
        return kExitUnreadable;
    }
    return kExitOk;
}

const ToolCommandRegistrar detect("detect", "detect FILE",
                                  "print the picture kind of FILE: BMP, GIF, JPEG, PNG, WEBP or none",
                                  RunDetect);
const ToolCommandRegistrar bmp("bmp", "bmp [--full-colour | --256] PICTURE OUT.bmp",
                               "load PICTURE as a map window does and write it as a BMP; a JPEG in full "
                               "colour or 256 colours, else as the stored preference says",
                               RunBmp);

}  // namespace

// Every GIF loads to the same bitmap, byte for byte, as the decoder this table was recorded
// with: the committed fixtures, generated pictures (every minimum code size, interlaced, cut
// off, written without clear or end codes), every prefix of a few files, and mutated and random
// data. Loads from a file and from memory must agree.
//
// fixtures/gif-bitmap-hashes.txt holds one line "name hash" per case; a group of many loads
// (the prefixes of a file, its mutants) is folded into one hash. After a deliberate change of
// what a GIF loads to, rewrite the table with ZW_RECORD_GIF_HASHES=1 and review the diff.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "GifTestSupport.h"
#include "ImageTestSupport.h"
#include "image/FileBytes.h"
#include "image/Picture.h"
#include "platform/Bitmap.h"

namespace {

const std::filesystem::path kTablePath = std::filesystem::path(ZW_IMAGE_FIXTURES) / "gif-bitmap-hashes.txt";

class Fnv {
public:
    void Add(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i)
            hash_ = (hash_ ^ bytes[i]) * 0x100000001B3ull;
    }
    template <typename T>
    void AddValue(T value)
    {
        Add(&value, sizeof value);
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

// What a load produced: refused, or the bitmap's shape, colour table and every byte.
void AddLoad(Fnv& fnv, bool loaded, const Bitmap* bitmap)
{
    fnv.AddValue<uint8_t>(loaded ? 1 : 0);
    if (!loaded || bitmap == nullptr)
        return;
    fnv.AddValue<int32_t>(bitmap->Width());
    fnv.AddValue<int32_t>(bitmap->Height());
    fnv.AddValue<int32_t>(bitmap->Depth());
    fnv.AddValue<uint64_t>(bitmap->Stride());
    fnv.AddValue<uint64_t>(bitmap->ColorTable().size());
    fnv.Add(bitmap->Bits(), bitmap->SizeBytes());
}

uint64_t HashOfMemoryLoad(std::span<const uint8_t> gif)
{
    Fnv fnv;
    Picture picture;
    const bool loaded = picture.LoadFromMemory(gif, nullptr);
    AddLoad(fnv, loaded, picture.GetBitmap());
    return fnv.Value();
}

uint64_t HashOfFileLoad(const TempFolder& folder, std::span<const uint8_t> gif)
{
    Fnv fnv;
    Picture picture;
    const bool loaded = picture.Load(folder.Write("case.gif", gif), nullptr);
    AddLoad(fnv, loaded, picture.GetBitmap());
    return fnv.Value();
}

std::vector<uint8_t> Noise(size_t n, int colours, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> out(n);
    for (uint8_t& v : out)
        v = static_cast<uint8_t>(random() % static_cast<unsigned>(colours));
    return out;
}

std::vector<uint8_t> Flat(int width, int height, int colours)
{
    std::vector<uint8_t> out;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.push_back(static_cast<uint8_t>((x / 9 + y / 5 * 3) % colours));
    return out;
}

struct Case {
    std::string name;
    std::vector<uint8_t> gif;
    size_t dataStart = 0;  // where the image's LZW data begin
};

size_t DataStart(const GifParts& parts)
{
    return 13 + 3 * parts.globalTable.size() + parts.beforeImage.size() + 10 + 3 * parts.localTable.size() +
           1;
}

std::vector<Case> FixtureGifs()
{
    std::vector<Case> cases;
    for (const auto& entry : std::filesystem::directory_iterator(ZW_IMAGE_FIXTURES))
        if (entry.path().extension() == ".gif")
            cases.push_back({entry.path().filename().string(), *ReadFileBytes(entry.path().string())});
    std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) { return a.name < b.name; });
    return cases;
}

// Pictures written by our own encoder in every way a writer may: each minimum code size, both
// line orders, with and without the leading clear, the clear of a full table and the end code;
// then each cut off at a third and at two thirds of its bytes.
std::vector<Case> GeneratedGifs()
{
    std::vector<Case> whole;
    unsigned seed = 1;
    for (int s = 2; s <= 9; ++s) {
        const int colours = std::min(256, 1 << s);
        const size_t tableSize = size_t{1} << std::min(8, s);
        for (bool interlaced : {false, true}) {
            for (int variant = 0; variant < 4; ++variant) {
                LzwOptions options;
                options.minCodeSize = s;
                options.leadingClear = variant != 1;
                options.clearWhenFull = variant != 2;
                options.endCode = variant != 3;
                const int w = 37 + s;
                const int h = 23 + variant;
                for (bool noisy : {false, true}) {
                    GifParts parts;
                    parts.width = w;
                    parts.height = h;
                    parts.interlaced = interlaced;
                    parts.minCodeSize = s;
                    parts.globalTable = ColourTable(tableSize, seed++);
                    std::vector<uint8_t> indices =
                        noisy ? Noise(static_cast<size_t>(w) * h, colours, seed++) : Flat(w, h, colours);
                    parts.lzw = LzwEncode(indices, options).bytes;
                    std::ostringstream name;
                    name << "s" << s << (interlaced ? "-interlaced" : "") << "-variant" << variant
                         << (noisy ? "-noise" : "-flat");
                    whole.push_back({name.str(), BuildGif(parts), DataStart(parts)});
                }
            }
        }
        // Literal codes only, at any index value (above 255 at a minimum code size of 9).
        GifParts parts;
        parts.width = 29;
        parts.height = 11;
        parts.minCodeSize = s;
        parts.globalTable = ColourTable(tableSize, seed++);
        parts.lzw = LzwEncodeLiterals(Noise(29 * 11, 1 << std::min(8, s), seed++), s);
        whole.push_back({"s" + std::to_string(s) + "-literals", BuildGif(parts), DataStart(parts)});
    }
    // Larger pictures: the table fills and clears many times, data span many sub-blocks, and
    // files exceed any read buffer.
    for (bool interlaced : {false, true}) {
        for (bool clearWhenFull : {true, false}) {
            GifParts parts;
            parts.width = 613;
            parts.height = 407;
            parts.interlaced = interlaced;
            parts.minCodeSize = 8;
            parts.globalTable = ColourTable(256, seed++);
            parts.lzw = LzwEncode(Noise(613 * 407, 256, seed++), LzwOptions{8, clearWhenFull, true}).bytes;
            whole.push_back({std::string("large") + (interlaced ? "-interlaced" : "") +
                                 (clearWhenFull ? "" : "-deferred-clear"),
                             BuildGif(parts), DataStart(parts)});
        }
    }
    // A local table, no global one, a short table, odd screen and image sizes.
    {
        GifParts parts;
        parts.screenWidth = 3;
        parts.screenHeight = 2;
        parts.left = 100;
        parts.width = 17;
        parts.height = 9;
        parts.noGlobalTableBits = 3;
        parts.minCodeSize = 3;
        parts.lzw = LzwEncode(Noise(17 * 9, 8, seed++), LzwOptions{3, true, true}).bytes;
        whole.push_back({"no-global-table", BuildGif(parts), DataStart(parts)});
        parts.localTable = ColourTable(4, seed++);
        whole.push_back({"short-local-table", BuildGif(parts), DataStart(parts)});
    }
    std::vector<Case> cases = whole;
    for (const Case& c : whole) {
        for (int third : {1, 2}) {
            Case cut = c;
            cut.name += "-cut" + std::to_string(third) + "of3";
            cut.gif.resize(c.dataStart + (c.gif.size() - c.dataStart) * static_cast<size_t>(third) / 3);
            cases.push_back(std::move(cut));
        }
    }
    return cases;
}

// Groups folded into one hash each: every prefix of each fixture, mutants of each fixture, and
// random LZW data behind a valid header at each minimum code size.
std::vector<std::pair<std::string, std::function<uint64_t()>>> Groups()
{
    std::vector<std::pair<std::string, std::function<uint64_t()>>> groups;
    for (const Case& c : FixtureGifs()) {
        groups.push_back({"prefixes-" + c.name, [gif = c.gif] {
                              Fnv fnv;
                              for (size_t n = 0; n <= gif.size(); ++n)
                                  fnv.AddValue(HashOfMemoryLoad(std::span(gif).first(n)));
                              return fnv.Value();
                          }});
        groups.push_back({"mutants-" + c.name, [gif = c.gif] {
                              std::mt19937 random(static_cast<unsigned>(gif.size()));
                              Fnv fnv;
                              for (int i = 0; i < 400; ++i) {
                                  std::vector<uint8_t> mutant = gif;
                                  const int changes = 1 + static_cast<int>(random() % 4);
                                  for (int k = 0; k < changes; ++k)
                                      mutant[6 + random() % (mutant.size() - 6)] =
                                          static_cast<uint8_t>(random());
                                  fnv.AddValue(HashOfMemoryLoad(mutant));
                              }
                              return fnv.Value();
                          }});
    }
    for (int s = 1; s <= 10; ++s) {
        groups.push_back({"random-data-s" + std::to_string(s), [s] {
                              std::mt19937 random(static_cast<unsigned>(100 + s));
                              Fnv fnv;
                              for (int i = 0; i < 60; ++i) {
                                  GifParts parts;
                                  parts.width = 1 + static_cast<int>(random() % 40);
                                  parts.height = 1 + static_cast<int>(random() % 40);
                                  parts.interlaced = random() % 2 == 0;
                                  parts.minCodeSize = s;
                                  parts.globalTable = ColourTable(16, static_cast<unsigned>(i));
                                  parts.lzw = Noise(random() % 900, 256, static_cast<unsigned>(i * 7 + s));
                                  fnv.AddValue(HashOfMemoryLoad(BuildGif(parts)));
                              }
                              return fnv.Value();
                          }});
    }
    return groups;
}

std::map<std::string, uint64_t> ReadTable()
{
    std::map<std::string, uint64_t> table;
    std::ifstream in(kTablePath);
    std::string name;
    std::string hex;
    while (in >> name >> hex)
        table[name] = std::stoull(hex, nullptr, 16);
    return table;
}

}  // namespace

TEST(GifBitmapRegression, EveryGifLoadsToTheRecordedBitmapFromFileAndMemory)
{
    TempFolder folder;
    std::map<std::string, uint64_t> have;
    for (const std::vector<Case>& set : {FixtureGifs(), GeneratedGifs()}) {
        for (const Case& c : set) {
            const uint64_t fromMemory = HashOfMemoryLoad(c.gif);
            EXPECT_EQ(HashOfFileLoad(folder, c.gif), fromMemory) << c.name << ": file and memory differ";
            have[c.name] = fromMemory;
        }
    }
    for (const auto& [name, hash] : Groups())
        have[name] = hash();

    if (std::getenv("ZW_RECORD_GIF_HASHES") != nullptr) {
        std::ofstream out(kTablePath);
        for (const auto& [name, hash] : have) {
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
            out << name << ' ' << hex << '\n';
        }
        GTEST_SKIP() << "recorded " << have.size() << " hashes into " << kTablePath;
    }
    const std::map<std::string, uint64_t> want = ReadTable();
    ASSERT_EQ(want.size(), have.size()) << "cases and the table " << kTablePath << " disagree";
    for (const auto& [name, hash] : want) {
        auto found = have.find(name);
        ASSERT_NE(found, have.end()) << name << " is in the table but no longer made";
        EXPECT_EQ(found->second, hash) << name << " loads to a different bitmap";
    }
}

// Each prefix of a file is what a file cut off there holds: it loads at the image's full size
// or is refused, and never leaves a half-made picture behind.
TEST(GifBitmapRegression, EveryPrefixLoadsAtFullSizeOrFailsCleanly)
{
    TempFolder folder;
    for (const Case& c : FixtureGifs()) {
        Picture whole;
        ASSERT_TRUE(whole.LoadFromMemory(c.gif, nullptr)) << c.name;
        const Rect size = whole.GetBitmap()->Bounds();
        for (size_t n = 0; n < c.gif.size(); ++n) {
            for (bool fromFile : {false, true}) {
                Picture picture;
                const std::span<const uint8_t> prefix = std::span(c.gif).first(n);
                const bool loaded = fromFile ? picture.Load(folder.Write("prefix.gif", prefix), nullptr)
                                             : picture.LoadFromMemory(prefix, nullptr);
                if (loaded) {
                    ASSERT_NE(picture.GetBitmap(), nullptr) << c.name << " cut at " << n;
                    EXPECT_EQ(picture.GetBitmap()->Bounds(), size) << c.name << " cut at " << n;
                } else {
                    EXPECT_EQ(picture.GetBitmap(), nullptr) << c.name << " cut at " << n;
                }
            }
        }
    }
}

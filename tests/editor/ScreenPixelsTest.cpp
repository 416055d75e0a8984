// What the user sees of the overlay, pinned screen by screen: recorded sequences of drawing,
// hovering, moving, resizing, deleting, pasting and scrolling on an 8-bit and a 24-bit picture
// are painted after every step, and each painted client area must match the screen recorded in
// tests/editor/fixtures/screens.txt (a hash of the client's colours and the number of pixels
// that differ from the bare picture). The fixture was recorded from the editor as it drew its
// outlines into the picture itself; painting them another way must show exactly the same.
//
// ZW_RECORD_SCREENS=1 rewrites the fixture instead of comparing (only ever on purpose).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "EditorFixture.h"
#include "RandomGestures.h"
#include "ScreenCapture.h"
#include "editor/EditorCommands.h"

namespace {

uint64_t Fnv1a(std::string_view bytes)
{
    uint64_t h = 1469598103934665603ull;
    for (char byte : bytes) {
        h ^= uint8_t(byte);
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t ScreenHash(const std::vector<Rgb>& pixels)
{
    std::string bytes;
    for (const Rgb& c : pixels)
        bytes += {char(c.red), char(c.green), char(c.blue)};
    return Fnv1a(bytes);
}

std::string FixturePath()
{
    return std::string(ZW_TEST_SOURCE_DIR) + "/tests/editor/fixtures/screens.txt";
}

bool Recording()
{
    const char* value = std::getenv("ZW_RECORD_SCREENS");
    return value != nullptr && std::string(value) == "1";
}

// "sequence step hash changed" per line.
std::map<std::string, std::string> ReadFixture()
{
    std::map<std::string, std::string> screens;
    std::ifstream in(FixturePath());
    std::string sequence, step, rest;
    while (in >> sequence >> step && std::getline(in, rest))
        screens[sequence + " " + step] = rest;
    return screens;
}

struct Variant {
    const char* name;
    int depth;
    int borderSize;
    int invert;
    int clientWidth;  // smaller than the picture: the view scrolls
    int clientHeight;
};

const Variant kVariants[] = {
    {"d24_b1", 24, 1, 0, 140, 110},
    {"d24_b3_inverted_scrolled", 24, 3, 1, 90, 70},
    {"d8_b2_inverted", 8, 2, 1, 140, 110},
    {"d8_b1_scrolled", 8, 1, 0, 90, 70},
};

class ScreenPixelsTest : public EditorFixture, public ::testing::WithParamInterface<Variant> {
protected:
    static constexpr int kWidth = 140;
    static constexpr int kHeight = 110;

    void SetUp() override
    {
        const Variant& v = GetParam();
        appSettings.borderSize = v.borderSize;
        appSettings.invertAreas = v.invert;
        appSettings.minAreaSize = 4;
        LoadPicture(kWidth, kHeight, v.depth);
        editor->Resize(v.clientWidth, v.clientHeight);
        bare_ = Paint();
    }

    std::vector<Rgb> Paint()
    {
        const Variant& v = GetParam();
        ScreenCapture screen(v.clientWidth, v.clientHeight);
        editor->Paint(screen);
        return screen.Pixels();
    }

    // Paints the client and files the screen under the sequence's next step.
    void Shot()
    {
        const std::vector<Rgb> pixels = Paint();
        int changed = 0;
        for (size_t i = 0; i < pixels.size(); ++i)
            changed += !(pixels[i] == bare_[i]);
        char line[64];
        std::snprintf(line, sizeof line, " %016llx %d", static_cast<unsigned long long>(ScreenHash(pixels)),
                      changed);
        // A long stream is filed in groups: one line holds a hash of the group's screens.
        pending_ += line;
        if (++inGroup_ < groupSize_)
            return;
        if (groupSize_ > 1) {
            std::snprintf(line, sizeof line, " group %016llx",
                          static_cast<unsigned long long>(Fnv1a(pending_)));
            pending_ = line;
        }
        char step[16];
        std::snprintf(step, sizeof step, "%03d", step_++);
        shots_.emplace_back(std::string(GetParam().name) + "_" + sequence_ + " " + step, pending_);
        pending_.clear();
        inGroup_ = 0;
    }

    void Move(Point p, bool left = false)
    {
        editor->MouseMove(p, left);
        Shot();
    }
    void Press(Point p, bool ctrl = false)
    {
        editor->LeftButtonDown(p, ctrl);
        Shot();
    }
    void Release(Point p)
    {
        editor->LeftButtonUp(p);
        Shot();
    }
    void DragBy(Point from, Point to, bool ctrl = false)
    {
        Move(from);
        Press(from, ctrl);
        Move(Point{(from.x + to.x) / 2, (from.y + to.y) / 2}, true);
        Move(to, true);
        Release(to);
    }
    void Tool(int n) { editor->Command(CMD_SELECT_TOOL, n); }

    void Begin(const std::string& name)
    {
        sequence_ = name;
        step_ = 0;
    }

    // Compares (or records) every shot taken.
    void Check()
    {
        if (Recording()) {
            std::ofstream out(FixturePath(), std::ios::app);
            for (const auto& [key, value] : shots_)
                out << key << value << "\n";
            return;
        }
        const std::map<std::string, std::string> expected = ReadFixture();
        ASSERT_FALSE(expected.empty()) << "no fixture at " << FixturePath();
        for (const auto& [key, value] : shots_) {
            const auto found = expected.find(key);
            ASSERT_NE(found, expected.end()) << "no recorded screen for " << key;
            ASSERT_EQ(value, found->second)
                << "screen " << key << ": have (hash changed) " << value << ", want " << found->second;
        }
    }

    std::vector<Rgb> bare_;
    int groupSize_ = 1;
    int inGroup_ = 0;
    std::string pending_;
    std::string sequence_;
    int step_ = 0;
    std::vector<std::pair<std::string, std::string>> shots_;
};

TEST_P(ScreenPixelsTest, DrawingHoveringMovingAndResizingShowTheRecordedScreens)
{
    Begin("draw");
    DragBy({20, 15}, {70, 60});  // rectangle
    Tool(1);
    DragBy({60, 40}, {100, 80});  // circle overlapping it
    Tool(2);
    for (Point p : {Point{10, 70}, Point{50, 100}, Point{30, 105}}) {
        Move(p);
        Press(p);
        Move(Point{p.x + 3, p.y - 2}, true);
        Release(Point{p.x + 3, p.y - 2});
    }
    editor->RightButtonDown({30, 105});
    Shot();
    Tool(0);
    DragBy({110, 10}, {80, 35});  // rectangle drawn up and left
    DragBy({5, 5}, {6, 6});       // too small: discarded with a message

    Begin("hover");
    for (Point p : {Point{40, 30}, Point{65, 50}, Point{90, 70}, Point{65, 50}, Point{19, 15}, Point{2, 2},
                    Point{95, 20}, Point{30, 90}})
        Move(p);

    Begin("move");
    DragBy({40, 30}, {55, 45});  // the rectangle
    Move({56, 46});
    DragBy({80, 60}, {130, 100});  // the circle, stopped at the picture's edge
    Move({120, 95});
    DragBy({120, 95}, {110, 85}, true);  // Ctrl+drag keeps the limit

    Begin("resize");
    Move({35, 30});
    Move({85, 75});
    DragBy({85, 75}, {100, 95});  // the rectangle's bottom-right corner
    Move({20, 70});
    Move({10, 70});
    DragBy({10, 70}, {2, 60});  // the polygon's first vertex
    Move({95, 20});
    Move({110, 10});
    DragBy({110, 10}, {90, 30});  // corner dragged across: too small, put back
    Check();
}

TEST_P(ScreenPixelsTest, ScrollingDeletingAndPastingShowTheRecordedScreens)
{
    Begin("edit");
    DragBy({10, 10}, {60, 50});
    Tool(1);
    DragBy({70, 20}, {120, 70});
    Tool(0);
    Move({30, 30});
    editor->CopyRequested();
    Move({100, 90});
    editor->PasteRequested();
    Shot();
    Move({90, 95});
    Move({110, 100});
    editor->DeleteKeyUp();
    Shot();
    Move({95, 45});
    editor->Command(CMD_POPUP_DELETE);
    Shot();
    editor->Scroll(ScrollAxis::Horizontal, ScrollAction::PageForward);
    Shot();
    editor->Scroll(ScrollAxis::Vertical, ScrollAction::LineForward);
    Shot();
    Move({5, 5});
    Move({20, 20});
    DragBy({20, 20}, {40, 30});
    Move({41, 31});
    Check();
}

// A long stream of random gestures, painted after every event, as the consistency test makes
// them (every tool, drags leaving the picture, Ctrl, deletes, copies and pastes, scrolling).
TEST_P(ScreenPixelsTest, RandomGesturesShowTheRecordedScreens)
{
    Begin("random");
    groupSize_ = 10;
    std::mt19937 rng(7);
    bool leftDown = false;
    for (int i = 0; i < 400; ++i) {
        RandomGesture(*editor, rng, leftDown, kWidth, kHeight);
        Shot();
    }
    Check();
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScreenPixelsTest, ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<Variant>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace

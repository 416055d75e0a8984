// Where CenterWindow puts a dialog: centred over its owner, on the screen when the owner is too
// small, never at a negative position then, and with the left edge on a multiple of 8.

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "dialogs/MapPropertiesDialog.h"

namespace {

struct PlacementCase {
    const char* what;
    Rect owner;
    bool ownerIsDesktop;
    Rect dialog;
    Point want;
};

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;

const PlacementCase placementCases[] = {
    {"centred over the owner", {100, 50, 900, 650}, false, {0, 0, 200, 100}, {400, 300}},
    {"remainder of 4 rounds up", {0, 0, 208, 200}, false, {0, 0, 200, 100}, {8, 50}},
    {"remainder of 3 rounds down", {0, 0, 206, 200}, false, {0, 0, 200, 100}, {0, 50}},
    {"owner narrower than the dialog: screen centre",
     {100, 100, 300, 700},
     false,
     {0, 0, 400, 300},
     {312, 234}},
    {"owner lower than the dialog: screen centre", {0, 0, 900, 200}, false, {0, 0, 400, 300}, {312, 234}},
    {"dialog larger than the screen: kept at 0", {0, 0, 100, 100}, false, {0, 0, 1500, 900}, {0, 0}},
    {"desktop smaller than the dialog: kept at 0", {0, 0, 300, 200}, true, {0, 0, 400, 300}, {0, 0}},
    {"desktop larger than the dialog: centred on it", {0, 0, 1024, 768}, true, {0, 0, 400, 300}, {312, 234}},
    {"owner off the left edge keeps its offset", {-400, 0, 0, 400}, false, {0, 0, 200, 100}, {-296, 150}},
};

TEST(CenterWindowTest, PlacesTheDialogByTheRules)
{
    for (const PlacementCase& c : placementCases) {
        const Point have =
            CenteredDialogPosition(c.owner, c.ownerIsDesktop, c.dialog, ScreenWidth, ScreenHeight);
        EXPECT_EQ(have, c.want) << c.what << ": have (" << have.x << "," << have.y << "), want (" << c.want.x
                                << "," << c.want.y << ")";
    }
}

// A map window is a child inside the frame; a dialog it opens is centred over the frame.
TEST(CenterWindowTest, MovesTheDialogOverItsOwnersWindow)
{
    const struct {
        const char* what;
        bool ownerIsAChild;
        QPoint want;
    } cases[] = {
        {"owner is the window", false, {296, 230}},  // 96 + (600 - 200) / 2 = 296, a multiple of 8
        {"owner is a child of the window", true, {296, 230}},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setGeometry(96, 80, 600, 400);
        QWidget child(&window);
        child.setGeometry(500, 300, 50, 50);
        QWidget* owner = c.ownerIsAChild ? &child : &window;
        QDialog dialog(owner);
        dialog.resize(200, 100);
        CenterWindow(owner, &dialog, true);
        EXPECT_EQ(dialog.pos(), c.want) << c.what;
    }
}

}  // namespace

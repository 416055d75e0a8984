// Every dialog of the program sits on the desktop as a plain dialog: nothing to minimise or
// maximise, a close button where it has a title bar (Qt's X11 platform offers the window
// manager every window function for a customised window that names no button at all).

#include <gtest/gtest.h>

#include <QDialog>
#include <functional>
#include <memory>

#include "dialogs/AboutDialog.h"
#include "dialogs/AreaPropertiesDialog.h"
#include "dialogs/MapPropertiesDialog.h"
#include "dialogs/ProgramPropertiesDialog.h"
#include "model/AppSettings.h"
#include "model/MapArea.h"
#include "model/MapDocument.h"
#include "tests/dialogs/RecordingMapWindow.h"
#include "tests/support/LoneWorkspace.h"

namespace {

TEST(DialogWindowsTest, EveryDialogIsAPlainDialog)
{
    AppSettings settings;
    MapDocument map;
    LoneWorkspace workspace;
    RecordingMapWindow mapWindow(workspace);
    MapArea area;
    area.shape = AreaShape::Rect;
    const struct {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
        bool titleBar;
    } dialogs[] = {
        {"About", [] { return std::make_unique<AboutDialog>(nullptr); }, false},
        {"Program Properties", [&] { return std::make_unique<ProgramPropertiesDialog>(settings, nullptr); },
         true},
        {"Map Properties", [&] { return std::make_unique<MapPropertiesDialog>(map, mapWindow, nullptr); },
         true},
        {"Area Properties", [&] { return std::make_unique<AreaPropertiesDialog>(area, nullptr); }, true},
    };
    for (const auto& d : dialogs) {
        const std::unique_ptr<QDialog> dialog = d.make();
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_EQ(dialog->windowType(), Qt::Dialog) << d.name;
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << d.name;
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint))
            << d.name << ": the window manager chooses the buttons";
        EXPECT_EQ(flags.testFlag(Qt::WindowTitleHint), d.titleBar) << d.name;
        if (d.titleBar) {
            EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint))
                << d.name << ": with no button named, minimise and maximise are offered";
        }
    }
}

}  // namespace

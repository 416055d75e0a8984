// Stands in for the map window until the editor module defines NewMapWindow.
#include "app/ChildFactory.h"
#include "app/ChildWindow.h"
#include "app/Shell.h"

namespace {

class PlaceholderMapWindow : public ChildWindow {
public:
    PlaceholderMapWindow() { SetTitle(QStringLiteral("Untitled")); }
    QString ClassName() const override { return QStringLiteral("OneMap"); }
    void WindowDestroying() override { PostMessage(FrameWindow(), UM_CHILDCLOSED); }
};

}  // namespace

ChildWindow* NewMapWindow(ImageMap*) { return new PlaceholderMapWindow; }

// Stands in for the HTML text window until the htmledit module defines NewTextWindow.
#include "app/ChildFactory.h"
#include "app/ChildWindow.h"
#include "app/Shell.h"

namespace {

class PlaceholderTextWindow : public ChildWindow {
public:
    PlaceholderTextWindow() { SetTitle(QStringLiteral("HTML Edit")); }
    QString ClassName() const override { return QStringLiteral("EditHtm"); }
    void WindowDestroying() override { PostMessage(FrameWindow(), UM_CHILDCLOSED); }
};

}  // namespace

ChildWindow* NewTextWindow(ImageMap*) { return new PlaceholderTextWindow; }

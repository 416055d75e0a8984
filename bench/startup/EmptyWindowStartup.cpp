// The reference start-up: a Qt application showing an empty QMainWindow, then ending once it
// is on the screen. Timed as a whole process beside frame_startup.

#include <QApplication>
#include <QMainWindow>

#include "ShownWindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    WaitUntilShown(window);
    return 0;
}

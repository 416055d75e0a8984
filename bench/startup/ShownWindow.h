#pragma once
// Waits until a top-level window is on the screen and painted once: the end of a start-up as
// the user sees it. Then prints the CPU time the process has spent so far, every thread counted,
// as one line "cpu_ms_to_shown <milliseconds>" for startup_ratio to read.

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>

inline void WaitUntilShown(QWidget& window)
{
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();  // the first paint
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::printf("cpu_ms_to_shown %.3f\n",
                static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6);
    std::fflush(stdout);
}

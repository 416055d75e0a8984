/*
 * Carries out the desktop queries and program starts through Qt, behind the DesktopAccess
 * interface, with one shared object for all callers. Ask blocks its caller until the tool ends or
 * the time is up; Start does not wait for the program.
 */
#include "workspace/SystemDesktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include "workspace/DesktopAccess.h"

namespace {

// The queries are small shell scripts that answer at once; one that hangs must not hold the
// program for long.
constexpr int kQueryTimeoutMs = 3000;

class System : public DesktopAccess {
public:
    QString Ask(const QString& program, const QStringList& arguments) override
    {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return {};
        QProcess process;
        // With no input to read, a tool that asks for some meets the end of file instead of
        // waiting.
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(program, arguments, QIODevice::ReadOnly);
        if (!process.waitForFinished(kQueryTimeoutMs)) {
            process.kill();
            // Waits for the killed process to end before its QProcess is destroyed.
            process.waitForFinished();
            return {};
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return {};
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    QStringList ApplicationFolders() override
    {
        return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    }

    bool Start(const QStringList& command) override
    {
        if (command.isEmpty())
            return false;
        // Detached, so the program outlives this one; true means it was started, not that it
        // opened anything.
        return QProcess::startDetached(command.first(), command.mid(1));
    }

    bool OpenByAssociation(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

}  // namespace

DesktopAccess& SystemDesktop()
{
    static System system;
    return system;
}

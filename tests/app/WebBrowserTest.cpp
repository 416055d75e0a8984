// Pages open in the desktop's web browser, found through the desktop's answers and its
// application entries; the file association serves only when no browser can be started.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "workspace/DesktopAccess.h"
#include "workspace/DesktopEntry.h"
#include "workspace/WebBrowser.h"

namespace {

// A desktop that answers queries from a table, keeps its entries in a temporary folder and
// records what it was asked to start or open.
class ScriptedDesktop : public DesktopAccess {
public:
    // Only the "apps" folder is made; the folder "none" that ApplicationFolders names first never
    // exists.
    ScriptedDesktop() { QDir(folder.path()).mkpath(QStringLiteral("apps")); }

    void Answer(const QString& query, const QString& answer) { answers[query] = answer; }
    // The name may contain a subfolder, as in "kde4/konqueror.desktop", so its folder is made
    // first. The file is closed on return, which puts the text on disk before anything reads it.
    void Entry(const QString& name, const QString& text)
    {
        const QString path = QDir(AppsFolder()).filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    QString AppsFolder() const { return QDir(folder.path()).filePath(QStringLiteral("apps")); }

    // The key is the program and its arguments joined by single spaces, as typed in a shell. A
    // query without an entry in the table gets an empty answer, which is how a row says that the
    // desktop names no browser.
    QString Ask(const QString& program, const QStringList& arguments) override
    {
        return answers.value(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
    }
    // The missing folder comes first, so every entry is found only if the search goes on past it.
    QStringList ApplicationFolders() override
    {
        return {QDir(folder.path()).filePath(QStringLiteral("none")), AppsFolder()};
    }
    // A command is recorded even when it fails, so the last one recorded is the last one tried.
    // Failure is chosen by "broken" in the program's name, and the command must have at least a
    // program.
    bool Start(const QStringList& command) override
    {
        started << command;
        return !command.first().contains(QLatin1String("broken"));
    }
    bool OpenByAssociation(const QUrl& url) override
    {
        associated << url;
        return true;
    }

    QTemporaryDir folder;
    QMap<QString, QString> answers;
    QList<QStringList> started;
    QList<QUrl> associated;
};

// These must match the text Ask builds, word for word; a query put in another way finds no answer.
// The tests expect them to be tried in this order.
const QString kDefaultBrowser = QStringLiteral("xdg-settings get default-web-browser");
const QString kHttpsHandler = QStringLiteral("xdg-mime query default x-scheme-handler/https");
const QString kHttpHandler = QStringLiteral("xdg-mime query default x-scheme-handler/http");

// The text ends with a newline, so a test can append further keys such as Hidden=true to the same
// group.
QString Entry(const QString& exec)
{
    return QStringLiteral("[Desktop Entry]\nType=Application\nExec=") + exec + '\n';
}

// The page need not exist: the scripted desktop only records the address and opens nothing.
const QUrl kHelpPage = QUrl::fromLocalFile(QStringLiteral("/usr/share/zonewright/zonwr.html"));

}  // namespace

TEST(WebBrowser, TheDefaultBrowserOpensTheHelpPageNotTheFileAssociation)
{
    ScriptedDesktop desktop;
    // The answer ends in a newline, as a program's output does; it has to be cut off before the
    // name can match the entry's file.
    desktop.Answer(kDefaultBrowser, QStringLiteral("firefox-esr.desktop\n"));
    desktop.Entry(QStringLiteral("firefox-esr.desktop"),
                  Entry(QStringLiteral("/usr/lib/firefox-esr/firefox-esr %u")));
    EXPECT_TRUE(OpenInWebBrowser(kHelpPage, desktop));
    ASSERT_EQ(desktop.started.size(), 1);
    // %u in the Exec line gives the page as a file: address, not as a plain path.
    EXPECT_EQ(desktop.started[0], (QStringList{QStringLiteral("/usr/lib/firefox-esr/firefox-esr"),
                                               QStringLiteral("file:///usr/share/zonewright/zonwr.html")}));
    EXPECT_TRUE(desktop.associated.isEmpty());
}

// Each row: what the desktop answers and holds, and the command that must be started (empty:
// the association serves).
TEST(WebBrowser, TheBrowserIsTheFirstOneTheDesktopNamesThatCanStart)
{
    const struct {
        const char* what;
        QMap<QString, QString> answers;
        QMap<QString, QString> entries;  // file name -> Exec line ("" for an entry without one)
        QStringList want;
    } cases[] = {
        {"no default browser: the https link handler",
         {{kHttpsHandler, "chromium.desktop"}},
         {{"chromium.desktop", "chromium %U"}},
         {"chromium", "file:///usr/share/zonewright/zonwr.html"}},
        {"the http link handler last",
         {{kHttpHandler, "epiphany.desktop"}},
         {{"epiphany.desktop", "epiphany --new-window %u"}},
         {"epiphany", "--new-window", "file:///usr/share/zonewright/zonwr.html"}},
        {"the default browser's entry is missing: the next one named",
         {{kDefaultBrowser, "gone.desktop"}, {kHttpsHandler, "chromium.desktop"}},
         {{"chromium.desktop", "chromium %U"}},
         {"chromium", "file:///usr/share/zonewright/zonwr.html"}},
        {"an entry without Exec is passed over",
         {{kDefaultBrowser, "odd.desktop"}, {kHttpHandler, "chromium.desktop"}},
         {{"odd.desktop", ""}, {"chromium.desktop", "chromium %U"}},
         {"chromium", "file:///usr/share/zonewright/zonwr.html"}},
        {"a browser that does not start: the next one",
         {{kDefaultBrowser, "broken.desktop"}, {kHttpsHandler, "chromium.desktop"}},
         {{"broken.desktop", "broken-browser %u"}, {"chromium.desktop", "chromium %U"}},
         {"chromium", "file:///usr/share/zonewright/zonwr.html"}},
        {"an id with a dash may name a subfolder",
         {{kDefaultBrowser, "kde4-konqueror.desktop"}},
         {{"kde4/konqueror.desktop", "konqueror %u"}},
         {"konqueror", "file:///usr/share/zonewright/zonwr.html"}},
        {"no browser known at all: the association", {}, {}, {}},
        {"the only browser named does not start: the association",
         {{kDefaultBrowser, "broken.desktop"}},
         {{"broken.desktop", "broken-browser %u"}},
         {}},
    };
    // Each row gets a new desktop, so entries and records of one row cannot help the next.
    for (const auto& c : cases) {
        ScriptedDesktop desktop;
        for (auto it = c.answers.begin(); it != c.answers.end(); ++it)
            desktop.Answer(it.key(), it.value());
        // An empty Exec in the table writes an entry that has a name but no Exec key, not one with
        // an empty key.
        for (auto it = c.entries.begin(); it != c.entries.end(); ++it)
            desktop.Entry(it.key(), it.value().isEmpty() ? QStringLiteral("[Desktop Entry]\nName=Odd\n")
                                                         : Entry(it.value()));
        EXPECT_TRUE(OpenInWebBrowser(kHelpPage, desktop)) << c.what;
        // Failed starts are recorded too, so the last one counts: with the broken default browser
        // the list holds broken-browser and then chromium, and chromium is what the row wants.
        const QStringList have = desktop.started.isEmpty() ? QStringList() : desktop.started.last();
        const bool started = !c.want.isEmpty();
        if (started) {
            EXPECT_EQ(have, c.want) << c.what;
            EXPECT_TRUE(desktop.associated.isEmpty()) << c.what;
        } else {
            // The started commands are not compared here, because a browser that failed may be
            // among them; what matters is that the association got the page exactly once.
            EXPECT_EQ(desktop.associated, QList<QUrl>{kHelpPage}) << c.what;
        }
    }
}

TEST(WebBrowser, HiddenEntriesAndMissingTryExecProgramsDoNotCount)
{
    ScriptedDesktop desktop;
    // The three queries name three different entries, and the first two must be passed over for
    // different reasons before the last one serves.
    desktop.Answer(kDefaultBrowser, QStringLiteral("hidden.desktop"));
    desktop.Answer(kHttpsHandler, QStringLiteral("uninstalled.desktop"));
    desktop.Answer(kHttpHandler, QStringLiteral("present.desktop"));
    desktop.Entry(QStringLiteral("hidden.desktop"), Entry(QStringLiteral("hidden %u")) + "Hidden=true\n");
    // TryExec names a program that does not exist, which marks the browser as not installed
    // although its entry is still there.
    desktop.Entry(QStringLiteral("uninstalled.desktop"),
                  Entry(QStringLiteral("uninstalled %u")) + "TryExec=/nonexistent/uninstalled\n");
    // /bin/sh stands for a program that is present, so a TryExec that can be satisfied does not
    // rule the entry out.
    desktop.Entry(QStringLiteral("present.desktop"),
                  Entry(QStringLiteral("present %u")) + "TryExec=/bin/sh\n");
    OpenInWebBrowser(kHelpPage, desktop);
    // The scripted desktop would have started either of the others with success, so a single start
    // shows that they were never tried.
    ASSERT_EQ(desktop.started.size(), 1);
    EXPECT_EQ(desktop.started[0].first(), "present");
}

// The Exec line's quoting and field codes, for a web address and for a local file.
TEST(DesktopEntryTest, ExecLinesBecomeCommandLines)
{
    const QUrl web(QStringLiteral("https://zonewright.example.org/bugs?vrsn=1.0.01&bld=5.17.200"));
    // The space shows which form is handed over: %f gives the plain path with the space, %u the
    // address with %20.
    const QUrl spaced = QUrl::fromLocalFile(QStringLiteral("/opt/my docs/zonwr.html"));
    // Without a field code the address is added at the end, and %F falls back to the address when
    // the page is not a local file. %i, %c and %k give nothing: alone they vanish, but "--name=%c"
    // stays as "--name=". An unclosed quote, an empty line or a line that leaves no program gives
    // an empty command.
    const struct {
        QString exec;
        QUrl url;
        QStringList want;
    } cases[] = {
        {"browser %u", web, {"browser", "https://zonewright.example.org/bugs?vrsn=1.0.01&bld=5.17.200"}},
        {"browser", web, {"browser", "https://zonewright.example.org/bugs?vrsn=1.0.01&bld=5.17.200"}},
        {"browser %f", spaced, {"browser", "/opt/my docs/zonwr.html"}},
        {"browser %F", web, {"browser", "https://zonewright.example.org/bugs?vrsn=1.0.01&bld=5.17.200"}},
        {"browser %U", spaced, {"browser", "file:///opt/my%20docs/zonwr.html"}},
        {"\"/opt/My Browser/run\" --new-tab %u",
         spaced,
         {"/opt/My Browser/run", "--new-tab", "file:///opt/my%20docs/zonwr.html"}},
        {"browser %i %c %k --name=%c %u", spaced, {"browser", "--name=", "file:///opt/my%20docs/zonwr.html"}},
        {"browser --progress=100%% %u",
         spaced,
         {"browser", "--progress=100%", "file:///opt/my%20docs/zonwr.html"}},
        {"\"say \\\"hi\\\"\" %u", spaced, {"say \"hi\"", "file:///opt/my%20docs/zonwr.html"}},
        {"  browser   %u  ", spaced, {"browser", "file:///opt/my%20docs/zonwr.html"}},
        {"\"unclosed %u", spaced, {}},
        {"", spaced, {}},
        {"%i", spaced, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLineFor(c.exec, c.url), c.want) << c.exec.toStdString();
}

TEST(DesktopEntryTest, ReadsTheDesktopEntryGroupWithItsEscapes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("b.desktop"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The groups before and after also have an Exec key, and neither may win. In the file the path
    // has four backslashes; reading the entry halves them to two and turns \s into a space.
    file.write(
        "# comment\n[Desktop Action new]\nExec=wrong\n[Desktop Entry]\nName=B\n"
        "Exec=\"/opt/a\\\\\\\\b/run\"\\s%u\nHidden=false\n[Other]\nExec=wrong too\n");
    // Closed so that the text is on disk before the entry is read by its path.
    file.close();
    const std::optional<DesktopEntry> entry = ReadDesktopEntry(path);
    // Asserted because the lines below look inside the optional.
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->exec, "\"/opt/a\\\\b/run\" %u");
    EXPECT_FALSE(entry->hidden);
    // Unquoting the Exec line halves the backslashes once more, from two to one, so the two layers
    // of escapes are undone one after the other.
    EXPECT_EQ(CommandLineFor(entry->exec, QUrl(QStringLiteral("https://a.example/"))),
              (QStringList{"/opt/a\\b/run", "https://a.example/"}));
    // A file that is not there gives no entry at all, as opposed to an entry with an empty Exec.
    EXPECT_FALSE(ReadDesktopEntry(folder.filePath(QStringLiteral("missing.desktop"))).has_value());
}

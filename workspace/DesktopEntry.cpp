/*
 * Turns a desktop entry file into the program and arguments that open one address.
 * ReadDesktopEntry keeps the few values needed, and CommandLineFor splits Exec into words before
 * it fills in the percent codes, so a blank in a file name cannot break an argument in two. An
 * empty list means that Exec gave no usable command.
 */
#include "workspace/DesktopEntry.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The escapes of a desktop entry's values: \s, \n, \t, \r and \\. Others stay as written.
QString UnescapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is kept. Exec goes through two
        // layers: "a\\$b" in the file becomes "a\$b" here, and SplitExec then makes it a$b.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default:
            out += c;
            out += next;
            break;
        }
    }
    return out;
}

// The words of an Exec line: separated by blanks; a word or part of one in double quotes keeps
// its blanks, and inside the quotes a backslash takes the next ", `, $ or \ literally.
std::optional<QStringList> SplitExec(const QString& exec)
{
    QStringList words;
    QString word;
    // Tracked apart from word's text, so that "" still yields an empty argument.
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size() &&
                QStringLiteral("\"`$\\").contains(exec.at(i + 1)))
                word += exec.at(++i);
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                word += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // An unclosed quote rejects the whole line, and CommandLineFor then answers an empty command.
    if (quoted)
        return std::nullopt;
    if (inWord)
        words << word;
    return words;
}

bool IsAddressCode(QChar code)
{
    return QStringLiteral("uUfF").contains(code);
}

}  // namespace

std::optional<DesktopEntry> ReadDesktopEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    DesktopEntry entry;
    bool inGroup = false;
    bool hasExec = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as desktop actions, can have an Exec of their own, so keys count
            // only under this exact header.
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inGroup || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // Trimmed before unescaping, so a blank written as \s at either end survives.
        const QString value = UnescapeValue(line.mid(equals + 1).trimmed());
        if (key == QLatin1String("Exec")) {
            entry.exec = value;
            hasExec = true;
        } else if (key == QLatin1String("TryExec")) {
            entry.tryExec = value;
        } else if (key == QLatin1String("Hidden")) {
            entry.hidden = value == QLatin1String("true");
        }
    }
    if (!hasExec)
        return std::nullopt;
    return entry;
}

// For the local file /tmp/a.htm, "viewer %i --open=%f" gives viewer and --open=/tmp/a.htm: %i
// leaves its word empty, so that word goes, and %f is replaced inside its word.
QStringList CommandLineFor(const QString& exec, const QUrl& url)
{
    const std::optional<QStringList> words = SplitExec(exec);
    if (!words || words->isEmpty())
        return {};
    const QString address = url.toString(QUrl::FullyEncoded);
    const QString file = url.isLocalFile() ? url.toLocalFile() : address;
    QStringList command;
    bool addressGiven = false;
    for (const QString& word : *words) {
        QString out;
        bool dropped = false;
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (word.at(i) != QLatin1Char('%') || i + 1 == word.size()) {
                out += word.at(i);
                continue;
            }
            const QChar code = word.at(++i);
            if (code == QLatin1Char('%')) {
                out += code;
            } else if (IsAddressCode(code)) {
                // %f and %F take a plain path for a local file; any other URL has none, so they
                // get the encoded address as %u does.
                out += code.toLower() == QLatin1Char('f') ? file : address;
                addressGiven = true;
            } else {
                dropped = true;
            }
        }
        // A word that was nothing but a dropped code (%i, %c, %k ...) goes with it.
        if (!(dropped && out.isEmpty()))
            command << out;
    }
    // Without a program name in first place there is nothing to start.
    if (command.isEmpty() || command.first().isEmpty())
        return {};
    // An Exec with no address code still gets the address, as its last word. %%u does not count as
    // one: it yields a literal %u.
    if (!addressGiven)
        command << address;
    return command;
}

// An entry without TryExec passes. An absolute path is tested directly, while a bare name is
// searched for in PATH.
bool TryExecFound(const DesktopEntry& entry)
{
    if (entry.tryExec.isEmpty())
        return true;
    if (QFileInfo(entry.tryExec).isAbsolute())
        return QFileInfo(entry.tryExec).isExecutable();
    return !QStandardPaths::findExecutable(entry.tryExec).isEmpty();
}

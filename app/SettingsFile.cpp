/*
 * Keeps typed values in an INI file through QSettings: a prefix in front of the stored text tells
 * numbers from texts. Open or Create must succeed first, because settings_ is null until then and
 * ReadRaw and WriteRaw do nothing without it. Close syncs pending writes to the file, and Open,
 * Create and the destructor all pass through it.
 */
#include "app/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>

#include "model/StoredSettingsFile.h"
#include "model/TextLimits.h"

namespace {

constexpr std::string_view kNumberPrefix = "dword:";
constexpr std::string_view kTextPrefix = "sz:";

QString KeyOf(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

SettingsFile::SettingsFile() = default;

SettingsFile::~SettingsFile()
{
    Close();
}

std::string SettingsFile::FilePathOf(std::string_view keyPath)
{
    QStringList parts = KeyOf(keyPath).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.front().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.pop_front();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return (base + QLatin1Char('/') + parts.join(QLatin1Char('/')) + QLatin1String(".conf")).toStdString();
}

bool SettingsFile::Open(std::string_view keyPath)
{
    Close();
    const QString path = QString::fromStdString(FilePathOf(keyPath));
    // QSettings accepts a path with no file behind it, so this check is what makes Open fail for a
    // missing key.
    if (!QFileInfo(path).isFile())
        return false;
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    return true;
}

bool SettingsFile::Create(std::string_view keyPath)
{
    Close();
    const QString path = QString::fromStdString(FilePathOf(keyPath));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    // Append keeps the content of a file that already exists; WriteOnly alone would empty it.
    // Opening it also shows that the file can be written before QSettings takes it over.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    file.close();
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    return true;
}

void SettingsFile::Close()
{
    if (settings_ == nullptr)
        return;
    settings_->sync();
    settings_.reset();
}

bool SettingsFile::ReadRaw(std::string_view name, std::string& raw) const
{
    if (settings_ == nullptr)
        return false;
    const QVariant value = settings_->value(KeyOf(name));
    if (!value.isValid())
        return false;
    // A text holding a comma comes back from the INI file as a list of its pieces.
    raw = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(',')).toStdString()
                                                   : value.toString().toStdString();
    return true;
}

bool SettingsFile::ReadText(std::string_view name, std::string& text, size_t room) const
{
    std::string raw;
    if (!ReadRaw(name, raw))
        return false;
    std::string_view stored = raw;
    if (stored.starts_with(kNumberPrefix))
        return false;
    if (stored.starts_with(kTextPrefix))
        stored.remove_prefix(kTextPrefix.size());
    // The prefix is already gone here, so room counts the characters of the text alone.
    text = CutToCapacity(stored, room);
    return true;
}

bool SettingsFile::ReadNumber(std::string_view name, int32_t& number) const
{
    std::string raw;
    if (!ReadRaw(name, raw))
        return false;
    const std::optional<int32_t> stored = StoredNumberOf(raw);
    if (!stored)
        return false;
    number = *stored;
    return true;
}

void SettingsFile::WriteRaw(std::string_view name, const std::string& raw)
{
    if (settings_ == nullptr)
        return;
    settings_->setValue(KeyOf(name), QString::fromStdString(raw));
}

void SettingsFile::WriteText(std::string_view name, std::string_view text)
{
    // Every text gets the prefix, so one that itself begins with "dword:" is stored as "sz:dword:"
    // and so on, and still reads back as a text.
    WriteRaw(name, std::string(kTextPrefix) + std::string(text));
}

void SettingsFile::WriteNumber(std::string_view name, int32_t number)
{
    char digits[16];
    // The cast to unsigned keeps the bit pattern of negative numbers: -1 becomes "ffffffff", and
    // 256 becomes "00000100". Eight digits and the terminator fit in the 16 bytes.
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(static_cast<uint32_t>(number)));
    WriteRaw(name, std::string(kNumberPrefix) + digits);
}

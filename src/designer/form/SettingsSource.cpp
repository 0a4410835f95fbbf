#include "designer/form/SettingsSource.h"

#include "platform/settings/KeyStore.h"

namespace pgx::designer {

namespace {

bool isInteger(const QVariant &value)
{
    const int type = value.metaType().id();
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt;
}

}   // namespace

// --- KeyStoreSource ---------------------------------------------------------

bool KeyStoreSource::isReadable() const
{
    return m_store.isValid();
}

bool KeyStoreSource::valueExists(const QString &section, const QString &name) const
{
    return m_store.valueExists(section, name);
}

QString KeyStoreSource::readString(const QString &section, const QString &name,
                                   const QString &defaultValue) const
{
    return m_store.readString(section, name, defaultValue);
}

qint64 KeyStoreSource::readInteger(const QString &section, const QString &name,
                                   qint64 defaultValue) const
{
    return m_store.readInteger(section, name, defaultValue);
}

bool KeyStoreSource::readBool(const QString &section, const QString &name, bool defaultValue) const
{
    return m_store.readBool(section, name, defaultValue);
}

double KeyStoreSource::readFloat(const QString &section, const QString &name,
                                 double defaultValue) const
{
    return m_store.readFloat(section, name, defaultValue);
}

// --- MemorySettings ---------------------------------------------------------

const QVariant *MemorySettings::find(const QString &section, const QString &name) const
{
    for (const Entry &entry : m_entries) {
        if (entry.section.compare(section, Qt::CaseInsensitive) == 0
            && entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry.value;
    }
    return nullptr;
}

void MemorySettings::setValue(const QString &section, const QString &name, const QVariant &value)
{
    for (Entry &entry : m_entries) {
        if (entry.section.compare(section, Qt::CaseInsensitive) == 0
            && entry.name.compare(name, Qt::CaseInsensitive) == 0) {
            entry.value = value;
            return;
        }
    }
    m_entries.append({section, name, value});
}

bool MemorySettings::valueExists(const QString &section, const QString &name) const
{
    return find(section, name) != nullptr;
}

QString MemorySettings::readString(const QString &section, const QString &name,
                                   const QString &defaultValue) const
{
    const QVariant *value = find(section, name);
    return value && value->metaType().id() == QMetaType::QString ? value->toString() : defaultValue;
}

qint64 MemorySettings::readInteger(const QString &section, const QString &name,
                                   qint64 defaultValue) const
{
    const QVariant *value = find(section, name);
    return value && isInteger(*value) ? value->toLongLong() : defaultValue;
}

bool MemorySettings::readBool(const QString &section, const QString &name, bool defaultValue) const
{
    const QVariant *value = find(section, name);
    if (!value)
        return defaultValue;
    if (value->metaType().id() == QMetaType::Bool)
        return value->toBool();
    return isInteger(*value) ? value->toLongLong() != 0 : defaultValue;
}

double MemorySettings::readFloat(const QString &section, const QString &name,
                                 double defaultValue) const
{
    const QVariant *value = find(section, name);
    if (!value)
        return defaultValue;
    if (value->metaType().id() == QMetaType::Double)
        return value->toDouble();
    return isInteger(*value) ? double(value->toLongLong()) : defaultValue;
}

}   // namespace pgx::designer

#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace pgx {
class KeyStore;
}

namespace pgx::designer {

// Where the designer's settings are read from: the report's settings store,
// or the default layout held in memory. Reads answer `defaultValue` for a
// value that is missing or does not parse, as the key store does. The
// defaults of the arguments are the base's alone: a default on an override
// would be chosen by the static type of the caller.
class SettingsSource
{
public:
    virtual ~SettingsSource() = default;

    // False for a store that could not be read.
    virtual bool isReadable() const = 0;
    virtual bool valueExists(const QString &section, const QString &name) const = 0;
    virtual QString readString(const QString &section, const QString &name,
                               const QString &defaultValue = {}) const = 0;
    virtual qint64 readInteger(const QString &section, const QString &name,
                               qint64 defaultValue = 0) const = 0;
    virtual bool readBool(const QString &section, const QString &name,
                          bool defaultValue = false) const = 0;
    virtual double readFloat(const QString &section, const QString &name,
                             double defaultValue = 0.0) const = 0;
};

// The report's store, read through the key store's own conversions.
class KeyStoreSource : public SettingsSource
{
public:
    explicit KeyStoreSource(const KeyStore &store) : m_store(store) { }

    bool isReadable() const override;
    bool valueExists(const QString &section, const QString &name) const override;
    QString readString(const QString &section, const QString &name,
                       const QString &defaultValue) const override;
    qint64 readInteger(const QString &section, const QString &name,
                       qint64 defaultValue) const override;
    bool readBool(const QString &section, const QString &name, bool defaultValue) const override;
    double readFloat(const QString &section, const QString &name,
                     double defaultValue) const override;

private:
    const KeyStore &m_store;
};

// Settings held in memory as typed values: integers, Booleans, numbers and
// texts, each read back only as its own kind (an integer also as a number).
// Section and value names compare without regard to case.
class MemorySettings : public SettingsSource
{
public:
    struct Entry
    {
        QString section;
        QString name;
        QVariant value;
    };

    MemorySettings() = default;
    explicit MemorySettings(QList<Entry> entries) : m_entries(std::move(entries)) { }

    const QList<Entry> &entries() const { return m_entries; }
    // Replaces the value of an existing entry or appends one.
    void setValue(const QString &section, const QString &name, const QVariant &value);

    bool isReadable() const override { return true; }
    bool valueExists(const QString &section, const QString &name) const override;
    QString readString(const QString &section, const QString &name,
                       const QString &defaultValue) const override;
    qint64 readInteger(const QString &section, const QString &name,
                       qint64 defaultValue) const override;
    bool readBool(const QString &section, const QString &name, bool defaultValue) const override;
    double readFloat(const QString &section, const QString &name,
                     double defaultValue) const override;

private:
    const QVariant *find(const QString &section, const QString &name) const;

    QList<Entry> m_entries;
};

}   // namespace pgx::designer

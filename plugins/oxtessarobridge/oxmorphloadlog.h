#pragma once

#include <QString>
#include <QVector>

// What one run of the morph creation engine did, entry by entry, shown to
// the user as a small HTML page. Entries keep the order they were added in.
class OxMorphLoadLog {
public:
    enum EntryType { Message = 0, Warning = 1, Error = 2 };

    OxMorphLoadLog() = default;
    virtual ~OxMorphLoadLog() = default;

    void addMessage(const QString& text) { m_entries.append({Message, text}); }
    void addWarning(const QString& text) { m_entries.append({Warning, text}); }
    void addError(const QString& text) { m_entries.append({Error, text}); }

    bool hasWarningsOrErrors() const;
    // The texts go in as they are: the engine's own lines may carry markup.
    QString toHtml() const;

private:
    struct Entry {
        EntryType type;
        QString text;
    };
    QVector<Entry> m_entries;
};

#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QString>
#include <QStringList>

// The file types a file dialog offers: named filters, each with extensions
// (without dot).
class OXCORE_EXPORT OxFileFilter {
public:
    OxFileFilter() = default;
    OxFileFilter(const QString& name, const QString& extension);

    // Starts another filter; later extensions go to it.
    void newFilter(const QString& name);
    void addExtension(const QString& extension);

    int getNumFilters() const { return m_filters.size(); }
    QString getName(int index) const;
    QStringList getExtensions(int index) const;
    // "Name (*.a *.b);;Other (*.c)"; "All Files (*)" when empty.
    QString toString() const;
    // `path` with the first extension of filter `index` appended unless it
    // already ends with one of that filter's extensions, or of another filter's.
    QString withExtension(const QString& path, int index = 0) const;

private:
    struct Filter {
        QString name;
        QStringList extensions;
    };
    QList<Filter> m_filters;
};

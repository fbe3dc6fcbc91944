/*
 * Collects named groups of extensions, renders them in the filter syntax of Qt's file dialogs and
 * completes file names from them. Extensions are stored bare, so toString and withExtension can
 * each add the punctuation they need.
 */
#include "oxfilefilter.h"

#include <QFileInfo>

OxFileFilter::OxFileFilter(const QString& name, const QString& extension)
{
    newFilter(name);
    addExtension(extension);
}

void OxFileFilter::newFilter(const QString& name)
{
    m_filters.append(Filter{name, {}});
}

void OxFileFilter::addExtension(const QString& extension)
{
    // An extension given before any filter gets an unnamed one, as last() needs a non-empty list.
    if (m_filters.isEmpty())
        newFilter(QString());
    QString clean = extension.trimmed();
    // "*.obj" and ".obj" both become "obj". "*.*" is stripped to nothing and not stored, which
    // leaves a new filter matching all files.
    while (clean.startsWith(QLatin1Char('.')) || clean.startsWith(QLatin1Char('*')))
        clean.remove(0, 1);
    if (!clean.isEmpty())
        m_filters.last().extensions.append(clean);
}

QString OxFileFilter::getName(int index) const
{
    return index >= 0 && index < m_filters.size() ? m_filters.at(index).name : QString();
}

QStringList OxFileFilter::getExtensions(int index) const
{
    return index >= 0 && index < m_filters.size() ? m_filters.at(index).extensions : QStringList();
}

QString OxFileFilter::toString() const
{
    QStringList parts;
    for (const Filter& filter : m_filters) {
        QStringList patterns;
        for (const QString& extension : filter.extensions)
            patterns << QStringLiteral("*.") + extension;
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        // The two-argument arg() replaces both places in one pass, so a "%2" inside a filter name
        // stays as written.
        parts << QStringLiteral("%1 (%2)").arg(filter.name, patterns.join(QLatin1Char(' ')));
    }
    return parts.isEmpty() ? QStringLiteral("All Files (*)") : parts.join(QStringLiteral(";;"));
}

QString OxFileFilter::withExtension(const QString& path, int index) const
{
    const QStringList extensions = getExtensions(index);
    if (path.isEmpty() || extensions.isEmpty())
        return path;
    // A name of another type the dialog offers keeps its own extension: the
    // type the user wrote is the one meant.
    const QString suffix = QFileInfo(path).suffix();
    for (int f = 0; f < getNumFilters(); ++f)
        for (const QString& extension : getExtensions(f))
            if (suffix.compare(extension, Qt::CaseInsensitive) == 0)
                return path;
    // With "obj" first, "scene" becomes "scene.obj" and "scene.v2" becomes "scene.v2.obj", while
    // "scene.OBJ" has already been returned unchanged.
    return path + QLatin1Char('.') + extensions.first();
}

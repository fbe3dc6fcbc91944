/*
 * Walks the entries of a folder in DOS style. findFirstFile lists the folder once, keeps the
 * sorted result in a shared handle and lets findNextFile settle on the first entry that passes the
 * filter. Later calls of findNextFile move the handle's index forward and copy one entry's data
 * into the record, so files created after the opening are not seen. Copies of a record share the
 * handle and therefore one position.
 */
#include "tsearchrec.h"

#include "oxfileio.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileInfoList>

struct TSearchHandle {
    QFileInfoList entries;
    int next = 0;
};

namespace {

constexpr quint32 namedAttributes =
    SearchAttribute::Hidden | SearchAttribute::System | SearchAttribute::VolumeLabel | SearchAttribute::Directory;

quint32 attributesOf(const QFileInfo& entry)
{
    // System and VolumeLabel are never set here. A link to nothing is neither folder nor file,
    // gets no type bit and so passes masks 16 and 32 unless its name begins with a dot.
    quint32 attributes = 0;
    if (entry.fileName().startsWith(QLatin1Char('.')))
        attributes |= SearchAttribute::Hidden;
    if (entry.isDir())
        attributes |= SearchAttribute::Directory;
    else if (entry.isFile())
        attributes |= SearchAttribute::Archive;
    return attributes;
}

void setDosTime(const QDateTime& modified, TSearchRec& record)
{
    // An entry without a time of its own (a link to nothing) gets the zero time.
    if (!modified.isValid()) {
        record.time = 0;
        record.date = 0;
        return;
    }
    const QDateTime local = modified.toLocalTime();
    const QDate day = local.date();
    const QTime clock = local.time();
    // Two-second steps fit the seconds into five bits: 13:45:30 gives 26624 + 1440 + 15 = 28079.
    record.time = quint16((clock.hour() << 11) | (clock.minute() << 5) | (clock.second() / 2));
    record.date = quint16((qMax(day.year() - 1980, 0) << 9) | (day.month() << 5) | day.day());
}

} // namespace

int findFirstFile(const QString& pattern, int mask, TSearchRec& record)
{
    // Mask 16 leaves 0x0E excluded, mask 32 leaves 0x1E. Archive is not among the named bits, so
    // no mask filters out plain files.
    record.excludedAttributes = ~quint32(mask) & namedAttributes;
    record.path = OxFileIO::getFilePath(pattern);
    record.findHandle.reset();
    const QDir folder(record.path);
    if (!folder.exists())
        return SearchError::PathNotFound;
    QString wildcard = OxFileIO::getShortFileName(pattern);
    // As on the system that named these walks, "*.*" matches names without a dot too.
    if (wildcard == QLatin1String("*.*"))
        wildcard = QStringLiteral("*");
    auto handle = std::make_shared<TSearchHandle>();
    handle->entries = folder.entryInfoList({wildcard}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
    if (handle->entries.isEmpty())
        return SearchError::FileNotFound;
    record.findHandle = handle;
    // If the pattern matches but each match is excluded, the result is NoMoreFiles, not
    // FileNotFound.
    const int result = findNextFile(record);
    if (result != 0)
        findClose(record);
    return result;
}

int findNextFile(TSearchRec& record)
{
    TSearchHandle* handle = record.findHandle.get();
    if (!handle)
        return SearchError::NoMoreFiles;
    while (handle->next < handle->entries.size()) {
        const QFileInfo& entry = handle->entries[handle->next++];
        const quint32 attributes = attributesOf(entry);
        if (attributes & record.excludedAttributes)
            continue;
        setDosTime(entry.lastModified(), record);
        record.size = quint32(entry.size());
        record.attributes = attributes;
        record.name = entry.fileName();
        return 0;
    }
    return SearchError::NoMoreFiles;
}

void findClose(TSearchRec& record)
{
    record.findHandle.reset();
}

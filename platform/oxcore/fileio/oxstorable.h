#pragma once

#include "oxbase.h"
#include "oxrefcounteditem.h"

// Shared bulk data of a scene (morph deltas, weight-map values), reference
// counted: the file it came from, and the storable path, where it would be
// kept beside the scene (the path a node hands out, or an override). The
// scene file holds the data itself; the paths are only recorded with it.
class OXCORE_EXPORT OxStorable : public OxBase, public OxRefCountedItem {
    Q_OBJECT
public:
    explicit OxStorable(const QString& name = QString());

    Q_INVOKABLE QString getFilename() const { return m_filename; }
    Q_INVOKABLE void setFilename(const QString& filename) { m_filename = filename; }
    // The extension of the file name, without the dot.
    Q_INVOKABLE QString getExtension() const;
    // The override when one is set, else `folder`/file name as last set by
    // setStorablePath (the item's name and extension without a file).
    Q_INVOKABLE QString getStorablePath() const;
    void setStorablePath(const QString& folder);
    Q_INVOKABLE QString getOverrideStorablePath() const { return m_overridePath; }
    Q_INVOKABLE void setOverrideStorablePath(const QString& path) { m_overridePath = path; }

    OX_SAVES_SECTIONS

    enum StorableSection : short { SectionStorable = 590 };

private:
    QString m_filename;
    QString m_storablePath;
    QString m_overridePath;
};

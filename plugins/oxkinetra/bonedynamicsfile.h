#pragma once

#include "bonedynamicsdata.h"

#include <QString>
#include <QVector>

class OxNode;
class QFile;

// The bone-dynamics table: default stiffnesses of bones by label, read from
// an XML file. The library keeps one table (instance()), made by the physics
// posing tool and by the panes that choose a file.
class BoneDynamicsFile {
public:
    // An empty table for the default file name; nothing is read.
    BoneDynamicsFile();

    // The library's table, or null when there is none.
    static BoneDynamicsFile* instance();
    // The library's table; when there is none it is made and the default
    // file of the plug-ins' data folder is read into it.
    static BoneDynamicsFile* createInstance();
    static void deleteInstance();
    // The stiffness of `node`'s label in the library's table, or the default
    // stiffness when there is no table or no node.
    static float stiffnessForNode(const OxNode* node);
    // The plug-ins' data folder, with a trailing slash; empty without an application.
    static QString dataFolder();
    // `fileName` in the plug-ins' data folder; empty for an empty name.
    static QString resolvePluginDataPath(const QString& fileName);

    // Reads another file into the table: `name` is a path, or with `relative`
    // a file name in the plug-ins' data folder. A file that cannot be read
    // leaves the table (entries, names and path) as it was and gives false.
    bool useDynamicsFile(const QString& name, bool relative);
    // Reads the file at path(); the entries are replaced only on success. A
    // file that cannot be read is reported in the application's log.
    bool loadDynamicsFile();

    // The stiffness of the first entry whose base name the label contains, or
    // else one of whose expressions matches part of the label (both ignoring
    // case); the default stiffness when none does.
    float stiffnessForLabel(const QString& label) const;

    QString version() const { return m_version; }
    QString fileName() const { return m_fileName; }
    QString path() const { return m_path; }
    float defaultStiffness() const { return m_defaultStiffness; }
    const QVector<BoneDynamicsData>& entries() const { return m_entries; }

private:
    bool read(QFile* file);

    QString m_version;
    QString m_fileName;
    QString m_path;
    float m_defaultStiffness = OxKinetraKeys::DefaultStiffness;
    QVector<BoneDynamicsData> m_entries;
};

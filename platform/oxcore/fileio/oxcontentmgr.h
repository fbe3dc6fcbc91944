#pragma once

#include "oxcore_export.h"
#include "oxvec3.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class OxContentFolder;
class OxNode;

// Where content lives: the Poser content folders the user set up (each the
// folder that holds a "Runtime" folder), the program's built-in content
// folder, the content type of a library file, and the options that place
// content dropped into the scene.
class OXCORE_EXPORT OxContentMgr : public QObject {
    Q_OBJECT
public:
    // How dropped content is placed.
    enum DropMode { DropAuto = 0, DropFit = 1, DropParent = 2, DropFree = 3, DropAtPoint = 4 };
    Q_ENUM(DropMode)

    // The kinds of library content, by the library folder a file is in.
    enum ContentType { UnknownContent = 0, FigureContent, ClothingContent, HairContent, PropContent, PoseContent };
    Q_ENUM(ContentType)

    OxContentMgr();
    ~OxContentMgr() override;

    // Poser content folders, in search order; kept in the settings.
    Q_INVOKABLE int getNumPoserDirectories() const { return m_poserFolders.size(); }
    Q_INVOKABLE QString getPoserDirectoryPath(int index) const { return m_poserFolders.value(index); }
    Q_INVOKABLE void setPoserDirectories(const QStringList& folders);
    Q_INVOKABLE QString getBuiltInContentDirectoryPath() const;

    // The application's own content folders, in search order; kept in the
    // settings. Without a list of the user's, the one folder is "content" in
    // the documents folder, so that index 0 always names a folder.
    Q_INVOKABLE int getNumContentDirectories() const { return contentDirectories().size(); }
    Q_INVOKABLE QString getContentDirectoryPath(int index) const { return contentDirectories().value(index); }
    Q_INVOKABLE void setContentDirectories(const QStringList& folders);
    // True when the user listed content folders (not just the default one).
    Q_INVOKABLE bool hasUserContentDirectories() const { return !m_contentFolders.isEmpty(); }
    // The content folder at `index` with its sub-folders and files; null when
    // the folder does not exist. The manager keeps it.
    OxContentFolder* getContentDirectory(int index) const;
    // The file at `relativePath` below the first of the content folders, the
    // built-in content folder and the application's data folder root (where
    // files generated outside any content folder are kept) that holds it;
    // an existing absolute path as it is; empty when none holds it.
    Q_INVOKABLE QString findFile(const QString& relativePath) const;
    // The file a content path names ("runtime/textures/skin.jpg", separated by
    // '/' or '\\', a leading separator allowed) below the first of the Poser
    // content folders, the built-in content folder, the application's
    // content folders and the application-data folder that holds it. Folder and file names match regardless
    // of case when no exact match exists, as content written on other
    // systems names them in any case. When none holds it: empty when
    // `mustExist`, else the path below the first Poser folder (or the first
    // content folder without one).
    Q_INVOKABLE QString getAbsolutePath(const QString& contentPath, bool mustExist) const;
    // `path` below the first of the application's content folders and the
    // Poser content folders that holds it, as "/folder/file" with '/'
    // separators; `path` unchanged when none holds it. With
    // `ignoreCase` folders match regardless of letter case.
    Q_INVOKABLE QString getRelativePath(const QString& path, bool ignoreCase) const;

    // The type of a file by the Runtime/Libraries folder it is in; false when
    // the path names none that is known.
    static bool getTypeForContentFile(const QString& path, ContentType& type);
    // Conforming content follows the figure it is loaded onto.
    static bool typeIsConforming(ContentType type) { return type == ClothingContent || type == HairContent; }

    // Drop options: set while content is dropped onto the scene.
    bool hasDropOptions() const { return m_dropping; }
    int getDropMode() const { return m_dropMode; }
    OxNode* getDropTarget() const;
    OxVec3 getDropPoint() const { return m_dropPoint; }
    void setDropOptions(int mode, OxNode* target, const OxVec3& point);
    void clearDropOptions();

private:
    QStringList contentDirectories() const;
    // The existing file the `parts` name below `root`, each part matched
    // exactly or else regardless of case; empty when there is none.
    static QString findBelow(const QString& root, const QStringList& parts);

    QStringList m_poserFolders;
    QStringList m_contentFolders;
    mutable std::map<QString, std::unique_ptr<OxContentFolder>> m_loadedFolders;
    bool m_dropping = false;
    int m_dropMode = DropAuto;
    QPointer<OxNode> m_dropTarget;
    OxVec3 m_dropPoint;
};

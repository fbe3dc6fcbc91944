/*
 * Resolves content paths against ordered lists of root folders and, in the other direction, strips
 * a root from a full path. The two user lists are read from the settings once at construction, and
 * each setter updates the member and the settings together. Searches build their list of roots
 * afresh on each call and take the first root that holds the file, so list order is precedence.
 * Apart from that, it keeps a cache of opened content folders and the state of a drop in progress.
 */
#include "oxcontentmgr.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxcontentfolder.h"
#include "oxnode.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

namespace oxcontentmgr {

const char settingsGroup[] = "Content";
const char poserFoldersKey[] = "PoserDirectories";
const char contentFoldersKey[] = "ContentDirectories";

} // namespace oxcontentmgr

OxContentMgr::OxContentMgr()
{
    const OxAppSettings settings{QLatin1String(oxcontentmgr::settingsGroup)};
    m_poserFolders = settings.getValue(QLatin1String(oxcontentmgr::poserFoldersKey)).toStringList();
    m_contentFolders = settings.getValue(QLatin1String(oxcontentmgr::contentFoldersKey)).toStringList();
}

OxContentMgr::~OxContentMgr() = default;

void OxContentMgr::setPoserDirectories(const QStringList& folders)
{
    m_poserFolders = folders;
    OxAppSettings(QLatin1String(oxcontentmgr::settingsGroup)).setValue(QLatin1String(oxcontentmgr::poserFoldersKey), folders);
}

void OxContentMgr::setContentDirectories(const QStringList& folders)
{
    m_contentFolders = folders;
    OxAppSettings(QLatin1String(oxcontentmgr::settingsGroup)).setValue(QLatin1String(oxcontentmgr::contentFoldersKey), folders);
}

QString OxContentMgr::findFile(const QString& relativePath) const
{
    if (relativePath.isEmpty())
        return QString();
    // An absolute path bypasses the roots and is only checked for existence.
    if (QFileInfo(relativePath).isAbsolute())
        return QFileInfo::exists(relativePath) ? relativePath : QString();
    QStringList roots = contentDirectories();
    // The built-in and data folders come from the application object; without one only the user's
    // folders are searched.
    if (oxApp)
        roots << getBuiltInContentDirectoryPath() << oxApp->getAppDataPath();
    for (const QString& root : qAsConst(roots)) {
        const QString path = root + QLatin1Char('/') + relativePath;
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QString OxContentMgr::getAbsolutePath(const QString& contentPath, bool mustExist) const
{
    // Empty parts are dropped, so "\Runtime\Textures\skin.jpg" becomes Runtime, Textures,
    // skin.jpg, and a leading separator does not make the path absolute.
    const QStringList parts =
        QString(contentPath).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    QStringList roots = m_poserFolders;
    if (oxApp)
        roots << getBuiltInContentDirectoryPath();
    roots << contentDirectories();
    // Last, as findFile does: what the application writes for itself (maps
    // below its data folder, say).
    if (oxApp)
        roots << oxApp->getAppDataPath();
    for (const QString& root : qAsConst(roots)) {
        const QString found = findBelow(root, parts);
        if (!found.isEmpty())
            return found;
    }
    // Past this check at least one root exists. Without Poser folders it came from
    // contentDirectories, so the fallback below has a first entry to use.
    if (mustExist || roots.isEmpty())
        return QString();
    const QString& first = m_poserFolders.isEmpty() ? contentDirectories().value(0) : m_poserFolders.first();
    return first + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

// Walks down one part at a time, keeping the spelling found on disk: "runtime/skin.JPG" below a
// root holding "Runtime/skin.jpg" returns the path with "Runtime/skin.jpg". A chosen folder is
// final; if a later part is missing in it, no other spelling of that folder is tried.
QString OxContentMgr::findBelow(const QString& root, const QStringList& parts)
{
    if (root.isEmpty())
        return QString();
    QString path = root;
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            return QString(); // a content path stays below its folder
        const QString exact = path + QLatin1Char('/') + part;
        // The exact name goes first, which saves listing the directory and decides between names
        // that differ only in case.
        if (QFileInfo::exists(exact)) {
            path = exact;
            continue;
        }
        const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const auto match = std::find_if(entries.begin(), entries.end(),
                                        [&](const QString& entry) { return entry.compare(part, Qt::CaseInsensitive) == 0; });
        if (match == entries.end())
            return QString();
        path += QLatin1Char('/') + *match;
    }
    // The parts may name a folder; only a file counts as found.
    return QFileInfo(path).isFile() ? path : QString();
}

OxContentFolder* OxContentMgr::getContentDirectory(int index) const
{
    const QString path = getContentDirectoryPath(index);
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return nullptr;
    // The cache is keyed by path rather than index, so reordering the list still yields the same
    // object. Entries are never removed, which keeps returned pointers valid for the manager's
    // life. A new folder's lists are still unloaded.
    std::unique_ptr<OxContentFolder>& folder = m_loadedFolders[path];
    if (!folder)
        folder = std::make_unique<OxContentFolder>(path);
    return folder.get();
}

QStringList OxContentMgr::contentDirectories() const
{
    // The default folder is only returned, not stored, so hasUserContentDirectories stays false
    // for it.
    if (!m_contentFolders.isEmpty() || !oxApp)
        return m_contentFolders;
    return {oxApp->getDocumentsPath() + QLatin1String("/content")};
}

QString OxContentMgr::getBuiltInContentDirectoryPath() const
{
    return oxApp ? oxApp->getAppDataPath() + QLatin1String("/Content") : QString();
}

// Takes the folder name right after the first "/runtime/libraries/", ignoring case and separator
// style: "C:\P\Runtime\Libraries\Hair\a.hr2" gives "hair" and so HairContent. The marker begins
// with a slash, so a path starting directly with "Runtime" does not match. On false, type is left
// untouched.
bool OxContentMgr::getTypeForContentFile(const QString& path, ContentType& type)
{
    static const struct {
        const char* folder;
        ContentType type;
    } libraries[] = {{"character", FigureContent},
                     {"clothing", ClothingContent},
                     {"hair", HairContent},
                     {"props", PropContent},
                     {"pose", PoseContent}};
    QString lower = path.toLower();
    lower.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QLatin1String marker("/runtime/libraries/");
    const int at = lower.indexOf(marker);
    if (at < 0)
        return false;
    const QString library = lower.mid(at + marker.size()).section(QLatin1Char('/'), 0, 0);
    for (const auto& entry : libraries) {
        if (library == QLatin1String(entry.folder)) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

OxNode* OxContentMgr::getDropTarget() const
{
    // The target is held by a QPointer, so a node destroyed during the drop reads as null here.
    return m_dropTarget;
}

void OxContentMgr::setDropOptions(int mode, OxNode* target, const OxVec3& point)
{
    m_dropping = true;
    m_dropMode = mode;
    m_dropTarget = target;
    m_dropPoint = point;
}

void OxContentMgr::clearDropOptions()
{
    m_dropping = false;
    m_dropMode = DropAuto;
    m_dropTarget = nullptr;
    m_dropPoint = OxVec3();
}

QString OxContentMgr::getRelativePath(const QString& path, bool ignoreCase) const
{
    const auto clean = [](QString p) { return QDir::cleanPath(p.replace(QLatin1Char('\\'), QLatin1Char('/'))); };
    const QString file = clean(path);
    const Qt::CaseSensitivity sensitivity = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The content folders go first here, whereas getAbsolutePath searches the Poser folders first.
    for (const QStringList& folders : {contentDirectories(), m_poserFolders}) {
        for (const QString& folder : folders) {
            if (folder.isEmpty())
                continue;
            QString prefix = clean(folder);
            // The closing slash keeps "/lib/content" from matching "/lib/content2/a.png"; a root
            // such as "/" already ends with one.
            if (!prefix.endsWith(QLatin1Char('/')))
                prefix += QLatin1Char('/');
            // The file must be longer than the prefix, so the folder itself does not match. The
            // cut keeps the slash: for "/lib/content/a/b.png" the prefix has 13 characters, and
            // mid(12) gives "/a/b.png".
            if (file.size() > prefix.size() && file.startsWith(prefix, sensitivity))
                return file.mid(prefix.size() - 1);
        }
    }
    return path;
}

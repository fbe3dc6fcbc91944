// Files that a Poser file refers to, by paths written for another machine:
// searched below the content folders, in folders the user pointed to, and
// finally asked for.
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxcontentmgr.h"
#include "oxfilefilter.h"
#include "oxfileio.h"
#include "oximagemgr.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxtexture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace oxpz3contentpaths {

// Turns the paths found in a Poser file into files on this machine. A path is tried first as an
// absolute one; otherwise refusesPath checks it, contentPathOf gives it a leading '/', and it is
// appended to the content folder, handed to the content manager and appended to the search folders
// in turn. Where the caller allows it, locateMissingFile then asks the user, and addSearchFolder
// keeps the folder of the answer in m_searchFolders for later lookups. getTexture sits on top of
// this search and keeps loaded textures in m_textures. A lookup writes its resolved argument only
// when it has found a file.
bool existingFile(const QString& candidate, QString& resolved)
{
    if (!QFileInfo(candidate).isFile())
        return false;
    resolved = candidate;
    return true;
}

// The part from the last '/' on when that '/' is past the start; else all of it.
QString fileNamePart(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // The '/' stays on the result so that it can be appended to a folder: "/a/b.obj" gives
    // "/b.obj", and "/b.obj" is returned whole in the same form.
    return slash > 0 ? path.mid(slash) : path;
}

// The path with its last `letters` characters replaced.
QString withEnding(const QString& path, int letters, const char* ending)
{
    // The dot is not among the replaced characters, so "skin.bum" with 3 and "jpg" becomes
    // "skin.jpg". The caller must have checked the ending first, as nothing here looks at what is
    // cut off.
    return path.left(path.size() - letters) + QLatin1String(ending);
}

// A file at the path as written, when that is an absolute one (a Windows one read with slashes).
bool absoluteFile(const QString& path, QString& resolved)
{
    // A leading '/' settles the matter here: if no such file exists, the Windows reading below is
    // not tried.
    if (path.startsWith(QLatin1Char('/')))
        return existingFile(path, resolved);
    return path.contains(QLatin1String(":\\")) &&
           existingFile(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')), resolved);
}

} // namespace oxpz3contentpaths

using namespace oxpz3contentpaths;

// Brings a path into the form that can be appended to a folder name. A Windows path loses
// everything before its runtime folder, so "C:\poser\runtime\a.obj" gives "/runtime/a.obj";
// without such a folder only the drive goes, and "D:\props\cup.obj" gives "/props/cup.obj".
QString OxPZ3Importer::contentPathOf(const QString& path)
{
    QString p = path;
    if (p.contains(QLatin1String(":\\"))) {
        p.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const int at = qMax(p.indexOf(QLatin1String("/runtime/")), p.indexOf(QLatin1String(":runtime/")));
        return at >= 0 ? p.mid(at) : p.mid(2);
    }
    // Without a drive, colons are folder separators, so ":Runtime:Geometries:cup.obj" becomes
    // "/Runtime/Geometries/cup.obj".
    p.replace(QLatin1Char('\\'), QLatin1Char('/')).replace(QLatin1Char(':'), QLatin1Char('/'));
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    return p;
}

// The answer is the same on each call for a refused path, but the warning appears once, because
// m_refusedPaths remembers the paths already reported. The test is made on the contentPathOf form,
// which is what gets appended to the folders.
bool OxPZ3Importer::refusesPath(const QString& path)
{
    // A file named by its absolute path is used as it is; any other path
    // names a file below the content folders and may not lead out of them.
    QString absolute;
    if (absoluteFile(path, absolute) || !OxFileIO::leadsOutOfFolder(contentPathOf(path)))
        return false;
    if (!m_refusedPaths.contains(path)) {
        m_refusedPaths.insert(path);
        reportWarning(tr("%1 leads out of the content folders and is not read").arg(path));
    }
    return true;
}

bool OxPZ3Importer::findRuntimeFile(const QString& path, QString& resolved, bool ask)
{
    if (absoluteFile(path, resolved))
        return true;
    // This has to come before the lookups below, since they join the path to folder names without
    // checking it again.
    if (refusesPath(path))
        return false;
    const QString p = contentPathOf(path);
    // An empty content folder is skipped, because p alone starts with '/' and would be looked up
    // from the root of the file system.
    if (!m_contentFolder.isEmpty() && existingFile(m_contentFolder + p, resolved))
        return true;
    if (OxContentMgr* content = oxApp->getContentMgr()) {
        if (existingFile(content->getAbsolutePath(p, true), resolved))
            return true;
    }
    if (findInSearchFolders(p, resolved))
        return true;
    return ask && locateMissingFile(p, resolved, false);
}

// A backslash marks a Windows path, whose colon belongs to the drive, so such a path is returned
// unchanged. Otherwise ":Runtime:a.obj" becomes "/Runtime/a.obj".
QString OxPZ3Importer::slashedPath(QString path)
{
    if (!path.contains(QLatin1Char('\\')))
        path.replace(QLatin1Char(':'), QLatin1Char('/'));
    return path;
}

// Folders are tried in the order they were added and the first hit wins. A whole folder takes the
// full path below it; the others take the file name alone.
bool OxPZ3Importer::findInSearchFolders(const QString& path, QString& resolved) const
{
    for (const OxPz3SearchFolder& folder : m_searchFolders) {
        if (existingFile(folder.folder + (folder.whole ? path : fileNamePart(path)), resolved))
            return true;
    }
    return false;
}

// Learns from one located file where others may be. If the request "/Runtime/Geometries/cup.obj"
// was answered with "/home/Poser/runtime/geometries/cup.obj", the match at 11 makes "/home/Poser"
// a root for whole paths. If it was answered with "/tmp/mug.obj", there is no match, and "/tmp" is
// searched by file name only.
void OxPZ3Importer::addSearchFolder(const QString& requested, const QString& located)
{
    const int at = located.toLower().indexOf(requested.toLower());
    if (at > 0) {
        m_searchFolders.append({located.left(at), true});
        return;
    }
    const int slash = located.lastIndexOf(QLatin1Char('/'));
    m_searchFolders.append({slash > 0 ? located.left(slash) : QString(), false});
}

// Returns false without asking when there is no main window or m_askForMissingFiles is off. The
// image flag chooses between the image dialog and a file dialog filtered by the extension of the
// wanted file.
bool OxPZ3Importer::locateMissingFile(const QString& path, QString& resolved, bool image)
{
    OxMainWindow* window = oxApp->getInterface();
    if (!m_askForMissingFiles || !window)
        return false;
    // From here on the function must run through to resumeProgress, so the branches below set
    // found and do not return.
    oxApp->pauseProgress();
    const QString text = tr("Cannot find a file for \"%1\".\n\nTo avoid seeing this message, make sure that the "
                            "Poser content directories are set up correctly")
                             .arg(path);
    // The order matches that of the labels given to askChoice, since the answer is compared with
    // these values.
    enum { Locate, Skip, StopAsking };
    const int answer = OxMessageBox::askChoice(QMessageBox::Warning, oxApp->getDialogParent(), tr("Unable to locate file"), text,
                                               {tr("Locate"), tr("Skip"), tr("Stop Asking")}, Locate, Skip);
    bool found = false;
    if (answer == StopAsking) {
        m_askForMissingFiles = false;
    } else if (answer == Locate) {
        QString name = fileNamePart(path);
        if (name.startsWith(QLatin1Char('/')))
            name.remove(0, 1);
        const QString extension = QFileInfo(name).suffix();
        const QString start = m_lastLocateFolder + QLatin1Char('/') + name;
        QString chosen;
        found = image ? window->doImageDialog(true, chosen, nullptr, start)
                      : window->doFileDialog(true, tr("Please locate the file: ") + name, start,
                                             OxFileFilter(extension.toUpper() + QLatin1String("File"), extension), chosen);
        if (found) {
            // The next dialog starts in the folder of this choice.
            const int slash = chosen.lastIndexOf(QLatin1Char('/'));
            if (slash > 0)
                m_lastLocateFolder = chosen.left(slash);
            addSearchFolder(path, chosen);
            resolved = chosen;
        }
    }
    oxApp->resumeProgress();
    QCoreApplication::processEvents();
    return found;
}

// Tries the spellings of a texture path before asking once at the end, so that the user is not
// asked for each spelling.
bool OxPZ3Importer::findTexturePath(const QString& path, QString& resolved, bool ask)
{
    if (path.contains(QLatin1Char('\\'))) {
        if (findRuntimeFile(path, resolved))
            return true;
        // Drops the folders of the other machine: "D:\Old\Runtime\Textures\a.jpg" is retried as
        // ":Runtime:Textures:a.jpg". The position comes from a lower-case copy, but the text is
        // cut from the original and keeps its case.
        const int at = path.toLower().indexOf(QLatin1String("\\runtime\\textures"));
        if (at >= 0 && findRuntimeFile(path.mid(at).replace(QLatin1Char('\\'), QLatin1Char(':')), resolved))
            return true;
    } else {
        if (findRuntimeFile(path, resolved))
            return true;
        // Avoids a doubled colon: both "skin.jpg" and ":skin.jpg" become
        // ":Runtime:Textures:skin.jpg" in the second round.
        const QString separator = path.startsWith(QLatin1Char(':')) ? QString() : QStringLiteral(":");
        for (const char* folder : {":Runtime", ":Runtime:Textures", ":Runtime:Reflection Maps"}) {
            if (findRuntimeFile(QLatin1String(folder) + separator + path, resolved))
                return true;
        }
    }
    return ask && locateMissingFile(QString(path).replace(QLatin1Char(':'), QLatin1Char('/')), resolved, true);
}

// Returns null when the name cannot be resolved, is refused, or yields no image. The pointer
// returned is held by the shared pointer in m_textures, which is keyed by the full name, so equal
// file names in different folders stay apart.
OxTexture* OxPZ3Importer::getTexture(const QString& textureName)
{
    QString name = textureName;
    if (name.startsWith(QLatin1String("GetStringRes"))) {
        // The first run of digits is the table, the next the index.
        const QRegularExpression digits(QStringLiteral("(\\d+)\\D+(\\d+)"));
        const QRegularExpressionMatch match = digits.match(name);
        if (!match.hasMatch())
            return nullptr;
        name = getStringRes(match.captured(1).toInt(), match.captured(2).toInt());
    }
    // The key is only the label given to the texture: the last part of the path up to its first
    // dot, so ":Textures:skin.v2.jpg" gives "skin".
    int cut = name.lastIndexOf(QLatin1Char('\\'));
    if (cut < 0)
        cut = name.lastIndexOf(QLatin1Char(':'));
    QString key = cut > 0 ? name.mid(cut + 1) : name;
    const int dot = key.indexOf(QLatin1Char('.'));
    if (dot > 0)
        key.truncate(dot);
    // A refused name must stop here, as findTexturePath would otherwise go on to ask the user for
    // it.
    if (refusesPath(name))
        return nullptr;
    if (OxTexture* known = m_textures.value(name).get())
        return known;

    QString found;
    const QString lower = name.toLower();
    bool ok = false;
    // For "bum" and "pict" names an image of the same base name is preferred. These attempts pass
    // false for ask, so the user is asked only about the name the file really gave.
    if (lower.endsWith(QLatin1String("bum")))
        ok = findTexturePath(withEnding(name, 3, "jpg"), found, false);
    else if (lower.endsWith(QLatin1String("pict")))
        ok = findTexturePath(withEnding(name, 4, "tif"), found, false) ||
             findTexturePath(withEnding(name, 4, "jpg"), found, false);
    if (!ok)
        ok = findTexturePath(name, found, true);
    OxImageMgr* images = oxApp->getImageMgr();
    if (!ok || !images)
        return nullptr;
    OxTexture* texture = images->getImage(found);
    if (!texture)
        return nullptr;
    texture->setName(key);
    m_textures.insert(name, OxTSharedPointer<OxTexture>(texture));
    return texture;
}

// The image copies of LuExportAliasFbx: the textures of every exported
// material copied into the folder beside the file and listed in
// "materialList.txt".
#include "luexportaliasfbx.h"

#include "luexportoptions.h"
#include "lusmatxrefitem.h"

#include "oxapp.h"
#include "oximagemgr.h"
#include "oxmaterial.h"
#include "oxtexture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

namespace {

// The copy's name: "kyi" pictures are written as JPEG.
QString copyName(const QString& folder, const QString& source)
{
    // The parts are joined without a separator, so the folder has to end in one.
    QString target = folder + OxFileIO::getShortFileName(source);
    if (OxFileIO::getFileExtension(target) == QLatin1String("kyi"))
        target = OxFileIO::changeFileExtension(target, QStringLiteral("jpg"));
    return target;
}

void writeUsageList(QTextStream& out, QStringList entries)
{
    // Sorting brings the entries of one image together, which lets the loop write a heading only
    // when the image changes.
    entries.sort();
    QString previous;
    for (int i = 0; i < entries.size(); ++i) {
        const QString& entry = entries.at(i);
        // Entries read "image : material". From "skin.jpg : Face" the heading is the part before
        // the colon and the line below it is "  : Face".
        const int colon = entry.indexOf(QLatin1Char(':'));
        const QString image = entry.left(colon);
        if (i == 0 || image != previous)
            out << "\n" << image << "\n";
        previous = image;
        out << "  " << entry.mid(colon) << "\n";
    }
}

} // namespace

void LuExportAliasFbx::mapCopiedImagePath(QString& path) const
{
    // Uses the same copyName as copyImagesOfMaterial, so the path written into a texture is that
    // of its copy. With copying off the path stays as it is.
    if (options->getFileCopyTex())
        path = copyName(imageFolder, path);
}

int LuExportAliasFbx::copyImagesOfMaterial(const QString& folder, const OxMaterial* material, QStringList& entries)
{
    if (!material)
        return 0;
    QList<OxTexture*> maps;
    material->getAllMaps(maps);
    int copied = 0;
    for (const OxTexture* map : qAsConst(maps)) {
        const QString source = map->getFilename();
        const QString target = copyName(folder, source);
        // Listed before the date test, so images whose copy is already up to date appear too.
        entries << OxFileIO::getShortFileName(source) + QStringLiteral(" : ") + material->getName();
        const QFileInfo copy(target);
        // A copy at least as new as its source is kept. This also spares a second copy when
        // several materials share an image.
        if (copy.exists() && copy.lastModified() >= QFileInfo(source).lastModified())
            continue;
        QImage image;
        // Both calls report success as 0. A failure is not counted and the loop goes on with the
        // next map.
        if (OxImageMgr::loadImage(source, image, -1) == 0 && OxImageMgr::saveImage(target, image, -1) == 0)
            ++copied;
    }
    return copied;
}

int LuExportAliasFbx::copyMaterialImages()
{
    if (!options->getFileCopyTex())
        return 0;
    QDir().mkpath(imageFolder);
    QFile list(imageFolder + QStringLiteral("materialList.txt"));
    // If the list cannot be opened the images are still copied; only the text is left out.
    const bool listed = list.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Text);
    QTextStream out(&list);
    if (listed)
        out << "Nuvora FBX export : material images\n\nMaterial Image Usage List\n\n\n** Textures sorted by image file **\n";
    // One step of the export's progress.
    if (oxApp)
        oxApp->statusLine(QStringLiteral("Copying material images..."), true);
    QStringList entries;
    int copied = 0;
    // Runs over materialXref, which addSurface fills, so the meshes have to be converted first.
    for (const auto& item : materialXref)
        copied += copyImagesOfMaterial(imageFolder, item->getMaterial(), entries);
    if (listed)
        writeUsageList(out, entries);
    return copied;
}

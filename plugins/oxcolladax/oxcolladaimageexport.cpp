/*
 * Makes the document's image for a texture, or for a texture paired with an alpha texture, and
 * caches it by that pair in the export state. The image names either the original file or a
 * collected copy. copyImage writes such copies and records what each was made from, which lets
 * uniqueTarget reuse a file for an equal picture and pick a new name for a different one.
 */
#include "oxcolladaimageexport.h"

#include "oxapp.h"
#include "oxcolladatext.h"
#include "oxfileio.h"
#include "oximagemgr.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxtexture.h"

#include <QImage>

namespace {

// The core library's own picture format, which other programs cannot read.
const QString kNativeExtension = QStringLiteral("kyi");

} // namespace

// The returned function holds the state by reference, so it must not be called after the state is
// gone.
std::function<ICioImage*(OxTexture*, OxTexture*)> OxColladaImageExport::imageFunction(OxOXACOLLADAExporter::Private& state)
{
    return [&state](OxTexture* texture, OxTexture* alphaTexture) {
        return OxColladaImageExport(state).exportImage(texture, alphaTexture);
    };
}

ICioImage* OxColladaImageExport::exportImage(OxTexture* texture, OxTexture* alphaTexture)
{
    if (!texture)
        return nullptr;
    // The alpha texture is part of the key, because the same colour map combined with another
    // alpha map is a different picture.
    const QPair<OxTexture*, OxTexture*> key(texture, alphaTexture);
    if (ICioImage* image = d.images.value(key))
        return image;
    if (!d.document)
        return nullptr;
    CioSmartPtr<ICioImage> image;
    if (d.document->CreateImage(OxColladaText::name(texture->objectName()).constData(), image.Slot()) != CIO_OK || !image)
        return nullptr;
    if (d.options.copyImages) {
        const QString copy = copyImage(texture, alphaTexture);
        // An empty result means the source could not be loaded; the image is then kept and cached
        // without a file name.
        if (!copy.isEmpty())
            image->SetFileName(OxColladaText::path(copy).constData());
    } else {
        image->SetFileName(OxColladaText::path(texture->getFilename()).constData());
    }
    d.images.insert(key, image.Get());
    return image.Get();
}

QString OxColladaImageExport::copyImage(OxTexture* texture, OxTexture* alphaTexture)
{
    const QString source = texture->getFilename();
    const QString folder = d.options.imageCopyPath;
    OxFileIO::pathExists(folder, true);
    QString target = folder + QLatin1Char('/') + OxFileIO::getShortFileName(source);
    if (OxFileIO::getFileExtension(target).compare(kNativeExtension, Qt::CaseInsensitive) == 0)
        target = OxFileIO::changeFileExtension(target, QStringLiteral("jpg"));

    QImage image;
    if (OxImageMgr::loadImage(source, image, -1) != 0)
        return QString();
    // What the written picture is made of, so that equal pictures share one file.
    QString origin = source;
    // Here the texture is itself the alpha map, so its colours are inverted and nothing is
    // combined. The changed origin keeps it apart from a plain copy of the same file.
    if (d.options.invertAlpha && texture == alphaTexture) {
        image.invertPixels(QImage::InvertRgb);
        origin += QStringLiteral("\ninverted");
    } else if (d.options.combineAlpha && alphaTexture) {
        QImage alpha;
        if (OxImageMgr::loadImage(alphaTexture->getFilename(), alpha, -1) == 0) {
            origin += QStringLiteral("\nalpha ") + alphaTexture->getFilename();
            // The alpha picture is stretched to the colour picture's size, since setAlphaChannel
            // needs both to be equally large.
            alpha = alpha.scaled(image.width(), image.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            image = image.convertToFormat(QImage::Format_ARGB32);
            image.setAlphaChannel(alpha.convertToFormat(QImage::Format_Grayscale8));
            // For example, skin.jpg with the alpha map mask.png and the format png becomes
            // skin_mask.png. If the alpha map cannot be loaded, the plain name and origin stay.
            target = OxFileIO::getFilePath(target) + QLatin1Char('/') + OxFileIO::getBaseFileName(target) + QLatin1Char('_') +
                     OxFileIO::getBaseFileName(alphaTexture->getFilename()) + QLatin1Char('.') + d.options.combineAlphaFormat;
        }
    }
    target = uniqueTarget(target, origin);
    // The same picture was already written in this export, so its file is used again.
    if (d.collectedFiles.value(target) == origin)
        return target;
    if (const unsigned int code = OxImageMgr::saveImage(target, image, -1)) {
        reportSaveFailure(target, code);
        return source;
    }
    d.collectedFiles.insert(target, origin);
    return target;
}

// If skin.jpg was written from one folder, a different skin.jpg becomes skin_1.jpg, then
// skin_2.jpg. The search ends because only finitely many names are recorded; files already on disk
// are not looked at.
QString OxColladaImageExport::uniqueTarget(const QString& target, const QString& origin) const
{
    const auto isFree = [this, &origin](const QString& candidate) {
        const auto written = d.collectedFiles.constFind(candidate);
        return written == d.collectedFiles.constEnd() || written.value() == origin;
    };
    if (isFree(target))
        return target;
    const QString stem = OxFileIO::getFilePath(target) + QLatin1Char('/') + OxFileIO::getBaseFileName(target);
    const QString extension = OxFileIO::getFileExtension(target);
    const QString dotExtension = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    for (int suffix = 1;; ++suffix) {
        const QString candidate = stem + QStringLiteral("_%1").arg(suffix) + dotExtension;
        if (isFree(candidate))
            return candidate;
    }
}

void OxColladaImageExport::reportSaveFailure(const QString& target, unsigned int code)
{
    if (d.imageSaveReported)
        return;
    d.imageSaveReported = true;
    if (oxApp)
        oxApp->log(QStringLiteral("COLLADA export: could not write the collected map %1 (image manager code %2); "
                                  "the document names the original files of maps that cannot be written")
                       .arg(target)
                       .arg(code));
}

/*
 * Shares one texture per image file through a hash keyed by cleaned absolute path, and reads and
 * writes image files through Qt. The manager holds one reference on each texture in the hash, and
 * refresh() uses that count to find textures nobody else holds. prepareAllImages() hands the
 * textures that lack a converted copy to the renderer and runs a local event loop until they are
 * reported or time runs out. Loading and saving are static and do not touch the hash.
 */
#include "oximagemgr.h"
#include "oxreaderror.h"

#include "oxrenderer.h"
#include "oxtexture.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QSet>
#include <QTimer>
#include <QVector>

namespace {
OxImageMgr* s_imageMgr = nullptr;

// Gives different spellings of a path one key: "/a/x/../b.png" and "/a/b.png" both become
// "/a/b.png". Relative paths depend on the current directory at the time of the call, and symbolic
// links are not resolved.
QString oxImageKey(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

OxImageMgr::OxImageMgr()
{
    // The first manager made becomes the shared one; a later one leaves it alone, and the
    // destructor clears the pointer only for the manager it belongs to.
    if (!s_imageMgr)
        s_imageMgr = this;
}

OxImageMgr::~OxImageMgr()
{
    for (OxTexture* texture : qAsConst(m_textures))
        texture->unref();
    if (s_imageMgr == this)
        s_imageMgr = nullptr;
}

OxImageMgr* OxImageMgr::instance()
{
    return s_imageMgr;
}

OxTexture* OxImageMgr::getImage(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    const QString key = oxImageKey(path);
    if (OxTexture* texture = m_textures.value(key))
        return texture;
    auto* texture = new OxTexture(path);
    // This reference is the manager's own. A caller that keeps the texture takes another, or the
    // next refresh() drops it.
    texture->ref();
    m_textures.insert(key, texture);
    return texture;
}

OxTexture* OxImageMgr::sharedImage(const QString& path)
{
    OxImageMgr* mgr = instance();
    return mgr ? mgr->getImage(path) : nullptr;
}

OxTexture* OxImageMgr::findImage(const QString& path) const
{
    return m_textures.value(oxImageKey(path));
}

void OxImageMgr::adopt(OxTexture* texture)
{
    if (!texture || texture->getFilename().isEmpty())
        return;
    const QString key = oxImageKey(texture->getFilename());
    if (m_textures.contains(key))
        return;
    texture->ref();
    m_textures.insert(key, texture);
}

void OxImageMgr::refresh()
{
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        OxTexture* texture = it.value();
        // A count of 1 means only the manager's reference is left.
        if (texture->getRefCount() == 1) {
            texture->unref();
            // erase() already returns the next entry, so the loop must skip its own increment.
            it = m_textures.erase(it);
            continue;
        }
        texture->refresh();
        ++it;
    }
}

unsigned int OxImageMgr::loadImage(const QString& path, QImage& image, int format)
{
    Q_UNUSED(format)
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.device() || !QFileInfo::exists(path))
        return CannotOpen;
    // Damaged data also ends up as CannotOpen; only a format Qt does not know gives UnknownFormat.
    if (!reader.read(&image))
        return reader.error() == QImageReader::UnsupportedFormatError ? UnknownFormat : CannotOpen;
    return Ok;
}

namespace {

struct OxImageExporter {
    const char* extension;
    const char* description;
    const char* format;
};

// The formats saveImage offers, in order, as far as Qt writes them.
const QVector<OxImageExporter>& imageExporters()
{
    // Built once, on first use. An index depends on the installed plug-ins: without a TIFF writer,
    // "png" moves from 1 to 0, so indices should not be stored.
    static const QVector<OxImageExporter> exporters = [] {
        const OxImageExporter known[] = {{"tif", "TIFF image", "tiff"},
                                         {"png", "PNG image", "png"},
                                         {"jpg", "JPEG image", "jpeg"},
                                         {"bmp", "Windows bitmap", "bmp"}};
        const QList<QByteArray> written = QImageWriter::supportedImageFormats();
        QVector<OxImageExporter> list;
        for (const OxImageExporter& exporter : known)
            if (written.contains(exporter.format))
                list.append(exporter);
        return list;
    }();
    return exporters;
}

} // namespace

int OxImageMgr::getNumExporters()
{
    return imageExporters().size();
}

bool OxImageMgr::getExporterInfo(int index, QString& extension, QString& description)
{
    if (index < 0 || index >= getNumExporters())
        return false;
    extension = QLatin1String(imageExporters().at(index).extension);
    description = QLatin1String(imageExporters().at(index).description);
    return true;
}

unsigned int OxImageMgr::saveImage(const QString& path, const QImage& image, int format)
{
    QByteArray writerFormat;
    if (format != -1) {
        if (format < 0 || format >= getNumExporters())
            return UnknownFormat;
        writerFormat = imageExporters().at(format).format;
    } else {
        const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
        // "jpeg" is looked up as "jpg". A path without an extension matches nothing and gives
        // UnknownFormat.
        if (!QImageWriter::supportedImageFormats().contains(suffix == "jpeg" ? QByteArray("jpg") : suffix))
            return UnknownFormat;
        writerFormat = suffix;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an existing image as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return CannotOpen;
    QImageWriter writer(&file, writerFormat);
    if (!writer.write(image)) {
        file.cancelWriting();
        return CannotWrite;
    }
    return file.commit() ? Ok : CannotWrite;
}

void OxImageMgr::prepareAllImages(OxRenderer* renderer, int timeoutMs)
{
    if (!renderer)
        return;
    QSet<const OxTexture*> waiting;
    for (OxTexture* texture : qAsConst(m_textures))
        if (texture->getTempFilename().isEmpty() || !QFileInfo::exists(texture->getTempFilename()))
            waiting.insert(texture);
    if (waiting.isEmpty())
        return;
    QEventLoop loop;
    // Connected before the first request, because a renderer may report an image from within
    // prepareImage().
    const QMetaObject::Connection connection =
        connect(renderer, &OxRenderer::imagePrepared, &loop, [&](const OxTexture* texture, const QString& fileName) {
            // Drops repeated reports and those for textures not asked for here.
            if (!waiting.remove(texture))
                return;
            // A failed conversion still counts as reported; the texture just gets no converted
            // file.
            if (!fileName.isEmpty() && QFileInfo::exists(fileName))
                const_cast<OxTexture*>(texture)->setTempFilename(fileName);
            if (waiting.isEmpty())
                loop.quit();
        });
    // A copy, since reports arriving during the loop shrink the set; it also keeps the total for
    // the message.
    const QList<const OxTexture*> textures = waiting.values();
    for (const OxTexture* texture : textures)
        renderer->prepareImage(texture, texture->getFilename());
    // quit() has no effect on a loop that is not yet running, so exec() would wait for the timeout
    // if all reports were already in.
    if (!waiting.isEmpty()) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    disconnect(connection);
    // One missing report is enough to throw; images that were converted keep their new file.
    if (!waiting.isEmpty())
        throw OxReadError(QStringLiteral("%1 of %2 images were not prepared in time").arg(waiting.size()).arg(textures.size()));
}

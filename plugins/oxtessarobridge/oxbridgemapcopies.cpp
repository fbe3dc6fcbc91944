/*
 * Turns a texture's image file into a JPEG on disk and hands back its path. copyOf looks the
 * source path up in m_copies and calls makeCopy on a miss. It stores whatever comes back, so an
 * empty path from a failed conversion is remembered too. makeCopy reuses a file at least as new as
 * its source, and otherwise loads the image and writes it afresh.
 */
#include "oxbridgemapcopies.h"

#include "oxapp.h"
#include "oxfileio.h"
#include "oximagemgr.h"
#include "oxtexture.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

QString OxBridgeMapCopies::folder()
{
    return (oxApp ? oxApp->getTempPath() : QString()) + QStringLiteral("/TessaroMaps");
}

QString OxBridgeMapCopies::copyName(const QString& sourcePath)
{
    const QByteArray hash = QCryptographicHash::hash(QFileInfo(sourcePath).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1);
    return OxFileIO::getBaseFileName(sourcePath) + QLatin1Char('-') + QString::fromLatin1(hash.toHex().left(8)) +
           QStringLiteral(".jpg");
}

QString OxBridgeMapCopies::copyOf(const OxTexture* texture)
{
    if (!texture || texture->getFilename().isEmpty())
        return QString();
    const QString source = texture->getFilename();
    auto known = m_copies.constFind(source);
    if (known == m_copies.constEnd())
        known = m_copies.insert(source, makeCopy(source));
    return known.value();
}

QString OxBridgeMapCopies::makeCopy(const QString& sourcePath)
{
    const QString path = folder() + QLatin1Char('/') + copyName(sourcePath);
    const QFileInfo copy(path);
    const QFileInfo source(sourcePath);
    if (copy.exists() && source.exists() && copy.lastModified() >= source.lastModified())
        return path;
    if (!OxFileIO::pathExists(folder(), true))
        return QString();
    QImage image;
    if (OxImageMgr::loadImage(sourcePath, image) != OxImageMgr::Ok || image.isNull())
        return QString();
    // The modeller may read an older copy meanwhile: the new one replaces it whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QImageWriter writer(&file, "jpg");
    // Until commit() succeeds the new bytes sit in a temporary file, so a failed write leaves an
    // earlier copy untouched.
    if (!writer.write(image) || !file.commit())
        return QString();
    return path;
}

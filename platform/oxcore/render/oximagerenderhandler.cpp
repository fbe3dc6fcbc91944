/*
 * Builds each frame's picture from rendered blocks and saves it. beginFrame starts a blank image,
 * passData draws blocks into it, and finishFrame writes it under the name frameFileName gives.
 * targetProblem tests the target without writing to it, and one failed write leaves m_savedAll
 * false for all later frames.
 */
#include "oximagerenderhandler.h"

#include "oxapp.h"
#include "oxrenderdata.h"
#include "oxsavefilewriter.h"

#include <QFileInfo>
#include <QImageWriter>

namespace {
QByteArray imageFormat(const QString& fileName)
{
    // The suffix is lowercased to match the names Qt lists, so "A.PNG" gives "png"; a name without
    // a suffix is written as PNG.
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    return suffix.isEmpty() ? QByteArray("png") : suffix;
}
} // namespace

OxImageRenderHandler::OxImageRenderHandler(const QSize& size, int startTime, const QString& fileName)
    : OxRenderHandler(size, startTime), m_fileName(fileName)
{
}

void OxImageRenderHandler::beginFrame(int index)
{
    OxRenderHandler::beginFrame(index);
    m_image = QImage(getSize(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, and areas that no block reaches keep this colour.
    m_image.fill(getBackColor());
}

void OxImageRenderHandler::passData(const OxRenderData& data)
{
    data.copyToImage(m_image);
}

QString OxImageRenderHandler::frameFileName(int index) const
{
    if (index == 0 || m_fileName.isEmpty())
        return m_fileName;
    const QFileInfo info(m_fileName);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // Frame 3 of "out/a.b.png" becomes "out/a.b_0003.png", as completeBaseName runs up to the last
    // dot. Four digits are a minimum, so frame 12345 keeps all five.
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_%1").arg(index, 4, 10, QLatin1Char('0')) +
           suffix;
}

QString OxImageRenderHandler::targetProblem() const
{
    // With an empty name the picture is only kept in memory, so there is no target to check.
    if (m_fileName.isEmpty())
        return QString();
    const QFileInfo folder(QFileInfo(m_fileName).absolutePath());
    if (!folder.isDir())
        return QStringLiteral("the folder %1 does not exist").arg(folder.filePath());
    if (!folder.isWritable())
        return QStringLiteral("the folder %1 is not writable").arg(folder.filePath());
    const QByteArray format = imageFormat(m_fileName);
    if (!QImageWriter::supportedImageFormats().contains(format))
        return QStringLiteral("no image format is known for the extension \"%1\"").arg(QString::fromLatin1(format));
    return QString();
}

void OxImageRenderHandler::finishFrame()
{
    // An unfinished frame leaves the file as it was: the picture is only
    // written, into a temporary file moved over the old one, once complete.
    if (m_fileName.isEmpty() || isFrameAbandoned())
        return;
    const QString target = frameFileName(getCurrentFrame());
    OxSaveFileWriter file(target);
    if (file.open()) {
        QImageWriter writer(file.device(), imageFormat(target));
        if (!writer.write(m_image))
            file.setFailed(writer.error() == QImageWriter::DeviceError ? QString() : writer.errorString());
        if (file.commit()) {
            emit frameSaved(target);
            return;
        }
    }
    m_savedAll = false;
    if (oxApp)
        oxApp->warning(QStringLiteral("Could not write the rendered image: %1").arg(file.getError()));
}

#include "oximagerenderhandler.h"

#include "oxapp.h"
#include "oxrenderdata.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

OxImageRenderHandler::OxImageRenderHandler(const QSize& size, int startTime, const QString& fileName)
    : OxRenderHandler(size, startTime), m_fileName(fileName)
{
}

void OxImageRenderHandler::beginFrame(int index)
{
    OxRenderHandler::beginFrame(index);
    m_image = QImage(getSize(), QImage::Format_ARGB32);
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
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_%1").arg(index, 4, 10, QLatin1Char('0')) +
           suffix;
}

void OxImageRenderHandler::finishFrame()
{
    if (m_fileName.isEmpty())
        return;
    const QString target = frameFileName(getCurrentFrame());
    QSaveFile file(target);
    const QByteArray format = QFileInfo(target).suffix().toLower().toLatin1();
    QImageWriter writer(&file, format.isEmpty() ? QByteArray("png") : format);
    if (file.open(QIODevice::WriteOnly) && writer.write(m_image) && file.commit())
        return;
    m_savedAll = false;
    if (oxApp)
        oxApp->warning(QStringLiteral("Could not write the rendered image %1: %2")
                           .arg(target, writer.errorString().isEmpty() ? file.errorString() : writer.errorString()));
}

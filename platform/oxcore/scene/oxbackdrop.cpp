/*
 * Holds the picture behind the scene and draws it as an imager call. setImage signals only when
 * the image really changes, and render() issues nothing without a renderer or an image with a file
 * name.
 */
#include "oxbackdrop.h"

#include "oxrenderer.h"
#include "oxrendersettings.h"
#include "oxtexture.h"

OxBackdrop::OxBackdrop() = default;
OxBackdrop::~OxBackdrop() = default;

void OxBackdrop::setImage(OxTexture* image)
{
    if (m_image == image)
        return;
    m_image.reset(image);
    emit imageChanged();
}

bool OxBackdrop::hasImage() const
{
    return m_image && !m_image->getFilename().isEmpty();
}

void OxBackdrop::render(const OxRenderSettings& settings, int, int)
{
    // The imager stretches the image over the frame, whatever its size.
    OxRenderer* renderer = settings.getRenderer();
    if (!renderer || !hasImage())
        return;
    const QColor back = settings.getBackgroundColor();
    float color[3] = {float(back.redF()), float(back.greenF()), float(back.blueF())};
    // The texture's temporary file, when it has one, takes the place of the original.
    const QString file = m_image->getTempFilename().isEmpty() ? m_image->getFilename() : m_image->getTempFilename();
    const QByteArray fileName = file.toUtf8();
    // A string value is passed as a char**, so fileName and this pointer must both live until
    // DiImager returns.
    const char* texture = fileName.constData();
    const QByteArray shader = renderer->processShaderName(QStringLiteral("background")).toUtf8();
    renderer->DiImager(const_cast<char*>(shader.constData()), "color bgcolor", color, "string texturename", &texture, nullptr);
}

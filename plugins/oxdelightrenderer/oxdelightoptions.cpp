/*
 * Loads the renderer's settings once into fields and writes each changed value straight back to
 * the application settings. The setters all go through store, which does the comparing, saving and
 * signalling, so a listener to settingsChanged finds the new value both in the field and in the
 * settings. The bucket order is an integer in memory but is saved by name.
 */
#include "oxdelightoptions.h"

#include "oxappsettings.h"

#include <QStringList>

namespace oxdelightoptions {
const char* const kGroup = "3Delight";
const char* const kRenderStyle = "RenderStyle";
const char* const kBucketSize = "BucketSize";
const char* const kRenderToRIB = "RenderToRIB";
const char* const kRIBFilename = "RIBFilename";
const char* const kCollectAll = "RIBCollectAll";
const char* const kKeepShadows = "RIBKeepShadows";

// The position in this list is the RenderStyle value, so the order must match the enum: Spiral is
// 3 and names entry 3, "spiral".
const QStringList& styleNames()
{
    static const QStringList names = {QStringLiteral("horizontal"), QStringLiteral("vertical"), QStringLiteral("zigzag"),
                                      QStringLiteral("spiral"), QStringLiteral("circle")};
    return names;
}
} // namespace oxdelightoptions

using namespace oxdelightoptions;

// A missing entry falls back to the field's initial value from the class. The style has no such
// default: an absent or unknown name is turned into 0, Horizontal.
OxDelightOptions::OxDelightOptions()
{
    const OxAppSettings settings{QLatin1String(kGroup)};
    m_renderStyle = renderStyleFromName(settings.getStringValue(QLatin1String(kRenderStyle)));
    m_bucketSize = settings.getIntValue(QLatin1String(kBucketSize), m_bucketSize);
    m_renderToRIB = settings.getBoolValue(QLatin1String(kRenderToRIB), m_renderToRIB);
    m_ribFilename = settings.getStringValue(QLatin1String(kRIBFilename), m_ribFilename);
    m_collectAll = settings.getBoolValue(QLatin1String(kCollectAll), m_collectAll);
    m_keepShadows = settings.getBoolValue(QLatin1String(kKeepShadows), m_keepShadows);
}

OxDelightOptions* OxDelightOptions::instance()
{
    // Made on first use, once the application (and its settings) exists.
    static OxDelightOptions* options = new OxDelightOptions;
    return options;
}

QString OxDelightOptions::renderStyleName(int style)
{
    // An index outside the list gives the first name, "horizontal".
    return styleNames().value(style, styleNames().first());
}

int OxDelightOptions::renderStyleFromName(const QString& name)
{
    // indexOf gives -1 for an unknown name, which qMax turns into 0.
    return qMax(0, styleNames().indexOf(name));
}

QString OxDelightOptions::getRenderStyleName() const
{
    return renderStyleName(m_renderStyle);
}

// The field and the saved form are passed separately because they can differ: style 3 is kept as 3
// but saved as "spiral". Setting an equal value neither saves nor signals, which also ends the
// loop between a listener that writes back what it was just told and this object.
template <typename T> void OxDelightOptions::store(T& field, const T& value, const QString& key, const QVariant& stored)
{
    if (field == value)
        return;
    field = value;
    OxAppSettings(QLatin1String(kGroup)).setValue(key, stored);
    emit settingsChanged();
}

void OxDelightOptions::setRenderStyle(int style)
{
    store(m_renderStyle, style, QLatin1String(kRenderStyle), renderStyleName(style));
}

void OxDelightOptions::setBucketSize(int size)
{
    store(m_bucketSize, size, QLatin1String(kBucketSize), size);
}

void OxDelightOptions::setRenderToRIB(bool on)
{
    store(m_renderToRIB, on, QLatin1String(kRenderToRIB), on);
}

void OxDelightOptions::setRIBFilename(const QString& fileName)
{
    store(m_ribFilename, fileName, QLatin1String(kRIBFilename), fileName);
}

void OxDelightOptions::setCollectAll(bool on)
{
    store(m_collectAll, on, QLatin1String(kCollectAll), on);
}

void OxDelightOptions::setKeepShadows(bool on)
{
    store(m_keepShadows, on, QLatin1String(kKeepShadows), on);
}

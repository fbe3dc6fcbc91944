/*
 * Keeps a list of texture bakers, filled from the application's class factories or by hand, and
 * stores the bake options they share as settings text. One table of fields ties settings keys to
 * option members, and saving and loading both walk it, so the two stay in step; the image size is
 * handled beside it as two integers. Loading fills a copy of the options and hands it over at the
 * end. The list holds plain pointers, which a baker's destroyed signal takes out.
 */
#include "oxtexturebakermgr.h"

#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxsettings.h"

#include <QFile>
#include <QSaveFile>
#include <functional>
#include <type_traits>
#include <vector>

namespace oxtexturebakermgr {
// Written into each saved file and compared on load, so settings text of another kind is refused.
const QString kKindKey = QStringLiteral("Kind");
const QString kKind = QStringLiteral("ShaderBakerConfiguration");

// One option as a settings value: written from the options, read into them.
struct Field {
    QString key;
    std::function<void(OxSettings&, const OxBakerOptions&)> write;
    std::function<void(const OxSettings&, OxBakerOptions&)> read;
};

// Binds a key to a member pointer in two closures; T picks the settings call at compile time, and
// whatever is not bool, int or float takes the string branch. Owner is deduced because the address
// of an inherited member has the base class's type, not OxBakerOptions.
template <class T, class Owner> Field field(const char* key, T Owner::*member)
{
    const QString name = QString::fromLatin1(key);
    auto write = [name, member](OxSettings& settings, const OxBakerOptions& options) {
        if constexpr (std::is_same_v<T, bool>)
            settings.setBoolValue(name, options.*member);
        else if constexpr (std::is_same_v<T, int>)
            settings.setIntValue(name, options.*member);
        else if constexpr (std::is_same_v<T, float>)
            settings.setFloatValue(name, options.*member);
        else
            settings.setStringValue(name, options.*member);
    };
    // The option's present value goes in as the fallback for its key.
    auto read = [name, member](const OxSettings& settings, OxBakerOptions& options) {
        if constexpr (std::is_same_v<T, bool>)
            options.*member = settings.getBoolValue(name, options.*member);
        else if constexpr (std::is_same_v<T, int>)
            options.*member = settings.getIntValue(name, options.*member);
        else if constexpr (std::is_same_v<T, float>)
            options.*member = settings.getFloatValue(name, options.*member);
        else
            options.*member = settings.getStringValue(name, options.*member);
    };
    return {name, write, read};
}

const std::vector<Field>& fields()
{
    // Built on the first call and shared afterwards. The keys are the file format: after renaming
    // one, files saved earlier no longer supply that option. A new option is saved and loaded once
    // it has a line here.
    static const std::vector<Field> all = {
        field("BakerType", &OxBakerOptions::bakerType),
        field("NormalMap", &OxBakerOptions::normalMap),
        field("ImageType", &OxBakerOptions::imageType),
        field("ImagePath", &OxBakerOptions::renderImageFilePath),
        field("ApplyToSurfaces", &OxBakerOptions::applyToSurfaces),
        field("BakeAsOneTexture", &OxBakerOptions::bakeAsOneTexture),
        field("BakeSimultaneously", &OxBakerOptions::bakeSimultaneously),
        field("RenderOrder", &OxBakerOptions::renderOrder),
        field("BucketSize", &OxBakerOptions::bucketSize),
        field("RayTraceDepth", &OxBakerOptions::rayTraceDepth),
        field("ShadingRate", &OxBakerOptions::shadingRate),
        field("ShadowSamples", &OxBakerOptions::shadowSamples),
        field("PixelSamplesX", &OxBakerOptions::xPixelSamples),
        field("PixelSamplesY", &OxBakerOptions::yPixelSamples),
        field("PixelFilter", &OxBakerOptions::pixelFilter),
        field("FilterWidthX", &OxBakerOptions::xFilterWidth),
        field("FilterWidthY", &OxBakerOptions::yFilterWidth),
        field("Gain", &OxBakerOptions::gain),
        field("Gamma", &OxBakerOptions::gamma),
        field("MotionBlur", &OxBakerOptions::motionBlur),
        field("MotionBlurPercent", &OxBakerOptions::motionBlurPct),
    };
    return all;
}
} // namespace oxtexturebakermgr

using namespace oxtexturebakermgr;

OxTextureBakerMgr::OxTextureBakerMgr() = default;
// Members are destroyed before QObject deletes its children, so leaving the bakers to that would
// be too late. Each deletion also runs the destroyed handler, which still needs m_bakers.
OxTextureBakerMgr::~OxTextureBakerMgr()
{
    // Its own bakers go while the options they point to are still there.
    qDeleteAll(findChildren<OxAbstractTextureBaker*>(QString(), Qt::FindDirectChildrenOnly));
}

void OxTextureBakerMgr::createBakers()
{
    for (int i = 0; i < oxApp->getNumClassFactories(); ++i) {
        OxClassFactory* factory = oxApp->getClassFactory(i);
        // Matching by class name lets this run again later, when it adds bakers just for classes
        // that have none in the list.
        if (!factory->provides("OxAbstractTextureBaker") || findBaker(factory->className()))
            continue;
        QObject* object = factory->newInstance();
        if (auto* baker = qobject_cast<OxAbstractTextureBaker*>(object)) {
            // Parenting is what gives the manager ownership; addBaker alone does not.
            baker->setParent(this);
            addBaker(baker);
        } else {
            // Reached when a factory gives another type or null; deleting null does nothing.
            delete object;
        }
    }
}

void OxTextureBakerMgr::addBaker(OxAbstractTextureBaker* baker)
{
    if (!baker || m_bakers.contains(baker))
        return;
    m_bakers.append(baker);
    // By the time destroyed is emitted the baker is only a QObject, so the handler compares the
    // pointer and calls nothing on it. Having this as context ends the connection if the manager
    // goes first. After removeBaker the handler may still run and finds nothing to remove.
    connect(baker, &QObject::destroyed, this, [this, baker] { m_bakers.removeAll(baker); });
}

// Takes the pointer off the list and no more: a baker parented to the manager stays its child and
// is still deleted with it.
void OxTextureBakerMgr::removeBaker(OxAbstractTextureBaker* baker)
{
    m_bakers.removeAll(baker);
}

// Compares the object's actual class, so a base class name finds nothing; of two bakers of one
// class the first added is returned.
OxAbstractTextureBaker* OxTextureBakerMgr::findBaker(const QString& className) const
{
    for (OxAbstractTextureBaker* baker : m_bakers)
        if (className == QLatin1String(baker->metaObject()->className()))
            return baker;
    return nullptr;
}

bool OxTextureBakerMgr::saveConfiguration(const QString& path) const
{
    OxSettings settings;
    settings.setStringValue(kKindKey, kKind);
    settings.setIntValue(QStringLiteral("ImageWidth"), m_options.imageSize.width());
    settings.setIntValue(QStringLiteral("ImageHeight"), m_options.imageSize.height());
    for (const Field& field : fields())
        field.write(settings, m_options);
    // QSaveFile writes to a temporary file and replaces the target in commit(), which also reports
    // earlier write errors; that is why the result of write() is not tested.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(settings.toString().toUtf8());
    return file.commit();
}

bool OxTextureBakerMgr::loadConfiguration(const QString& path)
{
    QFile file(path);
    OxSettings settings;
    // Opening, parsing and the kind are tested in that order, and a failure returns before
    // m_options is touched.
    if (!file.open(QIODevice::ReadOnly) || !settings.fromString(QString::fromUtf8(file.readAll())) ||
        settings.getStringValue(kKindKey) != kKind)
        return false;
    OxBakerOptions options(m_options);
    // Width and height fall back separately: with a current size of 512x512 and a file giving only
    // ImageWidth 1024, the result is 1024x512.
    options.imageSize = QSize(settings.getIntValue(QStringLiteral("ImageWidth"), options.imageSize.width()),
                              settings.getIntValue(QStringLiteral("ImageHeight"), options.imageSize.height()));
    for (const Field& field : fields())
        field.read(settings, options);
    options.applyChanges();
    // Fills m_options in place, so pointers given out by getBakerOptions stay valid.
    m_options.copyFrom(options);
    return true;
}

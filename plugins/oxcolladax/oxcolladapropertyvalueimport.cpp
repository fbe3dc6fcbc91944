/*
 * Copies the flags, limits, value and keys of one document property onto a scene property that
 * already exists, with the scene property's class deciding what is read. Settings common to all
 * come first, then a numeric or a non-numeric branch takes over. Lengths are multiplied by the
 * import's unit scale and key times are turned from seconds into ticks on the way. After the keys
 * are set, the latest one may lengthen the scene's animation and play ranges, with a question to
 * the user when there is a main window.
 */
#include "oxcolladapropertyvalueimport.h"

#include "oxapp.h"
#include "oxcolladaimportdata.h"
#include "oxcolladainterestcodes.h"
#include "oxcolladamaterialimport.h"
#include "oxcolladatext.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxfileproperty.h"
#include "oxfloatcolor.h"
#include "oxfloatproperty.h"
#include "oximageproperty.h"
#include "oxintproperty.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxnumericnodeproperty.h"
#include "oxpropertykey.h"
#include "oxscene.h"
#include "oxstringproperty.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <climits>
#include <cmath>

namespace {

// A document colour (preset to 0 where the document has none) as a core colour.
QColor documentColor(float r, float g, float b, float a)
{
    // fromRgba keeps the alpha, which the QColor constructor taking a QRgb would drop.
    return QColor::fromRgba(OxFloatColor(r, g, b, a).rgba());
}

} // namespace

// The name is lowered first, so "XTranslate" and "xtranslate" both count. A property recognised
// here holds a length and is scaled.
bool OxColladaPropertyValueImport::isTranslationProperty(ICioProperty* source)
{
    const QString name = OxColladaText::fromName(source->GetName()).toLower();
    return name == QLatin1String("xtranslate") || name == QLatin1String("ytranslate") || name == QLatin1String("ztranslate");
}

// On false `ticks` is left as it was, and the callers skip the key.
bool OxColladaPropertyValueImport::keyTicks(float seconds, OxTime* ticks)
{
    // Worked out in double and cut toward zero, so 10.7 ticks become 10 and -10.7 become -10. The
    // range is tested before the conversion, because converting a double that does not fit an int
    // is undefined.
    const double exact = std::trunc(double(seconds) * kTicksPerSecond);
    // NaN fails both comparisons.
    if (!(exact >= double(INT_MIN) && exact <= double(INT_MAX)))
        return false;
    *ticks = OxTime(exact);
    return true;
}

// Every code other than 0 and 1, negative ones included, becomes a spline.
int OxColladaPropertyValueImport::coreInterpolation(int documentInterpolation)
{
    switch (documentInterpolation) {
    case 0:
        return OxPropertyKey::Step;
    case 1:
        return OxPropertyKey::Linear;
    default:
        return OxPropertyKey::Spline;
    }
}

// Clamps where a plain cast would be undefined: 3e9 gives INT_MAX, -3e9 gives INT_MIN and NaN
// gives 0. Within the range the fraction is cut toward zero, so 2.9 gives 2 and -2.9 gives -2.
int OxColladaPropertyValueImport::toInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= double(INT_MIN))
        return INT_MIN;
    if (value >= double(INT_MAX))
        return INT_MAX;
    return int(value);
}

void OxColladaPropertyValueImport::importPropertyValues(OxProperty* property, ICioProperty* source, bool zoneScale)
{
    if (!property || !source)
        return;
    property->setCanAnimate(source->CanAnimate());
    property->setHidden(source->IsHidden());
    property->setIsFavorite(source->IsLocalFavorite());
    property->setIsGlobalFavorite(source->IsGlobalFavorite());
    property->setPath(OxColladaText::fromName(source->GetGroupPath()));
    property->setIsManipulator(source->IsManipulator());
    property->setLabel(OxColladaText::fromName(source->GetLabel()));
    property->setIsUserProperty(source->IsUserProperty());

    // The scaled value stays here: the document property may fill a second
    // element (a material bound to two shapes) and must still read unscaled.
    const bool length =
        isTranslationProperty(source) ||
        (zoneScale && OxColladaText::fromName(source->GetName()).compare(QLatin1String("scale"), Qt::CaseInsensitive) == 0);
    // With a unit scale of 100, an "XTranslate" of 1.5 becomes 150. The same flag goes on to
    // importNumeric, so that float keys are scaled like the value.
    const double value = length ? source->GetValue() * d.unitScale : source->GetValue();
    if (auto* numeric = qobject_cast<OxNumericProperty*>(property))
        importNumeric(numeric, source, value, length);
    else
        importOther(property, source);
}

// Limits are set before the default and the value, so a clamped property already has the
// document's range when its value arrives. Keys come last.
void OxColladaPropertyValueImport::importNumeric(OxNumericProperty* property, ICioProperty* source, double value, bool scaledKeys)
{
    property->setIsClamped(source->IsClamped());
    property->setMustHaveMap(source->IsInvalidWithoutMap());
    property->setIsMappable(source->IsMappable());
    // Starts from the property's present interest, which is kept when toCore does not translate
    // the document's code.
    int interest = property->getXYZInterest();
    if (OxColladaInterestCodes::toCore(source->GetInterest(), &interest))
        property->setXYZInterest(interest);
    ICioImage* image = source->GetImage();
    property->setMap(OxColladaMaterialImport(d).getTexture(image));

    if (auto* real = qobject_cast<OxFloatProperty*>(property)) {
        real->setMin(float(source->GetMin()));
        real->setMax(float(source->GetMax()));
        real->setSensitivity(source->GetSensitivity());
        real->setDisplayAsPercent(source->IsPercent());
        real->setDefaultValue(float(source->GetDefaultValue()));
        real->setValue(float(value));
        importNumericKeys(real, source, scaledKeys);
    } else if (auto* integer = qobject_cast<OxIntProperty*>(property)) {
        integer->setMinMax(toInt(source->GetMin()), toInt(source->GetMax()));
        // The old items go first, so filling a property twice does not double its list. The new
        // ones must be in place before the default and the value that select among them.
        if (auto* enumeration = qobject_cast<OxEnumProperty*>(property)) {
            enumeration->removeAllItems();
            for (int i = 0; i < source->GetEnumLabelCount(); ++i)
                enumeration->addItem(OxColladaText::fromName(source->GetEnumLabel(i)), -1);
        }
        integer->setDefaultValue(toInt(source->GetDefaultValue()));
        integer->setValue(toInt(value));
        // A colour property is also an integer one, so it has passed through the limits and the
        // plain value above. Its actual colour and its keys are read from the document's separate
        // colour calls.
        if (auto* colour = qobject_cast<OxColorProperty*>(property)) {
            float r = 0, g = 0, b = 0, a = 0;
            source->GetColor(&r, &g, &b, &a);
            colour->setColorValue(documentColor(r, g, b, a));
            importColorKeys(colour, source);
        } else {
            importNumericKeys(integer, source, false);
        }
    }
    // Tested on its own, because the branches above do not single out this class.
    if (auto* nodeValued = qobject_cast<OxNumericNodeProperty*>(property))
        nodeValued->setMustHaveNode(source->IsInvalidWithoutNode());
}

// A class not listed here, such as a node property, gets only the common settings from
// importPropertyValues.
void OxColladaPropertyValueImport::importOther(OxProperty* property, ICioProperty* source)
{
    if (auto* file = qobject_cast<OxFileProperty*>(property)) {
        file->setFilter(OxColladaText::fromName(source->GetFileFilter()));
        file->setType(source->GetFileFilterType());
        // A relative path is the document's: it lies beside the file read.
        const QString path = OxColladaText::fromPath(source->GetStringValue());
        // With the folder /scenes, maps/a.png becomes /scenes/maps/a.png. An empty path is kept
        // empty, since resolving it would name the folder itself.
        file->setValue(path.isEmpty() || QFileInfo(path).isAbsolute() ? path : QDir(d.fileFolder).absoluteFilePath(path));
    } else if (auto* text = qobject_cast<OxStringProperty*>(property)) {
        text->setValue(OxColladaText::fromName(source->GetStringValue()));
    } else if (auto* image = qobject_cast<OxImageProperty*>(property)) {
        ICioImage* documentImage = source->GetImage();
        image->setValue(OxColladaMaterialImport(d).getTexture(documentImage));
    }
}

void OxColladaPropertyValueImport::importNumericKeys(OxNumericProperty* property, ICioProperty* source, bool scaled)
{
    const int keys = source->GetNumericKeyCount();
    if (keys < 1)
        return;
    // Null for the other numeric classes, whose keys go through setDoubleValue and so carry no
    // interpolation.
    auto* real = qobject_cast<OxFloatProperty*>(property);
    OxTime latest = 0;
    for (int k = 0; k < keys; ++k) {
        int interpolation = 0;
        float time = 0, value = 0;
        OxTime ticks = 0;
        // A key that cannot be read, or whose time does not fit in ticks, is left out and the
        // others are still imported.
        if (!source->GetNumericKey(k, &interpolation, &time, &value) || !keyTicks(time, &ticks))
            continue;
        const double keyValue = scaled ? value * d.unitScale : value;
        // Counting starts at 0, so keys at negative times never lengthen a range.
        latest = qMax(latest, ticks);
        if (real)
            real->setValue(ticks, float(keyValue), coreInterpolation(interpolation));
        else
            property->setDoubleValue(ticks, keyValue);
    }
    extendTimeRange(latest);
}

void OxColladaPropertyValueImport::importColorKeys(OxColorProperty* property, ICioProperty* source)
{
    const int keys = source->GetColorKeyCount();
    if (keys < 1)
        return;
    // Comes after the count test, so a source without colour keys leaves the existing ones alone.
    property->deleteAllKeys();
    OxTime latest = 0;
    for (int k = 0; k < keys; ++k) {
        int interpolation = 0;
        float time = 0, r = 0, g = 0, b = 0, a = 0;
        OxTime ticks = 0;
        if (!source->GetColorKey(k, &interpolation, &time, &r, &g, &b, &a) || !keyTicks(time, &ticks))
            continue;
        latest = qMax(latest, ticks);
        property->setColorValue(ticks, documentColor(r, g, b, a));
    }
    extendTimeRange(latest);
}

// Runs once per property with keys, after they are set. Does nothing without a scene.
void OxColladaPropertyValueImport::extendTimeRange(OxTime latest)
{
    if (!oxScene)
        return;
    // Counted from the scene's current time: at tick 1000, a latest key of 4000 needs 5000. The
    // sum is made in 64 bits and capped at INT_MAX, so it cannot overflow.
    const OxTime needed = OxTime(qMin<qint64>(qint64(oxScene->getTime()) + latest, INT_MAX));
    const OxTimeRange anim = oxScene->getAnimRange();
    const OxTimeRange play = oxScene->getPlayRange();
    if (needed <= anim.end && needed <= play.end)
        return;
    // Without a main window there is no question, and the ranges are lengthened at once.
    if (OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr) {
        const QString title = QCoreApplication::translate("OxCOLLADAImporter", "Animation Range : Total Frames");
        const QString text = QCoreApplication::translate(
            "OxCOLLADAImporter", "This preset contains information for frames beyond the length of your current\n"
                                 "timeline. Would you like to add frames to the timeline in order to import the entire file?");
        const QStringList buttons{QCoreApplication::translate("OxCOLLADAImporter", "&Yes"),
                                  QCoreApplication::translate("OxCOLLADAImporter", "&No")};
        // Buttons count from 0, so 1 is "No" and any other answer lengthens the ranges. The keys
        // are already set and stay even after a "No".
        if (OxMessageBox::askChoice(QMessageBox::Question, window, title, text, buttons, 0, -1) == 1)
            return;
    }
    // Each range grows on its own and only at its end: with ends at 3000 and 6000 and 5000 needed,
    // only the animation range changes.
    if (needed > anim.end)
        oxScene->setAnimRange(OxTimeRange(anim.start, needed));
    if (needed > play.end)
        oxScene->setPlayRange(OxTimeRange(play.start, needed));
}

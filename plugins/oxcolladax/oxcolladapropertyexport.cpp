/*
 * Writes scene properties as document properties of a holder. exportProperties creates each
 * target, enters it in d.elements and sets the common flags, then sends numeric properties to
 * exportNumeric and the rest to exportOther. These two choose the document type by casting the
 * property and write its values; numeric ones also get their animation keys. Textures become
 * document images through the m_images function, which may be absent.
 */
#include "oxcolladapropertyexport.h"

#include "oxboolproperty.h"
#include "oxcolladaanimationrange.h"
#include "oxcolladainterestcodes.h"
#include "oxcolladatext.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxfileproperty.h"
#include "oxfloatcolor.h"
#include "oximageproperty.h"
#include "oxmorph.h"
#include "oxnodeproperty.h"
#include "oxnumericnodeproperty.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxpropertykey.h"
#include "oxskeletonproperty.h"
#include "oxtexture.h"
#include "oxwarpenmodifier.h"

namespace {

// These numbers are written through SetPropertyType, so they belong to the document format and
// must keep their values.
enum PropertyType {
    FloatType = 0,
    IntegerType = 1,
    BoolType = 2,
    EnumType = 3,
    NumericNodeType = 4,
    ColorType = 5,
    NodeType = 6,
    SkeletonType = 7,
    ImageType = 8,
    StringType = 9,
    FileType = 10
};

// Written with every key, so these values are fixed as well.
enum KeyInterpolation { StepKey = 0, LinearKey = 1, TcbKey = 2 };

// The document's interpolation for a core key interpolation.
int keyInterpolation(int coreInterpolation)
{
    switch (coreInterpolation) {
    case OxPropertyKey::Step:
        return StepKey;
    // Spline and TCB keys share one document interpolation. A core type not named here is written
    // as linear.
    case OxPropertyKey::Spline:
    case OxPropertyKey::TCB:
        return TcbKey;
    default:
        return LinearKey;
    }
}

void setFlags(const OxProperty* property, ICioProperty* target)
{
    target->SetCanAnimate(property->canAnimate());
    target->SetManipulator(property->isManipulator());
    target->SetUserProperty(property->isUserProperty());
    target->SetGroupPath(OxColladaText::name(property->getPath()).constData());
    target->SetLabel(OxColladaText::name(property->getLabel()).constData());
    target->SetHidden(property->isHidden());
    target->SetLocked(property->isLocked());
    target->SetGlobalFavorite(property->isGlobalFavorite());
    target->SetLocalFavorite(property->isFavorite());
}

// Serves enumerations too, whose value is the plain integer and not the label.
void setIntegerFields(const OxIntProperty* property, ICioProperty* target)
{
    target->SetMin(property->getMin());
    target->SetMax(property->getMax());
    // The raw value is written, since the keys are exported on their own.
    target->SetValue(property->getRawValue());
    target->SetDefaultValue(property->getDefaultValue());
}

} // namespace

QString OxColladaPropertyExport::getPropertyExportName(const OxProperty* property)
{
    if (!property)
        return QStringLiteral("Unknown");
    const OxElement* owner = property->getOwner();
    // The channel of a morph or deformer goes by its owner's name: the value channel of a morph
    // "Smile" is exported as "Smile", which tells the channels of several morphs apart.
    if (qobject_cast<const OxMorph*>(owner) || qobject_cast<const OxWarpenModifier*>(owner))
        return owner->getName();
    return property->getName();
}

bool OxColladaPropertyExport::exportProperties(QListIterator<OxProperty*>& properties, ICioPropertyHolder* holder,
                                               OxTexture* alphaTexture)
{
    // The caller's iterator may have been moved already; rewinding makes sure no property is left
    // out.
    properties.toFront();
    while (properties.hasNext()) {
        OxProperty* property = properties.next();
        CioSmartPtr<ICioProperty> target;
        // A null property or a refused one is passed over and the rest still go out, so the result
        // is true even then.
        if (!property || !holder ||
            holder->CreateProperty(OxColladaText::name(getPropertyExportName(property)).constData(), target.Slot()) != CIO_OK ||
            !target)
            continue;
        // Keeps the document property findable from the scene property after this loop.
        d.elements[property] = static_cast<ICioUnknown*>(target.Get());
        setFlags(property, target.Get());
        if (auto* numeric = qobject_cast<OxNumericProperty*>(property))
            exportNumeric(numeric, target.Get(), alphaTexture);
        else
            exportOther(property, target.Get());
    }
    return true;
}

void OxColladaPropertyExport::exportNumeric(OxNumericProperty* property, ICioProperty* target, OxTexture* alphaTexture)
{
    // The map is asked for only when the property is mapped; without an image the target simply
    // gets none.
    if (OxTexture* texture = property->isMapped() ? property->getMapValue() : nullptr) {
        if (ICioImage* image = exportImage(texture, alphaTexture))
            target->SetImage(image);
    }
    target->SetMappable(property->isMappable());
    target->SetInvalidWithoutMap(property->getMustHaveMap());
    target->SetInterest(OxColladaInterestCodes::toDocument(property->getXYZInterest()));
    target->SetClamped(property->isClamped());

    // An enumeration is an integer property as well, so it has to be tested before the plain
    // integer case or it would lose its type and labels.
    if (auto* enumeration = qobject_cast<OxEnumProperty*>(property)) {
        target->SetPropertyType(EnumType);
        for (int i = 0; i < enumeration->getNumItems(); ++i)
            target->AddEnumLabel(OxColladaText::name(enumeration->getItem(i)).constData());
        setIntegerFields(enumeration, target);
    } else if (auto* flag = qobject_cast<OxBoolProperty*>(property)) {
        target->SetPropertyType(BoolType);
        // Any raw value other than 0 is written as 1.
        target->SetValue(flag->getRawValue() != 0 ? 1.0 : 0.0);
        // A colour is kept out of the integer case, which would give it a range and a plain
        // number; it is handled further down.
        target->SetDefaultValue(flag->getDefaultValue() != 0 ? 1.0 : 0.0);
    } else if (auto* integer = qobject_cast<OxIntProperty*>(property); integer && !qobject_cast<OxColorProperty*>(property)) {
        target->SetPropertyType(IntegerType);
        setIntegerFields(integer, target);
    }
    // Starts a new test and not another branch, so it is reached whatever matched above.
    if (auto* real = qobject_cast<OxFloatProperty*>(property)) {
        target->SetPropertyType(FloatType);
        target->SetSensitivity(real->getSensitivity());
        target->SetPercent(real->getDisplayAsPercent());
        target->SetMin(real->getMin());
        target->SetMax(real->getMax());
        target->SetValue(real->getRawValue());
        target->SetDefaultValue(real->getDefaultValue());
    }
    // A colour writes its keys as colours; all other numeric properties write them as numbers.
    if (auto* colour = qobject_cast<OxColorProperty*>(property)) {
        target->SetPropertyType(ColorType);
        const OxFloatColor value(colour->getColorValue());
        target->SetColor(value.r, value.g, value.b, value.a);
        exportColorKeys(colour, target);
    } else {
        exportNumericKeys(property, target);
    }
    // Stands last so that its type replaces one set above, while the values, limits and keys
    // already written stay.
    if (auto* nodeValued = qobject_cast<OxNumericNodeProperty*>(property)) {
        target->SetPropertyType(NumericNodeType);
        target->SetInvalidWithoutNode(nodeValued->getMustHaveNode());
    }
}

// The first match decides, so the file test has to stay before the string test and the skeleton
// test before the node test, in case a property passes both. A property of none of these kinds
// keeps only its common flags.
void OxColladaPropertyExport::exportOther(OxProperty* property, ICioProperty* target)
{
    if (auto* file = qobject_cast<OxFileProperty*>(property)) {
        target->SetPropertyType(FileType);
        target->SetFileFilter(OxColladaText::name(file->getFilter()).constData());
        target->SetFileFilterType(file->getType());
        target->SetStringValue(OxColladaText::name(file->getValue()).constData());
    } else if (auto* text = qobject_cast<OxStringProperty*>(property)) {
        target->SetPropertyType(StringType);
        target->SetStringValue(OxColladaText::name(text->getValue()).constData());
    } else if (qobject_cast<OxSkeletonProperty*>(property)) {
        // For skeleton and node properties only the type is written here, not the node they point
        // to.
        target->SetPropertyType(SkeletonType);
    } else if (auto* image = qobject_cast<OxImageProperty*>(property)) {
        target->SetPropertyType(ImageType);
        if (ICioImage* documentImage = exportImage(image->getValue(), nullptr))
            target->SetImage(documentImage);
    } else if (qobject_cast<OxNodeProperty*>(property)) {
        target->SetPropertyType(NodeType);
    }
}

void OxColladaPropertyExport::exportNumericKeys(const OxNumericProperty* property, ICioProperty* target)
{
    // A single key describes no change over time, so the value written with the property is
    // enough.
    if (property->getNumKeys() < 2)
        return;
    const bool real = qobject_cast<const OxFloatProperty*>(property) != nullptr;
    for (int i = 0; i < property->getNumKeys(); ++i) {
        const OxTime time = property->getKeyTime(i);
        // Only float properties carry their own interpolation over; the keys of the others are
        // marked linear.
        const int interpolation = real ? keyInterpolation(property->getKeyInterpolationType(i)) : LinearKey;
        // Key times go out in seconds, and the value is the property's value at the time of the
        // key.
        target->AddNumericKey(interpolation, float(time / OxColladaAnimationRange::kTicksPerSecond),
                              float(property->getDoubleValue(time)));
    }
}

void OxColladaPropertyExport::exportColorKeys(const OxColorProperty* property, ICioProperty* target)
{
    if (property->getNumKeys() < 2)
        return;
    for (int i = 0; i < property->getNumKeys(); ++i) {
        // A key's number is a packed colour with 8 bits a channel: 16744448 is 0x00FF8000, so red
        // 255, green 128 and blue 0. The upper 8 bits are not used, and alpha is written as 1.
        const OxFloatColor key(QColor(QRgb(quint32(property->getKeyDoubleValue(i)))));
        // Step keys hold each colour until the next key, without blending between them.
        target->AddColorKey(StepKey, float(property->getKeyTime(i) / OxColladaAnimationRange::kTicksPerSecond), key.r, key.g,
                            key.b, 1.0f);
    }
}

// Null when there is no texture or no image function was given; callers then leave the target
// without an image.
ICioImage* OxColladaPropertyExport::exportImage(OxTexture* texture, OxTexture* alphaTexture) const
{
    return texture && m_images ? m_images(texture, alphaTexture) : nullptr;
}

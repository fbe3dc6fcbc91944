/*
 * Turns a property into a "property" element and back. Write refuses input it cannot store, then
 * adds the attributes and children in order, handing the value to writeValue and links, labels and
 * targets to writeReferences. Read goes through the same children and changes only what it finds,
 * leaving references to other objects as text in the property's GetReferenceIds. Both directions
 * choose the value format by property type, so the type has to be known before the value is
 * handled. Animation keys travel as curves in the document's animation library, bound to the
 * "value_comp" children.
 */
#include "tpropertyelement.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "cioextratext.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationcurve.h"
#include "fcdenode.h"
#include "fcdlibrary.h"
#include "fcdobjectwithid.h"
#include "fcdocument.h"
#include "tproperty.h"
#include "tpropertylink.h"

namespace {

// Only the types the code branches on are named. The numbers are positions in kPropertyTypeNames,
// so Integer, Bool and Enum are 1 to 3 and fall between Float and NumericNode.
enum PropertyType { Float = 0, NumericNode = 4, Color = 5, String = 9, File = 10 };

// The position of a name is its type number, for writing through TypeName and for reading through
// indexOfName. Reordering the names would change the type of elements already stored.
const char* const kPropertyTypeNames[] = {"Float", "Integer",  "Bool",  "Enum",   "NumericNode", "Color",
                                          "Node",  "Skeleton", "Image", "String", "File"};
// Has to equal the number of names above, since TypeName uses it as the bound for its index.
const int kPropertyTypeCount = 11;
// The last entry, index 3, doubles as the fallback: Write uses it for any interest outside 0 to 2,
// and Read for any unknown name.
const char* const kInterestNames[] = {"X_INTEREST", "Y_INTEREST", "Z_INTEREST", "NO_INTEREST"};
const char* const kFileModeNames[] = {"Save", "Open", "Dir"};
// In the order red, green, blue, alpha, which is also the order of the float arrays, the
// components and the animation channels below.
const char* const kColorSids[] = {"R", "G", "B", "A"};

// The colour component a "value_comp" sid names (exactly), or -1.
int colorComponentOfSid(const std::string& sid)
{
    for (int c = 0; c < 4; ++c) {
        // The case counts here, unlike in indexOfName: "G" gives 1, while "g" matches nothing and
        // gives -1.
        if (sid == kColorSids[c])
            return c;
    }
    return -1;
}

// Covers types 0 to 4, which all share one "Val" component holding a number, and one curve when
// there are keys.
bool isNumericType(int type)
{
    return type >= Float && type <= NumericNode;
}

// The index of the name among `names` in any case, or `otherwise`.
template <size_t N> int indexOfName(const std::string& name, const char* const (&names)[N], int otherwise)
{
    for (size_t i = 0; i < N; ++i) {
        if (CioExtraText::SameIgnoringCase(name, names[i]))
            return int(i);
    }
    return otherwise;
}

// Maps a property's interpolation number to the kit's. Every number other than 0, 1 and 2 becomes
// UNKNOWN, which propertyInterpolation turns back into 3, so a 7 written comes back as 3.
FUDaeInterpolation::Interpolation kitInterpolation(int interpolation)
{
    switch (interpolation) {
    case 0:
        return FUDaeInterpolation::STEP;
    case 1:
        return FUDaeInterpolation::LINEAR;
    case 2:
        return FUDaeInterpolation::TCB;
    default:
        return FUDaeInterpolation::UNKNOWN;
    }
}

// The inverse of kitInterpolation for 0 to 2. All other kit interpolations share the number 3, so
// curves of those kinds still give keys, with their times and outputs.
int propertyInterpolation(FUDaeInterpolation::Interpolation interpolation)
{
    switch (interpolation) {
    case FUDaeInterpolation::STEP:
        return 0;
    case FUDaeInterpolation::LINEAR:
        return 1;
    case FUDaeInterpolation::TCB:
        return 2;
    default:
        return 3;
    }
}

// "#" and the COLLADA id of the kit object behind the element; empty when
// there is no element or it is bound to no object with an id.
std::string documentReference(ICioDom* element)
{
    FUObject* native = element ? static_cast<FUObject*>(element->GetNativeObject()) : nullptr;
    // The native object may be of a class that has no id. The dynamic cast then gives null, and
    // the result is an empty reference instead of a bare "#".
    FCDObjectWithId* object = native ? FUDynamicCast<FCDObjectWithId>(native) : nullptr;
    return object ? "#" + object->GetDaeId() : std::string();
}

// Adds one boolean attribute per pair, in the order of the list, so the caller's list fixes the
// attribute order in the element.
void addPropertyFlags(FCDENode* element, std::initializer_list<std::pair<const char*, bool>> flags)
{
    for (const auto& flag : flags)
        element->AddAttribute(flag.first, CioExtraText::FromBool(flag.second));
}

// Adds one "value_comp" child: the current value is its content and the default an attribute. The
// child is returned so that the caller can bind a curve to it once the keys are written.
FCDENode* addValueComponent(FCDENode* value, const char* sid, const std::string& text, const std::string& defaultText)
{
    FCDENode* component = value->AddChildNode("value_comp");
    component->AddAttribute("sid", sid);
    component->AddAttribute("default", defaultText);
    component->SetContent(text);
    return component;
}

// A new animation of the document with `channels` channels of one curve
// each, in place of the one the property wrote before.
FCDAnimation* addPropertyAnimation(TProperty* property, FCDENode* element, int channels)
{
    // Needs an element with a document. Write makes sure of that before it adds anything for a
    // property with keys.
    FCDAnimation* animation = element->GetDocument()->GetAnimationLibrary()->AddEntity();
    // The property is told of the new animation so that the next Write can replace it; otherwise
    // each export of the same property would leave one more animation in the library.
    property->ReplaceWrittenAnimation(animation);
    for (int i = 0; i < channels; ++i)
        animation->AddChannel()->AddCurve();
    return animation;
}

// Stores only the time, the output and the interpolation kind; no tangents or other curve
// parameters are set.
FCDAnimationKey* addPropertyKey(FCDAnimationCurve* curve, int interpolation, float time, float output)
{
    FCDAnimationKey* key = curve->AddKey(kitInterpolation(interpolation));
    key->input = time;
    key->output = output;
    return key;
}

// Binds to index 0 because a component holds a single number. componentCurve reads the same index
// back.
void bindCurve(FCDENode* component, FCDAnimationCurve* curve)
{
    component->GetAnimated().GetOrCreateAnimated()->SetCurve(0, curve);
}

FCDAnimationCurve* componentCurve(FCDENode* component)
{
    // Unlike bindCurve, this asks only for an existing animated, so reading does not create one on
    // components without animation.
    FCDAnimated* animated = component->GetAnimated().GetAnimated();
    return animated ? animated->GetCurve(0) : nullptr;
}

void writeNumericValue(TProperty* property, FCDENode* value)
{
    FCDENode* component = addValueComponent(value, "Val", CioExtraText::FromDouble(property->GetValue()),
                                            CioExtraText::FromDouble(property->GetDefaultValue()));
    // The plain value is already written at this point. Leaving here keeps an empty animation out
    // of the library for properties without keys.
    if (property->GetNumericKeyCount() == 0)
        return;
    FCDAnimationCurve* curve = addPropertyAnimation(property, value, 1)->GetChannel(0)->GetCurve(0);
    for (int i = 0; i < property->GetNumericKeyCount(); ++i) {
        int interpolation = 0;
        float time = 0.0f;
        float output = 0.0f;
        property->GetNumericKey(i, &interpolation, &time, &output);
        addPropertyKey(curve, interpolation, time, output);
    }
    // The link between value and animation. Without it the curve would be in the library, but
    // componentCurve would not find it when reading.
    bindCurve(component, curve);
}

// Writes four components and, when there are keys, one animation with four channels. Each colour
// key is split into four curve keys that share time and interpolation: a key at time 2 with (0.5,
// 0.2, 0.1, 1) puts 0.5 on the R curve, 0.2 on G, 0.1 on B and 1 on A, all at time 2.
// readColorValue relies on the four curves having equal key counts.
void writeColorValue(TProperty* property, FCDENode* value)
{
    float color[4];
    float defaults[4];
    property->GetColor(&color[0], &color[1], &color[2], &color[3]);
    property->GetDefaultColor(&defaults[0], &defaults[1], &defaults[2], &defaults[3]);
    // Kept until the end, because the curves can be bound only after the animation has been made.
    FCDENode* components[4];
    for (int c = 0; c < 4; ++c)
        components[c] =
            addValueComponent(value, kColorSids[c], CioExtraText::FromDouble(color[c]), CioExtraText::FromDouble(defaults[c]));
    if (property->GetColorKeyCount() == 0)
        return;
    FCDAnimation* animation = addPropertyAnimation(property, value, 4);
    for (int i = 0; i < property->GetColorKeyCount(); ++i) {
        int interpolation = 0;
        float time = 0.0f;
        float rgba[4];
        property->GetColorKey(i, &interpolation, &time, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
        for (int c = 0; c < 4; ++c)
            addPropertyKey(animation->GetChannel(size_t(c))->GetCurve(0), interpolation, time, rgba[c]);
    }
    for (int c = 0; c < 4; ++c)
        bindCurve(components[c], animation->GetChannel(size_t(c))->GetCurve(0));
}

// Adds the "value" element for every type. Types 6 to 8 (Node, Skeleton, Image) match none of the
// branches, so theirs has no "value_comp" children and carries at most the two references.
void writeValue(TProperty* property, FCDENode* element)
{
    FCDENode* value = element->AddChildNode("value");
    value->AddAttribute("sid", "prop_val");
    const std::string source = documentReference(property->GetSource());
    if (!source.empty())
        value->AddAttribute("source", source);
    const std::string morphTarget = documentReference(property->GetMorphTarget());
    if (!morphTarget.empty())
        value->AddAttribute("morph_target", morphTarget);
    const int type = property->GetPropertyType();
    if (isNumericType(type))
        writeNumericValue(property, value);
    else if (type == Color)
        writeColorValue(property, value);
    else if (type == String || type == File)
        addValueComponent(value, "Val", property->GetStringValue(), property->GetDefaultStringValue());
}

// Writes what ties the property to other objects, and the enum labels. Each child is added only
// when there is something to put in it, so Read treats all of them as optional.
void writeReferences(TProperty* property, FCDENode* element)
{
    if (property->GetEnumLabelCount() > 0) {
        FCDENode* items = element->AddChildNode("value_enum");
        for (int i = 0; i < property->GetEnumLabelCount(); ++i)
            items->AddParameter("enum", property->GetEnumLabel(i));
    }
    // The master is stored by its path, without a leading "#", unlike the node target below. A
    // master without a path still gets its element, with an empty target.
    if (ICioProperty* master = property->GetMaster())
        element->AddChildNode("master")->AddAttribute("target", master->GetPath() ? master->GetPath() : "");
    if (ICioNode* node = property->GetTargetNode()) {
        FCDENode* target = element->AddChildNode("target_node");
        const char* id = node->GetId();
        target->AddAttribute("node", std::string("#") + (id ? id : ""));
        target->AddAttribute("invalid_without_node", CioExtraText::FromBool(property->IsInvalidWithoutNode()));
    }
    if (property->GetLinkCount() > 0) {
        FCDENode* links = element->AddChildNode("links");
        for (int i = 0; i < property->GetLinkCount(); ++i)
            property->GetLink(i)->WriteExtra(links);
    }
}

// Takes the first "Val" component only and returns after it, so later duplicates are ignored.
// Without such a component the value, the default and the keys stay as they are.
void readNumericValue(TProperty* property, FCDENode* value)
{
    for (FCDENode* component : value->FindChildrenNodes("value_comp")) {
        if (component->ReadAttribute("sid") != "Val")
            continue;
        property->SetDefaultValue(CioExtraText::DoubleAttribute(component, "default"));
        if (!component->GetContent().empty())
            property->SetValue(CioExtraText::ToDouble(component->GetContent()));
        FCDAnimationCurve* curve = componentCurve(component);
        // The test of the curve is part of the loop condition, so a component without animation
        // simply adds no keys.
        for (size_t i = 0; curve && i < curve->GetKeyCount(); ++i) {
            const FCDAnimationKey* key = curve->GetKey(i);
            property->AddNumericKey(propertyInterpolation(key->interpolation), key->input, key->output);
        }
        return;
    }
}

void readColorValue(TProperty* property, FCDENode* value)
{
    float color[4];
    float defaults[4];
    // Starting from the property's present colours lets a partial element work: if only "R" is
    // there, green, blue and alpha go back into the property unchanged.
    property->GetColor(&color[0], &color[1], &color[2], &color[3]);
    property->GetDefaultColor(&defaults[0], &defaults[1], &defaults[2], &defaults[3]);
    FCDAnimationCurve* curves[4] = {nullptr, nullptr, nullptr, nullptr};
    for (FCDENode* component : value->FindChildrenNodes("value_comp")) {
        const int c = colorComponentOfSid(component->ReadAttribute("sid"));
        if (c < 0)
            continue;
        defaults[c] = float(CioExtraText::DoubleAttribute(component, "default"));
        if (!component->GetContent().empty())
            color[c] = float(CioExtraText::ToDouble(component->GetContent()));
        curves[c] = componentCurve(component);
    }
    property->SetColor(color[0], color[1], color[2], color[3]);
    property->SetDefaultColor(defaults[0], defaults[1], defaults[2], defaults[3]);
    // Colour keys need all four curves with the same number of keys, because they are joined by
    // index. R is tested for null first, before its count is compared with the others. With 3 keys
    // on R and 2 on G no key is added, though the colour set above stays.
    for (FCDAnimationCurve* curve : curves) {
        if (!curve || curve->GetKeyCount() != curves[0]->GetKeyCount())
            return;
    }
    for (size_t i = 0; i < curves[0]->GetKeyCount(); ++i) {
        const FCDAnimationKey* key = curves[0]->GetKey(i);
        // Time and interpolation come from the R curve alone; the other three give only their
        // outputs. This matches writeColorValue, which stores the same time and interpolation on
        // all four.
        property->AddColorKey(propertyInterpolation(key->interpolation), key->input, key->output, curves[1]->GetKey(i)->output,
                              curves[2]->GetKey(i)->output, curves[3]->GetKey(i)->output);
    }
}

// Goes on after a match, so with several "Val" components the last default and the last content
// that is not empty win.
void readStringValue(TProperty* property, FCDENode* value)
{
    for (FCDENode* component : value->FindChildrenNodes("value_comp")) {
        if (component->ReadAttribute("sid") != "Val")
            continue;
        property->SetDefaultStringValue(component->ReadAttribute("default").c_str());
        if (!component->GetContent().empty())
            property->SetStringValue(component->GetContent().c_str());
    }
}

void readValue(TProperty* property, FCDENode* value)
{
    TProperty::ReferenceIds& ids = property->GetReferenceIds();
    // Both ids are overwritten even when the attribute is absent, so a reference from an earlier
    // read does not linger.
    ids.source = value->ReadAttribute("source");
    ids.morphTarget = value->ReadAttribute("morph_target");
    const int type = property->GetPropertyType();
    if (isNumericType(type))
        readNumericValue(property, value);
    else if (type == Color)
        readColorValue(property, value);
    else if (type == String || type == File)
        readStringValue(property, value);
}

// Makes a link owned by the property for each "link" child, in any case, and skips children of
// other names. A link whose ReadExtra does not report CIO_OK is not added.
void readLinks(TProperty* property, FCDENode* links)
{
    for (size_t i = 0; i < links->GetChildNodeCount(); ++i) {
        FCDENode* child = links->GetChildNode(i);
        if (!CioExtraText::SameIgnoringCase(child->GetName(), "link"))
            continue;
        CioSmartPtr<TPropertyLink> link = new TPropertyLink(property);
        if (link->ReadExtra(child) == CIO_OK)
            property->AddReadLink(link.Get());
    }
}

} // namespace

// Every refusal that can be foreseen comes before the first change: a null parent, or keys without
// a document, leaves both the parent and the animation written earlier untouched.
unsigned long TPropertyElement::Write(TProperty* property, FCDENode* parent)
{
    if (!parent)
        return CIO_E_NULL_POINTER;
    // Keys become curves of the document's animation library: without a
    // document they would be lost, so nothing is written.
    if ((property->GetNumericKeyCount() > 0 || property->GetColorKeyCount() > 0) && !parent->GetDocument())
        return CIO_E_FAILED;
    // Done even if no new animation follows. A property that had keys at the last export and has
    // none now would otherwise keep its old animation in the library.
    property->ReplaceWrittenAnimation(nullptr);
    FCDENode* element = parent->AddChildNode("property");
    if (!element)
        return CIO_E_FAILED;
    element->AddAttribute("sid", property->GetName());
    element->AddAttribute("label", property->GetLabel());
    element->AddAttribute("property_type", TypeName(property->GetPropertyType()));
    element->AddAttribute("manipulator", CioExtraText::FromBool(property->IsManipulator()));
    element->AddParameter("group_path", property->GetGroupPath());
    addPropertyFlags(element->AddChildNode("accessibility"), {{"locked", property->IsLocked()},
                                                              {"hidden", property->IsHidden()},
                                                              {"user_property", property->IsUserProperty()},
                                                              {"can_animate", property->CanAnimate()}});
    addPropertyFlags(element->AddChildNode("favorite"),
                     {{"local", property->IsLocalFavorite()}, {"global", property->IsGlobalFavorite()}});
    FCDENode* mapping = element->AddChildNode("mapping");
    addPropertyFlags(mapping, {{"invalid_without_map", property->IsInvalidWithoutMap()}, {"mappable", property->IsMappable()}});
    const std::string image = documentReference(property->GetImage());
    if (!image.empty())
        mapping->AddAttribute("image", image);
    FCDENode* numeric = element->AddChildNode("numeric");
    numeric->AddAttribute("clamped", CioExtraText::FromBool(property->IsClamped()));
    const int interest = property->GetInterest();
    // Interest 1 gives "Y_INTEREST", while 3, 8 and -1 all give "NO_INTEREST", so the index stays
    // within the four names.
    numeric->AddAttribute("interest", kInterestNames[interest >= 0 && interest < 3 ? interest : 3]);
    numeric->AddAttribute("min", CioExtraText::FromDouble(property->GetMin()));
    numeric->AddAttribute("max", CioExtraText::FromDouble(property->GetMax()));
    numeric->AddAttribute("sensitivity", CioExtraText::FromDouble(property->GetSensitivity()));
    addPropertyFlags(numeric, {{"percent", property->IsPercent()}, {"modulo", property->IsModulo()}});
    writeValue(property, element);
    // The filter belongs to File properties only. Its type is checked against the three mode
    // names, so mode 2 gives "Dir" and mode 3 "Unknown".
    if (property->GetPropertyType() == File) {
        FCDENode* filter = element->AddParameter("file_filter", property->GetFileFilter());
        const int mode = property->GetFileFilterType();
        filter->AddAttribute("type", mode >= 0 && mode < 3 ? kFileModeNames[mode] : "Unknown");
    }
    writeReferences(property, element);
    return CIO_OK;
}

// Children may be missing: each block runs only if its child exists, so the settings of an absent
// child keep the values the property had. Only a missing element is a failure.
unsigned long TPropertyElement::Read(TProperty* property, FCDENode* element)
{
    if (!element)
        return CIO_E_FAILED;
    property->SetName(element->ReadAttribute("sid"));
    property->SetLabel(element->ReadAttribute("label").c_str());
    const std::string type = element->ReadAttribute("property_type");
    // This has to come before readValue, which picks the value format by the property's type. An
    // empty attribute keeps the present type, and a name not in the table becomes Float.
    if (!type.empty())
        property->SetPropertyType(indexOfName(type, kPropertyTypeNames, Float));
    property->SetManipulator(CioExtraText::BoolAttribute(element, "manipulator"));
    if (const FCDENode* filter = element->FindChildNode("file_filter")) {
        const std::string mode = filter->ReadAttribute("type");
        // An empty type keeps the present mode. Any name other than the three known ones, the
        // "Unknown" of Write included, is read as 1, "Open".
        if (!mode.empty())
            property->SetFileFilterType(indexOfName(mode, kFileModeNames, 1));
        if (!filter->GetContent().empty())
            property->SetFileFilter(filter->GetContent().c_str());
    }
    if (const FCDENode* group = element->FindChildNode("group_path")) {
        if (!group->GetContent().empty())
            property->SetGroupPath(group->GetContent().c_str());
    }
    if (const FCDENode* access = element->FindChildNode("accessibility")) {
        property->SetLocked(CioExtraText::BoolAttribute(access, "locked"));
        property->SetHidden(CioExtraText::BoolAttribute(access, "hidden"));
        property->SetUserProperty(CioExtraText::BoolAttribute(access, "user_property"));
        property->SetCanAnimate(CioExtraText::BoolAttribute(access, "can_animate"));
    }
    if (const FCDENode* favorite = element->FindChildNode("favorite")) {
        property->SetLocalFavorite(CioExtraText::BoolAttribute(favorite, "local"));
        property->SetGlobalFavorite(CioExtraText::BoolAttribute(favorite, "global"));
    }
    if (const FCDENode* mapping = element->FindChildNode("mapping")) {
        property->SetInvalidWithoutMap(CioExtraText::BoolAttribute(mapping, "invalid_without_map"));
        property->SetMappable(CioExtraText::BoolAttribute(mapping, "mappable"));
        // Kept as text, because the image it names may not have been read yet.
        property->GetReferenceIds().image = mapping->ReadAttribute("image");
    }
    if (const FCDENode* numeric = element->FindChildNode("numeric")) {
        const std::string interest = numeric->ReadAttribute("interest");
        if (!interest.empty())
            property->SetInterest(indexOfName(interest, kInterestNames, 3));
        property->SetClamped(CioExtraText::BoolAttribute(numeric, "clamped"));
        property->SetPercent(CioExtraText::BoolAttribute(numeric, "percent"));
        property->SetModulo(CioExtraText::BoolAttribute(numeric, "modulo"));
        property->SetMin(CioExtraText::DoubleAttribute(numeric, "min"));
        property->SetMax(CioExtraText::DoubleAttribute(numeric, "max"));
        property->SetSensitivity(float(CioExtraText::DoubleAttribute(numeric, "sensitivity")));
    }
    if (FCDENode* value = element->FindChildNode("value"))
        readValue(property, value);
    if (const FCDENode* items = element->FindChildNode("value_enum")) {
        // Labels are added in element order, which is the order Write gave them by index. Empty
        // ones are skipped, so the labels after them move up by one.
        for (FCDENode* item : items->FindChildrenNodes("enum")) {
            if (!item->GetContent().empty())
                property->AddEnumLabel(item->GetContent().c_str());
        }
    }
    if (const FCDENode* master = element->FindChildNode("master"))
        property->GetReferenceIds().masterPath = master->ReadAttribute("target");
    if (const FCDENode* target = element->FindChildNode("target_node")) {
        property->GetReferenceIds().targetNode = target->ReadAttribute("node");
        property->SetInvalidWithoutNode(CioExtraText::BoolAttribute(target, "invalid_without_node"));
    }
    if (FCDENode* links = element->FindChildNode("links"))
        readLinks(property, links);
    return CIO_OK;
}

// The bounds are checked first, so any number is allowed: 4 gives "NumericNode", 11 and -1 give
// "Unknown".
const char* TPropertyElement::TypeName(int type)
{
    return type >= 0 && type < kPropertyTypeCount ? kPropertyTypeNames[type] : "Unknown";
}

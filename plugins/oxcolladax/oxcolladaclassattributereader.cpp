/*
 * Builds an element from a document's custom settings: the class name picks a factory, the factory
 * makes the element, and the nested attribute group is copied into an OxSettings tree that the
 * element takes in. The class is checked before construction and again at the end. The copying is
 * recursive and can be used alone through readClassAttributes.
 */
#include "oxcolladaclassattributereader.h"

#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxcolladatext.h"
#include "oxelement.h"
#include "oxsettings.h"

#include <memory>

namespace {

// Setting types of a custom-settings group.
enum SettingType { StringSetting = 0, IntSetting = 1, BoolSetting = 2, FloatSetting = 3, NestedSettings = 4 };

// Nested groups deeper than this are not copied: a file cannot exhaust the stack.
constexpr int kMaxSettingsDepth = 64;

// The outermost group has depth 0, so groups down to depth 64 are copied. One at depth 65 is still
// stored under its key, but empty, because the call for it returns at once.
void copyGroup(ICioCustomSettings* source, OxSettings* target, int depth)
{
    if (!source || !target || depth > kMaxSettingsDepth)
        return;
    const int count = source->GetCount();
    for (int i = 0; i < count; ++i) {
        const char* key = source->GetKey(i);
        if (!key)
            continue;
        const QString name = OxColladaText::fromName(key);
        switch (source->GetTypeAt(i)) {
        case StringSetting:
            target->setStringValue(name, OxColladaText::fromName(source->GetString(key, nullptr)));
            break;
        case IntSetting:
            target->setIntValue(name, source->GetInt(key, 0));
            break;
        case BoolSetting:
            target->setBoolValue(name, source->GetBool(key, false));
            break;
        case FloatSetting:
            target->setFloatValue(name, source->GetFloat(key, 0.0f));
            break;
        case NestedSettings: {
            OxSettings nested;
            copyGroup(source->GetSettings(key), &nested, depth + 1);
            target->setSettingsValue(name, nested);
            break;
        }
        // An entry of an unknown type is left out, and the rest of the group is still copied.
        default:
            break;
        }
    }
}

} // namespace

OxElement* OxColladaClassAttributeReader::createClassFromExtras(ICioCustomSettings* settings, const char* requiredClass)
{
    if (!settings || !oxApp)
        return nullptr;
    const QString className = OxColladaText::fromName(settings->GetString("NuvoraClassName", nullptr));
    if (className.isEmpty())
        return nullptr;
    const OxClassFactory* factory = oxApp->findClassFactory(className);
    // Tested before anything is constructed, so that a file cannot run the constructor of any other class.
    if (!factory || !factory->provides("OxElement") || !factory->provides(requiredClass))
        return nullptr;
    // The unique_ptr deletes the element on each early return below; release() passes it to the
    // caller at the end.
    std::unique_ptr<OxElement> element(qobject_cast<OxElement*>(factory->newInstance()));
    if (!element)
        return nullptr;
    if (ICioCustomSettings* attributes = settings->GetSettings("OXAClassAttributes")) {
        OxSettings tree;
        readClassAttributes(attributes, &tree);
        // setAttributes may answer with a different element, which then replaces the first one;
        // reset deletes the old. On null the first element is kept.
        OxElement* holder = element->setAttributes(&tree);
        if (holder && holder != element.get())
            element.reset(holder);
    }
    // Needed again because the replacement did not come from the checked factory.
    if (!element->inherits(requiredClass))
        return nullptr;
    return element.release();
}

void OxColladaClassAttributeReader::readClassAttributes(ICioCustomSettings* source, OxSettings* target)
{
    copyGroup(source, target, 0);
}

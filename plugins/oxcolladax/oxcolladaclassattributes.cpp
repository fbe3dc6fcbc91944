/*
 * Records an element's class name and attributes in a document object's custom settings, under the
 * two keys that OxColladaClassAttributeReader looks up. The element first fills an OxSettings
 * tree, which copySettings then writes out group by group, so a key renamed here must be renamed
 * in the reader too.
 */
#include "oxcolladaclassattributes.h"

#include "oxcolladatext.h"
#include "oxelement.h"
#include "oxsettings.h"

void OxColladaClassAttributes::writeClassAttributes(OxElement* element, ICioPropertyHolder* holder)
{
    ICioCustomSettings* group = element && holder ? holder->GetCustomSettings() : nullptr;
    if (!group)
        return;
    // Written before the attributes are asked for, so an element without any still leaves its
    // class name.
    group->SetString("NuvoraClassName", element->metaObject()->className());
    OxSettings attributes;
    // Set before getAttributes, so the element finds the mode in the settings it fills. It counts
    // as one value in the test below and is copied with the others.
    attributes.setStringValue(QStringLiteral("AttributesMode"), QStringLiteral("ColladaExport"));
    element->getAttributes(&attributes);
    // The mode alone means the element reports no attributes.
    if (attributes.getNumValues() <= 1)
        return;
    if (ICioCustomSettings* copy = group->CreateSettings("OXAClassAttributes"))
        copySettings(attributes, copy);
}

void OxColladaClassAttributes::copySettings(const OxSettings& settings, ICioCustomSettings* group)
{
    for (int i = 0; i < settings.getNumValues(); ++i) {
        const QString key = settings.getKey(i);
        // Kept in a local so that the pointer from constData() stays valid through the calls
        // below.
        const QByteArray name = OxColladaText::name(key);
        switch (settings.getValueType(i)) {
        case OxSettings::StringValue:
            group->SetString(name.constData(), OxColladaText::name(settings.getStringValue(key)).constData());
            break;
        case OxSettings::IntValue:
            group->SetInt(name.constData(), settings.getIntValue(key));
            break;
        case OxSettings::BoolValue:
            group->SetBool(name.constData(), settings.getBoolValue(key));
            break;
        case OxSettings::FloatValue:
            group->SetFloat(name.constData(), double(settings.getFloatValue(key)));
            break;
        case OxSettings::SettingsValue:
            if (ICioCustomSettings* nested = group->CreateSettings(name.constData()))
                copySettings(*settings.getSettingsValue(key), nested);
            break;
        default:
            break;
        }
    }
}

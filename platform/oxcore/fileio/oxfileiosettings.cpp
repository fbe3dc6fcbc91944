/*
 * Holds a set of options whose overlay() copies another set's values into it key by key, each
 * through the accessors of its type.
 */
#include "oxfileiosettings.h"

OxFileIOSettings::OxFileIOSettings() = default;

OxFileIOSettings::OxFileIOSettings(const OxFileIOSettings& other) = default;

OxFileIOSettings& OxFileIOSettings::operator=(const OxFileIOSettings& other) = default;

OxFileIOSettings::~OxFileIOSettings() = default;

void OxFileIOSettings::overlay(const OxSettings& other)
{
    // With Scale 1 and SwapYZ set here, another set holding only Scale 2 changes Scale and leaves
    // SwapYZ.
    for (int i = 0; i < other.getNumValues(); ++i) {
        const QString key = other.getKey(i);
        switch (other.getValueType(i)) {
        case BoolValue:
            setBoolValue(key, other.getBoolValue(key));
            break;
        case IntValue:
            setIntValue(key, other.getIntValue(key));
            break;
        case FloatValue:
            setFloatValue(key, other.getFloatValue(key));
            break;
        case StringValue:
            setStringValue(key, other.getStringValue(key));
            break;
        case SettingsValue:
            setSettingsValue(key, *other.getSettingsValue(key));
            break;
        case NoValue:
            // An entry without a value does not clear the key here.
            break;
        }
    }
}

#pragma once

#include "oxsettings.h"

#include <QDataStream>
#include <QMetaType>

class OxClassFactory;
class OxShaderBrick;

// A brick class with optional attributes (a saved brick's): what the brick
// catalogue lists and the mixer inserts. A value type.
class OXCORE_EXPORT OxBrickFactory {
public:
    explicit OxBrickFactory(const OxClassFactory* factory = nullptr) : m_factory(factory) {}

    // A new brick of the class with the attributes, or null when the class
    // is missing or is no brick.
    OxShaderBrick* generateBrick() const;
    const OxClassFactory* getFactory() const { return m_factory; }
    void setClassFactory(const OxClassFactory* factory) { m_factory = factory; }
    OxSettings* getSettings() { return &m_settings; }
    const OxSettings* getSettings() const { return &m_settings; }

    // Registers the meta type "OxBrickFactory" (once).
    static void registerMetaType();

private:
    const OxClassFactory* m_factory;
    OxSettings m_settings;
};

// The form a catalogue drag carries: the class name and the attributes,
// never the factory's address, since any application can offer these bytes.
// A name that is no registered class reads as a factory without a class.
OXCORE_EXPORT QDataStream& operator<<(QDataStream& out, const OxBrickFactory& factory);
OXCORE_EXPORT QDataStream& operator>>(QDataStream& in, OxBrickFactory& factory);

Q_DECLARE_METATYPE(OxBrickFactory)

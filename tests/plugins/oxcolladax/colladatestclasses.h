#pragma once

#include "oxelement.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxsettings.h"

class OxPlugin;

// Classes a file may name in its class attributes, registered by a test
// plug-in, each counting how often it was constructed.
class ColladaTestNode : public OxNode {
    Q_OBJECT
public:
    ColladaTestNode();
    ~ColladaTestNode() override;
    // Keeps the attributes it was given; "replace" makes it hand back a new node instead.
    OxElement* setAttributes(const OxSettings* settings) override;

    static int constructed;
    static int destroyed;
    static OxSettings lastAttributes;
};

// An element that is no node.
class ColladaCountedElement : public OxElement {
    Q_OBJECT
public:
    ColladaCountedElement() { ++constructed; }
    static int constructed;
};

// A class that is no element at all.
class ColladaCountedObject : public QObject {
    Q_OBJECT
public:
    ColladaCountedObject() { ++constructed; }
    static int constructed;
};

class ColladaCountedMaterial : public OxMaterial {
    Q_OBJECT
public:
    ColladaCountedMaterial() { ++constructed; }
    static int constructed;
};

// Registers the classes above with the application once.
void registerColladaTestClasses();

#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"

#include <QList>
#include <QListIterator>

class OxElement;
class OxNode;
class OxProperty;

// The second pass over the exported properties, once every node, morph and
// material has its document object: masters, target nodes, property links
// and the object each property belongs to.
class OxColladaPropertyLinks : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // Links every exported property of the list; false at the first linked
    // property whose master was not exported.
    bool linkProperties(QListIterator<OxProperty*>& properties);
    bool linkElementProperties(OxElement* element);
    // The deformer's base and zone and the properties the node carries;
    // false when the node, or a deformer's base or zone, was not exported.
    bool linkNodeProperties(OxNode* node);

    // The node's own properties, its object's geometry control, and per
    // modifier a morph's or deformer's value channel or a joint's bend control.
    static void collectNodeProperties(OxNode* node, QList<OxProperty*>& properties);
    // The first property the node carries named exactly `name`, or null.
    static OxProperty* findNodeProperty(const QString& name, OxNode* node);
    static bool isMorphProperty(const OxProperty* property);
    static bool isNodeProperty(const OxProperty* property);
    static bool isWarpenProperty(const OxProperty* property);
    // The first node among the property's owner and the owner's element parents.
    static OxNode* getPropertyNode(const OxProperty* property);

private:
    void linkControllers(OxProperty* property, ICioProperty* target);
    void linkSource(OxProperty* property, ICioProperty* target);
    ICioNode* documentNode(OxElement* element) const;
};

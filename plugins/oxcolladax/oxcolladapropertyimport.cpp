/*
 * Walks the properties of a document object and gives each a counterpart on the scene element: a
 * property the element already has, the value channel of a new morph, or a newly made property.
 * The counterpart is entered in the shared import data under its document property and then filled
 * by OxColladaPropertyValueImport. Deformer links and a rig object's geometry control are only
 * noted in that data as pending. Matching and creation read the same table, indexed by the
 * document's type code, so a property found by name is used only when its class fits the code.
 */
#include "oxcolladapropertyimport.h"

#include "oxboolproperty.h"
#include "oxcolladaimportdata.h"
#include "oxcolladamorphimport.h"
#include "oxcolladapropertylinks.h"
#include "oxcolladapropertyvalueimport.h"
#include "oxcolladatext.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxfileproperty.h"
#include "oxfloatproperty.h"
#include "oximageproperty.h"
#include "oxintproperty.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxnodeproperty.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxskeletonproperty.h"
#include "oxstringproperty.h"

#include <climits>
#include <iterator>

namespace {

// A constructor has no address, so this gives the table a plain function pointer for each class.
template <class T> OxProperty* make()
{
    return new T;
}

// Per document type code: the class a property must have, and the maker of a new one.
struct PropertyType {
    const QMetaObject* meta;
    // Null where a property of the type can be matched but not made.
    OxProperty* (*create)();
};

// The position in the table is the type code, so the order must stay: 0 is a float, 3 an
// enumeration, 10 a file.
const PropertyType kPropertyTypes[] = {
    {&OxFloatProperty::staticMetaObject, make<OxFloatProperty>},
    {&OxIntProperty::staticMetaObject, make<OxIntProperty>},
    {&OxBoolProperty::staticMetaObject, make<OxBoolProperty>},
    // An enumeration without its items would offer nothing to choose.
    {&OxEnumProperty::staticMetaObject, nullptr},
    {&OxNumericNodeProperty::staticMetaObject, make<OxNumericNodeProperty>},
    {&OxColorProperty::staticMetaObject, make<OxColorProperty>},
    {&OxNodeProperty::staticMetaObject, make<OxNodeProperty>},
    {&OxSkeletonProperty::staticMetaObject, make<OxSkeletonProperty>},
    {&OxImageProperty::staticMetaObject, make<OxImageProperty>},
    {&OxStringProperty::staticMetaObject, make<OxStringProperty>},
    {&OxFileProperty::staticMetaObject, make<OxFileProperty>},
};

const PropertyType* propertyType(ICioProperty* property)
{
    const int code = property->GetPropertyType();
    // The code comes from the document, so both ends are checked: with eleven entries, 0 to 10
    // give an entry, while -1 and 11 give null.
    return code >= 0 && code < int(std::size(kPropertyTypes)) ? &kPropertyTypes[code] : nullptr;
}

// The index of the last property named "Bend"; INT_MAX without one.
int bendIndex(ICioPropertyHolder* holder)
{
    for (int i = holder->GetPropertyCount() - 1; i >= 0; --i) {
        ICioProperty* property = holder->GetProperty(i);
        if (property && qstrcmp(property->GetName(), "Bend") == 0)
            return i;
    }
    // Every index is below INT_MAX, so without a "Bend" all morphs count as standing before it.
    return INT_MAX;
}

template <class T> T* queryInterface(ICioDom* dom, const char* name)
{
    void* out = nullptr;
    return dom ? static_cast<T*>(dom->QueryInterface(name, &out)) : nullptr;
}

} // namespace

void OxColladaPropertyImport::importProperties(OxElement* element, ICioPropertyHolder* holder, bool rigNode, bool zoneScale)
{
    if (!element || !holder)
        return;
    const int bend = bendIndex(holder);
    // The modifier position for the next morph that stands before "Bend"; it rises by one with
    // each, which keeps them in document order.
    int morphPosition = 0;
    auto* node = qobject_cast<OxNode*>(element);
    const int count = holder->GetPropertyCount();
    for (int i = 0; i < count; ++i) {
        ICioProperty* property = holder->GetProperty(i);
        if (!property)
            continue;
        OxProperty* match = findMatchingProperty(element, property, rigNode);
        if (!match && node && property->GetSource()) {
            bool linked = false;
            match = importSourcedProperty(node, property, i < bend, morphPosition, linked);
            if (linked)
                continue;
        }
        if (!match) {
            // findMatchingProperty has just set this one aside and returned null; going on would
            // create a second geometry control.
            if (property == d.pendingGeometryControl)
                continue;
            QString name = OxColladaText::fromName(property->GetName());
            element->isPropertyNameUnique(name, true);
            match = createProperty(property, name);
            if (!match)
                continue;
            // A property the element turns down still belongs to this method and must be deleted
            // here.
            if (element->addProperty(match) != OxElement::PropertyAdded) {
                delete match;
                continue;
            }
        }
        // Matched properties pass through here as well as new ones, so an existing property takes
        // on the document's settings.
        d.importedProperties[property] = match;
        OxColladaPropertyValueImport(d).importPropertyValues(match, property, zoneScale);
    }
}

// Null with `linked` still false means neither case applied, and the caller goes on to create an
// ordinary property.
OxProperty* OxColladaPropertyImport::importSourcedProperty(OxNode* node, ICioProperty* property, bool beforeBend,
                                                           int& morphPosition, bool& linked)
{
    OxObject* object = node->getObject();
    if (property->GetMorphTarget() && object) {
        auto* morph = new OxMorph;
        morph->setName(
            OxColladaMorphImport::morphNameOf(queryInterface<ICioGeometry>(property->GetMorphTarget(), "ICioGeometry")));
        // With "Bend" at index 2, morphs at 0 and 1 become modifiers 0 and 1, while a morph at 3
        // is passed -1 instead of a position.
        object->addModifier(morph, beforeBend ? morphPosition++ : -1);
        return morph->getValueChannel();
    }
    ICioNode* source = queryInterface<ICioNode>(property->GetSource(), "ICioNode");
    if (source && source->IsDeformer()) {
        d.pendingDeformerLinks.push_back({CioSmartPtr<ICioProperty>(property), node, source});
        linked = true;
    }
    return nullptr;
}

// Besides searching, this notes a rig object's geometry control in the import data. A property of
// the right name but the wrong class gives null, so the caller makes a new one.
OxProperty* OxColladaPropertyImport::findMatchingProperty(OxElement* element, ICioProperty* property, bool rigNode)
{
    const QString name = OxColladaText::fromName(property->GetName());
    OxProperty* candidate = nullptr;
    if (auto* node = qobject_cast<OxNode*>(element)) {
        candidate = OxColladaPropertyLinks::findNodeProperty(name, node);
        OxObject* object = node->getObject();
        OxEnumProperty* control = object ? object->getGeometryControl() : nullptr;
        // The node search above also finds the geometry control, so without this test it would be
        // filled here.
        if (rigNode && control && control->getName() == name) {
            d.pendingGeometryControl = property;
            return nullptr;
        }
    } else {
        candidate = element->findProperty(name);
    }
    const PropertyType* type = propertyType(property);
    return candidate && type ? static_cast<OxProperty*>(type->meta->cast(candidate)) : nullptr;
}

OxProperty* OxColladaPropertyImport::createProperty(ICioProperty* property, const QString& name)
{
    const PropertyType* type = propertyType(property);
    OxProperty* made = type && type->create ? type->create() : nullptr;
    if (made)
        made->setName(name);
    return made;
}

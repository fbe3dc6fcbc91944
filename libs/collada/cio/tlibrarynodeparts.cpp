/*
 * Makes the objects that hang on nodes and other owners: transform wrappers, instances, rigs,
 * properties, settings and holders. Each method is a single step that passes its argument on
 * unchecked and keeps nothing, so one maker can serve the whole library. Callers reach it through
 * the installed TNodeParts, as TMaterial::Create does.
 */
#include "tlibrarynodeparts.h"

#include "ciotransformwrapper.h"
#include "tcamerainstance.h"
#include "tcustomsettings.h"
#include "tgeometryinstance.h"
#include "tlightinstance.h"
#include "tmorphinstance.h"
#include "tnodeinstance.h"
#include "tposerrig.h"
#include "tproperty.h"
#include "tpropertyholderobject.h"
#include "tskininstance.h"

ICioTransform* TLibraryNodeParts::MakeTransformWrapper(FCDTransform* transform)
{
    // No wrapper class is named here; the choice is left to CreateTransformWrapper.
    return CreateTransformWrapper(transform);
}

ICioGeometryInstance* TLibraryNodeParts::MakeGeometryInstance(ICioDom* node)
{
    return new TGeometryInstance(node);
}

ICioMorphInstance* TLibraryNodeParts::MakeMorphInstance(ICioDom* owner)
{
    return new TMorphInstance(owner);
}

ICioSkinInstance* TLibraryNodeParts::MakeSkinInstance(ICioNode* node)
{
    return new TSkinInstance(node);
}

ICioLightInstance* TLibraryNodeParts::MakeLightInstance(ICioNode* node)
{
    return new TLightInstance(node);
}

ICioCameraInstance* TLibraryNodeParts::MakeCameraInstance(ICioNode* node)
{
    return new TCameraInstance(node);
}

ICioNodeInstance* TLibraryNodeParts::MakeNodeInstance(ICioDom* node)
{
    return new TNodeInstance(node);
}

ICioPoserRig* TLibraryNodeParts::MakePoserRig(ICioNode* node)
{
    return new TPoserRig(node);
}

ICioProperty* TLibraryNodeParts::MakeProperty(const char* name, ICioPropertyHolder* holder)
{
    return new TProperty(name, holder);
}

// The owner need not be a node: TMaterial::Create passes the material itself.
ICioCustomSettings* TLibraryNodeParts::MakeCustomSettings(ICioDom* owner)
{
    return new TCustomSettings(owner);
}

// Made without an owner and returned as TPropertyHolderContent, not as a plain interface.
TPropertyHolderContent* TLibraryNodeParts::MakePropertyHolder()
{
    return new TPropertyHolderObject;
}

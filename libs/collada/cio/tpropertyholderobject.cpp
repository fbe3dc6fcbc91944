/*
 * Stores a holder's rig, settings and properties below a technique and restores them. Prototypes
 * for scene nodes and materials are registered during static initialisation, and Clone supplies
 * new objects from them. Read makes the parts through the installed TNodeParts without an owner;
 * ResolveContent of the base class hands the owner over later.
 */
#include "tpropertyholderobject.h"

#include "cioextradata.h"
#include "cioextratext.h"
#include "fcdetechnique.h"
#include "tnodeparts.h"

namespace {

// Scene nodes and materials the kit reads get a holder for their own data.
const bool kPropertyHolderObjectRegistered = (RegisterExtraPrototype("FCDSceneNode", new TPropertyHolderObject),
                                              RegisterExtraPrototype("FCDMaterial", new TPropertyHolderObject), true);

} // namespace

void TPropertyHolderObject::Write(FCDETechnique* technique)
{
    if (!technique)
        return;
    // The rig writes directly into the technique, while settings and properties each get an
    // element of their own.
    if (GetRig())
        GetRig()->WriteExtra(technique);
    ICioCustomSettings* settings = GetCustomSettings();
    if (settings && settings->GetCount() > 0) {
        FCDENode* element = technique->AddChildNode("custom_settings");
        element->AddAttribute("sid", "custom_settings");
        settings->WriteExtra(element);
    }
    if (Properties().GetCount() > 0) {
        FCDENode* element = technique->AddChildNode("properties");
        element->AddAttribute("sid", "properties");
        for (int i = 0; i < Properties().GetCount(); ++i) {
            if (Properties()[i])
                Properties()[i]->WriteExtra(element);
        }
    }
}

void TPropertyHolderObject::Read(FCDETechnique* technique)
{
    if (!technique)
        return;
    readRig(technique->FindChildNode("poser_rig"));
    readCustomSettings(technique->FindChildNode("custom_settings"));
    readProperties(technique->FindChildNode("properties"));
}

// The rig replaces the present one only after it has been read with CIO_OK, so a failed read keeps
// the old one.
void TPropertyHolderObject::readRig(FCDENode* element)
{
    TNodeParts* parts = TNodeParts::Installed();
    if (!element || !parts)
        return;
    CioSmartPtr<ICioPoserRig> rig = parts->MakePoserRig(nullptr);
    if (rig && rig->ReadExtra(element) == CIO_OK)
        SetRig(rig.Get());
}

void TPropertyHolderObject::readCustomSettings(FCDENode* element)
{
    TNodeParts* parts = TNodeParts::Installed();
    CioSmartPtr<ICioCustomSettings> settings = parts ? parts->MakeCustomSettings(nullptr) : nullptr;
    if (!settings)
        return;
    // Without an element the new, empty settings are installed. With one they must first read it
    // successfully; otherwise the present settings stay.
    if (!element || settings->ReadExtra(element) == CIO_OK)
        SetCustomSettings(settings.Get());
}

void TPropertyHolderObject::readProperties(FCDENode* element)
{
    TNodeParts* parts = TNodeParts::Installed();
    if (!element || !parts)
        return;
    for (size_t i = 0; i < element->GetChildNodeCount(); ++i) {
        FCDENode* child = element->GetChildNode(i);
        // Only "property" children become properties; others are foreign data.
        if (!CioExtraText::SameIgnoringCase(child->GetName(), "property"))
            continue;
        // The name comes from "sid" at creation, before ReadExtra fills in the rest.
        CioSmartPtr<ICioProperty> property = parts->MakeProperty(child->ReadAttribute("sid").c_str(), nullptr);
        if (property && property->ReadExtra(child) == CIO_OK)
            Properties().Add(property.Get());
    }
}

TExtraObject* TPropertyHolderObject::Clone()
{
    // The copy starts empty: no rig, settings, properties or owner are carried over.
    return new TPropertyHolderObject;
}

/*
 * Keeps a controller's skin or morph data in the kit's extra technique, handing the content itself
 * to the skin or morph object. When both are held, the skin is the one written and read.
 */
#include "tcontrollerobject.h"

#include "cioextradata.h"
#include "fcdetechnique.h"

namespace {

// Registration runs during static initialisation, through the comma expression; the constant
// exists just to trigger it.
const bool kControllerObjectRegistered = (RegisterExtraPrototype("FCDController", new TControllerObject), true);

} // namespace

TControllerObject::TControllerObject() = default;

TControllerObject::~TControllerObject() = default;

void TControllerObject::Write(FCDETechnique* technique)
{
    if (!technique)
        return;
    if (m_skin)
        m_skin->Write(technique->AddChildNode("skin_extra"));
    else if (m_morph)
        m_morph->Write(technique->AddChildNode("morph_extra"));
}

void TControllerObject::Read(FCDETechnique* technique)
{
    if (!technique)
        return;
    if (FCDENode* skin = technique->FindChildNode("skin_extra")) {
        m_skin = new TSkinObject;
        m_skin->Read(skin);
    } else if (FCDENode* morph = technique->FindChildNode("morph_extra")) {
        m_morph = new TMorphObject;
        m_morph->Read(morph);
    }
}

TExtraObject* TControllerObject::Clone()
{
    // The clone starts empty: neither the skin nor the morph data held here goes along.
    return new TControllerObject;
}

TSkinObject* TControllerObject::GetSkin() const
{
    return m_skin.Get();
}

void TControllerObject::SetSkin(TSkinObject* skin)
{
    m_skin = skin;
}

TMorphObject* TControllerObject::GetMorph() const
{
    return m_morph.Get();
}

void TControllerObject::SetMorph(TMorphObject* morph)
{
    m_morph = morph;
}

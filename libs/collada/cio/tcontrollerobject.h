#pragma once

#include "cioitemptr.h"
#include "textraobject.h"
#include "tmorphobject.h"
#include "tskinobject.h"

// The extra object of a controller: its skin data (`skin_extra`) or, for a
// morph controller, its sparse targets (`morph_extra`).
class TControllerObject : public TExtraObject {
public:
    TControllerObject();
    ~TControllerObject() override;

    // Writes `skin_extra` when skin data is held, else `morph_extra` when
    // morph data is held, else nothing.
    void Write(FCDETechnique* technique) override;
    // Reads `skin_extra` when present, else `morph_extra`, each into new data.
    void Read(FCDETechnique* technique) override;
    TExtraObject* Clone() override;

    TSkinObject* GetSkin() const;
    void SetSkin(TSkinObject* skin);
    TMorphObject* GetMorph() const;
    void SetMorph(TMorphObject* morph);

private:
    CioItemPtr<TSkinObject> m_skin;
    CioItemPtr<TMorphObject> m_morph;
};

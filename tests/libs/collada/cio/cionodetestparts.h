#pragma once

// Node parts for tests: transform wrappers that tell their kind, a rig that
// keeps its marks and a property holder that keeps its content without extra
// data; no instances, properties or settings. Installed for the life of the
// object.

#include "cioinstancelesstestparts.h"
#include "ciotestcounted.h"
#include "ciotestposerrig.h"
#include "fcdtransform.h"
#include "tpropertyholdercontent.h"

class CioTestTransform : public CioTestCounted<ICioTransform> {
public:
    explicit CioTestTransform(int kind) : m_kind(kind) {}
    int GetKind() override { return m_kind; }
    ICioAnimatedParameter* GetAnimatedParameter() override { return nullptr; }

private:
    int m_kind;
};

class CioNodeTestHolderContent : public TPropertyHolderContent {
public:
    void Write(FCDETechnique*) override {}
    void Read(FCDETechnique*) override {}
    TExtraObject* Clone() override { return new CioNodeTestHolderContent; }
};

class CioNodeTestParts : public CioInstancelessTestParts {
public:
    ICioTransform* MakeTransformWrapper(FCDTransform* transform) override
    {
        switch (transform ? transform->GetType() : FCDTransform::TYPE_COUNT) {
        case FCDTransform::TRANSLATION:
            return new CioTestTransform(0);
        case FCDTransform::ROTATION:
            return new CioTestTransform(1);
        case FCDTransform::SCALE:
            return new CioTestTransform(2);
        case FCDTransform::MATRIX:
            return new CioTestTransform(3);
        default:
            return nullptr;
        }
    }
    ICioPoserRig* MakePoserRig(ICioNode* node) override
    {
        auto* rig = new CioTestPoserRig;
        rig->SetNode(node);
        return rig;
    }
    ICioProperty* MakeProperty(const char*, ICioPropertyHolder*) override { return nullptr; }
    ICioCustomSettings* MakeCustomSettings(ICioDom*) override { return nullptr; }
    TPropertyHolderContent* MakePropertyHolder() override { return new CioNodeTestHolderContent; }
};

#pragma once

#include "icio.h"
#include "textraobject.h"

#include <string>
#include <utility>
#include <vector>

class FCDENode;

// The welds and Poser IK chains of a skin controller, kept in its "OXA"
// technique as the `welds` and `chains` children of `skin_extra`. Welds read
// from a file stay ids until the skin resolves them.
class TSkinObject : public TExtraObject {
public:
    TSkinObject();
    ~TSkinObject() override;

    // Writes into and reads from a `skin_extra` element.
    void Write(FCDENode* element);
    void Read(FCDENode* element);
    void Write(FCDETechnique* technique) override;
    void Read(FCDETechnique* technique) override;
    TExtraObject* Clone() override;

    // Both nodes are kept uncounted, as the skin's nodes live in its document.
    void AddWeld(ICioNode* bone, ICioNode* target);
    int GetWeldCount() const;
    std::pair<ICioNode*, ICioNode*> GetWeld(int index) const;
    // The (bone, target) ids as read, each with its leading "#".
    const std::vector<std::pair<std::string, std::string>>& GetReadWelds() const;
    void ClearReadWelds();

    void AddChain(ICioPoserIKChain* chain);
    int GetChainCount() const;
    ICioPoserIKChain* GetChain(int index) const;

private:
    std::vector<std::pair<std::string, std::string>> m_readWelds;
    std::vector<std::pair<ICioNode*, ICioNode*>> m_welds;
    TArray<CioSmartPtr<ICioPoserIKChain>> m_chains;
};

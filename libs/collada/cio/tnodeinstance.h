#pragma once

#include "fcdentityinstance.h"
#include "icio.h"
#include "tkitwrapper.h"

#include <memory>

// A COLLADA instance_node read from a file: bound by Attach, its node found
// by the kit entity's id in Resolve. It is never made on export and writes
// nothing to the extra tree.
class TNodeInstance : public TKitWrapper<ICioNodeInstance, FCDEntityInstance, CioQueryTable::Class::NodeInstance,
                                         ICioNodeInstance, ICioExtra, ICioDom> {
public:
    // owner: the node's ICioDom part, not counted.
    explicit TNodeInstance(ICioDom* owner);
    ~TNodeInstance() override;

    // Equal to a node instance whose node is equal to this one's (or none, both).
    bool IsEqual(ICioDom* other) override;
    // CIO_E_NULL_POINTER: node instances are only read.
    unsigned long Create() override;
    unsigned long Attach(void* native) override;
    unsigned long Resolve() override;
    ICioDocument* GetDocument() override;
    unsigned long WriteExtra(FCDENode* parent) override;
    unsigned long ReadExtra(FCDENode* node) override;

    ICioNode* GetNode() override;
    ICioDom* GetOwner() override;

private:
    struct Record;
    std::unique_ptr<Record> m_record;
};

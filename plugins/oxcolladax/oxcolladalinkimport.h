#pragma once

#include "oxcolladaimportdata.h"
#include "oxcolladapart.h"

class OxNumericProperty;
class OxPoserJointParam;
class OxProperty;
class OxWarpen;

// The last pass of an import, once every node and property of the document
// exists: joint parameters get their driving bones, deformers their base and
// zone, pending deformer links their modifier, and imported properties their
// target nodes, masters and ERC links. A master or link that would close a
// cycle is refused by the core; the pass logs it and goes on.
class OxColladaLinkImport : public OxColladaPart<OxColladaImportData> {
public:
    using OxColladaPart::OxColladaPart;

    // The pass; it may take `steps` steps of the import's progress.
    void resolveLinks(int steps);
    // Target node, master and ERC links of one imported property.
    void importPropertyLinks(OxProperty* property, ICioProperty* source);

private:
    void bindJointDriver(const ICioUnknown* key, OxPoserJointParam* param);
    void bindWarpenParts(const ICioUnknown* key, OxWarpen* deformer);
    void applyDeformerLink(const OxColladaPendingDeformerLink& link);
    void linkMaster(OxNumericProperty* property, ICioProperty* source);
    void addERCLinks(OxNumericProperty* property, ICioProperty* source);
    static void logRefusedCycle(const OxProperty* property, const OxProperty* other);
};

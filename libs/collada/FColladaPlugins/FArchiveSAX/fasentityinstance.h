#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "faspostprocessed.h"

class FCDEntityInstance;

// Reads an instance element: the url of its entity, its sid and name, its
// extra. The entity may come later in the file, so what depends on it is
// settled in PostProcess; the handler lives on the post-process list.
class OXACOLLADA_EXPORT FASEntityInstance : public FASPostProcessed<FASDocObject> {
public:
    FASEntityInstance(FASImportDocument& importDocument, FCDEntityInstance* instance);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;
    // An entity whose extra names a "target" node makes the instancing node
    // aim at that node.
    bool PostProcess() override;

protected:
    FCDEntityInstance* GetInstance() const { return m_instance; }

private:
    FCDEntityInstance* m_instance;
};

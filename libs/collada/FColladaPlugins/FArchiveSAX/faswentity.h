#pragma once

#include "OxaCollada_export.h"
#include <string>

#include "faswdocobject.h"
#include "fcdparameteranimatablet.h"

class FCDENode;
class FCDETechnique;
class FCDEntity;

// The writer of a library entity. Each kind's writer opens its element,
// calls WriteEntityStart, writes its content, calls WriteEntityEnd and
// closes the element.
class OXACOLLADA_EXPORT FASWEntity : public FASWDocObject {
public:
    FASWEntity(FASExportDocument& exportDocument, FCDEntity* entity) : FASWDocObject(exportDocument), m_entity(entity) {}

protected:
    FCDEntity* GetEntity() const { return m_entity; }

    // Id and name attributes, the id on the target path, the asset.
    void WriteEntityStart()
    {
        WriteEntityAttributes();
        WriteEntityHead();
    }
    // The two steps of WriteEntityStart, for kinds with attributes of their own between them.
    void WriteEntityAttributes();
    void WriteEntityHead();
    // The note (as a temporary extra node), the extra, the id off the path.
    void WriteEntityEnd();
    // A parameter of the technique holding the content, carrying the
    // value's animation so it is written animated; removed again when the
    // export ends.
    FCDENode* AddAnimatedTemporaryNode(FCDETechnique* technique, const char* name, const std::string& content,
                                       FCDParameterAnimatableFloat& value);

private:
    FCDEntity* m_entity;
};

/*
 * Builds COLLADA documents in memory, element by element, so that import passes can be called on
 * them without a hand-written file. The constructor puts a new document with one scene into the
 * import state, and the factory methods add elements and return raw pointers. m_held keeps a
 * reference to the nodes, materials, geometries and morphs made here, so those pointers stay valid
 * until reload() or the destructor lets them go.
 */
#include "colladaimportdocument.h"

#include "oxcolladatext.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"

ColladaImportDocument::ColladaImportDocument(double unitScale)
{
    newDocument();
    state.document->CreateScene("scene", m_scene.Slot());
    state.unitScale = unitScale;
}

void ColladaImportDocument::newDocument()
{
    // The slot takes the one reference the library hands out; the document it
    // held is let go first.
    state.document = nullptr;
    *state.document.Slot() = CioCreateDocument();
    state.document->NewDocument(nullptr);
}

ColladaImportDocument::~ColladaImportDocument()
{
    // Elements are let go first, then the scene, and the state with its document last, so nothing
    // held here outlives the document.
    m_held.clear();
    m_scene = nullptr;
    state.clear();
}

ICioNode* ColladaImportDocument::node(const char* id)
{
    CioSmartPtr<ICioNode> made;
    m_scene->CreateNode(id, made.Slot());
    m_held.append(CioSmartPtr<ICioUnknown>(made.Get()));
    return made.Get();
}

ICioMaterial* ColladaImportDocument::material(const char* id)
{
    CioSmartPtr<ICioMaterial> made;
    state.document->CreateMaterial(id, made.Slot());
    m_held.append(CioSmartPtr<ICioUnknown>(made.Get()));
    return made.Get();
}

// Nothing goes into m_held here: the local pointer drops its reference on return, so the result is
// good only while the holder keeps the property.
ICioProperty* ColladaImportDocument::property(ICioPropertyHolder* holder, const char* name, int type, double value)
{
    CioSmartPtr<ICioProperty> made;
    holder->CreateProperty(name, made.Slot());
    made->SetPropertyType(type);
    made->SetValue(value);
    return made.Get();
}

ICioGeometry* ColladaImportDocument::geometry(const char* id, std::initializer_list<OxVec3> positions, const char* name)
{
    CioSmartPtr<ICioGeometry> made;
    state.document->CreateGeometry(id, made.Slot());
    if (name)
        made->SetName(name);
    ICioFloat3Source* source = made->GetPositions();
    for (const OxVec3& position : positions)
        source->AddValue(position.x, position.y, position.z);
    m_held.append(CioSmartPtr<ICioUnknown>(made.Get()));
    return made.Get();
}

// The base's id is made from the morph's: a morph "m" gets an empty geometry "m-base", which is
// held as well.
ICioMorph* ColladaImportDocument::morph(const char* id, int method)
{
    CioSmartPtr<ICioMorph> made;
    state.document->CreateMorph(id, made.Slot());
    made->SetMethod(method);
    // A morph takes full targets once it has a base.
    made->SetBase(geometry((QByteArray(id) + "-base").constData(), {}));
    m_held.append(CioSmartPtr<ICioUnknown>(made.Get()));
    return made.Get();
}

void ColladaImportDocument::addSparseTarget(ICioMorph* morph, ICioGeometry* target, std::initializer_list<int> indices,
                                            int vertexCount)
{
    CioSmartPtr<ICioIntSource> source;
    morph->AddSparseTarget(target, (QByteArray(target->GetId()) + "-indices").constData(), source.Slot(), 1.0f, vertexCount);
    for (int index : indices)
        source->AddValue(index);
}

OxObject* ColladaImportDocument::objectWithBase(const QList<OxVec3>& vertices)
{
    auto* mesh = new OxPolyMesh;
    for (const OxVec3& vertex : vertices)
        mesh->addVertex(vertex);
    auto* shape = new OxPolyShape(QStringLiteral("base"));
    shape->setPolyMesh(mesh);
    auto* object = new OxObject(QStringLiteral("object"));
    object->addShape(shape);
    return object;
}

// A failed save returns false with the old document and its elements still in place. After a save
// that worked, pointers handed out earlier are no longer held, so look elements up again in
// state.document. The scene pointer is not set again, so node() cannot be used from then on.
bool ColladaImportDocument::reload(const QString& path)
{
    const QByteArray file = OxColladaText::path(path);
    state.document->SetWriteExtraData(true);
    if (state.document->Save(file.constData()) != CIO_OK)
        return false;
    m_held.clear();
    m_scene = nullptr;
    newDocument();
    return state.document->Load(file.constData()) == CIO_OK;
}

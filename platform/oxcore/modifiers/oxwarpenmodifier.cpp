#include "oxwarpenmodifier.h"

#include "oxassertcast.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxscenekeys.h"
#include "oxvertexmesh.h"
#include "oxwarpen.h"

OxWarpenModifier::OxWarpenModifier(OxWarpen* warpen) : m_warpen(warpen)
{
    m_value = new OxFloatProperty(OxSceneKeys::kMorphValue, true, false, 1.0f);
    m_value->setLabel(QStringLiteral("Value"));
    addProperty(m_value);
}

unsigned int OxWarpenModifier::apply(OxVertexMesh& mesh, const OxNode&, OxTime time) const
{
    const float value = m_value->getValue(time);
    if (!m_warpen || value == 0.0f)
        return 0;
    OxVec3* vertices = mesh.getVerticesPtr();
    for (int i = 0; i < mesh.getNumVertices(); ++i)
        vertices[i] += m_warpen->displacementAt(vertices[i], time) * value;
    return 0;
}

void OxWarpenModifier::save(OxOutFile* file)
{
    OxModifier::save(file);
    file->writePointerSection(SectionWarpen, m_warpen, 0);
}

bool OxWarpenModifier::loadSection(OxInFile* file, short id)
{
    if (id != SectionWarpen)
        return OxModifier::loadSection(file, id);
    file->readPointer();
    return true;
}

void OxWarpenModifier::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionWarpen)
        m_warpen = OxAssertCast<OxWarpen>(object);
    else
        OxModifier::setPointer(file, id, index, object);
}

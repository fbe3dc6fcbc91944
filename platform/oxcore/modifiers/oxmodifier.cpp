/*
 * Gives modifiers their change signal, their saved flag and a general inverse. The inverse treats
 * apply as a black box: it starts from a guess, runs apply on shifted clones of the mesh, and
 * corrects each vertex until the result matches the input.
 */
#include "oxmodifier.h"

#include "oxinfile.h"
#include "oxmatrix3.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxproperty.h"
#include "oxvertexmesh.h"

#include <algorithm>
#include <cmath>
#include <memory>

OxModifier::OxModifier(const QString& name) : OxElement(name)
{
    // Connected in the base constructor, so properties that a derived constructor adds later are
    // covered too.
    connect(this, &OxElement::propertyAdded, this, [this](OxProperty* property) {
        connect(property, &OxProperty::currentValueChanged, this, &OxModifier::modifierChanged);
    });
}

OxObject* OxModifier::getObject() const
{
    return qobject_cast<OxObject*>(parent());
}

unsigned int OxModifier::applyInverse(OxVertexMesh& mesh, const OxNode& node, OxTime time) const
{
    return invertByIteration(mesh, node, time, OxMatrix3());
}

unsigned int OxModifier::invertByIteration(OxVertexMesh& mesh, const OxNode& node, OxTime time, const OxMatrix3& guess) const
{
    constexpr int kMaxSteps = 30;
    constexpr float kTolerance = 1e-6f;
    // Long enough for float round-off, short enough to follow a bend.
    constexpr float kProbe = 0.01f;
    // Kept apart because the mesh's own vertices are overwritten with the current solution.
    const QVector<OxVec3> target = mesh.getVertices();
    const int count = target.size();
    OxVec3* solution = mesh.getVerticesPtr();
    for (int i = 0; i < count; ++i)
        solution[i] = guess * target.at(i);
    // Shifts a clone of the current solution as a whole and applies the modifier to it, so one
    // call probes all vertices at once. A step needs four calls, one unshifted and one for each
    // axis.
    const auto image = [&](const OxVec3& offset, std::unique_ptr<OxVertexMesh>& result) {
        result.reset(mesh.clone());
        if (offset != OxVec3())
            result->translate(offset);
        return apply(*result, node, time);
    };
    for (int step = 0; step < kMaxSteps; ++step) {
        // Newton steps, each vertex's Jacobian taken from probes along the axes.
        std::unique_ptr<OxVertexMesh> images[4];
        const OxVec3 offsets[4] = {OxVec3(), OxVec3(kProbe, 0, 0), OxVec3(0, kProbe, 0), OxVec3(0, 0, kProbe)};
        for (int k = 0; k < 4; ++k) {
            // When the modifier rejects the mesh, the vertices go back to what the caller passed
            // in.
            if (const unsigned int code = image(offsets[k], images[k])) {
                std::copy(target.cbegin(), target.cend(), mesh.getVerticesPtr());
                return code;
            }
        }
        float worst = 0.0f;
        solution = mesh.getVerticesPtr();
        for (int i = 0; i < count; ++i) {
            const OxVec3 at = images[0]->getVertex(i);
            const OxVec3 residual = target.at(i) - at;
            // Measured before this step's correction, so the correction is still added in the step
            // that meets the tolerance.
            worst = std::max({worst, std::abs(residual.x), std::abs(residual.y), std::abs(residual.z)});
            OxMatrix3 jacobian;
            // Row k is the movement of the image per unit along axis k. If apply doubles x, a
            // probe of 0.01 moves the image by 0.02, row 0 is (2, 0, 0), and a residual of 0.5
            // corrects x by 0.25.
            for (int k = 0; k < 3; ++k)
                jacobian.setRow(k, (images[k + 1]->getVertex(i) - at) / kProbe);
            // Where apply flattens the space around a vertex the Jacobian has no usable inverse,
            // and the guess carries the residual back instead.
            const bool solvable = std::abs(jacobian.determinant()) > 1e-6f;
            solution[i] += solvable ? jacobian.inverse().transformVector(residual) : guess.transformVector(residual);
        }
        if (worst <= kTolerance)
            break;
    }
    return 0;
}

void OxModifier::save(OxOutFile* file)
{
    OxElement::save(file);
    // Written only when set; a file without the section leaves the flag at its default, false.
    if (m_weightMapModifier)
        file->writeBoolSection(SectionModifierFlags, true);
}

bool OxModifier::loadSection(OxInFile* file, short id)
{
    if (id != SectionModifierFlags)
        return OxElement::loadSection(file, id);
    m_weightMapModifier = file->readBool();
    return true;
}

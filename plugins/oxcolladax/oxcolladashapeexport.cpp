/*
 * Turns an object's shapes into document geometries and puts instances of them on a node or a rig.
 * Both entry points, exportObjectShape and exportAltShape, first get a geometry from
 * exportGeometry, which reuses a recorded one or fills a new one through accumulateShape. They
 * then ask selectMorph whether a morph fits: if so, createMorph builds a morph on the geometry and
 * a morph instance shows it, otherwise a plain geometry instance does. Geometries and morphs made
 * on the way are entered in tables in d, which the whole export shares.
 */
#include "oxcolladashapeexport.h"

#include "oxbone.h"
#include "oxcolladaexportoptions.h"
#include "oxcolladamaterialbinding.h"
#include "oxcolladameshexport.h"
#include "oxcolladamorphexport.h"
#include "oxcolladascalebake.h"
#include "oxcolladatext.h"
#include "oxgeomevaluator.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxpolyshape.h"
#include "oxsubdshape.h"
#include "oxtsharedpointer.h"

namespace {

// Origins closer than this share one geometry.
constexpr float kSameOrigin = 0.0001f;

float distance(const float (&a)[3], const OxVec3& b)
{
    return (OxVec3(a[0], a[1], a[2]) - b).length();
}

} // namespace

// Looks the mesh up in d.geometries first and records a new geometry only once it has been filled,
// so a failed attempt is not found by a later call. On a hit `baseName` goes unused: the geometry
// keeps the id its first user gave it.
ICioGeometry* OxColladaShapeExport::exportGeometry(OxShape* shape, const QString& baseName, const OxVec3& origin)
{
    OxGeometry* mesh = shape ? shape->getGeometry() : nullptr;
    if (!mesh || !d.document)
        return nullptr;
    for (int i = 0; i < d.geometries.getNum(); ++i) {
        const OxColladaGeometry& record = d.geometries[i];
        // In profile 0 the mesh alone decides, since positions are written without regard to the
        // origin. Otherwise the origin counts too: nodes at y = 100 and y = 100.00005 share a
        // geometry, while one at y = 101 gets its own.
        if (record.mesh == mesh && (d.options.profile == 0 || distance(record.origin, origin) < kSameOrigin))
            return record.geometry;
    }
    CioSmartPtr<ICioGeometry> geometry;
    const QByteArray id = OxColladaText::name(baseName + QStringLiteral("-geom"));
    if (d.document->CreateGeometry(id.constData(), geometry.Slot()) != CIO_OK || !geometry)
        return nullptr;
    CioSmartPtr<ICioGeometryAccumulator> accumulator = CioCreateGeometryAccumulator();
    if (!accumulator || !accumulateShape(shape, qobject_cast<OxObject*>(shape->getElementParent()), accumulator, geometry.Get()))
        return nullptr;
    // Outside the enhanced profile the node carries its origin, so the
    // positions are written relative to it, exactly.
    if (d.options.profile != 0 && origin != OxVec3())
        accumulator->Translate(-origin.x, -origin.y, -origin.z);
    // The shift has to come before this call, which writes the collected data to the geometry.
    // With the origin at y = 100, a vertex at y = 105 is written at y = 5.
    accumulator->WriteTo(geometry);
    OxColladaGeometry record;
    record.mesh = mesh;
    record.geometry = geometry.Get();
    record.origin[0] = origin.x;
    record.origin[1] = origin.y;
    record.origin[2] = origin.z;
    d.geometries.add(record);
    return geometry.Get();
}

bool OxColladaShapeExport::accumulateShape(OxShape* shape, OxObject* object, ICioGeometryAccumulator* accumulator,
                                           ICioUnknown* owner)
{
    if (!shape)
        return false;
    // Materials are registered before the mesh is looked at, so a failure here stops the shape,
    // while a shape of another kind than the two below, or one without a mesh, still succeeds with
    // nothing but its materials.
    if (!OxColladaMaterialBinding(d).registerShapeMaterials(shape, accumulator, owner))
        return false;
    auto* subd = qobject_cast<OxSubDShape*>(shape);
    if (!subd && !qobject_cast<OxPolyShape*>(shape))
        return true;
    OxTSharedPointer<OxVertexMesh> mesh(shape->getGeometry());
    if (!mesh)
        return true;
    const bool bakeModifiers = d.options.useModifierLists && !d.bakeSet.isEmpty();
    const bool parentIsBone = object && qobject_cast<OxBone*>(object->getElementParent());
    // A polygon shape gets its scale baked only under a bone parent, a subdivision shape under any
    // parent.
    const bool bakeScale = d.options.bakeScale && (subd || parentIsBone);
    // Baking works on a copy: the scene's mesh stays as it is.
    if (bakeModifiers || bakeScale)
        mesh.reset(mesh->clone());
    OxColladaMeshExport meshes(d);
    // Modifiers go first, so the scale acts on their result, and the move to world space comes
    // after both.
    if (bakeModifiers)
        meshes.applyBakedModifiers(mesh.get(), object);
    if (bakeScale)
        OxColladaScaleBake(d).bakeScale(mesh.get(), object);
    // The figure's skin then binds its joints as they stand (OxColladaFigureExport): its bones leave posed.
    if (bakeScale && parentIsBone)
        OxGeomEvaluator::toWorld(*mesh, *object->getNode(), OxColladaExportOptions::exportTime(d.options));
    if (subd)
        return meshes.exportSubDMesh(qobject_cast<OxSubDMesh*>(mesh.get()), shape, accumulator);
    return meshes.exportPolyMesh(qobject_cast<OxPolyMesh*>(mesh.get()), shape, accumulator);
}

OxMorph* OxColladaShapeExport::selectMorph(OxObject* object, ICioGeometry* geometry, bool useMorphSet) const
{
    ICioFloat3Source* positions = geometry ? geometry->GetPositions() : nullptr;
    if (!object || !positions)
        return nullptr;
    const int positionCount = positions->GetCount();
    QListIterator<OxModifier*> modifiers = object->modifierIterator();
    while (modifiers.hasNext()) {
        auto* morph = qobject_cast<OxMorph*>(modifiers.next());
        const OxMorphDeltas* deltas = morph ? morph->getDeltas() : nullptr;
        if (!deltas)
            continue;
        const int count = deltas->getVertCount();
        // A morph without a vertex count (zero or less) fits any geometry. With 1200 positions,
        // deltas for 1200 or 0 vertices pass and deltas for 800 are skipped.
        if ((count <= 0 || count == positionCount) && (!useMorphSet || d.morphSet.contains(morph)))
            return morph;
    }
    return nullptr;
}

ICioMorph* OxColladaShapeExport::createMorph(OxShape* shape, OxObject* object, ICioGeometry* geometry, const QString& name)
{
    CioSmartPtr<ICioMorphAccumulator> accumulator = CioCreateMorphAccumulator(d.document);
    if (!accumulator)
        return nullptr;
    // This program's own profile keeps its sparse targets, which live in its
    // extras; files for other programs carry no extras, so they get whole targets.
    const bool sparse = d.options.profile == 0;
    accumulator->SetMethod(sparse ? 1 : 0);
    if (!OxColladaMorphExport(d).exportMorphs(shape, object, shape, accumulator.Get(), name))
        return nullptr;
    CioSmartPtr<ICioMorph> morph;
    if (d.document->CreateMorph(OxColladaText::name(name).constData(), morph.Slot()) != CIO_OK || !morph)
        return nullptr;
    morph->SetBase(geometry);
    accumulator->WriteTo(morph);
    if (sparse && accumulator->GetTargetCount() > 0)
        d.ownFormMorphs << name;
    // Entered under the shape, so a second morph made for the same shape replaces the first in the
    // table.
    d.morphs[shape] = static_cast<ICioUnknown*>(morph.Get());
    return morph.Get();
}

void OxColladaShapeExport::noteLeftOutMorphs(OxNode* node, OxObject* object)
{
    // Without the lists nothing was chosen, so no morph counts as left out.
    if (!d.options.useModifierLists)
        return;
    QListIterator<OxModifier*> modifiers = object->modifierIterator();
    while (modifiers.hasNext()) {
        auto* morph = qobject_cast<OxMorph*>(modifiers.next());
        if (morph && !d.morphSet.contains(morph) && !d.bakeSet.contains(morph))
            d.leftOutMorphs << QStringLiteral("%1: %2").arg(node->getName(), morph->getName());
    }
}

bool OxColladaShapeExport::exportObjectShape(OxNode* node, ICioNode* documentNode)
{
    if (!d.document || !node || !documentNode)
        return false;
    OxObject* object = node->getObject();
    OxShape* shape = object ? object->getCurrentShape() : nullptr;
    if (!shape)
        return true;
    ICioGeometry* geometry = exportGeometry(shape, OxColladaText::fromName(documentNode->GetId()), node->getOrigin());
    // A null geometry is a failure only when the shape has a mesh; a shape without one has nothing
    // to show and counts as done.
    if (!geometry)
        return !shape->getGeometry();
    const QByteArray instanceName = OxColladaText::name(shape->getName());
    OxColladaMaterialBinding binding(d);
    noteLeftOutMorphs(node, object);
    // The morph found serves only as a yes or no here; createMorph is given the whole object and
    // collects the targets itself.
    if (selectMorph(object, geometry, d.options.useModifierLists)) {
        ICioMorph* morph = createMorph(shape, object, geometry, node->getName() + QStringLiteral("_morph"));
        CioSmartPtr<ICioMorphInstance> instance;
        if (!morph || documentNode->CreateMorphInstance(instance.Slot()) != CIO_OK || !instance)
            return false;
        instance->SetMorph(morph);
        instance->SetName(instanceName.constData());
        return binding.bindMorphInstanceMaterials(shape, instance);
    }
    CioSmartPtr<ICioGeometryInstance> instance;
    if (documentNode->CreateGeometryInstance(instance.Slot()) != CIO_OK || !instance)
        return false;
    instance->SetGeometry(geometry);
    instance->SetName(instanceName.constData());
    return binding.bindGeometryInstanceMaterials(shape, instance);
}

bool OxColladaShapeExport::exportAltShape(OxShape* shape, OxObject* object, ICioPoserRig* rig, OxNode* node)
{
    if (!shape || !rig || !node)
        return false;
    // The shape's name is part of the id, so alternates of one node with different names stay
    // apart: node "Hip" with shape "Low" gives the geometry "Hip_alt_Low-geom" and the morph
    // "Hip_alt_Low_morph".
    const QString name = node->getName() + QStringLiteral("_alt_") + shape->getName();
    ICioGeometry* geometry = exportGeometry(shape, name, node->getOrigin());
    if (!geometry)
        return !shape->getGeometry();
    const QByteArray instanceName = OxColladaText::name(shape->getName());
    OxColladaMaterialBinding binding(d);
    // The chosen morph set is not consulted for this test: any morph whose count fits is enough
    // for a morph instance.
    if (selectMorph(object, geometry, false)) {
        ICioMorph* morph = createMorph(shape, object, geometry, name + QStringLiteral("_morph"));
        CioSmartPtr<ICioMorphInstance> instance;
        if (!morph || rig->AddAltMorph(morph, instance.Slot()) != CIO_OK || !instance)
            return false;
        if (!binding.bindMorphInstanceMaterials(shape, instance))
            return false;
        instance->SetName(instanceName.constData());
        return true;
    }
    CioSmartPtr<ICioGeometryInstance> instance;
    if (rig->AddAltGeometry(geometry, instance.Slot()) != CIO_OK || !instance)
        return false;
    instance->SetName(instanceName.constData());
    return binding.bindGeometryInstanceMaterials(shape, instance);
}

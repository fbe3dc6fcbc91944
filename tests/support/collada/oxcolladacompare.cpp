#include "oxcolladacompare.h"

#include "fcdanimation.h"
#include "fcdanimationclip.h"
#include "fcdasset.h"
#include "fcdassetcontributor.h"
#include "fcdcamera.h"
#include "fcdcontroller.h"
#include "fcdeffect.h"
#include "fcdemitter.h"
#include "fcdenode.h"
#include "fcdentity.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdforcefield.h"
#include "fcdgeometry.h"
#include "fcdimage.h"
#include "fcdlight.h"
#include "fcdmaterial.h"
#include "fcdocument.h"
#include "fcdphysicsmaterial.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsscene.h"
#include "fcdscenenode.h"
#include "fustringconversion.h"

namespace {
std::string countText(size_t count)
{
    return std::to_string(count);
}
} // namespace

void OxColladaCompare::differ(const std::string& where, const std::string& expected, const std::string& actual)
{
    if (expected != actual)
        m_differences.push_back(where + ": expected \"" + expected + "\", found \"" + actual + "\"");
}

void OxColladaCompare::compareAsset(const std::string& where, const FCDAsset* expected, const FCDAsset* actual)
{
    if (expected == nullptr || actual == nullptr) {
        differ(where, expected ? "asset" : "none", actual ? "asset" : "none");
        return;
    }
    differ(where + "/contributors", countText(expected->GetContributorCount()), countText(actual->GetContributorCount()));
    for (size_t i = 0; i < std::min(expected->GetContributorCount(), actual->GetContributorCount()); ++i) {
        const FCDAssetContributor* e = expected->GetContributor(i);
        const FCDAssetContributor* a = actual->GetContributor(i);
        const std::string at = where + "/contributor[" + std::to_string(i) + "]";
        differ(at + "/author", e->GetAuthor(), a->GetAuthor());
        differ(at + "/authoring_tool", e->GetAuthoringTool(), a->GetAuthoringTool());
        differ(at + "/comments", e->GetComments(), a->GetComments());
        differ(at + "/copyright", e->GetCopyright(), a->GetCopyright());
        differ(at + "/source_data", e->GetSourceData(), a->GetSourceData());
    }
    differ(where + "/created", expected->GetCreationDateTime().ToString(), actual->GetCreationDateTime().ToString());
    if (m_compareModified)
        differ(where + "/modified", expected->GetModifiedDateTime().ToString(), actual->GetModifiedDateTime().ToString());
    differ(where + "/keywords", expected->GetKeywords(), actual->GetKeywords());
    differ(where + "/revision", expected->GetRevision(), actual->GetRevision());
    differ(where + "/subject", expected->GetSubject(), actual->GetSubject());
    differ(where + "/title", expected->GetTitle(), actual->GetTitle());
    differ(where + "/has_units", countText(expected->HasUnits()), countText(actual->HasUnits()));
    if (expected->HasUnits() && actual->HasUnits()) {
        differ(where + "/unit_name", expected->GetUnitName(), actual->GetUnitName());
        differ(where + "/unit_meter", FUStringConversion::ToString(expected->GetUnitConversionFactor()),
               FUStringConversion::ToString(actual->GetUnitConversionFactor()));
    }
    differ(where + "/has_up_axis", countText(expected->HasUpAxis()), countText(actual->HasUpAxis()));
    if (expected->HasUpAxis() && actual->HasUpAxis())
        differ(where + "/up_axis", FUStringConversion::ToString(expected->GetUpAxis()),
               FUStringConversion::ToString(actual->GetUpAxis()));
}

void OxColladaCompare::compareNode(const std::string& where, const FCDENode* expected, const FCDENode* actual)
{
    const std::string at = where + "/" + expected->GetName();
    differ(at + " name", expected->GetName(), actual->GetName());
    differ(at + " content", expected->GetContent(), actual->GetContent());
    differ(at + " attributes", countText(expected->GetAttributeCount()), countText(actual->GetAttributeCount()));
    for (size_t i = 0; i < std::min(expected->GetAttributeCount(), actual->GetAttributeCount()); ++i) {
        const FCDEAttribute& e = expected->GetAttribute(i);
        const FCDEAttribute& a = actual->GetAttribute(i);
        differ(at + " attribute[" + std::to_string(i) + "]", e.name + "=" + e.value, a.name + "=" + a.value);
    }
    differ(at + " children", countText(expected->GetChildNodeCount()), countText(actual->GetChildNodeCount()));
    for (size_t i = 0; i < std::min(expected->GetChildNodeCount(), actual->GetChildNodeCount()); ++i)
        compareNode(at, expected->GetChildNode(i), actual->GetChildNode(i));
}

void OxColladaCompare::compareExtra(const std::string& where, const FCDExtra* expected, const FCDExtra* actual)
{
    // Types without techniques are not written, so only the others count.
    const auto typesWithContent = [](const FCDExtra* extra) {
        std::vector<const FCDEType*> types;
        for (size_t i = 0; i < extra->GetTypeCount(); ++i)
            if (extra->GetType(i)->GetTechniqueCount() > 0)
                types.push_back(extra->GetType(i));
        return types;
    };
    const std::vector<const FCDEType*> e = typesWithContent(expected);
    const std::vector<const FCDEType*> a = typesWithContent(actual);
    differ(where + "/extra types", countText(e.size()), countText(a.size()));
    for (size_t t = 0; t < std::min(e.size(), a.size()); ++t) {
        const std::string at = where + "/extra[" + e[t]->GetName() + "]";
        differ(at + " type", e[t]->GetName(), a[t]->GetName());
        differ(at + " techniques", countText(e[t]->GetTechniqueCount()), countText(a[t]->GetTechniqueCount()));
        for (size_t i = 0; i < std::min(e[t]->GetTechniqueCount(), a[t]->GetTechniqueCount()); ++i) {
            const FCDETechnique* et = e[t]->GetTechnique(i);
            const FCDETechnique* at2 = a[t]->GetTechnique(i);
            differ(at + " profile", et->GetProfile(), at2->GetProfile());
            compareNode(at + "/" + et->GetProfile(), et, at2);
        }
    }
}

void OxColladaCompare::compareEntity(const std::string& where, FCDEntity* expected, FCDEntity* actual)
{
    const std::string at = where + "/" + expected->GetDaeId();
    differ(at + " id", expected->GetDaeId(), actual->GetDaeId());
    differ(at + " name", expected->GetName(), actual->GetName());
    differ(at + " note", expected->GetNote(), actual->GetNote());
    if (expected->GetAsset() != nullptr || actual->GetAsset() != nullptr)
        compareAsset(at + "/asset", expected->GetAsset(), actual->GetAsset());
    compareExtra(at, expected->GetExtra(), actual->GetExtra());
}

template <class T>
void OxColladaCompare::compareLibrary(const std::string& where, const FCDLibrary<T>* expected, const FCDLibrary<T>* actual)
{
    if (expected->GetAsset() != nullptr || actual->GetAsset() != nullptr)
        compareAsset(where + "/asset", expected->GetAsset(), actual->GetAsset());
    compareExtra(where, expected->GetExtra(), actual->GetExtra());
    differ(where + " entities", countText(expected->GetEntityCount()), countText(actual->GetEntityCount()));
    for (size_t i = 0; i < std::min(expected->GetEntityCount(), actual->GetEntityCount()); ++i)
        compareEntity(where, expected->GetEntity(i), actual->GetEntity(i));
}

std::vector<std::string> OxColladaCompare::compare(const FCDocument& expected, const FCDocument& actual)
{
    m_differences.clear();
    differ("version", expected.GetVersion().ToString(), actual.GetVersion().ToString());
    compareAsset("asset", expected.GetAsset(), actual.GetAsset());
    compareExtra("document", expected.GetExtra(), actual.GetExtra());
    compareLibrary("animation_clips", expected.GetAnimationClipLibrary(), actual.GetAnimationClipLibrary());
    compareLibrary("animations", expected.GetAnimationLibrary(), actual.GetAnimationLibrary());
    compareLibrary("cameras", expected.GetCameraLibrary(), actual.GetCameraLibrary());
    compareLibrary("controllers", expected.GetControllerLibrary(), actual.GetControllerLibrary());
    compareLibrary("effects", expected.GetEffectLibrary(), actual.GetEffectLibrary());
    compareLibrary("emitters", expected.GetEmitterLibrary(), actual.GetEmitterLibrary());
    compareLibrary("force_fields", expected.GetForceFieldLibrary(), actual.GetForceFieldLibrary());
    compareLibrary("geometries", expected.GetGeometryLibrary(), actual.GetGeometryLibrary());
    compareLibrary("images", expected.GetImageLibrary(), actual.GetImageLibrary());
    compareLibrary("lights", expected.GetLightLibrary(), actual.GetLightLibrary());
    compareLibrary("materials", expected.GetMaterialLibrary(), actual.GetMaterialLibrary());
    compareLibrary("visual_scenes", expected.GetVisualSceneLibrary(), actual.GetVisualSceneLibrary());
    compareLibrary("physics_materials", expected.GetPhysicsMaterialLibrary(), actual.GetPhysicsMaterialLibrary());
    compareLibrary("physics_models", expected.GetPhysicsModelLibrary(), actual.GetPhysicsModelLibrary());
    compareLibrary("physics_scenes", expected.GetPhysicsSceneLibrary(), actual.GetPhysicsSceneLibrary());
    return m_differences;
}

#include "fascontrollerinstance.h"

#include <cstring>

#include "fasprimitivedirect.h"
#include "fcdcontrollerinstance.h"
#include "fuuri.h"

FASControllerInstance::FASControllerInstance(FASImportDocument& importDocument, FCDControllerInstance* instance)
    : FASGeometryInstance(importDocument, instance), m_controllerInstance(instance)
{
}

bool FASControllerInstance::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "skeleton") == 0) {
        m_skeletons.emplace_back();
        PushChild(new FASPrimitiveDirect<std::string>(GetImportDocument(), m_skeletons.back()));
        return true;
    }
    return FASGeometryInstance::ChildElement(name, attributes);
}

bool FASControllerInstance::EndElement()
{
    std::vector<FUUri> roots;
    roots.reserve(m_skeletons.size());
    for (const std::string& skeleton : m_skeletons)
        roots.emplace_back(skeleton);
    m_controllerInstance->SetSkeletonRoots(roots);
    return FASGeometryInstance::EndElement();
}

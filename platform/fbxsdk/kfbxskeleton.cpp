/*
 * Makes bones owned by the manager, each with a LimbLength property starting at 1.
 */
#include "kfbxskeleton.h"

#include "kfbxsdkmanager.h"

KFbxSkeleton* KFbxSkeleton::create(KFbxSdkManager* manager, const QString& name)
{
    auto* skeleton = manager->adopt(new KFbxSkeleton(manager, name));
    // setLimbLength and getLimbLength find the property by this name, so both must match.
    skeleton->declareProperty(KFbxPropertyDefinition::number("LimbLength", 1));
    return skeleton;
}

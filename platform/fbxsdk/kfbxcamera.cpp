/*
 * Builds cameras whose settings live entirely in declared properties, with no fields of their own.
 * create() declares each property with its default, and the setters later find them again by name,
 * so a name must be spelled the same in both places.
 */
#include "kfbxcamera.h"

#include "kfbxsdkmanager.h"

KFbxCamera* KFbxCamera::create(KFbxSdkManager* manager, const QString& name)
{
    auto* camera = manager->adopt(new KFbxCamera(manager, name));
    using D = KFbxPropertyDefinition;
    camera->declareProperty(D::vector("InterestPosition", 0, 0, 0, "Vector|", true));
    // Enum properties hold the plain number, here 0 for perspective.
    camera->declareProperty(KFbxPropertyDefinition::of("CameraProjectionType", D::Enum, int(ePERSPECTIVE)));
    camera->declareProperty(KFbxPropertyDefinition::of("AspectRatioMode", D::Enum, int(eWINDOW_SIZE)));
    camera->declareProperty(D::number("AspectWidth", 320));
    camera->declareProperty(D::number("AspectHeight", 200));
    camera->declareProperty(D::number("NearPlane", 10));
    camera->declareProperty(D::number("FarPlane", 4000));
    camera->declareProperty(D::number("FieldOfView", 25.114999, true));
    camera->declareProperty(D::number("FocalLength", 34.89327, true));
    camera->declareProperty(D::number("OrthoZoom", 1));
    return camera;
}

// Mode and sizes are stored together but independently: eFIXED_RATIO with 16 and 9 stores 1, 16
// and 9, and no ratio is computed.
void KFbxCamera::setAspect(EAspectRatioMode mode, double width, double height)
{
    findProperty(QStringLiteral("AspectRatioMode")).set(int(mode));
    findProperty(QStringLiteral("AspectWidth")).set(width);
    findProperty(QStringLiteral("AspectHeight")).set(height);
}

void KFbxCamera::setNearPlane(double distance)
{
    findProperty(QStringLiteral("NearPlane")).set(distance);
}

void KFbxCamera::setFarPlane(double distance)
{
    findProperty(QStringLiteral("FarPlane")).set(distance);
}

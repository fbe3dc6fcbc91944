#include "oxcoreclasses.h"

#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxaudioclip.h"
#include "oxbackdrop.h"
#include "oxbasiccamera.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxbrickcamera.h"
#include "oxbrickfactory.h"
#include "oxbrickgroup.h"
#include "oxbricklight.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxcolorproperty.h"
#include "oxcontentmgr.h"
#include "oxdefaultinparam.h"
#include "oxdefaultmaterial.h"
#include "oxdistantlight.h"
#include "oxdynlodhandler.h"
#include "oxelementdata.h"
#include "oxenumparam.h"
#include "oxenumproperty.h"
#include "oxerclink.h"
#include "oxfileproperty.h"
#include "oxgeomsourcefiledata.h"
#include "oxhelpmgr.h"
#include "oximagemgr.h"
#include "oximageproperty.h"
#include "oxintproperty.h"
#include "oxmap.h"
#include "oxmorph.h"
#include "oxmorphclassfactory.h"
#include "oxmorphdeltas.h"
#include "oxmrmmesh.h"
#include "oxmrmshape.h"
#include "oxnodeproperty.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxoutparam.h"
#include "oxpointlight.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxposerbendparam.h"
#include "oxposercurve.h"
#include "oxposerikchain.h"
#include "oxposerikchains.h"
#include "oxposeriktargetflag.h"
#include "oxposerjoint.h"
#include "oxposersmoothscale.h"
#include "oxposertwistparam.h"
#include "oxpropertygroup.h"
#include "oxpropertyparam.h"
#include "oxrenderer.h"
#include "oxrenderhandler.h"
#include "oxrendermgr.h"
#include "oxscene.h"
#include "oxshaderbrick.h"
#include "oxskeleton.h"
#include "oxskeletonproperty.h"
#include "oxsourcefiledata.h"
#include "oxspotlight.h"
#include "oxstringproperty.h"
#include "oxsubdmesh.h"
#include "oxsubdshape.h"
#include "oxtclassfactory.h"
#include "oxtexture.h"
#include "oxtexturebakermgr.h"
#include "oxvec3param.h"
#include "oxvertexmap.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpensplinescript.h"
#include "oxwarpenzone.h"
#include "oxweightmap.h"
#include "oxweightmapvalues.h"
#include "oxweld.h"

#include <QScriptContext>
#include <QScriptEngine>
#include <memory>
#include <vector>

namespace {
// Classes the core stores in scene files, each with a fixed identifier.
template <class T> std::unique_ptr<OxClassFactory> oxCoreFactory(unsigned int number)
{
    return std::make_unique<OxTClassFactory<T>>(OxGUID::fromLegacyClassID(0x4E560000u + number));
}

// zone.getSpline() in scripts: the zone's falloff spline as an object.
QScriptValue oxScriptZoneSpline(QScriptContext* context, QScriptEngine* engine)
{
    auto* zone = qobject_cast<OxWarpenZone*>(context->thisObject().toQObject());
    if (!zone)
        return context->throwError(QStringLiteral("getSpline() is called on a Warpen zone"));
    return engine->newQObject(new OxWarpenSplineScript(zone), QScriptEngine::ScriptOwnership);
}

// Abstract bases are never made by name but are handed to scripts.
template <class T> void oxRegisterScriptPointer(QScriptEngine* engine)
{
    qScriptRegisterMetaType<T*>(engine, &OxTCustomClassFactory<T>::toScriptValue, &OxTCustomClassFactory<T>::fromScriptValue);
}

// OxBrickMaterial.convertDefaultMaterial(material) in scripts: the new brick
// material, or null when no plug-in converts.
QScriptValue oxScriptConvertDefaultMaterial(QScriptContext* context, QScriptEngine* engine)
{
    auto* material = qobject_cast<OxDefaultMaterial*>(context->argument(0).toQObject());
    if (!material)
        return context->throwError(QScriptContext::TypeError,
                                   QStringLiteral("OxBrickMaterial.convertDefaultMaterial needs an OxDefaultMaterial"));
    OxBrickMaterial* converted = OxBrickMaterial::convertDefaultMaterial(material);
    return converted ? engine->newQObject(converted) : QScriptValue(QScriptValue::NullValue);
}

// Scene.getLightList() and Scene.getCameraList() in scripts: arrays of the
// scene's lights and cameras, in scene order.
template <class Element> QScriptValue oxScriptElementArray(QScriptEngine* engine, const QList<Element*>& elements)
{
    QScriptValue array = engine->newArray(uint(elements.size()));
    for (int i = 0; i < elements.size(); ++i)
        array.setProperty(quint32(i), engine->newQObject(elements.at(i)));
    return array;
}

QScriptValue oxScriptSceneLightList(QScriptContext* context, QScriptEngine* engine)
{
    const auto* scene = qobject_cast<OxScene*>(context->thisObject().toQObject());
    return scene ? oxScriptElementArray(engine, scene->getLightList()) : engine->newArray();
}

QScriptValue oxScriptSceneCameraList(QScriptContext* context, QScriptEngine* engine)
{
    const auto* scene = qobject_cast<OxScene*>(context->thisObject().toQObject());
    return scene ? oxScriptElementArray(engine, scene->getCameraList()) : engine->newArray();
}

std::vector<std::unique_ptr<OxClassFactory>> oxMakeCoreFactories()
{
    std::vector<std::unique_ptr<OxClassFactory>> f;
    f.push_back(oxCoreFactory<OxScene>(1));
    f.push_back(oxCoreFactory<OxElement>(2));
    f.push_back(oxCoreFactory<OxElementData>(3));
    f.push_back(oxCoreFactory<OxNode>(10));
    f.push_back(oxCoreFactory<OxSkeleton>(11));
    f.push_back(oxCoreFactory<OxBone>(12));
    f.push_back(oxCoreFactory<OxWeld>(13));
    f.push_back(oxCoreFactory<OxLight>(14));
    f.push_back(oxCoreFactory<OxDistantLight>(15));
    f.push_back(oxCoreFactory<OxSpotLight>(16));
    f.push_back(oxCoreFactory<OxPointLight>(17));
    f.push_back(oxCoreFactory<OxCamera>(18));
    f.push_back(oxCoreFactory<OxBasicCamera>(19));
    f.push_back(oxCoreFactory<OxObject>(30));
    f.push_back(oxCoreFactory<OxShape>(31));
    f.push_back(oxCoreFactory<OxPolyShape>(32));
    f.push_back(oxCoreFactory<OxVertexMesh>(33));
    f.push_back(oxCoreFactory<OxPolyMesh>(34));
    f.push_back(oxCoreFactory<OxMap>(35));
    f.push_back(oxCoreFactory<OxSubDShape>(36));
    f.push_back(oxCoreFactory<OxSubDMesh>(37));
    // Scripts build UV sets with `new OxVertexMap`; a set never added to a
    // geometry goes with the script's last reference.
    f.push_back(std::make_unique<OxTClassFactory<OxVertexMap>>(OxGUID::fromLegacyClassID(0x4E560000u + 38),
                                                               QScriptEngine::AutoOwnership));
    f.push_back(oxCoreFactory<OxMRMShape>(39));
    f.push_back(oxCoreFactory<OxMRMMesh>(40));
    f.push_back(oxCoreFactory<OxDynLodHandler>(45));
    f.push_back(std::make_unique<OxMorphClassFactory>(OxGUID::fromLegacyClassID(0x4E560000u + 50)));
    f.push_back(oxCoreFactory<OxMorphDeltas>(51));
    f.push_back(oxCoreFactory<OxPoserJoint>(52));
    f.push_back(oxCoreFactory<OxPoserBendParam>(53));
    f.push_back(oxCoreFactory<OxPoserTwistParam>(54));
    f.push_back(oxCoreFactory<OxPoserSmoothScale>(55));
    f.push_back(oxCoreFactory<OxPoserCurve>(56));
    f.push_back(oxCoreFactory<OxWarpen>(57));
    f.push_back(oxCoreFactory<OxWarpenBase>(58));
    f.push_back(oxCoreFactory<OxWarpenZone>(59));
    f.push_back(oxCoreFactory<OxWarpenModifier>(60));
    f.push_back(oxCoreFactory<OxPoserIKChains>(61));
    f.push_back(oxCoreFactory<OxPoserIKChain>(62));
    f.push_back(oxCoreFactory<OxPoserIKTargetFlag>(63));
    f.push_back(oxCoreFactory<OxSourceFileData>(64));
    f.push_back(oxCoreFactory<OxGeomSourceFileData>(65));
    f.push_back(oxCoreFactory<OxWeightMap>(66));
    f.push_back(oxCoreFactory<OxWeightMapValues>(67));
    f.push_back(oxCoreFactory<OxMaterial>(70));
    f.push_back(oxCoreFactory<OxDefaultMaterial>(71));
    f.push_back(oxCoreFactory<OxTexture>(72));
    f.push_back(oxCoreFactory<OxAudioClip>(73));
    f.push_back(oxCoreFactory<OxFloatProperty>(80));
    f.push_back(oxCoreFactory<OxIntProperty>(81));
    f.push_back(oxCoreFactory<OxBoolProperty>(82));
    f.push_back(oxCoreFactory<OxEnumProperty>(83));
    f.push_back(oxCoreFactory<OxColorProperty>(84));
    f.push_back(oxCoreFactory<OxStringProperty>(85));
    f.push_back(oxCoreFactory<OxFileProperty>(86));
    f.push_back(oxCoreFactory<OxImageProperty>(87));
    f.push_back(oxCoreFactory<OxNodeProperty>(88));
    f.push_back(oxCoreFactory<OxSkeletonProperty>(89));
    f.push_back(oxCoreFactory<OxNumericNodeProperty>(90));
    f.push_back(oxCoreFactory<OxERCLink>(91));
    f.push_back(oxCoreFactory<OxBrickParam>(100));
    f.push_back(oxCoreFactory<OxPropertyParam>(101));
    f.push_back(oxCoreFactory<OxDefaultInParam>(102));
    f.push_back(oxCoreFactory<OxOutParam>(103));
    f.push_back(oxCoreFactory<OxVec3Param>(104));
    f.push_back(oxCoreFactory<OxEnumParam>(105));
    f.push_back(oxCoreFactory<OxBrickMaterial>(110));
    f.push_back(oxCoreFactory<OxBrickLight>(111));
    f.push_back(oxCoreFactory<OxBrickCamera>(112));
    f.push_back(oxCoreFactory<OxBrickGroup>(113));
    return f;
}
} // namespace

void oxRegisterCoreClasses(OxApp* app)
{
    // The factories live as long as the process: plug-ins and scripts keep
    // pointers to them.
    static std::vector<std::unique_ptr<OxClassFactory>> factories = oxMakeCoreFactories();
    for (const auto& factory : factories)
        app->registerClassFactory(factory.get());
    // Textures are shared per file through the image manager.
    if (!OxImageMgr::instance())
        app->registerStaticObject(new OxImageMgr);
    QScriptEngine* engine = app->getScriptEngine();
    oxRegisterScriptPointer<OxBase>(engine);
    oxRegisterScriptPointer<OxProperty>(engine);
    oxRegisterScriptPointer<OxNumericProperty>(engine);
    oxRegisterScriptPointer<OxPropertyController>(engine);
    oxRegisterScriptPointer<OxPropertyGroup>(engine);
    oxRegisterScriptPointer<OxModifier>(engine);
    oxRegisterScriptPointer<OxPoserJointParam>(engine);
    oxRegisterScriptPointer<OxGeometry>(engine);
    oxRegisterScriptPointer<OxRenderMgr>(engine);
    oxRegisterScriptPointer<OxRenderer>(engine);
    oxRegisterScriptPointer<OxRenderHandler>(engine);
    oxRegisterScriptPointer<OxTextureBakerMgr>(engine);
    oxRegisterScriptPointer<OxAbstractTextureBaker>(engine);
    oxRegisterScriptPointer<OxHelpMgr>(engine);
    oxRegisterScriptPointer<OxContentMgr>(engine);
    oxRegisterScriptPointer<OxBackdrop>(engine);
    oxRegisterScriptPointer<OxShaderBrick>(engine);
    // The shader mixer hands brick users and brick classes around in variants.
    qRegisterMetaType<IOxBrickUser*>("IOxBrickUser*");
    OxBrickFactory::registerMetaType();
    QScriptValue zonePrototype = engine->newObject();
    zonePrototype.setProperty(QStringLiteral("getSpline"), engine->newFunction(oxScriptZoneSpline, 0));
    engine->setDefaultPrototype(qMetaTypeId<OxWarpenZone*>(), zonePrototype);
    // Times (key times, ranges) reach scripts as the numbers they are.
    qRegisterMetaType<OxTime>("OxTime");
    engine->globalObject()
        .property(QStringLiteral("OxBrickMaterial"))
        .setProperty(QStringLiteral("convertDefaultMaterial"), engine->newFunction(oxScriptConvertDefaultMaterial, 1));
    if (oxScene) {
        QScriptValue scene = engine->newQObject(oxScene);
        scene.setProperty(QStringLiteral("getLightList"), engine->newFunction(oxScriptSceneLightList, 0));
        scene.setProperty(QStringLiteral("getCameraList"), engine->newFunction(oxScriptSceneCameraList, 0));
        engine->globalObject().setProperty(QStringLiteral("Scene"), scene);
    }
}

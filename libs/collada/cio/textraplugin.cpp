#include "textraplugin.h"

#include "cioextradata.h"
#include "fcdetechnique.h"
#include "fcollada.h"
#include "fcolladapluginmanager.h"
#include "textraobject.h"
#include "textraobjecttrackable.h"

namespace {

bool& extraPluginWritesData()
{
    static bool write = true;
    return write;
}

} // namespace

FUTrackable* TExtraPlugin::ImportTechnique(FCDETechnique* technique, FUObject* parent)
{
    if (!technique || !parent)
        return nullptr;
    TExtraObject* object = CreateExtraObject(parent->GetObjectType().GetTypeName());
    if (!object)
        return nullptr;
    // The trackable takes the only reference, also when Read throws.
    TExtraObjectTrackable* trackable = new TExtraObjectTrackable(object);
    try {
        object->Read(technique);
    } catch (...) {
        trackable->Release();
        throw;
    }
    return trackable;
}

void TExtraPlugin::ExportTechnique(FCDETechnique* technique, FUTrackable* data)
{
    TExtraObjectTrackable* trackable = FUDynamicCast<TExtraObjectTrackable>(data);
    if (!extraPluginWritesData() || !technique || !trackable || !trackable->GetExtraObject())
        return;
    trackable->GetExtraObject()->Write(technique);
}

void TExtraPlugin::RegisterWithKit()
{
    FColladaPluginManager* manager = FCollada::GetPluginManager();
    if (manager && !manager->FindExtraTechnique("OXA"))
        manager->AddPlugin(new TExtraPlugin);
}

void TExtraPlugin::SetWriteExtraData(bool write)
{
    extraPluginWritesData() = write;
}

bool TExtraPlugin::GetWriteExtraData()
{
    return extraPluginWritesData();
}

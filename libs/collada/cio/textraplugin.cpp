/*
 * Turns a kit technique into an extra object on load and lets that object write itself back on
 * save. Import picks the object's class by the type name of the technique's owner, and wraps it in
 * a trackable, the form in which export expects its data. One process-wide flag decides whether
 * export writes.
 */
#include "textraplugin.h"

#include "cioextradata.h"
#include "fcdetechnique.h"
#include "fcollada.h"
#include "fcolladapluginmanager.h"
#include "textraobject.h"
#include "textraobjecttrackable.h"

#include <memory>

namespace {

// Kit objects are given up through Release, so unique_ptr needs this in place of delete.
struct ExtraPluginRelease {
    void operator()(FUObject* object) const { object->Release(); }
};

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
    // The trackable holds the only reference, and is released should Read throw.
    std::unique_ptr<TExtraObjectTrackable, ExtraPluginRelease> trackable(new TExtraObjectTrackable(object));
    object->Read(technique);
    return trackable.release();
}

void TExtraPlugin::ExportTechnique(FCDETechnique* technique, FUTrackable* data)
{
    // The cast gives null for data of another class, which is then left alone.
    TExtraObjectTrackable* trackable = FUDynamicCast<TExtraObjectTrackable>(data);
    if (!technique || !trackable || !trackable->GetExtraObject())
        return;
    // A save without the extras leaves the technique out of the file, not only its content.
    technique->SetTransientFlag(!extraPluginWritesData());
    if (extraPluginWritesData())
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

/*
 * Keeps a process-wide table of extra object prototypes and ties extra objects to entities. An
 * object hangs on the "OXA" technique inside a TExtraObjectTrackable, which attaching creates and
 * finding unwraps again.
 */
#include "cioextradata.h"

#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "textraobject.h"
#include "textraobjecttrackable.h"

#include <map>
#include <string>

namespace {

// Never destroyed: prototypes registered by static initialisation of other
// files stay valid through the end of the process.
std::map<std::string, TExtraObject*>& extraPrototypes()
{
    static auto* prototypes = new std::map<std::string, TExtraObject*>;
    return *prototypes;
}

} // namespace

void RegisterExtraPrototype(const char* className, TExtraObject* prototype)
{
    if (!className || !prototype)
        return;
    // emplace leaves an existing entry alone, so a reference is taken only for a prototype that
    // really entered the table.
    if (extraPrototypes().emplace(className, prototype).second)
        prototype->AddRef();
}

TExtraObject* CreateExtraObject(const char* className)
{
    if (!className)
        return nullptr;
    const auto found = extraPrototypes().find(className);
    return found == extraPrototypes().end() ? nullptr : found->second->Clone();
}

FCDETechnique* CioOxaTechnique(FCDExtra* extra)
{
    return extra ? extra->AddType("OXA")->AddTechnique("OXA") : nullptr;
}

void CioAttachExtraObject(FCDExtra* extra, TExtraObject* object)
{
    if (FCDETechnique* technique = CioOxaTechnique(extra))
        technique->SetPluginObject(new TExtraObjectTrackable(object));
}

TExtraObject* CioFindExtraObject(FCDExtra* extra)
{
    // Even a lookup goes through the call that makes a missing type and technique, so it can add
    // them to the entity.
    FCDETechnique* technique = CioOxaTechnique(extra);
    // A plug-in object of another class casts to null and reads as no extra object.
    TExtraObjectTrackable* trackable = technique ? FUDynamicCast<TExtraObjectTrackable>(technique->GetPluginObject()) : nullptr;
    return trackable ? trackable->GetExtraObject() : nullptr;
}

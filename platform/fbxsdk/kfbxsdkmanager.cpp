/*
 * Owns objects in the order of their adoption and deletes them one at a time. destroyObject is the
 * path for a single object and for the whole teardown, so the remaining objects always hear of a
 * deletion through forget.
 */
#include "kfbxsdkmanager.h"

#include <algorithm>

#include "kfbxobject.h"
#include "kfbxtesthooks.h"

KFbxSdkManager::KFbxSdkManager() = default;

KFbxSdkManager::~KFbxSdkManager()
{
    // Newest first, so that nothing is left holding a deleted object while it goes.
    while (!objects.empty())
        destroyObject(objects.back().get());
}

KFbxSdkManager* KFbxSdkManager::create()
{
    if (KFbxTestHooks::managerCreationFails())
        return nullptr;
    return new KFbxSdkManager();
}

void KFbxSdkManager::destroy()
{
    delete this;
}

int KFbxSdkManager::loadPluginsDirectory(const QString&, const QString&)
{
    return 0;
}

void KFbxSdkManager::getFileFormatVersion(int& major, int& minor, int& revision)
{
    major = 7;
    minor = 4;
    revision = 0;
}

void KFbxSdkManager::adoptObject(KFbxObject* object)
{
    // Hand each object over once; a second entry would delete it again.
    objects.emplace_back(object);
}

bool KFbxSdkManager::owns(const KFbxObject* object) const
{
    return std::any_of(objects.begin(), objects.end(), [object](const auto& owned) { return owned.get() == object; });
}

void KFbxSdkManager::destroyObject(KFbxObject* object)
{
    auto found = std::find_if(objects.begin(), objects.end(), [object](const auto& owned) { return owned.get() == object; });
    if (found == objects.end())
        return;
    // Taken out of the list first, so the object is not told to forget itself. It stays alive
    // during the loop and is deleted on return. A forget override must not adopt or destroy
    // objects, because that would change the vector being walked.
    std::unique_ptr<KFbxObject> doomed = std::move(*found);
    objects.erase(found);
    for (const auto& other : objects)
        other->forget(object);
}

#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "kfbxiopluginregistry.h"
#include "kfbxiosettings.h"

#include "fbxsdk_export.h"

class KFbxObject;

// Owns every object made through it, the writers' registry and the stream
// options. One manager serves any number of scenes and exports.
class FBXSDK_EXPORT KFbxSdkManager {
public:
    // Null when the manager cannot be made.
    static KFbxSdkManager* create();
    // Destroys every object the manager still owns, then the manager.
    void destroy();

    // The writers are built in, so a folder of writer plug-ins adds none: returns 0, the number loaded.
    int loadPluginsDirectory(const QString& folder, const QString& extensions);
    KFbxIOPluginRegistry* getIOPluginRegistry() { return &registry; }
    KFbxIOSettings* getIOSettings() { return &settings; }
    // The file format version the writers write by default: 7.4.0.
    static void getFileFormatVersion(int& major, int& minor, int& revision);

    // Takes ownership of an object just made by its class's create().
    template <class T> T* adopt(T* object)
    {
        adoptObject(object);
        return object;
    }
    // Unlinks `object` from every other object of the manager and deletes it.
    void destroyObject(KFbxObject* object);
    int getObjectCount() const { return int(objects.size()); }
    bool owns(const KFbxObject* object) const;

private:
    KFbxSdkManager();
    ~KFbxSdkManager();
    void adoptObject(KFbxObject* object);

    std::vector<std::unique_ptr<KFbxObject>> objects;
    KFbxIOPluginRegistry registry;
    KFbxIOSettings settings;
};

#pragma once

#include <QString>
#include <QVector>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "kfbxproperty.h"
#include "kfbxpropertydefinition.h"

#include "fbxsdk_export.h"

class KFbxSdkManager;
class KFCurveNode;

// The base of every object of a scene: a name, the manager that owns it and
// a fixed list of properties. Objects are made through their class's
// create(manager, name) and belong to the manager until destroy().
class FBXSDK_EXPORT KFbxObject {
public:
    virtual ~KFbxObject();
    KFbxObject(const KFbxObject&) = delete;
    KFbxObject& operator=(const KFbxObject&) = delete;

    QString getName() const { return name; }
    void setName(const QString& newName) { name = newName; }
    KFbxSdkManager* getManager() const { return manager; }

    // Unlinks the object from every other object of its manager (parents,
    // children, clusters, poses, property connections) and deletes it.
    virtual void destroy();

    // Either of the property's two names finds it.
    KFbxProperty findProperty(const QString& propertyName);
    int getPropertyCount() const { return int(properties.size()); }
    KFbxProperty getProperty(int i) { return KFbxProperty(this, i); }

protected:
    KFbxObject(KFbxSdkManager* manager, const QString& name);
    void declareProperty(const KFbxPropertyDefinition& definition);
    // Drops every link this object holds to `gone`, which is being destroyed.
    virtual void forget(KFbxObject* gone);
    // Removes `gone` from a list of links, compared as objects (never cast to the list's type).
    template <class T> static void dropFrom(QVector<T*>& list, const KFbxObject* gone)
    {
        list.erase(std::remove_if(list.begin(), list.end(), [gone](const T* item) { return item == gone; }), list.end());
    }

private:
    friend class KFbxProperty;
    friend class KFbxSdkManager;
    struct PropertySlot {
        KFbxPropertyDefinition definition;
        QVector<KFbxObject*> sources;
        std::map<QString, std::unique_ptr<KFCurveNode>> curveNodes;
        PropertySlot();
        ~PropertySlot();
        PropertySlot(PropertySlot&&);
    };
    PropertySlot& slot(int i) { return properties[size_t(i)]; }

    KFbxSdkManager* manager;
    QString name;
    std::vector<PropertySlot> properties;

public:
    // For the document writer: the definition and the curve nodes of property i, by take.
    const KFbxPropertyDefinition& propertyDefinition(int i) const { return properties[size_t(i)].definition; }
    const std::map<QString, std::unique_ptr<KFCurveNode>>& propertyCurveNodes(int i) const
    {
        return properties[size_t(i)].curveNodes;
    }
};

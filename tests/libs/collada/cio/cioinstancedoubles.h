#pragma once

// Stand-ins for the node, light and camera classes that instances need:
// a node over a kit scene node, lights and cameras over kit ones, and a
// document that finds them (and nodes) by COLLADA id.
#include <cstring>
#include <map>
#include <string>

#include "ciotestpropertyholder.h"
#include "fcdcamera.h"
#include "fcdlight.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "tdocument.h"
#include "trefcounteditem.h"

// A node over a kit scene node (null: a node without kit object), equal to
// nodes with its COLLADA id.
class InstanceNodeDouble : public CioTestNode {
public:
    InstanceNodeDouble(FCDSceneNode* node, ICioDocument* document) : CioTestNode(node ? node->GetDaeId().c_str() : "", document)
    {
        SetKitObject(node);
    }

    ICioNode* nodePart() { return this; }
};

// A light over a kit light (null: a light without kit object).
class InstanceLightDouble : public ICioLight, public TRefCountedItem {
public:
    explicit InstanceLightDouble(FCDLight* light) : m_light(light) {}

    void* QueryInterface(const char* name, void** out) override
    {
        if (std::strcmp(name, "ICioLight") == 0)
            *out = static_cast<ICioLight*>(this);
        else if (std::strcmp(name, "ICioDom") == 0)
            *out = static_cast<ICioDom*>(this);
        else
            *out = nullptr;
        return *out;
    }
    void AddRef() override { TRefCountedItem::AddRef(); }
    int Release() override { return TRefCountedItem::Release(); }
    bool IsEqual(ICioDom* other) override
    {
        void* part = nullptr;
        auto* light = other ? static_cast<ICioLight*>(other->QueryInterface("ICioLight", &part)) : nullptr;
        if (!light || light->GetLightType() != GetLightType() || !CioNearlyEqual(light->GetFalloffAngle(), GetFalloffAngle()))
            return false;
        float r = 0, g = 0, b = 0, r2 = 0, g2 = 0, b2 = 0;
        GetColor(&r, &g, &b);
        light->GetColor(&r2, &g2, &b2);
        return CioNearlyEqual(r, r2) && CioNearlyEqual(g, g2) && CioNearlyEqual(b, b2) &&
               std::strcmp(GetId(), light->GetId()) == 0;
    }
    void* GetNativeObject() override { return m_light; }
    unsigned long Create() override { return CIO_OK; }
    unsigned long Attach(void*) override { return CIO_OK; }
    ICioDocument* GetDocument() override { return nullptr; }

    unsigned long SetLightType(int) override { return CIO_OK; }
    unsigned long SetColor(float r, float g, float b) override
    {
        m_light->GetColor().Set(FMVector3(r, g, b));
        return CIO_OK;
    }
    unsigned long SetConstantAttenuation(float) override { return CIO_OK; }
    unsigned long SetLinearAttenuation(float) override { return CIO_OK; }
    unsigned long SetQuadraticAttenuation(float) override { return CIO_OK; }
    unsigned long SetFalloffAngle(float degrees) override
    {
        m_light->GetFallOffAngle().Set(degrees);
        return CIO_OK;
    }
    unsigned long SetFalloffExponent(float) override { return CIO_OK; }
    // Spot 3, other kinds 2 (enough for the checks here).
    int GetLightType() override { return m_light ? (m_light->GetLightType() == FCDLight::SPOT ? 3 : 2) : 0; }
    void GetColor(float* r, float* g, float* b) override
    {
        const FMVector3 colour = m_light ? m_light->GetColor().Get() : FMVector3();
        *r = colour.x;
        *g = colour.y;
        *b = colour.z;
    }
    float GetConstantAttenuation() override { return 1; }
    float GetLinearAttenuation() override { return 0; }
    float GetQuadraticAttenuation() override { return 0; }
    float GetFalloffAngle() override { return m_light ? m_light->GetFallOffAngle().Get() : 0.0f; }
    float GetFalloffExponent() override { return 1; }
    const char* GetId() override { return m_light ? m_light->GetDaeId().c_str() : ""; }

private:
    FCDLight* m_light;
};

// A camera over a kit camera (null: a camera without kit object).
class InstanceCameraDouble : public ICioCamera, public TRefCountedItem {
public:
    explicit InstanceCameraDouble(FCDCamera* camera) : m_camera(camera) {}

    void* QueryInterface(const char* name, void** out) override
    {
        if (std::strcmp(name, "ICioCamera") == 0)
            *out = static_cast<ICioCamera*>(this);
        else if (std::strcmp(name, "ICioDom") == 0)
            *out = static_cast<ICioDom*>(this);
        else
            *out = nullptr;
        return *out;
    }
    void AddRef() override { TRefCountedItem::AddRef(); }
    int Release() override { return TRefCountedItem::Release(); }
    bool IsEqual(ICioDom* other) override
    {
        void* part = nullptr;
        auto* camera = other ? static_cast<ICioCamera*>(other->QueryInterface("ICioCamera", &part)) : nullptr;
        return camera && camera->GetProjection() == GetProjection() && camera->GetNearZ() == GetNearZ() &&
               camera->GetFarZ() == GetFarZ() && camera->GetYFov() == GetYFov() && std::strcmp(GetId(), camera->GetId()) == 0;
    }
    void* GetNativeObject() override { return m_camera; }
    unsigned long Create() override { return CIO_OK; }
    unsigned long Attach(void*) override { return CIO_OK; }
    ICioDocument* GetDocument() override { return nullptr; }

    unsigned long SetProjection(int) override { return CIO_OK; }
    unsigned long SetAspectRatio(float) override { return CIO_OK; }
    unsigned long SetNearZ(float z) override
    {
        m_camera->GetNearZ().Set(z);
        return CIO_OK;
    }
    unsigned long SetFarZ(float) override { return CIO_OK; }
    unsigned long SetXFov(float) override { return CIO_OK; }
    unsigned long SetYFov(float value) override
    {
        m_camera->SetFovY(value);
        return CIO_OK;
    }
    unsigned long SetXMag(float) override { return CIO_OK; }
    unsigned long SetYMag(float) override { return CIO_OK; }
    int GetProjection() override { return m_camera ? (m_camera->GetProjection() == FCDCamera::PERSPECTIVE ? 1 : 2) : 0; }
    float GetAspectRatio() override { return m_camera ? m_camera->GetAspectRatio().Get() : 0.0f; }
    float GetNearZ() override { return m_camera ? m_camera->GetNearZ().Get() : 0.0f; }
    float GetFarZ() override { return m_camera ? m_camera->GetFarZ().Get() : 0.0f; }
    float GetXFov() override { return m_camera ? m_camera->GetViewX().Get() : 0.0f; }
    float GetYFov() override { return m_camera ? m_camera->GetViewY().Get() : 0.0f; }
    float GetXMag() override { return GetXFov(); }
    float GetYMag() override { return GetYFov(); }
    const char* GetId() override { return m_camera ? m_camera->GetDaeId().c_str() : ""; }

private:
    FCDCamera* m_camera;
};

// A document that finds lights, cameras and nodes registered with it by id.
class InstanceDocumentDouble : public TDocument {
public:
    std::map<std::string, ICioLight*> lights;
    std::map<std::string, ICioCamera*> cameras;
    std::map<std::string, ICioNode*> nodes;

    ICioLight* FindLight(const char* id) override { return found(lights, id); }
    ICioCamera* FindCamera(const char* id) override { return found(cameras, id); }
    ICioNode* FindNode(const char* id) override { return found(nodes, id); }

private:
    template <class T> static T* found(const std::map<std::string, T*>& objects, const char* id)
    {
        const auto match = id ? objects.find(id) : objects.end();
        return match == objects.end() ? nullptr : match->second;
    }
};

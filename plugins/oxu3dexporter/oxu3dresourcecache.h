/*
 * Remembers the names under which materials and texture images were recorded, so that a resource
 * shared by several models can be found again. Each record function appends to its own list, and
 * the matching lookup compares pointers, not contents.
 */
#pragma once

#include "oxmaterial.h"
#include "oxtexture.h"
#include "oxtsharedpointer.h"

#include <QByteArray>

#include <vector>

// The resources of one file that several models share, keyed by the scene
// objects they were made from (by identity, each held with a reference).
class OxU3DResourceCache {
public:
    // The recorded name, or an empty one.
    QByteArray material(const OxMaterial* material) const { return find(m_materials, {material, nullptr}); }
    QByteArray colourImage(const OxTexture* texture) const { return find(m_colourImages, {texture, nullptr}); }
    QByteArray opacityImage(const OxTexture* texture) const { return find(m_opacityImages, {texture, nullptr}); }
    // The order counts: a pair recorded as (A, B) is not found as (B, A).
    QByteArray combinedImage(const OxTexture* colour, const OxTexture* opacity) const
    {
        return find(m_combinedImages, {colour, opacity});
    }

    void recordMaterial(OxMaterial* material, const QByteArray& name) { m_materials.push_back({material, {}, name}); }
    void recordColourImage(OxTexture* texture, const QByteArray& name) { m_colourImages.push_back({texture, {}, name}); }
    void recordOpacityImage(OxTexture* texture, const QByteArray& name) { m_opacityImages.push_back({texture, {}, name}); }
    void recordCombinedImage(OxTexture* colour, OxTexture* opacity, const QByteArray& name)
    {
        m_combinedImages.push_back({colour, opacity, name});
    }

private:
    // The references keep the objects alive, so no new object can turn up at a recorded address
    // and match by mistake. For a single resource, second stays null, as in its key.
    template <class T> struct Entry {
        OxTSharedPointer<T> first;
        OxTSharedPointer<T> second;
        QByteArray name;
    };
    template <class T> struct Key {
        const T* first;
        const T* second;
    };
    template <class T> static QByteArray find(const std::vector<Entry<T>>& entries, Key<T> key)
    {
        // The first match wins, so recording the same object again does not change the name found.
        for (const Entry<T>& entry : entries)
            if (entry.first == key.first && entry.second == key.second)
                return entry.name;
        return QByteArray();
    }

    std::vector<Entry<OxMaterial>> m_materials;
    // Kept apart because one texture can have different names as colour and as opacity image.
    std::vector<Entry<OxTexture>> m_colourImages;
    std::vector<Entry<OxTexture>> m_opacityImages;
    std::vector<Entry<OxTexture>> m_combinedImages;
};

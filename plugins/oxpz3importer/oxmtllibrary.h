#pragma once

#include <QString>
#include <optional>
#include <vector>

// An 8-bit colour of a material library; alpha is always 255.
struct OxMtlColor {
    int red = 0;
    int green = 0;
    int blue = 0;
};

enum class OxMtlMapKind { AmbientColor, Color, SpecularColor, Bump, Opacity, Reflection };

// An image map statement: the file as written in the library.
struct OxMtlMap {
    OxMtlMapKind kind = OxMtlMapKind::Color;
    QString file;
};

// The statements of one "newmtl" block; unset values were not in the block.
struct OxMtlMaterial {
    QString name;
    std::optional<OxMtlColor> ambientColor;
    std::optional<OxMtlColor> diffuseColor;
    std::optional<OxMtlColor> specularColor;
    std::optional<float> bumpStrength;
    std::optional<float> indexOfRefraction;
    std::optional<float> glossinessStrength;
    std::optional<float> baseOpacity;
    // In file order: a map whose image is not found leaves the one before it in place.
    std::vector<OxMtlMap> maps;
};

// A material library as read: one record per "newmtl" block, in file order
// (a name may come back; its later statements then add to the earlier ones).
struct OxMtlLibrary {
    std::vector<OxMtlMaterial> materials;
};

// Material blocks: which material a block edits, and Poser's colours,
// shininess, transparency and maps written into OxDefaultMaterial.
#include "oxpz3importer.h"

#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxobject.h"
#include "oxobjreader.h"
#include "oxshape.h"

#include <QColor>
#include <cstring>

namespace oxpz3materials {

bool isMaterialKeyword(const char* token, const char* keyword)
{
    return std::strcmp(token, keyword) == 0;
}

float materialNumber(const char* token)
{
    return OxObjReader::parseObjNumber(token);
}

// Poser colours are 0-1 values; truncated toward zero to 8 bits.
QColor poserColor(char** tokens)
{
    // A component of 0.5 gives 127, and alpha is always opaque. The caller must have checked that
    // tokens 1 to 3 exist.
    return QColor(int(materialNumber(tokens[1]) * 255.0f), int(materialNumber(tokens[2]) * 255.0f),
                  int(materialNumber(tokens[3]) * 255.0f), 255);
}

// An image path as a map line writes it: the rest of the line, or what stands
// between its double quotes; both may hold blanks.
QString mapPath(const QString& text)
{
    if (!text.startsWith(QLatin1Char('"')))
        return text;
    const int end = text.indexOf(QLatin1Char('"'), 1);
    // In "a b.jpg" with its quotes the closing one is at index 8, so 7 characters are taken from
    // index 1. Without a closing quote, -1 takes all that is left.
    return text.mid(1, end < 0 ? -1 : end - 1);
}

} // namespace oxpz3materials

using namespace oxpz3materials;

// Sets both the material and the parse mode. Without a usable material the mode becomes SkipMode,
// so the lines of the block are passed over instead of reaching the material edited before.
bool OxPZ3Importer::chooseItemMaterial(const QString& name)
{
    m_material = nullptr;
    if (OxPz3SceneItem* item = m_curItem ? findSceneItem(m_curItem) : nullptr) {
        OxPz3SceneItem::MaterialPtr material = item->findMaterialByName(name);
        // Only an existing figure has its material converted. Otherwise a material of another
        // class fails the cast below, and its block is skipped.
        if (material && m_applyToExisting && !qobject_cast<OxDefaultMaterial*>(material.get()))
            material = item->convertToDefaultMaterial(m_curItem, material.get());
        m_material = qobject_cast<OxDefaultMaterial*>(material.get());
    }
    m_parseMode = m_material ? MaterialMode : SkipMode;
    return m_material != nullptr;
}

// For a bone the material is looked up on the shapes of its own object; for other nodes it is
// looked up in the current item. Only a missing name makes this fail; an unknown material just
// skips the block.
bool OxPZ3Importer::actorMaterial(char** tokens, int count)
{
    if (!m_curNode)
        return true;
    if (count < 2) {
        reportError(tr("No material name was specified"));
        return false;
    }
    const QString name = QString::fromUtf8(tokens[1]);
    if (!m_curNode->inherits("OxBone")) {
        chooseItemMaterial(name);
        return true;
    }
    // One new material replaces the material of that name on every shape of the bone.
    m_material = nullptr;
    if (OxObject* object = m_curNode->getObject()) {
        for (int s = 0; s < object->getNumShapes(); ++s) {
            OxShape* shape = object->getShape(s);
            OxMaterial* old = shape->findMaterial(name);
            if (!old)
                continue;
            // Made at the first shape that has the name, so a bone without that material gets
            // none. Later shapes share the same object, and one edit of m_material reaches them
            // all.
            if (!m_material)
                m_material = new OxDefaultMaterial(name);
            shape->replaceMaterial(old, m_material);
        }
    }
    m_parseMode = m_material ? MaterialMode : SkipMode;
    return true;
}

// Matches the keyword first against the colours, which need four values, and then against the
// single-value keywords. Every path returns true: a faulty line is warned about and costs only
// itself.
bool OxPZ3Importer::parsePoserMaterial(char** tokens, int count)
{
    const char* keyword = tokens[0];
    static const char* const colorKeywords[] = {"KdColor", "KaColor", "KsColor", "ReflectionColor"};
    for (const char* colorKeyword : colorKeywords) {
        if (!isMaterialKeyword(keyword, colorKeyword))
            continue;
        if (!m_material) {
            reportWarning(QStringLiteral("NULL material"));
        } else if (count < 5) {
            reportWarning(tr("Insufficient material color values were specified"));
        } else {
            const QColor color = poserColor(tokens);
            const float strength = materialNumber(tokens[4]);
            // Comparing pointers is enough here, since colorKeyword is itself an entry of this
            // table.
            if (colorKeyword == colorKeywords[0]) {
                m_material->setDiffuseColor(color);
                m_material->setDiffuseStrength(strength);
            } else if (colorKeyword == colorKeywords[1]) {
                m_material->setAmbientColor(color);
                m_material->setAmbientStrength(strength);
            } else if (colorKeyword == colorKeywords[2]) {
                m_material->setSpecularColor(color);
                m_material->setSpecularStrength(strength);
            } else {
                // The strength on this line is not used; reflection strength comes from the
                // reflectionStrength keyword.
                m_material->setReflectionColor(color);
            }
        }
        return true;
    }
    if (isMaterialKeyword(keyword, "shaderTree")) {
        // Skipping keeps the lines inside the shader tree from being read as lines of this
        // material.
        m_parseMode = SkipMode;
        return true;
    }
    // Pairs each keyword with the warning for a missing value, so the checks for material and
    // value are written once for all eight.
    static const struct {
        const char* keyword;
        const char* missing;
    } valueKeywords[] = {{"NsExponent", "Insufficient shininess exponent values were specified"},
                         {"bumpStrength", "Insufficient bump strength values were specified"},
                         {"reflectionStrength", "Insufficient reflection strength values were specified"},
                         {"tMax", "No transparency value specified"},
                         {"textureMap", "No image file specified"},
                         {"bumpMap", "No image file specified"},
                         {"transparencyMap", "No image file specified"},
                         {"reflectionMap", "No image file specified"}};
    for (const auto& entry : valueKeywords) {
        if (!isMaterialKeyword(keyword, entry.keyword))
            continue;
        if (!m_material) {
            reportWarning(QStringLiteral("NULL m_material"));
            return true;
        }
        if (count < 2) {
            reportWarning(tr(entry.missing));
            return true;
        }
        const float value = materialNumber(tokens[1]);
        if (isMaterialKeyword(keyword, "NsExponent")) {
            // A higher exponent gives a lower value: 0 gives 1.0, 50 gives 0.75, and from 100 on
            // it stays at 0.5.
            m_material->setGlossinessStrength(value >= 100.0f ? 0.5f : (100.0f - value) / 200.0f + 0.5f);
        } else if (isMaterialKeyword(keyword, "bumpStrength")) {
            m_material->setBumpStrength(value);
            m_material->setBumpMax(0.01f);
            m_material->setBumpMin(-0.01f);
        } else if (isMaterialKeyword(keyword, "reflectionStrength")) {
            // The strength counts only when the reflection map is already set, so the order of the
            // two lines matters: read before its map, it is stored as 0.
            m_material->setReflectionStrength(m_material->getReflectionMap() ? value : 0.0f);
        } else if (isMaterialKeyword(keyword, "tMax")) {
            // Transparency becomes opacity: 0.3 gives 0.7. Values outside 0 to 1 are clamped.
            m_material->setBaseOpacity(qBound(0.0f, 1.0f - value, 1.0f));
        } else {
            setMaterialMap(keyword, mapPath(resolveStringRes(tokens, 1, count)));
        }
        return true;
    }
    return true;
}

// NO_MAP passes a null texture in place of a loaded one. Whatever is not one of the three keywords
// tested goes to the reflection map, so callers must pass map keywords only.
void OxPZ3Importer::setMaterialMap(const char* keyword, const QString& path)
{
    OxTexture* texture = path == QLatin1String("NO_MAP") ? nullptr : getTexture(path);
    if (isMaterialKeyword(keyword, "textureMap"))
        m_material->setColorMap(texture);
    else if (isMaterialKeyword(keyword, "bumpMap"))
        m_material->setBumpMap(texture);
    else if (isMaterialKeyword(keyword, "transparencyMap"))
        m_material->setOpacityMap(texture);
    else
        m_material->setReflectionMap(texture);
}

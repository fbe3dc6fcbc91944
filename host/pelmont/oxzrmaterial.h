/*
 * Declares the material wrapper and the member-pointer types that let its helpers take an accessor
 * of the standard material as an argument. A getter names the channel and the accessor, and the
 * helper decides which source answers.
 */
#pragma once

#include "oxzrelement.h"

#include <QColor>
#include <QHash>

class OxDefaultMaterial;
class OxFloatProperty;
class OxMaterial;
class OxTexture;

// A surface material's channels: the standard material's own accessors where
// it is one, else the material's properties of the channel's name.
class OxZRMaterial : public OxZRElement, public virtual IOxZRMaterial {
public:
    explicit OxZRMaterial(OxMaterial* material);

    bool isSameMaterial(IOxZRMaterial* other) override;
    const char* getName() override;
    OxZRText getDiffuseColorMap() override;
    void getDiffuseColor(float rgb[3]) override;
    float getDiffuseStrength() override;
    OxZRText getDiffuseStrengthMap() override;
    void getAmbientColor(float rgb[3]) override;
    float getAmbientStrength() override;
    OxZRText getAmbientColorMap() override;
    OxZRText getAmbientStrengthMap() override;
    void getSpecularColor(float rgb[3]) override;
    OxZRText getSpecularColorMap() override;
    float getSpecularStrength() override;
    OxZRText getSpecularStrengthMap() override;
    void getReflectionColor(float rgb[3]) override;
    float getReflectionStrength() override;
    OxZRText getReflectionColorMap() override;
    OxZRText getReflectionStrengthMap() override;
    float getIndexOfRefraction() override;
    float getRefractionStrength() override;
    void getRefractionColor(float rgb[3]) override;
    OxZRText getRefractionStrengthMap() override;
    OxZRText getRefractionColorMap() override;
    float getDisplacementStrength() override;
    OxZRText getDisplacementMap() override;
    float getGlossiness() override;
    OxZRText getGlossinessMap() override;
    OxZRText getBumpMap() override;
    float getBumpStrength() override;
    OxZRText getOpacityMap() override;
    float getBaseOpacity() override;
    void queryInterface(const char* name, void** out) override;

private:
    using Control = OxFloatProperty* (OxDefaultMaterial::*)() const;
    using OwnColour = QColor (OxDefaultMaterial::*)() const;
    using OwnMap = OxTexture* (OxDefaultMaterial::*)() const;
    using OwnValue = float (OxDefaultMaterial::*)() const;

    OxFloatProperty* floatProperty(const char* name) const;
    // `fallback` is the answer when the source chosen by the material's kind has no property to
    // read.
    float controlStrength(const char* name, Control control, float fallback) const;
    void colour(const char* name, OwnColour own, float rgb[3]) const;
    // Not const, because it stores the file name in m_fileNames. Null means the channel has no
    // texture.
    OxZRText map(const char* name, OwnMap own, bool floatOnly);
    // Takes no fallback: the answer is 0 when there is neither a property nor a standard material.
    float propertyStrength(const char* name, OwnValue own) const;

    // Must not be null: the constructor and the getters use it without a test.
    OxMaterial* m_material;
    // The same object as m_material when it is of the standard kind, else null; the helpers branch
    // on it.
    OxDefaultMaterial* m_default;
    // Holds the bytes behind the pointer that getName returns.
    QByteArray m_name;
    // The file names handed out, by channel, kept while the wrapper lives.
    QHash<QByteArray, QString> m_fileNames;
};

#pragma once

#include "oxdescribedbrick.h"

#include <QDomElement>

class OxCustomBlockReader;

// A user block of the shader builder as a brick of the "Constructed/"
// category: one parameter per port of the block, and the block's code emitted
// as a call of the function it defines or inline as a macro.
class OxBuilderMacroBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxBuilderMacroBrick();

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    // The scene section holds code, form and script name; the attributes tree holds them with the parameters.
    bool loadSection(OxInFile* file, short id) override;
    void save(OxOutFile* file) override;
    OxElement* setAttributes(const OxSettings* settings) override;
    void getAttributes(OxSettings* settings) override;
    // Runs the render-time script, if any, with the brick's set as its global "Shader";
    // its failures are warned about and the render goes on.
    void setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer) override;

    enum MacroSection : short { SectionMacro = 48 };

    const QString& getCode() const { return m_code; }
    bool isFunction() const { return m_isFunction; }

public Q_SLOTS:
    // Read a custom-block file (".kyx") or its "CustomBlock" element; false leaves the brick as it was.
    bool setMacro(QString fileName);
    bool setMacro(QDomElement customBlockRoot);
    QString getRenderTimeFile() const { return m_renderTimeFile; }
    // Names the script run before each render; false, keeping the old name, when no file is found for it.
    bool setRenderTimeFile(QString renderTimeFile);
    // Adds the parameters a "Parameters" tree describes.
    void readParamsFromSet(const OxSettings* set);
    QStringList getBrickActionList() const override;

private:
    bool applyMacro(const OxCustomBlockReader& reader);
    OxCustomBlockReader makeReader() const;
    void clearMacro();

    QString m_code;
    bool m_isFunction = false;
    QString m_renderTimeFile;
};

#pragma once

#include "shaderapplycalls.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

class OxMaterial;
class QWidget;
class VDShaderDef;

namespace catalogtest {

// The test library below the shader sources, anew: "Surface" holds Plastic,
// the category "Metals" with Chrome and an unreadable Broken.oxs, and the
// dot-folder ".hidden" with Ghost; "Light" holds the category "Lamps" with
// the point light Bulb.
void writeTestLibrary();
// Empties the shader sources folder.
void clearLibrary();
// A definition of the class of `type` (VDMaterialDef ... VDImagerDef).
std::unique_ptr<VDShaderDef> newDefinition(int type, const QString& name, const QString& file);
// Writes a definition file of `type` (and `lightType` for lights) through the shell.
void writeDefinition(const QString& file, int type, int lightType = -1);
QString sourcePath(const QString& relative);

// The definition of that caption in the tree below `folder`, or null.
VDShaderDef* findCaption(VDShaderDef* folder, const QString& caption);

// A material on a node of its own in the scene, selected when told.
OxMaterial* addSurface(const QString& name, bool selected);

// The shell's apply and compile calls, recorded one line each.
class RecordingCalls : public ShaderApplyCalls {
public:
    RecordingCalls();
    ~RecordingCalls() override;
    bool compile(VDShaderDef& definition, const TUserBlockList& userBlocks, QString& log) override;
    void applySurface(const QList<OxMaterial*>& materials, VDShaderDef* definition, bool isolate, int kind,
                      const TUserBlockList& userBlocks, int slot, bool reset) override;
    void applyLight(VDShaderDef* definition, const TUserBlockList& userBlocks, bool replace) override;
    void resetLight() override;
    void applyCamera(VDShaderDef* definition, const TUserBlockList& userBlocks, bool create, bool currentCamera) override;
    void resetCamera(int type, bool currentCamera, int slot) override;
    void applyVolume(const QString& cameraName, VDShaderDef* definition, const TUserBlockList& userBlocks, int slot, bool create,
                     bool currentCamera) override;
    void askResetVolume(bool currentCamera) override;

    // The calls since the last take, compiles left out.
    QStringList take();
    QStringList calls;
    int compiles = 0;
    bool compilesSucceed = true;
};

// Answers the modal windows as they come up, each with the next step, while it lives.
class ModalScript {
public:
    explicit ModalScript(QList<std::function<void(QWidget*)>> steps);
    ~ModalScript();

private:
    QList<std::function<void(QWidget*)>> m_steps;
    bool m_unattended;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

// Steps of a ModalScript: type `text` into the dialog's line edit and accept; accept; reject.
std::function<void(QWidget*)> typeAndAccept(const QString& text);
void acceptModal(QWidget* modal);
void rejectModal(QWidget* modal);

} // namespace catalogtest

// Applying a definition of the catalog to the scene: the targets, the
// questions, compiling when the definition is out of date, and the dispatch
// to the shell's operations.
#include "tvandrelnotebook.h"

#include "oxapp.h"
#include "oxmessagebox.h"
#include "oxnameblockdlg.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "shaderapplycalls.h"
#include "shaderbuilderpaths.h"
#include "toutlineitem.h"
#include "tshadereditoroutline.h"
#include "vddisplacementdef.h"
#include "vdimagerdef.h"
#include "vdlightdef.h"
#include "vdmaterialdef.h"
#include "vdvolumedef.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QtEndian>

namespace {
// The mark of a definition compiled by this version of the plug-in.
const qint32 compiledVersion = 0x01090008;

QWidget* applyMessageParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

// Ordinary category folders share the type CategoryFolder, so only the name "<>" sets the reset
// entry apart; both tests are needed.
bool isResetEntry(const VDShaderDef* definition)
{
    return definition->type == VDShaderDef::CategoryFolder && definition->name == QLatin1String("<>");
}

// Tells whether the apply works on the selected surfaces. A volume does so only in mode 1 and a
// light only in mode 2, while materials and displacements do so in every mode. The reset entry has
// no class of its own to test, so its categoryType decides. These conditions must agree with the
// branches of dispatch and resetShader that read m_materials.
bool needsSurfaces(VDShaderDef* definition, int mode)
{
    if (isResetEntry(definition))
        return definition->categoryType == VDShaderDef::Surface || definition->categoryType == VDShaderDef::Displacement ||
               (definition->categoryType == VDShaderDef::Volume && mode == 1);
    return dynamic_cast<VDMaterialDef*>(definition) || dynamic_cast<VDDisplacementDef*>(definition) ||
           (dynamic_cast<VDVolumeDef*>(definition) && mode == 1) || (dynamic_cast<VDLightDef*>(definition) && mode == 2);
}

// Counts up from 1 until the scene has no node of that name: with "Fog 1" taken, the base "Fog"
// gives "Fog 2". Without a scene the first candidate is returned.
QString firstFreeNodeName(const QString& base)
{
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("%1 %2").arg(base).arg(n);
        if (!oxScene || !oxScene->findNode(name))
            return name;
    }
}

// Builds the folder part, with its trailing slash, shared by the version file and the preset
// script. A volume in mode 1 with slot 2 gives "Volume/Surface/Interior/", and in mode 0 with slot
// 1 "Volume/Global/Atmosphere/". Mode and slot don't matter for the other types.
QString typePath(const VDShaderDef* definition, int mode, int slot)
{
    switch (definition->type) {
    case VDShaderDef::Surface:
        return QStringLiteral("Surface/");
    case VDShaderDef::Light:
        return QStringLiteral("Light/");
    case VDShaderDef::Displacement:
        return QStringLiteral("Displacement/");
    case VDShaderDef::Volume: {
        // Indexed by slot, which starts at 1; the empty entry 0 keeps the numbers aligned with the
        // choices in askVolumeSlot.
        static const char* const slotFolders[] = {"", "Atmosphere/", "Interior/", "Exterior/"};
        return QStringLiteral("Volume/") + (mode == 0 ? QStringLiteral("Global/") : QStringLiteral("Surface/")) +
               QLatin1String(slot >= 1 && slot <= 3 ? slotFolders[slot] : "");
    }
    default:
        return QString();
    }
}

// A missing, unreadable or shorter than four-byte file counts as out of date, just like a
// different number.
bool versionFileIsCurrent(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(4);
    return bytes.size() == 4 && qFromLittleEndian<qint32>(bytes.constData()) == compiledVersion;
}

void writeVersionFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return; // the next apply compiles again
    char bytes[4];
    // The byte order is fixed so that versionFileIsCurrent reads the same number on any host.
    qToLittleEndian<qint32>(compiledVersion, bytes);
    file.write(bytes, 4);
}
} // namespace

// Runs the checks and questions first, so that a cancelled or impossible apply ends before
// anything is compiled or changed in the scene. The slot must be known before compiling because it
// is part of the path of a volume's files.
void TVandrelNotebook::applyShader(VDShaderDef* definition, int mode)
{
    if (!definition)
        return;
    // A plain folder can't be applied; choosing it moves the outline to its item instead, if it
    // has one.
    if (definition->type == VDShaderDef::CategoryFolder && !isResetEntry(definition)) {
        if (auto* item = static_cast<TOutlineItem*>(definition->outlineItem)) {
            m_outline->setCurrentItem(item);
            m_outline->scrollToItem(item);
        }
        return;
    }
    // The list outlives the call, so surfaces left from an earlier apply must be dropped even when
    // this definition needs none.
    m_materials.clear();
    if (needsSurfaces(definition, mode)) {
        m_materials = selectedMaterials();
        if (m_materials.isEmpty()) {
            OxMessageBox::critical(applyMessageParent(), QStringLiteral("Shader Builder : Shader Assignment Error"),
                                   QStringLiteral("You must first select one or more surfaces to assign a shader."));
            return;
        }
    }
    // Comes after the surface check because resetting surfaces or displacements reads m_materials,
    // and before the compile step because the entry has no shader to compile.
    if (isResetEntry(definition)) {
        resetShader(definition, mode);
        return;
    }
    // Slot 1 stands for everything but volumes, for which askVolumeSlot sets it.
    int slot = 1;
    QString cameraName;
    // An imager has no action in mode 1, so it leaves before a needless compile.
    if (dynamic_cast<VDImagerDef*>(definition) && mode == 1)
        return;
    if (dynamic_cast<VDVolumeDef*>(definition) && !askVolumeSlot(definition, mode, slot, cameraName))
        return;
    if (!compileIfOutOfDate(definition, mode, slot))
        return;
    dispatch(definition, mode, slot, cameraName);
}

// Resets by calling the same operations as an apply, but with a null definition; only surfaces,
// displacements and volumes on surfaces go through applySurface.
void TVandrelNotebook::resetShader(VDShaderDef* entry, int mode)
{
    ShaderApplyCalls& calls = ShaderApplyCalls::current();
    switch (entry->categoryType) {
    case VDShaderDef::Surface:
        calls.applySurface(m_materials, nullptr, false, VDShaderDef::Surface, m_userBlocks, 1, false);
        break;
    case VDShaderDef::Light:
        calls.resetLight();
        break;
    case VDShaderDef::Displacement:
        calls.applySurface(m_materials, nullptr, false, VDShaderDef::Displacement, m_userBlocks, 1, true);
        break;
    case VDShaderDef::Volume: {
        const int scope =
            OxMessageBox::askChoice(QMessageBox::Question, applyMessageParent(), QStringLiteral("Select scope of volume shader"),
                                    QStringLiteral("Please select the scope of the volume shader to reset."),
                                    {QStringLiteral("&Camera"), QStringLiteral("&Surface(s)")}, 1, 0);
        // Index 1 is the "Surface(s)" button; every other answer takes the camera path.
        if (scope != 1) {
            calls.askResetVolume(false);
            break;
        }
        // The selection is read here because applyShader fills m_materials for a volume reset only
        // in mode 1, while the surface scope can be chosen in any mode.
        const QList<OxMaterial*> materials = selectedMaterials();
        if (materials.isEmpty())
            OxMessageBox::critical(applyMessageParent(), QStringLiteral("Selection Error"),
                                   QStringLiteral("You must first select one or more surfaces to reset a shader."));
        else
            calls.applySurface(materials, nullptr, false, VDShaderDef::Volume, m_userBlocks, 1, true);
        break;
    }
    case VDShaderDef::Imager:
        calls.resetCamera(VDShaderDef::Imager, mode == 3, 1);
        break;
    default:
        break;
    }
}

// Finds the slot, 1 to 3, of a volume. Mode 2 also asks for the name of the camera to create and
// leaves it in cameraName, which stays empty otherwise. False means that the user gave up and the
// apply must stop.
bool TVandrelNotebook::askVolumeSlot(VDShaderDef* definition, int mode, int& slot, QString& cameraName)
{
    if (mode != 2) {
        slot = askVolumeShaderSlot();
        return slot != 0;
    }
    // Kept outside the loop so that a name refused as taken comes back in the next dialog for
    // editing.
    QString name = firstFreeNodeName(definition->getName());
    for (;;) {
        OxNameBlockDlg dialog(applyMessageParent());
        dialog.setWindowTitle(QStringLiteral("Create new Camera"));
        dialog.lbl->setText(QStringLiteral("Camera name:"));
        dialog.m_type->clear();
        dialog.m_type->addItems({QStringLiteral("Atmosphere"), QStringLiteral("Interior"), QStringLiteral("Exterior")});
        // Admits only ASCII letters, digits, underscores and spaces, and at least one character.
        // The line edit is the validator's parent and deletes it with the dialog.
        dialog.m_name->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^[A-Za-z0-9_ ]+$")), dialog.m_name));
        dialog.m_name->setText(name);
        if (OxQuestions::execDialog(&dialog) != QDialog::Accepted)
            return false;
        name = dialog.m_name->text();
        if (oxScene && oxScene->findNode(name)) {
            OxMessageBox::critical(applyMessageParent(), QStringLiteral("Shader Execution Error"),
                                   QStringLiteral("A node with the name you chose already exists, please choose another name."));
            continue;
        }
        // The list order matches the slot numbers: Atmosphere at index 0 is slot 1, Exterior at
        // index 2 is slot 3.
        slot = dialog.m_type->currentIndex() + 1;
        cameraName = name;
        return true;
    }
}

// Skips the compile only if the version file is current and the preset script exists, so deleting
// either one forces a new compile. For a surface shader named "Brick" the version file is
// "Surface/Brickversion.ox" below the support scripts folder.
bool TVandrelNotebook::compileIfOutOfDate(VDShaderDef* definition, int mode, int slot)
{
    const QString path = typePath(definition, mode, slot);
    const QString folder = getSupportScriptsPath() + QLatin1Char('/') + path;
    // QFile creates no directories, so the folder must be there before writeVersionFile opens its
    // file.
    forceDirectories(folder);
    const QString versionFile = folder + definition->getName() + QStringLiteral("version.ox");
    const QString presetScript = QStringLiteral("%1%2.kya").arg(getShaderPresetPath(path), definition->getName());
    if (versionFileIsCurrent(versionFile) && QFile::exists(presetScript))
        return true;
    QString log;
    if (!ShaderApplyCalls::current().compile(*definition, m_userBlocks, log)) {
        OxMessageBox::critical(applyMessageParent(), QStringLiteral("Shader Compile Error"),
                               QStringLiteral("Error compiling shader:") + log);
        return false;
    }
    // Written only after a successful compile; after a failure the old state stays and the next
    // apply tries again.
    writeVersionFile(versionFile);
    return true;
}

// Picks the operation by the definition's class, then by mode. The surface branches rely on
// m_materials as applyShader filled it. For a volume, mode 1 uses the selected surfaces, mode 2
// the new cameraName, and the other modes pass an empty name.
void TVandrelNotebook::dispatch(VDShaderDef* definition, int mode, int slot, const QString& cameraName)
{
    ShaderApplyCalls& calls = ShaderApplyCalls::current();
    if (dynamic_cast<VDMaterialDef*>(definition)) {
        calls.applySurface(m_materials, definition, false, VDShaderDef::Surface, m_userBlocks, 1, false);
    } else if (dynamic_cast<VDLightDef*>(definition)) {
        if (mode == 2)
            calls.applySurface(m_materials, definition, false, VDShaderDef::Light, m_userBlocks, 1, false);
        else
            calls.applyLight(definition, m_userBlocks, mode == 1);
    } else if (dynamic_cast<VDDisplacementDef*>(definition)) {
        calls.applySurface(m_materials, definition, false, VDShaderDef::Displacement, m_userBlocks, 1, false);
    } else if (dynamic_cast<VDVolumeDef*>(definition)) {
        if (mode == 1)
            calls.applySurface(m_materials, definition, false, VDShaderDef::Volume, m_userBlocks, slot, false);
        else if (mode == 2)
            calls.applyVolume(cameraName, definition, m_userBlocks, slot, true, false);
        else
            calls.applyVolume(QString(), definition, m_userBlocks, slot, false, mode == 3);
    } else if (dynamic_cast<VDImagerDef*>(definition)) {
        if (mode != 1)
            calls.applyCamera(definition, m_userBlocks, mode == 2, mode == 3);
    }
}

#pragma once

#include "oxcore_export.h"
#include "oxfileio.h"

// Base of the preset savers (pose, character, light presets ...): each
// writes a part of the scene as a script file. Its OxSaveFilterAction
// runs it: the pre-save check, the options, the file dialog, then writeFile.
class OXCORE_EXPORT OxSaveFilter : public OxFileIO {
    Q_OBJECT
public:
    // How writeFile stores the script.
    enum ScriptFileMode { PlainScript = 0 };
    // Result codes of writeFile; filters may return codes of their own.
    enum WriteResult : unsigned { WriteOk = 0, NothingToSave = 97, WriteFailed = 98 };
    Q_ENUM(WriteResult)

    // `description` names the preset kind in menus and dialogs ("Pose Preset...").
    explicit OxSaveFilter(const QString& description = QString(), QObject* parent = nullptr);
    ~OxSaveFilter() override;

    Q_INVOKABLE QString getDescription() const { return m_description; }
    // The extension of the files written, without the dot; presetExtension() by default.
    Q_INVOKABLE virtual QString getExtension() const;
    // "kya": the extension of preset scripts.
    static QString presetExtension();
    // Why the scene cannot be saved now (nothing suitable selected, say);
    // empty when the save can go ahead.
    Q_INVOKABLE virtual QString getPreIOErrorString();
    // Writes the preset to `path`; WriteOk on success.
    virtual unsigned writeFile(const QString& path, int scriptFileMode, const OxFileIOSettings& options) = 0;

private:
    QString m_description;
};

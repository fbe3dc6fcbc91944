// Reads any bytes as the shader-builder editor's colour settings file. The
// reader must end on every input and leave every colour of the table valid;
// a file of 164 bytes or more replaces every entry.
#include <cstddef>
#include <cstdint>

#include "editorcolortable.h"
#include "oxfuzzapp.h"
#include "oxfuzzcheck.h"
#include "shaderbuilderpaths.h"

#include <QFile>
#include <QVector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Every input starts from the colours the module loads with.
    static const QVector<QColor> defaults = [] {
        QVector<QColor> colors;
        for (int entry = 0; entry < EditorColor::Count; ++entry)
            colors.append(editorColor(entry));
        return colors;
    }();
    for (int entry = 0; entry < EditorColor::Count; ++entry)
        editorColor(entry) = defaults[entry];
    forceDirectories(getShaderBuilderDataPath());
    {
        QFile file(editorSettingsPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    readEditorSettings();
    for (int entry = 0; entry < EditorColor::Count; ++entry)
        fuzzCheck(editorColor(entry).isValid());
    fuzzCheck(QFile(editorSettingsPath()).size() == qint64(size));
    return 0;
}

#include "editorcolortable.h"

#include "shaderbuilderpaths.h"

#include <QDataStream>
#include <QFile>

namespace {

constexpr qint32 settingsFormatTag = 4;
constexpr int recordBytes = 16;

// the colour models the records store, as Qt numbers them.
enum RecordSpec : qint32 { RecordRgb = 1, RecordHsv = 2, RecordCmyk = 3 };

struct ColorEntry {
    const char* name;
    QColor color;
};

ColorEntry colorTable[EditorColor::Count] = {{"float", QColor(255, 128, 128)},   {"color", QColor(255, 128, 0)},
                                             {"point", QColor(128, 255, 128)},   {"vector", QColor(128, 255, 0)},
                                             {"normal", QColor(0, 128, 0)},      {"string", QColor(0, 128, 255)},
                                             {"texture", QColor(0, 128, 192)},   {"environment", QColor(0, 64, 128)},
                                             {"variant", QColor(255, 255, 255)}, {"variable", QColor(128, 128, 128)}};

void writeRecord(QDataStream& stream, const QColor& color)
{
    const QRgba64 rgba = color.rgba64();
    stream << qint32(RecordRgb) << rgba.alpha() << rgba.red() << rgba.green() << rgba.blue() << quint16(0) << quint16(0);
}

double unit(quint16 component)
{
    return component / 65535.0;
}

// The colour of a record, or an invalid colour for a colour model that is
// not RGB, HSV or CMYK.
QColor colorOfRecord(const QByteArray& record)
{
    QDataStream stream(record);
    stream.setByteOrder(QDataStream::LittleEndian);
    qint32 colorModel = 0;
    quint16 alpha = 0, first = 0, second = 0, third = 0, fourth = 0;
    stream >> colorModel >> alpha >> first >> second >> third >> fourth;
    switch (colorModel) {
    case RecordRgb:
        return QColor(QRgba64::fromRgba64(first, second, third, alpha));
    case RecordHsv: {
        // Qt keeps the hue in hundredths of a degree, all ones for a grey.
        const double hue = first == 0xFFFF ? -1.0 : (first % 36000) / 36000.0;
        return QColor::fromHsvF(hue, unit(second), unit(third), unit(alpha));
    }
    case RecordCmyk:
        return QColor::fromCmykF(unit(first), unit(second), unit(third), unit(fourth), unit(alpha));
    default:
        return QColor();
    }
}

} // namespace

QColor& editorColor(int entry)
{
    return colorTable[entry].color;
}

QString editorColorName(int entry)
{
    return QLatin1String(colorTable[entry].name);
}

QString editorSettingsPath()
{
    return getShaderBuilderDataPath() + QStringLiteral("/OXSettings.ox");
}

void writeEditorSettings()
{
    forceDirectories(getShaderBuilderDataPath());
    QFile file(editorSettingsPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QDataStream stream(&file);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << settingsFormatTag;
    for (const ColorEntry& entry : colorTable)
        writeRecord(stream, entry.color);
}

void readEditorSettings()
{
    forceDirectories(getShaderBuilderDataPath());
    if (!QFile::exists(editorSettingsPath()))
        writeEditorSettings();
    QFile file(editorSettingsPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    file.read(sizeof(qint32)); // the format tag, which every version wrote as 4
    for (ColorEntry& entry : colorTable) {
        const QByteArray record = file.read(recordBytes);
        if (record.size() < recordBytes)
            return;
        const QColor color = colorOfRecord(record);
        if (color.isValid())
            entry.color = color;
    }
}

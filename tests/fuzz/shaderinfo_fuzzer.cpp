// Reads any bytes as the output of the shader-information tool and as a
// shading-language source to split. Neither may crash; each entry read needs
// its own default-value line, and the split gives a prefix and a suffix of
// the source with its line breaks made LF.
#include <cstddef>
#include <cstdint>

#include "oxfuzzcheck.h"
#include "shaderinfoparser.h"
#include "shadersourcesplit.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLocal8Bit(reinterpret_cast<const char*>(data), int(size));
    const QList<ShaderInfoParam> parameters = parseShaderInfoOutput(text);
    fuzzCheck(parameters.size() <= text.count(QLatin1String("Default value: ")));

    QString header;
    const QString body = splitShaderSource(text, header);
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    fuzzCheck(lines.startsWith(header) && lines.endsWith(body));
    fuzzCheck(header.size() + body.size() <= lines.size());
    return 0;
}

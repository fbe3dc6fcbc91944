// Reads any bytes as a user block file (".oxb") and as a root block record.
// A read either succeeds or gives false with the block as it was made.
#include <cstddef>
#include <cstdint>

#include "oxfuzzapp.h"
#include "oxfuzzcheck.h"
#include "oxreaderror.h"
#include "shaderbuilderpaths.h"
#include "tfunction.h"
#include "trootblock.h"
#include "tshaderblock.h"
#include "tshaderkeys.h"

#include <QBuffer>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QString fileName = getShaderBuilderDataPath() + QStringLiteral("/fuzz.oxb");
    forceDirectories(getShaderBuilderDataPath());
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    TFunction block(RslType::Float, fileName, QStringLiteral("code"), QString(), QStringLiteral("made"));
    if (!block.load()) {
        fuzzCheck(block.name == QLatin1String("made"));
        fuzzCheck(block.prototype->outputs.size() == 1);
    }

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TRootBlock root(QString(), QString(), 0, 0, RootKind::Surface);
    const int inputsBefore = root.inputs.size();
    try {
        root.loadFromStream(&buffer);
    } catch (const OxReadError&) {
        fuzzCheck(root.inputs.size() == inputsBefore);
    }
    return 0;
}

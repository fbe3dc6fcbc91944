// Reads any bytes as a shader definition file (".oxs"). A read either
// succeeds or gives false with the definition left without blocks; what was
// read is written back and its render-time scripts generated.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "oxfuzzapp.h"
#include "shaderbuilderpaths.h"
#include "tshaderkeys.h"
#include "vdshaderdef.h"

#include <QFile>

namespace {

void check(bool holds)
{
    if (!holds)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VDShaderDef category(QStringLiteral("Surface"), QStringLiteral("Surface"), QString(), VDShaderDef::TopCategory);
    category.categoryType = VDShaderDef::Surface;
    auto* definition = new VDShaderDef(QStringLiteral("fuzz"), QStringLiteral("fuzz"), QString(), VDShaderDef::Surface);
    VDShaderDef::addChild(&category, definition);
    forceDirectories(category.getCategoryPath());
    const QString fileName = category.getCategoryPath() + QStringLiteral("/fuzz.oxs");
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    definition->createDefaultBlocks();
    qint32 version = 0;
    if (!definition->load(version, fileName)) {
        check(definition->blocks.isEmpty() && definition->thumbnail.isEmpty());
        return 0;
    }
    check(definition->name == QLatin1String("fuzz"));
    for (qint32 rootKind = RootKind::None; rootKind < RootKind::Count; ++rootKind)
        definition->getRenderTimeScript(rootKind);
    definition->save();
    return 0;
}

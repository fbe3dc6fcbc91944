// Reads any bytes as a shader definition file (".oxs"), as a plain definition
// and as each definition type that brings older files up to date. A read
// either succeeds or gives false with the definition left without blocks;
// what was read is written back and its render-time scripts generated.
#include <cstddef>
#include <cstdint>

#include "oxfuzzapp.h"
#include "oxfuzzcheck.h"
#include "shaderbuilderpaths.h"
#include "tshaderkeys.h"
#include "vddisplacementdef.h"
#include "vdlightdef.h"
#include "vdmaterialdef.h"
#include "vdshaderdef.h"

#include <QFile>

namespace {

// The category owns the definition and deletes it on leaving.
void readAs(VDShaderDef* definition, const uint8_t* data, size_t size)
{
    VDShaderDef category(QStringLiteral("Surface"), QStringLiteral("Surface"), QString(), VDShaderDef::TopCategory);
    category.categoryType = VDShaderDef::Surface;
    VDShaderDef::addChild(&category, definition);
    forceDirectories(category.getCategoryPath());
    const QString fileName = category.getCategoryPath() + QStringLiteral("/fuzz.oxs");
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    definition->createDefaultBlocks();
    qint32 version = 0;
    if (!definition->load(version, fileName)) {
        fuzzCheck(definition->blocks.isEmpty() && definition->thumbnail.isEmpty());
        return;
    }
    fuzzCheck(definition->name == QLatin1String("fuzz"));
    for (qint32 rootKind = RootKind::None; rootKind < RootKind::Count; ++rootKind)
        definition->getRenderTimeScript(rootKind);
    definition->save();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString name = QStringLiteral("fuzz");
    readAs(new VDShaderDef(name, name, QString(), VDShaderDef::Surface), data, size);
    readAs(new VDMaterialDef(name, name, QString()), data, size);
    readAs(new VDLightDef(name, name, QString()), data, size);
    readAs(new VDDisplacementDef(name, name, QString()), data, size);
    return 0;
}

// Runs brick exchange on any bytes: as settings text (clipboard, brick and
// setup files) into a brick material, a brick group and a brick factory, and
// as the data of a parameter drag. Text may only ever make bricks, and drag
// data may only ever name a live parameter of this process.
#include <QMimeData>
#include <cstddef>
#include <cstdint>

#include "oxbrickfactory.h"
#include "oxbrickgroup.h"
#include "oxbrickmaterial.h"
#include "oxbrickparammime.h"
#include "oxbrickset.h"
#include "oxdefaultbrickuser.h"
#include "oxfuzzapp.h"
#include "oxfuzzcheck.h"
#include "oxscene.h"
#include "testbricks.h"

namespace {

// The one parameter a drag may name here.
OxBrickParam* liveParam()
{
    static OxTestMultiplyBrick* brick = [] {
        oxtest::registerTestBricks();
        return new OxTestMultiplyBrick;
    }();
    static OxBrickParamMime data(brick->getParameter(0));
    Q_UNUSED(data)
    return brick->getParameter(0);
}

// Every brick a user holds is a brick of the user's own making.
void checkBricks(IOxBrickUser& user, const QHash<QString, OxShaderBrick*>& names)
{
    for (OxShaderBrick* brick : user.getBricks())
        fuzzCheck(brick && brick->getElementParent() == user.getElement());
    for (OxShaderBrick* brick : names)
        fuzzCheck(user.getBricks().key(brick, 0) != 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OxBrickParam* live = liveParam();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    QMimeData drag;
    drag.setData(OxBrickParamMime::s_mimeType, bytes);
    OxBrickParam* named = OxBrickParamMime::decode(&drag);
    fuzzCheck(!named || named == live);

    OxFuzzApp::reset();
    OxSettings settings;
    if (!settings.fromString(QString::fromUtf8(bytes)))
        return 0;
    OxSettings again;
    fuzzCheck(again.fromString(settings.toString()) && again == settings);

    const int materials = OxMaterial::getNumMaterials();
    {
        OxBrickMaterial material;
        QHash<QString, OxShaderBrick*> names;
        OxDefaultBrickUser::setAttributesHelper(&material, &settings, names, true);
        checkBricks(material, names);
        fuzzCheck(material.setAttributes(&settings) == &material);
        checkBricks(material, {});
        material.getBrickSet(OxBrickMaterial::SurfaceSet)->compile(QStringLiteral("fuzz"));

        auto* group = new OxBrickGroup;
        OxDefaultBrickUser::setAttributesHelper(group, &settings, names, true);
        checkBricks(*group, {});
        if (material.addBrick(group) < 0)
            delete group;

        OxBrickFactory factory(
            OxDefaultBrickUser::getBrickClassFactory(settings.getStringValue(QStringLiteral("NuvoraClassName"))));
        *factory.getSettings() = settings;
        delete factory.generateBrick();
    }
    fuzzCheck(OxMaterial::getNumMaterials() == materials);
    fuzzCheck(oxScene->getNodeList().isEmpty());
    return 0;
}

// Reads any bytes as a saved brick (".wcb") and as a setup file, through the
// mixer's own readers. A brick file may only ever make a brick, a setup file
// only a brick user of one of the mixer's kinds; a rejected setup leaves no
// instance behind.
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "ioxbrickuser.h"
#include "oxbrickfactory.h"
#include "oxelement.h"
#include "oxfuzzapp.h"
#include "oxfuzzinput.h"
#include "oxreaderror.h"
#include "oxshaderbrick.h"
#include "oxshadermixerfiles.h"
#include "oxshadermixerutility.h"
#include "testbricks.h"

namespace {

void checkBrickFilesHold(bool holds)
{
    if (!holds)
        abort();
}

// The kinds live as long as the process, held from a pointer that is never freed.
const QList<IOxBrickUser*>& brickFileKinds()
{
    static const QList<IOxBrickUser*>* kinds = [] {
        oxtest::registerTestBricks();
        return new QList<IOxBrickUser*>(OxShaderMixerUtility::getBrickUserList());
    }();
    return *kinds;
}

bool isKindElement(IOxBrickUser* user)
{
    for (IOxBrickUser* kind : brickFileKinds())
        if (user->getElement()->metaObject()->inherits(kind->getElement()->metaObject()))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<IOxBrickUser*>& kinds = brickFileKinds();
    const QString path = OxFuzzInput::write(data, size, ".wcb");
    if (path.isEmpty())
        return 0;
    OxFuzzApp::reset();

    OxBrickFactory factory;
    if (OxShaderMixerFiles::readBrickFile(path, factory)) {
        std::unique_ptr<OxShaderBrick> brick(factory.generateBrick());
        checkBrickFilesHold(!brick || brick->metaObject()->inherits(&OxShaderBrick::staticMetaObject));
    }

    try {
        if (IOxBrickUser* user = OxShaderMixerFiles::readSetupFile(path, kinds)) {
            checkBrickFilesHold(user->getElement() && isKindElement(user));
            user->release();
        }
    } catch (const OxReadError& error) {
        checkBrickFilesHold(error.reason().startsWith(QStringLiteral("Error reading file ")));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

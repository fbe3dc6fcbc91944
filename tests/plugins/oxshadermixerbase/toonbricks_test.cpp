// The toon bricks' scene files: an empty section of their own, written and
// read back.
#include "brickroundtrip.h"
#include "oxcolorproperty.h"
#include "oxpropertyparam.h"
#include "oxscene.h"
#include "surface/oxclaybrick.h"
#include "surface/oxtoonbrick.h"
#include "surface/oxtoonoutlinebrick.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each toon brick and then a clay brick goes through a scene file, and both the loaded brick and
// the raw bytes on disk are examined. The loop first sets an input colour, saves and loads through
// oxtest::roundTrip, then reopens the same path and searches it for the byte pattern. The clay
// brick is the counter-check: the pattern must be missing from its file. The passes share the
// global oxScene, so it is cleared after each of them.
TEST(ToonBricks, anEmptySectionOfTheirOwnIsWrittenAndReadBack)
{
    const struct {
        std::function<OxShaderBrick*()> make;
        const char* className;
    } cases[] = {
        {[] { return new OxToonBrick; }, "OxToonBrick"},
        {[] { return new OxToonOutlineBrick; }, "OxToonOutlineBrick"},
    };
    // The length is given because the literal holds zero bytes; without it QByteArray would stop
    // at the first one and keep a single byte.
    const QByteArray emptySectionAtTheEnd("\x30\x00\x00\x00\x00\x00\xff\xff", 8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("toon.kys"));
        OxShaderBrick* brick = c.make();
        auto* input = qobject_cast<OxPropertyParam*>(brick->findParameterByArg(QStringLiteral("inputColor")));
        // Three different channel values, so a swapped or lost channel shows after the load.
        qobject_cast<OxColorProperty*>(input->getParamProperty())->setColorValue(QColor(10, 200, 30));
        OxShaderBrick* loaded = oxtest::roundTrip(brick, path);
        ASSERT_NE(loaded, nullptr) << oxScene->getLastError().toStdString();
        EXPECT_STREQ(loaded->metaObject()->className(), c.className);
        auto* loadedInput = qobject_cast<OxPropertyParam*>(loaded->findParameterByArg(QStringLiteral("inputColor")));
        ASSERT_NE(loadedInput, nullptr);
        EXPECT_EQ(qobject_cast<OxColorProperty*>(loadedInput->getParamProperty())->getColorValue(), QColor(10, 200, 30));

        // Section 48 with no bytes, the last of the brick's record.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(emptySectionAtTheEnd));
        oxScene->clear();
    }

    // Other bricks end otherwise.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("clay.kys"));
    ASSERT_NE(oxtest::roundTrip(new OxClayBrick, path), nullptr);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(emptySectionAtTheEnd));
    oxScene->clear();
}

} // namespace

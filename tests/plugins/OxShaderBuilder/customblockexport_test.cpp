#include "BasicBricks/oxcustomblockreader.h"
#include "oxquestions.h"
#include "shaderbuilderpaths.h"
#include "tfunction.h"
#include "tmacro.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The shader mixer's macro brick reads what the builder exports.
TEST(CustomBlockExport, theMacroBrickReaderTakesTheExportedPortsAndFindsTheRequiredFunction)
{
    QDir(getShaderBuilderDataPath() + QStringLiteral("/Blocks")).removeRecursively();
    forceDirectories(getFunctionBlocksPath());
    forceDirectories(getMacroBlocksPath());
    TFunction function(RslType::Float, getFunctionBlocksPath() + QStringLiteral("/Half.oxb"), QString(), QString(),
                       QStringLiteral("Half"));
    function.prototype->initializeCode = QStringLiteral("return 0.5 * %1%;");
    function.prototype->addInput(QStringLiteral("v"), RslType::Float, 0)->variable = QStringLiteral("v");
    ASSERT_TRUE(function.exportXml());

    TMacro macro(QStringLiteral("mix( %1%, %2%, Half( %3% ) )"), getMacroBlocksPath() + QStringLiteral("/Blend.oxb"),
                 QStringLiteral("Blend"), RslType::Color, QString(), 0, QStringLiteral("Half"));
    struct Input {
        const char* variable;
        const char* label;
        qint32 type;
        const char* defaultValue;
    };
    const Input inputs[] = {{"base", "Base Colour", RslType::Color, "color(1,0.5,0.25)"},
                            {"top", "Top", RslType::Color, "color(0,0,1)"},
                            {"amount", "Amount", RslType::Float, "0.25"}};
    for (const Input& in : inputs) {
        TShaderInput* input = macro.prototype->addInput(QLatin1String(in.variable), in.type, 0);
        input->variable = QLatin1String(in.variable);
        input->label = QLatin1String(in.label);
        input->defaultValue = QLatin1String(in.defaultValue);
    }
    ASSERT_TRUE(macro.exportXml());

    int token = 0;
    OxCustomBlockReader reader(getFunctionBlocksPath(), [&token] { return QStringLiteral("t%1").arg(++token); });
    QStringList missing;
    reader.setMissingBlockHandler([&missing](const QString& path) { missing.append(path); });
    ASSERT_TRUE(reader.readFile(getMacroBlocksPath() + QStringLiteral("/Blend.kyx")));
    EXPECT_FALSE(reader.isFunction());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(' ').toStdString();
    QList<OxCustomBlockPort> read;
    for (const OxCustomBlockPort& port : reader.ports())
        if (!port.isOutput)
            read.append(port);
    ASSERT_EQ(read.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(inputs[i].variable);
        EXPECT_EQ(read[i].id, i + 1);
        EXPECT_EQ(read[i].variable, QLatin1String(inputs[i].variable));
        EXPECT_EQ(read[i].label, QLatin1String(inputs[i].label));
        EXPECT_EQ(read[i].defaultText, QLatin1String(inputs[i].defaultValue));
    }
    // The required function's body comes along, found under the functions folder by its name.
    EXPECT_TRUE(reader.code().contains(QStringLiteral("0.5 *"))) << reader.code().toStdString();
}

} // namespace

/*
 * Checks that block files exported by the shader builder can be taken up by the shader mixer. A
 * helper empties the block folders and exports a function and a macro that requires it. One test
 * reads the macro back and compares its ports with the table the export was built from; the other
 * compares the exported bytes with stored fixtures. Both tests share the block folders under the
 * builder's data path, so each calls the helper first instead of relying on what the other left.
 */
#include "BasicBricks/oxcustomblockreader.h"
#include "oxquestions.h"
#include "oxtestfiles.h"
#include "shaderbuilderpaths.h"
#include "tfunction.h"
#include "tmacro.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One macro input, used to build the export and again as the expected result. The type goes into
// the export, while the read-back compares variable, label and default.
struct Input {
    const char* variable;
    const char* label;
    qint32 type;
    const char* defaultValue;
};
// Order counts: "amount" at index 2 is expected back as port id 3. A further row also needs the
// literal 3 in the read-back test changed.
const Input blendInputs[] = {{"base", "Base Colour", RslType::Color, "color(1,0.5,0.25)"},
                             {"top", "Top", RslType::Color, "color(0,0,1)"},
                             {"amount", "Amount", RslType::Float, "0.25"}};

// Exports the function "Half" and the macro "Blend" that requires it, in fresh block folders.
void exportBlendAndHalf()
{
    QDir(getShaderBuilderDataPath() + QStringLiteral("/Blocks")).removeRecursively();
    forceDirectories(getFunctionBlocksPath());
    forceDirectories(getMacroBlocksPath());
    // The block gets an .oxb path, but the tests pick up the export as Half.kyx in the same
    // folder.
    TFunction function(RslType::Float, getFunctionBlocksPath() + QStringLiteral("/Half.oxb"), QString(), QString(),
                       QStringLiteral("Half"));
    function.prototype->initializeCode = QStringLiteral("float Half( float v ) { return 0.5 * v; }");
    function.prototype->addInput(QStringLiteral("v"), RslType::Float, 0)->variable = QStringLiteral("v");
    // A failed assertion leaves this helper, not the calling test, which then reports its own
    // failures.
    ASSERT_TRUE(function.exportXml());

    TMacro macro(QStringLiteral("mix( %1%, %2%, Half( %3% ) )"), getMacroBlocksPath() + QStringLiteral("/Blend.oxb"),
                 QStringLiteral("Blend"), RslType::Color, QString(), 0, QStringLiteral("Half"));
    for (const Input& in : blendInputs) {
        TShaderInput* input = macro.prototype->addInput(QLatin1String(in.variable), in.type, 0);
        input->variable = QLatin1String(in.variable);
        input->label = QLatin1String(in.label);
        input->defaultValue = QLatin1String(in.defaultValue);
    }
    ASSERT_TRUE(macro.exportXml());
}

// The shader mixer's macro brick reads what the builder exports.
TEST(CustomBlockExport, theMacroBrickReaderTakesTheExportedPortsAndFindsTheRequiredFunction)
{
    exportBlendAndHalf();
    int token = 0;
    // The callback returns t1, t2 and so on from a counter held by reference, so the counter has
    // to outlive the reader.
    OxCustomBlockReader reader(getFunctionBlocksPath(), [&token] { return QStringLiteral("t%1").arg(++token); });
    QStringList missing;
    reader.setMissingBlockHandler([&missing](const QString& path) { missing.append(path); });
    ASSERT_TRUE(reader.readFile(getMacroBlocksPath() + QStringLiteral("/Blend.kyx")));
    EXPECT_FALSE(reader.isFunction());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(' ').toStdString();
    // Outputs are dropped so that index i here lines up with row i of the table.
    QList<OxCustomBlockPort> read;
    for (const OxCustomBlockPort& port : reader.ports())
        if (!port.isOutput)
            read.append(port);
    ASSERT_EQ(read.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(blendInputs[i].variable);
        EXPECT_EQ(read[i].id, i + 1);
        EXPECT_EQ(read[i].variable, QLatin1String(blendInputs[i].variable));
        EXPECT_EQ(read[i].label, QLatin1String(blendInputs[i].label));
        EXPECT_EQ(read[i].defaultText, QLatin1String(blendInputs[i].defaultValue));
    }
    // The required function's body comes along, found under the functions folder by its name.
    EXPECT_TRUE(reader.code().contains(QStringLiteral("0.5 *"))) << reader.code().toStdString();
}

// The mixer's tests compile a brick network from these two files as exported here.
TEST(CustomBlockExport, theExportsMatchTheFilesTheMixersBrickNetworkCompiles)
{
    exportBlendAndHalf();
    const QString fixtures = QStringLiteral(CUSTOM_BLOCK_DATA "/builder");
    // Whole files are compared, so even a change of whitespace in the export fails until the
    // fixtures are updated with it.
    EXPECT_EQ(oxtest::existingFileBytes(getMacroBlocksPath() + QStringLiteral("/Blend.kyx")),
              oxtest::existingFileBytes(fixtures + QStringLiteral("/Blend.kyx")));
    EXPECT_EQ(oxtest::existingFileBytes(getFunctionBlocksPath() + QStringLiteral("/Half.kyx")),
              oxtest::existingFileBytes(fixtures + QStringLiteral("/Functions/Half.kyx")));
}

} // namespace

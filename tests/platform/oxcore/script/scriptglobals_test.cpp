#include "oxscript.h"
#include "oxscriptglobals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ScriptGlobals, shiftAndCtrlAreWhatTestsHold)
{
    struct Case {
        Qt::KeyboardModifiers held;
        const char* expected;
    };
    const Case cases[] = {{Qt::NoModifier, "false false"},
                          {Qt::ShiftModifier, "true false"},
                          {Qt::ControlModifier, "false true"},
                          {Qt::ShiftModifier | Qt::ControlModifier, "true true"}};
    for (const Case& c : cases) {
        OxScriptGlobals::setPressedModifiers(c.held);
        OxScript script(QStringLiteral("if( shiftPressed() + \" \" + ctrlPressed() !== \"%1\" ) throw new Error( \"held\" );")
                            .arg(QLatin1String(c.expected)));
        EXPECT_TRUE(script.execute()) << c.expected;
    }
    OxScriptGlobals::setPressedModifiers(std::nullopt);
}

TEST(ScriptGlobals, scriptFileNameIsTheRunningFileItsPartsComeFromOxFileAndItIsEmptyWithoutOne)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Smile Preset.kya"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("if( getScriptFileName() !== scriptFile || getScriptFileName() === \"\" ) throw new Error( \"file\" );\n"
               "var oFile = new OxFile( getScriptFileName() );\n"
               "if( oFile.baseName() !== \"Smile Preset\" || oFile.extension() !== \"kya\" || !oFile.exists() )\n"
               "    throw new Error( oFile.baseName() );\n"
               "if( typeof App.log !== \"function\" ) throw new Error( \"App\" );\n"
               "setBusyCursor(); debug( \"loaded\", 1 ); clearBusyCursor(); clearBusyCursor();\n");
    file.close();
    OxScript fromFile;
    ASSERT_TRUE(fromFile.loadFromFile(path));
    EXPECT_TRUE(fromFile.execute()) << fromFile.getError().toStdString();
    OxScript withoutFile(QStringLiteral("if( getScriptFileName() !== \"\" ) throw new Error( \"no file\" );\n"));
    EXPECT_TRUE(withoutFile.execute()) << withoutFile.getError().toStdString();
}

/*
 * Provides the shared steps for tests of material presets: building a prop with shapes and
 * materials in the global scene, writing and reading preset files, cutting their text down for
 * comparison and having node check their syntax. The ASSERT macros here leave only the helper they
 * stand in, so a caller goes on after a failure unless it checks for one.
 */
#include "materialpresetfixture.h"
#include "oxnode.h"

#include "oxdefaultmaterial.h"
#include "oxobject.h"
#include "oxpresetscripttext.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxtesthelpers.h"

#include <QColor>
#include <QFile>
#include <gtest/gtest.h>

namespace oxtest {

QString readPresetFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writePresetFile(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

QStringList presetLinesStartingWith(const QString& text, const QString& start)
{
    QStringList found;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(start))
            found << line;
    }
    return found;
}

QString presetWithoutMaterialLibraries(QString text)
{
    // Each library's full text shrinks to its name in angle brackets, so the wording of a library
    // does not enter the comparison.
    for (const char* name : {"materialfilterfunctions", "materialfilterfunctions2"})
        text.replace(presetScriptText(QLatin1String(name)), QStringLiteral("<%1>").arg(QLatin1String(name)));
    return text;
}

void expectPresetParses(const QString& path)
{
    const QString script = path + QStringLiteral(".js");
    // QFile::copy() does not overwrite, so a copy left by an earlier check would make the next
    // line fail.
    QFile::remove(script);
    ASSERT_TRUE(QFile::copy(path, script));
    const ProcessResult check = runProgram(QStringLiteral("node"), {QStringLiteral("--check"), script});
    EXPECT_EQ(check.exitCode, 0) << check.error.toStdString();
}

OxNode* addMaterialProp(const QString& name, const QStringList& shapeLabels)
{
    auto* prop = new OxNode(name);
    prop->setLabel(name);
    auto* object = new OxObject(name);
    for (const QString& label : shapeLabels) {
        auto* shape = new OxShape(label);
        shape->setLabel(label);
        object->addShape(shape);
    }
    prop->setObject(object);
    oxScene->addNode(prop);
    return prop;
}

OxShape* propShape(OxNode* prop, int index)
{
    // The prop must already have an object, as addMaterialProp() gives it.
    return prop->getObject()->getShape(index);
}

OxDefaultMaterial* addPropMaterial(OxShape* shape, const QString& name, const char* colour)
{
    auto* material = new OxDefaultMaterial(name);
    material->setLabel(name);
    material->setDiffuseColor(QColor(QLatin1String(colour)));
    shape->addMaterial(material);
    return material;
}

} // namespace oxtest

#pragma once

#include "oxfileio.h"
#include "oxregisteredrenderer.h"
#include "oxteststubrenderer.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QStringList>

// A renderer whose shader compiler is scripted per source base name: it
// writes a fresh compiled file beside the source, leaves an old one there,
// or fails with a message (or none). Its name and extension are the test's.
class CompileTestRenderer : public OxTestStubRenderer {
    Q_OBJECT
public:
    enum Outcome { Fresh, LeaveOld, Fail };
    struct Script {
        Outcome outcome = Fresh;
        QString message;
    };

    QString getName() const override { return name; }
    QString getShaderExtension() const override { return extension; }
    bool render(OxRenderHandler*, OxCamera*, const OxRenderOptions&) override { return false; }
    bool customRender(OxRenderHandler*, OxCamera*, QList<OxLight*>&, QList<OxNode*>&, const OxRenderOptions&) override
    {
        return false;
    }
    bool isRendering() const override { return false; }

    QString compileShader(const QString& source, QString& output) override
    {
        const QString base = OxFileIO::getBaseFileName(source);
        compiled << base;
        QFile read(source);
        sources[base] = read.open(QIODevice::ReadOnly) ? QString::fromLatin1(read.readAll()) : QString();
        const QString target = OxFileIO::changeFileExtension(source, extension);
        const Script script = scripts.value(base);
        if (script.outcome == Fail) {
            QFile::remove(target);
            output = script.message;
            return target;
        }
        QFile file(target);
        if (script.outcome == Fresh || !file.exists()) {
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write("compiled " + base.toLatin1());
            file.close();
        }
        if (script.outcome == LeaveOld) {
            file.open(QIODevice::ReadWrite);
            file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
        }
        return target;
    }

    QString name = QStringLiteral("Compile test");
    QString extension = QStringLiteral("sdl");
    QHash<QString, Script> scripts;
    // The base names compiled, in order, and the text each source held.
    QStringList compiled;
    QHash<QString, QString> sources;
};

// The one such renderer of the test program, added to the render manager.
inline CompileTestRenderer& compileTestRenderer()
{
    return oxtest::registeredRenderer<CompileTestRenderer>();
}

// That renderer made the active renderer, with its name, extension, scripts
// and records as new.
inline CompileTestRenderer& activeCompileTestRenderer()
{
    CompileTestRenderer& renderer = compileTestRenderer();
    renderer.name = QStringLiteral("Compile test");
    renderer.extension = QStringLiteral("sdl");
    renderer.scripts.clear();
    renderer.compiled.clear();
    renderer.sources.clear();
    return oxtest::activeRegisteredRenderer<CompileTestRenderer>();
}

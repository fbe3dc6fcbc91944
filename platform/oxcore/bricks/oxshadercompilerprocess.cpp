/*
 * Generates a brick set's shader source, writes it to disk and hands that file to the active
 * renderer's compiler. Each early exit leaves its reason in m_output, and run queues completed
 * either way.
 */
#include "oxshadercompilerprocess.h"

#include "oxapp.h"
#include "oxbrickset.h"
#include "oxfileio.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

OxShaderCompilerProcess::OxShaderCompilerProcess(OxBrickSet* set, OxShaderBrick* brick, const QString& arg, const QString& file,
                                                 QObject* parent)
    : QObject(parent), m_set(set), m_brick(brick), m_arg(arg), m_file(file)
{
}

bool OxShaderCompilerProcess::run()
{
    const bool started = compile();
    // Queued, so listeners are called after run has returned; the call is dropped if this object
    // is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { emit completed(this); }, Qt::QueuedConnection);
    return started;
}

bool OxShaderCompilerProcess::compile()
{
    OxRenderer* renderer = oxApp && oxApp->getRenderMgr() ? oxApp->getRenderMgr()->getActiveRenderer() : nullptr;
    if (!renderer) {
        m_output = tr("There is no renderer to compile shaders with.");
        return false;
    }
    if (!m_set || m_file.isEmpty()) {
        m_output = tr("There is no shader to compile.");
        return false;
    }
    // Only the last suffix is cut: a file named a.b.slo gives the shader name a.b.
    m_source = m_set->compile(QFileInfo(m_file).completeBaseName(), m_brick, m_arg);
    if (m_source.isEmpty()) {
        m_output = m_set->getError();
        return false;
    }
    const QString sourceFile = OxFileIO::changeFileExtension(m_file, QStringLiteral("sl"));
    QDir().mkpath(QFileInfo(sourceFile).absolutePath());
    QFile out(sourceFile);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(m_source.toUtf8()) < 0) {
        m_output = tr("Cannot write the shader source %1.").arg(sourceFile);
        return false;
    }
    // Flushes the buffered source before the compiler opens the file.
    out.close();
    // From here m_file is the path the renderer returned, not the requested one. A failed
    // compilation still returns true and shows in m_succeeded.
    m_file = renderer->compileShader(sourceFile, m_output);
    m_succeeded = !m_file.isEmpty() && QFileInfo::exists(m_file);
    return true;
}

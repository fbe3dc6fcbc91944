/*
 * Brick sets wait in a queue of raw pointers and are compiled one at a time, either by a call
 * posted to the event loop or in a loop inside forceCompileFinish(). Both paths take a set off the
 * queue before compiling it and end in the brickSetCompiled signal. A successful compile gives the
 * set a new shader file and removes the one it replaces; a failed one leaves the set's last shader
 * as it was.
 */
#include "oxbricksetcompilermgr.h"

#include "oxapp.h"
#include "oxbrickset.h"
#include "oxfileio.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "oxshadercompilerprocess.h"
#include "oxshadermixerutility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
OxBrickSetCompilerMgr* s_mgr = nullptr;
}

OxBrickSetCompilerMgr::OxBrickSetCompilerMgr()
{
    // Queued connections copy their arguments, so the pointer type has to be registered by name
    // for brickSetCompiled to pass through one.
    qRegisterMetaType<OxBrickSet*>("OxBrickSet*");
}

OxBrickSetCompilerMgr* OxBrickSetCompilerMgr::getBrickSetCompilerMgr()
{
    if (!s_mgr) {
        s_mgr = new OxBrickSetCompilerMgr;
        if (oxApp)
            oxApp->registerStaticObject(s_mgr);
        // Once the manager is destroyed, existingMgr() gives null again instead of a dangling
        // pointer.
        QObject::connect(s_mgr, &QObject::destroyed, [] { s_mgr = nullptr; });
    }
    return s_mgr;
}

OxBrickSetCompilerMgr* OxBrickSetCompilerMgr::existingMgr()
{
    return s_mgr;
}

QString OxBrickSetCompilerMgr::getShaderFolder()
{
    return (oxApp ? oxApp->getTempPath() : QDir::tempPath()) + QStringLiteral("/bricks");
}

void OxBrickSetCompilerMgr::queueBrickSet(OxBrickSet* set)
{
    if (!set || m_queue.contains(set))
        return;
    m_queue.append(set);
    // However many sets are queued before the event loop runs, only one compileNext() call is
    // pending.
    if (!m_scheduled) {
        m_scheduled = true;
        QMetaObject::invokeMethod(
            this, [this] { compileNext(); }, Qt::QueuedConnection);
    }
}

void OxBrickSetCompilerMgr::removeBrickSet(OxBrickSet* set)
{
    m_queue.removeAll(set);
}

void OxBrickSetCompilerMgr::forceCompileFinish()
{
    while (!m_queue.isEmpty())
        compile(m_queue.takeFirst());
}

// One set per pass, so the interface stays responsive between compiles.
void OxBrickSetCompilerMgr::compileNext()
{
    m_scheduled = false;
    // forceCompileFinish() or removeBrickSet() may have emptied the queue since this call was
    // posted.
    if (m_queue.isEmpty())
        return;
    compile(m_queue.takeFirst());
    if (!m_queue.isEmpty()) {
        m_scheduled = true;
        QMetaObject::invokeMethod(
            this, [this] { compileNext(); }, Qt::QueuedConnection);
    }
}

// A shader a set no longer binds goes with its source, when it is one of ours.
void OxBrickSetCompilerMgr::removeShaderFiles(const QString& file)
{
    const QFileInfo info(file);
    if (file.isEmpty() || info.absolutePath() != QFileInfo(getShaderFolder()).absoluteFilePath())
        return;
    QFile::remove(file);
    QFile::remove(OxFileIO::changeFileExtension(file, QStringLiteral("sl")));
}

void OxBrickSetCompilerMgr::compile(OxBrickSet* set)
{
    OxRenderer* renderer = oxApp && oxApp->getRenderMgr() ? oxApp->getRenderMgr()->getActiveRenderer() : nullptr;
    const QString extension = renderer ? renderer->getShaderExtension() : QString();
    const QString file =
        QStringLiteral("%1/oxbricks_%2.%3").arg(getShaderFolder(), OxShaderMixerUtility::getNewToken(), extension);
    OxShaderCompilerProcess process(set, nullptr, QString(), file);
    process.run();
    if (process.succeeded()) {
        // The old files go while the set still names them; the next line replaces that name.
        removeShaderFiles(set->getShaderFile());
        set->setCompiledShader(process.getShaderFile(), process.getSource());
    }
    emit brickSetCompiled(set, process.succeeded(), process.getOutput());
}

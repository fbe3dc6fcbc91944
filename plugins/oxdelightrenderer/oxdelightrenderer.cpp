/*
 * Connects the application to the renderer kit: it runs the shader compiler and texture tool as
 * child processes, reads compiled shaders through the DSlo calls and passes cancelling and
 * messages on to OxDelightCallbacks. Texture preparation goes through a queue that a timer
 * empties, with at most MaxRunningTools running, and ends in imagePrepared. Shader compiling waits
 * for its tool while events are still processed. Bake images are converted either that way or in
 * the background, one process starting the next.
 */
#include "oxdelightrenderer.h"

#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxbakeroptions.h"
#include "oxdelightcallbacks.h"
#include "oxdelightimageprepprocess.h"
#include "oxdelightoptions.h"
#include "oxdelightoptionsframe.h"
#include "oxfileio.h"
#include "oximagemgr.h"
#include "oxscene.h"
#include "oxshaderdescription.h"
#include "oxtexturebakermgr.h"
#include "oxutilitypath.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QScriptEngine>
#include <QTimer>

namespace oxdelightrenderer {
// Runs a tool to its end while the GUI stays alive.
void waitForTool(OxDelightProcess* process)
{
    // The active flag falls when the finished signal is handled, so events have to be processed
    // here for the loop to end. Other GUI actions can run meanwhile, and callers must allow for
    // being entered again.
    while (process->isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

// A bake pass that wrote no bake file (a material whose shader does not bake)
// leaves the texture tool nothing to convert: the user hears that the texture
// is missing rather than nothing at all.
void reportMissingImage(const OxDelightProcess* process)
{
    // Relies on the command line ending with the image path, as saveBakeImage builds it.
    const QString image = process->getArguments().last();
    if (QFile::exists(image) || !oxApp)
        return;
    const QString reason = process->getStdErr().trimmed();
    oxApp->warning(QStringLiteral("The baked texture %1 was not made").arg(image) +
                   (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
}

// Runs the conversions one after the other in the background, each process deleting
// itself; the baker hears of the end of the last one, when every image exists.
void convertInBackground(QList<QStringList> conversions, QPointer<OxAbstractTextureBaker> baker)
{
    // The list must not be empty. Each call takes one conversion off, and the lambda below carries
    // the rest to the next call.
    auto* process = new OxDelightProcess(conversions.takeFirst(), QString());
    process->setAutoDelete(true);
    QObject::connect(process, &OxDelightProcess::processFinished, process, &reportMissingImage);
    // A failed launch also emits processFinished, so one failing conversion does not hold up those
    // after it. If the baker is gone, the images are still made and nobody is told.
    if (!conversions.isEmpty())
        QObject::connect(process, &OxDelightProcess::processFinished, process,
                         [conversions, baker] { convertInBackground(conversions, baker); });
    else if (baker)
        QObject::connect(process, &OxDelightProcess::processFinished, baker, &OxAbstractTextureBaker::saveFileFinished);
    // Comes after the connections, because a failed launch reports its end from inside run.
    process->run();
}

void publishOptionsToScripts()
{
    QScriptEngine* engine = oxApp ? oxApp->getScriptEngine() : nullptr;
    // newQObject leaves ownership with Qt by default, so the script engine does not delete the
    // shared options object.
    if (engine)
        engine->globalObject().setProperty(QStringLiteral("DelightOptions"), engine->newQObject(OxDelightOptions::instance()));
}
} // namespace oxdelightrenderer

using namespace oxdelightrenderer;

OxDelightRenderer::OxDelightRenderer() : m_toolTimer(new QTimer(this)), m_messageTimer(new QTimer(this))
{
    // The registration is done once per process, even if several renderers are created.
    static bool registered = false;
    if (!registered) {
        registered = true;
        oxRegisterStaticObject(OxDelightOptions::instance());
        publishOptionsToScripts();
    }
    // An interval of 0 fires on each pass of the event loop, so queued tools start one per pass
    // and the GUI gets its turn in between.
    m_toolTimer->setInterval(0);
    connect(m_toolTimer, &QTimer::timeout, this, &OxDelightRenderer::startPendingProc);
    if (oxScene)
        connect(oxScene, &OxScene::sceneCleared, this, &OxDelightRenderer::clearPendingProcs);
    connect(m_messageTimer, &QTimer::timeout, this, &OxDelightRenderer::postErrorEvent);
}

OxDelightRenderer::~OxDelightRenderer()
{
    clearPendingProcs();
}

QString OxDelightRenderer::getName() const
{
    return QStringLiteral("3Delight");
}

QString OxDelightRenderer::utilityPath(const QString& name)
{
    return oxUtilityPath(name);
}

QString OxDelightRenderer::getShaderCompilerPath() const
{
    return utilityPath(QStringLiteral("shaderdl"));
}

QString OxDelightRenderer::getTextureUtilityPath() const
{
    return utilityPath(QStringLiteral("tdlmake"));
}

QString OxDelightRenderer::getShaderExtension() const
{
    return QStringLiteral("sdl");
}

OxOptionsFrame* OxDelightRenderer::getOptionsFrame()
{
    return new OxDelightOptionsFrame;
}

void OxDelightRenderer::killRender()
{
    // Only raises the flag; the render ends when the library next asks stopperFunction.
    OxDelightCallbacks::setCancel(true);
}

void OxDelightRenderer::stopBaking()
{
    OxDelightCallbacks::setCancel(true);
}

void OxDelightRenderer::postErrorEvent()
{
    OxDelightCallbacks::flushMessages();
}

// --- Tool queue -------------------------------------------------------------

void OxDelightRenderer::queueProcess(OxDelightProcess* process)
{
    // Until it is started, a queued process belongs to this list, and clearPendingProcs deletes
    // it. Once started it has to delete itself, so callers set auto-delete before queueing.
    m_pendingProcs.append(process);
    connect(process, &OxDelightProcess::processFinished, this, &OxDelightRenderer::delightProcessFinished);
    if (!m_toolTimer->isActive())
        m_toolTimer->start(0);
}

void OxDelightRenderer::startPendingProc()
{
    // The timer keeps running at the limit, so a freed place is filled on a later tick without
    // delightProcessFinished restarting anything.
    if (m_runningTools >= MaxRunningTools)
        return;
    if (m_pendingProcs.isEmpty()) {
        m_toolTimer->stop();
        return;
    }
    OxDelightProcess* process = m_pendingProcs.takeFirst();
    // Counted before run, since a failed launch calls delightProcessFinished from inside run and
    // lowers the count again.
    ++m_runningTools;
    process->run();
}

void OxDelightRenderer::delightProcessFinished(OxDelightProcess* process)
{
    // The process object still exists during this signal and holds its texture reference, so the
    // texture pointer is valid for directly connected listeners.
    if (auto* prep = qobject_cast<OxDelightImagePrepProcess*>(process))
        emit imagePrepared(prep->getTexture(), prep->getOutputFile());
    --m_runningTools;
}

// Drops only the tools that have not started, and with them their texture references. Running ones
// have left the list; they finish normally and lower m_runningTools themselves.
void OxDelightRenderer::clearPendingProcs()
{
    m_toolTimer->stop();
    qDeleteAll(m_pendingProcs);
    m_pendingProcs.clear();
}

// --- Shaders ----------------------------------------------------------------

QString OxDelightRenderer::compileShader(const QString& source, QString& output)
{
    const QString target = OxFileIO::changeFileExtension(source, getShaderExtension());
    // Removes the old result, so that a failed compile cannot leave an outdated shader to be taken
    // for the new one. The target path is returned in either case, and a caller has to look at the
    // file or the output text to learn whether it worked.
    if (QFile::exists(target))
        QFile::remove(target);
    status(QStringLiteral("Compiling shader %1").arg(OxFileIO::getBaseFileName(source)));
    const QString compiler = QDir::toNativeSeparators(getShaderCompilerPath());
    const QStringList arguments = {compiler,
                                   QStringLiteral("-o"),
                                   target,
                                   QStringLiteral("-d"),
                                   OxFileIO::getFilePath(source),
                                   QDir::toNativeSeparators(source)};
    OxDelightProcess process(arguments, OxFileIO::getFilePath(compiler));
    process.run();
    waitForTool(&process);
    output = process.getStdOut() + process.getStdErr();
    return target;
}

OxShaderDescription* OxDelightRenderer::getShaderInfo(const QString& path)
{
    // The library wants folder and shader name apart: "/shaders/wood.sdl" becomes "/shaders" and
    // "wood". Without a slash beyond the first character the folder stays empty.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    QString folder;
    QString name = path;
    if (slash >= 1) {
        folder = path.left(slash);
        name = path.mid(slash + 1);
    }
    name.remove(QStringLiteral(".sdl"));
    DSlo_SetPath(folder.toLocal8Bit().constData());
    DSlo_SetShader(name.toLocal8Bit().constData());

    int type = -1;
    switch (DSlo_GetType()) {
    case DSLO_TYPE_SURFACE:
        type = OxShaderDescription::Surface;
        break;
    case DSLO_TYPE_LIGHT:
        type = OxShaderDescription::Light;
        break;
    case DSLO_TYPE_DISPLACEMENT:
        type = OxShaderDescription::Displacement;
        break;
    case DSLO_TYPE_VOLUME:
        type = OxShaderDescription::Volume;
        break;
    case DSLO_TYPE_IMAGER:
        type = OxShaderDescription::Imager;
        break;
    default:
        // The shader has to be closed on this path as well. Any type other than the five above
        // gives a null result, which callers must check.
        DSlo_EndShader();
        return nullptr;
    }

    auto* description = new OxShaderDescription(type);
    if (const char* declared = DSlo_GetName())
        description->setName(QString::fromLocal8Bit(declared));
    const int count = DSlo_GetNArgs();
    // Argument ids count from 1, so the last one is count itself.
    for (int i = 1; i <= count; ++i) {
        const dslovissymdef* arg = DSlo_GetArgById(i);
        if (!arg)
            continue;
        const QString argName = QString::fromLocal8Bit(arg->name);
        const float* v = arg->defaultfloats;
        auto triple = [&](int parameterType) {
            // A parameter without three default values is left out of the description rather than
            // given invented ones.
            if (v && arg->nfloats >= 3)
                description->addParameter(OxShaderParameter(argName, v[0], v[1], v[2], parameterType));
        };
        switch (arg->type) {
        case SLO_TYPE_POINT:
            triple(OxShaderParameter::Point);
            break;
        case SLO_TYPE_COLOR:
            triple(OxShaderParameter::Color);
            break;
        case SLO_TYPE_VECTOR:
            triple(OxShaderParameter::Vector);
            break;
        case SLO_TYPE_NORMAL:
            triple(OxShaderParameter::Normal);
            break;
        case SLO_TYPE_SCALAR:
        case SLO_TYPE_MATRIX:
            // A matrix is described by its first element.
            if (v && arg->nfloats >= 1)
                description->addParameter(OxShaderParameter(argName, v[0]));
            break;
        case SLO_TYPE_STRING: {
            const char* text = arg->defaultstrings ? arg->defaultstrings[0] : nullptr;
            // A missing default string becomes empty text, so the parameter is still listed.
            description->addParameter(OxShaderParameter(argName, QString::fromLocal8Bit(text ? text : "")));
            break;
        }
        default:
            break;
        }
    }
    DSlo_EndShader();
    return description;
}

// --- Image preparation ------------------------------------------------------

void OxDelightRenderer::prepareImage(const OxTexture* texture, const QString& fileName)
{
    QString source = fileName;
    const QString extension = OxFileIO::getFileExtension(fileName);
    // Files with these two extensions go to the tool as they are; others are first loaded and
    // saved as a temporary JPEG.
    if (extension != QLatin1String("tif") && extension != QLatin1String("jpg")) {
        source = (oxApp ? oxApp->getTempFilename() : QString()) + QStringLiteral(".jpg");
        QImage image;
        // A failed conversion is reported once and leaves the texture maker unstarted.
        if (OxImageMgr::loadImage(fileName, image, -1) != OxImageMgr::Ok || !image.save(source, "JPEG", 100)) {
            // The empty file name tells listeners that the preparation failed.
            emit imagePrepared(texture, QString());
            return;
        }
    }
    const QString target = (oxApp ? oxApp->getTempFilename() : QString()) + QLatin1Char('_') + OxFileIO::getBaseFileName(source) +
                           QStringLiteral(".tdl");
    const QStringList arguments = {getTextureUtilityPath(), QStringLiteral("-mode"), QStringLiteral("periodic"), source, target};
    auto* process = new OxDelightImagePrepProcess(arguments, texture, target);
    // Nothing else deletes the process once it has left the queue.
    process->setAutoDelete(true);
    queueProcess(process);
}

// --- Bake images ------------------------------------------------------------

void OxDelightRenderer::saveBakeImage(const OxBakerOptions& options, bool wait)
{
    const QString resolution = QString::number(options.imageSize.width());
    // The image path must stay last, because reportMissingImage reads it from there.
    auto commandLine = [&](const QString& bakeFile, const QString& image) {
        return QStringList{getTextureUtilityPath(),
                           QStringLiteral("-ushort"),
                           QStringLiteral("-bakeres"),
                           resolution,
                           QStringLiteral("-nomipmap"),
                           bakeFile,
                           image};
    };
    QList<QStringList> conversions = {commandLine(options.bakerFileName, options.renderImageFileName)};
    if (options.normalMap) {
        // Folder "/out", base name "wood" and extension "tif" give "/out/normal_wood.tif", so the
        // normal map lies beside the colour image without overwriting it.
        const QString image = OxFileIO::getFilePath(options.renderImageFileName) + QStringLiteral("/normal_") +
                              OxFileIO::getBaseFileName(options.renderImageFileName) + QLatin1Char('.') +
                              OxFileIO::getFileExtension(options.renderImageFileName);
        conversions.append(commandLine(options.normalMapBakerFileName, image));
    }
    // Without waiting, the method returns while the tools still run and the baker is told at the
    // end. With waiting, the return itself is the sign that the conversions are over, and
    // saveFileFinished is not triggered.
    if (!wait) {
        convertInBackground(conversions, oxApp && oxApp->getTextureBakerMgr()
                                             ? oxApp->getTextureBakerMgr()->findBaker(QStringLiteral("Ox3DelightTextureBaker"))
                                             : nullptr);
        return;
    }
    for (const QStringList& arguments : conversions) {
        OxDelightProcess process(arguments, QString());
        QElapsedTimer clock;
        clock.start();
        process.run();
        waitForTool(&process);
        reportMissingImage(&process);
        // Whole tenths of a second keep the arithmetic in integers: 83460 ms gives 834 tenths,
        // logged as 1 min 23.4 sec.
        const qint64 tenths = clock.elapsed() / 100;
        if (oxApp)
            oxApp->log(
                QStringLiteral("Image created in %1 min %2.%3 sec.").arg(tenths / 600).arg((tenths / 10) % 60).arg(tenths % 10));
    }
}

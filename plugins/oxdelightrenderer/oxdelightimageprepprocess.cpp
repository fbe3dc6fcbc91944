/*
 * Logs the end of a tdlmake run and keeps its texture referenced until the process object is
 * destroyed.
 */
#include "oxdelightimageprepprocess.h"

#include "oxapp.h"
#include "oxtexture.h"

OxDelightImagePrepProcess::OxDelightImagePrepProcess(const QStringList& arguments, const OxTexture* texture,
                                                     const QString& outputFile)
    : OxDelightProcess(arguments, QString()), m_texture(texture), m_outputFile(outputFile)
{
    if (m_texture)
        m_texture->ref();
}

OxDelightImagePrepProcess::~OxDelightImagePrepProcess()
{
    if (m_texture)
        m_texture->unref();
}

void OxDelightImagePrepProcess::internalProcessFinished()
{
    // This has to come before the base call, which clears the active flag; a repeated call then
    // logs nothing.
    if (isActive() && oxApp)
        oxApp->log(QStringLiteral("Ran tdlmake on image %1").arg(m_texture ? m_texture->getFilename() : QString()));
    OxDelightProcess::internalProcessFinished();
}

/*
 * Keeps a texture's file name and reads its image lazily: setFilename drops the cached image along
 * with the old name, and the next getImage reads the new file.
 */
#include "oxtexture.h"

#include "oximagemgr.h"
#include "oxinfile.h"
#include "oxoutfile.h"

OxTexture::OxTexture(const QString& fileName) : OxBase(nullptr, fileName), m_fileName(fileName) {}

void OxTexture::setFilename(const QString& fileName)
{
    m_fileName = fileName;
    setName(fileName);
    refresh();
}

const QImage& OxTexture::getImage() const
{
    if (!m_loaded) {
        // Set before the load, so a file that cannot be read is tried once and gives the null
        // image until refresh clears the flag.
        m_loaded = true;
        OxImageMgr::loadImage(m_fileName, m_image);
    }
    return m_image;
}

void OxTexture::refresh()
{
    m_loaded = false;
    m_image = QImage();
}

void OxTexture::save(OxOutFile* file)
{
    OxBase::save(file);
    file->writeStringSection(SectionFile, m_fileName);
}

void OxTexture::postLoadFile(OxInFile* file)
{
    OxBase::postLoadFile(file);
    if (OxImageMgr* images = OxImageMgr::instance())
        images->adopt(this);
}

bool OxTexture::loadSection(OxInFile* file, short id)
{
    if (id != SectionFile)
        return OxBase::loadSection(file, id);
    m_fileName = file->readString();
    return true;
}

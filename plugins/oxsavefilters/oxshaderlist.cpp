#include "oxshaderlist.h"

#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxreaderror.h"
#include "oxshaderwarning.h"

#include <utility>

OxShaderList::OxShaderList(QString ownerClass) : ownerClass(std::move(ownerClass)) {}

bool OxShaderList::add(OxRSLShader* shader, OxElement* owner)
{
    if (!shader) {
        oxShaderWarning(QStringLiteral("NULL pointer passed to %1::addShader()!").arg(ownerClass));
        return false;
    }
    if (indexOf(shader) >= 0)
        return false;
    shaders.add(OxTSharedPointer<OxRSLShader>(shader));
    shader->setOwner(owner);
    return true;
}

bool OxShaderList::remove(OxRSLShader* shader)
{
    if (!shader) {
        oxShaderWarning(QStringLiteral("NULL pointer passed to %1::removeShader()!").arg(ownerClass));
        return false;
    }
    const int index = indexOf(shader);
    if (index < 0)
        return false;
    shaders.remove(index);
    return true;
}

int OxShaderList::count() const
{
    return shaders.getNum();
}

OxRSLShader* OxShaderList::at(int index) const
{
    return index >= 0 && index < shaders.getNum() ? shaders[index].get() : nullptr;
}

// Compares plain pointers: a shared pointer made for the search would free a
// shader that nothing holds yet.
int OxShaderList::indexOf(const OxRSLShader* shader) const
{
    for (int i = 0; i < shaders.getNum(); ++i)
        if (shaders[i].get() == shader)
            return i;
    return -1;
}

void OxShaderList::write(OxOutFile* file, short section) const
{
    file->startSection(section);
    file->writeInt(shaders.getNum());
    for (int i = 0; i < shaders.getNum(); ++i)
        file->writePointer(shaders[i].get(), 0);
    file->endSection();
}

void OxShaderList::read(OxInFile* file, const QString& ownerName)
{
    shaders.removeAll();
    // Reads stop at the section's end, so a count larger than the references
    // stored fails the load instead of running past them; a negative one
    // reads none. No room is set aside by the stored count.
    const int count = file->readInt();
    for (int i = 0; i < count; ++i)
        if (file->readPointer() != 0)
            throw OxReadError(QStringLiteral("The shader list of %1 is cut short").arg(ownerName));
}

bool OxShaderList::readSection(OxInFile* file, short id, short section, const QString& ownerName)
{
    if (id != section)
        return false;
    read(file, ownerName);
    return true;
}

void OxShaderList::adoptLoaded(OxBase* object, bool storedInPlace)
{
    auto* shader = OxAssertCast<OxRSLShader>(object);
    if (!storedInPlace || !shader || indexOf(shader) >= 0) {
        oxShaderWarning(QStringLiteral("A missing or repeated shader is ignored in %1::setPointer()").arg(ownerClass));
        return;
    }
    shaders.add(OxTSharedPointer<OxRSLShader>(shader));
}

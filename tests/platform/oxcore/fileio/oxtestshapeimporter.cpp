/*
 * Turns a one-word file into a triangle, an empty result or a chosen kind of failure, so that
 * tests can reach each outcome of an import. The size travels from the saved or given options into
 * readGeometry, and through the options page when a dialog is shown.
 */
#include "oxtestshapeimporter.h"

#include "oxapp.h"
#include "oxfileiosettings.h"
#include "oxmeshface.h"
#include "oxpolyshape.h"
#include "oxtclassfactory.h"

#include <QFile>

OxFileIOFrame* OxTestShapeImporter::getOptionsFrame()
{
    return new OxTestShapeFrame;
}

void OxTestShapeImporter::getDefaultOptions(OxFileIOSettings& options)
{
    options.setFloatValue(QStringLiteral("Size"), 1.0f);
}

unsigned OxTestShapeImporter::readGeometry(const QString& path, OxShape** shape, const OxFileIOSettings& options)
{
    *shape = nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CannotOpen;
    // Trimming lets a file end in a line break.
    const QByteArray word = file.readAll().trimmed();
    if (word == "nothing")
        return ReadOk;
    if (word == "cancel")
        return ReadCancelled;
    // Returns the same code as an unknown word; the difference is that the error counts as already
    // shown.
    if (word == "boxed") {
        // As an importer that showed its own warning box reports it.
        errorShown(QStringLiteral("The boxed shape of %1 was shown").arg(getShortFileName(path)));
        return ReadFailed;
    }
    if (word != "triangle") {
        error(QStringLiteral("Unknown shape \"%1\" in %2").arg(QString::fromUtf8(word), getShortFileName(path)));
        return ReadFailed;
    }
    const float size = options.getFloatValue(QStringLiteral("Size"), 1.0f);
    auto* mesh = new OxPolyMesh;
    // Vertices and the face are added between beginEdit() and finishEdit(), and the face refers to
    // the vertices by their order of adding.
    mesh->beginEdit(true);
    mesh->addVertex(OxVec3(0, 0, 0));
    mesh->addVertex(OxVec3(size, 0, 0));
    mesh->addVertex(OxVec3(0, size, 0));
    oxtest::addFace(*mesh, {0, 1, 2});
    mesh->finishEdit();
    auto* polyShape = new OxPolyShape(getBaseFileName(path));
    polyShape->setLabel(QStringLiteral("Triangle"));
    polyShape->setPolyMesh(mesh);
    *shape = polyShape;
    return ReadOk;
}

void OxTestShapeFrame::setFrameOptions(OxSettings& settings)
{
    m_size = settings.getFloatValue(QStringLiteral("Size"), 1.0f);
}

void OxTestShapeFrame::getFrameOptions(OxSettings& settings)
{
    settings.setFloatValue(QStringLiteral("Size"), m_size);
}

void oxRegisterTestShapeImporter()
{
    // The application is given the factory's address, so the object is static and outlives this
    // call.
    static OxTClassFactory<OxTestShapeImporter> factory(
        OxGUID::fromString(QStringLiteral("0C7E9A52-61D4-4F0B-8B3E-2A9D5C1F7E64")));
    if (!oxApp->findClassFactory(QStringLiteral("OxTestShapeImporter")))
        oxApp->registerClassFactory(&factory);
}

// The configuration files of the Quillen dialog: writing object and project
// configurations, and reading them back into the morph source list.
#include "oxquillendlg.h"

#include "oxfileio.h"
#include "oxfloatproperty.h"
#include "oxmessagebox.h"
#include "oxmorphfileitem.h"
#include "oxmorphsourceitem.h"
#include "oxmorphsourcelist.h"
#include "oxquillen.h"
#include "oxquillenconfigreader.h"
#include "oxreaderror.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QString configExtension = QStringLiteral(".kyx");
const QString optionValueAttribute = QStringLiteral("Value");
const QString controlPropertyElement = QStringLiteral("Property");
const QString poseOptionElement = QStringLiteral("Pose");

// The extension is added to the full name, not put in place of the old one: "a.obj" gives
// "a.obj.kyx". Reading depends on this, as it cuts the extension off again to find the geometry
// file. The test is case-sensitive.
QString withExtension(const QString& fileName)
{
    return fileName.endsWith(configExtension) ? fileName : fileName + configExtension;
}

// "/…" is below the base folder; "//…" is a network share, anything else absolute.
bool isRelative(const QString& path)
{
    return path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("//"));
}

// Absolute paths here begin with "/" as well: one that names nothing below
// the base folder, but a file where it stands, is taken as it stands.
QString resolved(const QString& baseFolder, const QString& path)
{
    // An empty path and the word "None" are not relative either, so they come back unchanged.
    if (!isRelative(path))
        return path;
    const QString below = baseFolder + path;
    // With the base "/work/set", "/props/a.obj" becomes "/work/set/props/a.obj". Only if that is
    // missing while "/props/a.obj" itself exists is the latter taken; if neither exists, the
    // joined path is returned and the caller finds it missing.
    return QFileInfo::exists(below) || !QFileInfo::exists(path) ? below : path;
}

QDomElement newConfiguration(QDomDocument& document, const QString& type)
{
    QDomElement root = document.createElement(QStringLiteral("OxaQuillenPro"));
    root.setAttribute(QStringLiteral("Version"), QStringLiteral("1"));
    document.appendChild(root);
    QDomElement fileType = document.createElement(QStringLiteral("FileType"));
    fileType.setAttribute(QStringLiteral("Type"), type);
    root.appendChild(fileType);
    // A QDomElement is a handle to the node in the document, so what callers append to the
    // returned element ends up in the document. It has to be the first child of the root, because
    // the reader takes the kind from there.
    return fileType;
}

void showLoadError(QWidget* parent, const QString& message)
{
    OxMessageBox::warning(parent, QObject::tr("Load Error"), message, QMessageBox::Ok);
}
} // namespace

QString OxQuillenDlg::makeRelativePath(const QString& folder, const QString& path, bool* ok)
{
    // The added slash keeps a sibling folder out: "/work/set2/a.obj" is not below "/work/set". The
    // folder must therefore come without a closing slash of its own.
    if (path.startsWith(folder + QLatin1Char('/'))) {
        *ok = true;
        // The leading slash stays, since it marks a relative path on reading: "/work/set/a.obj"
        // below "/work/set" is saved as "/a.obj".
        return path.mid(folder.size());
    }
    OxMessageBox::askChoice(QMessageBox::Warning, this, tr("Relative Path Warning"),
                            tr("The file, %1,is not in the relative path and will be saved as absolute.").arg(path), {tr("Ok.")},
                            0, 0);
    *ok = false;
    return path;
}

void OxQuillenDlg::writeItemChildren(QDomElement& parent, QTreeWidgetItem* row, QDomDocument& document, const OxQuillen* options)
{
    for (int i = 0; i < row->childCount(); ++i) {
        // Rows that are not option rows are left out together with all that is below them.
        auto* option = dynamic_cast<OxMorphSourceItem*>(row->child(i));
        if (!option)
            continue;
        QDomElement element = document.createElement(option->elementName());
        element.setAttribute(optionValueAttribute, option->valueText());
        if (option->elementName() == controlPropertyElement) {
            // The settings come from the control property itself and not from child rows. Without
            // a control property the element stays empty, and the reader then reports hasProperty
            // as false.
            if (OxNumericProperty* control = options->getControlProperty()) {
                OxPropertySettings settings;
                control->getAttributes(&settings);
                settings.toDOM(document, element);
            }
        } else {
            writeItemChildren(element, option, document, options);
        }
        parent.appendChild(element);
    }
}

bool OxQuillenDlg::writeObjectConfiguration(QString fileName, QTreeWidgetItem* row, const QString& baseFolder)
{
    // A mesh from the modeller names no file: its configuration has no place on disk.
    if (!QFileInfo(fileName).isAbsolute())
        return false;
    fileName = withExtension(fileName);
    QDomDocument document;
    QDomElement fileType = newConfiguration(document, QStringLiteral("Object"));
    // A file without option rows has nothing to save: no file is written, and this counts as
    // success.
    if (row->childCount() == 0)
        return true;
    writeItemChildren(fileType, row, document, static_cast<OxMorphFileItem*>(row)->options());
    // The first Pose in document order is the one changed here, the same one that find picks on
    // reading. If there is none, item(0) gives a null element, which the test below sorts out.
    QDomElement pose = document.elementsByTagName(poseOptionElement).item(0).toElement();
    const QString posePath = pose.attribute(optionValueAttribute);
    if (m_relativePaths && !pose.isNull() && !posePath.isEmpty() && posePath != QLatin1String("None")) {
        bool ok = false;
        // Changing the handle changes the document, so the new path is part of what is written. A
        // path outside the base folder stays absolute after the warning, so ok needs no look here.
        pose.setAttribute(optionValueAttribute, makeRelativePath(baseFolder, posePath, &ok));
    }
    return writeDocument(fileName, document);
}

bool OxQuillenDlg::writeProjectConfiguration(QString fileName)
{
    fileName = withExtension(fileName);
    QDomDocument document;
    QDomElement fileType = newConfiguration(document, QStringLiteral("Project"));
    const QString folder = OxFileIO::getFilePath(fileName);
    for (int i = 0; i < m_sourceList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_sourceList->topLevelItem(i);
        const QString geometry = row->text(1);
        QDomElement object = document.createElement(QStringLiteral("Object"));
        object.setAttribute(QStringLiteral("Name"), row->text(0));
        bool ok = false;
        object.setAttribute(QStringLiteral("Path"), m_relativePaths ? makeRelativePath(folder, geometry, &ok) : geometry);
        fileType.appendChild(object);
        // A file that cannot be written has said so; the project goes on.
        if (m_saveObjectConfigurations)
            writeObjectConfiguration(geometry, row, folder);
    }
    return writeDocument(fileName, document);
}

bool OxQuillenDlg::writeDocument(const QString& fileName, const QDomDocument& document)
{
    QSaveFile file(fileName);
    const QByteArray text = document.toByteArray(1);
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed open
    // or a short write stops before commit, so an earlier configuration is kept.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    OxMessageBox::warning(this, tr("Save Error"), tr("Could not write the configuration file %1.").arg(fileName),
                          QMessageBox::Ok);
    return false;
}

bool OxQuillenDlg::saveItemObjectConfiguration(QTreeWidgetItem* row)
{
    const QString geometry = row->text(1);
    return writeObjectConfiguration(geometry, row, OxFileIO::getFilePath(geometry));
}

void OxQuillenDlg::readConfigurationFile(const QString& fileName, const QString& folder)
{
    try {
        // A file chosen by the user may be of either kind, so projects are allowed here.
        const OxQuillenConfiguration configuration = OxQuillenConfigReader::read(fileName, true);
        if (configuration.type == OxQuillenConfiguration::Project)
            return readProjectConfiguration(fileName, configuration.objectPaths);
        QString geometry = fileName;
        // The geometry file is found by name alone: "a.obj.kyx" belongs to "a.obj" in the same
        // folder. A name without the extension stays equal to fileName and is refused below.
        if (geometry.endsWith(configExtension))
            geometry.chop(configExtension.size());
        if (geometry == fileName || !QFile::exists(geometry))
            throw OxReadError(tr("Could not locate Object file, make sure the file is located in the same directory as "
                                 "the Configuration."));
        // The row has to be in the list before the options are applied, because
        // applyObjectConfiguration looks it up by this path.
        m_sourceList->addFile(geometry);
        applyObjectConfiguration(configuration.options, folder, geometry);
    } catch (const OxReadError& error) {
        // The error ends here and not in the caller, so the other chosen files are still read.
        showLoadError(this, error.reason());
    }
}

void OxQuillenDlg::readProjectConfiguration(const QString& projectFile, const QStringList& objectPaths)
{
    const QString folder = OxFileIO::getFilePath(projectFile);
    // Every new row goes first: last to first keeps the project's order.
    for (int i = objectPaths.size() - 1; i >= 0; --i) {
        const QString path = resolved(folder, objectPaths.at(i));
        // Entries without a path or with a missing file are passed over without a message, and the
        // rest of the project still loads.
        if (path.isEmpty() || !QFile::exists(path))
            continue;
        m_sourceList->addFile(path);
        const QString configuration = withExtension(path);
        // The object configuration is optional: without it the file is listed all the same, and no
        // options are applied to it.
        if (QFile::exists(configuration))
            readObjectConfigurationFile(configuration, folder, path);
    }
}

void OxQuillenDlg::readObjectConfigurationFile(const QString& fileName, const QString& baseFolder, const QString& geometryFile)
{
    try {
        // A file that turns out to be a project is refused here, so loading cannot go round in
        // circles. The error is shown for this one file, and the project goes on.
        applyObjectConfiguration(OxQuillenConfigReader::read(fileName, false).options, baseFolder, geometryFile);
    } catch (const OxReadError& error) {
        showLoadError(this, error.reason());
    }
}

void OxQuillenDlg::applyObjectConfiguration(OxQuillenConfigOption fileType, const QString& baseFolder,
                                            const QString& geometryFile)
{
    if (fileType.children.isEmpty())
        return;
    // The row of that file, wherever it stands: a file listed before keeps its own place.
    OxMorphFileItem* target = nullptr;
    for (int i = 0; i < m_sourceList->topLevelItemCount() && !target; ++i) {
        QTreeWidgetItem* row = m_sourceList->topLevelItem(i);
        // The type is checked before the static_cast, which does not check by itself. Column 1
        // must hold exactly the same path text; another spelling of the same file does not match.
        if (row->type() == OxMorphFileItem::Rtti && row->text(1) == geometryFile)
            target = static_cast<OxMorphFileItem*>(row);
    }
    if (!target)
        return;
    // The pose path is resolved in the option tree before any row is filled, because
    // applyItemConfiguration copies values as they stand.
    if (OxQuillenConfigOption* pose = fileType.find(poseOptionElement))
        pose->value = resolved(baseFolder, pose->value);
    for (int i = 0; i < target->childCount(); ++i)
        if (auto* row = dynamic_cast<OxMorphSourceItem*>(target->child(i)))
            applyItemConfiguration(row, fileType, target->options());
}

void OxQuillenDlg::applyItemConfiguration(OxMorphSourceItem* row, const OxQuillenConfigOption& scope, OxQuillen* options)
{
    // A row without a matching option keeps its value, and the rows below it are not visited
    // either, so a configuration may name just some of the options.
    const OxQuillenConfigOption* found = scope.find(row->elementName());
    if (!found)
        return;
    row->setValueText(found->value);
    if (found->name == controlPropertyElement && found->hasProperty) {
        OxNumericProperty* control = options->getControlProperty();
        // An existing control property is reused and takes on the new settings; one is created,
        // with the name of the morph, only if there is none.
        if (!control)
            control = new OxFloatProperty(options->getMorphName(), true, true);
        control->setAttributes(&found->property);
        options->setControlProperty(control);
    }
    for (int i = 0; i < row->childCount(); ++i)
        if (auto* child = dynamic_cast<OxMorphSourceItem*>(row->child(i)))
            applyItemConfiguration(child, *found, options);
}

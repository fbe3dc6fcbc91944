/*
 * Runs xmllint, assimp and Python as child processes and hands back their exit code and text. The
 * readers go through run(), which gives each two minutes and reports a program that did not start
 * or finish as -1 with the reason as output. The schema check also needs the catalog that
 * catalogPath() writes on first use. copyForAssimp() and descend() start no process: one edits the
 * file's text, the other walks a tree already parsed.
 */
#include "oxcolladatools.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {

const QString SCHEMA_FOLDER = QStringLiteral("/usr/lib/python3/dist-packages/collada/resources/");

// Written once per test process into a folder that lives as long as it.
QString catalogPath()
{
    // Declared before the path because the lambda below writes into it; the folder and the catalog
    // are removed when the process ends.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("catalog.xml"));
        QFile catalog(file);
        catalog.open(QIODevice::WriteOnly);
        const QByteArray local = QUrl::fromLocalFile(SCHEMA_FOLDER + "xsd.xml").toEncoded();
        // The same import is mapped twice, since a catalog keeps lookups by system identifier
        // apart from lookups by URI.
        catalog.write("<?xml version=\"1.0\"?>\n"
                      "<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">\n"
                      "  <system systemId=\"http://www.w3.org/2001/03/xml.xsd\" uri=\"" +
                      local +
                      "\"/>\n"
                      "  <uri name=\"http://www.w3.org/2001/03/xml.xsd\" uri=\"" +
                      local +
                      "\"/>\n"
                      "</catalog>\n");
        // The QFile is destroyed on return, which flushes the catalog before its path reaches
        // xmllint.
        return file;
    }();
    return path;
}

} // namespace

OxColladaTools::Result OxColladaTools::run(const QString& program, const QStringList& arguments, const QStringList& environment)
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Splits at the first equals sign only, so "A=b=c" sets A to "b=c".
    for (const QString& entry : environment)
        variables.insert(entry.section('=', 0, 0), entry.section('=', 1));
    process.setProcessEnvironment(variables);
    // Error text joins the output, so a failed Result carries the tool's own message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Result result;
    // Also false when the program cannot be started; exitCode then keeps its initial -1, so ok()
    // is false.
    if (!process.waitForFinished(120000)) {
        result.output = program + ": " + process.errorString();
        return result;
    }
    // The exit code means nothing after a crash, so a crash counts as -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

OxColladaTools::Result OxColladaTools::validateSchema(const QString& path)
{
    return run(QStringLiteral("xmllint"), {"--nonet", "--noout", "--schema", SCHEMA_FOLDER + "schema-1.4.1.xml", path},
               {"XML_CATALOG_FILES=" + catalogPath()});
}

OxColladaTools::Result OxColladaTools::checkWellFormed(const QString& path)
{
    return run(QStringLiteral("xmllint"), {"--nonet", "--noout", path});
}

bool OxColladaTools::hasAssimp()
{
    return !QStandardPaths::findExecutable(QStringLiteral("assimp")).isEmpty();
}

bool OxColladaTools::hasPyCollada()
{
    // Imports the module in the same interpreter that the probes use, so the answer holds for
    // them.
    return run(QStringLiteral("/usr/bin/python3"), {"-c", "import collada"}).ok();
}

bool OxColladaTools::hasBlender()
{
    return !QStandardPaths::findExecutable(QStringLiteral("blender")).isEmpty();
}

OxColladaTools::Result OxColladaTools::assimpInfo(const QString& path)
{
    return run(QStringLiteral("assimp"), {"info", path});
}

OxColladaTools::Result OxColladaTools::assimpRawInfo(const QString& path)
{
    return run(QStringLiteral("assimp"), {"info", path, "-r"});
}

int OxColladaTools::assimpFaceCount(const QString& path)
{
    const Result info = assimpRawInfo(path);
    // Takes the first match only: "Faces:   12" gives 12.
    const QRegularExpressionMatch faces = QRegularExpression(QStringLiteral("Faces:\\s+(\\d+)")).match(info.output);
    return info.ok() && faces.hasMatch() ? faces.captured(1).toInt() : -1;
}

OxColladaTools::Result OxColladaTools::assimpDump(const QString& path)
{
    const QString dump = path + QStringLiteral(".assxml");
    Result result = run(QStringLiteral("assimp"), {"dump", path, dump});
    QFile file(dump);
    // If the dump cannot be read, the output stays what assimp printed. The dump file is left
    // beside the input.
    if (result.ok() && file.open(QIODevice::ReadOnly))
        result.output = QString::fromUtf8(file.readAll());
    return result;
}

OxColladaTools::Result OxColladaTools::assimpReexport(const QString& path, const QString& copy)
{
    return run(QStringLiteral("assimp"), {"export", path, copy, "-fcollada"});
}

QString OxColladaTools::copyForAssimp(const QString& path)
{
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(original.readAll());
    // The back reference ends a set at the closing tag of its own kind, and the dot has to match
    // line breaks because a set spans lines.
    static const QRegularExpression primitiveSet(QStringLiteral("<(polylist|triangles|polygons)\\b.*?</\\1>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression extra(QStringLiteral("<extra\\b.*?</extra>"), QRegularExpression::DotMatchesEverythingOption);
    QString copied;
    int done = 0;
    for (auto match = primitiveSet.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch set = match.next();
        // Copies the text between sets unchanged, then the set without its extras. For a set from
        // 100 to 250, characters 0 to 99 are copied first and done becomes 250. Extras outside the
        // sets therefore stay.
        copied += text.mid(done, set.capturedStart() - done) + set.captured().remove(extra);
        done = set.capturedEnd();
    }
    copied += text.mid(done);
    const QString copyPath = path + QStringLiteral(".assimp.dae");
    QFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(copied.toUtf8()) < 0)
        return {};
    return copyPath;
}

OxColladaTools::Result OxColladaTools::xpath(const QString& path, const QString& expression)
{
    return run(QStringLiteral("xmllint"), {"--nonet", "--xpath", expression, path});
}

QJsonObject OxColladaTools::descend(QJsonObject element, const QStringList& tags)
{
    for (const QString& tag : tags) {
        QJsonObject found;
        for (const QJsonValue& child : element.value("children").toArray())
            if (child.toObject().value("tag").toString() == tag) {
                found = child.toObject();
                break;
            }
        // A tag without a match leaves an empty object, in which the remaining tags find nothing
        // either, so the result is empty. With no tags the element itself comes back.
        element = found;
    }
    return element;
}

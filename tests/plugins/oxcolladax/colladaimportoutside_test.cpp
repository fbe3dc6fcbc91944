#include "colladaimportfixture.h"

#include <QDirIterator>

namespace {

// Files of other programs (Debian's assimp-testmodels) import or are refused
// as unreadable; none crashes or hangs the import.
class ColladaImportOutsideTest : public ColladaImportFixture {};

TEST_F(ColladaImportOutsideTest, OtherProgramsFilesImportOrAreRefused)
{
    const QString models = QStringLiteral("/usr/share/assimp/models");
    if (!QFileInfo::exists(models))
        GTEST_SKIP() << "assimp-testmodels is not installed";
    QDirIterator files(models, QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        const QString source = files.next();
        if (!source.endsWith(QLatin1String(".dae"), Qt::CaseInsensitive))
            continue;
        SCOPED_TRACE(source.toStdString());
        // The importer takes only the exact extension.
        const QString copy = filePath(QStringLiteral("model%1.dae").arg(read++));
        ASSERT_TRUE(QFile::copy(source, copy));
        oxScene->clear();
        const unsigned result = importFile(copy);
        EXPECT_TRUE(result == 0U || result == unsigned(OxImporter::CannotOpen)) << result;
    }
    EXPECT_GT(read, 20);
}

} // namespace

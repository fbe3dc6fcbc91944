/*
 * Writes one document through FArchiveSAX, validates the file, imports it into a second document
 * and compares the two.
 */
#include "fasvalidroundtrip.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "farchivesax.h"
#include "fasreportlog.h"
#include "fcdocument.h"
#include "oxcolladacompare.h"
#include "oxcolladatools.h"

void ExpectValidRoundTrip(FCDocument& written, const char* fileName, FCDocument& read)
{
    using Entry = FASReportLog::Entry;
    // Deletes the folder and the file when it goes out of scope, also when an ASSERT returns
    // early.
    QTemporaryDir folder;
    const std::string path = folder.filePath(fileName).toStdString();
    ASSERT_TRUE(FArchiveSAX().ExportFile(path.c_str(), &written));
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(QString::fromStdString(path));
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    // Declared after the export, so that the entries expected below are those of the import.
    FASReportLog log;
    ASSERT_TRUE(FArchiveSAX().ImportFile(path.c_str(), &read));
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
    EXPECT_EQ(log.assertions, std::vector<std::string>());
    EXPECT_EQ(OxColladaCompare().compare(written, read), std::vector<std::string>());
}

#pragma once

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "farchivesax.h"
#include "fasreportlog.h"

class FCDocument;

// A fixture that writes documents into a folder of its own while a report
// log watches for assertion failures.
class FASWritingTest : public ::testing::Test {
protected:
    // Writes the document under the name and gives the file's path.
    QString Write(FCDocument& document, const char* name)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(archive.ExportFile(path.toStdString().c_str(), &document));
        EXPECT_TRUE(log.assertions.empty());
        return path;
    }

    FArchiveSAX archive;
    QTemporaryDir folder;
    FASReportLog log;
};

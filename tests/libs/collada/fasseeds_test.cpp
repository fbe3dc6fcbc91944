// The import fuzz harness's seeds are documents the archive must read to an
// end: odd, truncated and hostile ones among them.
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "farchivesax.h"
#include "fasreportlog.h"
#include "fcdocument.h"

namespace {

TEST(FASSeedsTest, EverySeedIsReadToAnEndWithoutAssertions)
{
    const QFileInfoList seeds = QDir(QStringLiteral(COLLADA_SEED_FOLDER)).entryInfoList(QDir::Files);
    ASSERT_GE(seeds.size(), 10);
    for (const QFileInfo& seed : seeds) {
        FASReportLog log;
        FCDocument document;
        FArchiveSAX().ImportFile(seed.absoluteFilePath().toStdString().c_str(), &document);
        EXPECT_TRUE(log.assertions.empty()) << seed.fileName().toStdString();
    }
}

} // namespace

#pragma once

#include "brickcode.h"
#include "brickroundtrip.h"
#include "misrecordedbrick.h"
#include "oxscene.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace oxtest {

// A `Brick` comes back the same, making the same call with as many
// parameters, whether it was saved plainly or with `records` in its
// otherwise empty section `section`.
template <class Brick>
void expectSectionRecordsIgnored(short section, const QList<typename MisrecordedBrick<Brick>::Record>& records)
{
    QTemporaryDir folder;
    const QString call = emittedCall(Brick());
    for (bool withRecords : {false, true}) {
        SCOPED_TRACE(withRecords ? "with records" : "plain");
        Brick* made = withRecords ? new MisrecordedBrick<Brick>(section, records) : new Brick;
        OxShaderBrick* loaded = roundTrip(made, folder.filePath(QStringLiteral("brick.kys")));
        ASSERT_NE(loaded, nullptr) << oxScene->getLastError().toStdString();
        EXPECT_EQ(emittedCall(*loaded), call);
        EXPECT_EQ(loaded->getNumParameters(), Brick().getNumParameters());
    }
    oxScene->clear();
}

} // namespace oxtest

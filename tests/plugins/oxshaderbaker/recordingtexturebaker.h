#pragma once

#include "ox3delighttexturebaker.h"

#include "bakescene.h"
#include "oxmainwindowtest.h"

#include <QStringList>
#include <gtest/gtest.h>

// The texture baker writing its lifecycle steps to `events`; without a
// meta-object of its own it keeps the baker's class name.
class RecordingTextureBaker : public Ox3DelightTextureBaker {
public:
    QStringList events;

protected:
    void readyBake() override
    {
        events << QStringLiteral("readyBake");
        Ox3DelightTextureBaker::readyBake();
    }
    void startBake() override
    {
        events << QStringLiteral("startBake");
        Ox3DelightTextureBaker::startBake();
    }
    void endBake() override
    {
        events << QStringLiteral("endBake");
        Ox3DelightTextureBaker::endBake();
    }
    void finishBake() override
    {
        events << QStringLiteral("finishBake");
        Ox3DelightTextureBaker::finishBake();
    }
    void finishBaking() override
    {
        events << QStringLiteral("finishBaking");
        Ox3DelightTextureBaker::finishBaking();
    }
};

// Bakes `material` by hand and automatically where the bake cannot render:
// each bake closes the lifecycle it opened and ends with a trace ending in `reason`.
inline void expectBakesEndUnrendered(RecordingTextureBaker& baker, OxMaterial* material, const QString& reason)
{
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        baker.events.clear();
        oxtest::BakerTraces warnings;
        if (automatic)
            baker.autoBakeMaterial(material);
        else
            baker.bakeMaterials({material});
        EXPECT_EQ(baker.events, QStringList({"readyBake", "endBake", "finishBake"}));
        EXPECT_FALSE(baker.isBaking());
        EXPECT_TRUE(baker.getBakedImageFiles().isEmpty());
        const QStringList traces = warnings.traces();
        EXPECT_TRUE(!traces.isEmpty() && traces.last().endsWith(reason)) << traces.join(QLatin1Char('\n')).toStdString();
    }
}

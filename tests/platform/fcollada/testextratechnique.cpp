/*
 * Records what passes through the test plug-in: import turns a technique's child names into a
 * TestTechniqueData, and export adds a child node for each name. Static counters and the last
 * parent type let tests see the calls.
 */
#include "testextratechnique.h"

#include "fcdetechnique.h"

int TestTechniqueData::liveCount = 0;
int TestExtraTechnique::liveCount = 0;
int TestExtraTechnique::importCalls = 0;
int TestExtraTechnique::exportCalls = 0;
std::string TestExtraTechnique::lastParentType;

FUTrackable* TestExtraTechnique::ImportTechnique(FCDETechnique* technique, FUObject* parent)
{
    ++importCalls;
    lastParentType = parent != nullptr ? parent->GetObjectType().GetTypeName() : "";
    std::vector<std::string> names;
    for (size_t i = 0; i < technique->GetChildNodeCount(); ++i)
        names.push_back(technique->GetChildNode(i)->GetName());
    return new TestTechniqueData(names);
}

void TestExtraTechnique::ExportTechnique(FCDETechnique* technique, FUTrackable* data)
{
    ++exportCalls;
    // The cast is unchecked, so data must come from ImportTechnique.
    auto* kept = static_cast<TestTechniqueData*>(data);
    for (const std::string& name : kept->childNames)
        technique->AddChildNode(name);
}

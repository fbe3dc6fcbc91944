#pragma once

#include <string>
#include <vector>

#include "fcpextratechnique.h"

// What the test plug-in keeps of a technique it took over.
class TestTechniqueData : public FUTrackable {
public:
    static int liveCount;
    explicit TestTechniqueData(std::vector<std::string> names) : childNames(std::move(names)) { ++liveCount; }
    ~TestTechniqueData() override { --liveCount; }

    std::vector<std::string> childNames;
};

// An extra-technique plug-in for the tests: keeps the names of a technique's
// child nodes on load and writes them back as child nodes on save.
class TestExtraTechnique : public FCPExtraTechnique {
public:
    static int liveCount;
    static int importCalls;
    static int exportCalls;

    explicit TestExtraTechnique(const char* profile = "TEST") : m_profile(profile) { ++liveCount; }
    ~TestExtraTechnique() override { --liveCount; }

    const char* GetPluginName() const override { return "Test Extra Technique"; }
    uint32_t GetPluginVersion() const override { return 1; }
    FUPlugin* CreateInstance() const override { return new TestExtraTechnique(m_profile.c_str()); }
    const char* GetProfileName() const override { return m_profile.c_str(); }
    FUTrackable* ImportTechnique(FCDETechnique* technique, FUObject* parent) override;
    void ExportTechnique(FCDETechnique* technique, FUTrackable* data) override;

    // The class name of the last parent ImportTechnique saw.
    static std::string lastParentType;

private:
    std::string m_profile;
};

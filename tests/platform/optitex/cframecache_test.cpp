/*
 * Exercises the frame cache of a cloth model: storing and recalling poses in memory, writing them
 * to a file, reading the file back through the scene graph, and refusing damaged or half-written
 * files. The tests mark each pose by the x of its first vertex, so one number tells which frame
 * was recalled. Raw byte helpers let a test spoil one field of a good file or compare two files
 * byte for byte. Each test builds its own graphs and models, so the order of the tests doesn't
 * matter.
 */
#include "ccachefile.h"
#include "cclothmodel.h"
#include "clothfixtures.h"
#include "cscenegraph3d.h"
#include "pythonreader.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

using namespace clothfixtures;

namespace {

const double kCorner[3] = {0, 0, 0};

// Vertex v gets x + v, so a call with 5 puts vertex 0 at 5 and vertex 1 at 6. y and z stay as they
// are, and no frame is stored until StoreFrame is called.
void moveTo(CClothModel& model, float x)
{
    for (int v = 0; v < model.VertexCount(); ++v)
        model.Positions()[v * 3] = x + float(v);
}

// A file that can't be opened gives an empty vector, not an error.
std::vector<char> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// Writes the lowest byte first whatever the machine's own byte order, so 5 becomes 05 00 00 00.
// The four bytes from at must already exist, as nothing here grows the vector.
void putU32(std::vector<char>& bytes, size_t at, uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        bytes[at + size_t(k)] = char((value >> (8 * k)) & 0xff);
}

} // namespace

TEST(FrameCache, StoresAndGoesToFrames)
{
    CSceneGraph3d graph;
    CClothModel* model = addCloth(graph, "Skirt", 2, 10.0, kCorner, Plane::Horizontal);
    struct Step {
        const char* what;
        std::function<bool()> call;
        bool result;
        float firstX; // first vertex's x afterwards
    };
    // The steps share one model and must run in this order. The refused store leaves the model at
    // 11 while frame 0 still holds 10; the forced store then replaces it, which is why going to 0
    // later gives 11.
    const std::vector<Step> steps = {
        {"store 0",
         [&] {
             moveTo(*model, 10);
             return model->StoreFrame(0, false);
         },
         true, 10},
        {"store 0 again, unforced",
         [&] {
             moveTo(*model, 11);
             return model->StoreFrame(0, false);
         },
         false, 11},
        {"store 0 forced", [&] { return model->StoreFrame(0, true); }, true, 11},
        {"store beyond the range",
         [&] {
             moveTo(*model, 30);
             return model->StoreFrame(1000, false);
         },
         true, 30},
        {"store a negative frame",
         [&] {
             moveTo(*model, 20);
             return model->StoreFrame(-4, false);
         },
         true, 20},
        {"go to 0", [&] { return model->GoToFrame(0, true, true); }, true, 11},
        {"go to a gap: the frame below", [&] { return model->GoToFrame(500, false, true); }, true, 11},
        {"go to 1000", [&] { return model->GoToFrame(1000, false, false); }, true, 30},
        {"go below the range", [&] { return model->GoToFrame(-5, true, true); }, false, 30},
        {"go above the range", [&] { return model->GoToFrame(1001, true, true); }, false, 30},
        {"has -4", [&] { return model->HasFrame(-4); }, true, 30},
        {"has 1001", [&] { return model->HasFrame(1001); }, false, 30},
        {"clear, then go to 0",
         [&] {
             model->ClearCache();
             return model->GoToFrame(0, true, true);
         },
         false, 30},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.call(), step.result) << step.what;
        // Checked after refused calls too: a GoToFrame that returns false must leave the current
        // pose alone.
        EXPECT_EQ(model->Positions()[0], step.firstX) << step.what;
    }
    // The last step emptied the cache. Both ends then read 0, so HasCachedFrames is what tells an
    // empty cache from one holding just frame 0.
    EXPECT_FALSE(model->HasCachedFrames());
    EXPECT_EQ(model->FirstFrame(), 0);
    EXPECT_EQ(model->LastFrame(), 0);
}

TEST(FrameCache, CacheFileReadsBackIntoTheModelItNames)
{
    const std::string path = testOutputPath("Scene_Skirt.ccd");
    {
        CSceneGraph3d graph;
        CClothModel* model = addCloth(graph, "Skirt", 3, 10.0, kCorner, Plane::Horizontal);
        // The numbers leave a gap at 4, and 40 lies past the range written below, so it must not
        // reach the file.
        for (int frame : {2, 3, 5, 40}) {
            moveTo(*model, float(frame));
            model->StoreFrame(frame, false);
        }
        ASSERT_TRUE(model->WriteCache(path, model->FirstFrame(), 6)) << "frames 2 to 5 only";
    }
    // This graph starts without frames, so those found later came from the file. Other has the
    // same 16 vertices as Skirt, which leaves the name to decide which model is filled.
    CSceneGraph3d graph;
    addCloth(graph, "Other", 3, 10.0, kCorner, Plane::Horizontal);
    CClothModel* model = addCloth(graph, "Skirt", 3, 10.0, kCorner, Plane::Horizontal);
    ASSERT_TRUE(graph.ReadCache(path, true));
    EXPECT_EQ(model->FirstFrame(), 2);
    EXPECT_EQ(model->LastFrame(), 5);
    ASSERT_TRUE(model->GoToFrame(5, true, true));
    EXPECT_EQ(model->Positions()[0], 5.0f);
    EXPECT_EQ(model->Positions()[3], 6.0f);
    EXPECT_FALSE(graph.FindModel("Other")->HasCachedFrames());

    // Reading the file with separate Python code catches a layout mistake that WriteCache and
    // ReadCache might share.
    EXPECT_EQ(runPythonReader("read_ccd.py", path), "model=Skirt first=2 last=5 vertices=16\n"
                                                    "frame=2 first_vertex=2.0,0.0,0.0\n"
                                                    "frame=3 first_vertex=3.0,0.0,0.0\n"
                                                    "frame=5 first_vertex=5.0,0.0,0.0\n");

    // Each model matches the file in one respect: Dress has the 16 vertices but not the name,
    // Skirt has the name but 9 vertices.
    CSceneGraph3d unrelated;
    addCloth(unrelated, "Dress", 3, 10.0, kCorner, Plane::Horizontal);
    addCloth(unrelated, "Skirt", 2, 10.0, kCorner, Plane::Horizontal);
    EXPECT_FALSE(unrelated.ReadCache(path, true)) << "no model of that name and vertex count";
    EXPECT_FALSE(unrelated.ReadCache(testOutputPath("missing.ccd"), true));
}

TEST(FrameCache, DamagedCacheFilesAreRefused)
{
    const std::string path = testOutputPath("good.ccd");
    {
        CSceneGraph3d graph;
        CClothModel* model = addCloth(graph, "Skirt", 1, 10.0, kCorner, Plane::Horizontal);
        model->StoreFrame(0, false);
        model->StoreFrame(1, false);
        ASSERT_TRUE(model->WriteCache(path, 0, 2));
    }
    const std::vector<char> good = readBytes(path);
    // This comes to 25: the vertex count is at 25, the frame count at 29, the first frame's number
    // at 33 and its positions from 37. The range starts at 17, right after the name. A model name
    // of another length would shift all of these.
    const size_t counts = 12 + 5 + 8; // header, "Skirt", first and last
    struct Case {
        const char* name;
        std::function<void(std::vector<char>&)> damage;
    };
    const std::vector<Case> cases = {
        {"truncated", [](std::vector<char>& b) { b.resize(b.size() - 3); }},
        {"header only", [](std::vector<char>& b) { b.resize(10); }},
        {"wrong magic", [](std::vector<char>& b) { b[1] = 'Q'; }},
        {"other version", [](std::vector<char>& b) { b[4] = 9; }},
        {"name longer than the file", [](std::vector<char>& b) { putU32(b, 8, 0xfffffff0u); }},
        {"lying frame count", [counts](std::vector<char>& b) { putU32(b, counts + 4, 0x40000000u); }},
        {"lying vertex count", [counts](std::vector<char>& b) { putU32(b, counts, 0x7fffffffu); }},
        {"frame outside the range", [counts](std::vector<char>& b) { putU32(b, counts + 8, 7); }},
        {"range reversed", [](std::vector<char>& b) { putU32(b, 17, 5); }},
        {"NaN position", [counts](std::vector<char>& b) { putU32(b, counts + 12, 0x7fc00000u); }},
        {"infinite position", [counts](std::vector<char>& b) { putU32(b, counts + 16, 0xff800000u); }},
    };
    for (const Case& c : cases) {
        // The file at path is overwritten in every round, so each case starts again from the good
        // bytes in memory.
        std::vector<char> bytes = good;
        c.damage(bytes);
        writeBytes(path, bytes);
        CSceneGraph3d graph;
        CClothModel* model = addCloth(graph, "Skirt", 1, 10.0, kCorner, Plane::Horizontal);
        moveTo(*model, 77);
        // Frame 9 isn't among the file's frames 0 and 1, so a refused read that cleared or partly
        // filled the cache would show in the first or last frame.
        model->StoreFrame(9, false);
        EXPECT_FALSE(graph.ReadCache(path, true)) << c.name;
        EXPECT_EQ(model->FirstFrame(), 9) << c.name;
        EXPECT_EQ(model->LastFrame(), 9) << c.name;
    }
}

TEST(FrameCache, ACacheFileIsReplacedWholeOrNotAtAll)
{
    // A file size limit below the new file's size stands for a full disk.
    namespace fs = std::filesystem;
    const fs::path folder = testOutputPath("wholecache");
    // Leftovers from an earlier run would upset the count of directory entries below.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "Scene_Skirt.ccd").string();
    CSceneGraph3d graph;
    CClothModel* small = addCloth(graph, "Small", 1, 10.0, kCorner, Plane::Horizontal);
    small->StoreFrame(0, false);
    ASSERT_TRUE(small->WriteCache(path, 0, 1));
    const std::vector<char> old = readBytes(path);
    CClothModel* large = addCloth(graph, "Large", 30, 10.0, kCorner, Plane::Horizontal);
    large->StoreFrame(0, false);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    // Lowering just the soft limit lets it be raised again without privileges. Large has 31 * 31 =
    // 961 vertices, whose positions take 11532 bytes as floats, well over 4096.
    limited.rlim_cur = 4096;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead.
    signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The result is checked after the limit and signal are put back, because both apply to the
    // whole process and would affect later tests.
    const bool written = large->WriteCache(path, 0, 1);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes(path), old) << "the old file is kept";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "nothing is left beside it";
    // The same call succeeds without the limit, which shows that the limit made it fail before.
    ASSERT_TRUE(large->WriteCache(path, 0, 1));
    EXPECT_GT(readBytes(path).size(), old.size());
}

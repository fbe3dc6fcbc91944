/*
 * Checks the path from Ri calls to RIB text and back, together with the lookup of the files a RIB
 * names. Ri calls made in an open context go to a RIB file, to DlCallLog while it is enabled, or
 * to both; DlRibReader turns text back into calls on the context that is open at the time. The
 * tests compare those logs, the written files and the messages given to the error handler. Handler
 * and log outlive a single test, so tests that install their own handler put RiErrorPrint back at
 * the end.
 */
#include "delightfixture.h"

#include "dlcalllog.h"
#include "dlcontext.h"
#include "dlribdepends.h"
#include "dlribreader.h"
#include "dlsearchpath.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <zlib.h>

namespace {

// A frame touching most request shapes: options, lights, shaders, transforms and primitives.
void issueFrame(const std::string& texture)
{
    // The & stands for the path in force before this option, so the written file must keep the
    // mark as given.
    RtString path = (RtString) "/shaders:&";
    RiOption((RtToken) "searchpath", (RtToken) "string shader", &path, RI_NULL);
    RtInt size[2] = {32, 32};
    RiOption((RtToken) "limits", (RtToken) "bucketsize", size, RI_NULL);
    RtString order = (RtString) "spiral";
    RiOption((RtToken) "render", (RtToken) "bucketorder", &order, RI_NULL);
    RtInt zero = 0;
    // The token carries its type with it, which makes the option usable without an earlier
    // RiDeclare.
    RiOption((RtToken) "render", (RtToken) "integer standardatmosphere", &zero, RI_NULL);
    RiFormat(320, 240, 1);
    RiPixelFilter(RiGaussianFilter, 2, 2);
    RiExposure(1.5f, 2.2f);
    RiPixelSamples(3, 3);
    // The RiSurface call below passes a bare "Kfoo", so its type has to be known from here on.
    RiDeclare("Kfoo", "uniform float");
    RiDisplay((RtToken) "render.tiff", RI_FILE, RI_RGBA, RI_NULL);
    RtFloat fov = 37.5f;
    RiProjection(RI_PERSPECTIVE, RI_FOV, &fov, RI_NULL);
    RiCropWindow(0, 0.495f, 0, 1);
    // RI multiplies row vectors, so the last row is the translation (0.25, -1, 10). The -1 in the
    // third row flips z.
    RtMatrix camera = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1, 0}, {0.25f, -1, 10, 1}};
    RiTransform(camera);
    RiWorldBegin();
    RtFloat intensity = 0.8f;
    RtString shadow = (RtString)texture.c_str();
    // The returned handle feeds RiIlluminate below, so the round trip also covers a light
    // reference that has to survive as text.
    RtLightHandle light = RiLightSource((RtToken) "shadowspot", RI_INTENSITY, &intensity, RI_SHADOWNAME, &shadow, RI_NULL);
    RiAttributeBegin();
    RiIlluminate(light, 0);
    // One third has no finite decimal form. The logs compare equal only if enough digits are
    // written to get the same float back.
    RtColor c = {0.1f, 0.2f, 1.0f / 3.0f};
    RiColor(c);
    RtFloat kd = 0.7f, foo = 2;
    RiSurface(RI_PLASTIC, RI_KD, &kd, "Kfoo", &foo, RI_NULL);
    RiRotate(33.3f, 0, 1, 0.5f);
    RiSphere(1, -0.5f, 1, 270, RI_NULL);
    RtInt cull = 0;
    RiAttribute((RtToken) "cull", (RtToken) "int backfacing", &cull, RI_NULL);
    RtPoint P[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Two floats for each of the four face corners, 8 in total, as the facevarying float[2]
    // declaration below requires.
    RtFloat st[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    RtInt nverts[1] = {4}, verts[4] = {0, 1, 2, 3};
    RiPointsPolygons(1, nverts, verts, RI_P, P, "facevarying float[2] st", st, RI_NULL);
    RtToken tags[1] = {(RtToken) "interpolateboundary"};
    // Each tag has a pair of counts, integers first and then floats. Both are 0 here, so the two
    // argument arrays may be null.
    RtInt nargs[2] = {0, 0};
    RiSubdivisionMesh(RI_CATMULLCLARK, 1, nverts, verts, 1, tags, nargs, nullptr, nullptr, RI_P, P, RI_NULL);
    // A step of 1 in v with four control points gives (4 - 4) / 1 + 1 = 1 cubic segment for the
    // curve below.
    RiBasis(RiBSplineBasis, 1, RiCatmullRomBasis, 1);
    RtInt curveVerts[1] = {4};
    RtFloat width = 0.05f;
    RiCurves(RI_CUBIC, 1, curveVerts, RI_NONPERIODIC, RI_P, P, RI_CONSTANTWIDTH, &width, RI_NULL);
    RiAttributeEnd();
    RiWorldEnd();
}

// Works on its own copy of the log. Begin and End frame the session and are issued by the test
// itself, not by the RIB content. The remaining entries keep their order, which the comparison by
// index relies on.
std::vector<DlRequest> withoutBeginEnd(std::vector<DlRequest> log)
{
    log.erase(std::remove_if(log.begin(), log.end(), [](const DlRequest& r) { return r.name == "Begin" || r.name == "End"; }),
              log.end());
    return log;
}

// Limits logging to one scope. Clearing before enabling drops entries left by an earlier test, and
// the destructor switches logging off even when a failed ASSERT leaves the test early.
struct LogGuard {
    LogGuard()
    {
        DlCallLog::clear();
        DlCallLog::enable();
    }
    ~LogGuard() { DlCallLog::disable(); }
};

} // namespace

// Logs a frame while it is written, then reads that file inside a second context that writes a
// copy. This gives two logs and two files to compare, so a loss in either the writer or the reader
// shows up.
TEST(RibTest, WrittenRibReadsBackIntoTheSameCallLog)
{
    QTemporaryDir dir;
    const std::string rib = dir.filePath("scene.rib").toStdString();
    RiErrorHandler(RiErrorPrint);
    LogGuard guard;
    RiBegin((RtToken)rib.c_str());
    issueFrame("map.shd");
    RiEnd();
    const std::vector<DlRequest> written = withoutBeginEnd(DlCallLog::entries());
    // Without a lower bound, two empty logs would compare equal and the test would pass without
    // checking anything.
    ASSERT_GT(written.size(), 20u);

    // Logging stays enabled; only the entries go, so the second log holds just what the reader
    // issues.
    DlCallLog::clear();
    const std::string copy = dir.filePath("copy.rib").toStdString();
    // The reader issues its requests into the current context, so this one must be open before
    // readFile and names the copy as its output.
    RiBegin((RtToken)copy.c_str());
    ASSERT_TRUE(DlRibReader::readFile(rib));
    RiEnd();
    const std::vector<DlRequest> read = withoutBeginEnd(DlCallLog::entries());
    // Must stop the test on failure, because the loop below indexes both vectors up to the size of
    // one.
    ASSERT_EQ(read.size(), written.size());
    // Comparing the text one request at a time names the request that differs, which the
    // comparison of the whole vectors cannot do.
    for (size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i].toRib(), written[i].toRib()) << "request " << i;
    EXPECT_TRUE(read == written);
    // Writing what was read gives the same file.
    QFile a(QString::fromStdString(rib)), b(QString::fromStdString(copy));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST(RibTest, AnExportOntoAFullDiskReportsItOnceAndKeepsTheOldFile)
{
    SmallDisk disk(256);
    SKIP_WITHOUT_SMALL_DISK(disk);
    const QByteArray old = "version 3.04\nWorldBegin\nWorldEnd\n";
    const QString path = disk.putAndFill(QStringLiteral("scene.rib"), old, 8 * 1024);
    // A lambda converts to a plain function pointer only without captures, so the handler can
    // reach just static storage. The list then survives a repeated run and has to be cleared
    // first.
    static std::vector<std::string> messages;
    messages.clear();
    RiErrorHandler([](RtInt, RtInt, char* m) { messages.emplace_back(m); });
    RiBegin((RtToken)path.toLocal8Bit().constData());
    RiWorldBegin();
    // The shortest line, "Translate 0 1 2" with its newline, takes 16 bytes, so 5000 of them need
    // at least 80,000 bytes, far more than the 8 * 1024 given to putAndFill.
    for (int i = 0; i < 5000; ++i)
        RiTranslate(float(i), 1, 2);
    RiWorldEnd();
    RiEnd();
    RiErrorHandler(RiErrorPrint);
    // Comparing with a list of one element also fails when the message is repeated for later
    // requests.
    EXPECT_EQ(messages, std::vector<std::string>{"Not enough space to write " + path.toStdString()});
    // The old content can survive only if the target is not truncated or overwritten before the
    // new text is complete.
    EXPECT_EQ(SmallDisk::contents(path), old);
}

TEST(RibTest, ReadsGzipAndFollowsArchives)
{
    QTemporaryDir dir;
    const std::string archive = dir.filePath("part.rib.gz").toStdString();
    gzFile gz = gzopen(archive.c_str(), "wb");
    ASSERT_TRUE(gz);
    const char text[] = "# a comment\nSphere 1 -1 1 360\nTranslate 1 2 3\n";
    // The - 1 leaves out the terminating null character, which would otherwise become a stray byte
    // at the end of the archive.
    gzwrite(gz, text, sizeof text - 1);
    // Closing writes out what zlib still buffers, so it must come before the archive is read.
    gzclose(gz);
    LogGuard guard;
    const std::string main = "WorldBegin\nReadArchive \"" + archive + "\"\nWorldEnd\n";
    RiBegin(nullptr);
    EXPECT_TRUE(DlRibReader::readString(main));
    RiEnd();
    std::vector<std::string> names;
    for (const DlRequest& r : withoutBeginEnd(DlCallLog::entries()))
        names.push_back(r.name);
    // ReadArchive keeps its own entry and the archive's requests follow it in place, ahead of
    // WorldEnd. The comment line in the archive leaves no entry.
    EXPECT_EQ(names, (std::vector<std::string>{"WorldBegin", "ReadArchive", "Sphere", "Translate", "WorldEnd"}));
}

// Feeds faulty text to the reader and looks for the exact message. Messages starting with
// "<string>:" and a line number come from reading the text; those starting with "Ri" come from the
// call the reader made.
TEST(RibTest, SyntaxErrorsReportFileAndLine)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"Sphere 1 -1 1\n\nSphere \"x\" 1 1 1", "<string>:1: Sphere: expected a number"},
        {"WorldBegin\n  Sphere [1 \"a\"]", "<string>:2: bad array element"},
        {"\n\nBogus 1", "<string>:3: unknown request \"Bogus\""},
        {"Color 1 0 0 \"Cs\" @", "<string>:1: unexpected \"@\""},
        {"Surface \"plastic\" \"Kd\"", "<string>:1: Surface: parameter \"Kd\" has no value"},
        {"LightSource \"pointlight\" \"key\"\nIlluminate \"fill\" 1", "<string>:2: Illuminate: unknown handle \"fill\""},
        // Arrays shorter than their counts say are refused, never read past their end.
        {"PointsPolygons [3] [0 1 2] \"P\" [0 0 0]", "RiPointsPolygons: \"P\" needs 9 values but has 3"},
        {"Surface \"plastic\" \"Kd\" [1 2]", "RiSurface: \"Kd\" needs 1 values but has 2"},
        {"Option \"user\" \"color tint\" [1 0]", "RiOption: \"color tint\" needs 3 values but has 2"},
        // Values of another type than declared never reach the call, which would read them as that type.
        {"\n\nOption \"user\" \"string note\" 7", "<string>:3: Option: parameter \"note\" is a string but has numbers"},
        {"Option \"user\" \"string note\" [7 8]", "<string>:1: Option: parameter \"note\" is a string but has numbers"},
        {"Surface \"plastic\" \"Kd\" \"high\"", "<string>:1: Surface: parameter \"Kd\" is a number but has strings"},
        {"Option \"user\" \"integer n\" [\"x\"]", "<string>:1: Option: parameter \"n\" is an integer but has strings"},
        {"Option \"user\" \"pointer p\" 1", "<string>:1: Option: parameter \"p\" is a pointer, which a file cannot give"},
        // Also after the file has ended the context, when the call reads its values by the standard declarations.
        {"WorldEnd\nEnd\nOption \"user\" \"string note\" 7",
         "<string>:3: Option: parameter \"note\" is a string but has numbers"},
        // Numbers taken as integers are checked before the conversion.
        {"Option \"user\" \"integer n\" 1e30", "<string>:1: Option: number 1e+30 is out of the integer range"},
        {"FrameBegin -3e9", "<string>:1: FrameBegin: number -3e+09 is out of the integer range"},
        {"LightSource \"pointlight\" 1e300", "<string>:1: LightSource: number 1e+300 is out of the integer range"},
        {"PointsPolygons [3 3] [0 1 2] \"P\" [0 0 0 1 0 0 1 1 0]",
         "<string>:1: PointsPolygons: PointsPolygons vertices: expected 6 values, found 3"},
        {"SubdivisionMesh \"catmull-clark\" [4] [0 1 2 3] [\"crease\"] [2 0] [0] [] \"P\" [0 0 0 1 0 0 1 1 0 "
         "0 1 0]",
         "<string>:1: SubdivisionMesh: SubdivisionMesh intargs: expected 2 values, found 1"},
        {"NuPatch 2 2 [0 0 1] 0 1 2 2 [0 0 1 1] 0 1 \"P\" [0 0 0 1 0 0 0 1 0 1 1 0]",
         "<string>:1: NuPatch: NuPatch uknot: expected 4 values, found 3"}};
    static std::vector<std::string> messages;
    RiErrorHandler([](RtInt, RtInt, char* m) { messages.emplace_back(m); });
    for (const Case& c : cases) {
        messages.clear();
        // A new context for each case keeps handles and declarations of one text from affecting
        // the next.
        RiBegin(nullptr);
        RiWorldBegin();
        DlRibReader::readString(c.text);
        RiWorldEnd();
        RiEnd();
        // Looks through the whole list, since a text may cause further messages. The case that
        // ends the context itself, for example, leaves the two closing calls below without one.
        bool found = false;
        for (const std::string& m : messages)
            found = found || m == c.message;
        EXPECT_TRUE(found) << c.text << " gave: " << (messages.empty() ? std::string() : messages[0]);
    }
    RiErrorHandler(RiErrorPrint);
}

// Covers the check in the call itself, without the reader. An RtPointer says nothing about what it
// points to, so a float passed for a declared string can be noticed only through the array
// description supplied beside it.
TEST(RibTest, ReplayedValuesStoredAsAnotherTypeThanDeclaredAreRefused)
{
    static std::vector<std::string> messages;
    messages.clear();
    RiErrorHandler([](RtInt, RtInt, char* m) { messages.emplace_back(m); });
    float number = 7;
    RtToken tokens[] = {const_cast<RtToken>("string note")};
    RtPointer values[] = {&number};
    // One entry for the one parameter: a single value, stored as a float.
    const std::vector<DlContext::SuppliedArray> arrays = {{1, DlType::Float}};
    // Only a pointer is handed over, so the previous one is kept and put back below before the
    // local vector goes out of scope.
    const auto* outer = DlContext::setSuppliedArrays(&arrays);
    RiBegin(nullptr);
    RiOptionV(const_cast<RtToken>("user"), 1, tokens, values);
    RiEnd();
    DlContext::setSuppliedArrays(outer);
    RiErrorHandler(RiErrorPrint);
    EXPECT_EQ(messages, std::vector<std::string>{"RiOption: \"string note\" is given values of another type than declared"});
}

// Names and numbers in a file are only labels, and the logged requests show the library's own
// handles. "key" becomes light 1 and the light labelled 7 becomes 2, so "Illuminate 7 0" is logged
// as "Illuminate 2 0". Objects count separately, which makes "part" object 1.
TEST(RibTest, HandlesNamedInTheFileMapToTheLibrarysHandles)
{
    static int errors = 0;
    errors = 0;
    RiErrorHandler([](RtInt, RtInt, char*) { ++errors; });
    LogGuard guard;
    RiBegin(nullptr);
    EXPECT_TRUE(DlRibReader::readString("WorldBegin\nLightSource \"pointlight\" \"key\"\nLightSource \"ambientlight\" 7\n"
                                        "Illuminate \"key\" 0\nIlluminate 7 0\nObjectBegin \"part\"\nObjectEnd\n"
                                        "ObjectInstance \"part\"\nWorldEnd\n"));
    RiEnd();
    EXPECT_EQ(errors, 0);
    std::vector<std::string> lines;
    for (const DlRequest& r : DlCallLog::entries())
        if (r.name == "Illuminate" || r.name == "ObjectInstance")
            lines.push_back(r.toRib());
    EXPECT_EQ(lines, (std::vector<std::string>{"Illuminate 1 0", "Illuminate 2 0", "ObjectInstance 1"}));
    RiErrorHandler(RiErrorPrint);
}

// Runs the ribdepends tool on a scene whose references reach files directly, through the search
// path and through an archive. wood.tdl is named only inside sub.rib, so it is listed only if the
// tool follows archives.
TEST(RibTest, RibDependsListsAndPackagesReferencedFiles)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("shaders");
    for (const QString& name : {QString("wood.tdl"), QString("shaders/grain.sdl"), QString("sub.rib")}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name == "sub.rib" ? "Surface \"plastic\" \"texturename\" [\"wood.tdl\"]\n" : "x");
    }
    const QString rib = dir.filePath("scene.rib");
    QFile f(rib);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The missing shader and texture are each named twice, the texture under two different
    // parameter names, to show that they are reported once. "plane.001" looks like a file name but
    // belongs to an attribute, and must be neither listed nor reported.
    f.write(("Option \"searchpath\" \"string shader\" [\"" + dir.filePath("shaders") +
             ";&\"]\nWorldBegin\nSurface \"grain\"\nReadArchive \"sub.rib\"\n"
             "Surface \"missing\" \"texturename\" [\"absent.tdl\"]\nSurface \"missing\" \"string mapname\" "
             "[\"absent.tdl\"]\nAttribute \"identifier\" \"name\" [\"plane.001\"]\nReadArchive \"gone.rib\"\n"
             "WorldEnd\n")
                .toUtf8());
    // The tool is a separate process and sees only what has left this file's buffer, so the file
    // is closed before the start.
    f.close();
    const QString tool = QString::fromStdString(stageDir()) + "/utilities/ribdepends";
    const QString package = dir.filePath("scene_collected");
    QProcess process;
    process.start(tool, {"-noinit", "-package", package, rib});
    // The limit of ten seconds turns a hanging tool into a failed test.
    ASSERT_TRUE(process.waitForFinished(10000));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // Missing files are reported on standard error but do not make the run fail.
    EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{dir.filePath("shaders/grain.sdl"), dir.filePath("sub.rib"), dir.filePath("wood.tdl")}));
    // What is missing is named, once each; the built-in "plastic" is not missing.
    EXPECT_EQ(errors.split('\n', Qt::SkipEmptyParts),
              (QStringList{"ribdepends: shader \"missing\" not found", "ribdepends: texture \"absent.tdl\" not found",
                           "ribdepends: archive \"gone.rib\" not found"}));
    // The package is flat: shaders/grain.sdl arrives without its subfolder.
    EXPECT_TRUE(QFile::exists(package + "/grain.sdl"));
    EXPECT_TRUE(QFile::exists(package + "/wood.tdl"));
    EXPECT_TRUE(QFile::exists(package + "/sub.rib"));
}

// Pins the exact text of the output: a version line first, fixed numbers such as those of Sphere
// bare, and colours and parameter values in brackets. A type declared inside the token is written
// along with the name.
TEST(RibTest, RequestsAreWrittenOnePerLineWithArraysInBrackets)
{
    QTemporaryDir dir;
    const std::string rib = dir.filePath("lines.rib").toStdString();
    RiBegin((RtToken)rib.c_str());
    RtColor red = {1, 0, 0.5f};
    RiColor(red);
    RiWorldBegin();
    // The inner quotes must come out with a backslash before them, or they would end the string
    // early when read back.
    RtString quoted = (RtString) "say \"hi\"";
    RiAttribute((RtToken) "user", (RtToken) "string note", &quoted, RI_NULL);
    RtFloat width = 0.25f;
    RiSphere(1, -1, 1, 360, RI_CONSTANTWIDTH, &width, RI_NULL);
    RtPointer callback = reinterpret_cast<RtPointer>(&RiBoxFilter);
    RiOption((RtToken) "render", (RtToken) "stopper_function", &callback, RI_NULL);
    RiWorldEnd();
    RiEnd();
    QFile f(QString::fromStdString(rib));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The option inside the world is refused and not written.
    EXPECT_EQ(
        QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts),
        (QStringList{"version 3.04", "Color [1 0 0.5]", "WorldBegin", "Attribute \"user\" \"string note\" [\"say \\\"hi\\\"\"]",
                     "Sphere 1 -1 1 360 \"constantwidth\" [0.25]", "WorldEnd"}));
}

// The file's only request reads the file again, so reading ends only through a limit on nesting.
// Expecting exactly one RIE_NESTING also means that the outer levels do not report it again as
// they unwind.
TEST(RibTest, AnArchiveReadingItselfStops)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("loop.rib");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("ReadArchive \"" + path + "\"\n").toUtf8());
    f.close();
    static std::vector<int> codes;
    codes.clear();
    RiErrorHandler([](RtInt code, RtInt, char*) { codes.push_back(code); });
    RiBegin(nullptr);
    RiWorldBegin();
    DlRibReader::readFile(path.toStdString());
    RiWorldEnd();
    RiEnd();
    EXPECT_EQ(codes, std::vector<int>{RIE_NESTING});
    RiErrorHandler(RiErrorPrint);
}

// Both : and ; separate folders, except that the colon of a drive such as C:/ stays part of its
// folder. Empty pieces are dropped. & and @ are replaced where they stand, so "/x:@:&" gives /x,
// then the default, then the two previous folders.
TEST(RibTest, SearchPathsExpandTheDefaultAndThePreviousPath)
{
    struct ExpandCase {
        const char* text;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> previous = {"/old/a", "/old/b"}, defaults = {"/default"};
    const ExpandCase cases[] = {
        {"/x:/y", {"/x", "/y"}},
        {"/x;/y", {"/x", "/y"}},
        {"/x:&", {"/x", "/old/a", "/old/b"}},
        {"&;/x", {"/old/a", "/old/b", "/x"}},
        {"@:/x", {"/default", "/x"}},
        {"/x:@:&", {"/x", "/default", "/old/a", "/old/b"}},
        {"C:/shaders;D:/more", {"C:/shaders", "D:/more"}},
        {"::/x;;", {"/x"}},
        {"", {}},
    };
    for (const ExpandCase& c : cases)
        EXPECT_EQ(DlSearchPath::expand(c.text, previous, defaults), c.expected) << c.text;
}

// grain.sdl exists in both folders and so shows which one is searched first, while knot.sdl exists
// only in the second and shows whether that one is searched at all.
TEST(RibTest, ShadersAreFoundAlongThePathWithTheDefaultFoldersWhereItsMarkStands)
{
    QTemporaryDir rib, other;
    for (const QString& file : {rib.filePath("grain.sdl"), other.filePath("grain.sdl"), other.filePath("knot.sdl")}) {
        // Opening for writing creates an empty file, which is enough because the lookup goes by
        // name and not by content.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const std::string ribFolder = rib.path().toStdString(), otherFolder = other.path().toStdString();
    const std::string mark = DlSearchPath::kDefault;
    struct FindCase {
        std::string name;
        std::vector<std::string> path;
        std::string expected;
    };
    // The mark takes its place in the order: {otherFolder, mark} finds the other grain, {mark,
    // otherFolder} the one beside the RIB. The .sdl ending is added only where the name lacks it.
    // A name with its own folder is found with an empty path, but a bare name is not.
    const FindCase cases[] = {
        {"grain", {mark}, ribFolder + "/grain.sdl"},
        {"grain.sdl", {otherFolder, mark}, otherFolder + "/grain.sdl"},
        {"grain", {mark, otherFolder}, ribFolder + "/grain.sdl"},
        {"knot", {mark}, ""},
        {"knot", {mark, otherFolder}, otherFolder + "/knot.sdl"},
        {"grain", {}, ""},
        {otherFolder + "/knot", {}, otherFolder + "/knot.sdl"},
        // The standard shaders are staged with the renderer.
        {"matte", {mark}, DlSearchPath::stagedShaderFolder() + "/matte.sdl"},
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(DlSearchPath::findShader(c.name, c.path, ribFolder), c.expected) << c.name;
    // The order matters, as the first folder holding the shader wins: the RIB's folder, then the
    // current directory, then the staged shaders.
    EXPECT_EQ(DlSearchPath::defaultShaderFolders(ribFolder),
              (std::vector<std::string>{ribFolder, QDir::currentPath().toStdString(), DlSearchPath::stagedShaderFolder()}));
}

// Calls the collecting function directly instead of starting the tool. The scene sets no search
// path, so grain.sdl can be found only through the default folders, which include the RIB's own.
TEST(RibTest, RibDependsFindsAShaderBesideTheRibWithoutASearchPath)
{
    QTemporaryDir dir;
    for (const QString& name : {QString("grain.sdl"), QString("scene.rib")}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name == "scene.rib" ? "WorldBegin\nSurface \"grain\"\nSurface \"matte\"\nWorldEnd\n" : "x");
    }
    std::vector<std::string> files, missing;
    std::string error;
    ASSERT_TRUE(DlRibDepends::collect(dir.filePath("scene.rib").toStdString(), &files, &missing, &error)) << error;
    // The staged matte comes with the renderer and is neither listed nor missing.
    EXPECT_EQ(files, std::vector<std::string>{dir.filePath("grain.sdl").toStdString()});
    EXPECT_TRUE(missing.empty());
}

/*
 * Tests the pane's lip-sync from looking up a channel on the figure, through turning engine tracks
 * into property keys, to complete runs started with the Analyze button. ScriptedEngine feeds fixed
 * tracks straight into applyAnalysis, while WatchedEngine records what the pane passes and
 * forwards to the real engine. Complete runs use speech made on the spot by a helper program and
 * sox, and judge the outcome by scene dump, undo count, message boxes and log. Scene times are
 * ticks, 4800 to the second, while engine and word times are seconds.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <vector>

#include "oxapp.h"
#include "oxaudioclip.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxelement.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxpanemgr.h"
#include "oxparlopane.h"
#include "oxquestions.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsourcefiledata.h"
#include "oxundostack.h"
#include "parloengine.h"
#include "parlopanefixture.h"

namespace {

// One key as the engine reports it: time in seconds from the start of the sound, value and slopes
// before the channel's weight is applied.
struct ScriptedKey {
    double time, value, slopeIn, slopeOut;
};

// An engine whose tracks are given by the test; the other answers are empty.
class ScriptedEngine : public ParloEngine {
public:
    // Indexed by kind, then track, then key. The engine's kind constants serve directly as array
    // indices here and in the two arrays below.
    std::vector<std::vector<ScriptedKey>> tracks[2];
    // What trackCount returns for each kind; an error code here makes the count call fail although
    // the count itself is filled in.
    int countResult[2] = {TALKBACK_NOERR, TALKBACK_NOERR};
    int countShift[2] = {0, 0}; // added to the track counts it answers
    // Speech track whose keyCount call fails; -1 matches no track, so nothing fails by default.
    int failingKeyCountTrack = -1;

    // The shift lets the reported count disagree with the tracks held, which is how the mismatch
    // errors are provoked without changing the data.
    int trackCount(TALKBACK_ANALYSIS*, int kind, int* count) override
    {
        *count = int(tracks[kind].size()) + countShift[kind];
        return countResult[kind];
    }
    int keyCount(TALKBACK_ANALYSIS*, int kind, int track, int* count) override
    {
        // Returns before writing the count, so the caller gets an error code and no usable number.
        if (kind == TALKBACK_SPEECH_TRACK && track == failingKeyCountTrack)
            return TALKBACK_INVALID_INDEX_ERR;
        *count = int(tracks[kind].at(size_t(track)).size());
        return TALKBACK_NOERR;
    }
    // Like the other two methods it ignores the analysis handle, which is why the tests can call
    // applyAnalysis with nullptr. An index outside the scripted data throws from at().
    int key(TALKBACK_ANALYSIS*, int kind, int track, int index, double* time, double* value, double* slopeIn,
            double* slopeOut) override
    {
        const ScriptedKey& k = tracks[kind].at(size_t(track)).at(size_t(index));
        *time = k.time;
        *value = k.value;
        *slopeIn = k.slopeIn;
        *slopeOut = k.slopeOut;
        return TALKBACK_NOERR;
    }
};

// The engine itself, noting what the pane hands it and failing a count when told.
class WatchedEngine : public ParloEngine {
public:
    int framesPerSecond = 0;
    int settingsSize = 0;
    // Kept to tell a null transcript from an empty one. It belongs to the caller and is only
    // compared with null after the call; the text itself is copied into transcriptText while the
    // pointer is valid.
    const char* transcript = nullptr;
    QByteArray transcriptText;
    // Returned for the speech track count instead of asking the engine, unless it is
    // TALKBACK_NOERR. The analysis has succeeded by then, so this reaches the failure that comes
    // after it.
    int failingSpeechCount = TALKBACK_NOERR;

    int analyze(TALKBACK_ANALYSIS** analysis, const char* soundFile, const char* text,
                const TALKBACK_ANALYSIS_SETTINGS* settings) override
    {
        framesPerSecond = settings->framesPerSecond;
        settingsSize = settings->size;
        transcript = text;
        transcriptText = text ? QByteArray(text) : QByteArray();
        return ParloEngine::analyze(analysis, soundFile, text, settings);
    }
    int trackCount(TALKBACK_ANALYSIS* analysis, int kind, int* count) override
    {
        if (kind == TALKBACK_SPEECH_TRACK && failingSpeechCount != TALKBACK_NOERR)
            return failingSpeechCount;
        return ParloEngine::trackCount(analysis, kind, count);
    }
};

// A word with its start and end in seconds, measured in the finished WAV and so including the
// leading silence.
struct SpokenWord {
    QString text;
    double start, end;
};

// Speaks `text` with espeak-ng into a WAV of exactly `seconds`, its speech
// starting after `lead` seconds of silence; the words with their times.
std::vector<SpokenWord> speak(const QString& wav, const QString& text, double lead, double seconds)
{
    // The helper writes to a file of its own because sox reads one file and writes another; the
    // raw one is deleted at the end.
    const QString raw = wav + QStringLiteral(".raw.wav");
    QProcess helper;
    helper.start(QStringLiteral(SPEECHSAMPLE_PATH), {raw, text});
    EXPECT_TRUE(helper.waitForFinished(60000));
    EXPECT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().constData();
    std::vector<SpokenWord> words;
    for (const QByteArray& line : helper.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The helper's word lines have four fields: the tag, the text, the start and the end;
        // other lines are skipped. Padding moves the speech back, so a word at 0.1 to 0.5 s with a
        // lead of 0.4 s is returned as 0.5 to 0.9 s.
        if (fields.size() == 4 && fields[0] == "word")
            words.push_back({QString::fromLatin1(fields[1]), fields[2].toDouble() + lead, fields[3].toDouble() + lead});
    }
    QProcess sox;
    // Silence goes in front and five more seconds behind before the trim, so that short speech
    // still fills the requested length. The -R option keeps sox's dither repeatable from run to
    // run.
    sox.start(QStringLiteral("sox"),
              {QStringLiteral("-R"), raw, wav, QStringLiteral("pad"), QString::number(lead), QStringLiteral("5"),
               QStringLiteral("trim"), QStringLiteral("0"), QString::number(seconds)});
    EXPECT_TRUE(sox.waitForFinished(30000));
    EXPECT_EQ(sox.exitCode(), 0) << sox.readAllStandardError().constData();
    QFile::remove(raw);
    return words;
}

class ParloAnalysisTest : public ParloPaneFixture {
protected:
    void SetUp() override
    {
        ParloPaneFixture::SetUp();
        if (HasFatalFailure())
            return;
        figure = importFaceFigure(QStringLiteral("testFigure.cr2"));
        ASSERT_NE(figure, nullptr);
        // Importing the figure may leave undo steps; they are dropped so that a test's undo()
        // calls reach its own work.
        oxUndoStack->clear();
        takeLog();
    }
    void TearDown() override
    {
        // Engines are locals of the test bodies and are already destroyed here, so the pane must
        // let go of its pointer before anything else is reset. The rest puts back the pane's
        // sound, configuration, figure and start time, so that a test's choices do not carry over.
        pane->setEngine(nullptr);
        pane->setSoundFile(QString());
        pane->setConfigFile(QString(), true);
        pane->setLipSynchedFigure(nullptr);
        pane->setAnalysisStartTime(0);
        ParloPaneFixture::TearDown();
    }

    OxBone* head(OxSkeleton* skeleton) const { return skeleton->findBone(QStringLiteral("head")); }
    // The name must be that of a morph on the head's object, since the lookup result is used
    // without a check.
    OxFloatProperty* morph(OxSkeleton* skeleton, const char* name) const
    {
        OxObject* object = head(skeleton)->getObject();
        return qobject_cast<OxMorph*>(object->findModifier(QLatin1String(name)))->getValueChannel();
    }
    // The speech and gesture channels of testFigure.lsc on `skeleton`.
    std::vector<OxFloatProperty*> configuredChannels(OxSkeleton* skeleton) const
    {
        return {morph(skeleton, "MouthOpen"), morph(skeleton, "MouthM"), morph(skeleton, "Blink_L"),
                head(skeleton)->getXRotControl()};
    }
    // Counts keys on the configured channels only; a key on some other property does not show up
    // here.
    int keyCount(OxSkeleton* skeleton) const
    {
        int keys = 0;
        for (OxFloatProperty* p : configuredChannels(skeleton))
            keys += p->getNumKeys();
        return keys;
    }
    // The assertion leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test itself.
    void loadConfiguration() { ASSERT_EQ(pane->loadConfigFile(pane->getConfigurationFolder() + "testFigure.lsc"), 0); }
    // Speech begins at 0.4 s in a file of 2.5 s, which is 12000 ticks and the end time the
    // analysis tests look for.
    QString speakSample(const QString& name, const QString& text, std::vector<SpokenWord>* words = nullptr)
    {
        const QString wav = folder.filePath(name);
        const std::vector<SpokenWord> spoken = speak(wav, text, 0.4, 2.5);
        if (words)
            *words = spoken;
        return wav;
    }
    // click() calls the connected slots before it returns, so the callers look at the results
    // straight away.
    void analyze() { pane->findChild<QPushButton*>(QStringLiteral("ParloPaneAnalyzeButton"))->click(); }

    OxSkeleton* figure = nullptr;
};

TEST_F(ParloAnalysisTest, ChannelsResolveToTheFigureProperties)
{
    // Name and label differ on purpose: the table asks for the label Jaw Dial and must get this
    // property.
    auto* dial = new OxFloatProperty(QStringLiteral("jawDial"), true);
    dial->setLabel(QStringLiteral("Jaw Dial"));
    ASSERT_EQ(head(figure)->addProperty(dial), OxElement::PropertyAdded);
    OxBone* hip = figure->findBone(QStringLiteral("hip"));
    ASSERT_NE(hip, nullptr);
    OxProperty* visibility = head(figure)->getVisibilityControl();
    // The number after the colon does not matter: head:1, head:7 and plain head reach the same
    // bone. Morph names must match in case, whereas ZROT still finds the z rotation. Scale works
    // without an axis, but translate and rotate name no single property and give null, as do the
    // visibility control, which is no float property, and an unknown bone.
    const struct {
        const char* bone;
        QString channel;
        OxFloatProperty* expected;
    } cases[] = {
        {"head:1", QStringLiteral("MouthOpen"), morph(figure, "MouthOpen")},
        {"head:7", QStringLiteral("MouthM"), morph(figure, "MouthM")},
        {"head", QStringLiteral("Blink_L"), morph(figure, "Blink_L")},
        {"head:1", QStringLiteral("mouthopen"), nullptr},
        {"head:1", QStringLiteral("Jaw Dial"), dial},
        {"head:1", QStringLiteral("xRotate"), head(figure)->getXRotControl()},
        {"head:1", QStringLiteral("ZROT"), head(figure)->getZRotControl()},
        {"hip:1", QStringLiteral("Scale"), hip->getScaleControl()},
        {"hip:1", QStringLiteral("scaleY"), hip->getYScaleControl()},
        {"hip:1", QStringLiteral("translate"), nullptr},
        {"hip:1", QStringLiteral("yTran"), hip->getYPosControl()},
        {"hip:1", QStringLiteral("rotate"), nullptr},
        {"head:1", visibility->getName(), nullptr},
        {"nobody", QStringLiteral("xRotate"), nullptr},
        {"", QStringLiteral("xRotate"), nullptr},
        {"head:1", QString(), nullptr},
    };
    EXPECT_EQ(pane->findChannelProperty(QStringLiteral("head:1"), QStringLiteral("xRotate")), nullptr)
        << "without a lip-synched figure nothing resolves";
    pane->setLipSynchedFigure(figure);
    for (const auto& c : cases)
        EXPECT_EQ(pane->findChannelProperty(QLatin1String(c.bone), c.channel), c.expected)
            << c.bone << " " << c.channel.toStdString();
}

TEST_F(ParloAnalysisTest, EngineKeysBecomePropertyKeys)
{
    ASSERT_NO_FATAL_FAILURE(loadConfiguration());
    pane->setLipSynchedFigure(figure);
    // 9600 ticks are two seconds, so a scripted key at 0.5 s must land on 9600 + 0.5 * 4800 =
    // 12000.
    pane->setAnalysisStartTime(9600);
    ScriptedEngine engine;
    // Speech tracks: MouthOpen, MouthM; gesture tracks: 11, Blink Left (2) and Head Bend (4) keyed.
    engine.tracks[TALKBACK_SPEECH_TRACK] = {{{0.5, 0.25, 1, 2}, {1.25, 0.75, 30, 40}, {2.0, 0.1, 50, 60}}, {}};
    // The engine has to report 11 gesture tracks or the count check stops the run; the tracks left
    // empty produce no keys.
    engine.tracks[TALKBACK_GESTURE_TRACK].resize(11);
    engine.tracks[TALKBACK_GESTURE_TRACK][4] = {{1.0, 0.4, 7, 9}, {1.5, -0.2, 11, 13}};
    pane->setEngine(&engine);
    EXPECT_EQ(pane->applyAnalysis(nullptr), 0);

    OxFloatProperty* open = morph(figure, "MouthOpen");
    ASSERT_EQ(open->getNumKeys(), 3);
    EXPECT_EQ(open->getKeyTime(1), 15600) << "1.25 s from tick 9600";
    const float K = OxParloPane::kSlopeFactor;
    // A key's tension comes from its own outgoing slope and its continuity from the next key's
    // incoming slope, both times the slope factor. The first MouthOpen key has slopeOut 2 and its
    // successor slopeIn 30, hence 2K and 30K; a last key has no successor and gets 0. A channel
    // weight scales value and slopes alike: 0.4 on Head Bend becomes 0.2. The products are formed
    // in double and rounded once, because the checks below compare floats exactly.
    const struct {
        OxFloatProperty* property;
        int key;
        OxTime time;
        float value, tension, continuity;
    } keys[] = {
        {open, 0, 12000, 0.25f, float(2 * double(K)), float(30 * double(K))},
        {open, 1, 15600, 0.75f, float(40 * double(K)), float(50 * double(K))},
        {open, 2, 19200, 0.1f, float(60 * double(K)), 0.0f},
        // Head Bend drives xRotate with weight 0.5.
        {head(figure)->getXRotControl(), 0, 14400, 0.2f, float(0.5 * 9 * double(K)), float(0.5 * 11 * double(K))},
        {head(figure)->getXRotControl(), 1, 16800, -0.1f, float(0.5 * 13 * double(K)), 0.0f},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.time);
        ASSERT_LT(k.key, k.property->getNumKeys());
        // Starting at -1 makes an output that was not written fail, since 0 is among the expected
        // results.
        float tension = -1, continuity = -1, bias = -1;
        EXPECT_EQ(k.property->getKeyInterpolationType(k.key, &tension, &continuity, &bias), OxPropertyKey::TCB);
        EXPECT_EQ(k.property->getKeyTime(k.key), k.time);
        EXPECT_EQ(float(k.property->getValue(k.time)), k.value);
        EXPECT_EQ(tension, k.tension);
        EXPECT_EQ(continuity, k.continuity);
        EXPECT_EQ(bias, 0.0f);
    }
    EXPECT_EQ(morph(figure, "MouthM")->getNumKeys(), 0);
    // The range begins at the analysis start and not at the first key on 12000; it ends with the
    // last key of any track, here MouthOpen's at 19200.
    EXPECT_EQ(pane->lastLipSyncRange().start, 9600);
    EXPECT_EQ(pane->lastLipSyncRange().end, 19200);
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty()) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ParloAnalysisTest, CountErrorsMissingChannelsAndUnreadableKeys)
{
    ASSERT_NO_FATAL_FAILURE(loadConfiguration());
    pane->setLipSynchedFigure(figure);
    ScriptedEngine engine;
    engine.tracks[TALKBACK_SPEECH_TRACK] = {{{0.1, 1, 0, 0}}, {{0.2, 1, 0, 0}}};
    engine.tracks[TALKBACK_GESTURE_TRACK].resize(11);
    pane->setEngine(&engine);

    // The engine now reports 3 speech tracks against 2 configured channels. Each provoked error is
    // taken back before the next, so that the 98 and the log line belong to the check being
    // tested.
    engine.countShift[TALKBACK_SPEECH_TRACK] = 1;
    EXPECT_EQ(pane->applyAnalysis(nullptr), 98);
    EXPECT_TRUE(takeLog().contains(QStringLiteral("Parlo Speech Track Error: The number of channels used (2) does not match "
                                                  "the number of tracks generated (3).")));
    engine.countShift[TALKBACK_SPEECH_TRACK] = 0;
    engine.countShift[TALKBACK_GESTURE_TRACK] = -1;
    EXPECT_EQ(pane->applyAnalysis(nullptr), 98);
    EXPECT_TRUE(takeLog().contains(QStringLiteral("Parlo Gesture Track Error: The number of gesture channels used (11) does "
                                                  "not match the number of tracks generated (10).")));
    engine.countShift[TALKBACK_GESTURE_TRACK] = 0;
    // The counts agree again here, so the 98 can only come from the returned code, whose name must
    // appear in the log.
    engine.countResult[TALKBACK_GESTURE_TRACK] = TALKBACK_INVALID_ANALYSIS_ERR;
    EXPECT_EQ(pane->applyAnalysis(nullptr), 98);
    EXPECT_TRUE(takeLog().contains(QStringLiteral("Parlo TalkBack error: TALKBACK_INVALID_ANALYSIS_ERR")));
    engine.countResult[TALKBACK_GESTURE_TRACK] = TALKBACK_NOERR;
    // The three failures were logged without a box; the box for a failed run is shown when the run
    // is started by the button, as the last test expects.
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());

    // A configuration of eight speech channels, `missing` of them not on the figure.
    for (int missing : {1, 6}) {
        QString text;
        // The first `missing` phonemes name channels of their own and the others share MouthOpen,
        // which is stored once. One missing therefore gives 2 speech channels and six give 7,
        // which is missing + 1.
        for (int i = 0; i < 8; ++i)
            text += QStringLiteral("phonemedef %1\nChannelDef\nhead\n%2\n1.0\n")
                        .arg(i)
                        .arg(i < missing ? QStringLiteral("Gone%1").arg(i) : QStringLiteral("MouthOpen"));
        const QString path = folder.write(QStringLiteral("missing%1.lsc").arg(missing), text.toLatin1());
        ASSERT_EQ(pane->loadConfigFile(path), 0);
        ASSERT_EQ(pane->configuration().speechChannels.size(), missing + 1);
        // The track count must follow the configuration just loaded. The gesture side keeps its 11
        // tracks although this configuration defines no gesture, and still passes the count check.
        engine.tracks[TALKBACK_SPEECH_TRACK].assign(size_t(missing + 1), {{0.1, 1, 0, 0}});
        OxQuestions::reset();
        EXPECT_EQ(pane->applyAnalysis(nullptr), 0);
        EXPECT_EQ(pane->missingChannels().size(), missing);
        // A missing channel is recorded as channel name, three asterisks, bone name.
        EXPECT_EQ(pane->missingChannels().value(0), QStringLiteral("Gone0***head"));
        EXPECT_TRUE(takeLog().contains(QStringLiteral("Parlo warning: 'Gone0' speech channel not found on 'head'")));
        // One box however many are missing, naming the first.
        ASSERT_EQ(OxQuestions::askedQuestions().size(), 1) << missing;
        const QString box = OxQuestions::askedQuestions().value(0);
        EXPECT_TRUE(box.startsWith("OxParlo Info")) << box.toStdString();
        EXPECT_TRUE(box.contains("figure ('Gone0' on 'head'")) << box.toStdString();
        // With six missing, the box sums up three of them as a number; with one missing there is
        // no such remainder.
        EXPECT_EQ(box.contains(", 3 more)"), missing == 6) << box.toStdString();
    }

    // An unreadable key count skips its track and ends with the problem box.
    ASSERT_NO_FATAL_FAILURE(loadConfiguration());
    // The loop left seven speech tracks behind, too many for the two channels of the reloaded
    // file.
    engine.tracks[TALKBACK_SPEECH_TRACK] = {{{0.1, 1, 0, 0}}, {{0.2, 1, 0, 0}}};
    engine.failingKeyCountTrack = 0;
    // The loop above has keyed MouthOpen, so its keys must go before a count of zero can show that
    // the track was skipped.
    morph(figure, "MouthOpen")->deleteAllKeys();
    OxQuestions::reset();
    // A skipped track does not fail the call: the result is still 0, the other track is keyed, and
    // the trouble shows in the log and the box.
    EXPECT_EQ(pane->applyAnalysis(nullptr), 0);
    EXPECT_EQ(morph(figure, "MouthOpen")->getNumKeys(), 0);
    EXPECT_EQ(morph(figure, "MouthM")->getNumKeys(), 1);
    EXPECT_TRUE(takeLog().contains(QStringLiteral("Parlo TalkBack error: TALKBACK_INVALID_INDEX_ERR")));
    EXPECT_TRUE(OxQuestions::askedQuestions().value(0).startsWith(QStringLiteral("OxParlo Error")));
}

TEST(ParloKeyRanges, DeleteKeysInRangeKeepsItsLoneKeyRule)
{
    // Both ends belong to the range: 200 to 300 removes the keys on 200 and 300. When the range
    // meets a single key, on its start or its end, that key stays, and a range of no length
    // removes nothing.
    const struct {
        const char* name;
        std::vector<OxTime> keys;
        OxTime start, end;
        std::vector<OxTime> left;
    } cases[] = {
        {"start equals end", {100, 200, 300}, 200, 200, {100, 200, 300}},
        {"one key at the start", {100, 200, 300}, 200, 250, {100, 200, 300}},
        {"one key at the end", {100, 200, 300}, 150, 200, {100, 200, 300}},
        {"keys strictly inside", {100, 200, 300, 400}, 150, 350, {100, 400}},
        {"keys on both ends", {100, 200, 300, 400}, 200, 300, {100, 400}},
        {"none inside", {100, 400}, 150, 350, {100, 400}},
    };
    for (const auto& c : cases) {
        OxFloatProperty p(QStringLiteral("x"), true);
        for (OxTime t : c.keys)
            p.setValue(t, float(t));
        OxParloPane::deleteKeysInRange(&p, c.start, c.end);
        std::vector<OxTime> left;
        for (int i = 0; i < p.getNumKeys(); ++i)
            left.push_back(p.getKeyTime(i));
        EXPECT_EQ(left, c.left) << c.name;
    }
    // A null property must be accepted and ignored.
    OxParloPane::deleteKeysInRange(nullptr, 0, 10);
}

TEST_F(ParloAnalysisTest, AnalyzeKeysTheFigureInOneUndoStep)
{
    std::vector<SpokenWord> words;
    const QString wav = speakSample(QStringLiteral("mama.wav"), QStringLiteral("Mama, Bob, Mom."), &words);
    ASSERT_EQ(words.size(), 3u);
    // 160 ticks a frame are 4800 / 160 = 30 frames a second, the rate the engine must be handed
    // further down.
    oxScene->setTimeStep(160);
    oxScene->setTime(0);
    // One second is shorter than the 2.5 s sound, so the later check can tell that the run
    // stretched both ranges.
    oxScene->setAnimRange(OxTimeRange(0, 4800));
    oxScene->setPlayRange(OxTimeRange(0, 4800));
    oxScene->setPrimarySelection(figure);
    pane->setSoundFile(wav);
    pane->findChild<QTextEdit*>(QStringLiteral("ParloPaneTextEdit"))->setPlainText(QStringLiteral("Mama, Bob, Mom."));
    WatchedEngine engine;
    pane->setEngine(&engine);
    // Taken before the first run; after both runs are undone, the scene is compared with this
    // text.
    const QString before = oxtest::dumpScene(*oxScene);
    const int undoSteps = oxUndoStack->count();

    analyze();
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList());
    EXPECT_EQ(engine.framesPerSecond, 30);
    // The size field has to be filled with the structure's own size, not left at zero.
    EXPECT_EQ(engine.settingsSize, int(sizeof(TALKBACK_ANALYSIS_SETTINGS)));
    EXPECT_EQ(engine.transcriptText, QByteArray("Mama, Bob, Mom."));
    // The pane must close the analysis it opened once the keys are made.
    EXPECT_EQ(TalkBackCountOpenAnalyses(), 0);
    EXPECT_EQ(pane->lipSynchedFigure(), figure);
    // However many keys are set, the run adds a single step, so that one undo takes it back whole.
    EXPECT_EQ(oxUndoStack->count(), undoSteps + 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Lip Sync Analysis"));

    // Keys on the configured channels only, inside the sound.
    for (OxFloatProperty* p : configuredChannels(figure))
        for (int i = 0; i < p->getNumKeys(); ++i) {
            EXPECT_GE(p->getKeyTime(i), 0) << p->getName().toStdString();
            EXPECT_LE(p->getKeyTime(i), 12000) << p->getName().toStdString();
        }
    EXPECT_GT(morph(figure, "MouthOpen")->getNumKeys(), 0);
    EXPECT_GT(morph(figure, "MouthM")->getNumKeys(), 0);
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    // No gesture or speech channel of the configuration drives a bone other than the head, so a
    // key elsewhere means a channel was resolved wrongly.
    for (OxBone* bone : bones)
        if (bone != head(figure))
            EXPECT_FALSE(bone->getXRotControl()->hasKeys()) << bone->getName().toStdString();
    // A word passes when at least one mouth morph has a non-zero key between its start and end.
    // The times in seconds are multiplied by 4800 to compare them with key times.
    for (const SpokenWord& word : words) {
        bool opened = false;
        for (OxFloatProperty* p : {morph(figure, "MouthOpen"), morph(figure, "MouthM")})
            for (int i = 0; i < p->getNumKeys(); ++i) {
                const OxTime t = p->getKeyTime(i);
                opened = opened || (t >= word.start * 4800 && t <= word.end * 4800 && p->getValue(t) != 0);
            }
        EXPECT_TRUE(opened) << word.text.toStdString() << " " << word.start << " " << word.end;
    }
    EXPECT_GE(oxScene->getAnimRange().end, 12000);
    EXPECT_GE(oxScene->getPlayRange().end, 12000);
    EXPECT_EQ(pane->soundEndTime(), 12000);
    EXPECT_EQ(oxScene->getAudioStartFrame(), 0);

    // The phoneme data beside the sound, read by python.
    const QString dump = folder.filePath(QStringLiteral("mama_PhonemeData.txt"));
    // The script demands CRLF line ends throughout, the two headings with a blank line between
    // them, phoneme names known to LscConfiguration, and start times that do not go backwards.
    // Word texts are compared without punctuation or case. A failed assertion makes python exit
    // with a non-zero code, which the check below reports along with its message.
    const QString check = QStringLiteral(R"(
import sys
names = set(sys.argv[2].split(","))
data = open(sys.argv[1], "rb").read()
assert b"\n" not in data.replace(b"\r\n", b""), "bare line feeds"
lines = data.decode("latin-1").split("\r\n")
assert lines[0] == "PHONEME DATA:", lines[0]
blank = lines.index("")
assert lines[blank + 1] == "WORD DATA:", lines[blank + 1]
phonemes = [l.split("\t") for l in lines[1:blank]]
words = [l.split("\t") for l in lines[blank + 2:] if l]
assert phonemes and words, (phonemes, words)
last = -1.0
for name, start, end in phonemes:
    assert name in names, name
    assert float(start) >= last and float(end) >= float(start), (name, start, end)
    last = float(start)
assert [w[0].strip(",.").lower() for w in words] == ["mama", "bob", "mom"], words
assert all(float(w[2]) >= float(w[1]) for w in words)
)");
    QProcess python;
    // With -c the arguments after the script begin at sys.argv[1], so the dump's path must come
    // before the list of names.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), check, dump, LscConfiguration::phonemeNames().join(QLatin1Char(','))});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();

    // The scene keeps its own clip when the pane loads another sound.
    QObject* sceneClip = oxScene->getAudio();
    ASSERT_NE(sceneClip, nullptr);
    EXPECT_EQ(sceneClip->parent(), oxScene);
    pane->setSoundFile(QString());
    EXPECT_EQ(oxScene->getAudio(), sceneClip);
    EXPECT_EQ(qobject_cast<OxAudioClip*>(sceneClip)->getLength(), 12000);

    // A second run on the same figure replaces the first run's keys; an empty transcript goes as "".
    pane->setSoundFile(wav);
    pane->findChild<QTextEdit*>(QStringLiteral("ParloPaneTextEdit"))->clear();
    // Tick 2400 is frame 2400 / 160 = 15, the expected audio start. It also separates the runs: a
    // key before 2400 could only be left from the first.
    oxScene->setTime(2400);
    analyze();
    // The figure was lip-synched already, yet no question about removing the old keys appears,
    // because it is the same figure.
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList());
    ASSERT_NE(engine.transcript, nullptr);
    EXPECT_EQ(engine.transcriptText, QByteArray());
    EXPECT_EQ(oxScene->getAudioStartFrame(), 15);
    for (OxFloatProperty* p : configuredChannels(figure))
        for (int i = 0; i < p->getNumKeys(); ++i)
            EXPECT_GE(p->getKeyTime(i), 2400) << p->getName().toStdString() << ": a key of the first run stayed";
    EXPECT_EQ(oxUndoStack->count(), undoSteps + 2);

    oxUndoStack->undo();
    oxUndoStack->undo();
    EXPECT_EQ(keyCount(figure), 0);
    // Undo is relied on for the keys; time, ranges and audio are put back by hand, so that the
    // final dump can be compared with the first.
    oxScene->setTime(0);
    oxScene->setAnimRange(OxTimeRange(0, 4800));
    oxScene->setPlayRange(OxTimeRange(0, 4800));
    // The pointer is fetched before the scene lets go of the clip, and the clip is deleted after
    // that, so the scene does not hold a dead object in between.
    QObject* audio = oxScene->getAudio();
    oxScene->setAudio(nullptr, 0);
    delete audio;
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());
}

TEST_F(ParloAnalysisTest, WhatTheEngineWentPastOrFoundNothingIsSaid)
{
    oxScene->setTimeStep(160);
    oxScene->setPrimarySelection(figure);
    auto* transcript = pane->findChild<QTextEdit*>(QStringLiteral("ParloPaneTextEdit"));
    WatchedEngine engine;
    pane->setEngine(&engine);

    // Speech with a word no letter rule sounds out: keyed, and one box says which.
    pane->setSoundFile(speakSample(QStringLiteral("mama.wav"), QStringLiteral("Mama, Bob, Mom.")));
    // The escaped bytes are the section sign in UTF-8. It stands in the transcript alone; the
    // recording holds just the three names.
    transcript->setPlainText(QString::fromUtf8("Mama, Bob \xC2\xA7 Mom."));
    OxQuestions::reset();
    analyze();
    ASSERT_EQ(OxQuestions::askedQuestions().size(), 1) << takeLog().toStdString();
    EXPECT_TRUE(OxQuestions::askedQuestions().first().startsWith(QStringLiteral("Lip Sync Warning")));
    EXPECT_TRUE(OxQuestions::askedQuestions().first().contains(QStringLiteral("could not be sounded out")));
    EXPECT_GT(keyCount(figure), 0) << "the analysis went on";
    EXPECT_TRUE(takeLog().contains(QStringLiteral("Parlo TalkBack warning: words that could not be sounded out")));

    // Two seconds of digital silence with a transcript: no speech, no keys.
    const QString silent = folder.filePath(QStringLiteral("silent.wav"));
    // The null input gives sox samples of zero, so the file loads and has a length but holds
    // nothing to align the transcript with.
    QProcess sox;
    sox.start(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("16000"), silent,
                                      QStringLiteral("trim"), QStringLiteral("0"), QStringLiteral("2")});
    ASSERT_TRUE(sox.waitForFinished(30000));
    ASSERT_EQ(sox.exitCode(), 0);
    // Takes back the first run, so that the count below is the state the failing run must leave
    // untouched.
    oxUndoStack->undo();
    const int keysBefore = keyCount(figure);
    pane->setSoundFile(silent);
    transcript->setPlainText(QStringLiteral("Mama, Bob, Mom."));
    OxQuestions::reset();
    analyze();
    EXPECT_TRUE(OxQuestions::askedQuestions().value(0).startsWith(QStringLiteral("OxParlo Error")));
    EXPECT_TRUE(takeLog().contains(QStringLiteral("TALKBACK_NO_SPEECH_ERR")));
    EXPECT_EQ(keyCount(figure), keysBefore) << "nothing keyed";
}

TEST_F(ParloAnalysisTest, TheMappingFileLivesInAPrivateFolder)
{
    const QFileInfo temp(oxApp->getTempPath());
    // Fatal, because the permissions of a path that is not a folder would say nothing about where
    // the mapping file is kept.
    ASSERT_TRUE(temp.isDir());
    EXPECT_NE(temp.absoluteFilePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    // The mask picks out the group and other bits, and the result must be empty: one such bit
    // would open the folder to other accounts. It must also differ from the system's shared
    // temporary folder, checked just above.
    EXPECT_EQ(temp.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_TRUE(temp.permissions() & QFile::ReadOwner && temp.permissions() & QFile::WriteOwner);
}

TEST_F(ParloAnalysisTest, AStoppedRunLeavesTheSceneAsItWas)
{
    const QString wav = speakSample(QStringLiteral("bob.wav"), QStringLiteral("Bob, Mom."));
    // A first lip-sync on another figure, which the failing runs offer to remove.
    OxSkeleton* other = importFaceFigure(QStringLiteral("other.cr2"));
    ASSERT_NE(other, nullptr);
    oxScene->setPrimarySelection(other);
    pane->setSoundFile(wav);
    // This run uses the pane's own engine, as WatchedEngine is installed afterwards. It must
    // succeed, because the cases below depend on another figure being lip-synched already.
    analyze();
    ASSERT_EQ(pane->lipSynchedFigure(), other);
    ASSERT_GT(keyCount(other), 0);
    WatchedEngine engine;
    pane->setEngine(&engine);
    const QString mappingPath = oxApp->getTempPath() + QStringLiteral("/ParloTalkBackConfig.ini");
    const QString missing = folder.filePath(QStringLiteral("gone.lsc"));
    // Remembered so that the data item deleted in one case can be made anew for the following
    // ones.
    const QString source = qobject_cast<OxSourceFileData*>(figure->findDataItem(QStringLiteral("SourceFileData")))->getPath();

    enum Setup { NoSetup, NoSelection, NoSound, NoSourceFile, MappingBlocked, SoundGone, FailingCount };
    // Each case stops the run at a later point than picking a figure alone would. Answers are
    // consumed in the order the boxes appear; in the first question 0 removes the old lip-sync, 1
    // goes on without removing it and 2 cancels. The two cases with 0 matter most, since the old
    // keys are gone when the failure comes and have to return.
    const struct {
        const char* name;
        Setup setup;
        std::vector<OxAnswer> answers;
        QStringList questions; // captions of the boxes shown
        const char* logLine;
    } cases[] = {
        {"no figure", NoSelection, {OxAnswer::dialogResult(0)}, {"Select a figure which will be lip-synched"}, nullptr},
        {"cancel in remove", NoSetup, {OxAnswer::choice(2)}, {"Remove old Lip-sync?"}, nullptr},
        {"no sound", NoSound, {OxAnswer::choice(1)}, {"Remove old Lip-sync?", "No audio file"}, nullptr},
        {"configured file missing",
         NoSourceFile,
         {OxAnswer::choice(1), OxAnswer::choice(0), OxAnswer::files({missing})},
         {"Remove old Lip-sync?", "Configuration file not found", "Open Configuration File", "Configuration File Error"},
         nullptr},
        {"mapping file unwritable",
         MappingBlocked,
         {OxAnswer::choice(1)},
         {"Remove old Lip-sync?", "Error writing configuration file"},
         nullptr},
        {"engine error after remove",
         SoundGone,
         {OxAnswer::choice(0)},
         {"Remove old Lip-sync?", "OxParlo Error"},
         "Parlo TalkBack analysis error: TALKBACK_COULD_NOT_LOAD_SOUND_ERR"},
        {"keys not applied after remove",
         FailingCount,
         {OxAnswer::choice(0)},
         {"Remove old Lip-sync?", "Analysis Error"},
         "Parlo TalkBack error: TALKBACK_INTERNAL_ERR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString gone = folder.filePath(QStringLiteral("gone.wav"));
        pane->setSoundFile(wav);
        oxScene->setPrimarySelection(c.setup == NoSelection ? nullptr : figure);
        if (c.setup == NoSound)
            pane->setSoundFile(QString());
        if (c.setup == NoSourceFile)
            figure->deleteDataItem(QStringLiteral("SourceFileData"));
        if (c.setup == MappingBlocked) {
            // A folder in the mapping file's place makes opening it for writing fail whatever the
            // account's rights; an existing file has to go first or mkdir fails.
            QFile::remove(mappingPath);
            ASSERT_TRUE(QDir().mkdir(mappingPath));
        }
        if (c.setup == SoundGone) {
            // The pane gets the file while it exists and loses it afterwards, so the run passes
            // the check for a sound and fails inside the engine.
            QFile::copy(wav, gone);
            pane->setSoundFile(gone);
            QFile::remove(gone);
        }
        // Set in each pass, so a failure asked for in one case is switched off again in the next.
        engine.failingSpeechCount = c.setup == FailingCount ? TALKBACK_INTERNAL_ERR : TALKBACK_NOERR;
        OxQuestions::reset();
        for (const OxAnswer& answer : c.answers)
            OxQuestions::queue(answer);
        takeLog();
        // Taken after the setup, so that the case's own changes to the scene do not count as
        // traces of the run.
        const QString before = oxtest::dumpScene(*oxScene);
        const int undoSteps = oxUndoStack->count();

        analyze();
        QStringList captions;
        // The caption is the part of a recorded question before the first colon and blank.
        for (const QString& question : OxQuestions::askedQuestions())
            captions << question.section(QStringLiteral(": "), 0, 0);
        EXPECT_EQ(captions, c.questions);
        // An answer left over would mean the run ended before a box that the case expected.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        if (c.logLine)
            EXPECT_TRUE(takeLog().contains(QLatin1String(c.logLine)));
        EXPECT_EQ(oxUndoStack->count(), undoSteps);
        // The dump covers the other figure as well, so this also shows that a removed lip-sync was
        // restored without leaving an undo step behind.
        EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());
        EXPECT_EQ(TalkBackCountOpenAnalyses(), 0);
        EXPECT_EQ(pane->lipSynchedFigure(), other);
        EXPECT_GT(keyCount(other), 0);
        EXPECT_EQ(keyCount(figure), 0);

        // The folder has to go, or the following cases would fail at the mapping file before
        // reaching the engine.
        if (c.setup == MappingBlocked)
            QDir().rmdir(mappingPath);
        if (c.setup == NoSourceFile)
            figure->addDataItem(new OxSourceFileData(source));
        // Clears the pane's configuration, so that a file picked in one case is not used by the
        // next.
        pane->setConfigFile(QString(), true);
    }
}

} // namespace

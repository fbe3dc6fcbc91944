// The parser framework of OxPZ3Importer: inputs, lines, blocks, reports.
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxfileio.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxnode.h"
#include "oxobjreader.h"
#include "oxpz3input.h"
#include "oxpz3stringres.h"
#include "oxreaderror.h"
#include "oxskeleton.h"

#include <cmath>
#include <cstring>

namespace oxpz3parser {

// Only the first character counts, so a line whose first token starts with a single slash is
// skipped as a whole.
bool isComment(char first)
{
    return first == '*' || first == '/';
}

// The first byte of the line that no text holds (a control character other
// than white space and the old end-of-file mark); null when there is none.
const char* firstNonText(const char* line, size_t length)
{
    // The cast to unsigned keeps bytes from 0x80 up, such as those of UTF-8 text, out of the test
    // for small values. A line feed is not among the exceptions, so the line must come without its
    // terminator.
    for (const char* p = line; p < line + length; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\v' && c != '\f' && c != 0x1a)
            return p;
    }
    return nullptr;
}

} // namespace oxpz3parser

using namespace oxpz3parser;

// Resets the state of the read, so that nothing from an earlier file leaks into this one. The
// version stays 4.0 unless a version block gives another, and the movie values start at -1, which
// is no frame number. An m_limitsAnswer of 0 means the user has not yet been asked about limits.
void OxPZ3Importer::startParse()
{
    m_parseMode = TopLevelMode;
    m_parseModes.clear();
    m_curItem = nullptr;
    setCurrentNode(nullptr);
    m_version = 4.0f;
    m_figureGeometry = nullptr;
    m_altGeomName.clear();
    m_lastKeyFrame = 0;
    m_limitsAnswer = 0;
    m_onFollowTarget = false;
    m_inputDamaged = false;
    resetChannelState();
    m_material = nullptr;
    m_curIKChain = nullptr;
    m_movieFrame = m_movieStart = m_movieEnd = -1;
    // The bottom entry of the mode stack. closeBlock does not remove it, so taking the last mode
    // is valid after any number of closing braces.
    m_parseModes.append(TopLevelMode);
}

// Reads and handles one line per turn until the outermost file has ended. The result is false when
// the user cancels, a handler gives up or the input is damaged; what was built up to then stays in
// place.
bool OxPZ3Importer::parseLines()
{
    char* tokens[OxTextInputFile::MaxTokens];
    for (;;) {
        if (oxApp->progressIsCancelled())
            return false;
        int count = 0;
        readLine(tokens, count);
        // Empty lines have no first token, and processLine reads tokens[0] without a check.
        if (count > 0 && !processLine(tokens, count)) {
            reportCutShort();
            return false;
        }
        // Bytes that are no text stop the read at once.
        if (m_inputDamaged)
            return false;
        // Tested after the line is handled, because a readScript line may have made another file
        // the current one.
        if (atEndOfInput())
            return !m_inputDamaged;
    }
}

// Handles comments, braces and readScript itself and passes other lines to the handler of the
// current mode. An exception costs only the line that threw it: it is reported and the read goes
// on, since false is returned only when readScript or a handler asks to stop.
bool OxPZ3Importer::processLine(char** tokens, int count)
{
    try {
        const char first = tokens[0][0];
        if (isComment(first))
            return true;
        if (first == '{') {
            openBlock();
            return true;
        }
        if (first == '}') {
            // The deltas must be flushed while the mode is still DeltasMode, because closeBlock
            // changes it.
            if (m_parseMode == DeltasMode)
                flushDeltas();
            closeBlock();
            return true;
        }
        // Checked before the mode is looked at, so a script can be included inside any block. Its
        // lines then continue in the mode of the line that included it.
        if (std::strcmp(tokens[0], "readScript") == 0) {
            m_sectionFound = true;
            return readScript(tokens, count);
        }
        return dispatchLine(tokens, count);
    } catch (const OxReadError& error) {
        reportError(error.reason());
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception and so has to be caught first to get its own
        // message.
        reportError(tr("Unknown error"));
    } catch (const std::exception& error) {
        reportError(QString::fromUtf8(error.what()));
    }
    return true;
}

bool OxPZ3Importer::dispatchLine(char** tokens, int count)
{
    switch (m_parseMode) {
    case TopLevelMode:
        return parsePoserTopLevel(tokens, count);
    case ActorMode:
        return parsePoserActor(tokens, count);
    case VersionMode:
        return parseVersion(tokens, count);
    case AltGeomMode:
        return parseAltGeom(tokens, count);
    case FigureMode:
        return parsePoserFigure(tokens, count);
    case MaterialMode:
        return parsePoserMaterial(tokens, count);
    case MovieInfoMode:
        return parseMovieInfo(tokens, count);
    case DocMode:
        return parseDocument(tokens, count);
    case InkyChainMode:
        return parseInkyChain(tokens, count);
    // Channels, keys, morphs, joints, deformers and groups
    case ChannelsMode:
        return parsePoserChannels(tokens, count);
    case ChannelBodyMode:
        return parseChannelBody(tokens, count);
    case KeysMode:
        // While m_ikTargetTranslation is set, the key lines are consumed without being parsed.
        return m_ikTargetTranslation || parseKeys(tokens, count);
    case MorphChannelBodyMode:
        return parseMorphChannelBody(tokens, count);
    case DeltasMode:
        return parseDeltas(tokens, count);
    case JointParamMode:
        return parseJointParam(tokens, count);
    case DeformerChannelBodyMode:
        return parseDeformerChannelBody(tokens, count);
    case GroupsMode:
    case GroupNodeMode:
        return parseGroupNodeLine(tokens, count);
    default:
        // SkipMode reads nothing.
        return true;
    }
}

// Yields count 0 both for an empty line and when nothing could be read. parseLines ignores the
// result and goes by count and m_inputDamaged.
bool OxPZ3Importer::readLine(char** tokens, int& count)
{
    count = 0;
    if (!m_curFile || m_inputDamaged)
        return false;
    char* line = nullptr;
    size_t length = 0;
    if (!m_curFile->file.getRawLine(line, length))
        return false;
    // Counted before the text is checked, so that reports name the offending line, with the first
    // line as 1.
    ++m_curFile->lineCount;
    // Poser files are text: anything else (a file of zeros left by a crash,
    // binary data under a Poser name) is refused rather than read in part.
    if (const char* bad = firstNonText(line, length)) {
        // The byte is shown as two hexadecimal digits, so a zero byte reads 0x00.
        reportError(tr("This is no Poser file: byte 0x%1 is no text").arg(uint(uchar(*bad)), 2, 16, QLatin1Char('0')));
        m_inputDamaged = true;
        return false;
    }
    bool tooManyTokens = false;
    count = OxTextInputFile::splitTokens(line, length, tokens, tooManyTokens);
    return true;
}

// Pushes the mode in force at the brace. A section line that switches the mode therefore has to
// come before its brace: from a stack of top level, a switch to ActorMode and "{" make top level,
// actor. If no line switched the mode, the same mode is pushed again and the block is read like
// its surroundings.
void OxPZ3Importer::openBlock()
{
    m_sectionFound = true;
    // Brace lines are kept per file while the modes are shared by the whole read, so a script
    // cannot close a block of the file that included it.
    m_curFile->openBraceLines.append(m_curFile->lineCount);
    m_parseModes.append(m_parseMode);
}

void OxPZ3Importer::closeBlock()
{
    // Must run before the pop, because it chooses its work by the mode of the block that is
    // closing.
    endBlockAction();
    if (m_curFile->openBraceLines.isEmpty()) {
        reportNote(tr("Unexpected '}' found in file"));
        return;
    }
    m_curFile->openBraceLines.removeLast();
    // The mode pushed by this block's "{" goes; the enclosing block's mode is below it.
    if (m_parseModes.size() > 1)
        m_parseModes.removeLast();
    // With top level, actor on the stack, the pop leaves top level, which becomes the current mode
    // again.
    m_parseMode = m_parseModes.last();
}

void OxPZ3Importer::endBlockAction()
{
    switch (m_parseMode) {
    case ActorMode:
        // The flag set by findPropForPose lasts for one actor block.
        m_onFollowTarget = false;
        break;
    case MaterialMode:
        // A material with an opacity map takes its opacity from the map.
        if (!m_material)
            reportWarning(QStringLiteral("NULL m_material"));
        else if (m_material->getOpacityMap())
            m_material->setBaseOpacity(1.0f);
        break;
    default:
        break;
    }
    // Runs for every mode, after the work specific to actors and materials.
    endChannelBlock(m_parseMode);
}

bool OxPZ3Importer::atEndOfInput()
{
    // A loop, because the file that included a finished script may itself be at its end. Each turn
    // closes one file and resumes the one below it, and the result is true once none is left. If
    // damage was found while an outer file still has lines, the next turn of parseLines stops the
    // read.
    while (m_curFile && m_curFile->file.atEnd()) {
        const QString problem = m_curFile->file.errorString();
        if (!problem.isEmpty()) {
            // A damaged or truncated file fails the read, keeping what came before.
            reportError(problem);
            m_inputDamaged = true;
        } else if (!m_curFile->openBraceLines.isEmpty()) {
            // A file cut short ends inside its blocks.
            OxFileIO::error(tr("Unexpected end of file: %1 blocks not closed, the last opened on line %2 in %3")
                                .arg(m_curFile->openBraceLines.size())
                                .arg(m_curFile->openBraceLines.last())
                                .arg(m_curFile->file.name()));
            m_inputDamaged = true;
        }
        m_curFile->file.close();
        // The stack holds plain pointers given up by openIncludedFile; the popped one is owned by
        // m_curFile again.
        m_curFile.reset(m_includeStack.isEmpty() ? nullptr : m_includeStack.pop());
    }
    return !m_curFile;
}

void OxPZ3Importer::reportCutShort()
{
    // The line that failed may be one the end of the file cut in two.
    if (m_curFile && m_curFile->file.endedInsideLine() && m_curFile->file.atEnd())
        OxFileIO::error(tr("Unexpected end of file inside line %1 in %2").arg(m_curFile->lineCount).arg(m_curFile->file.name()));
}

void OxPZ3Importer::closeAllInputs()
{
    m_curFile.reset();
    // These inputs belong to no smart pointer while they wait on the stack, so they are deleted by
    // hand.
    while (!m_includeStack.isEmpty())
        delete m_includeStack.pop();
}

// Only too deep a nesting stops the read, which also ends a script that includes itself. A missing
// name or a script that cannot be opened gives a warning, and the read goes on with the next line.
bool OxPZ3Importer::readScript(char** tokens, int count)
{
    if (count < 2) {
        reportWarning(tr("No script name was specified"));
        return true;
    }
    if (m_includeStack.getNum() >= MaxIncludeDepth) {
        reportError(tr("Scripts are included more than %1 levels deep").arg(MaxIncludeDepth));
        return false;
    }
    openIncludedFile(resolveStringRes(tokens, 1, count));
    return true;
}

bool OxPZ3Importer::openIncludedFile(const QString& name)
{
    QString resolved;
    if (refusesPath(name))
        return false;
    // The second try replaces the last character by z, so "figure.cr2" is also looked for as
    // "figure.crz". Only when both fail is locateMissingFile called.
    if (!findRuntimeFile(name, resolved) && !findRuntimeFile(name.left(name.size() - 1) + QLatin1Char('z'), resolved)) {
        if (!locateMissingFile(slashedPath(name), resolved, false)) {
            reportWarning(tr("Could not find file %1").arg(name));
            return false;
        }
    }
    // Compression is judged by the file found, not by the name asked for, since the two may differ
    // in their last letter.
    auto input = std::make_unique<OxPz3Input>(resolved, isCompressedExtension(OxFileIO::getFileExtension(resolved)));
    if (!input->file.open()) {
        reportWarning(tr("Failed to open file %1").arg(resolved));
        return false;
    }
    // Done only after the new file has opened, so a failure leaves the current input untouched.
    // The including file resumes after its readScript line when the script ends.
    m_includeStack.push(m_curFile.release());
    m_curFile = std::move(input);
    return true;
}

QString OxPZ3Importer::placeOf(const QString& message) const
{
    if (!m_curFile)
        return tr("%1 while importing Poser File").arg(message);
    return tr("%1 on line %2 in %3").arg(message).arg(m_curFile->lineCount).arg(m_curFile->file.name());
}

void OxPZ3Importer::reportError(const QString& message)
{
    OxFileIO::error(placeOf(message));
}

void OxPZ3Importer::reportWarning(const QString& message)
{
    OxFileIO::info(tr("Warning: %1").arg(placeOf(message)));
}

void OxPZ3Importer::reportNote(const QString& message)
{
    OxFileIO::info(placeOf(message));
}

void OxPZ3Importer::setCurrentNode(OxNode* node)
{
    m_curNode = node;
}

// A missing number keeps the version set before, and lines other than "number" are ignored.
bool OxPZ3Importer::parseVersion(char** tokens, int count)
{
    if (std::strcmp(tokens[0], "number") != 0)
        return true;
    if (count < 2)
        reportWarning(tr("No version number specified"));
    else
        m_version = OxObjReader::parseObjNumber(tokens[1]);
    return true;
}

// Returns the text from token `first` to the end of the line, or the table entry it refers to:
// GetStringRes(1024,2) gives "Head". It is empty when no such token exists.
QString OxPZ3Importer::resolveStringRes(char** tokens, int first, int count)
{
    if (first >= count)
        return QString();
    if (OxPz3StringRes::isReference(tokens[first])) {
        int table = 0;
        int index = 0;
        OxPz3StringRes::parseReference(tokens, first, count, table, index);
        return getStringRes(table, index);
    }
    // Tokens are rejoined with one blank each, so "My" and "Prop.obj" give "My Prop.obj" whatever
    // spacing the line had.
    QByteArray text(tokens[first]);
    for (int i = first + 1; i < count; ++i)
        text.append(' ').append(tokens[i]);
    return QString::fromUtf8(text);
}

// An unknown table or index gives a warning and an empty string, so callers need no error path of
// their own.
QString OxPZ3Importer::getStringRes(int table, int index)
{
    QString text;
    switch (OxPz3StringRes::lookup(table, index, text)) {
    case OxPz3StringRes::Found:
        return text;
    case OxPz3StringRes::UnknownTable:
        reportWarning(QStringLiteral("Invalid resource ID passed to OxPZ3Importer::getStringRes()"));
        break;
    case OxPz3StringRes::BadIndex:
        reportWarning(QStringLiteral("Invalid resource ID passed to OxPZ3Importer::getStringRes%1()").arg(table));
        break;
    }
    return QString();
}

// Asks at most once per read, at the first value outside the limits of a clamped property; with
// limits of -90 and 90, a value of 120 triggers it. The answer is kept as 1 for turning limits off
// or 2 for keeping them, and 2 is taken without asking when there is no main window. The value is
// set in every case.
void OxPZ3Importer::setValueCheckingLimits(OxNode* node, OxFloatProperty* property, int time, float value, int interpolation)
{
    if (m_limitsAnswer == 0 && property->isClamped()) {
        float min = 0.0f;
        float max = 0.0f;
        property->getMinMax(min, max);
        // NaN compares false with both limits, so it needs its own test.
        if (std::isnan(value) || value < min || value > max) {
            OxMainWindow* window = oxApp->getInterface();
            m_limitsAnswer = window && window->askTurnOffLimits() ? 1 : 2;
            // For a bone the whole figure is freed, not just the bone whose value was out of
            // range.
            if (m_limitsAnswer == 1)
                turnOffLimits(node && node->inherits("OxBone") ? node->getSkeleton() : node);
        }
    }
    property->setValue(time, value, interpolation);
}

// Frees the three rotation controls of the node, and for a figure those of all its bones first.
// Limits on other properties stay.
void OxPZ3Importer::turnOffLimits(OxNode* node)
{
    if (!node) {
        reportWarning(QStringLiteral("NULL pointer passed to OxPZ3Importer::turnOffLimits()"));
        return;
    }
    if (auto* skeleton = qobject_cast<OxSkeleton*>(node)) {
        QList<OxBone*> bones;
        skeleton->getAllBones(bones);
        for (OxBone* bone : bones)
            turnOffLimits(bone);
    }
    node->getXRotControl()->setIsClamped(false);
    node->getYRotControl()->setIsClamped(false);
    node->getZRotControl()->setIsClamped(false);
}

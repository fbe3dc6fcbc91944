/*
 * Turns references of the form GetStringRes(table, index) into the text they stand for. A caller
 * first tests a token with isReference, then lets parseReference pull the two numbers out of the
 * line, and passes them to lookup, which searches the constant tables. Nothing here changes after
 * start-up or reports an error: lookup tells by its result whether the table or the index was
 * wrong, and the importer words the warning. An entry's position in its array is its index in the
 * files, so the order of the entries is part of the format.
 */
#include "oxpz3stringres.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace oxpz3stringres {

// Table 1024. Indexes count from 1, so 1 is "Body" and 15 is "Left Hand". Inserting, removing or
// sorting entries would give other names to every reference behind the change.
const char* const actorNames[] = {
    "Body",           "Head",           "Neck",          "Chest",          "Abdomen",       "Hip",
    "Left Thigh",     "Left Shin",      "Left Foot",     "Right Thigh",    "Right Shin",    "Right Foot",
    "Left Shoulder",  "Left Forearm",   "Left Hand",     "Right Shoulder", "Right Forearm", "Right Hand",
    "Left Collar",    "Right Collar",   "Jaw",           "Left Pinky 1",   "Left Pinky 2",  "Left Pinky 3",
    "Right Pinky 1",  "Right Pinky 2",  "Right Pinky 3", "Left Ring 1",    "Left Ring 2",   "Left Ring 3",
    "Right Ring 1",   "Right Ring 2",   "Right Ring 3",  "Left Mid 1",     "Left Mid 2",    "Left Mid 3",
    "Right Mid 1",    "Right Mid 2",    "Right Mid 3",   "Left Index 1",   "Left Index 2",  "Left Index 3",
    "Right Index 1",  "Right Index 2",  "Right Index 3", "Left Thumb 1",   "Left Thumb 2",  "Left Thumb 3",
    "Right Thumb 1",  "Right Thumb 2",  "Right Thumb 3", "Left Toe",       "Right Toe",     "Neck 1",
    "Neck 2",         "Right Finger 1", "Right Claw 1",  "Right Finger 2", "Right Claw 2",  "Right Finger 3",
    "Right Claw 3",   "Left Finger 1",  "Left Claw 1",   "Left Finger 2",  "Left Claw 2",   "Left Finger 3",
    "Left Claw 3",    "Right Toe 1",    "Right Toe 2",   "Left Toe 1",     "Left Toe 2",    "Tail 1",
    "Tail 2",         "Tail 3",         "Tail 4",        "Left Up Arm",    "Right Up Arm",  "Left Wrist",
    "Right Wrist",    "Lower Neck",     "Upper Neck",    "Left Leg",       "Right Leg",     "Left Ankle",
    "Right Ankle",    "Waist",          "Left Ear 1",    "Right Ear 1",    "Left Ear 2",    "Right Ear 2",
    "Left Ear 3",     "Right Ear 3",    "Tail Fins",     "Right Pect Fin", "Left Pect Fin", "Body 1",
    "Body 2",         "Body 3",         "Body 4",        "Body 5",         "Left Eye",      "Right Eye",
    "InnerMatSphere", "outerMatSphere", "nullMatSphere"};

// Table 1025. "Shadow Cam Lite 4" comes last, at index 18, apart from the other shadow cameras,
// and must stay there; index 19 is already out of range.
const char* const cameraNames[] = {"Main Camera",  "Side Camera",       "Top Camera",        "Front Camera",      "Posing Camera",
                                   "Dolly Camera", "Shadow Lite 1 Cam", "Shadow Lite 2 Cam", "Shadow Lite 3 Cam", "Right Camera",
                                   "Left Camera",  "Face Camera",       "LHand Camera",      "RHand Camera",      "Aux Camera",
                                   "Back Camera",  "Bottom Camera",     "Shadow Cam Lite 4"};

// Table 1026. These indexes do not match those of the geometry paths: "Ball" is 1 here, while
// ball.obj is 9 there.
const char* const propNames[] = {"Ball", "Box", "Cane", "Stairs", "Torus", "Cyl", "Cone", "Square", "GROUND", "UNIVERSE"};

// Table 1027, the shortest: only the indexes 1 to 3 are valid.
const char* const lightNames[] = {"Light 1", "Light 2", "Light 3"};

// Table 1028. Case matters to whoever compares these names: index 51 gives "Curve" and index 52
// gives "curve", and the two must not be merged.
const char* const channelNames[] = {
    "Taper",   "Twist",    "Side-Side", "Bend",        "Scale",  "xScale",     "yScale",     "zScale",  "xRotate",
    "yRotate", "zRotate",  "xTrans",    "yTrans",      "zTrans", "Focal",      "Pitch",      "Yaw",     "Roll",
    "Red",     "Green",    "Blue",      "Intensity",   "Turn",   "Front-Back", "DollyX",     "DollyY",  "DollyZ",
    "Shadow",  "Map Size", "PanX",      "PanY",        "Zoom",   "xTranB",     "yTranB",     "yTranB",  "xOffset",
    "yOffset", "zOffset",  "xOrbit",    "yOrbit",      "zOrbit", "Hand Type",  "BreastSize", "OriginX", "OriginY",
    "OriginZ", "Fatness",  "Grasp",     "Thumb Grasp", "Spread", "Curve",      "curve",      "Up-Down"};

// Table 1029. Repeated entries hold their places: "raptor texture" answers to both 44 and 45,
// which puts "wolfmap" at 46. Dropping one of a pair would shift all that follow. Some entries
// differ only in case, such as those at 7 and 16.
const char* const mapNames[] = {"No Bump",
                                "Male Muscle Bump",
                                "Female Muscle Bump",
                                "None",
                                "Male Muscle Texture",
                                "Female Muscle Texture",
                                "Ground Default Texture",
                                "male casual texture",
                                "female casual texture",
                                "male nude texture",
                                "female nude texture",
                                "male business texture",
                                "female business texture",
                                "child nude texture",
                                "child casual texture",
                                "ground Default Texture",
                                "angelfishmap",
                                "biz man texture",
                                "biz woman texture",
                                "casual child texture",
                                "casual man texture",
                                "casual woman texture",
                                "cat texture",
                                "child hair texture",
                                "dog texture",
                                "dolphin texture",
                                "female hair 1 texture",
                                "female hair 2 texture",
                                "female hair 3 texture",
                                "female hair 4 texture",
                                "female hair 5 texture",
                                "frogmap",
                                "hand texture",
                                "horse texture",
                                "lionmap",
                                "male hair 1 texture",
                                "male hair 2 texture",
                                "male hair 3 texture",
                                "male hair 4 texture",
                                "male hair 5 texture",
                                "nude child texture",
                                "nude man texture",
                                "nude woman texture",
                                "raptor texture",
                                "raptor texture",
                                "wolfmap",
                                "p4 man bump",
                                "p4 man bump",
                                "p4 man texture",
                                "p4 man texture2",
                                "p4 woman bump",
                                "p4 woman bump",
                                "p4 woman texture",
                                "p4 woman texture2",
                                "p4casboy",
                                "p4casgirl",
                                "p4infant",
                                "p4nudboy",
                                "p4nudgrl",
                                "snakelo"};

// Table 1037, with "Relaxed" at index 1 and "OK" at index 20.
const char* const handPoseNames[] = {"Relaxed", "Cupped", "Limp",      "Quirky relaxed", "Greetings",   "Flat",   "Coupled",
                                     "Reach",   "Taut",   "Spread",    "Push",           "Scratch",     "Scrape", "Gnarled",
                                     "Fist",    "Pont",   "Gun Point", "Peace",          "Pinky Point", "OK"};

// Table 1052, with colons between the folders. The entries of a single blank keep the later paths
// at their numbers: eight of them put ball.obj at index 9, and another at 13 puts cone.obj at 14.
// A reference to such an entry counts as found and yields the blank, so no warning is given.
const char* const geometryPaths[] = {" ",
                                     " ",
                                     " ",
                                     " ",
                                     " ",
                                     " ",
                                     " ",
                                     " ",
                                     ":Runtime:Geometries:props:ball.obj",
                                     ":Runtime:Geometries:props:box.obj",
                                     ":Runtime:Geometries:props:cane.obj",
                                     ":Runtime:Geometries:props:stairs.obj",
                                     " ",
                                     ":Runtime:Geometries:props:cone.obj",
                                     ":Runtime:Geometries:props:cylTex.obj",
                                     ":Runtime:Geometries:props:square.obj",
                                     ":Runtime:Geometries:props:torusThin.obj",
                                     ":Runtime:Geometries:maleOrig:maleOrig.obj",
                                     ":Runtime:Geometries:maleNudeHi:maleNudeHi.obj",
                                     ":Runtime:Geometries:maleNudeLo:maleNudeLo.obj",
                                     ":Runtime:Geometries:maleSuitHi:maleSuitHi.obj",
                                     ":Runtime:Geometries:maleSuitLo:maleSuitLo.obj",
                                     ":Runtime:Geometries:maleCasHi:maleCasHi.obj",
                                     ":Runtime:Geometries:maleCasLo:maleCasLo.obj",
                                     ":Runtime:Geometries:maleSkeleton:maleSkeleton.obj",
                                     ":Runtime:Geometries:maleStick:maleStick.obj",
                                     ":Runtime:Geometries:femaleOrig:femaleOrig.obj",
                                     ":Runtime:Geometries:femaleNudeHi:femaleNudeHi.obj",
                                     ":Runtime:Geometries:femaleNudeLo:femaleNudeLo.obj",
                                     ":Runtime:Geometries:femaleSuitHi:femaleSuitHi.obj",
                                     ":Runtime:Geometries:femaleSuitLo:femaleSuitLo.obj",
                                     ":Runtime:Geometries:femaleCasHi:femaleCasHi.obj",
                                     ":Runtime:Geometries:femaleCasLo:femaleCasLo.obj",
                                     ":Runtime:Geometries:femaleSkeleton:femaleSkeleton.obj",
                                     ":Runtime:Geometries:femaleStick:femaleStick.obj",
                                     ":Runtime:Geometries:childNudeHi:childNudeHi.obj",
                                     ":Runtime:Geometries:childNudeLo:childNudeLo.obj",
                                     ":Runtime:Geometries:childCasHi:childCasHi.obj",
                                     ":Runtime:Geometries:childCasLo:childCasLo.obj",
                                     ":Runtime:Geometries:childStick:childStick.obj",
                                     " ",
                                     ":Runtime:Geometries:manikin:manikin.obj"};

// Ties the number used in the files to an array. The pointer refers to one of the constant arrays
// above, which live as long as the program, so nothing is owned or freed.
struct Table {
    int id;
    const char* const* entries;
    int size;
};

// The compiler takes N from the array itself, so the upper limit that lookup tests follows when an
// entry is added at the end of a table.
template <std::size_t N> constexpr Table table(int id, const char* const (&entries)[N])
{
    return Table{id, entries, int(N)};
}

// The ids have gaps, from 1029 to 1037 and on to 1052, so they cannot serve as positions in this
// array and lookup compares them one by one. A new array can be reached only once it is listed
// here.
const Table tables[] = {table(1024, actorNames),    table(1025, cameraNames),  table(1026, propNames),
                        table(1027, lightNames),    table(1028, channelNames), table(1029, mapNames),
                        table(1037, handPoseNames), table(1052, geometryPaths)};

// Skips to the next run of digits, moving on to later tokens when `text` runs out.
const char* nextDigits(const char* text, char** tokens, int& token, int count)
{
    // Returns a pointer to the first digit, or to a terminating zero when the line holds no more
    // digits, so callers test the character and not the pointer. Everything between numbers is
    // passed over, be it brackets, commas, letters or a minus sign.
    for (;;) {
        while (*text && !std::isdigit(static_cast<unsigned char>(*text)))
            ++text;
        // The token number moves on only when the present text has run out. A caller can thus go
        // on from the same place inside a token that holds both numbers.
        if (*text || ++token >= count)
            return text;
        text = tokens[token];
    }
}

} // namespace oxpz3stringres

// Sets `text` only when the result is Found; otherwise the caller's string stays as it was. A
// wrong index is told apart from an unknown table, so that the warning can name the table.
OxPz3StringRes::Lookup OxPz3StringRes::lookup(int tableId, int index, QString& text)
{
    for (const oxpz3stringres::Table& t : oxpz3stringres::tables) {
        if (t.id != tableId)
            continue;
        // Indexes start at 1, so 0 is refused, and the size itself is still valid. For the three
        // lights, 3 passes and 4 does not.
        if (index < 1 || index > t.size)
            return BadIndex;
        text = QString::fromLatin1(t.entries[index - 1]);
        return Found;
    }
    return UnknownTable;
}

// Compares the first 12 characters, the length of the word, because the bracket and numbers may
// follow in the same token. The test is case-sensitive.
bool OxPz3StringRes::isReference(const char* token)
{
    return std::strncmp(token, "GetStringRes", 12) == 0;
}

// Works whether or not blanks split the reference. "GetStringRes(1024,15)" is read within one
// token; from "GetStringRes(1024," and "15)" the search for the second number runs off the first
// token and goes on in the next. Both give table 1024 and index 15.
void OxPz3StringRes::parseReference(char** tokens, int first, int count, int& tableId, int& index)
{
    // Numbers that are missing stay 0. No table has that id and no index is that low, so lookup
    // refuses them without a special case.
    tableId = 0;
    index = 0;
    int token = first;
    // Steps over the 12 characters of the word unchecked, so the token must have passed
    // isReference.
    const char* text = oxpz3stringres::nextDigits(tokens[first] + 12, tokens, token, count);
    if (!*text)
        return;
    // atoi stops at the first character that is no digit, so "1024,15)" gives 1024.
    tableId = std::atoi(text);
    // Passes the digits of the table number; otherwise the next search would stop at once and read
    // that number again as the index.
    while (std::isdigit(static_cast<unsigned char>(*text)))
        ++text;
    text = oxpz3stringres::nextDigits(text, tokens, token, count);
    if (*text)
        index = std::atoi(text);
}

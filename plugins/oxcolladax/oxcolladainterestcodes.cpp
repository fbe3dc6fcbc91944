/*
 * Translates axis codes by searching one small table from either side, so a further axis needs
 * just one new row. The directions differ on unknown codes: towards the document they become
 * "none", towards the core they are reported as a failure.
 */
#include "oxcolladainterestcodes.h"

#include "oxnumericproperty.h"

namespace {

constexpr int kDocumentNoInterest = 3;

struct InterestCode {
    int core;
    int document;
};

constexpr InterestCode kInterestCodes[] = {
    {OxNumericProperty::XInterest, 0},
    {OxNumericProperty::YInterest, 1},
    {OxNumericProperty::ZInterest, 2},
    {OxNumericProperty::NoInterest, kDocumentNoInterest},
};

} // namespace

int OxColladaInterestCodes::toDocument(int coreInterest)
{
    for (const InterestCode& code : kInterestCodes) {
        if (code.core == coreInterest)
            return code.document;
    }
    return kDocumentNoInterest;
}

// Document code 1 gives YInterest. Code 3 is a known one and returns true with NoInterest, whereas
// 7 returns false.
bool OxColladaInterestCodes::toCore(int documentInterest, int* coreInterest)
{
    for (const InterestCode& code : kInterestCodes) {
        if (code.document == documentInterest) {
            *coreInterest = code.core;
            return true;
        }
    }
    return false;
}

/*
 * Feeds XML text held in memory to the importer, either as a whole document or against an
 * animation built by hand beforehand.
 */
#include "fastestimport.h"

#include "farchivesax.h"
#include "fasimportdocument.h"
#include "fasparsercontext.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationcurve.h"
#include "fcdanimationkey.h"
#include "fcdocument.h"

bool ImportText(FCDocument& document, const std::string& text)
{
    return FArchiveSAX().ImportFileFromMemory("in.dae", &document, text.data(), text.size());
}

std::string LibraryText(const std::string& library, const std::string& content, const std::string& after)
{
    // The library name serves as both opening and closing tag, so it can't carry attributes;
    // content and after go in unescaped.
    return "<COLLADA><" + library + ">" + content + "</" + library + ">" + after + "</COLLADA>";
}

FCDAnimationCurve* ImportWithAnimation(FCDocument& document, const std::string& text, const std::string& target)
{
    FCDAnimationChannel* channel = document.GetAnimationLibrary()->AddEntity()->AddChannel();
    FCDAnimationCurve* curve = channel->AddCurve();
    for (float input : {0.0f, 1.0f}) {
        FCDAnimationKey* key = curve->AddKey(FUDaeInterpolation::LINEAR);
        key->input = input;
        // The line runs from output 1 at input 0 to output 5 at input 1.
        key->output = 1.0f + 4.0f * input;
    }
    FASImportDocument importer(&document);
    // The target is registered before parsing, so the importer already knows the channel when it
    // reads the text.
    importer.AddChannelTarget(channel, target);
    FASParserContext context;
    context.ParseMemory(&importer, text.data(), text.size());
    return curve;
}

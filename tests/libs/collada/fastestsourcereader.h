#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include "fasdatasource.h"
#include "fasextranode.h"
#include "fasimportdocument.h"
#include "fasinterlaceddata.h"
#include "fasprimitiveanimatable.h"
#include "fcdenode.h"

// A root handler that reads every "source" child of the root through the
// data source handler, every "text" child as an extra node, "pairs" into two
// interlaced lists and "colour" into an animatable colour, so tests reach
// them without the entity kinds that hold them in documents.
class FASTestSourceReader : public FASImportDocument {
public:
    explicit FASTestSourceReader(FCDocument* document) : FASImportDocument(document), m_texts(document, nullptr) {}

    bool BeginElement(const char*, const char**) override { return true; }
    bool ChildElement(const char* name, const char**) override
    {
        if (std::strcmp(name, "source") == 0) {
            sources.push_back(std::make_unique<FASDataSource>(*this));
            PushChild(sources.back().get());
        } else if (std::strcmp(name, "text") == 0) {
            PushChild(new FASExtraNode(*this, m_texts.AddChildNode(name)));
        } else if (std::strcmp(name, "pairs") == 0) {
            PushChild(new FASInterlacedData<int32_t>({&firsts, &seconds}, &pairCount, true));
        } else if (std::strcmp(name, "colour") == 0) {
            PushChild(new FASPrimitiveAnimatable<FMVector3, 1>(*this, colour));
        }
        return true;
    }
    bool EndElement() override { return FASImportDocument::EndElement(); }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (size_t i = 0; i < m_texts.GetChildNodeCount(); ++i)
            texts.push_back(m_texts.GetChildNode(i)->GetContent());
        return texts;
    }

    std::vector<std::unique_ptr<FASDataSource>> sources;
    std::vector<int32_t> firsts, seconds;
    int pairCount = -1;
    FCDParameterAnimatableColor3 colour{&m_texts};

private:
    FCDENode m_texts;
};

#pragma once

#include "dlparamlist.h"

#include <string>
#include <vector>

// One RenderMan request as data: its RIB name, its positional arguments and
// its parameter list. The call log stores these, the RIB writer prints them.
struct DlArg {
    enum Kind { Int, Float, String, IntArray, FloatArray, StringArray };
    Kind kind = Int;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> strings;

    bool operator==(const DlArg& o) const
    {
        return kind == o.kind && ints == o.ints && floats == o.floats && strings == o.strings;
    }
};

struct DlRequest {
    std::string name;
    std::vector<DlArg> args;
    std::vector<DlParam> params;

    explicit DlRequest(std::string requestName = std::string()) : name(std::move(requestName)) {}

    DlRequest& i(int v);
    DlRequest& f(float v);
    DlRequest& s(const char* v);
    DlRequest& ia(const int* v, int n);
    DlRequest& fa(const float* v, int n);
    DlRequest& sa(const char* const* v, int n);
    DlRequest& withParams(const DlParamList& list);

    bool operator==(const DlRequest& o) const { return name == o.name && args == o.args && params == o.params; }

    // The request as one line of RIB text; pointer parameters are left out
    // because an address means nothing outside this process.
    std::string toRib() const;
};

#pragma once

#include <algorithm>
#include <vector>

#include "fasobject.h"
#include "fastextconversion.h"
#include "fuerror.h"

// Distributes the numbers of an element's text round-robin over N lists:
// tuple k goes to position k of every list. A tuple cut by the end of a
// chunk is continued with the next one. At the end the number of complete
// tuples, less the first list's length when the handler was made, is
// written into the result.
template <class T> class FASInterlacedData : public FASObject {
public:
    static constexpr size_t MINIMUM_RESERVE = 32;

    FASInterlacedData(std::vector<std::vector<T>*> lists, int* result, bool deleteOnPop)
        : m_lists(std::move(lists)), m_result(result), m_deleteOnPop(deleteOnPop)
    {
        if (m_lists.empty())
            return;
        m_initialLength = m_lists[0]->size();
        const size_t reserve = std::max(m_lists[0]->capacity(), MINIMUM_RESERVE);
        for (std::vector<T>* list : m_lists)
            list->reserve(reserve);
    }

    bool DeleteOnPop() override { return m_deleteOnPop; }

    // Readies a reader kept for several elements for the next one: its tuple
    // count goes to the result, counted from the lists' current length. A
    // tuple the previous element left incomplete is dropped.
    void Reset(int* result)
    {
        m_result = result;
        FUAssert(m_nextList == 0, m_nextList = 0);
        for (std::vector<T>* list : m_lists)
            list->resize(m_tuples);
        m_initialLength = m_tuples;
    }

    bool CharacterData(const char* text, int length) override
    {
        if (m_lists.empty())
            return false;
        size_t remaining = size_t(length);
        T value{};
        while (FASTextConversion::ReadNumber(text, remaining, value)) {
            std::vector<T>& list = *m_lists[m_nextList];
            if (list.size() == m_tuples) {
                list.push_back(value);
            } else {
                if (list.size() < m_tuples)
                    list.resize(m_tuples + 1);
                list[m_tuples] = value;
            }
            if (++m_nextList == m_lists.size()) {
                m_nextList = 0;
                ++m_tuples;
            }
        }
        // Complete tuples, plus the started one in the lists that hold a part of it.
        for (size_t i = 0; i < m_lists.size(); ++i)
            m_lists[i]->resize(m_tuples + (i < m_nextList ? 1 : 0));
        return true;
    }

    bool EndElement() override
    {
        if (m_result != nullptr)
            *m_result = int(m_tuples) - int(m_initialLength);
        return true;
    }

private:
    std::vector<std::vector<T>*> m_lists;
    int* m_result;
    bool m_deleteOnPop;
    size_t m_initialLength = 0;
    size_t m_tuples = 0;
    size_t m_nextList = 0;
};

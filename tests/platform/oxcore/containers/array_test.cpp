/*
 * Checks the index, edit and underflow rules of the array containers and the stack, together with
 * the OX_VERIFY macro. Errors are observed in two ways: as Qt warnings, collected by a message
 * handler that ArrayWarningCapture installs for its lifetime, or as std::out_of_range. The
 * collected texts sit in one static list that each new capture clears, so a test creates its
 * capture just before the calls whose messages it counts. checkRangeErrors runs the same index
 * checks on three array classes and differs only in the class name expected in the text.
 */
#include "oxtarray.h"
#include "oxtsimplearray.h"
#include "oxtsortedarray.h"
#include "oxtstack.h"
#include "oxverify.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

// Collects Qt warnings while alive, so tests can check the reported text.
class ArrayWarningCapture {
public:
    // The list is shared by all captures, so a second capture created while one is alive would
    // empty the first one's messages.
    ArrayWarningCapture() : m_previous(qInstallMessageHandler(&ArrayWarningCapture::handle)) { s_messages.clear(); }
    ~ArrayWarningCapture() { qInstallMessageHandler(m_previous); }
    const QStringList& messages() const { return s_messages; }

private:
    // Static because qInstallMessageHandler takes a plain function pointer, which cannot carry an
    // object; that is also why the messages are static.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text) { s_messages << text; }
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

// "file(line): message" with a source file name and a positive line number.
void expectLocatedMessage(const QString& text, const QString& file, const QString& message)
{
    const QRegularExpression form(QStringLiteral("^(.+)\\((\\d+)\\): (.*)$"));
    const QRegularExpressionMatch match = form.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    EXPECT_EQ(match.captured(1), file);
    EXPECT_GT(match.captured(2).toInt(), 0);
    EXPECT_EQ(match.captured(3), message);
}

} // namespace

TEST(OxVerify, FailedConditionIsLoggedWithLocationAndRecovers)
{
    ArrayWarningCapture capture;
    int* missing = nullptr;
    EXPECT_TRUE(OX_VERIFY(capture.messages().isEmpty()));
    // A null pointer counts as a failed condition. The text after the colon is the expression as
    // written, here "missing", so renaming the variable changes the expected message.
    EXPECT_FALSE(OX_VERIFY(missing));
    ASSERT_EQ(capture.messages().size(), 1);
    expectLocatedMessage(capture.messages()[0], QStringLiteral("array_test.cpp"), QStringLiteral("Failed verification: missing"));
}

// A bad index on a filled array is reported and the first element stands in for it;
// on an empty array there is nothing to stand in, so the message is thrown.
template <typename Array> void checkRangeErrors(const QString& className)
{
    const QString message = QStringLiteral("Illegal array index in %1::at()").arg(className);
    Array empty;
    // With no element to return a reference to, at() has to throw. The exception carries the bare
    // message, without the file and line prefix that the logged warnings have.
    try {
        (void)empty.at(0);
        ADD_FAILURE() << "no exception on an empty array";
    } catch (const std::out_of_range& thrown) {
        EXPECT_EQ(QString::fromStdString(thrown.what()), message);
    }

    Array filled;
    filled.add(10);
    filled.add(20);
    // With two elements, -1 lies just below the range, 2 just above it and 1000 far outside. The
    // capture is created anew for each index, so exactly one message is expected every time.
    for (int bad : {-1, 2, 1000}) {
        ArrayWarningCapture capture;
        EXPECT_EQ(filled.at(bad), 10) << bad;
        ASSERT_EQ(capture.messages().size(), 1);
        expectLocatedMessage(capture.messages()[0], QStringLiteral("oxtarray.h"), message);
    }
}

TEST(OxTArray, RangeErrorsNameTheArrayClass)
{
    checkRangeErrors<OxTArray<int>>(QStringLiteral("OxTArray"));
    checkRangeErrors<OxTSimpleArray<double>>(QStringLiteral("OxTSimpleArray"));
    checkRangeErrors<OxTSortedArray<int>>(QStringLiteral("OxTSortedArray"));
}

TEST(OxTArray, BadEditsAreReportedAndLeaveTheArrayUnchanged)
{
    OxTArray<QString> array;
    array.add(QStringLiteral("a"));
    ArrayWarningCapture capture;
    // With one element, index 1 is already past the end for remove(), while insert() would still
    // accept 1 as an append, so the bad insert position has to be 2.
    array.remove(1);
    array.insert(2, QStringLiteral("b"));
    array.setNum(-1);
    EXPECT_EQ(array.getNum(), 1);
    EXPECT_EQ(array[0], QStringLiteral("a"));
    EXPECT_EQ(capture.messages().size(), 3);
    EXPECT_TRUE(capture.messages()[2].endsWith(QStringLiteral("Illegal array count -1 in OxTArray::setNum()")));
}

TEST(OxTArray, InsertRemoveAndFindKeepOrder)
{
    OxTArray<QString> array;
    for (const char* text : {"b", "d"})
        array.add(QString::fromLatin1(text));
    // The steps give a b d, then a b c d, then a b c d e, where inserting at 4 equals the count
    // and appends. Removing index 1 takes out b, which moves d to index 2.
    array.insert(0, QStringLiteral("a"));
    array.insert(2, QStringLiteral("c"));
    array.insert(4, QStringLiteral("e"));
    array.remove(1);
    QStringList contents;
    for (int i = 0; i < array.getNum(); ++i)
        contents << array[i];
    EXPECT_EQ(contents, QStringList({"a", "c", "d", "e"}));
    EXPECT_EQ(array.find(QStringLiteral("d")), 2);
    EXPECT_EQ(array.find(QStringLiteral("b")), -1);
}

TEST(OxTSimpleArray, SetNumGivesContiguousZeroedStorage)
{
    OxTSimpleArray<int> array(16);
    array.add(7);
    // Growing from 1 to 40 elements must keep the 7 and zero indexes 1 to 39. Reading through the
    // raw pointer also shows that the elements lie next to each other.
    array.setNum(40);
    ASSERT_EQ(array.getNum(), 40);
    const int* raw = array.getPtr();
    EXPECT_EQ(raw[0], 7);
    for (int i = 1; i < 40; ++i)
        EXPECT_EQ(raw[i], 0) << i;
    array.setNum(3);
    EXPECT_EQ(array.getNum(), 3);
}

TEST(OxTSortedArray, AddKeepsAscendingOrderAndFindLocates)
{
    OxTSortedArray<int> sorted;
    for (int value : {5, 1, 9, 5, 3, 7})
        sorted.add(value);
    const std::vector<int> expected = {1, 3, 5, 5, 7, 9};
    ASSERT_EQ(sorted.getNum(), int(expected.size()));
    for (int i = 0; i < sorted.getNum(); ++i)
        EXPECT_EQ(sorted[i], expected[size_t(i)]);
    EXPECT_EQ(sorted.find(1), 0);
    EXPECT_EQ(sorted.find(9), 5);
    // The two fives are at indexes 2 and 3, and find() gives the first of them.
    EXPECT_EQ(sorted.find(5), 2);
    EXPECT_EQ(sorted.find(4), -1);
    EXPECT_EQ(sorted.find(10), -1);
    // add() returns the index where the value landed: 6 goes behind the second 5 and ahead of 7,
    // at index 4.
    EXPECT_EQ(sorted.add(6), 4);
}

TEST(OxTStack, PopsInReverseAndReportsUnderflow)
{
    OxTStack<QString> stack;
    stack.push(QStringLiteral("outer"));
    stack.push(QStringLiteral("inner"));
    EXPECT_EQ(stack.top(), QStringLiteral("inner"));
    EXPECT_EQ(stack.pop(), QStringLiteral("inner"));
    EXPECT_EQ(stack.pop(), QStringLiteral("outer"));

    ArrayWarningCapture capture;
    // pop() on an empty stack warns once and returns a default-constructed value, while top()
    // throws.
    EXPECT_EQ(stack.pop(), QString());
    EXPECT_EQ(capture.messages().size(), 1);
    EXPECT_THROW(stack.top(), std::out_of_range);
}

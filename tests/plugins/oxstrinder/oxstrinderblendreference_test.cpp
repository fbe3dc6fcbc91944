/*
 * Draws random blends and linear systems from one seeded engine, runs them through OxStrinderBlend
 * and OxPivotedElimination, and leaves the judging of the numbers to a Python script.
 * BlendReference holds the engine, so the order of calls on it decides the cases. The test gathers
 * planar blends, collinear blends and systems into three JSON arrays, writes them to one temporary
 * file and expects the script to exit with 0. Collinearity is checked on the C++ side, while the
 * blends are built.
 */
#include "oxpivotedelimination.h"
#include "oxstrinderblend.h"
#include "oxstrinderpose.h"
#include "oxtesthelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

// Random blends and systems, checked by SciPy's RBF interpolator (linear
// kernel, degree-1 polynomial) and NumPy's solver in one Python run.
class BlendReference {
public:
    explicit BlendReference(unsigned seed) : m_random(seed) {}

    int integer(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    double real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }

    // `count` dots at distinct integer positions that `accept` takes.
    std::vector<std::unique_ptr<OxStrinderPose>> dots(int count, const std::function<QPoint()>& position)
    {
        // Loops until `count` distinct positions have come up, so `position` must be able to yield
        // that many. The line cases ask for at most 8 out of 201.
        std::vector<std::unique_ptr<OxStrinderPose>> made;
        QSet<QPair<int, int>> taken;
        while (int(made.size()) < count) {
            const QPoint p = position();
            // Two dots at one position would give the interpolation two values for the same place,
            // so a repeat is drawn again.
            if (taken.contains({p.x(), p.y()}))
                continue;
            taken.insert({p.x(), p.y()});
            made.emplace_back(new OxStrinderPose(float(p.x()), float(p.y())));
        }
        return made;
    }

    QJsonObject blendCase(const std::vector<std::unique_ptr<OxStrinderPose>>& made, const QVector<QPoint>& points,
                          bool expectCollinear)
    {
        // Raw pointers borrowed from `made`, which has to outlive the blends built below.
        QList<OxStrinderPose*> poses;
        QJsonArray dotArray;
        QJsonArray valueArray;
        QVector<double> values;
        for (const auto& pose : made) {
            poses << pose.get();
            dotArray << QJsonArray{pose->getX(), pose->getY()};
            // One value per dot in the order of the dots, so index i means the same dot in both
            // arrays.
            values << real(-5, 5);
            valueArray << values.last();
        }
        QJsonArray pointArray;
        QJsonArray resultArray;
        for (const QPoint& p : points) {
            const OxStrinderBlend blend(poses, float(p.x()), float(p.y()));
            EXPECT_EQ(blend.isCollinear(), expectCollinear);
            pointArray << QJsonArray{p.x(), p.y()};
            resultArray << blend.interpolate(values);
        }
        return QJsonObject{{"dots", dotArray}, {"values", valueArray}, {"points", pointArray}, {"results", resultArray}};
    }

private:
    std::mt19937 m_random;
};

TEST(StrinderBlendReference, blendsAndSolvesAgreeWithSciPy)
{
    BlendReference r(20261217);
    QJsonArray planar;
    for (int c = 0; c < 40; ++c) {
        std::vector<std::unique_ptr<OxStrinderPose>> made;
        do {
            made = r.dots(r.integer(3, 9), [&r] { return QPoint(r.integer(-100, 100), r.integer(-100, 100)); });
            QList<OxStrinderPose*> poses;
            for (const auto& pose : made)
                poses << pose.get();
            // Three or more random dots can still fall on one line. Such a set is redrawn, since
            // blendCase expects false for each point here.
            if (!OxStrinderBlend(poses, 0, 0).isCollinear())
                break;
        } while (true);
        QVector<QPoint> points;
        // Points reach 120 while dots stop at 100, so places beyond the dots can come up too.
        for (int p = 0; p < 6; ++p)
            points << QPoint(r.integer(-120, 120), r.integer(-120, 120));
        planar << r.blendCase(made, points, false);
    }
    QJsonArray collinear;
    for (int c = 0; c < 40; ++c) {
        // Even cases lie on a horizontal line, odd ones on a vertical one: c = 3 gives axis 1 and
        // dots at (across, along).
        const int axis = c % 2;
        const int across = r.integer(-50, 50);
        auto onLine = [axis, across](int along) { return axis == 0 ? QPoint(along, across) : QPoint(across, along); };
        const auto made = r.dots(r.integer(2, 8), [&] { return onLine(r.integer(-100, 100)); });
        QVector<QPoint> points;
        for (int p = 0; p < 6; ++p)
            points << onLine(r.integer(-120, 120));
        QJsonObject blendCase = r.blendCase(made, points, true);
        // Names the coordinate that varies along the line, 0 for x and 1 for y.
        blendCase.insert(QStringLiteral("axis"), axis);
        collinear << blendCase;
    }
    QJsonArray systems;
    for (int c = 0; c < 40; ++c) {
        const int n = r.integer(2, 14);
        OxDenseMatrix a(n, n);
        OxDenseMatrix b(n, 1);
        QJsonArray rows;
        QJsonArray rhs;
        for (int i = 1; i <= n; ++i) {
            QJsonArray row;
            for (int j = 1; j <= n; ++j) {
                // The added 12n makes each row diagonally dominant, so the system has exactly one
                // solution. With n = 2 the diagonal is at least 24 - 10 = 14 against at most 10
                // beside it; with n = 14 it is 158 against 130.
                a(i, j) = r.real(-10, 10) + (i == j ? 12.0 * n : 0.0);
                // Read back from the matrix before the solve, so the script gets the system as it
                // was posed.
                row << a(i, j);
            }
            rows << row;
            b(i, 1) = r.real(-100, 100);
            rhs << b(i, 1);
        }
        OxDenseMatrix x;
        OxPivotedElimination::solveLinearSystem(a, b, x);
        QJsonArray solution;
        for (int i = 1; i <= n; ++i)
            solution << x(i, 1);
        systems << QJsonObject{{"a", rows}, {"b", rhs}, {"x", solution}};
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cases.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"planar", planar}, {"collinear", collinear}, {"systems", systems}}).toJson());
    // Closing flushes the buffered text, which the Python process could otherwise miss.
    file.close();
    // The system's Python, which holds the packages scripts/deps installs.
    const oxtest::ProcessResult result = oxtest::runProgram(QStringLiteral("/usr/bin/python3"),
                                                            {QStringLiteral(OXSTRINDER_TEST_DIR "/strinder_reference.py"), path});
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString() << result.error.toStdString();
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Samples.h"

#include <QTest>
#include <stdexcept>

// The figures the benchmark tables are made of.
class TestSamples : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figures_data();
    void figures();
    void noSamples();
};

void TestSamples::figures_data() {
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("p50");
    QTest::addColumn<double>("p99");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");

    QTest::newRow("one value") << QList<double>{7.0} << 7.0 << 7.0 << 7.0 << 7.0 << 7.0;
    QTest::newRow("odd count, unsorted")
        << QList<double>{5.0, 1.0, 3.0} << 3.0 << 3.0 << 5.0 << 1.0 << 5.0;
    QTest::newRow("even count: mean of the middle two")
        << QList<double>{4.0, 1.0, 3.0, 2.0} << 2.5 << 2.0 << 4.0 << 1.0 << 4.0;
    QTest::newRow("repeated values")
        << QList<double>{2.0, 2.0, 9.0, 2.0} << 2.0 << 2.0 << 9.0 << 2.0 << 9.0;
    // 1..100: the 99th percentile is the 99th value, not the last.
    QList<double> hundred;
    for (int i = 100; i >= 1; --i) {
        hundred << double(i);
    }
    QTest::newRow("1 to 100") << hundred << 50.5 << 50.0 << 99.0 << 1.0 << 100.0;
    // 1..1000: rank 990.
    QList<double> thousand;
    for (int i = 1; i <= 1000; ++i) {
        thousand << double(i);
    }
    QTest::newRow("1 to 1000") << thousand << 500.5 << 500.0 << 990.0 << 1.0 << 1000.0;
    // Of 20 values the 99th percentile is the largest.
    QList<double> twenty;
    for (int i = 1; i <= 20; ++i) {
        twenty << double(i);
    }
    QTest::newRow("1 to 20") << twenty << 10.5 << 10.0 << 20.0 << 1.0 << 20.0;
}

void TestSamples::figures() {
    QFETCH(QList<double>, values);
    Samples samples;
    for (double value : values) {
        samples.Add(value);
    }
    QCOMPARE(samples.Count(), std::size_t(values.size()));
    QFETCH(double, median);
    QFETCH(double, p50);
    QFETCH(double, p99);
    QFETCH(double, min);
    QFETCH(double, max);
    QCOMPARE(samples.Median(), median);
    QCOMPARE(samples.Percentile(50), p50);
    QCOMPARE(samples.Percentile(99), p99);
    QCOMPARE(samples.Min(), min);
    QCOMPARE(samples.Max(), max);
}

void TestSamples::noSamples() {
    const Samples samples;
    QVERIFY_THROWS_EXCEPTION(std::logic_error, samples.Median());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, samples.Percentile(99));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, samples.Max());
}

QTEST_GUILESS_MAIN(TestSamples)
#include "tst_samples.moc"

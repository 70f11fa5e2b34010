// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/RuntimeError.h"
#include "values/Conversions.h"
#include "values/NumericVariant.h"

#include <QTest>

// Holds the text and number conversions to fixed results, mostly as tables of input and expected
// value. Number to text, text to number and text equality are plain function calls. The variant
// tests build values from a 16-bit integer, a double or nothing, then compare, convert or read
// them. Where a conversion has no valid result, text reading gives 0 while a variant throws
// RuntimeError.
class TestConversions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cstrGivesPlainDigits_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << QStringLiteral("0");
        QTest::newRow("five, no leading zero or blank") << 5 << QStringLiteral("5");
        QTest::newRow("twenty-five") << 25 << QStringLiteral("25");
        QTest::newRow("negative") << -1 << QStringLiteral("-1");
    }
    void cstrGivesPlainDigits() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(Conversions::CStr(value), text);
    }

    // Reading goes on until a character cannot continue the number, and what was read so far
    // counts. In "2e-1x" that is 2 with exponent -1, so 0.2, and the x ends it. When nothing was
    // read the result is 0, not an error.
    void valReadsTheLeadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("index text") << QStringLiteral("13") << 13.0;
        QTest::newRow("leading blanks") << QStringLiteral("  4") << 4.0;
        QTest::newRow("blanks inside are skipped") << QStringLiteral("1 2") << 12.0;
        QTest::newRow("stops at a letter") << QStringLiteral("25abc") << 25.0;
        QTest::newRow("decimal point") << QStringLiteral("2.5") << 2.5;
        QTest::newRow("exponent") << QStringLiteral("1.5E2") << 150.0;
        // An exponent counts only once it has a digit. Without one the mark and its sign are
        // dropped and the number before them stands, so "3e+" is 3.
        QTest::newRow("exponent without digits ignored") << QStringLiteral("7e") << 7.0;
        QTest::newRow("signed exponent") << QStringLiteral("2e-1x") << 0.2;
        QTest::newRow("exponent with a sign and no digits ignored") << QStringLiteral("3e+") << 3.0;
        QTest::newRow("point first") << QStringLiteral(".5") << 0.5;
        QTest::newRow("point last") << QStringLiteral("5.") << 5.0;
        QTest::newRow("rounded to the nearest double") << QStringLiteral("0.1") << 0.1;
        // Overflow gives 0 here, so a caller never sees an infinity from this text.
        QTest::newRow("beyond a double's range") << QStringLiteral("1e999") << 0.0;
        QTest::newRow("sign") << QStringLiteral("-3") << -3.0;
        QTest::newRow("plus sign") << QStringLiteral("+4") << 4.0;
        QTest::newRow("no second sign") << QStringLiteral("--4") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("no number") << QStringLiteral("Audi") << 0.0;
        // Some number parsers accept these words as special values, so handing the text straight
        // to one could break this row and the next.
        QTest::newRow("a word, not infinity") << QStringLiteral("Infinity") << 0.0;
        QTest::newRow("a word, not a NaN") << QStringLiteral("nan") << 0.0;
        QTest::newRow("lone point") << QStringLiteral(".") << 0.0;
        // The comma ends the number like a letter would, whatever decimal sign the user's locale
        // has.
        QTest::newRow("comma is not a decimal point") << QStringLiteral("2,5") << 2.0;
    }
    void valReadsTheLeadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Conversions::Val(text), value);
    }

    void textEqualityIsExact_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << QStringLiteral("BMW") << QStringLiteral("BMW") << true;
        QTest::newRow("letter case") << QStringLiteral("BMW") << QStringLiteral("Bmw") << false;
        QTest::newRow("trailing blank") << QStringLiteral("BMW ") << QStringLiteral("BMW") << false;
        // The two words look the same on screen but have different code points, and no folding
        // between alphabets takes place.
        QTest::newRow("Cyrillic and Latin look-alikes")
            << QStringLiteral("ГАЗ") << QStringLiteral("GAZ") << false;
        QTest::newRow("empty and empty") << QString() << QStringLiteral("") << true;
    }
    void textEqualityIsExact() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, equal);
        QCOMPARE(Conversions::TextEquals(a, b), equal);
    }

    void variantComparesByNumericValue() {
        const NumericVariant integer(qint16(-1));
        const NumericVariant four(4.0);
        QVERIFY(integer.IsInteger());
        QVERIFY(four.IsDouble());
        QVERIFY(integer < 0);
        QVERIFY(!(four < 0));
        // The kinds differ, a double against a 16-bit integer, and the values decide. The check
        // with the variant on both sides holds the same rule.
        QVERIFY(four == qint16(4));
        QVERIFY(!(four == qint16(5)));
        QVERIFY(NumericVariant(qint16(4)) == four);
        QCOMPARE(four.ToInteger(), qint16(4));
    }

    void emptyVariantCannotBeRead() {
        const NumericVariant empty;
        QVERIFY(empty.IsEmpty());
        // Empty is a state of its own: reading it as a number throws instead of giving 0.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, empty.ToDouble());
    }

    void integerConversionOverflowIsAnError() {
        // 40000 is above 32767, the largest 16-bit integer, and must throw, not wrap round to a
        // negative number.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, NumericVariant(40000.0).ToInteger());
        // A half does not go up here: 2.5 gives 2, so rounding halves away from zero would fail.
        QCOMPARE(NumericVariant(2.5).ToInteger(), qint16(2));
    }
};

// No application object is created, so code tested here must not need one.
QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"

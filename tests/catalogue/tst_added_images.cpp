// SPDX-License-Identifier: GPL-3.0-or-later
// Images that reach the program while it runs, as Qt's binary resources.
#include "catalogue/AddedImages.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

class TestAddedImages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addedImagesAreResources() {
        const QString added = QStringLiteral(":/added/emblems/bmw@2x.jpg");
        QVERIFY(!QFile::exists(added));
        QSignalSpy told(&AddedImages::Instance(), &AddedImages::Added);

        QVERIFY(AddedImages::Instance().Add(Fixture()));

        QCOMPARE(told.count(), 1);
        QVERIFY(QFile::exists(added));
        // The resource is the image itself, read from the bytes handed
        // over, whatever became of the caller's copy.
        QCOMPARE(ReadAll(added), ReadAll(QStringLiteral(":/emblems/bmw@2x.jpg")));
    }

    void otherDataIsRefused_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addRow("nothing") << QByteArray();
        QTest::addRow("an image, not resources") << ReadAll(QStringLiteral(":/emblems/bmw.jpg"));
        QTest::addRow("text") << QByteArray("not Qt's resources, but long enough to read");
    }
    void otherDataIsRefused() {
        QFETCH(QByteArray, data);
        QSignalSpy told(&AddedImages::Instance(), &AddedImages::Added);
        QVERIFY(!AddedImages::Instance().Add(data));
        QCOMPARE(told.count(), 0);
    }

private:
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("%s is not in the test's resources", qPrintable(path));
        }
        return file.readAll();
    }

    // rcc --binary of the BMW double-resolution emblem under :/added,
    // handed over as a temporary copy.
    static QByteArray Fixture() {
        QByteArray data = ReadAll(QStringLiteral(":/fixtures/added.rcc"));
        data.detach();
        return data;
    }
};

QTEST_MAIN(TestAddedImages)
#include "tst_added_images.moc"

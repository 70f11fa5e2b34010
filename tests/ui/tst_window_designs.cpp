// SPDX-License-Identifier: GPL-3.0-or-later
// The window built from designs other than the program's own, each one that
// passes every check a design must pass: whatever container such a design
// names for a control, the window plays and closes cleanly. Under the
// sanitize preset a control destroyed twice stops the test.
#include "tests/support/Checked.h"
#include "tests/support/ExpectedBrands.h"
#include "tests/support/Scenario.h"
#include "tests/support/ShownWindow.h"
#include "ui/VarnolisDesign.h"
#include "ui/VarnolisDesignCheck.h"

#include <QTest>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace BoxColour;

namespace {

// The program's design with one control moved into Frame1, at left, top
// (twips) inside the frame.
class FramedDesign {
public:
    FramedDesign(QStringView name, qint16 index, int left, int top)
        : m_controls(VarnolisDesign.controls.begin(), VarnolisDesign.controls.end()),
          m_design(VarnolisDesign) {
        for (ControlDesign& control : m_controls) {
            if (DesignCheck::SameText(control.name, name) && control.index == index) {
                control.container = u"Frame1";
                control.left = left;
                control.top = top;
            }
        }
        m_design.controls = m_controls;
    }
    FramedDesign(const FramedDesign&) = delete;
    FramedDesign& operator=(const FramedDesign&) = delete;

    const WindowDesign& Design() const { return m_design; }

    // What the program's design is held to as it is compiled.
    bool PassesTheChecks() const { return VarnolisDesignCheck::Passes(m_design); }

private:
    std::vector<ControlDesign> m_controls;
    WindowDesign m_design;
};

} // namespace

class TestWindowDesigns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlInsideTheFrame_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("place"); // twips inside the frame
        QTest::addColumn<Scenario>("pair");
        const QString seat = ExpectedBrands::InCatalogueOrder().at(24);
        QTest::newRow("an emblem")
            << u"Picture1"_s << 24 << QPoint(1440, 840)
            << Scenario{.steps = {Brand(seat), Emblem(24), Check()},
                        .board = {.colour = Green, .removed = {seat}, .pickedBrand = 24}};
        QTest::newRow("the button Провери")
            << u"Command1"_s << 0 << QPoint(1080, 1200)
            << Scenario{.steps = {Brand(u"BMW"_s), Emblem(5), Check()},
                        .board = {.colour = Red, .selected = u"BMW"_s, .pickedBrand = 4}};
    }
    void controlInsideTheFrame() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QPoint, place);
        QFETCH(Scenario, pair);
        const FramedDesign framed(name, qint16(index), place.x(), place.y());
        QVERIFY(framed.PassesTheChecks());

        auto shown = std::make_unique<ShownWindow>(framed.Design());
        const QString member = u"%1(%2)"_s.arg(name).arg(index);
        auto* control = shown->window->findChild<QWidget*>(member);
        QVERIFY2(control != nullptr, qPrintable(member));
        QCOMPARE(control->parentWidget(), &shown->window->Frame1);
        CHECKED(shown->driver.Play(pair.steps));
        CHECKED(shown->driver.VerifyBoard(pair.board));

        QVERIFY(shown->window->close());
        shown.reset();
    }

    // A control that raises Click while the window is destroyed, as an
    // emblem's would if its last moments touched it, runs no handler: the
    // handlers' game and controls are being destroyed. Under the sanitize
    // preset a handler that ran would also be a use after free.
    void noClickWhileTheWindowIsDestroyed() {
        auto shown = std::make_unique<ShownWindow>();
        CHECKED(shown->driver.Play({Brand(u"BMW"_s), Emblem(4)}));
        Varnolis& window = *shown->window;
        PictureBox& last = window.Picture1(25);
        int clicks = 0;
        QObject::connect(&last, &PictureBox::Click, &last, [&clicks] { ++clicks; });
        QObject::connect(&window.Picture1(0), &QObject::destroyed, &last,
                         [&last] { Q_EMIT last.Click(); });
        shown.reset();
        QCOMPARE(clicks, 0);
    }
};

QTEST_MAIN(TestWindowDesigns)
#include "tst_window_designs.moc"

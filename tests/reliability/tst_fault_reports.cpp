// SPDX-License-Identifier: GPL-3.0-or-later
// Faults are reported, never swallowed: an emblem whose data does not decode
// and a control operation that fails inside a handler are shown in a modal
// box by the program's top level, and the program ends with a non-zero
// status. Each case runs in a child process of this program (--child CASE),
// built like app/main.cpp on Application::Run, so that its real exit status
// is what the test reads. In a test program the same fault fails the test
// that meets it instead: a child runs tests of its own (--tests-child).
#include "catalogue/EmblemDecoder.h"
#include "forms/CommandButton.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/ListBox.h"
#include "forms/PictureBox.h"
#include "runtime/Application.h"
#include "runtime/ErrorBoundary.h"
#include "runtime/RuntimeError.h"
#include "tests/support/Checked.h"
#include "tests/support/ShownWindow.h"

#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a child prints for each box it closes.
constexpr char BoxMark[] = "BOX:";
// A child whose event loop goes on after its error was shown ends so.
constexpr int LoopWentOn = 42;
// A child whose emblem decoded ends so.
constexpr int DecodedWell = 43;
// What a child prints where code around a failed handler went on.
constexpr char WentOnMark[] = "WENT ON";

void SayWentOn() {
    std::printf("%s\n", WentOnMark);
    std::fflush(stdout);
}

// A small window with the controls the handler cases work on.
struct SmallForm {
    SmallForm() {
        window.setLayout(new QVBoxLayout);
        ListBox& list = List1.Load(0, &window);
        for (const char* name : {"Audi", "BMW", "Seat"}) {
            list.AddItem(QString::fromLatin1(name));
        }
        CommandButton& button = Command1.Load(0, &window);
        button.SetCaption(QStringLiteral("Провери"));
        for (qint16 i = 0; i < 26; ++i) {
            Picture1.Load(i, &window);
        }
        window.layout()->addWidget(&list);
        window.layout()->addWidget(&button);
    }

    QWidget window;
    ControlArray<ListBox> List1{QStringLiteral("List1")};
    ControlArray<CommandButton> Command1{QStringLiteral("Command1")};
    ControlArray<PictureBox> Picture1{QStringLiteral("Picture1")};
};

void ClickButton(SmallForm& form) {
    CommandButton& button = form.Command1(0);
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
}

// The handler of each case: the operation that fails.
const std::map<QString, std::function<void(SmallForm&)>>& Handlers() {
    static const std::map<QString, std::function<void(SmallForm&)>> handlers{
        {QStringLiteral("remove-item"), [](SmallForm& f) { f.List1(0).RemoveItem(99); }},
        {QStringLiteral("missing-member"), [](SmallForm& f) { f.Picture1(30).SetVisible(false); }},
        {QStringLiteral("list-index"), [](SmallForm& f) { f.List1(0).SetListIndex(-2); }},
        {QStringLiteral("list-entry"), [](SmallForm& f) { f.List1(0).List(3); }},
        {QStringLiteral("harmless"), [](SmallForm& f) { f.List1(0).SetListIndex(1); }},
        // The list's Click, raised as the handler writes its ListIndex, fails:
        // the handler that wrote it stops there.
        {QStringLiteral("nested-click"),
         [](SmallForm& f) {
             f.List1.OnClick([](qint16) {
                 throw RuntimeError(QStringLiteral("List1(0)"), QStringLiteral("Click"),
                                    QStringLiteral("вложеният обработчик се провали"));
             });
             f.List1(0).SetListIndex(1);
             SayWentOn();
         }},
        // Exceptions that are no run-time error: what the standard library
        // throws, and what no one should throw.
        {QStringLiteral("standard-exception"),
         [](SmallForm&) { throw std::length_error("vector::reserve"); }},
        {QStringLiteral("any-exception"), [](SmallForm&) { throw 42; }},
    };
    return handlers;
}

// Closes every modal box as a user would, with its OK button, after
// printing what it says. With endLoop, once a box has been closed and the
// event loop still runs, ends the loop with LoopWentOn.
void WatchForBoxes(QObject* owner, bool endLoop = true) {
    auto* timer = new QTimer(owner);
    auto boxesSeen = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, owner, [boxesSeen, endLoop] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (*boxesSeen > 0 && endLoop) {
                QCoreApplication::exit(LoopWentOn);
            }
            return;
        }
        ++*boxesSeen;
        std::printf("%s %s|%s|%s\n", BoxMark,
                    box->icon() == QMessageBox::Critical ? "critical" : "not critical",
                    qUtf8Printable(box->text()), qUtf8Printable(box->informativeText()));
        std::fflush(stdout);
        box->button(QMessageBox::Ok)->click();
    });
    timer->start(20);
}

// Prints ShownMark when the widget it watches is shown.
constexpr char ShownMark[] = "SHOWN";
class ShowReporter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            std::printf("%s\n", ShownMark);
            std::fflush(stdout);
        }
        return QObject::eventFilter(watched, event);
    }
};

int RunProgramChild(int argc, char** argv) {
    Application application(argc, argv);
    const QString which = QString::fromLocal8Bit(argv[2]);
    WatchForBoxes(&application);
    std::unique_ptr<SmallForm> form;
    return application.Run([&] {
        if (which.startsWith(QStringLiteral("decode:"))) {
            // The emblem's loading code, on data compiled in like the emblems.
            const QString fixture = which.mid(7);
            EmblemDecoder::Decode(QStringLiteral(":/fixtures/%1").arg(fixture),
                                  QStringLiteral("Bugatti"), 1.0);
            // Decoded: no window keeps the loop, nothing else would end it.
            QTimer::singleShot(0, [] { QCoreApplication::exit(DecodedWell); });
            return;
        }
        if (which.startsWith(QStringLiteral("load:"))) {
            // A window whose Load fails, and says whether it was shown.
            auto* window = new Form;
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->installEventFilter(new ShowReporter(window));
            const QString fault = which.mid(5);
            window->OnLoad([fault] {
                if (fault == QStringLiteral("any-exception")) {
                    throw 42;
                }
                throw RuntimeError(QStringLiteral("Form"), QStringLiteral("Load"),
                                   QStringLiteral("зареждането не успя"));
            });
            window->Show();
            // Start-up stops with the failed Load.
            SayWentOn();
            return;
        }
        if (which == QStringLiteral("guarded-slot")) {
            // A slot the program connects, which a signal of Qt's calls.
            auto* timer = new QTimer(&application);
            timer->setSingleShot(true);
            QObject::connect(timer, &QTimer::timeout, timer, ErrorBoundary::Guarded([] {
                                 throw RuntimeError(QStringLiteral("Timer"),
                                                    QStringLiteral("Timeout"),
                                                    QStringLiteral("свързаният слот се провали"));
                             }));
            timer->start(0);
            return;
        }
        form = std::make_unique<SmallForm>();
        form->window.show();
        if (which == QStringLiteral("quit")) {
            QTimer::singleShot(0, &form->window, [&form] { form->window.close(); });
            return;
        }
        if (which.startsWith(QStringLiteral("start-up:"))) {
            // The handler runs while the window is being set up, before the
            // event loop.
            const auto handler = Handlers().at(which.mid(9));
            form->Command1.OnClick([&form, handler](qint16) { handler(*form); });
            ClickButton(*form);
            return;
        }
        // The handler runs on a real click, from inside the event loop.
        const auto handler = Handlers().at(which);
        form->Command1.OnClick([&form, handler](qint16) { handler(*form); });
        QTimer::singleShot(0, &form->window, [&form] { ClickButton(*form); });
        if (which == QStringLiteral("harmless")) {
            QTimer::singleShot(0, &form->window, [&form] { form->window.close(); });
        }
    });
}

// Two tests of a test program, run one after the other as any test program
// runs its tests, on the real window: the first meets a run-time error in a
// handler, the second plays a pair.
class TestsAfterAnError : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void handlerFails() {
        ShownWindow shown;
        // BMW and its emblem, then code leaves the brand list with no
        // selection: "Провери" finds the pair right and removes entry -1.
        CHECKED(shown.driver.Play(
            {Brand(u"BMW"_s), Emblem(4), ListIndexFromCode(0, -1), Check(), Emblem(5)}));
        std::printf("the test went on after the error\n");
    }
    // A test that builds no game: the error of the first test is forgotten
    // all the same, and a handler runs.
    void nextTestWithoutAGameRunsHandlers() {
        bool ran = false;
        QVERIFY(ErrorBoundary::Run([&ran] { ran = true; }));
        QVERIFY(ran);
    }
    void nextTestPlays() {
        ShownWindow shown;
        CHECKED(shown.driver.Play({Brand(u"BMW"_s), Emblem(4), Check()}));
        CHECKED(shown.driver.VerifyBoard(
            {.colour = BoxColour::Green, .removed = {u"BMW"_s}, .pickedBrand = 4}));
    }
};

int RunTestsChild(int argc, char** argv) {
    QApplication application(argc, argv);
    // A box the program would show is closed and told, so that no test
    // waits on it.
    WatchForBoxes(&application, false);
    TestsAfterAnError tests;
    return QTest::qExec(&tests, 1, argv);
}

struct ChildResult {
    int status = -1;
    QStringList boxes;
    QStringList lines; // all it printed
    QString errors;
};

ChildResult RunChild(const QStringList& arguments) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    ChildResult result;
    // Only a safeguard against a hung child, never a measure of speed.
    if (!child.waitForFinished(120'000)) {
        child.kill();
        child.waitForFinished();
        result.errors = QStringLiteral("the child did not end");
        return result;
    }
    result.status = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    result.lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
    for (const QString& line : std::as_const(result.lines)) {
        if (line.startsWith(QLatin1String(BoxMark))) {
            result.boxes << line.mid(qsizetype(sizeof BoxMark)).trimmed();
        }
    }
    result.errors = QString::fromLocal8Bit(child.readAllStandardError());
    return result;
}

ChildResult RunCase(const QString& which) {
    return RunChild({QStringLiteral("--child"), which});
}

// The line of a test program's output that starts so, empty if none.
QString LineStarting(const QStringList& lines, const QString& start) {
    for (const QString& line : lines) {
        if (line.startsWith(start)) {
            return line;
        }
    }
    return QString();
}

} // namespace

class TestFaultReports : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void undecodableEmblemIsAnErrorNamingIt_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("cut short in its header") << QStringLiteral("truncated.jpg");
        QTest::newRow("cut short in its image data") << QStringLiteral("scan-cut.jpg");
        QTest::newRow("frame header with no component") << QStringLiteral("corrupted.jpg");
        QTest::newRow("not JPEG data") << QStringLiteral("not-a-jpeg.jpg");
        QTest::newRow("empty") << QStringLiteral("empty.jpg");
        QTest::newRow("missing") << QStringLiteral("missing.jpg");
    }
    void undecodableEmblemIsAnErrorNamingIt() {
        QFETCH(QString, fixture);
        const QString path = QStringLiteral(":/fixtures/%1").arg(fixture);
        try {
            const QPixmap picture = EmblemDecoder::Decode(path, QStringLiteral("Bugatti"), 1.0);
            QFAIL(qPrintable(QStringLiteral("decoded to a %1x%2 picture")
                                 .arg(picture.width())
                                 .arg(picture.height())));
        } catch (const RuntimeError& error) {
            QVERIFY2(error.Message().contains(QStringLiteral("Bugatti")),
                     qUtf8Printable(error.Message()));
            QVERIFY2(error.Message().contains(path), qUtf8Printable(error.Message()));
        }
    }

    void intactEmblemDecodes() {
        const QPixmap picture = EmblemDecoder::Decode(QStringLiteral(":/fixtures/intact.jpg"),
                                                      QStringLiteral("Seat"), 1.0);
        QCOMPARE(picture.size(), QSize(24, 16));
    }

    void faultIsShownAndEndsTheProgram_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("emblem cut short, at start-up")
            << QStringLiteral("decode:truncated.jpg")
            << QStringList{QStringLiteral("Bugatti"), QStringLiteral("truncated.jpg")};
        QTest::newRow("emblem corrupted, at start-up")
            << QStringLiteral("decode:corrupted.jpg")
            << QStringList{QStringLiteral("Bugatti"), QStringLiteral("corrupted.jpg")};
        QTest::newRow("RemoveItem(99) in a click handler")
            << QStringLiteral("remove-item")
            << QStringList{QStringLiteral("List1(0)"), QStringLiteral("RemoveItem"),
                           QStringLiteral("99")};
        QTest::newRow("missing array member in a click handler")
            << QStringLiteral("missing-member")
            << QStringList{QStringLiteral("Picture1(30)"), QStringLiteral("Item"),
                           QStringLiteral("30")};
        QTest::newRow("ListIndex = -2 in a click handler")
            << QStringLiteral("list-index")
            << QStringList{QStringLiteral("List1(0)"), QStringLiteral("ListIndex"),
                           QStringLiteral("-2")};
        QTest::newRow("List(3) of three entries in a click handler")
            << QStringLiteral("list-entry")
            << QStringList{QStringLiteral("List1(0)"), QStringLiteral("List"), QStringLiteral("3")};
        QTest::newRow("RemoveItem(99) in a handler during start-up")
            << QStringLiteral("start-up:remove-item")
            << QStringList{QStringLiteral("List1(0)"), QStringLiteral("RemoveItem"),
                           QStringLiteral("99")};
        QTest::newRow("a failing Click raised by ListIndex in a click handler")
            << QStringLiteral("nested-click")
            << QStringList{QStringLiteral("List1(0).Click"),
                           QStringLiteral("вложеният обработчик се провали")};
        QTest::newRow("a run-time error in a handler raised during start-up")
            << QStringLiteral("start-up:nested-click")
            << QStringList{QStringLiteral("List1(0).Click"),
                           QStringLiteral("вложеният обработчик се провали")};
        QTest::newRow("a standard exception in a click handler")
            << QStringLiteral("standard-exception")
            << QStringList{QStringLiteral("Непредвидена вътрешна грешка"),
                           QStringLiteral("vector::reserve")};
        QTest::newRow("an exception of no known type in a click handler")
            << QStringLiteral("any-exception")
            << QStringList{QStringLiteral("Непредвидена вътрешна грешка")};
        QTest::newRow("a run-time error in a connected slot")
            << QStringLiteral("guarded-slot")
            << QStringList{QStringLiteral("Timer.Timeout"),
                           QStringLiteral("свързаният слот се провали")};
        QTest::newRow("a run-time error in Load")
            << QStringLiteral("load:runtime-error")
            << QStringList{QStringLiteral("Form.Load"), QStringLiteral("зареждането не успя")};
        QTest::newRow("an exception of no known type in Load")
            << QStringLiteral("load:any-exception")
            << QStringList{QStringLiteral("Непредвидена вътрешна грешка")};
    }
    void faultIsShownAndEndsTheProgram() {
        QFETCH(QString, which);
        QFETCH(QStringList, named);
        const ChildResult result = RunCase(which);
        QVERIFY2(result.status != LoopWentOn, "the event loop went on after the error was shown");
        QVERIFY2(result.status != DecodedWell, "the emblem decoded without an error");
        QVERIFY2(result.status == 1,
                 qUtf8Printable(
                     QStringLiteral("exit status %1\n%2").arg(result.status).arg(result.errors)));
        // A window whose Load failed is never shown, not even for a moment.
        QVERIFY(!result.lines.contains(QLatin1String(ShownMark)));
        // No code around the handler that failed runs on: it stopped with it.
        QVERIFY(!result.lines.contains(QLatin1String(WentOnMark)));
        QCOMPARE(result.boxes.size(), 1);
        const QString& box = result.boxes.first();
        QVERIFY2(box.startsWith(QStringLiteral("critical|")), qUtf8Printable(box));
        for (const QString& name : named) {
            QVERIFY2(box.contains(name),
                     qUtf8Printable(QStringLiteral("%1 not in: %2").arg(name, box)));
        }
    }

    // The same children without a fault: no box, status 0.
    void healthyRunEndsWell_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("window closed") << QStringLiteral("quit");
        QTest::newRow("click handler that succeeds") << QStringLiteral("harmless");
    }
    void healthyRunEndsWell() {
        QFETCH(QString, which);
        const ChildResult result = RunCase(which);
        QVERIFY2(result.boxes.isEmpty(), qUtf8Printable(result.boxes.join(u'\n')));
        QCOMPARE(result.status, 0);
    }

    // In a test program the error fails the test that meets it, at the step
    // that raised it and naming the error, with no box that no one would
    // close; the next test plays as though nothing had happened.
    void errorFailsTheTestThatMeetsIt() {
        const ChildResult result = RunChild({QStringLiteral("--tests-child")});
        const QString output = result.lines.join(u'\n') + u'\n' + result.errors;
        QVERIFY2(result.boxes.isEmpty(), qUtf8Printable(output));
        const QString failed =
            LineStarting(result.lines, u"FAIL!  : TestsAfterAnError::handlerFails()"_s);
        QVERIFY2(!failed.isEmpty(), qUtf8Printable(output));
        for (const QString& name : {u"List1(0).RemoveItem"_s, u"-1"_s}) {
            QVERIFY2(failed.contains(name), qUtf8Printable(failed));
        }
        QVERIFY2(output.contains(u"failed at step 4 of 5: Check()"_s), qUtf8Printable(output));
        QVERIFY2(!output.contains(u"went on after the error"_s), qUtf8Printable(output));
        for (const QString& next :
             {u"nextTestWithoutAGameRunsHandlers()"_s, u"nextTestPlays()"_s}) {
            QVERIFY2(
                !LineStarting(result.lines, u"PASS   : TestsAfterAnError::"_s + next).isEmpty(),
                qUtf8Printable(output));
        }
        QCOMPARE(result.status, 1); // the number of failed tests
    }
};

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        return RunProgramChild(argc, argv);
    }
    if (argc == 2 && qstrcmp(argv[1], "--tests-child") == 0) {
        return RunTestsChild(argc, argv);
    }
    QApplication application(argc, argv);
    TestFaultReports test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fault_reports.moc"

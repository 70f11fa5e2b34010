// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "forms/ApplicationAccessible.h"
#include "forms/ContainerAccessible.h"
#include "game/MatchingGame.h"
#include "runtime/ErrorBoundary.h"
#include "ui/Announcer.h"
#include "ui/VarnolisControls.h"

#include <QList>

namespace {

QString VerdictText(bool correct) {
    return correct ? QStringLiteral("вярно") : QStringLiteral("грешно");
}

} // namespace

void Accessibility::Describe(VarnolisControls& window, const MatchingGame& game) {
    ApplicationAccessible::Install(
        QStringLiteral("Учебна игра: свържете марките коли с техните емблеми"));
    for (CommandButton& button : window.Command1) {
        button.setAccessibleName(button.Caption());
    }
    window.List1(MatchingGame::BrandList).setAccessibleName(QStringLiteral("Марки коли"));
    window.Text1(MatchingGame::Statement).setAccessibleName(QStringLiteral("Условие на задачата"));
    window.Text1(VarnolisControls::NotesBox).setAccessibleName(QStringLiteral("Бележки"));
    for (Label& label : window.Label1) {
        label.setAccessibleName(label.Caption());
    }
    // The frame is only the framed box's border: unnamed, a screen reader
    // passes over it and reads the box once, by the box's own name.
    // Numbered in reading order on the screen, left to right and top to
    // bottom, which says nothing of the catalogue.
    QList<QWidget*> emblems;
    for (PictureBox& emblem : window.Picture1) {
        emblems.append(&emblem);
    }
    ContainerAccessible::SortInReadingOrder(emblems);
    int number = 0;
    for (QWidget* emblem : emblems) {
        emblem->setAccessibleName(QStringLiteral("Емблема %1").arg(++number));
    }

    PictureBox& box = window.Picture2;
    box.setAccessibleName(QStringLiteral("Избрана емблема и оценка"));
    box.SetAccessibleRole(QAccessible::StatusBar);

    // The box's description says what it shows: the emblem picked, by the
    // name of its picture, which tells its place on the screen; after
    // "Провери" the verdict; after "Чисти" nothing. A screen reader speaks
    // a description's change only for the object in focus, so the same
    // news is also said aloud, wherever the focus is.
    auto* announcer = new Announcer(&box);
    const auto tell = [&box, announcer](const QString& description, const QString& news) {
        // Every call of setAccessibleDescription tells assistive
        // technologies that it changed, new text or not.
        if (description != box.accessibleDescription()) {
            box.setAccessibleDescription(description);
        }
        announcer->Announce(news);
    };
    QObject::connect(&game, &MatchingGame::EmblemPicked, announcer,
                     ErrorBoundary::Guarded([&window, tell](qint16 index) {
                         const QString name = window.Picture1(index).accessibleName();
                         tell(name, QStringLiteral("Избрана е %1").arg(name));
                     }));
    QObject::connect(&game, &MatchingGame::PairJudged, announcer,
                     ErrorBoundary::Guarded([tell](bool correct) {
                         tell(VerdictText(correct), VerdictText(correct));
                     }));
    QObject::connect(&game, &MatchingGame::BoardCleared, announcer, ErrorBoundary::Guarded([tell] {
        tell(QString(), QStringLiteral("Дъската е изчистена"));
    }));
}

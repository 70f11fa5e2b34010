// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "forms/ApplicationAccessible.h"
#include "forms/ContainerAccessible.h"
#include "runtime/ErrorBoundary.h"
#include "ui/Announcer.h"
#include "ui/VarnolisControls.h"

#include <QList>
#include <optional>

namespace {

// What the framed box shows: the emblem in it, by the name of the emblem
// picture it was picked from, which tells its place on the screen; with no
// emblem, the verdict of its colour, or nothing. None while its picture is
// no emblem's, as for a moment when the emblems take the images of another
// screen, the box first.
std::optional<QString> FramedBoxShows(const VarnolisControls& window) {
    const PictureBox& box = window.Picture2;
    if (!box.HasPicture()) {
        return Accessibility::VerdictFor(box.BackColor());
    }
    for (const PictureBox& emblem : window.Picture1) {
        if (emblem.Picture().cacheKey() == box.Picture().cacheKey()) {
            return emblem.accessibleName();
        }
    }
    return std::nullopt;
}

} // namespace

void Accessibility::Describe(VarnolisControls& window) {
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
    // Every call of setAccessibleDescription tells assistive technologies
    // that the description changed (QAccessible::DescriptionChanged; on
    // AT-SPI, object:property-change:accessible-description), new text or
    // not: it is made for a new text only, so that each verdict, and each
    // emblem picked after one, is told once. Told as the box changes, also
    // within a handler: Чисти empties the box before it turns it blue.
    const auto describe = ErrorBoundary::Guarded([&window, &box] {
        const std::optional<QString> shows = FramedBoxShows(window);
        if (shows && *shows != box.accessibleDescription()) {
            box.setAccessibleDescription(*shows);
        }
    });
    describe();
    QObject::connect(&box, &PictureBox::PictureChanged, &box, describe);
    QObject::connect(&box, &PictureBox::BackColorChanged, &box, describe);

    // A screen reader speaks a description's change only for the object in
    // focus, and not Qt's way of telling it: the news of each step is also
    // said aloud, wherever the focus is. The verdict and the cleared board
    // as the box takes their colour; the emblem picked after the handler
    // of its click, by the name the box now has for it. The box's colour
    // and picture change for nothing else once the window is built, but
    // its picture does when the emblems are drawn for another scale,
    // which is no news.
    auto* announcer = new Announcer(&box);
    QObject::connect(&box, &PictureBox::BackColorChanged, announcer,
                     ErrorBoundary::Guarded(
                         [announcer](const QColor& color) { announcer->Announce(NewsOf(color)); }));
    for (PictureBox& emblem : window.Picture1) {
        QObject::connect(&emblem, &PictureBox::Click, announcer,
                         ErrorBoundary::Guarded([&window, announcer] {
                             const std::optional<QString> shows = FramedBoxShows(window);
                             if (shows && window.Picture2.HasPicture()) {
                                 announcer->Announce(QStringLiteral("Избрана е %1").arg(*shows));
                             }
                         }));
    }
}

QString Accessibility::NewsOf(const QColor& color) {
    if (color == MatchingGame::RestartColor) {
        return QStringLiteral("Дъската е изчистена");
    }
    return VerdictFor(color);
}

QString Accessibility::VerdictFor(const QColor& color) {
    if (color == MatchingGame::CorrectColor) {
        return QStringLiteral("вярно");
    }
    if (color == MatchingGame::WrongColor) {
        return QStringLiteral("грешно");
    }
    return QString();
}

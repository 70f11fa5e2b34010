// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameModel.h"
#include "ui/Varnolis.h"

#include <QElapsedTimer>
#include <QMap>
#include <QPoint>
#include <QString>
#include <optional>
#include <random>

// A pupil at random: plays one gesture at a time on the window with real
// mouse and key events, and the same gesture on the model. Most gestures
// carry the game on (pick a brand, then mostly its own emblem, then check),
// the rest are mistakes and idle clicks, so that games run to the end.
class RandomPupil {
public:
    RandomPupil(Varnolis& window, GameModel& model, quint32 seed);

    // Plays one gesture; Action() then says what it was.
    void Step();
    // The gesture being played, with its details as far as it has got.
    QString Action() const { return m_action; }

    // How many gestures of each kind were played, and the kinds there are.
    const QMap<QString, qint64>& Gestures() const { return m_gestures; }
    static QStringList GestureKinds();

private:
    enum class Mouse { Click, CtrlClick, ShiftClick, DoubleClick };
    enum class KeyWay { HomeOrEnd, Arrows, Pages, Letter };
    enum class Press { Mouse, Space, DoubleClick };

    void CarryOn();
    void Stray();

    // Gestures. Those that can find no place to click return false, having
    // done nothing.
    void SelectBrand(const QString& brand);
    void SelectWithMouse(const QString& brand, Mouse how);
    void SelectWithKeys(const QString& brand, KeyWay way);
    bool ClickEmblem(int emblem, Mouse how);
    bool ClickAnyEmblem();
    void PressButton(int button, Press how);
    bool ClickWhereAnEmblemWas();
    void ClickIdleControl();
    void KeysOnEmblem();
    void ClickListBackground();
    void KeysOnEmptyList();

    // The pupil's hand; points are in the window's client coordinates.
    // PointReaching and PointIn find a point where a click reaches the
    // control (exactly: the control itself, not one of its parts such as a
    // scroll bar), none if controls in front cover all of it.
    // BackgroundPointIn finds one where the click reaches no control.
    std::optional<QPoint> PointReaching(const QWidget& control, bool exactly);
    std::optional<QPoint> PointIn(const QRect& area, const QWidget& control, bool exactly);
    std::optional<QPoint> BackgroundPointIn(const QRect& area);
    void ClickAt(QPoint point, Mouse how);
    void KeyOnList(Qt::Key key);
    void LetterOnList(QChar letter);

    int Uniform(int low, int high);
    bool Chance(double p);
    template <typename T> const T& OneOf(const QList<T>& items) {
        return items[Uniform(0, int(items.size()) - 1)];
    }
    Mouse AnyMouse();
    Press AnyPress();
    void Note(const QString& detail);
    void Count(const QString& kind);

    Varnolis& m_window;
    GameModel& m_model;
    std::mt19937 m_random;
    QString m_action;
    QMap<QString, qint64> m_gestures;
    // Since the last letter typed into the brand list.
    QElapsedTimer m_sinceLetter;
};

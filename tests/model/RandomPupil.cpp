// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomPupil.h"

#include <QKeySequence>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

constexpr int CheckButton = 0;
constexpr int ClearButton = 1;

QString MouseName(int how) {
    static const std::array<QString, 4> names{QStringLiteral("click"), QStringLiteral("Ctrl+click"),
                                              QStringLiteral("Shift+click"),
                                              QStringLiteral("double click")};
    return names[size_t(how)];
}

QString PressName(int how) {
    static const std::array<QString, 3> names{QStringLiteral("click"), QStringLiteral("Space"),
                                              QStringLiteral("double click")};
    return names[size_t(how)];
}

QString WayName(int way) {
    static const std::array<QString, 4> names{QStringLiteral("Home or End and arrows"),
                                              QStringLiteral("arrows"), QStringLiteral("pages"),
                                              QStringLiteral("letter")};
    return names[size_t(way)];
}

QString KeyName(Qt::Key key) {
    return QKeySequence(key).toString();
}

// The control's design name; for a part of a control, such as the list's
// viewport, the control's name and the part's: List1(0)/qt_scrollarea_viewport.
QString WidgetName(const QWidget* widget) {
    const QString name = widget->objectName();
    if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_"))) {
        return name;
    }
    const QString part =
        name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
    if (widget->parentWidget() == nullptr) {
        return part;
    }
    return WidgetName(widget->parentWidget()) + QLatin1Char('/') + part;
}

} // namespace

RandomPupil::RandomPupil(Varnolis& window, GameModel& model, quint32 seed)
    : m_window(window), m_model(model), m_random(seed) {}

void RandomPupil::Step() {
    m_action.clear();
    if (m_model.BrandEntries().isEmpty() && Chance(0.3)) {
        // All found: most pupils start again soon.
        PressButton(ClearButton, AnyPress());
    } else if (Chance(0.6)) {
        CarryOn();
    } else {
        Stray();
    }
}

void RandomPupil::CarryOn() {
    const QStringList entries = m_model.BrandEntries();
    if (entries.isEmpty()) {
        Stray();
        return;
    }
    const int selected = m_model.SelectedEmblem();
    if (selected < 0) {
        SelectBrand(OneOf(entries));
    } else if (m_model.PickedEmblem() != selected) {
        if (Chance(0.75) && ClickEmblem(selected, AnyMouse())) {
            return;
        }
        if (!ClickAnyEmblem()) {
            SelectBrand(OneOf(entries));
        }
    } else {
        PressButton(CheckButton, AnyPress());
    }
}

void RandomPupil::Stray() {
    // Relative weights: pick a brand, Ctrl+click the selected one, click an
    // emblem, check, start again, click where an emblem was, click a control
    // with no handler, keys on an emblem, click the list's empty part.
    static constexpr std::array<double, 9> weights{10, 3, 10, 6, 0.3, 3, 6, 4, 2};
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    const QStringList entries = m_model.BrandEntries();
    switch (pick(m_random)) {
    case 0:
        if (entries.isEmpty()) {
            KeysOnEmptyList();
        } else {
            SelectBrand(OneOf(entries));
        }
        break;
    case 1:
        if (m_model.SelectedEmblem() >= 0) {
            SelectWithMouse(GameModel::CatalogueNames()[m_model.SelectedEmblem()],
                            Mouse::CtrlClick);
        } else if (!entries.isEmpty()) {
            SelectBrand(OneOf(entries));
        } else {
            KeysOnEmptyList();
        }
        break;
    case 2:
        if (!ClickAnyEmblem()) {
            ClickIdleControl();
        }
        break;
    case 3:
        PressButton(CheckButton, AnyPress());
        break;
    case 4:
        PressButton(ClearButton, AnyPress());
        break;
    case 5:
        if (!ClickWhereAnEmblemWas()) {
            ClickIdleControl();
        }
        break;
    case 6:
        ClickIdleControl();
        break;
    case 7:
        KeysOnEmblem();
        break;
    default:
        ClickListBackground();
        break;
    }
}

void RandomPupil::SelectBrand(const QString& brand) {
    if (Chance(0.5)) {
        SelectWithMouse(brand, AnyMouse());
    } else {
        // Letters come less often: each waits a millisecond (LetterOnList).
        static constexpr std::array<double, 4> weights{30, 30, 25, 15};
        std::discrete_distribution<int> way(weights.begin(), weights.end());
        SelectWithKeys(brand, KeyWay(way(m_random)));
    }
}

void RandomPupil::SelectWithMouse(const QString& brand, Mouse how) {
    Note(QStringLiteral("select %1 with the mouse").arg(brand));
    if (how == Mouse::CtrlClick && m_model.SelectedEmblem() == GameModel::EmblemOf(brand)) {
        Count(QStringLiteral("Ctrl+click on the selected brand"));
    } else {
        Count(QStringLiteral("brand by mouse: %1").arg(MouseName(int(how))));
    }
    ListBox& list = m_window.List1(0);
    const QList<QListWidgetItem*> found = list.findItems(brand, Qt::MatchExactly);
    if (found.isEmpty()) {
        throw std::logic_error("the brand to select is not in the window's list");
    }
    // The pupil scrolls until the name shows, then clicks it.
    list.scrollToItem(found.first());
    QWidget* viewport = list.viewport();
    const QRect item = list.visualItemRect(found.first()) & viewport->rect();
    const QRect area(viewport->mapTo(&m_window, item.topLeft()), item.size());
    const std::optional<QPoint> point = PointIn(area, *viewport, true);
    if (!point) {
        throw std::logic_error("no point of the brand's entry takes a click");
    }
    ClickAt(*point, how);
    m_model.SelectBrand(brand);
}

void RandomPupil::SelectWithKeys(const QString& brand, KeyWay way) {
    Note(QStringLiteral("select %1 with the keyboard:").arg(brand));
    Count(QStringLiteral("brand by keys: %1").arg(WayName(int(way))));
    ListBox& list = m_window.List1(0);
    const QList<QListWidgetItem*> found = list.findItems(brand, Qt::MatchExactly);
    if (found.isEmpty()) {
        throw std::logic_error("the brand to select is not in the window's list");
    }
    const int target = list.row(found.first());
    const int count = list.count();
    list.setFocus(Qt::TabFocusReason);

    if (way == KeyWay::HomeOrEnd) {
        // Counted beforehand from the model's list, as the pupil counts
        // the names from the top or the bottom.
        const QStringList entries = m_model.BrandEntries();
        const int row = int(entries.indexOf(brand));
        if (Chance(0.5)) {
            KeyOnList(Qt::Key_Home);
            for (int i = 0; i < row; ++i) {
                KeyOnList(Qt::Key_Down);
            }
        } else {
            KeyOnList(Qt::Key_End);
            for (int i = int(entries.size()) - 1; i > row; --i) {
                KeyOnList(Qt::Key_Up);
            }
        }
    } else {
        // Watching the list and pressing until the name is selected.
        for (int press = 0; press < 2 * count + 4; ++press) {
            const int at = list.ListIndex();
            if (at == target) {
                break;
            }
            if (way == KeyWay::Letter) {
                LetterOnList(brand.front().toLower());
            } else if (at < 0) {
                // Nothing selected: the first key may only move the
                // focus rectangle, at an end the other way round.
                const bool down = press % 2 == 0;
                if (way == KeyWay::Pages) {
                    KeyOnList(down ? Qt::Key_PageDown : Qt::Key_PageUp);
                } else {
                    KeyOnList(down ? Qt::Key_Down : Qt::Key_Up);
                }
            } else if (way == KeyWay::Pages && target - at >= 3) {
                KeyOnList(Qt::Key_PageDown);
            } else if (way == KeyWay::Pages && at - target >= 3) {
                KeyOnList(Qt::Key_PageUp);
            } else {
                KeyOnList(at < target ? Qt::Key_Down : Qt::Key_Up);
            }
        }
    }
    m_model.SelectBrand(brand);
}

bool RandomPupil::ClickEmblem(int emblem, Mouse how) {
    PictureBox& box = m_window.Picture1(qint16(emblem));
    const std::optional<QPoint> point = PointReaching(box, true);
    if (!point) {
        return false;
    }
    Note(QStringLiteral("emblem %1 (%2)").arg(emblem).arg(GameModel::CatalogueNames()[emblem]));
    Count(QStringLiteral("emblem: %1").arg(MouseName(int(how))));
    ClickAt(*point, how);
    m_model.ClickEmblem(emblem);
    if (how == Mouse::DoubleClick) {
        m_model.ClickEmblem(emblem);
    }
    return true;
}

bool RandomPupil::ClickAnyEmblem() {
    QList<int> shown = m_model.ShownEmblems();
    std::shuffle(shown.begin(), shown.end(), m_random);
    for (int emblem : shown) {
        if (ClickEmblem(emblem, AnyMouse())) {
            return true;
        }
    }
    return false;
}

void RandomPupil::PressButton(int button, Press how) {
    CommandButton& command = m_window.Command1(qint16(button));
    Note(QStringLiteral("press %1").arg(command.Caption()));
    Count(QStringLiteral("%1: %2").arg(command.Caption(), PressName(int(how))));
    int presses = 1;
    if (how == Press::Space) {
        Note(QStringLiteral("Space on the focused button"));
        command.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&command, Qt::Key_Space);
    } else {
        const std::optional<QPoint> point = PointReaching(command, true);
        if (!point) {
            throw std::logic_error("no point of the button takes a click");
        }
        ClickAt(*point, how == Press::DoubleClick ? Mouse::DoubleClick : Mouse::Click);
        presses = how == Press::DoubleClick ? 2 : 1;
    }
    for (int i = 0; i < presses; ++i) {
        if (button == CheckButton) {
            m_model.PressCheck();
        } else {
            m_model.PressClear();
        }
    }
}

bool RandomPupil::ClickWhereAnEmblemWas() {
    const QList<int> hidden = m_model.HiddenEmblems();
    if (hidden.isEmpty()) {
        return false;
    }
    const int emblem = OneOf(hidden);
    const std::optional<QPoint> point =
        BackgroundPointIn(m_window.Picture1(qint16(emblem)).geometry());
    if (!point) {
        return false;
    }
    Note(QStringLiteral("where emblem %1 was").arg(emblem));
    Count(QStringLiteral("where an emblem was"));
    ClickAt(*point, AnyMouse());
    return true;
}

void RandomPupil::ClickIdleControl() {
    const Varnolis& controls = m_window;
    // The statement's scroll bar and viewport count as the statement.
    const std::array<std::pair<const QWidget*, bool>, 4> idle{{
        {&controls.Label1(0), true},
        {&controls.Frame1, true},
        {&controls.Picture2, true},
        {&controls.Text1(0), false},
    }};
    const auto& [control, exactly] = idle[size_t(Uniform(0, int(idle.size()) - 1))];
    const std::optional<QPoint> point = PointReaching(*control, exactly);
    if (!point) {
        throw std::logic_error("a control with no handler takes no click");
    }
    Count(QStringLiteral("idle click: %1").arg(control->objectName()));
    ClickAt(*point, AnyMouse());
}

void RandomPupil::KeysOnEmblem() {
    const QList<int> shown = m_model.ShownEmblems();
    if (shown.isEmpty()) {
        ClickIdleControl();
        return;
    }
    static const QList<Qt::Key> keys{
        Qt::Key_Space,  Qt::Key_Return,   Qt::Key_Enter,  Qt::Key_Escape,    Qt::Key_Up,
        Qt::Key_Down,   Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Home,      Qt::Key_End,
        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_A,
        Qt::Key_Z,      Qt::Key_1,        Qt::Key_F2,
    };
    const int emblem = OneOf(shown);
    PictureBox& box = m_window.Picture1(qint16(emblem));
    box.setFocus(Qt::TabFocusReason);
    Note(QStringLiteral("keys on the focused emblem %1:").arg(emblem));
    Count(QStringLiteral("keys on an emblem"));
    for (int i = Uniform(1, 3); i > 0; --i) {
        const Qt::Key key = OneOf(keys);
        Note(KeyName(key));
        QTest::keyClick(&box, key);
    }
}

void RandomPupil::ClickListBackground() {
    ListBox& list = m_window.List1(0);
    QWidget* viewport = list.viewport();
    const int count = list.count();
    const int below = count == 0 ? 0 : list.visualItemRect(list.item(count - 1)).bottom() + 1;
    if (below >= viewport->height()) {
        if (count == 0) {
            KeysOnEmptyList();
        } else {
            ClickIdleControl();
        }
        return;
    }
    const QRect empty(0, below, viewport->width(), viewport->height() - below);
    const QRect area(viewport->mapTo(&m_window, empty.topLeft()), empty.size());
    if (const std::optional<QPoint> point = PointIn(area, *viewport, true)) {
        Note(QStringLiteral("the brand list below its last entry"));
        Count(QStringLiteral("the brand list below its last entry"));
        ClickAt(*point, AnyMouse());
        return;
    }
    throw std::logic_error("the brand list's empty part takes no click");
}

void RandomPupil::KeysOnEmptyList() {
    ListBox& list = m_window.List1(0);
    if (list.count() != 0) {
        throw std::logic_error("the brand list is not empty");
    }
    list.setFocus(Qt::TabFocusReason);
    Note(QStringLiteral("keys on the empty brand list:"));
    Count(QStringLiteral("keys on the empty brand list"));
    static const QList<Qt::Key> keys{Qt::Key_Home,   Qt::Key_End,      Qt::Key_Up,    Qt::Key_Down,
                                     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space, Qt::Key_A};
    for (int i = Uniform(1, 3); i > 0; --i) {
        const Qt::Key key = OneOf(keys);
        if (key == Qt::Key_A) {
            LetterOnList(QLatin1Char('a'));
        } else {
            KeyOnList(key);
        }
    }
}

std::optional<QPoint> RandomPupil::PointReaching(const QWidget& control, bool exactly) {
    QWidget& form = m_window;
    QRect area(control.mapTo(&form, QPoint(0, 0)), control.size());
    for (const QWidget* parent = control.parentWidget(); parent != nullptr && parent != &form;
         parent = parent->parentWidget()) {
        area &= QRect(parent->mapTo(&form, QPoint(0, 0)), parent->size());
    }
    return PointIn(area, control, exactly);
}

std::optional<QPoint> RandomPupil::PointIn(const QRect& place, const QWidget& control,
                                           bool exactly) {
    QWidget& form = m_window;
    const QRect area = place & form.rect();
    if (area.isEmpty()) {
        return std::nullopt;
    }
    const auto reaches = [&](QPoint point) {
        const QWidget* hit = form.childAt(point);
        if (hit == nullptr || !(hit == &control || (!exactly && control.isAncestorOf(hit)))) {
            return false;
        }
        // QTest reads the point (0, 0) as "the middle".
        return !hit->mapFrom(&form, point).isNull();
    };
    for (int attempt = 0; attempt < 24; ++attempt) {
        const QPoint point(Uniform(area.left(), area.right()), Uniform(area.top(), area.bottom()));
        if (reaches(point)) {
            return point;
        }
    }
    // Mostly covered by controls in front: look over all of it.
    QList<QPoint> reachable;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            if (reaches(QPoint(x, y))) {
                reachable << QPoint(x, y);
            }
        }
    }
    if (reachable.isEmpty()) {
        return std::nullopt;
    }
    return OneOf(reachable);
}

std::optional<QPoint> RandomPupil::BackgroundPointIn(const QRect& place) {
    QWidget& form = m_window;
    const QRect area = place & form.rect();
    if (area.isEmpty()) {
        return std::nullopt;
    }
    for (int attempt = 0; attempt < 24; ++attempt) {
        const QPoint point(Uniform(area.left(), area.right()), Uniform(area.top(), area.bottom()));
        if (form.childAt(point) == nullptr && !point.isNull()) {
            return point;
        }
    }
    return std::nullopt;
}

void RandomPupil::ClickAt(QPoint point, Mouse how) {
    QWidget& form = m_window;
    QWidget* target = form.childAt(point);
    if (target == nullptr) {
        target = &form;
    }
    const QPoint local = target->mapFrom(&form, point);
    Note(QStringLiteral("%1 on %2 at (%3, %4)")
             .arg(MouseName(int(how)), WidgetName(target))
             .arg(point.x())
             .arg(point.y()));
    switch (how) {
    case Mouse::Click:
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
        break;
    case Mouse::CtrlClick:
        QTest::mouseClick(target, Qt::LeftButton, Qt::ControlModifier, local);
        break;
    case Mouse::ShiftClick:
        QTest::mouseClick(target, Qt::LeftButton, Qt::ShiftModifier, local);
        break;
    case Mouse::DoubleClick:
        // What the window system sends: press, release, double click, release.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
        break;
    }
}

void RandomPupil::KeyOnList(Qt::Key key) {
    Note(KeyName(key));
    QTest::keyClick(&m_window.List1(0), key);
}

void RandomPupil::LetterOnList(QChar letter) {
    // The keyboard interval is set to 0 ms for these runs: a letter more
    // than a millisecond after the last one starts a new search from the
    // entry after the focused one. Letters typed closer together would be
    // joined into one search text.
    if (m_sinceLetter.isValid()) {
        const qint64 wait = 1'200'000 - m_sinceLetter.nsecsElapsed();
        if (wait > 0) {
            std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
        }
    }
    Note(QString(letter));
    QTest::sendKeyEvent(QTest::Click, &m_window.List1(0), Qt::Key(letter.toUpper().unicode()),
                        QString(letter), Qt::NoModifier);
    m_sinceLetter.start();
}

int RandomPupil::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

bool RandomPupil::Chance(double p) {
    return std::bernoulli_distribution(p)(m_random);
}

RandomPupil::Mouse RandomPupil::AnyMouse() {
    static constexpr std::array<double, 4> weights{55, 15, 15, 15};
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    return Mouse(pick(m_random));
}

RandomPupil::Press RandomPupil::AnyPress() {
    static constexpr std::array<double, 3> weights{50, 35, 15};
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    return Press(pick(m_random));
}

QStringList RandomPupil::GestureKinds() {
    QStringList kinds;
    for (int how = 0; how < 4; ++how) {
        kinds << QStringLiteral("brand by mouse: %1").arg(MouseName(how))
              << QStringLiteral("emblem: %1").arg(MouseName(how))
              << QStringLiteral("brand by keys: %1").arg(WayName(how));
    }
    for (int how = 0; how < 3; ++how) {
        kinds << QStringLiteral("Провери: %1").arg(PressName(how))
              << QStringLiteral("Чисти: %1").arg(PressName(how));
    }
    kinds << QStringLiteral("Ctrl+click on the selected brand")
          << QStringLiteral("where an emblem was") << QStringLiteral("keys on an emblem")
          << QStringLiteral("the brand list below its last entry")
          << QStringLiteral("keys on the empty brand list");
    for (const QString& idle : {QStringLiteral("Label1(0)"), QStringLiteral("Frame1"),
                                QStringLiteral("Picture2"), QStringLiteral("Text1(0)")}) {
        kinds << QStringLiteral("idle click: %1").arg(idle);
    }
    return kinds;
}

void RandomPupil::Count(const QString& kind) {
    ++m_gestures[kind];
}

void RandomPupil::Note(const QString& detail) {
    if (!m_action.isEmpty()) {
        m_action += QLatin1Char(' ');
    }
    m_action += detail;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Varnolis.h"

#include "catalogue/AddedImages.h"
#include "catalogue/Catalogue.h"
#include "runtime/ErrorBoundary.h"
#include "ui/Accessibility.h"
#include "ui/WindowBuilder.h"

#include <QPixmapCache>
#include <QWindow>

Varnolis::Varnolis(const WindowDesign& design)
    : VarnolisControls(static_cast<QWidget&>(*this)), m_emblemRatio(devicePixelRatioF()) {
    WindowBuilder::Build(design, *this, *this, m_emblemRatio);
    // The design connects exactly these four handlers. What they make
    // happen is told by the game's own signals, whoever listens to them.
    OnLoad([this] { m_game.Form_Load(); });
    List1.OnClick([this](qint16 index) { m_game.List1_Click(index); });
    Picture1.OnClick([this](qint16 index) { m_game.Picture1_Click(index); });
    Command1.OnClick([this](qint16 index) { m_game.Command1_Click(index); });
    Accessibility::Describe(*this, m_game);
    // The emblems were decoded for the screen the window was built on; the
    // one it opens on or moves to, or its own screen scaled anew, may want
    // the others.
    connect(&m_scale, &DevicePixelRatioWatch::Changed, this,
            ErrorBoundary::Guarded([this](qreal ratio) {
                ShowEmblemsFor(ratio);
                PaintAnewWhole();
            }));
    // Images that came while the program runs (the browser's
    // double-resolution emblems) replace those the screen had to enlarge.
    connect(&AddedImages::Instance(), &AddedImages::Added, this, ErrorBoundary::Guarded([this] {
        ShowEmblems();
        PaintAnewWhole();
    }));
}

Varnolis::~Varnolis() {
    // Qt would destroy the controls with the window's QWidget part, after
    // the game and the arrays that their Click reaches. They go first here,
    // and raise nothing on the way: a handler run now would find some of
    // the controls it works on gone.
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        control->blockSignals(true);
    }
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void Varnolis::PaintAnewWhole() {
    // Qt 6.4's styles keep the pictures they draw (arrows, button faces)
    // under keys without the ratio they were drawn at: drawn again, not
    // taken from the old ratio.
    QPixmapCache::clear();
    // Every control, not only the window: the browser's platform starts the
    // window's buffer anew, empty, at a new ratio, and Qt would repaint a
    // control that fills its own background only when it is itself updated.
    update();
    for (QWidget* control : findChildren<QWidget*>()) {
        control->update();
    }
}

void Varnolis::ShowEmblemsFor(qreal devicePixelRatio) {
    if (qFuzzyCompare(devicePixelRatio, m_emblemRatio)) {
        return;
    }
    m_emblemRatio = devicePixelRatio;
    ShowEmblems();
}

void Varnolis::ShowEmblems() {
    qint16 index = 0;
    for (PictureBox& emblem : Picture1) {
        const QPixmap picture = Catalogue::Emblem(index++, m_emblemRatio);
        // The framed box shows the emblem picked last: the same image.
        if (Picture2.HasPicture() && Picture2.Picture().cacheKey() == emblem.Picture().cacheKey()) {
            Picture2.SetPicture(picture);
        }
        emblem.SetPicture(picture);
    }
}

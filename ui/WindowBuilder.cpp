// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowBuilder.h"

#include "catalogue/Catalogue.h"
#include "forms/Form.h"
#include "runtime/RuntimeError.h"
#include "ui/VarnolisControls.h"
#include "ui/VarnolisDesignCheck.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QScopeGuard>
#include <algorithm>
#include <map>
#include <vector>

namespace {

QRect Geometry(const ControlDesign& row) {
    return {ToPixels(row.left), ToPixels(row.top), ToPixels(row.width), ToPixels(row.height)};
}

QFont WindowFont(const WindowDesign& design) {
    QFont font;
    QStringList families;
    for (QStringView family : design.fontFamilies) {
        families << family.toString();
    }
    // The first family that is installed, asked for alone: a missing family
    // ahead of it would cost a fontconfig fallback search for every script
    // the window lays out before Qt tried the next one.
    const auto installed = std::find_if(families.cbegin(), families.cend(), [](const QString& f) {
        return QFontDatabase::hasFamily(f);
    });
    if (installed != families.cend()) {
        families = QStringList{*installed};
    }
    font.setFamilies(families);
    font.setPointSize(design.fontPointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStyleHint(QFont::Serif);
    return font;
}

std::optional<QColor> BackColor(const ControlDesign& row) {
    if (!row.backColor) {
        return std::nullopt;
    }
    return QColor::fromRgb(*row.backColor);
}

bool Named(const ControlDesign& row, QStringView name) {
    return DesignCheck::SameText(row.name, name);
}

class Builder {
public:
    Builder(const WindowDesign& design, Form& window, VarnolisControls& controls,
            qreal devicePixelRatio)
        : m_design(design), m_window(window), m_controls(controls),
          m_devicePixelRatio(devicePixelRatio) {}

    void Build() {
        // The program's own design is checked as it is compiled; a design
        // made while the program runs is checked here.
        if (!VarnolisDesignCheck::Passes(m_design)) {
            throw RuntimeError(QStringLiteral("Varnolis"), QStringLiteral("Load"),
                               QStringLiteral("дизайнът на прозореца е неверен"));
        }
        m_window.setObjectName(QStringLiteral("Varnolis"));
        m_window.SetCaption(m_design.caption.toString());
        m_window.SetClientSize(
            QSize(ToPixels(m_design.clientWidth), ToPixels(m_design.clientHeight)));
        m_window.SetBackColor(QColor::fromRgb(m_design.backColor));
        m_window.setFont(WindowFont(m_design));
        m_window.setWindowIcon(Catalogue::WindowIcon());
        // A text box lays out its empty document in the application's font
        // as it is created, before it takes the window's: a font the window
        // never shows, looked up through fontconfig's fallbacks and loaded.
        // While the controls are built, the window's font is the
        // application's too.
        const QFont applicationFont = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(applicationFont); });
        QApplication::setFont(m_window.font());

        // The containers first, so that every control finds its parent.
        for (const ControlDesign& row : m_design.controls) {
            if (row.kind == ControlKind::Frame) {
                Place(row, BuildFrame(row));
            }
        }
        for (const ControlDesign& row : m_design.controls) {
            if (row.kind != ControlKind::Frame) {
                Place(row, BuildControl(row, Container(row)));
            }
        }

        QList<QWidget*> tabOrder;
        for (const auto& [tabIndex, control] : m_byTabIndex) {
            tabOrder << control;
        }
        m_window.SetTabOrder(tabOrder);
        // Raised from the back to the front: the lowest stacking place ends
        // in front of its siblings.
        for (const auto& [place, control] : m_byStackingPlace) {
            control->raise();
        }
    }

private:
    QWidget* Container(const ControlDesign& row) {
        if (row.container.isEmpty()) {
            return &m_window;
        }
        const auto found = m_containers.find(row.container.toString());
        if (found == m_containers.end()) {
            throw RuntimeError(row.name.toString(), QStringLiteral("Load"),
                               QStringLiteral("няма контейнер %1").arg(row.container));
        }
        return found->second;
    }

    // A single control, made with the window, goes where the design puts it.
    template <typename Control>
    Control& Single(Control& control, const ControlDesign& row, QWidget* parent) {
        control.setParent(parent);
        control.setObjectName(row.name.toString());
        return control;
    }

    // The design's checks let no frame through but Frame1.
    QWidget* BuildFrame(const ControlDesign& row) {
        Frame& frame = Single(m_controls.Frame1, row, &m_window);
        frame.SetCaption(row.text.toString());
        if (const auto colour = BackColor(row)) {
            frame.SetBackColor(*colour);
        }
        m_containers.emplace(row.name.toString(), &frame);
        return &frame;
    }

    // Every row goes to the control its name names; the checks of the
    // design make sure that the name is of the row's kind.
    QWidget* BuildControl(const ControlDesign& row, QWidget* parent) {
        if (Named(row, u"Picture1")) {
            return &BuildPicture(row, m_controls.Picture1.Load(row.index, parent));
        }
        if (Named(row, u"Picture2")) {
            return &BuildPicture(row, Single(m_controls.Picture2, row, parent));
        }
        if (Named(row, u"List1")) {
            return &BuildList(row, m_controls.List1.Load(row.index, parent));
        }
        if (Named(row, u"Command1")) {
            return &BuildButton(row, m_controls.Command1.Load(row.index, parent));
        }
        if (Named(row, u"Text1")) {
            return &BuildTextBox(row, m_controls.Text1.Load(row.index, parent));
        }
        if (Named(row, u"Label1")) {
            return &BuildLabel(row, m_controls.Label1.Load(row.index, parent));
        }
        Q_UNREACHABLE(); // the design's checks let no other name through
        return nullptr;
    }

    PictureBox& BuildPicture(const ControlDesign& row, PictureBox& box) {
        if (const auto colour = BackColor(row)) {
            box.SetBackColor(*colour);
        }
        box.setGeometry(Geometry(row));
        if (row.content == Content::EmblemImage) {
            box.SetPicture(Catalogue::Emblem(row.index, m_devicePixelRatio));
        }
        box.SetAutoSize(row.autoSize);
        return box;
    }

    ListBox& BuildList(const ControlDesign& row, ListBox& list) {
        list.SetSorted(row.sorted);
        list.SetRowHeight(m_design.listRowHeight);
        if (row.content == Content::BrandNames) {
            for (const CatalogueEntry& entry : Catalogue::Entries()) {
                list.AddItem(entry.brandName.toString());
            }
        }
        return list;
    }

    CommandButton& BuildButton(const ControlDesign& row, CommandButton& button) {
        button.SetCaption(row.text.toString());
        if (const auto colour = BackColor(row)) {
            button.SetBackColor(*colour);
        }
        return button;
    }

    TextBox& BuildTextBox(const ControlDesign& row, TextBox& box) {
        box.SetText(row.content == Content::Statement ? m_design.Statement() : row.text.toString());
        return box;
    }

    Label& BuildLabel(const ControlDesign& row, Label& label) {
        label.SetCaption(row.text.toString());
        if (const auto colour = BackColor(row)) {
            label.SetBackColor(*colour);
        }
        return label;
    }

    void Place(const ControlDesign& row, QWidget* control) {
        // A picture box was placed before its picture, which may size it.
        if (row.kind != ControlKind::PictureBox) {
            control->setGeometry(Geometry(row));
        }
        control->setHidden(!row.visible);
        m_byTabIndex.emplace(row.tabIndex, control);
        m_byStackingPlace.emplace(-row.stackingPlace, control);
    }

    const WindowDesign& m_design;
    Form& m_window;
    VarnolisControls& m_controls;
    qreal m_devicePixelRatio;
    std::map<QString, QWidget*> m_containers;
    std::map<int, QWidget*> m_byTabIndex;
    std::multimap<int, QWidget*> m_byStackingPlace;
};

} // namespace

void WindowBuilder::Build(const WindowDesign& design, Form& window, VarnolisControls& controls,
                          qreal devicePixelRatio) {
    Builder(design, window, controls, devicePixelRatio).Build();
}

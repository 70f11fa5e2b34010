// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowBuilder.h"

#include "catalogue/Catalogue.h"
#include "platform/RuntimeError.h"
#include "ui/WindowDesign.h"

#include <QFont>
#include <algorithm>
#include <vector>

namespace {

QRect Geometry(const ControlDesign& row) {
    return {ToPixels(row.left), ToPixels(row.top), ToPixels(row.width), ToPixels(row.height)};
}

QFont WindowFont() {
    QFont font;
    font.setFamilies(WindowDesign::FontFamilies());
    font.setPointSize(WindowDesign::FontPointSize());
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace

std::unique_ptr<Form> WindowBuilder::Build(std::span<const ControlDesign> design,
                                           WindowControls& controls, qreal devicePixelRatio) {
    auto window = std::make_unique<Form>();
    window->setObjectName(QStringLiteral("Varnolis"));
    window->SetCaption(WindowDesign::Caption());
    window->SetClientSize(
        QSize(ToPixels(WindowDesign::ClientWidth()), ToPixels(WindowDesign::ClientHeight())));
    window->SetBackColor(QColor(WindowDesign::BackColor()));
    window->setFont(WindowFont());
    window->setWindowIcon(Catalogue::WindowIcon());
    controls.window = window.get();

    // Created in tab order, so that Qt's focus chain starts out as designed.
    std::vector<const ControlDesign*> byTabIndex;
    for (const ControlDesign& row : design) {
        byTabIndex.push_back(&row);
    }
    std::ranges::sort(byTabIndex, {}, &ControlDesign::tabIndex);

    std::vector<std::pair<const ControlDesign*, QWidget*>> built;
    QList<QWidget*> tabOrder;
    for (const ControlDesign* row : byTabIndex) {
        QWidget* parent = window.get();
        if (!row->container.isEmpty()) {
            parent = window->findChild<QWidget*>(row->container.toString());
            if (parent == nullptr) {
                throw RuntimeError(row->name.toString(), QStringLiteral("Load"),
                                   QStringLiteral("няма контейнер %1").arg(row->container));
            }
        }
        QWidget* control = Create(*row, parent, controls, devicePixelRatio);
        built.emplace_back(row, control);
        tabOrder.append(control);
    }
    window->SetTabOrder(tabOrder);

    // Raised from the back to the front: the lowest stacking place ends on top.
    std::ranges::sort(built, std::greater{},
                      [](const auto& entry) { return entry.first->stackingPlace; });
    for (const auto& [row, control] : built) {
        control->raise();
    }
    return window;
}

QWidget* WindowBuilder::Create(const ControlDesign& row, QWidget* parent, WindowControls& controls,
                               qreal devicePixelRatio) {
    const auto colour = [&row] { return QColor::fromRgb(*row.backColor); };
    QWidget* created = nullptr;
    switch (row.kind) {
    case ControlKind::PictureBox: {
        auto* box = new PictureBox(parent);
        if (row.backColor) {
            box->SetBackColor(colour());
        }
        box->setGeometry(Geometry(row));
        if (row.content == Content::EmblemImage) {
            box->SetPicture(Catalogue::Emblem(row.index, devicePixelRatio));
        }
        box->SetAutoSize(row.autoSize);
        if (row.index >= 0) {
            controls.Picture1.Add(row.index, box);
        } else {
            box->setObjectName(row.name.toString());
            controls.Picture2 = box;
        }
        created = box;
        break;
    }
    case ControlKind::Frame: {
        auto* frame = new Frame(parent);
        frame->SetCaption(row.text.toString());
        if (row.backColor) {
            frame->SetBackColor(colour());
        }
        frame->setObjectName(row.name.toString());
        controls.Frame1 = frame;
        created = frame;
        break;
    }
    case ControlKind::ListBox: {
        auto* list = new ListBox(parent);
        list->SetSorted(row.sorted);
        list->SetRowHeight(WindowDesign::ListRowHeight());
        if (row.content == Content::BrandNames) {
            for (const CatalogueEntry& entry : Catalogue::Entries()) {
                list->AddItem(entry.brandName.toString());
            }
        }
        controls.List1.Add(row.index, list);
        created = list;
        break;
    }
    case ControlKind::CommandButton: {
        auto* button = new CommandButton(parent);
        button->SetCaption(row.text.toString());
        if (row.backColor) {
            button->SetBackColor(colour());
        }
        controls.Command1.Add(row.index, button);
        created = button;
        break;
    }
    case ControlKind::TextBox: {
        auto* box = new TextBox(parent);
        box->SetText(row.content == Content::Statement ? WindowDesign::Statement()
                                                       : row.text.toString());
        controls.Text1.Add(row.index, box);
        created = box;
        break;
    }
    case ControlKind::Label: {
        auto* label = new Label(parent);
        label->SetCaption(row.text.toString());
        if (row.backColor) {
            label->SetBackColor(colour());
        }
        controls.Label1.Add(row.index, label);
        created = label;
        break;
    }
    }
    if (row.kind != ControlKind::PictureBox) {
        created->setGeometry(Geometry(row));
    }
    created->setHidden(!row.visible);
    return created;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListBox.h"

#include "painting/ReadableHighlight.h"
#include "painting/WholePixelScrollBarStyle.h"
#include "runtime/ErrorBoundary.h"
#include "runtime/RuntimeError.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>

namespace {

// Only the left button selects, as in a classic list box: an event of any
// other button is taken and does nothing. Returns whether it was.
bool TakenAsIgnored(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        return false;
    }
    event->accept();
    return true;
}

} // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setUniformItemSizes(true);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    WholePixelScrollBarStyle::Apply(*verticalScrollBar());
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListBox::OnSelectionChanged);
    ReadableHighlight::Apply(*this);
}

void ListBox::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    // A new theme's highlight may be as hard to read as the last one's.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        ReadableHighlight::Apply(*this);
    }
}

void ListBox::SetRowHeight(int pixels) {
    m_rowHeight = pixels;
    for (int i = 0; i < count(); ++i) {
        item(i)->setSizeHint(QSize(1, pixels));
    }
}

int ListBox::Collate(const QString& a, const QString& b) {
    // A plain comparison rather than QCollator: the names need no language's
    // rules, and a collator would load ICU's collation data at start-up.
    return a.compare(b, Qt::CaseInsensitive);
}

void ListBox::Clear() {
    QScopedValueRollback guard(m_codeChange, true);
    clear();
    // Qt lays out the emptied list only later, and keeps the scroll position
    // for entries added before then; a cleared list starts from the top.
    scrollToTop();
}

void ListBox::AddItem(const QString& text) {
    QScopedValueRollback guard(m_codeChange, true);
    int row = count();
    if (m_sorted) {
        // After every entry that sorts before or equal to the new one, so
        // equal names keep the order in which they were added.
        row = 0;
        while (row < count() && Collate(item(row)->text(), text) <= 0) {
            ++row;
        }
    }
    auto* entry = new QListWidgetItem(text);
    if (m_rowHeight > 0) {
        entry->setSizeHint(QSize(1, m_rowHeight));
    }
    insertItem(row, entry);
}

int ListBox::ListCount() const {
    return count();
}

QString ListBox::List(int i) const {
    if (i == -1) {
        return QString();
    }
    if (i < -1 || i >= count()) {
        throw RuntimeError::IndexOutOfRange(Name(), QStringLiteral("List"), i, -1, count() - 1);
    }
    return item(i)->text();
}

int ListBox::ListIndex() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::SetListIndex(int i) {
    if (i < -1 || i >= count()) {
        throw RuntimeError::IndexOutOfRange(Name(), QStringLiteral("ListIndex"), i, -1,
                                            count() - 1);
    }
    if (i == ListIndex()) {
        return;
    }
    {
        QScopedValueRollback guard(m_codeChange, true);
        if (i == -1) {
            selectionModel()->clearSelection();
            ForgetCurrentIfUnselected();
        } else {
            setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
        }
    }
    // Raised from code, in the middle of a handler: if the handler of the
    // Click fails, the one that wrote ListIndex stops too.
    ErrorBoundary::Raise([this] { Q_EMIT Click(); });
}

void ListBox::RemoveItem(int i) {
    if (i < 0 || i >= count()) {
        throw RuntimeError::IndexOutOfRange(Name(), QStringLiteral("RemoveItem"), i, 0,
                                            count() - 1);
    }
    QScopedValueRollback guard(m_codeChange, true);
    QScopedValueRollback removing(m_removing, true);
    const bool wasSelected = i == ListIndex();
    delete takeItem(i);
    // Qt moves the current entry, and with it the selection, to a neighbour;
    // removing the selected entry leaves nothing selected.
    if (wasSelected) {
        selectionModel()->clearSelection();
    }
    ForgetCurrentIfUnselected();
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // QListView tells assistive technologies that the focus went to the new
    // current entry, whether or not the list has the keyboard focus: a
    // screen reader would leave the button the pupil pressed for the list.
    // QAbstractItemView's part alone where the focus is elsewhere, or where
    // the entry is current only while RemoveItem works.
    if (hasFocus() && !m_removing) {
        QListWidget::currentChanged(current, previous);
    } else {
        QAbstractItemView::currentChanged(current, previous);
    }
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    // Nor is the neighbour selected for a moment while RemoveItem works
    // told as selected.
    if (m_removing) {
        QAbstractItemView::selectionChanged(selected, deselected);
    } else {
        QListWidget::selectionChanged(selected, deselected);
    }
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    Q_UNUSED(event);
    // Whatever the modifiers or the gesture: a valid entry becomes the one
    // selected entry, and nothing else changes the selection. Qt's own single
    // selection would let Ctrl+click or Ctrl+Space deselect it.
    if (!index.isValid()) {
        return QItemSelectionModel::NoUpdate;
    }
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

void ListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    ForgetCurrentIfUnselected();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    if (!TakenAsIgnored(event)) {
        QListWidget::mousePressEvent(event);
    }
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!TakenAsIgnored(event)) {
        QListWidget::mouseReleaseEvent(event);
    }
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!TakenAsIgnored(event)) {
        QListWidget::mouseDoubleClickEvent(event);
    }
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Qt starts every move from the top when there is no current entry; End
    // should still reach the last entry.
    if (!currentIndex().isValid() && action == MoveEnd && count() > 0) {
        return indexFromItem(item(count() - 1));
    }
    return QListWidget::moveCursor(action, modifiers);
}

void ListBox::ForgetCurrentIfUnselected() {
    if (ListIndex() == -1) {
        QScopedValueRollback guard(m_codeChange, true);
        selectionModel()->clearCurrentIndex();
    }
}

void ListBox::OnSelectionChanged() {
    if (!m_codeChange && ListIndex() != -1) {
        Q_EMIT Click();
    }
}

QString ListBox::Name() const {
    return objectName();
}

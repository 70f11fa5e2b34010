// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "painting/SunkenEdgeOverlay.h"

#include <QListWidget>

// A classic list box: one column, one entry selected at a time, entries
// counted from 0. A sorted list inserts each new entry at its alphabetical
// place. Once the user has selected an entry, no gesture of the user leaves
// the list without a selection; only code does (Clear, RemoveItem of the
// selected entry, SetListIndex(-1)).
class ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);

    bool Sorted() const { return m_sorted; }
    void SetSorted(bool sorted) { m_sorted = sorted; }
    // The height of one entry, in pixels.
    void SetRowHeight(int pixels);

    // Removes every entry; the list shows its entries from the top again.
    void Clear();
    void AddItem(const QString& text);
    int ListCount() const;
    // The text of entry i; the empty text for i = -1.
    QString List(int i) const;
    // The selected entry, -1 when none.
    int ListIndex() const;
    // Selects entry i, or nothing for -1; raises Click when that changes it.
    void SetListIndex(int i);
    void RemoveItem(int i);

    // The order of sorted lists, the same on every machine and in every
    // locale: character by character by Unicode code point, letter case
    // ignored (both texts case-folded); a text that is the start of another
    // comes first. So blanks and punctuation come before letters, the
    // English alphabet before the Bulgarian one, each in its own order
    // ("Audi", "bmw", "BMX", "ГАЗ"). No language's collation rules apply:
    // accented letters come after "z", and "Ё" after "Я".
    static int Collate(const QString& a, const QString& b);

Q_SIGNALS:
    // The user selected an entry, or code changed the selection through
    // SetListIndex.
    void Click();

protected:
    void focusInEvent(QFocusEvent* event) override;
    // Only the left button selects, as in a classic list box: the other
    // buttons' presses, releases and double clicks do nothing.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    // What assistive technologies are told of the current and selected
    // entries: only what the user can see happen (see the .cpp).
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    void OnSelectionChanged();
    // With nothing selected there is no current entry either, so that the
    // first key press selects from the top as in a classic list box.
    void ForgetCurrentIfUnselected();
    QString Name() const;

    bool m_sorted = false;
    int m_rowHeight = -1;
    // Set while code changes the list, so that only the user's selections and
    // SetListIndex raise Click.
    bool m_codeChange = false;
    // Set while RemoveItem takes an entry out: the neighbour Qt makes current
    // and selected for a moment is no choice of the user's.
    bool m_removing = false;
    // The sunken edge, in front of the entries and the scroll bar.
    SunkenEdgeOverlay m_edge{*this};
};

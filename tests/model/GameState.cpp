// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameState.h"

#include <QRgb>
#include <algorithm>

namespace {

QString ColourText(QRgb colour) {
    return QStringLiteral("RGB(%1, %2, %3)")
        .arg(qRed(colour))
        .arg(qGreen(colour))
        .arg(qBlue(colour));
}

QString ImageText(int image) {
    switch (image) {
    case GameState::NoImage:
        return QStringLiteral("none");
    case GameState::OtherImage:
        return QStringLiteral("an image of no emblem");
    default:
        return QStringLiteral("emblem %1").arg(image);
    }
}

QString EmblemsText(const QList<int>& emblems) {
    QStringList numbers;
    for (int emblem : emblems) {
        numbers << QString::number(emblem);
    }
    return QStringLiteral("%1: %2").arg(emblems.size()).arg(numbers.join(QLatin1Char(' ')));
}

// The statement is long: its length and its start tell states apart well
// enough to read; the comparison itself is on the whole text.
QString StatementText(const QString& statement) {
    QString start = statement.left(24);
    start.replace(QStringLiteral("\r"), QStringLiteral("\\r"));
    start.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    return QStringLiteral("%1 chars \"%2\"").arg(statement.size()).arg(start);
}

} // namespace

QString GameState::Number::Text() const {
    switch (kind) {
    case Kind::Empty:
        return QStringLiteral("empty");
    case Kind::Integer:
        return QStringLiteral("integer %1").arg(QString::number(value, 'g', 17));
    case Kind::Double:
        return QStringLiteral("double %1").arg(QString::number(value, 'g', 17));
    }
    return QString();
}

QList<std::pair<QString, QStringList>> GameState::Fields() const {
    QStringList entries = brandEntries;
    entries.prepend(QStringLiteral("%1 entries").arg(brandEntries.size()));
    return {
        {QStringLiteral("brand list"), entries},
        {QStringLiteral("selected brand"),
         {selectedBrand.isEmpty() ? QStringLiteral("none") : selectedBrand}},
        {QStringLiteral("emblems shown"), {EmblemsText(shownEmblems)}},
        {QStringLiteral("framed box colour"), {ColourText(boxColor)}},
        {QStringLiteral("framed box image"), {ImageText(boxImage)}},
        {QStringLiteral("framed box size"),
         {QStringLiteral("%1x%2").arg(boxSize.width()).arg(boxSize.height())}},
        {QStringLiteral("statement"), {StatementText(statement)}},
        {QStringLiteral("PickedBrand"), {pickedBrand.Text()}},
        {QStringLiteral("PickedEmblem"), {QString::number(pickedEmblem)}},
    };
}

QString GameState::SideBySide(const GameState& model, const GameState& window) {
    constexpr int NameWidth = -18;
    constexpr int ValueWidth = -36;
    const auto modelFields = model.Fields();
    const auto windowFields = window.Fields();
    QString text = QStringLiteral("   %1 | %2 | %3\n")
                       .arg(QStringLiteral("field"), NameWidth)
                       .arg(QStringLiteral("model"), ValueWidth)
                       .arg(QStringLiteral("window"));
    for (qsizetype i = 0; i < modelFields.size(); ++i) {
        const QString& name = modelFields[i].first;
        const QStringList& predicted = modelFields[i].second;
        const QStringList& seen = windowFields[i].second;
        // The statement's text shows only its start; compare the whole.
        const bool differs = name == QStringLiteral("statement")
                                 ? model.statement != window.statement
                                 : predicted != seen;
        const qsizetype rows = std::max(predicted.size(), seen.size());
        for (qsizetype row = 0; row < rows; ++row) {
            const QString left = row < predicted.size() ? predicted[row] : QString();
            const QString right = row < seen.size() ? seen[row] : QString();
            const bool mark = differs && (row == 0 || left != right);
            text += QStringLiteral("%1 %2 | %3 | %4\n")
                        .arg(mark ? QStringLiteral("!!") : QStringLiteral("  "))
                        .arg(row == 0 ? name : QString(), NameWidth)
                        .arg(left, ValueWidth)
                        .arg(right);
        }
    }
    return text;
}

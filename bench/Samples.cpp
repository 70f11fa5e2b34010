// SPDX-License-Identifier: GPL-3.0-or-later
#include "Samples.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

std::vector<double> Samples::Sorted() const {
    if (m_values.empty()) {
        throw std::logic_error("no samples");
    }
    std::vector<double> sorted = m_values;
    std::ranges::sort(sorted);
    return sorted;
}

double Samples::Median() const {
    const std::vector<double> sorted = Sorted();
    const std::size_t middle = sorted.size() / 2;
    if (sorted.size() % 2 == 1) {
        return sorted[middle];
    }
    return (sorted[middle - 1] + sorted[middle]) / 2.0;
}

double Samples::Percentile(double percent) const {
    const std::vector<double> sorted = Sorted();
    const double rank = std::ceil(percent / 100.0 * double(sorted.size()));
    const std::size_t place = std::clamp<std::size_t>(std::size_t(rank), 1, sorted.size());
    return sorted[place - 1];
}

double Samples::Min() const {
    return Sorted().front();
}

double Samples::Max() const {
    return Sorted().back();
}

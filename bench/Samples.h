// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

// Measured values of one kind, and the figures the benchmarks report of them.
class Samples {
public:
    void Add(double value) { m_values.push_back(value); }
    std::size_t Count() const { return m_values.size(); }

    // The middle value; of an even count, the mean of the two middle ones.
    double Median() const;
    // The nearest-rank percentile: the smallest value that at least
    // percent % of the values do not exceed.
    double Percentile(double percent) const;
    double Min() const;
    double Max() const;

private:
    std::vector<double> Sorted() const;

    std::vector<double> m_values;
};

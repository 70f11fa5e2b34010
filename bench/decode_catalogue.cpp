// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the catalogue: all 26 emblems from their compiled-in JPEG data to
// pixmaps, as the window does when it is built, at both resolutions.
#include "catalogue/Catalogue.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void DecodeCatalogue(benchmark::State& state) {
    const qreal devicePixelRatio = qreal(state.range(0));
    const auto entries = Catalogue::Entries();
    for (auto _ : state) {
        for (const CatalogueEntry& entry : entries) {
            QPixmap emblem = Catalogue::Emblem(entry.emblemIndex, devicePixelRatio);
            benchmark::DoNotOptimize(emblem);
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(entries.size()));
}

} // namespace

BENCHMARK(DecodeCatalogue)->ArgName("ratio")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Opens the real program's windows, lets the simulation window run with every
// check box ticked, and reports its ticks per second, CPU use and peak memory.
//   tickrate [sekunden] [entworfen|maximiert|titel]
// "titel" leaves only the title window up, with the simulation ticking hidden.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "programm.h"
#include "pruefzugang.h"
#include "schriften.h"

namespace {

double cpu_sekunden() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Every time the process went to sleep and was woken, or was put aside by the kernel.
long wechsel() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_nvcsw + r.ru_nivcsw;
}

} // namespace

int main(int argc, char** argv) {
    const double sekunden = argc > 1 ? std::stod(argv[1]) : 10.0;
    const std::string art = argc > 2 ? argv[2] : "entworfen";
    QApplication app(argc, argv);
    schriften_einrichten();
    Programm p;
    TKwiekform& k = p.kwiekform;
    p.kwiektitelform.show();
    if (art != "titel") {
        k.CheckBox1->setChecked(true);
        k.interaktion->setChecked(true);
        k.reflexionsbox->setChecked(true);
        k.schwarmbox->setChecked(true);
        if (art == "maximiert") {
            k.setGeometry(k.screen()->availableGeometry());
            k.showMaximized();
        } else {
            k.show();
        }
    }
    // Let the windows settle before measuring.
    QElapsedTimer uhr;
    std::uint64_t ticks0 = 0;
    double cpu0 = 0;
    std::uint64_t bilder0 = 0, weckrufe0 = 0;
    long wechsel0 = 0;
    QTimer::singleShot(500, [&] {
        k.Timer1->aufwachen(); // the ticks owed up to this instant, so that the count starts on time
        ticks0 = k.kern().ticks();
        cpu0 = cpu_sekunden();
        bilder0 = kwiek::Pruefzugang::bilder(*k.PaintBox1);
        weckrufe0 = k.Timer1->weckrufe();
        wechsel0 = wechsel();
        uhr.start();
        QTimer::singleShot(static_cast<int>(sekunden * 1000), Qt::PreciseTimer, &app, [&] { app.quit(); });
    });
    app.exec();
    k.Timer1->aufwachen();
    const double dauer = uhr.nsecsElapsed() / 1e9;
    const double cpu = cpu_sekunden() - cpu0;
    const long geweckt = wechsel() - wechsel0;
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    std::printf("art=%s plot=%dx%d sekunden=%.2f ticks_pro_s=%.1f bilder_pro_s=%.1f cpu_prozent=%.2f rss_mb=%.1f "
                "wecker_pro_s=%.1f geweckt_pro_s=%.1f\n",
                art.c_str(), k.PaintBox1->width(), k.PaintBox1->height(), dauer, (k.kern().ticks() - ticks0) / dauer,
                (kwiek::Pruefzugang::bilder(*k.PaintBox1) - bilder0) / dauer, 100 * cpu / dauer, r.ru_maxrss / 1024.0,
                (k.Timer1->weckrufe() - weckrufe0) / dauer, geweckt / dauer);
    return 0;
}

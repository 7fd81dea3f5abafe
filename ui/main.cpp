#include <QApplication>

#include "kwiek1.h"
#include "kwiek1t.h"
#include "schriften.h"
#include "schwarm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    schriften_einrichten();
    // The program's one swarm state and random source, for the whole run.
    static kwiek::Zustand zustand{};
    static kwiek::Zufall zufall;

    // The title window first: it is the main window, and closing it ends the program.
    Tkwiektitelform kwiektitelform;
    TKwiekform kwiekform(zustand, zufall); // hidden; its creation makes the first swarm and starts its timer
    kwiektitelform.setzeKwiekform(&kwiekform);
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    kwiektitelform.show();
    return app.exec();
}

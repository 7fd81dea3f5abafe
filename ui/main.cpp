#include <QApplication>

#include "abschied.h"
#include "programm.h"
#include "schriften.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Ties the windows to the installed menu entry and its icon (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("de.kwiekreigen.kwiekreigen"));
    schriften_einrichten();
    Abschied abschied;
    QObject::connect(&abschied, &Abschied::erbeten, &app, &QCoreApplication::quit);
    Programm programm;
    // Closing the title window, the last one shown, ends the message loop and the program.
    programm.kwiektitelform.show();
    return app.exec();
}

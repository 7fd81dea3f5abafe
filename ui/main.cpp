#include <QApplication>

#include "programm.h"
#include "schriften.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    schriften_einrichten();
    Programm programm;
    // Closing the title window, the last one shown, ends the message loop and the program.
    programm.kwiektitelform.show();
    return app.exec();
}

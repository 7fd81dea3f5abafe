#include <QApplication>
#include <QScreen>

#include <cstdio>

#include "abschied.h"
#include "anzeige.h"
#include "massstab.h"
#include "programm.h"
#include "schriften.h"
#include "uebersetzung.h"

namespace {

int fehler(const Uebersetzung& sprache, const char* text, const QString& einsatz = {}) {
    QString zeile = sprache.uebersetze("main", text);
    if (!einsatz.isEmpty()) zeile = zeile.arg(einsatz);
    std::fprintf(stderr, "kwiekreigen: %s\n", zeile.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    Uebersetzung sprache(desktop_englisch());
    // Without a display, or with one that does not answer, Qt's platform would abort;
    // one line and a plain failure instead.
    if (const Anzeigebefund anzeige = anzeige_pruefen(); anzeige.fehlt) {
        if (anzeige.stumm.isEmpty())
            return fehler(sprache, QT_TRANSLATE_NOOP("main", "keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."));
        return fehler(sprache, QT_TRANSLATE_NOOP("main", "keine Anzeige: keine Antwort von %1."),
                      QString::fromLocal8Bit(anzeige.stumm.join(", ")));
    }
    massstab_begrenzen();
    QApplication app(argc, argv);
    sprache.installieren();
    if (const QScreen* schirm = QGuiApplication::primaryScreen(); schirm && !farbtiefe_reicht(schirm->depth()))
        return fehler(sprache, QT_TRANSLATE_NOOP("main", "Der Bildschirm hat zu wenige Farben (weniger als 15 Bit je Bildpunkt); "
                                                         "auf ihm lässt sich nicht zeichnen."));
    // Ties the windows to the installed menu entry and its icon (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("de.kwiekreigen.kwiekreigen"));
    schriften_einrichten();
    Abschied abschied;
    QObject::connect(&abschied, &Abschied::erbeten, &app, &QCoreApplication::quit);
    Programm programm(sprache.sprache());
    // Closing the title window, the last one shown, ends the message loop and the program.
    programm.kwiektitelform.show();
    return app.exec();
}

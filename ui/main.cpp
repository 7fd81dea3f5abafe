#include <QApplication>
#include <QScreen>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <iconv.h>
#include <langinfo.h>

#include "abschied.h"
#include "anzeige.h"
#include "massstab.h"
#include "programm.h"
#include "schriften.h"
#include "uebersetzung.h"

namespace {

bool ist_utf8(const char* zeichensatz) { return !strcasecmp(zeichensatz, "UTF-8") || !strcasecmp(zeichensatz, "utf8"); }

struct Kategorie {
    int nummer;
    const char* name;
};
constexpr Kategorie kategorien[] = {
    {LC_COLLATE, "LC_COLLATE"},   {LC_MESSAGES, "LC_MESSAGES"}, {LC_MONETARY, "LC_MONETARY"},
    {LC_NUMERIC, "LC_NUMERIC"},   {LC_TIME, "LC_TIME"},         {LC_ADDRESS, "LC_ADDRESS"},
    {LC_IDENTIFICATION, "LC_IDENTIFICATION"}, {LC_MEASUREMENT, "LC_MEASUREMENT"}, {LC_NAME, "LC_NAME"},
    {LC_PAPER, "LC_PAPER"},       {LC_TELEPHONE, "LC_TELEPHONE"},
};

// What the environment asks of a category, as setlocale reads it.
std::string verlangt(const char* kategorie) {
    for (const char* name : {"LC_ALL", kategorie, "LANG"})
        if (const char* wert = std::getenv(name); wert && *wert) return wert;
    return "C";
}

// Qt reads and writes its text as UTF-8 and (6.8, not yet 6.4) says so on stderr where the
// environment's character type is another (the C locale's ASCII) or names a locale
// that is not installed. That is no message of ours: the character type becomes
// C.UTF-8, in the environment, where Qt will read it; every other category (the
// messages' language among them) stays as the environment gave it, or C where that
// is not installed, as the C library would have it anyway. Returns the terminal's
// character set, the one the environment asked for, in which our own lines are written.
std::string zeichensatz_fuer_qt_waehlen() {
    if (std::setlocale(LC_ALL, "") && ist_utf8(nl_langinfo(CODESET))) return "UTF-8";
    std::string terminal = "ANSI_X3.4-1968"; // ASCII, where nothing better is known
    const std::string typ = verlangt("LC_CTYPE");
    if (std::setlocale(LC_CTYPE, typ.c_str())) {
        terminal = nl_langinfo(CODESET);
    } else if (const auto punkt = typ.find('.'); punkt != std::string::npos) {
        terminal = typ.substr(punkt + 1, typ.find('@') == std::string::npos ? std::string::npos : typ.find('@') - punkt - 1);
    }
    for (const Kategorie& k : kategorien) {
        std::string wert = verlangt(k.name);
        if (!std::setlocale(k.nummer, wert.c_str())) wert = "C";
        setenv(k.name, wert.c_str(), 1);
    }
    unsetenv("LC_ALL");
    setenv("LC_CTYPE", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");
    return ist_utf8(terminal.c_str()) ? "UTF-8" : terminal;
}

// A line in the terminal's character set; what it lacks is spelt in its letters (ä as a).
QByteArray fuer_terminal(const QString& zeile, const std::string& zeichensatz) {
    QByteArray utf8 = zeile.toUtf8();
    if (ist_utf8(zeichensatz.c_str())) return utf8;
    const iconv_t wandler = iconv_open((zeichensatz + "//TRANSLIT").c_str(), "UTF-8");
    if (wandler == reinterpret_cast<iconv_t>(-1)) return utf8;
    QByteArray aus(utf8.size() * 4 + 4, '\0');
    char* ein = utf8.data();
    char* ziel = aus.data();
    std::size_t rest = static_cast<std::size_t>(utf8.size()), platz = static_cast<std::size_t>(aus.size());
    const bool ok = iconv(wandler, &ein, &rest, &ziel, &platz) != static_cast<std::size_t>(-1);
    iconv_close(wandler);
    if (!ok) return utf8;
    aus.truncate(static_cast<qsizetype>(ziel - aus.data()));
    return aus;
}

std::string terminal_zeichensatz = "UTF-8";

int fehler(const Uebersetzung& sprache, const char* text, const QString& einsatz = {}) {
    QString zeile = sprache.uebersetze("main", text);
    if (!einsatz.isEmpty()) zeile = zeile.arg(einsatz);
    std::fprintf(stderr, "kwiekreigen: %s\n", fuer_terminal(zeile, terminal_zeichensatz).constData());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    Uebersetzung sprache(desktop_sprache());
    // after the language is chosen from the environment, before Qt looks at it
    terminal_zeichensatz = zeichensatz_fuer_qt_waehlen();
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

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include "worte.h"

// Whether the desktop's language is English: the first of the languages the
// desktop asks for (QLocale::system().uiLanguages(), from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG). As with gettext, the locale "C" (also "POSIX") names no
// language, whatever LANGUAGE says; every language other than English gets German.
bool englisch(const QString& gebietsschema, const QStringList& sprachen);
bool desktop_englisch();

// The program's texts in one language while it lives. German is the language
// of the layouts, so it only needs Qt's own texts (the scroll bars' menu, the
// buttons of a message box) from Qt's German catalogue; English needs the
// program's captions and names, Qt's own being English already. Both
// catalogues are carried in the program. Install it once a QCoreApplication exists;
// uebersetze() works before that too.
class Uebersetzung {
public:
    explicit Uebersetzung(bool englisch);
    ~Uebersetzung();
    Uebersetzung(const Uebersetzung&) = delete;
    Uebersetzung& operator=(const Uebersetzung&) = delete;

    bool englisch() const { return englisch_; }
    kwiek::Sprache sprache() const { return englisch_ ? kwiek::Sprache::en : kwiek::Sprache::de; }
    bool geladen() const { return !katalog_.isEmpty(); }
    void installieren();
    // One of the program's own texts, as translate() would give it.
    QString uebersetze(const char* kontext, const char* text) const;

private:
    bool englisch_;
    bool installiert_ = false;
    QTranslator katalog_;
};

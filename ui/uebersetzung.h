#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include "worte.h"

// The desktop's language, by the core's one rule, from what the desktop asks
// for: its languages in order (QLocale::system().uiLanguages(), from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG) and the locale the messages follow (its name,
// "C" where LANGUAGE counts for nothing).
kwiek::Sprache desktop_sprache(const QString& gebietsschema, const QStringList& sprachen);
kwiek::Sprache desktop_sprache();

// The program's texts in one language while it lives. German is the language
// of the layouts, so it only needs Qt's own texts (the scroll bars' menu, the
// buttons of a message box) from Qt's catalogue; English needs only the
// program's captions and names, Qt's own being English already; every other
// language both. All catalogues are carried in the program. Install it once a
// QCoreApplication exists; uebersetze() works before that too.
class Uebersetzung {
public:
    explicit Uebersetzung(kwiek::Sprache sprache);
    ~Uebersetzung();
    Uebersetzung(const Uebersetzung&) = delete;
    Uebersetzung& operator=(const Uebersetzung&) = delete;

    kwiek::Sprache sprache() const { return sprache_; }
    // Whether the catalogues the language needs are there.
    bool geladen() const;
    void installieren();
    // One of the program's own texts, as translate() would give it.
    QString uebersetze(const char* kontext, const char* text) const;

private:
    kwiek::Sprache sprache_;
    bool installiert_ = false;
    QTranslator eigene_; // the program's captions, names and messages
    QTranslator qt_;     // Qt's own texts
};

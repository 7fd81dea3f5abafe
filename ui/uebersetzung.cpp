#include "uebersetzung.h"

#include <QCoreApplication>
#include <QLocale>

#include "worte.h"

bool englisch(const QString& gebietsschema, const QStringList& sprachen) {
    // The locale "C" names no language, whatever LANGUAGE says; the core decides the rest.
    const QString erste = sprachen.isEmpty() ? QString() : sprachen.front();
    return kwiek::sprache_aus((gebietsschema == QLatin1String("C") || gebietsschema == QLatin1String("POSIX") ? gebietsschema : erste)
                                  .toStdString()) == kwiek::Sprache::en;
}

bool desktop_englisch() {
    const QLocale schema = QLocale::system();
    return englisch(schema.name(), schema.uiLanguages());
}

Uebersetzung::Uebersetzung(bool englisch) : englisch_(englisch) {
    // Qt's own catalogue for German, ours for English; the captions of the layouts are German.
    [[maybe_unused]] const bool gefunden =
        katalog_.load(englisch_ ? QStringLiteral(":/kwiek/i18n/kwiek_en.qm") : QStringLiteral(":/kwiek/i18n/qtbase_de.qm"));
}

Uebersetzung::~Uebersetzung() {
    // The application may have gone first, taking its translators with it.
    if (installiert_ && QCoreApplication::instance()) QCoreApplication::removeTranslator(&katalog_);
}

void Uebersetzung::installieren() {
    if (!installiert_ && geladen()) installiert_ = QCoreApplication::installTranslator(&katalog_);
    // A screen reader picks its voice by the program's locale: that of the captions it reads.
    QLocale::setDefault(englisch_ ? QLocale(QLocale::English, QLocale::UnitedKingdom) : QLocale(QLocale::German, QLocale::Germany));
}

QString Uebersetzung::uebersetze(const char* kontext, const char* text) const {
    if (englisch_) {
        const QString t = katalog_.translate(kontext, text);
        if (!t.isEmpty()) return t;
    }
    return QString::fromUtf8(text);
}

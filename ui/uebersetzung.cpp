#include "uebersetzung.h"

#include <QCoreApplication>
#include <QLocale>

#include <string>
#include <vector>

kwiek::Sprache desktop_sprache(const QString& gebietsschema, const QStringList& sprachen) {
    std::vector<std::string> gefragt;
    for (const QString& s : sprachen) gefragt.push_back(s.toStdString());
    return kwiek::sprache_aus(gefragt, gebietsschema.toStdString());
}

kwiek::Sprache desktop_sprache() {
    const QLocale schema = QLocale::system();
    return desktop_sprache(schema.name(), schema.uiLanguages());
}

namespace {

QString katalog(const char* art, kwiek::Sprache s) {
    return QStringLiteral(":/kwiek/i18n/%1_%2.qm").arg(QLatin1String(art), QLatin1String(kwiek::sprachkuerzel(s)));
}

} // namespace

Uebersetzung::Uebersetzung(kwiek::Sprache sprache) : sprache_(sprache) {
    // Each catalogue the program carries for the language: none of its own for German,
    // none of Qt's for English.
    [[maybe_unused]] const bool eigene = eigene_.load(katalog("kwiek", sprache_));
    [[maybe_unused]] const bool qt = qt_.load(katalog("qtbase", sprache_));
}

Uebersetzung::~Uebersetzung() {
    // The application may have gone first, taking its translators with it.
    if (installiert_ && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&eigene_);
        QCoreApplication::removeTranslator(&qt_);
    }
}

bool Uebersetzung::geladen() const {
    return (sprache_ == kwiek::Sprache::de || !eigene_.isEmpty()) && (sprache_ == kwiek::Sprache::en || !qt_.isEmpty());
}

void Uebersetzung::installieren() {
    if (!installiert_ && QCoreApplication::instance()) {
        if (!qt_.isEmpty()) QCoreApplication::installTranslator(&qt_);
        if (!eigene_.isEmpty()) QCoreApplication::installTranslator(&eigene_); // asked first: the last installed
        installiert_ = true;
    }
    // A screen reader picks its voice by the program's locale: that of the captions it reads.
    QLocale::setDefault(QLocale(QString::fromLatin1(kwiek::sprachkennung(sprache_))));
}

QString Uebersetzung::uebersetze(const char* kontext, const char* text) const {
    if (!eigene_.isEmpty()) {
        const QString t = eigene_.translate(kontext, text);
        if (!t.isEmpty()) return t;
    }
    return QString::fromUtf8(text);
}

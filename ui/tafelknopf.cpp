#include "tafelknopf.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "kanten.h"
#include "lage.h"
#include "steuerung.h"
#include "tastatur.h"
#include "zugang.h"

Tafelknopf::Tafelknopf(QWidget* parent) : QWidget(parent) {
    zugang_einrichten();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Alt is held or let go wherever the focus is, so its keys are watched for the whole program.
    qApp->installEventFilter(this);
}

Tafelknopf::~Tafelknopf() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void Tafelknopf::setCaption(const QString& c) {
    caption_ = c;
    update();
}

int Tafelknopf::unterstrichen() const {
    const int steuer = steuer_von(this);
    return steuer < 0 ? -1 : kwiek::unterstrichen(steuer, programmsprache());
}

QSize Tafelknopf::minimumSizeHint() const {
    const QFontMetrics m(font());
    return {m.horizontalAdvance(caption_) + kwiek::knopfrahmen, m.height() + kwiek::knopfrahmen};
}

QList<QKeySequence> Tafelknopf::tasten() const {
    QList<QKeySequence> t;
    const int steuer = steuer_von(this);
    if (steuer >= 0)
        for (const std::string& name : kwiek::tastennamen(steuer, programmsprache()))
            t.append(QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText));
    return t;
}

void Tafelknopf::setEingerastet(bool e) {
    if (e == eingerastet_) return;
    eingerastet_ = e;
    QAccessible::State s;
    s.checked = true;
    QAccessibleStateChangeEvent ev(this, s);
    QAccessible::updateAccessibility(&ev);
}

void Tafelknopf::setZeigtKuerzel(bool z) {
    if (z == zeigt_kuerzel_ || unterstrichen() < 0) return;
    zeigt_kuerzel_ = z;
    update();
}

bool Tafelknopf::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (o->isWidgetType() && static_cast<QWidget*>(o)->window() == window()) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Alt) setZeigtKuerzel(e->type() == QEvent::KeyPress);
            else setZeigtKuerzel(k->modifiers().testFlag(Qt::AltModifier));
        }
        break;
    case QEvent::WindowActivate:
        if (o == window()) setZeigtKuerzel(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier));
        break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        if (o == window()) setZeigtKuerzel(false);
        break;
    default: break;
    }
    return false;
}

void Tafelknopf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(r.adjusted(0, 0, -1, -1)); // single-line border
    const QColor hell = palette().color(QPalette::Light), dunkel = palette().color(QPalette::Dark);
    kante(p, r.adjusted(1, 1, -1, -1), 3, true, hell, dunkel);
    kante(p, r.adjusted(4, 4, -4, -4), 3, true, hell, dunkel);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const int stelle = zeigt_kuerzel_ ? unterstrichen() : -1;
    if (stelle < 0) {
        p.drawText(r, Qt::AlignCenter, caption_);
    } else {
        // The same text, laid out the same, with the access letter marked for the font engine's underline.
        QString text = caption_;
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        const int verschoben = int(caption_.left(stelle).count(QLatin1Char('&')));
        text.insert(stelle + verschoben, QLatin1Char('&'));
        p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, text);
    }
}

void Tafelknopf::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) gedrueckt_ = true;
}

void Tafelknopf::mouseReleaseEvent(QMouseEvent* e) {
    const bool war = gedrueckt_;
    gedrueckt_ = false;
    if (war && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}
